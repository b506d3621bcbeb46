// The glossary's definition page on the Modified Iowa formula.
#pragma once

#include "help/helppage.h"

class frmIowaMain_HelpG : public HelpPage {
    Q_OBJECT
public:
    explicit frmIowaMain_HelpG(QWidget* parent = nullptr);
};
