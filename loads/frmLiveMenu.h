// "Live Load Menu": whether a live load is added to the earth load, and which:
// one of six types, the wheel-load unit, moving or static, and for some types
// the maximum wheel load and the effective length.
//
// The dialog keeps nothing of its own; it talks to its caller through the
// design data only:
//   opening      selects the type, unit and motion options of the record (each
//                selection runs its Click), then fills the two boxes;
//   a type       checks the stored wheel load and length (not below 0), shows
//                the rows the type uses and stores OptLiveLoadType; a failed
//                check clears the option and leaves the type stored all the
//                same. Custom opens the custom data screen while
//                CustomLoadFlag is 0; every other type sets the flag to 0;
//   a unit       stores OptWheelUnits and shows the stored wheel load in it;
//   LostFocus    of a box stores its value and rewrites it ("0", "0.00");
//   leaving      "Add Live Load" (also Enter and Esc) or "Cancel Live Load"
//                stores OptLiveLoad and both boxes, then refuses a negative
//                wheel load or length; a single wheel and custom wheels are
//                refused a length that does not show above 0 ("0.0") when
//                they are added.
// An entry that no float can hold, in the unit it is typed in or stored in,
// is never stored: LostFocus leaves it as typed, the buttons refuse it.
#pragma once

#include <array>
#include <functional>

#include "design/iowa.h"
#include "platform/numberbox.h"
#include "platform/dialog.h"

class QLabel;
class QPushButton;
class OptionButton;
class TextBox;

class frmLiveMenu : public Dialog {
    Q_OBJECT
public:
    // The custom data screen, shown modally over the menu; once it has closed
    // the menu shows wheel 1's load from the record.
    using CustomLoadScreen = std::function<void(IOWA&, Form*)>;

    // Creates the dialog and fills it from d (the dialog's Load). An empty
    // customScreen opens the program's own custom data screen.
    explicit frmLiveMenu(IOWA& d, QWidget* parent = nullptr, CustomLoadScreen customScreen = {});

protected:
    // The focus into the box the type in force uses; "Change Impact Factor"
    // enabled for the types that take an impact factor.
    void Activate() override;

private:
    void BuildControls();
    void Load();

    void StandardTypeClick(int type);  // H20, E80, Airport
    void WheelTypeClick(int type);     // Single Wheel, 2 Trucks Passing
    void CustomTypeClick();
    // The checks of a type option: false, after the message, with the option
    // cleared and the focus on the offending box.
    bool CheckStoredValues(OptionButton* clicked);
    // Moving and Static enabled again, and with them "Change Impact Factor"
    // unless Static is selected.
    void EnableMotion();
    void UnitClick(int code);
    void MotionClick(int code);

    void ShowWheelRow(bool show);
    void ShowLengthRow(bool show);
    void WriteWheelBox();
    // The effective length as its box shows it, in the depth unit.
    double LengthShown() const;
    void WriteLengthBox(int decimals);
    // Moves the focus to w when it can take it; a hidden control is skipped.
    void FocusOn(QWidget* w);

    // The two boxes: typed in the wheel and depth unit, stored in lb and in.
    NumberBox WheelBox() const;
    NumberBox LengthBox() const;
    // Stores what a box holds when it has a number; false when it has none.
    bool StoreWheelBox(const BoxReading& r);
    bool StoreLengthBox(const BoxReading& r);
    void WheelLostFocus();
    void LengthLostFocus();
    // Stores both boxes, each one that can be stored; says what each held.
    struct Stored {
        BoxReading wheel;
        BoxReading length;
    };
    Stored StoreBoxes();
    // The refusal of a box whose text no float holds. A hidden box cannot be
    // corrected: it shows the stored value again and leaves the focus alone.
    void RefuseUnstorable(const NumberBox& box, const QString& reason);
    // The refusal of the first box that StoreBoxes could not store; false
    // when both were stored.
    bool RefuseUnstored(const Stored& stored);

    void LeaveClick(int liveLoad);  // 2 "Add Live Load", 1 "Cancel Live Load"
    void ImpactClick();
    void RedisplayClick();
    void OpenCustomScreen();

    IOWA& d_;
    CustomLoadScreen customScreen_;

    std::array<OptionButton*, 7> optType{};  // 1..6 by OptLiveLoadType
    std::array<OptionButton*, 4> optUnit{};  // 1..3 by OptWheelUnits
    OptionButton* optMoving = nullptr;
    OptionButton* optStatic = nullptr;
    QLabel* lblDescOfDLL = nullptr;
    TextBox* txtDLL_1 = nullptr;
    QLabel* lblUnitsOfDLL_1 = nullptr;
    QLabel* lblDescOfDEL = nullptr;
    TextBox* txtDEL_1 = nullptr;
    QLabel* lblUnitsOfDEL_1 = nullptr;
    QPushButton* btnImpact = nullptr;
    QPushButton* btnRedisplayLL = nullptr;
    QPushButton* btnCancelLive = nullptr;
    QPushButton* btnAddLive = nullptr;
};

// Row 3 of the External Load Menu: shows the live load menu modally over
// opener and returns when it has closed; the caller rewrites its own rows.
void ChooseLiveLoad(IOWA& d, Form* opener);
