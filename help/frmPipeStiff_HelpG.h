// The glossary's definition page on pipe stiffness.
#pragma once

#include "help/helppage.h"

class frmPipeStiff_HelpG : public HelpPage {
    Q_OBJECT
public:
    explicit frmPipeStiff_HelpG(QWidget* parent = nullptr);
};
