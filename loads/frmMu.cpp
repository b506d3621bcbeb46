/*
 * Runs the modal backfill choice: eight rows of tabulated materials, a ninth row whose unit weight
 * and kappa-mu the user types, and the unit in which weights are shown. Weights stay in lb/ft^3 in
 * the design record and are multiplied by the current unit's factor for display, then divided by
 * it when read back. Option clicks write to the record at once, so the record is also the dialog's
 * state and there is no separate copy to commit. Continue closes directly for a tabulated row,
 * while row 9 has to pass the checks on both boxes first.
 */
#include "loads/frmMu.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "design/numtext.h"
#include "help/helppages.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/numberbox.h"
#include "platform/optionbutton.h"
#include "platform/qtext.h"
#include "platform/textbox.h"
#include "platform/twips.h"

namespace {

const QString DataTitle = QStringLiteral("Backfill Material Data");
const QString WeightWhat = QStringLiteral("Unit Weight Of Soil value");
const QString MuWhat = QStringLiteral("Kappa-Mu product");

// Indexed by row number from 1, so entry 0 is only a filler. Row 9 has no entry here; its caption
// is made separately.
const char* const MaterialNames[9] = {
    "",
    "Dry Sand",
    "Ordinary (Damp) Sand",
    "Wet Sand",
    "Damp Clay",
    "Saturated Clay",
    "Saturated Topsoil",
    "Sand and Damp Topsoil",
    "Granular Materials Without Cohesion",
};

// Layout, in twips. The columns: option, unit weight, kappa-mu, material.
constexpr int ClientWidth = 7880;
constexpr int ClientHeight = 6780;
constexpr int OptionLeft = 240;
constexpr int WtLeft = 600;
constexpr int WtWidth = 1320;
constexpr int MuLeft = 2040;
constexpr int MuWidth = 1020;
constexpr int HandLeft = 3105;
constexpr int MaterialLeft = 3600;
constexpr int MaterialWidth = ClientWidth - MaterialLeft - 120;
constexpr int HeadingTop = 720;
constexpr int RuleTop = 1005;
constexpr int RowTop = 1140;
constexpr int RowStep = 390;
constexpr int RowHeight = 315;
// Row 9 stands 60 twips further down than the regular step would put it: 1140 + 8 * 390 + 60 =
// 4320, against 3870 for row 8.
constexpr int Row9Top = RowTop + 8 * RowStep + 60;
constexpr int FrameTop = Row9Top + 660;
constexpr int ButtonWidth = 1680;
constexpr int ButtonHeight = 495;

}  // namespace

