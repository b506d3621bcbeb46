// The help page of the depth of burial dialog.
#pragma once

#include "help/helppage.h"

class frmDepthX_Help : public HelpPage {
    Q_OBJECT
public:
    explicit frmDepthX_Help(QWidget* parent = nullptr);
};

// F1 on the depth of burial dialog: the page, modal over it.
void ShowDepthXHelp(Form* opener);
