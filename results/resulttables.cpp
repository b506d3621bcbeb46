#include "results/resulttables.h"

#include <QString>
#include <cmath>

#include "design/units.h"
#include "engine/engine.h"
#include "platform/qtext.h"
#include "platform/textout.h"
#include "results/tabletext.h"

namespace {

const QString kScreenFace = QStringLiteral("MS Sans Serif");
constexpr double kScreenPoints = 8.25;
const QString kSymbolFace = QStringLiteral("Symbol");
constexpr double kSymbolPoints = 9;
constexpr QChar kEmDash(0x2014);
constexpr int kRuleDashes = 59;

// Columns of the table (see the header).
constexpr int kTitleColumn = 10;
constexpr int kDepthHeadColumn = 4;
constexpr int kDepthBarColumn = 16;
constexpr int kBarOffset = 11;
constexpr int kLastDiamColumn = 6;

// Where the numbers of a column end, and how far their start moves left.
constexpr NumberColumn kDepthColumn{10, 2, 3};
NumberColumn DiameterColumn(int c) { return {c + 5, 3, 3}; }
NumberColumn PercentColumn(int c) { return {c + 6, 2, 2, 2}; }
NumberColumn LoadColumn(int c, int decimals) { return {c + 5, decimals, 6}; }

const QString kOverText = QStringLiteral("Over");

void PrintAt(TextOut& out, int column, const QString& text)
{
    out.Tab(column);
    out.Print(text);
}

// The lines of the screen stay one line each (LineRule::OnLine), whatever
// they hold: the rows, the column headings and the heading's value lines. A
// row begins with a move to its depth's column that the text output sets on
// the next line; the title lines keep the text output's moves as well.
constexpr LineRule kOnLine = LineRule::OnLine;

// 59 em dashes in "Arial", then a line end; the face goes back to the
// screen's, size and boldness stay.
void DrawRule(TextOut& out)
{
    out.SetFontName(QStringLiteral("Arial"));
    out.Print(QString(kRuleDashes, kEmDash));
    out.EndLine();
    out.SetFontName(kScreenFace);
}

// A thin black "|" at a column; the text colour goes back to what it was
// and bold is on again.
void DrawBar(TextOut& out, int column)
{
    const QColor kept = out.ForeColor();
    TabTo(out, column, kOnLine);
    out.SetFontBold(false);
    out.SetForeColor(Qt::black);
    PrintText(out, QStringLiteral("|"));
    out.SetForeColor(kept);
    out.SetFontBold(true);
}

// The bar closing diameter column k; none after the sixth.
void CloseColumn(TextOut& out, int k)
{
    if (k != kLastDiamColumn) DrawBar(out, DiamBaseColumn(k) + kBarOffset);
}

// The title line and, with a live load, the line that names it.
void TitleLines(IOWA& d, TextOut& out, ResultTable table)
{
    out.Tab(kTitleColumn);
    if (table == ResultTable::Deflections) {
        out.Print(QStringLiteral("PIPE DEFLECTION, %"));
    } else {
        out.Print(QStringLiteral("EXTERNAL LOAD, "));
        out.Print(ToQString(TableEntry(d.LoadUnitName, d.Opt(OptLoadUnits))));
    }
    if (d.Opt(OptLiveLoad) != LiveLoadYes) {
        out.Print(QStringLiteral(" "));
        out.EndLine();
        return;
    }
    PrintAt(out, 50, QStringLiteral("Including a "));
    const int type = d.Opt(OptLiveLoadType);
    const QString typeName = ToQString(TableEntry(d.LiveLoadName, type));
    if (type == LiveLoadH20 || type == LiveLoadE80 || type == LiveLoadAirport) {
        out.Print(QStringLiteral("MOVING Wheel Load"));
        out.EndLine();
        PrintAt(out, kTitleColumn, QStringLiteral("("));
        out.Print(typeName);
        out.Print(QStringLiteral(" Live Load)"));
        out.EndLine();
    } else if (type == LiveLoadSingleWheel || type == LiveLoadTwoTrucks || type == LiveLoadCustom) {
        PrintValueAndUnit(out, QString(), ShownWheelLoad(d), 0, TableEntry(d.WheelUnitName, d.Opt(OptWheelUnits)));
        PrintText(out, QStringLiteral(" "));
        PrintText(out, d.Opt(OptLoadMotion) == LoadMotionStatic ? QStringLiteral("STATIC Wheel Load")
                                                                : QStringLiteral("MOVING Wheel Load"));
        out.EndLine();

        PrintAt(out, kTitleColumn, QStringLiteral("("));
        out.Print(typeName);
        out.Print(QStringLiteral(" Live Load)"));
        if (type == LiveLoadCustom) {
            // The direction group keeps the heading's font, which has both marks.
            out.Print(QStringLiteral("  (pipe "));
            out.Print(DirectionMark(d.Opt(OptPipeDir)));
            out.Print(QStringLiteral(" ,  travel "));
            out.Print(DirectionMark(d.Opt(OptTravelDir)));
            out.Print(QStringLiteral(" )"));
        }
        out.Tab(50);
        PrintValueAndUnit(out, QStringLiteral("Effective Length of Wheel Load: "), ShownEffectiveLength(d), 2,
                          TableEntry(d.DepthUnitName, d.Opt(OptDepthUnits)));
        out.EndLine();
    }
}

// Load condition and backfill, and for a trench its width and kappa-mu.
void ConditionLines(IOWA& d, TextOut& out)
{
    PrintAt(out, 10, ToQString(TableEntry(d.LoadConditionName, d.Opt(OptLoadCondition))));
    out.Print(QStringLiteral(", Condition"));
    TabTo(out, 50, kOnLine);
    PrintValueAndUnit(out, QStringLiteral("Backfill Weight = "), ShownBackfillWeight(d), 0,
                      TableEntry(d.UnitWtName, d.Opt(OptUnitWtUnits)));
    out.EndLine();

    if (d.Opt(OptLoadCondition) != LoadConditionTrench) return;
    out.Tab(10);
    PrintValueAndUnit(out, QStringLiteral("Trench Width = Pipe O.D. plus "), ShownTrenchAddition(d), 0,
                      TableEntry(d.DiamUnitName, d.Opt(OptDiamUnits)));
    TabTo(out, 50, kOnLine);
    out.SetFontName(kSymbolFace);
    out.SetFontSize(kSymbolPoints);
    PrintText(out, QStringLiteral("km = "));
    out.SetFontName(kScreenFace);
    out.SetFontSize(kScreenPoints);
    PrintText(out, QStringLiteral(" "));
    PrintText(out, PatternText(TableEntry(d.KappaMu, d.Opt(OptBackfill)), 4));
    out.EndLine();
}

// "Outside Diameters" and the column headings.
void ColumnHeadings(IOWA& d, TextOut& out)
{
    const int columns = DiamCount(d);
    DrawBar(out, kDepthBarColumn);
    PrintAt(out, 20, columns == 1 ? QStringLiteral("Outside Diameter, ") : QStringLiteral("Outside Diameters, "));
    out.Print(ToQString(TableEntry(d.DiamUnitName, d.Opt(OptDiamUnits))));
    out.EndLine();
    DrawRule(out);

    PrintAt(out, kDepthHeadColumn, QStringLiteral("Depth, "));
    out.Print(ToQString(TableEntry(d.DepthUnitName, d.Opt(OptDepthUnits))));
    DrawBar(out, kDepthBarColumn);
    for (int k = 1; k <= columns; ++k) {
        PrintNumber(out, DiameterColumn(DiamBaseColumn(k)), d.DiamDisp[k], kOnLine);
        CloseColumn(out, k);
    }
    out.EndLine();
    DrawRule(out);
}

// The depth cell of a row and the bar after it. The move to the depth's
// column, left of where the previous row ended, begins the row's line.
void DepthCell(IOWA& d, TextOut& out, float depth)
{
    PrintNumber(out, kDepthColumn, DepthShown(d, d.Opt(OptDepthUnits), depth));
    DrawBar(out, kDepthBarColumn);
}

// A deflection in percent; red at or above the allowable deflection. One
// beyond the float range (the engine saturates the ratio of a pipe without
// stiffness or diameter) is above any limit and shows "Over".
void DeflectionCell(IOWA& d, TextOut& out, float depth, int k, ResultPageEvents& events)
{
    IowaDeflection(d, depth);
    const QColor kept = out.ForeColor();
    const float percent = d.DeflRatio * 100.0f;
    const bool beyond = std::isinf(percent) && percent > 0;
    if (percent >= d.MaxDeflection || beyond) {
        out.SetForeColor(QColor(255, 0, 0));
        events.DeflectionAtLimit();
    }
    const NumberColumn column = PercentColumn(DiamBaseColumn(k));
    if (beyond) {
        TabTo(out, column.StartOfText(static_cast<int>(kOverText.size())), kOnLine);
        PrintText(out, kOverText);
    } else if (PrintNumber(out, column, percent, kOnLine)) {
        PrintText(out, QStringLiteral(" %"));
    }
    CloseColumn(out, k);
    out.SetForeColor(kept);
}

void LoadCell(IOWA& d, TextOut& out, float depth, int k)
{
    CalcLoads(d, depth);
    const int unit = d.Opt(OptLoadUnits);
    const double shown = LoadShown(d, unit, d.EarthLoad + d.LiveLoad, d.CurDiamIn);
    PrintNumber(out, LoadColumn(DiamBaseColumn(k), LoadDecimals(unit)), shown, kOnLine);
    CloseColumn(out, k);
}

// One page of rows from the page depth on. A depth that adding the increment
// no longer changes (the increment is lost in the float's rounding) ends the
// table, where the rows would otherwise repeat that depth page after page.
template <typename Cells>
void PageOfRows(IOWA& d, TextOut& out, float& pageDepth, ResultPageEvents& events, Cells cells)
{
    if (d.PageFlag == 0) pageDepth = d.DepthIn[1];
    const float last = d.DepthIn[2];
    const float step = d.DepthIn[3];
    const float bound = last + 0.5f;
    const int columns = DiamCount(d);
    int rows = 0;
    float depth = pageDepth;
    while (depth <= bound) {
        DepthCell(d, out, depth);
        ++rows;
        for (int k = 1; k <= columns; ++k) {
            d.CurDiamIn = d.DiamIn[k];
            cells(depth, k);
        }
        const float next = depth + step;
        const bool grows = next > depth;
        if (rows == RowsPerPage) {
            pageDepth = next;
            if (grows && next <= bound) {
                d.PageFlag = 1;
                events.MoreRowsFollow();
            }
            break;
        }
        if (!grows) break;
        depth = next;
    }
    const float after = depth + step;
    if (!(after > depth) || after > bound) events.TableEnds();
    out.EndLine();
    DrawRule(out);
}

void ShowHeader(IOWA& d, TextOut& out, ResultTable table)
{
    // The surface already counts in pixels; the block starts 5 pixels down.
    out.SetCurrentY(out.CurrentY() + 5);
    TitleLines(d, out, table);
    if (table == ResultTable::Deflections) PrintDeflectionParameters(d, out, 50, 70, kOnLine);
    DrawRule(out);
    ConditionLines(d, out);
    DrawRule(out);
    ColumnHeadings(d, out);
}

}  // namespace

void ShowDeflHeader(IOWA& d, TextOut& out) { ShowHeader(d, out, ResultTable::Deflections); }
void ShowLoadHeader(IOWA& d, TextOut& out) { ShowHeader(d, out, ResultTable::Loads); }

void ShowDeflRows(IOWA& d, TextOut& out, ResultPageEvents& events)
{
    PageOfRows(d, out, d.DeflPageDepth, events, [&](float depth, int k) { DeflectionCell(d, out, depth, k, events); });
}

void ShowLoadRows(IOWA& d, TextOut& out, ResultPageEvents& events)
{
    PageOfRows(d, out, d.LoadPageDepth, events, [&](float depth, int k) { LoadCell(d, out, depth, k); });
}

void ShowResultPage(IOWA& d, TextOut& out, ResultPageEvents& events, ResultTable table)
{
    out.Cls();
    if (table == ResultTable::Deflections) {
        ShowDeflHeader(d, out);
        ShowDeflRows(d, out, events);
    } else {
        ShowLoadHeader(d, out);
        ShowLoadRows(d, out, events);
    }
}
