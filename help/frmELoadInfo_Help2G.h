// The glossary's definition page on the prism load.
#pragma once

#include "help/loaddefinitionpage.h"

class frmELoadInfo_Help2G : public LoadDefinitionPage {
    Q_OBJECT
public:
    explicit frmELoadInfo_Help2G(QWidget* parent = nullptr);
};
