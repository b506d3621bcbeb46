/*
 * Builds labels, command buttons, text boxes and option buttons, one per call, keeping no state
 * between calls. Each is constructed on its parent, named, given its settings and placed from
 * twips last. A parent owns its controls through Qt, so callers keep plain pointers and do not
 * delete them.
 */
#include "platform/controls.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "platform/optionbutton.h"
#include "platform/textbox.h"
#include "platform/twips.h"

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                  int height, const LabelStyle& style)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setAlignment(style.align);
    // Left to itself QLabel guesses the format, and a caption that looks like markup would show as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(style.wordWrap);
    // Starting from the label's current font keeps the inherited face when only an underline is
    // asked for. The underline flag overrides one already set in style.font.
    if (style.font || style.underline) {
        QFont font = style.font ? *style.font : label->font();
        font.setUnderline(style.underline);
        label->setFont(font);
    }
    if (style.fill || style.color) {
        QPalette palette = label->palette();
        if (style.fill) palette.setColor(QPalette::Window, *style.fill);
        if (style.color) palette.setColor(QPalette::WindowText, *style.color);
        label->setPalette(palette);
        // A child widget does not paint its Window colour by default, so without this a fill would
        // not show.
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
    // Set even when false, because a push button inside a dialog starts with it on.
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
    auto* option = new OptionButton(caption, parent);
    option->setObjectName(name);
    PlaceTwips(option, left, top, width, height);
    return option;
}
