/*
 * Builds a modal dialog in which a soil modulus is typed beside a drawn reference table, with the
 * box and the table both following the chosen pressure unit. The design data is the single shared
 * state: it holds the modulus in psi and the unit in force, and each displayed number is the psi
 * value times the factor for that unit. A unit click therefore stores the new unit first and then
 * redraws from psi, so repeated switching adds no rounding. The typed text reaches the design data
 * only through Continue, which closes the dialog when the store succeeds.
 */
#include "iowa/frmSoilMod.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "design/numtext.h"
#include "iowa/pressurebox.h"
#include "help/helppages.h"
#include "platform/controls.h"
#include "platform/numberbox.h"
#include "platform/optionbutton.h"
#include "platform/qtext.h"
#include "platform/textbox.h"
#include "platform/twips.h"

namespace {

const char* const DataTitle = "Soil Modulus Data";

// E' in psi by soil class (rows E, D, C, B from the top) and degree of
// compaction (Dumped, Slight, Moderate, High).
constexpr float TablePsi[4][4] = {
    {1000, 3000, 3000, 3000},
    {200, 1000, 2000, 3000},
    {100, 400, 1000, 2000},
    {50, 200, 400, 1000},
};
// Same row order as TablePsi and RowLabel, top to bottom; the three are read with one row index,
// so reorder them together.
const char* const RowLetter[4] = {"E", "D", "C", "B"};
// Same column order as TablePsi and Heading. Joined with RowLetter it gives the cells' object
// names, so row 0, column 0 becomes lblDumpedE.
const char* const Degree[4] = {"Dumped", "Slight", "Moderate", "High"};
const char* const RowLabel[4][2] = {
    {"Label9", "Crushed Rock"},
    {"Label10", "Sand and Gravel (no fines)"},
    {"Label11", "Sand and Gravel (with fines)"},
    {"Label12", "Fine Grained Soils"},
};
const char* const Heading[4][2] = {
    {"Label4", "Dumped"},
    {"Label5", "Slight, <85% Proctor, <40% relative density"},
    {"Label6", "Moderate, 85% - 95% Proctor, 40% - 70% relative density"},
    {"Label7", "High, >95% Proctor, >70% relative density"},
};

// Layout, in twips: the place and size of the main screen.
constexpr int FormWidth = 9600;
constexpr int FormHeight = 7200;
constexpr int Margin = 240;
constexpr int TableLeft = Margin;
constexpr int TableRight = FormWidth - Margin;
constexpr int ClassRight = 2760;  // the soil class column
// (9360 - 2760) / 4 = 1650 twips, with no remainder, so the fourth column ends exactly on the
// table's right edge.
constexpr int ColumnWidth = (TableRight - ClassRight) / 4;
constexpr int TableTop = 480;
constexpr int HeadingBottom = 840;  // under the table heading
constexpr int DegreeBottom = 2040;  // under the compaction headings
constexpr int RowHeight = 600;
// 2040 + 4 * 600 = 4440. The controls under the table are placed relative to this, so a taller row
// moves them down too.
constexpr int TableBottom = DegreeBottom + 4 * RowHeight;
constexpr int CellPad = 120;
constexpr int RightLeft = 5160;
constexpr int HeavyPen = 3;  // pixels

// Left edge of a column counted from 0: column 2 starts at 2760 + 2 * 1650 = 6060.
int ColumnLeft(int column) { return ClassRight + column * ColumnWidth; }

QString Units(int unit) { return unit == LoadUnitKPa ? QStringLiteral("kPa") : QStringLiteral("psi"); }

}  // namespace

