/*
 * Prepares a Form before its controls are made, and keeps the width and the help launcher for
 * later calls.
 */
#include "platform/dialog.h"

#include <QPalette>

#include "platform/controls.h"
#include "platform/fonts.h"

Dialog::Dialog(const QString& name, const QString& caption, int widthTwips, int heightTwips, HelpLauncher* help,
               QWidget* parent)
    : Form(parent), help_(help), widthTwips_(widthTwips)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFont(FormFont());
    SetClientSizeTwips(widthTwips, heightTwips);
}

QLabel* Dialog::Instructions(const QString& name, const QString& text, int margin, int heightTwips, int top)
{
    LabelStyle style;
    style.align = Qt::AlignCenter;
    style.wordWrap = true;
    // Taking the margin off both sides centres the label: a width of 5400 with a margin of 240
    // leaves 5400 - 480 = 4920 twips.
    return MakeLabel(this, name, text, margin, top, widthTwips_ - 2 * margin, heightTwips, style);
}

void Dialog::SetDefaultAndCancelButton(QPushButton* button)
{
    SetDefaultButton(button);
    // Esc reaches the button through Form::reject, which clicks it only while it is visible and
    // enabled.
    SetCancelButton(button);
}

void Dialog::FillBackground(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
    setAutoFillBackground(true);
}

void Dialog::ShowHelp()
{
    if (help_) help_(this, this);
}
