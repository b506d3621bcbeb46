#include "results/resulttables.h"

#include <QString>

#include "design/numtext.h"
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

using RuleFn = void (*)(TextOut&);
using BarFn = void (*)(TextOut&, int16_t);

// What sets the two tables apart.
struct TableKind {
    bool deflections;
    RuleFn rule;
    BarFn bar;
};
constexpr TableKind kDeflTable{true, DeflRule, DeflBar};
constexpr TableKind kLoadTable{false, LoadRule, LoadBar};

QString Fmt(float value, int decimals) { return ToQString(FormatPattern(value, decimals)); }
QString Fmt(double value, int decimals) { return ToQString(FormatPattern(value, decimals)); }

void PrintAt(TextOut& out, int column, const QString& text)
{
    out.Tab(column);
    out.Print(text);
}

void DrawRule(TextOut& out)
{
    out.SetFontName(QStringLiteral("Arial"));
    out.Print(QString(kRuleDashes, kEmDash));
    out.EndLine();
    out.SetFontName(kScreenFace);
}

void DrawBar(TextOut& out, int column)
{
    const QColor kept = out.ForeColor();
    out.Tab(column);
    out.SetFontBold(false);
    out.SetForeColor(Qt::black);
    out.Print(QStringLiteral("|"));
    out.SetForeColor(kept);
    out.SetFontBold(true);
}

// The bar closing diameter column k; none after the sixth.
void CloseColumn(TextOut& out, const TableKind& kind, int k)
{
    if (k != kLastDiamColumn) kind.bar(out, static_cast<int16_t>(DiamBaseColumn(k) + kBarOffset));
}

// The title line and, with a live load, the line that names it.
void TitleLines(IOWA& d, TextOut& out, const TableKind& kind)
{
    out.Tab(kTitleColumn);
    if (kind.deflections) {
        out.Print(QStringLiteral("PIPE DEFLECTION, %"));
    } else {
        out.Print(QStringLiteral("EXTERNAL LOAD, "));
        out.Print(ToQString(d.LoadUnitName[d.Opt(OptLoadUnits)]));
    }
    if (d.Opt(OptLiveLoad) != 2) {
        out.Print(QStringLiteral(" "));
        out.EndLine();
        return;
    }
    PrintAt(out, 50, QStringLiteral("Including a "));
    const int type = d.Opt(OptLiveLoadType);
    const QString typeName = ToQString(d.LiveLoadName[type]);
    if (type == 3 || type == 4 || type == 5) {
        out.Print(QStringLiteral("MOVING Wheel Load"));
        out.EndLine();
        PrintAt(out, kTitleColumn, QStringLiteral("("));
        out.Print(typeName);
        out.Print(QStringLiteral(" Live Load)"));
        out.EndLine();
    } else if (type == 1 || type == 2 || type == 6) {
        const int wheelUnit = d.Opt(OptWheelUnits);
        const double wheel = d.WheelLoadLb[1] / d.WheelUnitFactor[wheelUnit];
        out.Print(Fmt(wheel, 0));
        out.Print(QStringLiteral(" "));
        out.Print(ToQString(d.WheelUnitName[wheelUnit]));
        out.Print(QStringLiteral(" "));
        out.Print(d.Opt(OptLoadMotion) == 1 ? QStringLiteral("STATIC Wheel Load")
                                            : QStringLiteral("MOVING Wheel Load"));
        out.EndLine();

        PrintAt(out, kTitleColumn, QStringLiteral("("));
        out.Print(typeName);
        out.Print(QStringLiteral(" Live Load)"));
        if (type == 6) {
            // The direction group keeps the heading's font, which has both marks.
            out.Print(QStringLiteral("  (pipe "));
            out.Print(DirectionMark(d.Opt(OptPipeDir)));
            out.Print(QStringLiteral(" ,  travel "));
            out.Print(DirectionMark(d.Opt(OptTravelDir)));
            out.Print(QStringLiteral(" )"));
        }
        const int depthUnit = d.Opt(OptDepthUnits);
        const double length = d.WheelDistIn[1] / d.DepthUnitFactor[depthUnit];
        PrintAt(out, 50, QStringLiteral("Effective Length of Wheel Load: "));
        out.Print(Fmt(length, 2));
        out.Print(QStringLiteral(" "));
        out.Print(ToQString(d.DepthUnitName[depthUnit]));
        out.EndLine();
    }
}

