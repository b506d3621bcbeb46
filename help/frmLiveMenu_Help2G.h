// The glossary's definition page on the types of live load: the live load
// menu's page 2 under the glossary's name, caption and return caption, with
// the same size and layout.
#pragma once

#include "help/frmLiveMenu_Help2.h"

class frmLiveMenu_Help2G : public frmLiveMenu_Help2 {
    Q_OBJECT
public:
    explicit frmLiveMenu_Help2G(QWidget* parent = nullptr);
};
