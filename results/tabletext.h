// Small pieces of text that the screen tables and the printed report share:
// the number texts of the cells and headings, the rule that places a number
// so that it ends at its column, and the direction marks.
#pragma once

#include <QString>
#include <string>

#include "design/iowa.h"
#include "platform/qtext.h"
#include "platform/textout.h"

// The text of a value that is not a number (a pressure on a pipe of no
// diameter, a depth in a unit outside its table).
inline const QString kNoValueText = QStringLiteral("N/A");

// The value written with the pattern of the given decimals ("0" .. "0.0000");
// kNoValueText for NaN and infinity, so that no table ever shows them.
QString PatternText(float value, int decimals);
QString PatternText(double value, int decimals);

// Where a number of a table column starts so that it ends in column `last`
// whatever its size: the number is written with `decimals` decimals and
// followed by `suffix` characters (" %" is 2). The start moves one column
// left for each integer digit of the value rounded half to even to those
// decimals, from 1 digit (below 10, and every negative value) up to
// `mostDigits`; a larger number starts where one of mostDigits digits does
// and runs on past `last`.
struct NumberColumn {
    int last;
    int decimals;
    int mostDigits;
    int suffix = 0;

    int StartOf(float value) const;
    int StartOf(double value) const;
    // Where a text of `length` characters standing for the number starts, so
    // that it ends where the number with its suffix would.
    int StartOfText(int length) const { return last - length + 1; }
};

// Decimals of a load cell in a LoadUnitCode: 1 ("0.0") per length of pipe in
// Lb / Ft and kg / m, 3 ("0.000") in kN / m, kPa and psi.
inline int LoadDecimals(int unit) { return unit == LoadUnitLbFt || unit == LoadUnitKgM ? 1 : 3; }

// How the items of a line are set down.
//  - Wrap, as the text output does: a move to a column that the print
//    position has already passed goes on at that column of the next line
//    (the printed report, and the first move of a row on a screen, which
//    begins the row's line).
//  - OnLine: the line stays one line whatever it holds (the lines of the
//    result screens). Such a move keeps to the line, a blank on.
// By either rule a text that would run past the right edge of the drawing
// (the printable width on paper) is not shown cut short, where its first
// digits would read as another number: an ellipsis stands for it and for the
// texts that follow it on its line. The next move of a printed line then
// goes on at the next line, as a move past the edge does.
enum class LineRule { Wrap, OnLine };

// Moves to a column by the rule.
void TabTo(TextOut& out, int column, LineRule rule);
// Prints a text at the print position, or the ellipsis in its place.
void PrintText(TextOut& out, const QString& text);

// Prints a value in its column: at StartOf with the pattern, or, when it is
// not a finite number, kNoValueText ending at `last`. Returns whether a
// number was printed (a suffix follows only a number).
bool PrintNumber(TextOut& out, const NumberColumn& column, float value, LineRule rule = LineRule::Wrap);
bool PrintNumber(TextOut& out, const NumberColumn& column, double value, LineRule rule = LineRule::Wrap);

// Prints label, the value with the pattern of the given decimals, a blank
// and the unit name, as one text at the print position ("PS = 46 psi"). That
// text, when it does not fit the line, goes as label and value, then the
// unit, so that a value that fits is still shown.
void PrintValueAndUnit(TextOut& out, const QString& label, float value, int decimals, const std::string& unit);
void PrintValueAndUnit(TextOut& out, const QString& label, double value, int decimals, const std::string& unit);

// The deflection parameters line of a heading block: "DLF = " at column 10,
// "K = " at 30, "PS = " and "E' = " with their units at the columns given,
// then the line end.
void PrintDeflectionParameters(const IOWA& d, TextOut& out, int psColumn, int eColumn, LineRule rule = LineRule::Wrap);

// The mark of a direction of the custom live load: "|" for north-south, an
// em dash for east-west.
inline QString DirectionMark(int code) { return code == DirectionNS ? QStringLiteral("|") : QStringLiteral("\u2014"); }
