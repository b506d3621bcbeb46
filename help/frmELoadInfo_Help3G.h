// The glossary's definition page on the trench load (Marston's load formula).
#pragma once

#include "help/helppage.h"

class frmELoadInfo_Help3G : public HelpPage {
    Q_OBJECT
public:
    explicit frmELoadInfo_Help3G(QWidget* parent = nullptr);
};
