#include "platform/dialog.h"

#include <QPalette>

#include "platform/fonts.h"

Dialog::Dialog(const QString& name, const QString& caption, int widthTwips, int heightTwips, HelpLauncher* help,
               QWidget* parent)
    : Form(parent), help_(help)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFont(FormFont());
    SetClientSizeTwips(widthTwips, heightTwips);
}

void Dialog::SetDefaultAndCancelButton(QPushButton* button)
{
    SetDefaultButton(button);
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