frmSoilMod::frmSoilMod(IOWA& d, QWidget* parent)
    : Dialog(QStringLiteral("frmSoilMod"), QStringLiteral("Modulus of Soil Reaction, E'"), FormWidth, FormHeight,
             ShowSoilModHelp, parent),
      d_(d)
{
    Label1 = Instructions(QStringLiteral("Label1"),
                          QStringLiteral("Enter a value and CLICK ON Continue or PRESS Enter.  PRESS F1 for Help."),
                          Margin, 285);
    lblTable = MakeLabel(this, QStringLiteral("lblTable"), QString(), ClassRight, TableTop, TableRight - ClassRight,
                         HeadingBottom - TableTop, Qt::AlignCenter);
    MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("Soil Class"), TableLeft + CellPad, HeadingBottom,
              ClassRight - TableLeft - 2 * CellPad, DegreeBottom - HeadingBottom, Qt::AlignCenter);
    for (int c = 0; c < 4; ++c) {
        QLabel* heading = MakeLabel(this, QString::fromLatin1(Heading[c][0]), QString::fromLatin1(Heading[c][1]),
                                    ColumnLeft(c) + CellPad, HeadingBottom, ColumnWidth - 2 * CellPad,
                                    DegreeBottom - HeadingBottom, Qt::AlignCenter);
        // The longer headings don't fit on one line of 1650 - 240 = 1410 twips; the heading band
        // is 1200 twips high to take the wrapped lines.
        heading->setWordWrap(true);
    }
    for (int r = 0; r < 4; ++r) {
        const int top = DegreeBottom + r * RowHeight;
        QLabel* rowLabel = MakeLabel(this, QString::fromLatin1(RowLabel[r][0]), QString::fromLatin1(RowLabel[r][1]),
                                     TableLeft + CellPad, top, ClassRight - TableLeft - 2 * CellPad, RowHeight);
        rowLabel->setWordWrap(true);
        for (int c = 0; c < 4; ++c) {
            const QString name =
                QStringLiteral("lbl%1%2").arg(QString::fromLatin1(Degree[c]), QString::fromLatin1(RowLetter[r]));
            // Numbers are right-aligned so their digits line up. The width leaves out four pads
            // but the left edge shifts by only one, which keeps the numbers 360 twips clear of the
            // next column line.
            cells[r][c] = MakeLabel(this, name, QString(), ColumnLeft(c) + CellPad, top, ColumnWidth - 4 * CellPad,
                                    RowHeight, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    Label2 = MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("Note: Proctor = Standard Proctor Density"),
                       Margin, TableBottom + 120, 4800, 285);

    Frame1 = MakeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Show Soil Modulus Units In:"), Margin,
                       TableBottom + 540, 3600, 1020);
    optEnglish = MakeOption(Frame1, QStringLiteral("optEnglish"), QStringLiteral("psi"), 240, 330, 1200, 285);
    optMetric = MakeOption(Frame1, QStringLiteral("optMetric"), QStringLiteral("kPa"), 240, 630, 1200, 285);

    lblParm4 = MakeLabel(this, QStringLiteral("lblParm4"), QString(), RightLeft, TableBottom + 180,
                         TableRight - RightLeft, 285);
    txtPARM4 = MakeTextBox(this, QStringLiteral("txtPARM4"), RightLeft, TableBottom + 660, 1800, 330, Qt::AlignCenter);
    btnContinue = MakeButton(this, QStringLiteral("btnContinue"), QStringLiteral("Continue"), TableRight - 1560,
                             TableBottom + 600, 1560, 495);

    // Without this the tab order would follow creation, and the unit options would come before the
    // box.
    setTabOrder(txtPARM4, btnContinue);
    setTabOrder(btnContinue, optEnglish);
    setTabOrder(optEnglish, optMetric);

    SetDefaultAndCancelButton(btnContinue);
    connect(btnContinue, &QPushButton::clicked, this, &frmSoilMod::ContinueClick);
    connect(optEnglish, &OptionButton::Click, this, [this] { UnitSwitch(LoadUnitPsi, LoadUnitKPa); });
    connect(optMetric, &OptionButton::Click, this, [this] { UnitSwitch(LoadUnitKPa, LoadUnitPsi); });

    // Load: the top left corner of the screen (the dialog has the size of the
    // main screen).
    move(0, 0);
    const int unit = d_.Opt(OptEUnits);
    // The factor belongs to the stored unit, so the box opens in the unit last chosen, with no
    // decimals.
    txtPARM4->setText(ToQString(FormatPattern(d_.SoilModulus * Factor(), 0)));
    ShowTable();
    // Selecting the option of the unit in force switches nothing; it only
    // shows the table again.
    if (unit == LoadUnitKPa) {
        // The captions are set here because UnitSwitch leaves them alone when the unit doesn't
        // change. Any stored unit other than kPa opens as psi.
        optMetric->Select();
        lblParm4->setText(QStringLiteral("ENTER the Value for the Soil Modulus in kPa"));
        // "E'for", without its blank, on purpose: the program has always opened in kPa so.
        lblTable->setText(QStringLiteral("E'for Degree of Compaction of Bedding, in kPa"));
    } else {
        optEnglish->Select();
        lblParm4->setText(QStringLiteral("ENTER the Value for the Soil Modulus in psi"));
        lblTable->setText(QStringLiteral("E' for Degree of Compaction of Bedding, in psi"));
    }
}

