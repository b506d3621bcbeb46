// The help page of the load condition dialog, with its two buttons on to the
// prism and trench pages.
#pragma once

#include "help/helppage.h"

class frmELoadInfo_Help : public HelpPage {
    Q_OBJECT
public:
    explicit frmELoadInfo_Help(QWidget* parent = nullptr);

    QPushButton* btnPrism;
    QPushButton* btnTrench;
};

// F1 on the load condition dialog: the page, modal over it.
void ShowELoadInfoHelp(Form* opener);
