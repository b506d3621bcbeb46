// The help page of the custom live load data screen.
#pragma once

#include "help/helppage.h"

class frmCustom1_Help : public HelpPage {
    Q_OBJECT
public:
    explicit frmCustom1_Help(QWidget* parent = nullptr);
};

// F1 on the custom live load data screen: the page, modal over it.
void ShowCustom1Help(Form* opener);