void frmSoilMod::Activate() { txtPARM4->setFocus(Qt::OtherFocusReason); }

// Looks the unit up afresh on each call, so a caller changing the unit must store it before asking
// for the factor.
float frmSoilMod::Factor() const { return TableEntry(d_.LoadUnitFactor, d_.Opt(OptEUnits)); }

// Recomputes all sixteen cells from the psi table, never from the text on show. It needs the cells
// to exist, so the constructor calls it after creating them.
void frmSoilMod::ShowTable()
{
    const float factor = Factor();
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const float shown = TablePsi[r][c] * factor;
            cells[r][c]->setText(ToQString(FormatPattern(shown, 0)));
        }
    }
}

// Acts on the value only if the stored unit is the other one; a Click for the unit already in
// force just refills the table and keeps what was typed. On a real change the box is refilled from
// the stored modulus, so text typed but not yet continued is dropped.
void frmSoilMod::UnitSwitch(int newUnit, int otherUnit)
{
    if (d_.Opt(OptEUnits) == otherUnit) {
        // Must come before the next line: Factor() reads this option, and the old unit's number
        // would otherwise appear under the new unit's caption.
        d_.Opt(OptEUnits) = static_cast<int16_t>(newUnit);
        txtPARM4->setText(ToQString(FormatPattern(d_.SoilModulus * Factor(), 0)));
        const QString name = Units(newUnit);
        lblParm4->setText(QStringLiteral("ENTER the Value for the Soil Modulus in %1").arg(name));
        lblTable->setText(QStringLiteral("E' for Degree of Compaction of Bedding, in %1").arg(name));
        txtPARM4->setFocus(Qt::OtherFocusReason);
    }
    ShowTable();
}

// Built anew for each use, so the box is always tied to the unit in force at that moment. The last
// text is the message for a value that isn't positive.
NumberBox frmSoilMod::Entry() const
{
    return PressureBox(d_, d_.Opt(OptEUnits), txtPARM4, QStringLiteral("Soil Modulus"), QString::fromLatin1(DataTitle),
                       QStringLiteral("The Soil Modulus value must be positive"));
}

void frmSoilMod::ContinueClick()
{
    // When StorePressure returns false the dialog stays open for another try.
    if (StorePressure(d_, d_.Opt(OptEUnits), Entry(), d_.SoilModulus)) CloseForm();
}

// The table's frame, its heavy column lines and the lines under the
// headings, and thin lines between the soil classes.
void frmSoilMod::paintEvent(QPaintEvent* event)
{
    // The base painting comes first, so that the table lines end up on top of it.
    Form::paintEvent(event);
    QPainter p(this);
    const auto px = [](int twips) { return TwipsToPixels(twips); };
    p.setPen(QPen(Qt::black, HeavyPen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRect(QPoint(px(TableLeft), px(TableTop)), QPoint(px(TableRight), px(TableBottom))));
    // Starts at the class column's right edge, not the table's left, because the title above it
    // spans only the four compaction columns.
    p.drawLine(px(ClassRight), px(HeadingBottom), px(TableRight), px(HeadingBottom));
    p.drawLine(px(TableLeft), px(DegreeBottom), px(TableRight), px(DegreeBottom));
    p.drawLine(px(ClassRight), px(TableTop), px(ClassRight), px(TableBottom));
    // Starts at 1, as column 0's left edge is the line just drawn. These lines begin under the
    // title so they don't cut through it.
    for (int c = 1; c < 4; ++c) p.drawLine(px(ColumnLeft(c)), px(HeadingBottom), px(ColumnLeft(c)), px(TableBottom));
    p.setPen(QPen(Qt::black, 1));
    // Three separators, at 2640, 3240 and 3840 twips; the edges at 2040 and 4440 already have
    // heavy lines.
    for (int r = 1; r < 4; ++r) {
        const int y = px(DegreeBottom + r * RowHeight);
        p.drawLine(px(TableLeft), y, px(TableRight), y);
    }
}

void ChooseSoilModulus(IOWA& d, QWidget* owner, Activatable* opener)
{
    // The form lives only for this call. Nothing is copied back afterwards, since the unit and the
    // modulus are written to d while the dialog is open.
    frmSoilMod form(d, owner);
    ShowModal(&form, opener);
}
