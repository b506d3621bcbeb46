#include "platform/menurows.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "platform/controls.h"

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
        if (r.value) {
            *r.value = MakeLabel(client, QString::fromLatin1(r.valueName), QString(), c.valueLeft, top, c.valueWidth,
                                 c.buttonSize, kRight);
        }
        if (r.unit) {
            *r.unit = MakeLabel(client, QString::fromLatin1(r.unitName), QString(), c.unitLeft, top, c.unitWidth,
                                c.buttonSize, kLeft);
        }
    }
}

void SetMenuTabOrder(std::initializer_list<QWidget*> order)
{
    QWidget* const* first = order.begin();
    for (auto it = order.begin(); it + 1 < order.end(); ++it) QWidget::setTabOrder(*it, *(it + 1));
    if (order.size() > 0) (*first)->setFocus();
}

int MenuRowOfKey(const QKeyEvent* event, int calcRow, int newRow)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    const QString text = event->text();
    if (text.size() != 1) return 0;
    const QChar ch = text.front();
    if (ch >= QLatin1Char('1') && ch <= QLatin1Char('7')) return ch.unicode() - '0';
    if (ch == QLatin1Char('c') || ch == QLatin1Char('C')) return calcRow;
    if (newRow != 0 && (ch == QLatin1Char('n') || ch == QLatin1Char('N'))) return newRow;
    return 0;
}
