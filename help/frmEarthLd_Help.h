// The help page of the display options dialog (external load values and display units), opened by F1 there.
#pragma once

#include "help/helppage.h"

class frmEarthLd_Help : public HelpPage {
public:
    explicit frmEarthLd_Help(QWidget* parent = nullptr);
};

// Shows the page modally over a screen; the screen's Activate runs again
// when it closes.
void ShowEarthLdHelp(Activatable* opener, QWidget* parent);