// DLF, K, PS and E' (deflection table only).
void DeflectionParameters(IOWA& d, TextOut& out)
{
    PrintAt(out, 10, QStringLiteral("DLF = "));
    out.Print(Fmt(d.LagFactor, 2));
    PrintAt(out, 30, QStringLiteral("K = "));
    out.Print(Fmt(d.BeddingK[d.Opt(OptBedding)], 3));

    const int psUnit = d.Opt(OptPSUnits);
    const float ps = d.LoadUnitFactor[psUnit] * d.PipeStiffness;
    PrintAt(out, 50, QStringLiteral("PS = "));
    out.Print(Fmt(ps, 0));
    out.Print(QStringLiteral(" "));
    out.Print(ToQString(d.LoadUnitName[psUnit]));

    const int eUnit = d.Opt(OptEUnits);
    const float e = d.LoadUnitFactor[eUnit] * d.SoilModulus;
    PrintAt(out, 70, QStringLiteral("E' = "));
    out.Print(Fmt(e, 0));
    out.Print(QStringLiteral(" "));
    out.Print(ToQString(d.LoadUnitName[eUnit]));
    out.EndLine();
}

// Load condition and backfill, and for a trench its width and kappa-mu.
void ConditionLines(IOWA& d, TextOut& out)
{
    const int backfill = d.Opt(OptBackfill);
    PrintAt(out, 10, ToQString(d.LoadConditionName[d.Opt(OptLoadCondition)]));
    out.Print(QStringLiteral(", Condition"));
    const int wtUnit = d.Opt(OptUnitWtUnits);
    const float weight = d.UnitWtFactor[wtUnit] * d.BackfillUnitWt[backfill];
    PrintAt(out, 50, QStringLiteral("Backfill Weight = "));
    out.Print(Fmt(weight, 0));
    out.Print(QStringLiteral(" "));
    out.Print(ToQString(d.UnitWtName[wtUnit]));
    out.EndLine();

    if (d.Opt(OptLoadCondition) != 2) return;
    const int diamUnit = d.Opt(OptDiamUnits);
    const float allowance = d.DiamUnitFactor[diamUnit] * d.TrenchAddition;
    PrintAt(out, 10, QStringLiteral("Trench Width = Pipe O.D. plus "));
    out.Print(Fmt(allowance, 0));
    out.Print(QStringLiteral(" "));
    out.Print(ToQString(d.DiamUnitName[diamUnit]));
    out.Tab(50);
    out.SetFontName(kSymbolFace);
    out.SetFontSize(kSymbolPoints);
    out.Print(QStringLiteral("km = "));
    out.SetFontName(kScreenFace);
    out.SetFontSize(kScreenPoints);
    out.Print(QStringLiteral(" "));
    out.Print(Fmt(d.KappaMu[backfill], 4));
    out.EndLine();
}

// "Outside Diameters" and the column headings.
void ColumnHeadings(IOWA& d, TextOut& out, const TableKind& kind)
{
    kind.bar(out, kDepthBarColumn);
    PrintAt(out, 20, d.NumDiams == 1 ? QStringLiteral("Outside Diameter, ") : QStringLiteral("Outside Diameters, "));
    out.Print(ToQString(d.DiamUnitName[d.Opt(OptDiamUnits)]));
    out.EndLine();
    kind.rule(out);

    PrintAt(out, kDepthHeadColumn, QStringLiteral("Depth, "));
    out.Print(ToQString(d.DepthUnitName[d.Opt(OptDepthUnits)]));
    kind.bar(out, kDepthBarColumn);
    for (int k = 1; k <= d.NumDiams; ++k) {
        const int c = DiamBaseColumn(k);
        const double r = RoundHalfEven(d.DiamDisp[k], 3);
        PrintAt(out, r >= 100 ? c - 1 : r < 10 ? c + 1 : c, Fmt(d.DiamDisp[k], 3));
        CloseColumn(out, kind, k);
    }
    out.EndLine();
    kind.rule(out);
}

void ShowHeader(IOWA& d, TextOut& out, const TableKind& kind)
{
    // The surface already counts in pixels; the block starts 5 pixels down.
    out.SetCurrentY(out.CurrentY() + 5);
    TitleLines(d, out, kind);
    if (kind.deflections) DeflectionParameters(d, out);
    kind.rule(out);
    ConditionLines(d, out);
    kind.rule(out);
    ColumnHeadings(d, out, kind);
}

