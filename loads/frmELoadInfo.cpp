/*
 * Builds the load condition dialog, fills it from the design data and writes the user's choices
 * back to it. The constructor lays out the controls, loads them and only then connects the clicks.
 * Option clicks change the design data at once, while the trench width is read, converted to
 * inches and checked only on Continue. Whether the trench box is visible stands for the trench
 * condition when the focus is placed, so the row must be shown or hidden whenever the condition
 * changes.
 */
#include "loads/frmELoadInfo.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "design/numtext.h"
#include "help/helppages.h"
#include "platform/controls.h"
#include "platform/numberbox.h"
#include "platform/optionbutton.h"
#include "platform/qtext.h"
#include "platform/textbox.h"
#include "platform/twips.h"

namespace {

const QString DataTitle = QStringLiteral("Trench Width Data");

// Layout, in twips.
constexpr int FormWidth = 6600;
constexpr int Margin = 240;
constexpr int InnerWidth = FormWidth - 2 * Margin;
constexpr int ConditionTop = 720;
constexpr int TrenchTop = 1560;
constexpr int UnitsTop = 2760;
constexpr int UnitsWidth = 3960;
constexpr int UnitsHeight = 1020;
constexpr int ButtonWidth = 1680;
constexpr int ButtonHeight = 495;
constexpr int FormHeight = UnitsTop + UnitsHeight + 240;

}  // namespace

frmELoadInfo::frmELoadInfo(IOWA& d, QWidget* parent)
    : Dialog(QStringLiteral("frmELoadInfo"), QStringLiteral("External Load Conditions"), FormWidth, FormHeight,
             ShowELoadInfoHelp, parent),
      d_(d)
{
    Label3 =
        Instructions(QStringLiteral("Label3"),
                     QStringLiteral("SELECT options (and, if requested, TYPE IN data) and then CLICK ON Continue or "
                                    "PRESS Enter.  PRESS F1 for Help."),
                     Margin, 480);

    auto* condition = MakeFrame(this, QStringLiteral("fraCondition"), QStringLiteral("External Load Condition"), Margin,
                                ConditionTop, InnerWidth, 660);
    optPrism = MakeOption(condition, QStringLiteral("optPrism"), QStringLiteral("Prism Load, Wp"), 360, 300, 2400, 270);
    optTrench =
        MakeOption(condition, QStringLiteral("optTrench"), QStringLiteral("Trench Load, Wc"), 3240, 300, 2400, 270);

    // The trench row: heading, "ENTER -", the description and the box.
    Label1 = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Trench Width at the Top of the Pipe:"), Margin,
                       TrenchTop, InnerWidth, 255);
    Label2 = MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("ENTER -"), Margin, TrenchTop + 300, 840, 495,
                       Qt::AlignLeft | Qt::AlignTop);
    lblDescOfParam7 = MakeLabel(this, QStringLiteral("lblDescOfParam7"), QString(), Margin + 900, TrenchTop + 300, 3960,
                                720, Qt::AlignLeft | Qt::AlignTop);
    lblDescOfParam7->setWordWrap(true);
    // The box starts at 6600 - 240 - 1200 = 5160 twips. The description runs from 1140 to 5100, so
    // a wider description would run into the box.
    txtParam7 = MakeTextBox(this, QStringLiteral("txtParam7"), FormWidth - Margin - 1200, TrenchTop + 360, 1200, 315,
                            Qt::AlignCenter);

    auto* units = MakeFrame(this, QStringLiteral("fraUnits"), QStringLiteral("Show External Load Units In:"), Margin,
                            UnitsTop, UnitsWidth, UnitsHeight);
    // The index is the unit code stored in OptLoadUnits, not the place on the screen: psi stands
    // first but is code 5. UnitClick and Load both rely on this.
    optNP1[5] = MakeOption(units, QStringLiteral("optNP1_5"), QStringLiteral("psi"), 240, 300, 1080, 270);
    optNP1[4] = MakeOption(units, QStringLiteral("optNP1_4"), QStringLiteral("kPa"), 1440, 300, 1080, 270);
    optNP1[1] = MakeOption(units, QStringLiteral("optNP1_1"), QStringLiteral("Lb / Ft"), 240, 630, 1080, 270);
    optNP1[2] = MakeOption(units, QStringLiteral("optNP1_2"), QStringLiteral("kg / m"), 1440, 630, 1080, 270);
    optNP1[3] = MakeOption(units, QStringLiteral("optNP1_3"), QStringLiteral("kN / m"), 2640, 630, 1080, 270);

    // Bottom-aligned with the units frame: 2760 + 1020 - 495 gives a top of 3285. Its left edge,
    // 4680, clears the frame, which ends at 4200.
    btnContinue =
        MakeButton(this, QStringLiteral("btnContinue"), QStringLiteral("Continue"), FormWidth - Margin - ButtonWidth,
                   UnitsTop + UnitsHeight - ButtonHeight, ButtonWidth, ButtonHeight);

    // Tab order: the box, Continue, then the options as they stand.
    setTabOrder(txtParam7, btnContinue);
    // Each call places its second control after its first, so the calls must stay in chain order.
    setTabOrder(btnContinue, optPrism);
    setTabOrder(optPrism, optTrench);
    setTabOrder(optTrench, optNP1[5]);
    setTabOrder(optNP1[5], optNP1[4]);
    setTabOrder(optNP1[4], optNP1[1]);
    setTabOrder(optNP1[1], optNP1[2]);
    setTabOrder(optNP1[2], optNP1[3]);

    SetDefaultAndCancelButton(btnContinue);

    // Runs before the connections below, so that checking the stored options cannot reach the
    // click handlers.
    Load();

    connect(optPrism, &OptionButton::Click, this, &frmELoadInfo::PrismClick);
    connect(optTrench, &OptionButton::Click, this, &frmELoadInfo::TrenchClick);
    for (int k = 1; k <= 5; ++k) connect(optNP1[k], &OptionButton::Click, this, [this, k] { UnitClick(k); });
    connect(btnContinue, &QPushButton::clicked, this, &frmELoadInfo::ContinueClick);
}

