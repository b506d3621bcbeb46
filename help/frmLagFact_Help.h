// The help page of the deflection lag factor dialog, opened by F1 there.
#pragma once

#include "help/helppage.h"

class frmLagFact_Help : public HelpPage {
public:
    explicit frmLagFact_Help(QWidget* parent = nullptr);
};

// Shows the page modally over a screen; the screen's Activate runs again
// when it closes.
void ShowLagFactHelp(Activatable* opener, QWidget* parent);