// The depth cell of a row and the bar after it.
void DepthCell(IOWA& d, TextOut& out, const TableKind& kind, float depth)
{
    const float shown = depth / d.DepthUnitFactor[d.Opt(OptDepthUnits)];
    const double r = RoundHalfEven(shown, 2);
    PrintAt(out, r < 10 ? 7 : r >= 100 ? 5 : 6, Fmt(shown, 2));
    kind.bar(out, kDepthBarColumn);
}

void DeflectionCell(IOWA& d, TextOut& out, float depth, int k, ResultPageEvents& events)
{
    IowaDeflection(d, depth);
    const QColor kept = out.ForeColor();
    const float percent = d.DeflRatio * 100.0f;
    if (percent >= d.MaxDeflection) {
        out.SetForeColor(QColor(255, 0, 0));
        events.DeflectionAtLimit();
    }
    const int c = DiamBaseColumn(k);
    PrintAt(out, RoundHalfEven(percent, 2) >= 10 ? c : c + 1, Fmt(percent, 2));
    out.Print(QStringLiteral(" %"));
    CloseColumn(out, kDeflTable, k);
    out.SetForeColor(kept);
}

// Start column of a load by the size of its rounded value: c + 3 ("0.0") or
// c + 1 ("0.000") below 10, one column further left for each power of ten
// reached, up to 100000; so every load of a column ends at c + 5.
int LoadColumn(double rounded, int c, int decimals)
{
    int column = decimals == 1 ? c + 3 : c + 1;
    for (double limit = 10; limit <= 100000 && rounded >= limit; limit *= 10) --column;
    return column;
}

void LoadCell(IOWA& d, TextOut& out, float depth, int k)
{
    CalcLoads(d, depth);
    const double total = d.EarthLoad + d.LiveLoad;
    const int unit = d.Opt(OptLoadUnits);
    const double shown = (unit == LoadUnitKPa || unit == LoadUnitPsi) ? total / d.CurDiamIn * d.LoadUnitFactor[unit]
                                                                      : d.LoadUnitFactor[unit] * total;
    const int decimals = (unit == LoadUnitLbFt || unit == LoadUnitKgM) ? 1 : 3;
    PrintAt(out, LoadColumn(RoundHalfEven(shown, decimals), DiamBaseColumn(k), decimals), Fmt(shown, decimals));
    CloseColumn(out, kLoadTable, k);
}

// One page of rows from the page depth on. A depth that adding the increment
// no longer changes (the increment is lost in the float's rounding) ends the
// table, where the rows would otherwise repeat that depth page after page.
template <typename Cells>
void PageOfRows(IOWA& d, TextOut& out, const TableKind& kind, float& pageDepth, ResultPageEvents& events, Cells cells)
{
    if (d.PageFlag == 0) pageDepth = d.DepthIn[1];
    const float last = d.DepthIn[2];
    const float step = d.DepthIn[3];
    const float bound = last + 0.5f;
    int rows = 0;
    float depth = pageDepth;
    while (depth <= bound) {
        DepthCell(d, out, kind, depth);
        ++rows;
        for (int k = 1; k <= d.NumDiams; ++k) {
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
    kind.rule(out);
}

}  // namespace

void DeflRule(TextOut& out) { DrawRule(out); }
void LoadRule(TextOut& out) { DrawRule(out); }
void DeflBar(TextOut& out, int16_t column) { DrawBar(out, column); }
void LoadBar(TextOut& out, int16_t column) { DrawBar(out, column); }

void ShowDeflHeader(IOWA& d, TextOut& out) { ShowHeader(d, out, kDeflTable); }
void ShowLoadHeader(IOWA& d, TextOut& out) { ShowHeader(d, out, kLoadTable); }

void ShowDeflRows(IOWA& d, TextOut& out, ResultPageEvents& events)
{
    PageOfRows(d, out, kDeflTable, d.DeflPageDepth, events,
               [&](float depth, int k) { DeflectionCell(d, out, depth, k, events); });
}

void ShowLoadRows(IOWA& d, TextOut& out, ResultPageEvents& events)
{
    PageOfRows(d, out, kLoadTable, d.LoadPageDepth, events, [&](float depth, int k) { LoadCell(d, out, depth, k); });
}
