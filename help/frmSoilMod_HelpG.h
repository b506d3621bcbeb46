// The glossary's definition page on the modulus of soil reaction, E'.
#pragma once

#include "help/helppage.h"

class frmSoilMod_HelpG : public HelpPage {
    Q_OBJECT
public:
    explicit frmSoilMod_HelpG(QWidget* parent = nullptr);
};
