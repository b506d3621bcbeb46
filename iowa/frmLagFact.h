// frmLagFact, "Deflection Lag Factor (DLF)": the lag factor of the deflection
// formula.
//
// The box shows the lag factor with three decimals when the dialog opens; the
// box's value is stored when it loses the focus and again by Continue, which
// closes the dialog only for a value that shows above 0 with those decimals.
// A value too large for a float is refused and nothing of it is stored.
#pragma once

#include "platform/dialog.h"

class QLabel;
class QPushButton;
class TextBox;
struct NumberBox;

class frmLagFact : public Dialog {
    Q_OBJECT
public:
    // Creates the dialog on the lag factor it edits (the dialog's Load).
    explicit frmLagFact(float& LagFactor, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    TextBox* txtPARM1;
    QPushButton* btnContinue;

protected:
    void Activate() override;

private:
    NumberBox Entry() const;
    void StoreBox();
    void ContinueClick();

    float& LagFactor_;
};

// Shows the dialog modally over owner and returns the lag factor once
// Continue has closed it; the caller stores it.
float ChooseLagFactor(float& LagFactor, QWidget* owner, Activatable* opener);
