// "External Load Conditions": how the earth load is computed (prism or
// Marston trench load), the trench-width addition of the trench formula, and
// the unit that external loads are shown in.
//
// The dialog keeps nothing of its own:
//   an option click  stores OptLoadCondition or OptLoadUnits at once;
//   Continue         (also Enter and Esc, the only way out) refuses an
//                    addition too large for a float, then stores
//                    TrenchAddition in inches, rewrites the box from it and
//                    closes only when it is not negative. A refused negative
//                    stays stored until a later Continue replaces it.
// The four controls of the trench row show only while Trench is selected.
#pragma once

#include "design/iowa.h"
#include "platform/dialog.h"

class QLabel;
class QPushButton;
class OptionButton;
class TextBox;
struct NumberBox;

class frmELoadInfo : public Dialog {
    Q_OBJECT
public:
    // Creates the dialog and fills it from d (the dialog's Load).
    explicit frmELoadInfo(IOWA& d, QWidget* parent = nullptr);

protected:
    void Activate() override;

private:
    void Load();
    void ShowTrenchRow(bool show);
    void WriteTrenchRow();
    NumberBox Addition() const;
    void PrismClick();
    void TrenchClick();
    void UnitClick(int code);
    void ContinueClick();

    IOWA& d_;
    QLabel* Label3 = nullptr;
    OptionButton* optPrism = nullptr;
    OptionButton* optTrench = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblDescOfParam7 = nullptr;
    TextBox* txtParam7 = nullptr;
    OptionButton* optNP1[6] = {};  // 1..5 by LoadUnitCode
    QPushButton* btnContinue = nullptr;
};

// Shows the load condition dialog modally over opener and returns when it has
// closed; the caller rewrites its own row.
void ChooseLoadCondition(IOWA& d, Form* opener);
