// The glossary's definition page on wheel loads and the effective length: the live load
// menu's page 3 under the glossary's name, caption and return caption, with
// the same size and layout.
#pragma once

#include "help/frmLiveMenu_Help3.h"

class frmLiveMenu_Help3G : public frmLiveMenu_Help3 {
    Q_OBJECT
public:
    explicit frmLiveMenu_Help3G(QWidget* parent = nullptr);
};
