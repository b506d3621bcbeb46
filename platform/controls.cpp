/*
 * Makes a control on its parent, gives it its object name and positions it before handing it back.
 * The parent owns the control, so callers keep a plain pointer and need not delete it. Labels and
 * rules get their colours through their own palettes, while option buttons and frames go through
 * one shared template.
 */
#include "platform/controls.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "platform/optionbutton.h"
#include "platform/textbox.h"
#include "platform/twips.h"

namespace {

// A control of the kind that takes its caption when it is made, named and
// placed.
template <class Control>
Control* MakeCaptioned(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                       int height)
{
    // The constructor must take the caption and then the parent; a class made from its parent
    // alone, as TextBox is below, cannot go through here.
    auto* control = new Control(caption, parent);
    control->setObjectName(name);
    PlaceTwips(control, left, top, width, height);
    return control;
}

}  // namespace

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                  int height, const LabelStyle& style)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setAlignment(style.align);
    // Without this, Qt guesses the format and could read a caption holding tags as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(style.wordWrap);
    if (style.font || style.underline) {
        // Starting from the label's current font lets an underline alone keep the inherited face
        // and size. The underline follows style.underline even when style.font carries one of its
        // own.
        QFont font = style.font ? *style.font : label->font();
        font.setUnderline(style.underline);
        label->setFont(font);
    }
    if (style.fill || style.color) {
        QPalette palette = label->palette();
        if (style.fill) palette.setColor(QPalette::Window, *style.fill);
        if (style.color) palette.setColor(QPalette::WindowText, *style.color);
        label->setPalette(palette);
        // With a text colour but no fill this stays false, and the parent's background shows
        // through.
        label->setAutoFillBackground(style.fill.has_value());
    }
    PlaceTwips(label, left, top, width, height);
    return label;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                  int height, Qt::Alignment align)
{
    LabelStyle style;
    style.align = align;
    return MakeLabel(parent, name, caption, left, top, width, height, style);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height, const ButtonStyle& style)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Set even when false, since Qt turns autoDefault on for a button inside a QDialog.
    // Form::SetDefaultButton turns it on again, so it has to run after this.
    button->setAutoDefault(style.autoDefault);
    if (style.font) button->setFont(*style.font);
    PlaceTwips(button, left, top, width, height);
    return button;
}

TextBox* MakeTextBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                     Qt::Alignment align)
{
    auto* box = new TextBox(parent);
    box->setObjectName(name);
    box->setAlignment(align);
    PlaceTwips(box, left, top, width, height);
    return box;
}

OptionButton* MakeOption(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                         int height)
{
    return MakeCaptioned<OptionButton>(parent, name, caption, left, top, width, height);
}

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                     int height)
{
    return MakeCaptioned<QGroupBox>(parent, name, caption, left, top, width, height);
}

QFrame* MakeRule(QWidget* parent, const QString& name, int left, int top, int width, int pixels)
{
    auto* rule = new QFrame(parent);
    rule->setObjectName(name);
    rule->setFrameShape(QFrame::NoFrame);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, Qt::black);
    rule->setPalette(palette);
    // With no frame shape, the filled background is what draws the rule.
    rule->setAutoFillBackground(true);
    // The thickness is already in pixels, so it is not converted like the other three.
    rule->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), pixels);
    return rule;
}
