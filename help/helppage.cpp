#include "help/helppage.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/twips.h"

HelpPage::HelpPage(const QString& name, const QString& caption, int widthTwips, int heightTwips, QWidget* parent)
    : Form(parent), widthTwips_(widthTwips), heightTwips_(heightTwips)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFont(FormFont(false));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Cream());
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    SetOuterSizeTwips(widthTwips, heightTwips);
    // Centred on the screen (the one its opener stands on), not over the
    // window that opened it.
    SetCentre(Centre::OnScreen);
}

HelpPage::HelpPage(const HelpPageForm& form, QWidget* parent)
    : HelpPage(QString::fromUtf8(form.name), QString::fromUtf8(form.caption), form.width, form.height, parent)
{
    form.place(*this, form);
}

QLabel* HelpPage::Text(const QString& text, bool bold, int left, int top, int width)
{
    LabelStyle style;
    style.align = Qt::AlignLeft | Qt::AlignTop;
    style.wordWrap = true;
    QFont face = font();
    face.setBold(bold);
    style.font = face;
    // The height of 15 is a placeholder, replaced below once the wrapped height is known. Headings
    // and bodies share one counter: a heading followed by a body gives Label1 and Label2.
    QLabel* label = MakeLabel(this, QStringLiteral("Label%1").arg(++labels_), text, left, top, width, 15, style);
    // As tall as the text needs at this width.
    const QFontMetrics fm(face);
    // Measured at the label's width in pixels and with its own face and wrapping, so that the
    // lines break here as they do in the label. The 100000 leaves the height free to grow with the
    // text.
    const QRect need = fm.boundingRect(QRect(0, 0, label->width(), 100000), int(style.align) | Qt::TextWordWrap, text);
    label->resize(label->width(), need.height());
    return label;
}

QLabel* HelpPage::Heading(const QString& text, int left, int top, int width)
{
    return Text(text, true, left, top, width);
}

QLabel* HelpPage::Body(const QString& text, int left, int top, int width)
{
    return Text(text, false, left, top, width);
}

Fraction* HelpPage::AddFraction(const FormulaLine& lhs, const FormulaLine& numerator, const FormulaLine& denominator,
                                int left, int top)
{
    auto* fraction = new Fraction(this, lhs, numerator, denominator);
    fraction->setObjectName(QStringLiteral("Fraction%1").arg(++fractions_));
    fraction->move(TwipsToPixels(left), TwipsToPixels(top));
    return fraction;
}

QFrame* HelpPage::Rule(int left, int top, int width, int pixels)
{
    QFrame* rule = MakeRule(this, QStringLiteral("Line%1").arg(++rules_), left, top, width, pixels);
    // A rule across the whole page spans the client area, whatever part of
    // the page's outer size the window's frame takes.
    if (left == 0 && width >= widthTwips_) {
        rule->resize(this->width(), pixels);
        fullRules_.push_back(rule);
    }
    return rule;
}

void HelpPage::resizeEvent(QResizeEvent* event)
{
    for (QFrame* rule : fullRules_) rule->resize(width(), rule->height());
    Form::resizeEvent(event);
}

QPushButton* HelpPage::ReturnButton(const QString& caption, int left, int top, int width, int height)
{
    ButtonStyle style;
    style.autoDefault = true;
    btnReturn = MakeButton(this, QStringLiteral("btnReturn"), caption, left, top, width, height, style);
    SetDefaultButton(btnReturn);
    SetCancelButton(btnReturn);
    btnReturn->setFocus();
    connect(btnReturn, &QPushButton::clicked, this, [this] { CloseForm(); });
    return btnReturn;
}

QPushButton* HelpPage::FootReturnButton(const QString& caption, int width, int height)
{
    constexpr int gap = 240;
    QPushButton* button = ReturnButton(caption, (widthTwips_ - width) / 2, heightTwips_ - gap - height, width, height);
    KeepAtFoot(button, gap);
    return button;
}

QPushButton* HelpPage::PageButton(const QString& name, const QString& caption, int left, int top, int width, int height)
{
    // Enter presses it while it has the focus, as any command button.
    ButtonStyle style;
    style.autoDefault = true;
    return MakeButton(this, name, caption, left, top, width, height, style);
}

// An item at y = 16 that is 13 pixels high, with a gap of 120, gives 29 * TwipsPerPixel + 120.
int HelpPage::Below(const QWidget* item, int gap) { return (item->y() + item->height()) * TwipsPerPixel + gap; }

int HelpPage::RightOf(const QWidget* item, int gap) { return (item->x() + item->width()) * TwipsPerPixel + gap; }

// Nothing is put between the two parts, so words must bring its own trailing blank.
QString ReportReference(const QString& words) { return words + QStringLiteral("\"Quarlen\"."); }

void ReturnFocusTo(QWidget* parent)
{
    // Not every window system hands the activation back to the window beneath
    // a closed modal page.
    if (parent && parent->window()->isVisible()) parent->window()->activateWindow();
}
