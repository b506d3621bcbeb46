// The help page of the outside diameters dialog.
#pragma once

#include "help/helppage.h"

class frmDIDH_Help : public HelpPage {
    Q_OBJECT
public:
    explicit frmDIDH_Help(QWidget* parent = nullptr);
};

// F1 on the outside diameters dialog: the page, modal over it.
void ShowDIDHHelp(Form* opener);
