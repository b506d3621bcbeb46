/*
 * Lets the user pick a live load type, its wheel load, effective length, units and motion, and
 * writes them straight into the shared IOWA record. Option clicks store their code at once; the
 * two text boxes are stored when they lose the focus and again by the buttons that leave the menu
 * or open another screen. The record holds pounds and inches, so the boxes are only a view in the
 * chosen unit and are rewritten after a change of unit. A type click also decides which rows and
 * buttons are available. Leaving is refused until both values pass their checks.
 */
#include "loads/frmLiveMenu.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "design/numtext.h"
#include "design/units.h"
#include "help/helppages.h"
#include "loads/frmCustom1.h"
#include "loads/frmImpact.h"
#include "loads/wheelboxes.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/numberbox.h"
#include "platform/optionbutton.h"
#include "platform/qtext.h"
#include "platform/textbox.h"
#include "platform/twips.h"

namespace {

const QString TypeTitle = QStringLiteral("Live Load Data");

// The trailing blank is the program's own: keep it.
const QString TypeWheelNegative = QStringLiteral(
    "The Wheel Load must be a non-negative value.  Please reselect your 'Type of Load' choice after you have corrected "
    "the Wheel Load Data. ");
const QString TypeLengthNegative = QStringLiteral(
    "The Distance must be a non-negative value.   Please reselect your 'Type of Load' choice after you have corrected "
    "the Distance Data.");
// A single wheel and custom wheels spread their load over the effective
// length: without one the live load comes to nothing.
const QString LengthNotPositive =
    QStringLiteral("The Effective Length must be a positive value when a Single Wheel or a Custom Load is added.");

// The type options, by OptLiveLoadType.
struct TypeOption {
    const char* name;
    const char* caption;
};
// Entry 0 is a blank filler, so that the index is the stored code itself; the order of the entries
// must follow the codes.
const TypeOption TypeOptions[7] = {
    {"", ""},
    {"optSingle", "Single Wheel"},
    {"optTwin", "2 Trucks Passing"},
    {"optH20", "H20 Highway"},
    {"optE80", "E80 Railway"},
    {"optAirport", "Airport"},
    {"optCustom", "Custom Load"},
};
// The unit options, by OptWheelUnits.
const TypeOption UnitOptions[4] = {{"", ""}, {"optLoadLb", "Lb"}, {"optLoadkg", "kg"}, {"optLoadkN", "kN"}};

// Layout, in twips.
constexpr int FormWidth = 7920;
constexpr int Margin = 240;
constexpr int InnerWidth = FormWidth - 2 * Margin;
constexpr int FrameTop = 1140;
// The type frame, at the left.
constexpr int TypeWidth = 2760;
constexpr int TypeHeight = 3000;
constexpr int OptionLeft = 240;
constexpr int OptionWidth = 2280;
constexpr int OptionHeight = 270;
// Slot 0 is unused. The second option ends at 630 + 270 = 900 and the third starts at 1110, which
// leaves room for the rule at 975.
constexpr int TypeTops[7] = {0, 330, 630, 1110, 1410, 1710, 2010};
constexpr int TypeRuleTop = 975;
constexpr int RedisplayTop = 2400;
// The rows and frames right of it.
constexpr int RightLeft = Margin + TypeWidth + 240;
// 7920 - 240 - 3240 = 4440: two small frames of 2160 side by side with a gap of 120 between them.
constexpr int RightWidth = FormWidth - Margin - RightLeft;
constexpr int WheelTop = 1260;
constexpr int LengthTop = 1680;
constexpr int RowHeight = 315;
constexpr int DescWidth = 2340;
constexpr int BoxLeft = RightLeft + DescWidth + 60;
constexpr int BoxWidth = 1080;
constexpr int UnitLeft = BoxLeft + BoxWidth + 90;
constexpr int RowRuleTop = 2145;
constexpr int SmallFrameTop = 2340;
constexpr int SmallFrameWidth = 2160;
constexpr int SmallFrameHeight = 1260;
constexpr int UnitsFrameLeft = FormWidth - Margin - SmallFrameWidth;
constexpr int ButtonWidth = 2160;
constexpr int ButtonHeight = 495;
// 2340 + 1260 + 120 = 3720, so the button ends at 4215, clear of the leave buttons at 4380.
constexpr int ImpactTop = SmallFrameTop + SmallFrameHeight + 120;
constexpr int LeaveTop = FrameTop + TypeHeight + 240;
constexpr int FooterTop = LeaveTop + ButtonHeight + 150;
constexpr int FooterHeight = 255;
// The height follows from the rows above it: 5025 + 255 + 150 = 5430. Moving the type frame or
// changing its height moves the leave buttons, the footer and the form's edge along with it.
constexpr int FormHeight = FooterTop + FooterHeight + 150;

}  // namespace

