// The glossary's definition page on the maximum allowable deflection.
#pragma once

#include "help/helppage.h"

class frmDefLim_HelpG : public HelpPage {
    Q_OBJECT
public:
    explicit frmDefLim_HelpG(QWidget* parent = nullptr);
};
