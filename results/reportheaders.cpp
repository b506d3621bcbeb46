#include "results/reportheaders.h"

#include <QString>

#include "design/numtext.h"
#include "platform/textout.h"
#include "results/tabletext.h"

namespace {

enum class Table { Deflection, Load };

// Five pixels down, then a line to the right edge of the printable area.
void Rule(TextOut& out)
{
    out.SetCurrentY(out.CurrentY() + 5);
    out.Line(out.CurrentX(), out.CurrentY(), out.ScaleWidth(), out.CurrentY());
}

void LiveLoadLines(IOWA& d, TextOut& out)
{
    if (d.Opt(OptLiveLoad) != 2) {
        Say(out, " ");
        out.EndLine();
        return;
    }
    const int type = d.Opt(OptLiveLoadType);
    out.Tab(53);
    Say(out, "Including a ");
    if (type == 3 || type == 4 || type == 5) {
        Say(out, "MOVING Wheel Load");
        out.EndLine();
        out.Tab(10);
        Say(out, "(" + TableEntry(d.LiveLoadName, type) + " Live Load)");
        out.EndLine();
        return;
    }
    const int wheelUnits = d.Opt(OptWheelUnits);
    Say(out, FormatPattern(d.WheelLoadLb[1] / TableEntry(d.WheelUnitFactor, wheelUnits), 0));
    Say(out, " " + TableEntry(d.WheelUnitName, wheelUnits) + " ");
    if (d.Opt(OptLoadMotion) == 2) {
        Say(out, "MOVING Wheel Load");
        out.EndLine();
    }
    if (d.Opt(OptLoadMotion) == 1) {
        Say(out, "STATIC Wheel Load");
        out.EndLine();
    }
    out.Tab(10);
    Say(out, "(" + TableEntry(d.LiveLoadName, type) + " Live Load)");
    if (type == 6) {
        // The marks print in the report's own face, so the face in force
        // before them is in force after them.
        Say(out, QStringLiteral(" (pipe ") + DirectionMark(d.Opt(OptPipeDir)) + QStringLiteral(", travel ") +
                     DirectionMark(d.Opt(OptTravelDir)) + QStringLiteral(")"));
    }
    const int depthUnits = d.Opt(OptDepthUnits);
    out.Tab(53);
    Say(out, "Effective Length of Wheel Load: ");
    Say(out, FormatPattern(d.WheelDistIn[1] / TableEntry(d.DepthUnitFactor, depthUnits), 2));
    Say(out, " " + TableEntry(d.DepthUnitName, depthUnits));
    out.EndLine();
}

void ParametersLine(IOWA& d, TextOut& out)
{
    const int psUnits = d.Opt(OptPSUnits);
    const int eUnits = d.Opt(OptEUnits);
    const float ps = TableEntry(d.LoadUnitFactor, psUnits) * d.PipeStiffness;
    const float e = TableEntry(d.LoadUnitFactor, eUnits) * d.SoilModulus;
    out.Tab(10);
    Say(out, "DLF = " + FormatPattern(d.LagFactor, 2));
    out.Tab(30);
    Say(out, "K = " + FormatPattern(TableEntry(d.BeddingK, d.Opt(OptBedding)), 3));
    out.Tab(53);
    Say(out, "PS = " + FormatPattern(ps, 0) + " " + TableEntry(d.LoadUnitName, psUnits));
    out.Tab(73);
    Say(out, "E' = " + FormatPattern(e, 0) + " " + TableEntry(d.LoadUnitName, eUnits));
    out.EndLine();
}

void ConditionLines(IOWA& d, TextOut& out)
{
    const int condition = d.Opt(OptLoadCondition);
    const int backfill = d.Opt(OptBackfill);
    const int weightUnits = d.Opt(OptUnitWtUnits);
    const float weight = TableEntry(d.UnitWtFactor, weightUnits) * TableEntry(d.BackfillUnitWt, backfill);
    out.Tab(10);
    Say(out, TableEntry(d.LoadConditionName, condition) + ", Condition");
    out.Tab(53);
    Say(out, "Backfill Weight = " + FormatPattern(weight, 0) + " " + TableEntry(d.UnitWtName, weightUnits));
    out.EndLine();
    if (condition != 2) return;

    const int diamUnits = d.Opt(OptDiamUnits);
    const float addition = TableEntry(d.DiamUnitFactor, diamUnits) * d.TrenchAddition;
    out.Tab(10);
    Say(out,
        "Trench Width = Pipe O.D. plus " + FormatPattern(addition, 0) + " " + TableEntry(d.DiamUnitName, diamUnits));
    out.Tab(53);
    const QString face = out.FontName();
    out.SetFontName(QStringLiteral("Symbol"));
    out.SetFontSize(9);
    Say(out, "km = ");  // kappa mu in the Symbol face
    out.SetFontName(face);
    out.SetFontSize(8.25);
    Say(out, " " + FormatPattern(TableEntry(d.KappaMu, backfill), 4));
    out.EndLine();
}

void DiameterHeading(IOWA& d, TextOut& out, Table table)
{
    out.Tab(13);
    out.ColumnBar();
    out.Tab(20);
    Say(out, "Outside Diameter, " + TableEntry(d.DiamUnitName, d.Opt(OptDiamUnits)));
    if (table == Table::Deflection) {
        out.Tab(53);
        Say(out, "(Note: If 'Over' is printed, the calculated deflection ");
        out.EndLine();
        out.Tab(13);
        out.ColumnBar();
        out.Tab(54);
        Say(out, "exceeded the allowable deflection)");
    }
    out.EndLine();
}

// Column of the heading of diameter column c (c = 5 + 15 k).
int DiameterColumn(float diameter, int c, Table table)
{
    const double r = RoundHalfEven(diameter, 3);
    const int shift = table == Table::Load ? 2 : 0;
    if (r >= 100) return c - 3 + shift;
    if (r < 10) return c - 1 + shift;
    return c - 2 + shift;
}

void ColumnHeadings(IOWA& d, TextOut& out, Table table)
{
    out.Tab(3);
    Say(out, "Depth, " + TableEntry(d.DepthUnitName, d.Opt(OptDepthUnits)));
    const int columns = d.NumDiams < 6 ? d.NumDiams : 6;
    for (int k = 1; k <= columns; ++k) {
        const int c = 5 + 15 * k;
        out.Tab(c - 7);
        out.ColumnBar();
        out.Tab(DiameterColumn(d.DiamDisp[k], c, table));
        Say(out, FormatPattern(d.DiamDisp[k], 3));
    }
    Say(out, " ");
    out.EndLine();
}

void PrintHeader(IOWA& d, TextOut& out, Table table)
{
    const double size = out.FontSize();
    out.SetFontSize(8.25);
    out.SetFontBold(true);
    out.SetCurrentY(out.CurrentY() + 5);

    out.Tab(10);
    if (table == Table::Deflection) Say(out, "PIPE DEFLECTION, %");
    else Say(out, "EXTERNAL LOAD, " + TableEntry(d.LoadUnitName, d.Opt(OptLoadUnits)));
    LiveLoadLines(d, out);
    if (table == Table::Deflection) ParametersLine(d, out);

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
