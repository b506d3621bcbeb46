// The glossary's definition page on wheel loads and the effective length.
#pragma once

#include "help/helppage.h"

class frmLiveMenu_Help3G : public HelpPage {
    Q_OBJECT
public:
    explicit frmLiveMenu_Help3G(QWidget* parent = nullptr);
};
