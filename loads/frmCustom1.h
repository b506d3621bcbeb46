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
#include <optional>

#include "design/iowa.h"
#include "platform/form.h"

class QLabel;
class QPushButton;
class OptionButton;
class TextBox;

class frmCustom1 : public Form {
    Q_OBJECT
public:
    // Creates the dialog and fills it from d (the dialog's Load).
    explicit frmCustom1(IOWA& d, QWidget* parent = nullptr);

protected:
    // F1: the screen's help page.
    void ShowHelp() override;

private:
    void Load();
    void ApplyLayout(int pipeDir);
    void PipeClick(int pipeDir);
    void TravelClick(int travelDir);
    // The value of a box in its display unit when it, its stored form and its
    // shown-again form fit a float; quiet false shows the refusal.
    std::optional<float> ReadLoadBox(int k, bool quiet) const;
    std::optional<float> ReadSpacingBox(int k, bool quiet) const;
    // Stores a box's leading number; false (and nothing stored) when it
    // does not fit.
    bool StoreLoad(int k);
    bool StoreSpacing(int k);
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
