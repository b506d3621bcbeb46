// The external-load result screen "Calculated External Loads": the same
// screen as the deflection screen (frmOutput.h), with the table of external
// loads in the unit of OptLoadUnits and no over-deflection label.
#pragma once

#include "design/iowa.h"
#include "results/frmOutput.h"

class Activatable;
class QWidget;

class frmOutput2 : public ResultScreen {
    Q_OBJECT
public:
    frmOutput2(IOWA& d, QWidget* parent);

protected:
    void ResetPaging() override;
};

// Shows frmOutput2 modally over parent and returns when it has closed.
void ShowExternalLoads(IOWA& d, Activatable* opener, QWidget* parent);