void frmELoadInfo::WriteTrenchRow()
{
    const int unit = d_.Opt(OptDiamUnits);
    lblDescOfParam7->setText(QStringLiteral("The Number of ") + ToQString(TableEntry(d_.DiamUnitName, unit)) +
                             QStringLiteral(" that will be added to the Pipe Diameter to determine the Total Trench "
                                            "Width"));
    // The addition is kept in inches and the factor is display units per inch: with a factor of
    // 25.4, a stored 12 is shown from 304.8.
    const float shown = d_.TrenchAddition * TableEntry(d_.DiamUnitFactor, unit);
    txtParam7->setText(ToQString(FormatPattern(shown, 0)));
}

void frmELoadInfo::Load()
{
    WriteTrenchRow();
    // Any stored condition other than trench is shown as Prism.
    const bool trench = d_.Opt(OptLoadCondition) == LoadConditionTrench;
    (trench ? optTrench : optPrism)->setChecked(true);
    ShowTrenchRow(trench);
    const int units = d_.Opt(OptLoadUnits);
    // A code outside 1..5 leaves every unit unselected; the test also keeps the index off the
    // empty slot 0 and inside the array.
    if (units >= 1 && units <= 5) optNP1[units]->setChecked(true);
    if (!trench) btnContinue->setFocus();
}

// Load calls this before the form is on screen, when Continue is not yet visible, so the focus
// step below is skipped then.
void frmELoadInfo::ShowTrenchRow(bool show)
{
    Label1->setVisible(show);
    Label2->setVisible(show);
    lblDescOfParam7->setVisible(show);
    txtParam7->setVisible(show);
    // Hiding the box that has the focus leaves the focus on Continue.
    if (!show && btnContinue->isVisible() && !focusWidget()) btnContinue->setFocus();
}

void frmELoadInfo::Activate()
{
    if (txtParam7->isVisible()) txtParam7->setFocus(Qt::OtherFocusReason);
}

void frmELoadInfo::PrismClick()
{
    // Tests the old condition, so the new one is stored last. The focus is noted first because
    // hiding the box takes it away.
    if (d_.Opt(OptLoadCondition) == LoadConditionTrench) {
        const bool boxHadFocus = txtParam7->hasFocus();
        ShowTrenchRow(false);
        if (boxHadFocus) btnContinue->setFocus(Qt::OtherFocusReason);
    }
    d_.Opt(OptLoadCondition) = LoadConditionPrism;
}

void frmELoadInfo::TrenchClick()
{
    // Storing the new condition before this test would keep the row hidden. A second click on
    // Trench leaves the focus alone.
    if (d_.Opt(OptLoadCondition) == LoadConditionPrism) {
        ShowTrenchRow(true);
        txtParam7->setFocus(Qt::OtherFocusReason);
    }
    d_.Opt(OptLoadCondition) = LoadConditionTrench;
}

void frmELoadInfo::UnitClick(int code)
{
    // The trench row needs no rewriting here, since it is shown in the pipe dimension unit, not
    // the load unit.
    if (d_.Opt(OptLoadUnits) == code) return;
    d_.Opt(OptLoadUnits) = static_cast<int16_t>(code);
    if (txtParam7->isVisible()) txtParam7->setFocus(Qt::OtherFocusReason);
}

// The addition must stay a float in inches and shown again in either pipe
// dimension unit, since the unit can change before the next opening.
NumberBox frmELoadInfo::Addition() const
{
    const int unit = d_.Opt(OptDiamUnits);
    const float factor = TableEntry(d_.DiamUnitFactor, unit);
    // The larger factor is the stricter test. With factors 1 and 25.4, 2e37 inches fits a float,
    // but 5.08e38 in the other unit does not.
    const float largest = std::max(d_.DiamUnitFactor[1], d_.DiamUnitFactor[2]);
    // The functions capture the factors by value, so the returned description stays usable after
    // this method ends.
    return {.box = txtParam7,
            .what = QStringLiteral("Trench Width"),
            .title = DataTitle,
            .unit = ToQString(TableEntry(d_.DiamUnitName, unit)),
            .toStored = [factor](float v) { return v / factor; },
            .toShown = [factor](float in) { return in * factor; },
            .elsewhere = [largest](float in) { return in * largest; },
            .negative = QStringLiteral("The length to be added to the diameter must be a non-negative distance")};
}

void frmELoadInfo::ContinueClick()
{
    // Under Prism the box is hidden: the refusals leave the focus where it is.
    const BoxReading r = ReadBox(Addition());
    // Leaves before the store, so the previous addition is kept.
    if (!r.number) {
        RefuseBox(Addition(), r.reason);
        return;
    }

    // Stored before it is checked; the box shows the stored value again.
    d_.TrenchAddition = r.value() / TableEntry(d_.DiamUnitFactor, d_.Opt(OptDiamUnits));
    WriteTrenchRow();
    // Zero is accepted. A typed -2 with a factor of 25.4 is stored as about -0.079 and keeps the
    // form open.
    if (d_.TrenchAddition >= 0) {
        CloseForm();
        return;
    }
    RefuseBox(Addition(), Addition().negative);
}

void ChooseLoadCondition(IOWA& d, Form* opener)
{
    // The dialog works on d itself, so there is nothing to copy back, and options already clicked
    // stay changed.
    frmELoadInfo dlg(d, opener);
    ShowModal(&dlg, opener);
}
