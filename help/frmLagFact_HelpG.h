// The glossary's definition page on the deflection lag factor.
#pragma once

#include "help/helppage.h"

class frmLagFact_HelpG : public HelpPage {
    Q_OBJECT
public:
    explicit frmLagFact_HelpG(QWidget* parent = nullptr);
};
