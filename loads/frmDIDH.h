// "Outside Diameters": up to six pipe outside diameters, the columns of every
// result table.
//
// The dialog keeps nothing of its own; it talks to its caller through the
// design data only:
//   opening   fills the row captions with the unit name, the boxes with the
//             non-zero DiamDisp, shows the red warning when Calculate found no
//             diameter (NumDiams 0 and not asked for by NewDiamFlag), clears
//             NewDiamFlag;
//   LostFocus of box k stores DiamDisp(k) and DiamIn(k);
//   each button re-reads all six boxes, refuses a negative or unstorable
//             entry, packs the ones positive in inches to the front (box
//             order, duplicates kept), sets NumDiams and then DiamExitCode:
//             1 RETURN to Iowa, 2 RETURN to External Load Menu (Esc),
//             3 Calculate (Enter; refused without a diameter).
#pragma once

#include <array>

#include "design/iowa.h"
#include "platform/dialog.h"

class QLabel;
class QPushButton;
class TextBox;
struct NumberBox;

class frmDIDH : public Dialog {
    Q_OBJECT
public:
    // Creates the dialog and fills it from d (the dialog's Load).
    explicit frmDIDH(IOWA& d, QWidget* parent = nullptr);

private:
    void Load();
    float Factor() const;
    // Box k = 1..6: typed in the display unit, stored in inches.
    NumberBox Diameter(int k) const;
    void StoreBox(int k);
    // The common leaving procedure; false when an entry was refused.
    bool StoreDiameters();
    void CalcClick();
    void GotoEarthClick();
    void GotoIowaClick();

    IOWA& d_;
    QLabel* lblNoDiams = nullptr;
    QLabel* lblDIDHTitle = nullptr;
    std::array<QLabel*, 7> lblDescOfDIDH{};  // 1..6
    std::array<TextBox*, 7> txtDIDH{};       // 1..6
    QPushButton* btnGotoIowa = nullptr;
    QPushButton* btnCalc = nullptr;
    QPushButton* btnGotoEarth = nullptr;
};