frmLiveMenu::frmLiveMenu(IOWA& d, QWidget* parent, CustomLoadScreen customScreen)
    : Dialog(QStringLiteral("frmLiveMenu"), QStringLiteral("Live Load Menu"), FormWidth, FormHeight, ShowLiveMenuHelp,
             parent),
      d_(d),
      customScreen_(std::move(customScreen))
{
    // The controls and their connections must exist before Load runs, because Load fills the
    // screen through the Click handlers. The Custom handler may even open the custom screen from
    // there, so customScreen_ has to be set by then too.
    BuildControls();
    Load();
}

void frmLiveMenu::BuildControls()
{
    Instructions(
        QStringLiteral("Label1"),
        QStringLiteral("SELECT options and enter requested data.  CLICK ON 'Cancel Live Load' to use only the "
                       "Dead Load for calculations.  CLICK ON 'Add Live Load' to add a Live Load to the Dead "
                       "Load for calculations.  CLICK ON 'Change Impact Factor' to enter Impact Factor values.  "
                       "PRESS F1 for Help."),
        Margin, 900);

    // The types, the first two apart from the standard loadings and Custom.
    auto* types = MakeFrame(this, QStringLiteral("fraType"), QStringLiteral("Type of Live Load"), Margin, FrameTop,
                            TypeWidth, TypeHeight);
    for (int type = 1; type <= 6; ++type) {
        optType[type] = MakeOption(types, QString::fromLatin1(TypeOptions[type].name),
                                   QString::fromLatin1(TypeOptions[type].caption), OptionLeft, TypeTops[type],
                                   OptionWidth, OptionHeight);
    }
    MakeRule(types, QStringLiteral("linType"), 120, TypeRuleTop, TypeWidth - 240, 2);
    ButtonStyle button;
    button.autoDefault = true;  // Enter presses the button that has the focus
    btnRedisplayLL = MakeButton(types, QStringLiteral("btnRedisplayLL"), QStringLiteral("See &Custom Data"), OptionLeft,
                                RedisplayTop, OptionWidth, ButtonHeight, button);
    // Hidden explicitly, since the handlers ask isHidden() whether the button is off; isVisible()
    // would be false for any child while the dialog itself is not yet shown.
    btnRedisplayLL->hide();

    // The wheel row and the length row, then a rule.
    lblDescOfDLL = MakeLabel(this, QStringLiteral("lblDescOfDLL"), QStringLiteral("Maximum Wheel Load of:"), RightLeft,
                             WheelTop, DescWidth, RowHeight);
    txtDLL_1 = MakeTextBox(this, QStringLiteral("txtDLL_1"), BoxLeft, WheelTop, BoxWidth, RowHeight, Qt::AlignCenter);
    lblUnitsOfDLL_1 = MakeLabel(this, QStringLiteral("lblUnitsOfDLL_1"), QString(), UnitLeft, WheelTop,
                                FormWidth - Margin - UnitLeft, RowHeight);
    lblDescOfDEL = MakeLabel(this, QStringLiteral("lblDescOfDEL"), QStringLiteral("Effective Length of:"), RightLeft,
                             LengthTop, DescWidth, RowHeight);
    txtDEL_1 = MakeTextBox(this, QStringLiteral("txtDEL_1"), BoxLeft, LengthTop, BoxWidth, RowHeight, Qt::AlignCenter);
    lblUnitsOfDEL_1 = MakeLabel(this, QStringLiteral("lblUnitsOfDEL_1"), QString(), UnitLeft, LengthTop,
                                FormWidth - Margin - UnitLeft, RowHeight);
    MakeRule(this, QStringLiteral("linRows"), RightLeft, RowRuleTop, RightWidth, 2);

    auto* motion = MakeFrame(this, QStringLiteral("fraMotion"), QStringLiteral("Impact Factor"), RightLeft,
                             SmallFrameTop, SmallFrameWidth, SmallFrameHeight);
    optMoving = MakeOption(motion, QStringLiteral("optMoving"), QStringLiteral("Moving Load"), 180, 390,
                           SmallFrameWidth - 300, OptionHeight);
    optStatic = MakeOption(motion, QStringLiteral("optStatic"), QStringLiteral("Static Load"), 180, 780,
                           SmallFrameWidth - 300, OptionHeight);

    auto* units = MakeFrame(this, QStringLiteral("fraUnits"), QStringLiteral("Load Units"), UnitsFrameLeft,
                            SmallFrameTop, SmallFrameWidth, SmallFrameHeight);
    // The tops come to 285, 585 and 885, so the last option ends at 1155 inside the frame's 1260.
    for (int code = 1; code <= 3; ++code) {
        optUnit[code] =
            MakeOption(units, QString::fromLatin1(UnitOptions[code].name),
                       QString::fromLatin1(UnitOptions[code].caption), 180, 285 + (code - 1) * 300, 900, OptionHeight);
    }

    btnImpact = MakeButton(this, QStringLiteral("btnImpact"), QStringLiteral("Change Impact Factor"), RightLeft,
                           ImpactTop, SmallFrameWidth, ButtonHeight, button);
    btnCancelLive = MakeButton(this, QStringLiteral("btnCancelLive"), QStringLiteral("Cancel Live Load"), Margin,
                               LeaveTop, ButtonWidth, ButtonHeight, button);
    btnAddLive = MakeButton(this, QStringLiteral("btnAddLive"), QStringLiteral("Add Live Load"),
                            FormWidth - Margin - ButtonWidth, LeaveTop, ButtonWidth, ButtonHeight, button);
    MakeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("CLICKING ON 'Cancel Live Load' or 'Add Live Load' returns you to the External Load "
                             "Menu."),
              Margin, FooterTop, InnerWidth, FooterHeight, Qt::AlignCenter);

    // Tab order: the types (with "See Custom Data" at their foot), the two
    // boxes, motion and units, then the buttons left to right.
    QWidget* order[] = {optType[1],     optType[2], optType[3], optType[4],    optType[5], optType[6],
                        btnRedisplayLL, txtDLL_1,   txtDEL_1,   optMoving,     optStatic,  optUnit[1],
                        optUnit[2],     optUnit[3], btnImpact,  btnCancelLive, btnAddLive};
    // Links each control to the next. Qt passes over hidden and disabled controls when tabbing, so
    // the one chain serves all the types.
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    // Enter and Esc both press Add Live Load, so Esc does not discard anything; a button that has
    // the focus takes Enter for itself.
    SetDefaultAndCancelButton(btnAddLive);

    connect(optType[1], &OptionButton::Click, this, [this] { WheelTypeClick(1); });
    connect(optType[2], &OptionButton::Click, this, [this] { WheelTypeClick(2); });
    for (int type = 3; type <= 5; ++type)
        connect(optType[type], &OptionButton::Click, this, [this, type] { StandardTypeClick(type); });
    connect(optType[6], &OptionButton::Click, this, &frmLiveMenu::CustomTypeClick);
    for (int code = 1; code <= 3; ++code)
        connect(optUnit[code], &OptionButton::Click, this, [this, code] { UnitClick(code); });
    connect(optMoving, &OptionButton::Click, this, [this] { MotionClick(2); });
    connect(optStatic, &OptionButton::Click, this, [this] { MotionClick(1); });
    connect(txtDLL_1, &TextBox::LostFocus, this, &frmLiveMenu::WheelLostFocus);
    connect(txtDEL_1, &TextBox::LostFocus, this, &frmLiveMenu::LengthLostFocus);
    connect(btnAddLive, &QPushButton::clicked, this, [this] { LeaveClick(2); });
    connect(btnCancelLive, &QPushButton::clicked, this, [this] { LeaveClick(1); });
    connect(btnImpact, &QPushButton::clicked, this, &frmLiveMenu::ImpactClick);
    connect(btnRedisplayLL, &QPushButton::clicked, this, &frmLiveMenu::RedisplayClick);
}

