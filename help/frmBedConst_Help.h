// The help page of the pipe bedding constant dialog, opened by F1 there.
#pragma once

#include "help/helppage.h"

class frmBedConst_Help : public HelpPage {
public:
    explicit frmBedConst_Help(QWidget* parent = nullptr);
};

// Shows the page modally over a screen; the screen's Activate runs again
// when it closes.
void ShowBedConstHelp(Activatable* opener, QWidget* parent);
