// The help page of the External Load Menu: its keys, and where its
// parameters enter the Modified Iowa formula.
#pragma once

#include "help/helppage.h"

class frmEarthLdParms_Help : public HelpPage {
    Q_OBJECT
public:
    explicit frmEarthLdParms_Help(QWidget* parent = nullptr);
};

// F1 on the External Load Menu: the page, modal over it.
void ShowEarthLdParmsHelp(Form* opener);