// The dialog's Load: each selection runs its option's Click, which builds the
// rows the type uses; then the boxes, the length with one decimal this once.
void frmLiveMenu::Load()
{
    const int type = d_.Opt(OptLiveLoadType);
    // A code outside 1 to 6 selects no type and must not index optType, whose slot 0 has no
    // button.
    if (type >= 1 && type <= 6) optType[type]->Select();
    const int unit = d_.Opt(OptWheelUnits);
    if (unit >= 1 && unit <= 3) optUnit[unit]->Select();
    // Comes after the type, whose Click decides whether the motion options are enabled at all.
    if (d_.Opt(OptLoadMotion) == LoadMotionMoving) optMoving->Select();
    else if (d_.Opt(OptLoadMotion) == LoadMotionStatic) optStatic->Select();

    WriteWheelBox();
    lblUnitsOfDLL_1->setText(ToQString(TableEntry(d_.WheelUnitName, d_.Opt(OptWheelUnits))));
    // One decimal here, two after any later rewrite: a length of 2.25 reads 2.25 after an edit,
    // but is shortened to one decimal when the menu opens again.
    WriteLengthBox(1);
    lblUnitsOfDEL_1->setText(ToQString(TableEntry(d_.DepthUnitName, d_.Opt(OptDepthUnits))));

    // The first stop of the tab order is the type in force; Activate moves on
    // to the box of a type that has one.
    if (type >= 1 && type <= 6 && optType[type]->isChecked()) optType[type]->setFocus();
}

