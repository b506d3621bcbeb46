// The help page of the main screen (Modified Iowa Formula), opened by F1 there.
#pragma once

#include "help/helppage.h"

class frmIowaMain_Help : public HelpPage {
public:
    explicit frmIowaMain_Help(QWidget* parent = nullptr);
};

// Shows the page modally over a screen; the screen's Activate runs again
// when it closes.
void ShowIowaMainHelp(Activatable* opener, QWidget* parent);
