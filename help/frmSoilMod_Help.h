// The help page of the soil modulus dialog, opened by F1 there.
#pragma once

#include "help/helppage.h"

class frmSoilMod_Help : public HelpPage {
public:
    explicit frmSoilMod_Help(QWidget* parent = nullptr);
};

// Shows the page modally over a screen; the screen's Activate runs again
// when it closes.
void ShowSoilModHelp(Activatable* opener, QWidget* parent);
