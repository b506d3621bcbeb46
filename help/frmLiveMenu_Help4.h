// The page on the impact factor, a page 2 of the live load menu's help.
#pragma once

#include "help/helppage.h"

class frmLiveMenu_Help4 : public HelpPage {
    Q_OBJECT
public:
    explicit frmLiveMenu_Help4(QWidget* parent = nullptr);
};

// "Impact Factor": the page over page1; when it has closed, page1 closes too.
void ShowImpactHelp(HelpPage* page1);
