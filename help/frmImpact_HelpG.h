// The glossary's definition page on the impact factor.
#pragma once

#include "help/helppage.h"

class frmImpact_HelpG : public HelpPage {
    Q_OBJECT
public:
    explicit frmImpact_HelpG(QWidget* parent = nullptr);
};
