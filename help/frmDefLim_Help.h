// The help page of the maximum allowable deflection dialog, opened by F1 there.
#pragma once

#include "help/helppage.h"

class frmDefLim_Help : public HelpPage {
public:
    explicit frmDefLim_Help(QWidget* parent = nullptr);
};

// Shows the page modally over a screen; the screen's Activate runs again
// when it closes.
void ShowDefLimHelp(Activatable* opener, QWidget* parent);
