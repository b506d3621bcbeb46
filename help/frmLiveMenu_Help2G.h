// The glossary's definition page on the types of live load.
#pragma once

#include "help/helppage.h"

class frmLiveMenu_Help2G : public HelpPage {
    Q_OBJECT
public:
    explicit frmLiveMenu_Help2G(QWidget* parent = nullptr);
};
