#include "platform/menurows.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "platform/controls.h"
#include "platform/twips.h"

namespace {

// Enter presses the row button that has the focus, as Space does. The button
// is no default button: it never shows the default button's frame, also not
// while a dialog or a menu over its screen has the keyboard.
class EnterPresses : public QObject {
public:
    explicit EnterPresses(QPushButton* button) : QObject(button), button_(button) { button->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        button_->click();
        return true;
    }

private:
    QPushButton* button_;
};

// Where a value label and its unit label stand when the value fits, and how
// far a longer value may reach; kept with the value label.
class ValueColumn : public QObject {
public:
    ValueColumn(QLabel* value, QLabel* desc, QLabel* unit, int rightLimit, int gap)
        : QObject(value),
          desc_(desc),
          unit_(unit),
          value_(value->geometry()),
          unitPlace_(unit ? unit->geometry() : QRect()),
          rightLimit_(rightLimit),
          gap_(gap)
    {
    }

    void Fit(QLabel* value) const;

private:
    QLabel* desc_;
    QLabel* unit_;
    QRect value_;
    QRect unitPlace_;
    int rightLimit_;  // the right edge of the instruction lines
    int gap_;         // between a value and its neighbours
};

// The width of a label's text on one line.
int OneLineWidth(const QLabel* label)
{
    return QFontMetrics(label->font())
        .boundingRect(QRect(0, 0, 1 << 20, label->height()), Qt::AlignLeft, label->text())
        .width();
}

void ValueColumn::Fit(QLabel* value) const
{
    const int need = OneLineWidth(value);
    QRect place = value_;
    bool wrap = false;
    if (need > place.width()) {
        const int descEnd = desc_->x() + std::min(desc_->width(), OneLineWidth(desc_));
        place.setLeft(std::max(std::min(place.left(), descEnd + gap_), place.right() + 1 - need));
        if (place.width() < need) {
            const int unitNeed = unit_ ? gap_ + OneLineWidth(unit_) : 0;
            const int rightmost = std::max(place.right(), rightLimit_ - unitNeed - 1);
            place.setRight(std::min(rightmost, place.left() + need - 1));
        }
        if (place.width() < need) {
            wrap = true;
            const QRect lines = QFontMetrics(value->font())
                                    .boundingRect(QRect(0, 0, place.width(), 1 << 20),
                                                  int(value->alignment()) | Qt::TextWordWrap, value->text());
            place.setHeight(std::max(place.height(), lines.height()));
            place.moveCenter(QPoint(place.center().x(), value_.center().y()));
        }
    }
    value->setWordWrap(wrap);
    value->setGeometry(place);
    if (!unit_) return;
    QRect unitPlace = unitPlace_.translated(place.right() - value_.right(), 0);
    if (unitPlace.right() >= rightLimit_)
        unitPlace.setRight(std::max(rightLimit_ - 1, unitPlace.left() + OneLineWidth(unit_) - 1));
    unit_->setGeometry(unitPlace);
}

}  // namespace

QWidget* MakeMenuClient(QWidget* parent)
{
    auto* client = new QWidget(parent);
    client->setObjectName(QStringLiteral("client"));
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    return client;
}

void BuildMenuRows(QWidget* client, const MenuColumns& c, std::span<const MenuLine> lines,
                   std::span<const MenuRow> rows, const std::function<int(int row)>& rowTop,
                   const std::function<void(int row)>& onClick)
{
    for (const MenuLine& l : lines) {
        *l.label = MakeLabel(client, QString::fromLatin1(l.name), QString::fromLatin1(l.text), c.textLeft, l.top,
                             c.textWidth, c.lineHeight);
    }
    constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
    constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
    for (const MenuRow& r : rows) {
        const int top = rowTop(r.row);
        QPushButton* button = MakeButton(client, QString::fromLatin1(r.buttonName), QString::fromLatin1(r.caption),
                                         c.buttonLeft, top, c.buttonSize, c.buttonSize);
        new EnterPresses(button);
        const int row = r.row;
        QObject::connect(button, &QPushButton::clicked, client, [onClick, row] { onClick(row); });
        *r.button = button;

        *r.desc = MakeLabel(client, QString::fromLatin1(r.descName), QString::fromLatin1(r.descText), c.descLeft, top,
                            r.value ? c.descWidth : c.longDescWidth, c.buttonSize, kLeft);
        QLabel* unit = nullptr;
        if (r.unit) {
            unit = MakeLabel(client, QString::fromLatin1(r.unitName), QString(), c.unitLeft, top, c.unitWidth,
                             c.buttonSize, kLeft);
            *r.unit = unit;
        }
        if (r.value) {
            const int left = r.valueLeft != 0 ? r.valueLeft : c.valueLeft;
            auto* value = MakeLabel(client, QString::fromLatin1(r.valueName), QString(), left, top,
                                    c.valueLeft + c.valueWidth - left, c.buttonSize, kRight);
            KeepValueColumn(value, *r.desc, unit, c);
            *r.value = value;
        }
    }
}

void KeepValueColumn(QLabel* value, QLabel* desc, QLabel* unit, const MenuColumns& c)
{
    new ValueColumn(value, desc, unit, TwipsToPixels(c.textLeft + c.textWidth),
                    TwipsToPixels(c.unitLeft - c.valueLeft - c.valueWidth));
}

void ShowRowValue(QLabel* value, const QString& text)
{
    value->setText(text);
    if (const auto* column = value->findChild<ValueColumn*>(QString(), Qt::FindDirectChildrenOnly)) column->Fit(value);
}

void SetMenuTabOrder(std::initializer_list<QWidget*> order)
{
    QWidget* const* first = order.begin();
    // Links neighbours pairwise: a, b, c gives a to b, then b to c.
    for (auto it = order.begin(); it + 1 < order.end(); ++it) QWidget::setTabOrder(*it, *(it + 1));
    if (order.size() > 0) (*first)->setFocus();
}

int MenuRowOfKey(const QKeyEvent* event, int calcRow, int newRow)
{
    // Shift is left out of the mask, so a capital C or N still counts.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    const QString text = event->text();
    if (text.size() != 1) return 0;
    const QChar ch = text.front();
    // '3' gives 3. The range is fixed, so a digit is returned whether or not the screen has that
    // row.
    if (ch >= QLatin1Char('1') && ch <= QLatin1Char('7')) return ch.unicode() - '0';
    if (ch == QLatin1Char('c') || ch == QLatin1Char('C')) return calcRow;
    if (newRow != 0 && (ch == QLatin1Char('n') || ch == QLatin1Char('N'))) return newRow;
    return 0;
}
