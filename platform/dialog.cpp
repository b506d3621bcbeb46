#include "platform/dialog.h"

#include <QPalette>

#include "platform/fonts.h"

HelpLauncher::HelpLauncher(void (*show)(Form* opener)) : show_(show) {}

HelpLauncher::HelpLauncher(void (*show)(Activatable* opener, QWidget* parent))
    : show_([show](Form* dialog) { show(dialog, dialog); })
{
}

void HelpLauncher::Show(Form* dialog) const
{
    if (show_) show_(dialog);
}

Dialog::Dialog(const QString& name, const QString& caption, int widthTwips, int heightTwips, HelpLauncher help,
               QWidget* parent)
    : Form(parent), help_(std::move(help))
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

void Dialog::ShowHelp() { help_.Show(this); }