frmMu::frmMu(IOWA& d, QWidget* parent)
    : Dialog(QStringLiteral("frmMu"), QStringLiteral("Backfill Material"), ClientWidth, ClientHeight, ShowMuHelp,
             parent),
      d_(d)
{
    Instructions(QStringLiteral("Label13"),
                 QStringLiteral("SELECT options and then CLICK ON Continue or PRESS Enter.  PRESS F1 for Help."), 120,
                 480);

    lblUnitsOfWtNP2 = MakeLabel(this, QStringLiteral("lblUnitsOfWtNP2"), QString(), WtLeft, HeadingTop, WtWidth, 255,
                                Qt::AlignCenter);
    // The kappa-mu heading: "km" in the Symbol face shows as the Greek letters.
    auto* Label2 = MakeLabel(this, QStringLiteral("Label2"), SymbolText(QStringLiteral("km")), MuLeft, HeadingTop,
                             MuWidth, 255, Qt::AlignCenter);
    Label2->setFont(MakeFont(QStringLiteral("Symbol"), 8.25, true));
    MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("Material"), MaterialLeft, HeadingTop, 1500, 255);
    MakeRule(this, QStringLiteral("Line1"), WtLeft, RuleTop, WtWidth, 3);
    MakeRule(this, QStringLiteral("Line2"), MuLeft, RuleTop, MuWidth, 3);
    MakeRule(this, QStringLiteral("Line3"), MaterialLeft, RuleTop, 1500, 3);

    // Row 9 gets only its option button here, because its weight and kappa-mu are text boxes made
    // after the loop. Label numbers run on from the headings: row 1 is Label4 and row 8 is
    // Label11, which leaves Label12 for row 9.
    for (int k = 1; k <= 9; ++k) {
        const int top = k <= 8 ? RowTop + (k - 1) * RowStep : Row9Top;
        optNP2[k] = MakeOption(this, QStringLiteral("optNP2_%1").arg(k), QString(), OptionLeft, top + 15, 300, 285);
        if (k == 9) break;
        lblWtNP2[k] = MakeLabel(this, QStringLiteral("lblWtNP2_%1").arg(k), QString(), WtLeft, top, WtWidth, RowHeight,
                                Qt::AlignCenter);
        lblMuNP2[k] = MakeLabel(this, QStringLiteral("lblMuNP2_%1").arg(k), QString(), MuLeft, top, MuWidth, RowHeight,
                                Qt::AlignCenter);
        MakeLabel(this, QStringLiteral("Label%1").arg(k + 3), QString::fromLatin1(MaterialNames[k]), MaterialLeft, top,
                  MaterialWidth, RowHeight);
    }
    txtWtNP2_9 = MakeTextBox(this, QStringLiteral("txtWtNP2_9"), WtLeft, Row9Top, WtWidth, RowHeight, Qt::AlignCenter);
    txtMuNP2_9 = MakeTextBox(this, QStringLiteral("txtMuNP2_9"), MuLeft, Row9Top, MuWidth, RowHeight, Qt::AlignCenter);
    auto* Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    const QPixmap hand(QStringLiteral(":/assets/hand_left.png"));
    Image1->setPixmap(hand);
    Image1->setAlignment(Qt::AlignCenter);
    PlaceTwips(Image1, HandLeft, Row9Top - 45, MaterialLeft - HandLeft - 30, 405);
    MakeLabel(this, QStringLiteral("Label12"), QStringLiteral("Your Values"), MaterialLeft, Row9Top, MaterialWidth,
              RowHeight);

    auto* units = MakeFrame(this, QStringLiteral("fraUnits"), QStringLiteral("Show Weight of Backfill As:"), 240,
                            FrameTop, 3480, 1020);
    optEnglish = MakeOption(units, QStringLiteral("optEnglish"), QStringLiteral("Lb / Ft ^ 3"), 240, 300, 1500, 270);
    optMetric = MakeOption(units, QStringLiteral("optMetric"), QStringLiteral("kg / m ^ 3"), 240, 630, 1500, 270);

    btnContinue =
        MakeButton(this, QStringLiteral("btnContinue"), QStringLiteral("Continue"), ClientWidth - 240 - ButtonWidth,
                   FrameTop + 1020 - ButtonHeight, ButtonWidth, ButtonHeight);

    // Tab order as the controls stand: the rows top to bottom (row 9 with its
    // two boxes), the unit options, Continue.
    QWidget* previous = optNP2[1];
    for (QWidget* next :
         std::initializer_list<QWidget*>{optNP2[2], optNP2[3], optNP2[4], optNP2[5], optNP2[6], optNP2[7], optNP2[8],
                                         optNP2[9], txtWtNP2_9, txtMuNP2_9, optEnglish, optMetric, btnContinue}) {
        setTabOrder(previous, next);
        previous = next;
    }

    // Enter and Esc both act as Continue, so neither one discards the choices, and Esc meets the
    // same checks on row 9.
    SetDefaultAndCancelButton(btnContinue);
    // At the top of the screen, 500 twips from the left.
    move(TwipsToPixels(500), 0);

    // Load runs before the click handlers are connected, so selecting the stored options only
    // displays the record and does not run RowClick or UnitClick.
    Load();

    for (int k = 1; k <= 9; ++k) connect(optNP2[k], &OptionButton::Click, this, [this, k] { RowClick(k); });
    connect(optEnglish, &OptionButton::Click, this, [this] { UnitClick(1); });
    connect(optMetric, &OptionButton::Click, this, [this] { UnitClick(2); });
    connect(btnContinue, &QPushButton::clicked, this, &frmMu::ContinueClick);
}

// Follows the unit option in the record at the moment of the call, so the option must be stored
// before weights are rewritten.
float frmMu::Factor() const { return TableEntry(d_.UnitWtFactor, d_.Opt(OptUnitWtUnits)); }

void frmMu::WriteWeights()
{
    lblUnitsOfWtNP2->setText(ToQString(TableEntry(d_.UnitWtName, d_.Opt(OptUnitWtUnits))));
    for (int k = 1; k <= 8; ++k) lblWtNP2[k]->setText(ToQString(FormatPattern(d_.BackfillUnitWt[k] * Factor(), 0)));
}

// Fills the two boxes from any row, not just row 9. With a tabulated row selected they show that
// row's values, which become the starting point if Your Values is chosen next.
void frmMu::ShowRowInBoxes(int row)
{
    txtWtNP2_9->setText(ToQString(FormatPattern(TableEntry(d_.BackfillUnitWt, row) * Factor(), 0)));
    txtMuNP2_9->setText(ToQString(FormatPattern(TableEntry(d_.KappaMu, row), 4)));
}

void frmMu::Load()
{
    const int units = d_.Opt(OptUnitWtUnits);
    if (units == UnitWtLbFt3) optEnglish->setChecked(true);
    if (units == UnitWtKgM3) optMetric->setChecked(true);
    const int row = d_.Opt(OptBackfill);
    // A stored row outside 1 to 9 leaves the options unselected instead of indexing past the
    // buttons.
    if (row >= 1 && row <= 9) optNP2[row]->setChecked(true);
    WriteWeights();
    for (int k = 1; k <= 8; ++k) lblMuNP2[k]->setText(ToQString(FormatPattern(d_.KappaMu[k], 4)));
    ShowRowInBoxes(row);
}

