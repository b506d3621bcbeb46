// The help page of the live load menu, with its three buttons on to the
// pages on live load types, wheel load and effective length, and impact.
#pragma once

#include "help/helppage.h"

class frmLiveMenu_Help : public HelpPage {
    Q_OBJECT
public:
    explicit frmLiveMenu_Help(QWidget* parent = nullptr);

    QPushButton* btnLoadTypes;
    QPushButton* btnDataEntered;
    QPushButton* btnImpact;
};

// F1 on the live load menu: the page, modal over it.
void ShowLiveMenuHelp(Form* opener);
