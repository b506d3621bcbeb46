// "Custom Live Load Data": up to four wheels in one row, their loads, the
// three spacings between neighbouring wheels, the direction of the pipe and
// the direction of travel.
//
// The boxes lie over a plan of the wheel row and the pipe; the pipe direction
// chooses the plan and where the fourteen boxes and unit labels stand
// (loads/customlayout.h).
//   opening      the plan of OptPipeDir; loads (OptWheelUnits) and spacings
//                (OptDepthUnits) in pattern "0"; nothing is stored; the focus
//                in wheel 2's box.
//   options      stored the moment they change (pipe direction: layout and
//                plan too); the focus then goes to wheel 1's box.
//   LostFocus    stores the box's value, its text left as typed.
//   Continue     stores all seven boxes (spacings first), rewrites the stored
//                ones as plain numbers, refuses the first negative or
//                unstorable value (spacings before loads), else closes.
//   Print Screen prints the plan with the values (frmCustomPrint), then the
//                focus goes to Continue.
#pragma once

#include <array>

#include "design/iowa.h"
#include "loads/customlayout.h"
#include "platform/dialog.h"

class QLabel;
class QPushButton;
class OptionButton;
class TextBox;
struct BoxReading;
struct NumberBox;

class frmCustom1 : public Dialog {
    Q_OBJECT
public:
    // Creates the dialog and fills it from d (the dialog's Load).
    explicit frmCustom1(IOWA& d, QWidget* parent = nullptr);

private:
    void Load();
    void ApplyLayout(int pipeDir);
    void PipeClick(int pipeDir);
    void TravelClick(int travelDir);
    // Load box k = 1..4, typed in the wheel unit; spacing box k = 2..4, typed
    // in the depth unit.
    NumberBox LoadBox(int k) const;
    NumberBox SpacingBox(int k) const;
    // Stores a box's leading number when it fits (nothing stored otherwise)
    // and says what the box held.
    BoxReading StoreLoad(int k);
    BoxReading StoreSpacing(int k);
    void ContinueClick();
    void PrintScreenClick();

    IOWA& d_;
    QLabel* imgPipe = nullptr;
    QLabel* imgPipeNS = nullptr;
    QLabel* imgPipeEW = nullptr;
    std::array<TextBox*, 5> txtDLL{};        // 1..4
    std::array<QLabel*, 5> lblUnitsOfDLL{};  // 1..4
    std::array<TextBox*, 5> txtDEL{};        // 2..4
    std::array<QLabel*, 5> lblUnitsOfDEL{};  // 2..4
    OptionButton* optPipeNS = nullptr;
    OptionButton* optPipeEW = nullptr;
    OptionButton* optTravelNS = nullptr;
    OptionButton* optTravelEW = nullptr;
    QPushButton* btnContinue = nullptr;
    QPushButton* btnPrintScreen = nullptr;
};

// Shows the custom live load data modally over opener and returns once it
// has closed; wheel 1's load is then in d.WheelLoadLb[1] for the caller's box.
void ChooseCustomLoad(IOWA& d, Form* opener);
