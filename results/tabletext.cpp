/*
 * Formats values and places them in character columns. The float and double overloads all pass
 * into shared templates, so a value keeps its own type through the finite check and the
 * formatting. Start column and text are worked out from the same number of decimals, which keeps
 * the last digit on its column. Output goes to the current print position of the TextOut, so calls
 * must come in print order.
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
    int digits = 1;
    for (double limit = 10; digits < mostDigits && rounded >= limit; limit *= 10) ++digits;
    return digits;
}

int StartFor(const NumberColumn& column, double rounded)
{
    // The decimal point needs a place of its own. With last 25 and 3 decimals, 12.000 takes 2 + 4
    // characters and starts at 20.
    const int fraction = column.decimals > 0 ? column.decimals + 1 : 0;
    return column.StartOfText(DigitsOf(rounded, column.mostDigits) + fraction + column.suffix);
}

template <typename T>
bool PrintIn(TextOut& out, const NumberColumn& column, T value)
{
    // N/A ends where the suffix would have ended, so the false result tells the caller to print no
    // suffix.
    if (!std::isfinite(value)) {
        out.Tab(column.StartOfText(static_cast<int>(kNoValueText.size())));
        out.Print(kNoValueText);
        return false;
    }
    out.Tab(column.StartOf(value));
    out.Print(PatternOf(value, column.decimals));
    return true;
}

template <typename T>
void PrintWithUnit(TextOut& out, const QString& label, T value, int decimals, const std::string& unit)
{
    // A value that is not finite still gets its unit, as in "PS = N/A psi".
    out.Print(label + PatternOf(value, decimals) + QStringLiteral(" ") + ToQString(unit));
}

}  // namespace

QString PatternText(float value, int decimals) { return PatternOf(value, decimals); }
QString PatternText(double value, int decimals) { return PatternOf(value, decimals); }

// Rounding comes before the digits are counted: 9.996 at 2 decimals prints as 10.00, so in a
// column ending at 10 it starts at 6, not 7.
int NumberColumn::StartOf(float value) const { return StartFor(*this, RoundHalfEven(value, decimals)); }
int NumberColumn::StartOf(double value) const { return StartFor(*this, RoundHalfEven(value, decimals)); }

bool PrintNumber(TextOut& out, const NumberColumn& column, float value) { return PrintIn(out, column, value); }
bool PrintNumber(TextOut& out, const NumberColumn& column, double value) { return PrintIn(out, column, value); }

void PrintValueAndUnit(TextOut& out, const QString& label, float value, int decimals, const std::string& unit)
{
    PrintWithUnit(out, label, value, decimals, unit);
}

void PrintValueAndUnit(TextOut& out, const QString& label, double value, int decimals, const std::string& unit)
{
    PrintWithUnit(out, label, value, decimals, unit);
}

void PrintDeflectionParameters(const IOWA& d, TextOut& out, int psColumn, int eColumn)
{
    out.Tab(10);
    out.Print(QStringLiteral("DLF = ") + PatternText(d.LagFactor, 2));
    out.Tab(30);
    out.Print(QStringLiteral("K = ") + PatternText(TableEntry(d.BeddingK, d.Opt(OptBedding)), 3));
    out.Tab(psColumn);
    PrintValueAndUnit(out, QStringLiteral("PS = "), ShownPipeStiffness(d), 0,
                      TableEntry(d.LoadUnitName, d.Opt(OptPSUnits)));
    out.Tab(eColumn);
    PrintValueAndUnit(out, QStringLiteral("E' = "), ShownSoilModulus(d), 0,
                      TableEntry(d.LoadUnitName, d.Opt(OptEUnits)));
    out.EndLine();
}
