/*
 * Places numbers and texts at character columns and keeps them inside the right edge. A number is
 * rounded, its integer digits are counted to find its start column, and only then is the position
 * moved and the text printed. PrintText does the edge check for all of them, and the print
 * position itself records that a line was cut: once it stands at the right edge, later texts on
 * that line are dropped. Nothing is remembered here between calls.
 */
#include "results/tabletext.h"

#include <cmath>

#include "design/numtext.h"
#include "design/units.h"

namespace {

template <typename T>
QString PatternOf(T value, int decimals)
{
    if (!std::isfinite(value)) return kNoValueText;
    return ToQString(FormatPattern(value, decimals));
}

// Integer digits of a rounded value, 1 up to mostDigits.
int DigitsOf(double rounded, int mostDigits)
{
    // Expects the value already rounded to the printed decimals: 9.999 with two decimals becomes
    // 10.00 and needs two digits, where the raw value would count one.
    int digits = 1;
    for (double limit = 10; digits < mostDigits && rounded >= limit; limit *= 10) ++digits;
    return digits;
}

int StartFor(const NumberColumn& column, double rounded)
{
    // The decimal point counts as a character only when there are decimals. With last 26, two
    // decimals and a suffix of 2, 4.57 takes 1 + 3 + 2 = 6 characters and starts in column 21;
    // 12.34 starts in 20.
    const int fraction = column.decimals > 0 ? column.decimals + 1 : 0;
    return column.StartOfText(DigitsOf(rounded, column.mostDigits) + fraction + column.suffix);
}

const QString kCutText = QStringLiteral("\u2026");

template <typename T>
bool PrintIn(TextOut& out, const NumberColumn& column, T value, LineRule rule)
{
    // Tested before StartOf, which needs digits to count. The suffix is not reserved here: with
    // last 26 the three characters start in column 24.
    if (!std::isfinite(value)) {
        TabTo(out, column.StartOfText(static_cast<int>(kNoValueText.size())), rule);
        PrintText(out, kNoValueText);
        return false;
    }
    TabTo(out, column.StartOf(value), rule);
    PrintText(out, PatternOf(value, column.decimals));
    return true;
}

template <typename T>
void PrintWithUnit(TextOut& out, const QString& label, T value, int decimals, const std::string& unit)
{
    const QString valueText = label + PatternOf(value, decimals);
    const QString unitText = QStringLiteral(" ") + ToQString(unit);
    const QString whole = valueText + unitText;
    if (out.CurrentX() + out.TextWidth(whole) <= out.ScaleWidth()) {
        PrintText(out, whole);
        return;
    }
    // With 40 pixels left, a value of 30 and a unit of 20 do not fit as one text. The value is
    // printed and the unit gives way to the ellipsis, if that fits. When the value itself does not
    // fit, its cut moves to the edge and the unit prints nothing.
    PrintText(out, valueText);
    PrintText(out, unitText);
}

}  // namespace

QString PatternText(float value, int decimals) { return PatternOf(value, decimals); }
QString PatternText(double value, int decimals) { return PatternOf(value, decimals); }

int NumberColumn::StartOf(float value) const { return StartFor(*this, RoundHalfEven(value, decimals)); }
int NumberColumn::StartOf(double value) const { return StartFor(*this, RoundHalfEven(value, decimals)); }

void TabTo(TextOut& out, int column, LineRule rule)
{
    if (rule == LineRule::Wrap) {
        out.Tab(column);
        return;
    }
    // The column's place as Tab finds it; Tab goes on at the next line once
    // the print position has passed it.
    const double target = (column - 1) * out.AverageCharWidth();
    // The small tolerance keeps a position that equals the target but for rounding from counting
    // as passed, which would add a blank and shift the cell.
    if (out.CurrentX() > target + 1e-9) out.SetCurrentX(out.CurrentX() + out.TextWidth(QStringLiteral(" ")));
    else out.SetCurrentX(target);
}

void PrintText(TextOut& out, const QString& text)
{
    const double right = out.ScaleWidth();
    const double x = out.CurrentX();
    if (x + out.TextWidth(text) <= right) {
        out.Print(text);
        return;
    }
    if (x >= right) return;  // the line was cut short already
    if (x + out.TextWidth(kCutText) <= right) out.Print(kCutText);
    // Done even when the ellipsis had no room, so that a shorter text coming next cannot slip into
    // the gap and read as part of the cut one.
    out.SetCurrentX(right);  // the rest of the line is left out
}

bool PrintNumber(TextOut& out, const NumberColumn& column, float value, LineRule rule)
{
    return PrintIn(out, column, value, rule);
}
bool PrintNumber(TextOut& out, const NumberColumn& column, double value, LineRule rule)
{
    return PrintIn(out, column, value, rule);
}

void PrintValueAndUnit(TextOut& out, const QString& label, float value, int decimals, const std::string& unit)
{
    PrintWithUnit(out, label, value, decimals, unit);
}

void PrintValueAndUnit(TextOut& out, const QString& label, double value, int decimals, const std::string& unit)
{
    PrintWithUnit(out, label, value, decimals, unit);
}

void PrintDeflectionParameters(const IOWA& d, TextOut& out, int psColumn, int eColumn, LineRule rule)
{
    TabTo(out, 10, rule);
    PrintText(out, QStringLiteral("DLF = ") + PatternText(d.LagFactor, 2));
    TabTo(out, 30, rule);
    PrintText(out, QStringLiteral("K = ") + PatternText(TableEntry(d.BeddingK, d.Opt(OptBedding)), 3));
    TabTo(out, psColumn, rule);
    // PS and E' each have their own unit option, so the two may show different units on one line,
    // though both names come from LoadUnitName.
    PrintValueAndUnit(out, QStringLiteral("PS = "), ShownPipeStiffness(d), 0,
                      TableEntry(d.LoadUnitName, d.Opt(OptPSUnits)));
    TabTo(out, eColumn, rule);
    PrintValueAndUnit(out, QStringLiteral("E' = "), ShownSoilModulus(d), 0,
                      TableEntry(d.LoadUnitName, d.Opt(OptEUnits)));
    out.EndLine();
}