void frmMu::Activate() { txtWtNP2_9->setFocus(Qt::OtherFocusReason); }

// A weight must stay a float in lb/ft^3 and shown again in either unit,
// since the unit switch shows the stored weight in the other one.
NumberBox frmMu::Weight() const
{
    const float factor = Factor();
    const float largest = std::max(d_.UnitWtFactor[1], d_.UnitWtFactor[2]);
    return {.box = txtWtNP2_9,
            .what = WeightWhat,
            .title = DataTitle,
            .unit = ToQString(TableEntry(d_.UnitWtName, d_.Opt(OptUnitWtUnits))),
            .toStored = [factor](float v) { return v / factor; },
            .toShown = [factor](float lb) { return lb * factor; },
            .elsewhere = [largest](float lb) { return lb * largest; },
            .negative = QStringLiteral("The Unit Weight Of Soil value must be non-negative")};
}

// A kappa-mu that shows as 0.0000 would give a trench load of 0.
NumberBox frmMu::Mu() const
{
    return {.box = txtMuNP2_9,
            .what = MuWhat,
            .title = DataTitle,
            .notPositive = QStringLiteral("The Kappa-Mu product must be positive"),
            .shownDecimals = 4};
}

// Stores both boxes as row 9 and returns the kappa-mu reading, or nothing when a box holds no
// usable number. A number that breaks a sign rule is still stored; ContinueClick judges that
// afterwards.
std::optional<BoxReading> frmMu::StoreYourValues()
{
    // Both boxes are read before either is stored, so a refused kappa-mu leaves the old weight in
    // the record too.
    const BoxReading weight = ReadBox(Weight());
    if (!weight.number) {
        RefuseBox(Weight(), weight.reason);
        return std::nullopt;
    }
    const BoxReading mu = ReadBox(Mu());
    if (!mu.number) {
        RefuseBox(Mu(), mu.reason);
        return std::nullopt;
    }
    d_.BackfillUnitWt[9] = weight.value() / Factor();
    d_.KappaMu[9] = mu.value();
    // Rewrites the boxes in display format, which rounds their text. The reading taken before this
    // is what gets returned, so the caller judges what was typed.
    ShowRowInBoxes(9);
    return mu;
}

void frmMu::RowClick(int row)
{
    // Clicking the row already in force changes nothing, so text being typed for row 9 is kept.
    if (d_.Opt(OptBackfill) == row) return;
    d_.Opt(OptBackfill) = static_cast<int16_t>(row);
    // Your Values takes over what the boxes show; a value that no float can
    // hold is refused here already, with the focus on its box.
    if (row == BackfillOwnValues && !StoreYourValues()) return;
    // For row 9 the boxes were already rewritten by StoreYourValues.
    if (row != 9) ShowRowInBoxes(row);
    txtWtNP2_9->setFocus(Qt::OtherFocusReason);
    txtWtNP2_9->selectAll();
}

void frmMu::UnitClick(int code)
{
    if (d_.Opt(OptUnitWtUnits) == code) return;
    // Stored first, because WriteWeights and the box below take their factor from this option.
    d_.Opt(OptUnitWtUnits) = static_cast<int16_t>(code);
    WriteWeights();
    // Worked out from the stored weight and not from the text in the box, so switching units back
    // and forth does not accumulate rounding. Kappa-mu is shown the same in both units and is left
    // alone.
    txtWtNP2_9->setText(ToQString(FormatPattern(TableEntry(d_.BackfillUnitWt, d_.Opt(OptBackfill)) * Factor(), 0)));
    txtWtNP2_9->setFocus(Qt::OtherFocusReason);
    txtWtNP2_9->selectAll();
}

void frmMu::ContinueClick()
{
    // With a tabulated row the boxes are not read, so anything typed into them is ignored unless
    // Your Values is selected.
    if (d_.Opt(OptBackfill) != BackfillOwnValues) {
        CloseForm();
        return;
    }
    const std::optional<BoxReading> mu = StoreYourValues();
    if (!mu) return;
    // A negative weight is a number, so it gets through StoreYourValues and is stopped here: -5
    // keeps the dialog open, while 0 is allowed.
    if (d_.BackfillUnitWt[9] < 0) {
        RefuseBox(Weight(), Weight().negative);
        return;
    }
    // Catches a kappa-mu that is a number but not positive at four decimals; 0.00004 would show as
    // 0.0000 and is refused.
    if (!mu->accepted()) {
        RefuseBox(Mu(), mu->reason);
        return;
    }
    CloseForm();
}

// The dialog writes straight into d, so the caller finds the choice there once this returns; no
// result is passed back.
void ChooseBackfill(IOWA& d, Form* opener)
{
    frmMu dlg(d, opener);
    ShowModal(&dlg, opener);
}
