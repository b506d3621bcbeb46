// The help page of the pipe stiffness dialog, opened by F1 there.
#pragma once

#include "help/helppage.h"

class frmPipeStiff_Help : public HelpPage {
public:
    explicit frmPipeStiff_Help(QWidget* parent = nullptr);
};

// Shows the page modally over a screen; the screen's Activate runs again
// when it closes.
void ShowPipeStiffHelp(Activatable* opener, QWidget* parent);
