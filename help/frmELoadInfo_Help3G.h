// The glossary's definition page on the trench load (Marston's load formula).
#pragma once

#include "help/loaddefinitionpage.h"

class frmELoadInfo_Help3G : public LoadDefinitionPage {
    Q_OBJECT
public:
    explicit frmELoadInfo_Help3G(QWidget* parent = nullptr);
};
