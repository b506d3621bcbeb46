/*
 * Checks the number reading and writing functions of design/numtext.h against literal inputs and
 * expected results. Most tests are tables or lists of direct calls, and no test shares state with
 * another or depends on the order of running. The reading side turns the beginning of a text into
 * a value plus an out-of-range flag. The writing side gives fixed-decimal and shortest texts, and
 * the last tests cover helpers whose answers depend on rounding. The comparisons are exact, so a
 * changed rounding rule shows up at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "design/numtext.h"

namespace {

// A value of 0 alone is ambiguous: "abc" and "1e999" both give 0, and only outOfRange tells that
// the second held a number too large.
struct ScanCase {
    const char* text;
    double value;
    bool outOfRange;
};

TEST(LeadingNumber, ReadsTheLongestDecimalBeginning)
{
    // An exponent counts only when it has digits, so "1e+" reads as 1 while "2.5e-1" reads as
    // 0.25. Too small is not out of range: "1e-999" gives 0 with the flag clear. "0x1p3" stops at
    // the x and gives 0.
    const ScanCase cases[] = {
        {"12abc", 12, false},  {"abc", 0, false},       {"1e", 1, false},     {" -.5x", -0.5, false},
        {"", 0, false},        {"   ", 0, false},       {"3", 3, false},      {" 3 ", 3, false},
        {"3 word", 3, false},  {"3.9", 3.9, false},     {"+7", 7, false},     {"-", 0, false},
        {".", 0, false},       {"-.", 0, false},        {"5.", 5, false},     {"1e3", 1000, false},
        {"1E+2x", 100, false}, {"2.5e-1", 0.25, false}, {"1e+", 1, false},    {"1 2", 1, false},
        {"\t42", 42, false},   {"0012", 12, false},     {"1,5", 1, false},    {"--1", 0, false},
        {"inf", 0, false},     {"nan", 0, false},       {"0x1p3", 0, false},  {"Infinity", 0, false},
        {"1e999", 0, true},    {"-1e999", 0, true},     {"1e-999", 0, false}, {"0e99999", 0, false},
        {"1e39", 1e39, false}, {"12.5", 12.5, false},
    };
    for (const ScanCase& c : cases) {
        const LeadingNumber n = ScanLeadingNumber(c.text);
        // Exact equality requires the scan to give the same double as the compiler does for the
        // literal, as with 3.9.
        EXPECT_EQ(n.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(n.outOfRange, c.outOfRange) << '"' << c.text << '"';
    }
}

TEST(LeadingNumber, HugeDigitRunsStayFinite)
{
    const std::string many(1 << 20, '9');
    const LeadingNumber n = ScanLeadingNumber(many);
    EXPECT_TRUE(n.outOfRange);
    EXPECT_EQ(n.value, 0);
    // The 1 stands at the 5001st decimal, far below the smallest double, so the result is a plain
    // 0.
    const LeadingNumber small = ScanLeadingNumber("0." + std::string(5000, '0') + "1");
    EXPECT_FALSE(small.outOfRange);
    EXPECT_EQ(small.value, 0);
}

TEST(LeadingNumber, FloatRangeIsToldApart)
{
    EXPECT_TRUE(FitsFloat(3.4e38));
    // The shortest text of the largest float lies just above it and still
    // reads back into a float field.
    const double largest = ScanLeadingNumber("3.4028235E+38").value;
    // Keeps the case meaningful: a bare comparison with the float maximum would refuse this value,
    // yet FitsFloat must accept it.
    EXPECT_GT(largest, static_cast<double>(std::numeric_limits<float>::max()));
    EXPECT_TRUE(FitsFloat(largest));
    EXPECT_EQ(static_cast<float>(largest), std::numeric_limits<float>::max());
    EXPECT_TRUE(FitsFloat(-largest));
    EXPECT_FALSE(FitsFloat(0x1.ffffffp+127));  // halfway to the next power of two rounds to infinity
    EXPECT_FALSE(FitsFloat(1e39));
    EXPECT_FALSE(FitsFloat(-1e39));
    EXPECT_FALSE(FitsFloat(std::numeric_limits<double>::infinity()));
    // Ordered comparisons with NaN are false, so a check for "not above the limit" alone would let
    // it through.
    EXPECT_FALSE(FitsFloat(std::nan("")));
    EXPECT_TRUE(FitsFloat(0));
}

// asFloat matters because the digits that get rounded come from the type: 0.1 narrowed to float
// and widened again is about 0.1000000015.
struct PatternCase {
    double value;
    bool asFloat;
    int decimals;
    const char* text;
};

TEST(Pattern, RoundsHalfAwayFromZeroOnTheShortestText)
{
    // Rounding works on decimal digits, not on the binary value: the double 2.675 lies slightly
    // below 2.675, yet gives "2.68". A carry may add a digit, as 9.995 becomes "10.00", and a
    // negative value that rounds to zero loses its sign.
    const PatternCase cases[] = {
        {2.675, true, 2, "2.68"},   // the float's shortest text is 2.675
        {2.675, false, 2, "2.68"},  // so is the double's
        {0.125, false, 2, "0.13"},
        {-0.125, false, 2, "-0.13"},
        {2.5, false, 0, "3"},
        {-2.5, false, 0, "-3"},
        {0.5, false, 0, "1"},
        {0.4999, false, 0, "0"},
        {46, true, 0, "46"},
        {317.15882, true, 0, "317"},
        {6894.757, true, 0, "6895"},
        {9.995, false, 2, "10.00"},
        {99.95, false, 1, "100.0"},
        {0, false, 3, "0.000"},
        {0.1650, true, 4, "0.1650"},
        {1, false, 2, "1.00"},
        {0.1, true, 3, "0.100"},
        {7.5, true, 1, "7.5"},
        {1234567.0, false, 1, "1234567.0"},
        {1e20, false, 0, "100000000000000000000"},
        {0.0004, false, 3, "0.000"},
        {0.0005, false, 3, "0.001"},
        {-0.0004, false, 3, "0.000"},
        {305.0, true, 0, "305"},
        {0.9144, false, 2, "0.91"},
        {71.17122, false, 0, "71"},
    };
    for (const PatternCase& c : cases) {
        const std::string got =
            c.asFloat ? FormatPattern(static_cast<float>(c.value), c.decimals) : FormatPattern(c.value, c.decimals);
        EXPECT_EQ(got, c.text) << c.value << " with " << c.decimals << " decimals";
    }
}

TEST(Pattern, NonFiniteValuesAreWrittenOut)
{
    EXPECT_EQ(FormatPattern(std::numeric_limits<double>::infinity(), 2), "Infinity");
    EXPECT_EQ(FormatPattern(std::nan(""), 0), "NaN");
}

TEST(PlainText, ShortestTextThatReadsBack)
{
    EXPECT_EQ(PlainText(0.6096f), "0.6096");
    EXPECT_EQ(PlainText(12.5f), "12.5");
    EXPECT_EQ(PlainText(300.0f), "300");
    EXPECT_EQ(PlainText(-3.0f), "-3");
    EXPECT_EQ(PlainText(0.0f), "0");
    EXPECT_EQ(PlainText(static_cast<float>(300 / 25.4)), "11.81102");  // 7 significant digits at most
    EXPECT_EQ(PlainText(0.1f), "0.1");
    // Eight digits exceed the float's seven, so the exponent form is used; 1234567 still fits and
    // stays plain.
    EXPECT_EQ(PlainText(1e7f), "1E+07");
    EXPECT_EQ(PlainText(1234567.0f), "1234567");
    EXPECT_EQ(PlainText(0.00001f), "1E-05");
    EXPECT_EQ(PlainText(0.0001f), "0.0001");
    EXPECT_EQ(PlainText(1.0 / 3.0), "0.333333333333333");  // 15 significant digits for a double
    EXPECT_EQ(PlainText(static_cast<float>(36.0f / 39.37008f)), "0.9144");
    EXPECT_EQ(PlainText(3.0), "3");
    EXPECT_EQ(PlainText(0.1 + 0.2), "0.3");
}

TEST(PlainText, WithLeadingBlank)
{
    // The blank takes the place of a minus sign, and the zero before the point is dropped, though
    // a plain 0 keeps its digit.
    EXPECT_EQ(PlainTextBlank(0.5f), " .5");
    EXPECT_EQ(PlainTextBlank(46.0f), " 46");
    EXPECT_EQ(PlainTextBlank(-3.0f), "-3");
    EXPECT_EQ(PlainTextBlank(-0.25), "-.25");
    EXPECT_EQ(PlainTextBlank(0.0), " 0");
    EXPECT_EQ(PlainTextBlank(static_cast<double>(int16_t{8})), " 8");
}

TEST(RoundHalfEven, ChoosesColumnsLikeThePatterns)
{
    EXPECT_EQ(RoundHalfEven(2.5, 0), 2);
    EXPECT_EQ(RoundHalfEven(3.5, 0), 4);
    // Here 12.5 hundredths goes to the even 12, whereas FormatPattern writes "0.13" for the same
    // value. The two agree on ties only when the last kept digit is odd, as with 0.135.
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(RoundHalfEven(0.135, 2), 0.14);
    EXPECT_EQ(RoundHalfEven(9.995, 2), 10.0);  // a tie below 10 goes up, as the pattern does
    EXPECT_EQ(RoundHalfEven(9.996f, 2), 10.0);
    EXPECT_EQ(RoundHalfEven(99.9996, 3), 100.0);
    EXPECT_EQ(RoundHalfEven(-2.5, 0), -2);
    EXPECT_EQ(RoundHalfEven(0.0004, 3), 0);
}

}  // namespace

TEST(NumText, ShowsPositiveReadsTheShownText)
{
    struct Case {
        float value;
        int decimals;
        bool positive;
    };
    // The answer follows the rounded text, not the sign of the value: 1e-45f is above 0 but shows
    // as "0.00", so it does not count as positive.
    const Case cases[] = {
        {0.13f, 4, true},     {0.00005f, 4, true},  // "0.0001" after rounding half away from zero
        {0.00004f, 4, false}, {1e-45f, 2, false},  {0.0f, 4, false},
        {-1.0f, 0, false},    {0.5f, 0, true},     {0.49f, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowsPositive(c.value, c.decimals), c.positive) << c.value << " " << c.decimals;
}

TEST(NumText, StepMovesFloatOnlyWhenTheSumChanges)
{
    EXPECT_TRUE(StepMovesFloat(24.0f, 24.0f));
    // Floats near 24.5 are about 1.9e-6 apart, so a step of 1.2e-7 is under half that gap and the
    // sum rounds back to 24.5. A loop adding it would never advance.
    EXPECT_FALSE(StepMovesFloat(24.5f, 1.2e-7f));  // 1e-8 ft in inches
    EXPECT_FALSE(StepMovesFloat(3e38f, 3e38f));    // overflows to infinity
    EXPECT_FALSE(StepMovesFloat(24.0f, 0.0f));
}
