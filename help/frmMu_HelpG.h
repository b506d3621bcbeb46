// The glossary's definition page on kappa-mu.
#pragma once

#include "help/helppage.h"

class frmMu_HelpG : public HelpPage {
    Q_OBJECT
public:
    explicit frmMu_HelpG(QWidget* parent = nullptr);
};
