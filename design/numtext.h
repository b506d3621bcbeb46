// Number texts: reading the leading number of a typed text, and the three
// ways numbers are written on screens and paper.
//
//  - a pattern "0", "0.0", "0.00", "0.000", "0.0000": fixed decimals, no
//    grouping, half away from zero on the shortest decimal text of the value
//    (2.675f with "0.00" shows 2.68);
//  - plain number text: the shortest decimal that reads back as the same
//    value, at most 7 significant digits for a float (15 for a double), a zero
//    before the point of a value below 1 ("0.6096");
//  - plain number text with a leading blank: a blank before a value of 0 or
//    more, a minus sign before a negative one, no zero before the point
//    (" .5", " 46", "-3").
//
// All of it is locale-free and works on the decimal digits directly.
#pragma once

#include <string>
#include <string_view>

struct LeadingNumber {
    double value = 0;         // 0 when the text has no leading number
    bool outOfRange = false;  // the number is beyond the range of a double
};

// The leading number of a text: leading blanks (spaces and tabs) skipped, then
// the longest beginning of the form  [+-] digits [. digits] [(e|E) [+-] digits]
// with at least one digit before the exponent. "12abc" gives 12, "abc" 0,
// "1e" 1, " -.5x" -0.5. A number too large for a double ("1e999") gives 0
// with outOfRange set; one too small to be told from 0 gives 0.
LeadingNumber ScanLeadingNumber(std::string_view text);

// ScanLeadingNumber(text).value.
double LeadingNumberOf(std::string_view text);

// True when v is finite and lies within the range of a float, so that storing
// it into a 32-bit field keeps a finite value (1e39 does not; 3.4028235e38,
// a little above the largest float, rounds to it and does).
bool FitsFloat(double v);

// The value written with a pattern of the given number of decimals (0..4 for
// "0" .. "0.0000"). Rounding is half away from zero on the shortest decimal
// text of the value in its own width, which is why there are two overloads.
std::string FormatPattern(double value, int decimals);
std::string FormatPattern(float value, int decimals);

// Plain number text (no leading blank): "0.6096", "46", "-3", "12.5".
std::string PlainText(double value);
std::string PlainText(float value);

// Plain number text with a leading blank: " .5", " 46", "-3", "-.25".
std::string PlainTextBlank(double value);
std::string PlainTextBlank(float value);

// The value rounded to n decimals, half to even on its shortest decimal text;
// used to choose the column of a number.
double RoundHalfEven(double value, int decimals);
double RoundHalfEven(float value, int decimals);

// True when the value is positive as it shows: its text in the pattern of the
// given decimals reads above 0 (a kappa-mu of 0.00001 shows "0.0000" and is
// not positive). A 64-bit value is written from its own shortest text.
bool ShowsPositive(float value, int decimals);
bool ShowsPositive(double value, int decimals);

// True when adding step to base changes the float base (an increment of
// 1e-8 ft added to 24 in does not, and would never reach the end of a range).
bool StepMovesFloat(float base, float step);
