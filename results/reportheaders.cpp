/*
 * Both entry points run one routine, and a Table value picks the title, the parameter line, the
 * note on 'Over' and the column where the diameters end. The steps pass nothing to each other but
 * the output's print position and font, so the order of the calls is the layout. A section may
 * leave its line open for the next helper to finish, as the title does for the live load, but the
 * line has to be ended before a rule is drawn.
 */
#include "results/reportheaders.h"

#include <QString>

#include "design/units.h"
#include "platform/qtext.h"
#include "platform/textout.h"
#include "results/tabletext.h"

namespace {

enum class Table { Deflection, Load };

// Five pixels down, then a line to the right edge of the printable area.
void Rule(TextOut& out)
{
    // The rule starts at the current X, so it spans the full width only when the text before it
    // has ended its line.
    out.SetCurrentY(out.CurrentY() + 5);
    out.Line(out.CurrentX(), out.CurrentY(), out.ScaleWidth(), out.CurrentY());
}

// Finishes the title line that PrintHeader leaves open, then adds a second line when there is a
// live load. Every path ends its last line, which the following step relies on.
void LiveLoadLines(IOWA& d, TextOut& out)
{
    if (d.Opt(OptLiveLoad) != LiveLoadYes) {
        out.Print(QStringLiteral(" "));
        out.EndLine();
        return;
    }
    const int type = d.Opt(OptLiveLoadType);
    const QString typeLine = QStringLiteral("(") + ToQString(TableEntry(d.LiveLoadName, type)) + " Live Load)";
    out.Tab(53);
    out.Print(QStringLiteral("Including a "));
    // These three types print as moving whatever OptLoadMotion holds, and show neither a load nor
    // an effective length. The other types read the option below.
    if (type == LiveLoadH20 || type == LiveLoadE80 || type == LiveLoadAirport) {
        out.Print(QStringLiteral("MOVING Wheel Load"));
        out.EndLine();
        out.Tab(10);
        out.Print(typeLine);
        out.EndLine();
        return;
    }
    // The words after a load too long for the line give way with it.
    PrintValueAndUnit(out, QString(), ShownWheelLoad(d), 0, TableEntry(d.WheelUnitName, d.Opt(OptWheelUnits)));
    PrintText(out, QStringLiteral(" "));
    if (d.Opt(OptLoadMotion) == LoadMotionMoving) {
        PrintText(out, QStringLiteral("MOVING Wheel Load"));
        out.EndLine();
    }
    if (d.Opt(OptLoadMotion) == LoadMotionStatic) {
        PrintText(out, QStringLiteral("STATIC Wheel Load"));
        out.EndLine();
    }
    out.Tab(10);
    out.Print(typeLine);
    if (type == LiveLoadCustom) {
        // The marks print in the report's own face, so the face in force
        // before them is in force after them.
        out.Print(QStringLiteral(" (pipe ") + DirectionMark(d.Opt(OptPipeDir)) + QStringLiteral(", travel ") +
                  DirectionMark(d.Opt(OptTravelDir)) + QStringLiteral(")"));
    }
    // A long type name with the direction marks may already have passed column 53; Tab then goes
    // on at that column of the next line instead of printing over them.
    out.Tab(53);
    PrintValueAndUnit(out, QStringLiteral("Effective Length of Wheel Load: "), ShownEffectiveLength(d), 2,
                      TableEntry(d.DepthUnitName, d.Opt(OptDepthUnits)));
    out.EndLine();
}

void ConditionLines(IOWA& d, TextOut& out)
{
    const int condition = d.Opt(OptLoadCondition);
    out.Tab(10);
    out.Print(ToQString(TableEntry(d.LoadConditionName, condition)) + QStringLiteral(", Condition"));
    out.Tab(53);
    PrintValueAndUnit(out, QStringLiteral("Backfill Weight = "), ShownBackfillWeight(d), 0,
                      TableEntry(d.UnitWtName, d.Opt(OptUnitWtUnits)));
    out.EndLine();
    // Only a trench has the second line, with its width and the backfill's friction value.
    if (condition != LoadConditionTrench) return;

    out.Tab(10);
    PrintValueAndUnit(out, QStringLiteral("Trench Width = Pipe O.D. plus "), ShownTrenchAddition(d), 0,
                      TableEntry(d.DiamUnitName, d.Opt(OptDiamUnits)));
    out.Tab(53);
    // The face is read back from the output, but the size returns to a fixed 8.25, the size
    // PrintHeader set. If the block's size changes, both places have to change together.
    const QString face = out.FontName();
    out.SetFontName(QStringLiteral("Symbol"));
    out.SetFontSize(9);
    out.Print(QStringLiteral("km = "));  // kappa mu in the Symbol face
    out.SetFontName(face);
    out.SetFontSize(8.25);
    out.Print(QStringLiteral(" ") + PatternText(TableEntry(d.KappaMu, d.Opt(OptBackfill)), 4));
    out.EndLine();
}

void DiameterHeading(IOWA& d, TextOut& out, Table table)
{
    out.Tab(13);
    out.ColumnBar();
    out.Tab(20);
    out.Print(QStringLiteral("Outside Diameter, ") + ToQString(TableEntry(d.DiamUnitName, d.Opt(OptDiamUnits))));
    if (table == Table::Deflection) {
        out.Tab(53);
        out.Print(QStringLiteral("(Note: If 'Over' is printed, the calculated deflection "));
        out.EndLine();
        // The note takes two lines, so the bar is drawn again to keep the edge of the depth column
        // unbroken. Column 13 is also where ColumnHeadings puts its first bar: c - 7 with c = 20.
        out.Tab(13);
        out.ColumnBar();
        out.Tab(54);
        out.Print(QStringLiteral("exceeded the allowable deflection)"));
    }
    out.EndLine();
}

// Column of the heading of diameter column c (c = 5 + 15 k): the diameters
// end in column c + 3 above the percentages, c + 5 above the loads.
int DiameterColumn(float diameter, int c, Table table)
{
    // For 12.000 in the first column c is 20. Above the percentages the text of six characters
    // ends in column 23 and so starts in 18; above the loads it ends in 25 and starts in 20.
    return NumberColumn{table == Table::Load ? c + 5 : c + 3, 3, 3}.StartOf(diameter);
}

void ColumnHeadings(IOWA& d, TextOut& out, Table table)
{
    out.Tab(3);
    out.Print(QStringLiteral("Depth, ") + ToQString(TableEntry(d.DepthUnitName, d.Opt(OptDepthUnits))));
    const int columns = DiamCount(d);
    for (int k = 1; k <= columns; ++k) {
        const int c = 5 + 15 * k;
        // The bar stands before its diameter, at columns 13, 28, 43 and so on, so none follows the
        // last one. DiamDisp is read from index 1.
        out.Tab(c - 7);
        out.ColumnBar();
        out.Tab(DiameterColumn(d.DiamDisp[k], c, table));
        PrintText(out, PatternText(d.DiamDisp[k], 3));
    }
    PrintText(out, QStringLiteral(" "));
    out.EndLine();
}

void PrintHeader(IOWA& d, TextOut& out, Table table)
{
    const double size = out.FontSize();
    // Tab measures columns in average character widths, so the size is set before the first Tab;
    // set later, it would shift the columns within the block.
    out.SetFontSize(8.25);
    out.SetFontBold(true);
    out.SetCurrentY(out.CurrentY() + 5);

    out.Tab(10);
    if (table == Table::Deflection) out.Print(QStringLiteral("PIPE DEFLECTION, %"));
    else out.Print(QStringLiteral("EXTERNAL LOAD, ") + ToQString(TableEntry(d.LoadUnitName, d.Opt(OptLoadUnits))));
    LiveLoadLines(d, out);
    // No line rule is passed, so an item that overruns its column sends the next one to a new
    // line.
    if (table == Table::Deflection) PrintDeflectionParameters(d, out, 53, 73);

    // Set before the first rule, so that all four rules of the block have the same thickness.
    out.SetDrawWidth(2);
    Rule(out);
    ConditionLines(d, out);
    Rule(out);
    DiameterHeading(d, out, table);
    Rule(out);
    ColumnHeadings(d, out, table);
    Rule(out);

    out.SetFontSize(size);
}

}  // namespace

void PrintDeflHeader(IOWA& d, TextOut& out) { PrintHeader(d, out, Table::Deflection); }
void PrintLoadHeader(IOWA& d, TextOut& out) { PrintHeader(d, out, Table::Load); }
