// frmBedConst, "Pipe Bedding Constant (K)": the bedding constant, one of the
// seven tabulated by bedding angle or the user's own value.
//
// A row is stored the moment its option is clicked (OptBedding). A tabulated
// row writes its constant as plain text into the box; the box is read only
// while "Your Value" (row 8) is selected, when it loses the focus and by
// Continue, which closes the dialog unless the own value does not show above
// 0 with three decimals.
#pragma once

#include <array>

#include "design/iowa.h"
#include "platform/dialog.h"

class QFrame;
class QLabel;
class QPushButton;
class OptionButton;
class TextBox;
struct NumberBox;

class frmBedConst : public Dialog {
    Q_OBJECT
public:
    // Creates the dialog on the design data (the dialog's Load).
    explicit frmBedConst(IOWA& d, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label3;  // "Bedding"
    QLabel* Label5;  // "Angle"
    QLabel* Label2;  // "Constant, K"
    QFrame* Line1;
    QFrame* Line2;
    // The options of rows 1..8 (element 0 unused): optZero .. optOneEighty,
    // optYourValue.
    std::array<OptionButton*, 9> opt{};
    QLabel* Label12;  // "Your Value"
    QLabel* Image1;   // the hand pointing at the box
    TextBox* txtPARM2;
    QPushButton* btnContinue;

protected:
    void Activate() override;

private:
    NumberBox OwnValue() const;
    void RowClick(int row);
    void StoreBox();
    void ContinueClick();

    IOWA& d_;
};

// Shows the dialog modally over owner; returns once Continue has closed it.
void ChooseBeddingK(IOWA& d, QWidget* owner, Activatable* opener);
