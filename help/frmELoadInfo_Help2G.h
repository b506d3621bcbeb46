// The glossary's definition page on the prism load.
#pragma once

#include "help/helppage.h"

class frmELoadInfo_Help2G : public HelpPage {
    Q_OBJECT
public:
    explicit frmELoadInfo_Help2G(QWidget* parent = nullptr);
};
