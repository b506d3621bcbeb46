// "Impact Factor": the three factors a moving live load is multiplied by, one
// for each band of height of cover H (up to 24 in, over 24 up to 36 in, over
// 36 in), beside a fixed table of suggested values.
//
// The dialog keeps nothing of its own; it talks to its caller through the
// design data only:
//   opening    box k shows ImpactFactor(k) with "0.00"; the band captions
//              follow OptDepthUnits (Ft or m);
//   LostFocus  of box k stores its leading number in ImpactFactor(k), the
//              text left as typed;
//   Continue   (also Enter and Esc, the only way out) stores all three boxes,
//              then refuses, in box order, the first one that no float can
//              hold or that does not show above 0 with two decimals, with
//              the focus in it.
// An entry that no float can hold is never stored, at LostFocus or Continue.
// ImpactFactor(4), the static factor, is not shown and never changed here.
#pragma once

#include <array>

#include "design/iowa.h"
#include "platform/dialog.h"

class QLabel;
class QPaintEvent;
class QPushButton;
class TextBox;
struct NumberBox;

class frmImpact : public Dialog {
    Q_OBJECT
public:
    // Creates the dialog and fills it from d (the dialog's Load).
    explicit frmImpact(IOWA& d, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Load();
    NumberBox FactorBox(int k) const;  // box k = 1..3
    void StoreBox(int k);
    void ContinueClick();

    IOWA& d_;
    std::array<QLabel*, 4> lblRange{};  // 1..3
    std::array<TextBox*, 4> txtDIF{};   // 1..3
    QPushButton* btnContinue = nullptr;
};

// The live load menu's "Change Impact Factor": shows the dialog modally over
// opener and returns when it has closed.
void ChooseImpactFactors(IOWA& d, Form* opener);