void frmLiveMenu::Activate()
{
    // Off first, so that the standard loadings, which match neither branch below, leave the impact
    // button disabled.
    btnImpact->setEnabled(false);
    if (optType[1]->isChecked() || optType[2]->isChecked()) {
        FocusOn(txtDLL_1);
        btnImpact->setEnabled(true);
    } else if (optType[6]->isChecked()) {
        // A custom load hides the wheel row, which leaves the length box as the one to edit.
        FocusOn(txtDEL_1);
        btnImpact->setEnabled(true);
    }
}

void frmLiveMenu::FocusOn(QWidget* w)
{
    // Lets callers name a control whose row may be hidden; the focus then stays where it is.
    // isVisibleTo(this) also gives the right answer before the dialog is on the screen.
    if (w->isVisibleTo(this) && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

// A value below any float is never stored: the box that holds it counts as
// negative here as well.
bool frmLiveMenu::CheckStoredValues(OptionButton* clicked)
{
    // Checks the wheel load before the length and reports only the first that fails. The record
    // and the text are both looked at, because a refused entry stays in the box without reaching
    // the record.
    TextBox* box = nullptr;
    if (d_.WheelLoadLb[1] < 0 || ReadBox(WheelBox()).tooNegative) {
        MsgBox(this, TypeWheelNegative, TypeTitle, MsgIcon::Error);
        box = txtDLL_1;
    } else if (d_.WheelDistIn[1] < 0 || ReadBox(LengthBox()).tooNegative) {
        MsgBox(this, TypeLengthNegative, TypeTitle, MsgIcon::Error);
        box = txtDEL_1;
    } else {
        return true;
    }
    // With the option unchecked, the user can select it again after the correction, which runs its
    // Click and this check once more.
    clicked->Clear();
    FocusOn(box);
    return false;
}

void frmLiveMenu::StandardTypeClick(int type)
{
    d_.Opt(OptLiveLoadType) = static_cast<int16_t>(type);
    // Forgets that the custom screen was shown, so the next choice of Custom Load opens it again.
    d_.CustomLoadFlag = 0;
    if (!CheckStoredValues(optType[type])) return;
    // The enabled state of optMoving doubles as the mark that the rows are in use. Going from H20
    // to E80 finds it disabled already and has nothing to change. On a failed check this is not
    // reached and the rows stay as they were.
    if (optMoving->isEnabled()) {
        optMoving->setEnabled(false);
        optStatic->setEnabled(false);
        btnImpact->setEnabled(false);
        ShowWheelRow(false);
        ShowLengthRow(false);
    }
    if (!btnRedisplayLL->isHidden()) btnRedisplayLL->hide();
}

void frmLiveMenu::EnableMotion()
{
    // Already enabled means the last type used motion as well, so the state of the impact button
    // is left alone.
    if (optMoving->isEnabled()) return;
    optMoving->setEnabled(true);
    optStatic->setEnabled(true);
    // Coming back from a standard loading, the impact button follows the motion chosen earlier: it
    // stays off for a static load.
    if (!optStatic->isChecked()) btnImpact->setEnabled(true);
}

void frmLiveMenu::WheelTypeClick(int type)
{
    d_.CustomLoadFlag = 0;
    if (CheckStoredValues(optType[type])) {
        ShowWheelRow(true);
        // Only the single wheel takes an effective length here; 2 Trucks Passing shows the wheel
        // load alone.
        ShowLengthRow(type == LiveLoadSingleWheel);
        EnableMotion();
        if (!btnRedisplayLL->isHidden()) btnRedisplayLL->hide();
    }
    // Stored whether or not a check failed.
    if (d_.Opt(OptLiveLoadType) != type) {
        d_.Opt(OptLiveLoadType) = static_cast<int16_t>(type);
        // Reached only when the type really changes. During Load the record already holds the
        // type, so the focus is not moved.
        FocusOn(txtDLL_1);
    }
}

void frmLiveMenu::CustomTypeClick()
{
    if (CheckStoredValues(optType[6])) {
        ShowWheelRow(false);
        ShowLengthRow(true);
        EnableMotion();
        if (btnRedisplayLL->isHidden()) btnRedisplayLL->show();
        // The flag is 1 once the screen has been shown for this choice. Opening the menu again
        // with Custom Load in force then does not bring the screen up by itself; See Custom Data
        // does that.
        if (d_.CustomLoadFlag == 0) {
            OpenCustomScreen();
            // The wheel box is hidden here but StoreBoxes still reads it. Without this rewrite its
            // old text would overwrite a wheel 1 load changed in the custom screen.
            WriteWheelBox();
            WriteLengthBox(2);
            d_.CustomLoadFlag = 1;
        }
    }
    // Stored whether or not a check failed.
    if (d_.Opt(OptLiveLoadType) != LiveLoadCustom) {
        d_.Opt(OptLiveLoadType) = LiveLoadCustom;
        FocusOn(txtDEL_1);
        // The focus ends on Add Live Load, as the length normally needs no further entry once the
        // custom screen has closed.
        FocusOn(btnAddLive);
    }
}

void frmLiveMenu::UnitClick(int code)
{
    // The box shows the stored load in the new unit; nothing is stored.
    d_.Opt(OptWheelUnits) = static_cast<int16_t>(code);
    // The text is always read in the unit in force, so it has to be rewritten with the unit. Left
    // alone, a 1000 entered as Lb would be stored as 1000 kg on leaving.
    WriteWheelBox();
    lblUnitsOfDLL_1->setText(ToQString(TableEntry(d_.WheelUnitName, code)));
}

void frmLiveMenu::MotionClick(int code)
{
    d_.Opt(OptLoadMotion) = static_cast<int16_t>(code);
    btnImpact->setEnabled(code == LoadMotionMoving);
}

void frmLiveMenu::ShowWheelRow(bool show)
{
    lblDescOfDLL->setVisible(show);
    txtDLL_1->setVisible(show);
    lblUnitsOfDLL_1->setVisible(show);
}

void frmLiveMenu::ShowLengthRow(bool show)
{
    lblDescOfDEL->setVisible(show);
    txtDEL_1->setVisible(show);
    lblUnitsOfDEL_1->setVisible(show);
}

void frmLiveMenu::WriteWheelBox()
{
    const int unit = d_.Opt(OptWheelUnits);
    // A unit whose factor is 0 shows 0 instead of being used for the conversion.
    const double shown = TableEntry(d_.WheelUnitFactor, unit) != 0 ? WheelLoadShown(d_, unit, d_.WheelLoadLb[1]) : 0;
    txtDLL_1->setText(ToQString(FormatPattern(shown, 0)));
}

double frmLiveMenu::LengthShown() const
{
    const int unit = d_.Opt(OptDepthUnits);
    return TableEntry(d_.DepthUnitFactor, unit) != 0 ? DepthShown(d_, unit, d_.WheelDistIn[1]) : 0;
}

void frmLiveMenu::WriteLengthBox(int decimals) { txtDEL_1->setText(ToQString(FormatPattern(LengthShown(), decimals))); }

// The record's fields are doubles, but the value goes on through the
// single-precision steps of the tables: it must fit a float as typed, as
// stored and shown again.
NumberBox frmLiveMenu::WheelBox() const { return WheelLoadBox(d_, txtDLL_1); }

NumberBox frmLiveMenu::LengthBox() const { return WheelDistanceBox(d_, txtDEL_1, QStringLiteral("Effective Length")); }

// The fields take the typed number itself, in their own unit.
bool frmLiveMenu::StoreWheelBox(const BoxReading& r)
{
    // Converts from the unit shown to pounds. Without a number the record keeps its last value,
    // and the false result tells the caller not to overwrite the text.
    if (r.number) d_.WheelLoadLb[1] = WheelLoadPounds(d_, d_.Opt(OptWheelUnits), *r.number);
    return r.number.has_value();
}

bool frmLiveMenu::StoreLengthBox(const BoxReading& r)
{
    // The length is typed in the depth unit, not the wheel unit, and kept in inches.
    if (r.number) d_.WheelDistIn[1] = DepthInches(d_, d_.Opt(OptDepthUnits), *r.number);
    return r.number.has_value();
}

// LostFocus stores the box and shows what it stored; an entry no float holds
// is left as typed, for the buttons to refuse.
void frmLiveMenu::WheelLostFocus()
{
    if (StoreWheelBox(ReadBox(WheelBox()))) WriteWheelBox();
}

void frmLiveMenu::LengthLostFocus()
{
    if (StoreLengthBox(ReadBox(LengthBox()))) WriteLengthBox(2);
}

frmLiveMenu::Stored frmLiveMenu::StoreBoxes()
{
    // Hidden boxes are read like visible ones.
    const Stored stored{ReadBox(WheelBox()), ReadBox(LengthBox())};
    // Rewriting replaces what was typed by the form shown for the stored value; the readings
    // returned still describe the typed text.
    if (StoreWheelBox(stored.wheel)) WriteWheelBox();
    if (StoreLengthBox(stored.length)) WriteLengthBox(2);
    return stored;
}

void frmLiveMenu::RefuseUnstorable(const NumberBox& box, const QString& reason)
{
    RefuseBox(box, reason);
    // A visible box keeps its text for the user to correct. A hidden one cannot be corrected, so
    // it goes back to the stored value; otherwise 1E50 typed before switching to H20 would block
    // every later attempt to leave.
    if (box.box->isVisibleTo(this)) return;
    if (box.box == txtDLL_1) WriteWheelBox();
    else WriteLengthBox(2);
}

bool frmLiveMenu::RefuseUnstored(const Stored& stored)
{
    // One message at a time, the wheel load first. Negative values are not refused here; that is
    // left to LeaveClick.
    if (!stored.wheel.number) RefuseUnstorable(WheelBox(), stored.wheel.reason);
    else if (!stored.length.number) RefuseUnstorable(LengthBox(), stored.length.reason);
    return !stored.wheel.number || !stored.length.number;
}

void frmLiveMenu::LeaveClick(int liveLoad)
{
    // Stored before the checks: when leaving is refused, the menu stays open with the new yes or
    // no already in the record.
    d_.Opt(OptLiveLoad) = static_cast<int16_t>(liveLoad);
    const Stored stored = StoreBoxes();
    // Box by box: a value no float holds, then a negative one.
    if (!stored.wheel.number) {
        RefuseUnstorable(WheelBox(), stored.wheel.reason);
        return;
    }
    // Tests the record, not the text, so a small negative load is refused even where the box
    // rounds it to zero. Cancel Live Load goes through this check as well.
    if (d_.WheelLoadLb[1] < 0) {
        RefuseBox(WheelBox(), WheelBox().negative);
        return;
    }
    if (!stored.length.number) {
        RefuseUnstorable(LengthBox(), stored.length.reason);
        return;
    }
    if (d_.WheelDistIn[1] < 0) {
        RefuseBox(LengthBox(), LengthBox().negative);
        return;
    }
    // A length is positive only where it shows so with the one decimal of the
    // next opening.
    const int type = d_.Opt(OptLiveLoadType);
    // Applies only when a live load is added. A length of 0.04 would read 0.0 at the next opening
    // and is refused; 0.06 reads 0.1 and passes.
    if (liveLoad == LiveLoadYes && (type == LiveLoadSingleWheel || type == LiveLoadCustom) &&
        !ShowsPositive(LengthShown(), 1)) {
        // Works on a copy of the box description, so the other title applies to this one message.
        NumberBox length = LengthBox();
        length.title = TypeTitle;
        RefuseBox(length, LengthNotPositive);
        return;
    }
    CloseForm();
}

void frmLiveMenu::ImpactClick()
{
    ChooseImpactFactors(d_, this);
    // The factors are already in the record at this point; a refused box only keeps the focus from
    // moving on to Add Live Load.
    if (RefuseUnstored(StoreBoxes())) return;
    FocusOn(btnAddLive);
}

void frmLiveMenu::RedisplayClick()
{
    // A box that cannot be stored is refused before the screen opens, which
    // starts from the record.
    if (RefuseUnstored(StoreBoxes())) return;
    OpenCustomScreen();
    // Brings the hidden wheel box in line with the record again, since leaving the menu stores its
    // text.
    WriteWheelBox();
    FocusOn(btnAddLive);
}

void frmLiveMenu::OpenCustomScreen()
{
    // A screen handed to the constructor takes the place of the standard one; both work on the
    // same record with this menu as opener.
    if (customScreen_) customScreen_(d_, this);
    else ChooseCustomLoad(d_, this);
}

void ChooseLiveLoad(IOWA& d, Form* opener)
{
    // There is no result to pass back: by the time the menu closes, the choices are in d,
    // including whether a live load applies.
    frmLiveMenu dlg(d, opener);
    ShowModal(&dlg, opener);
}
