/*
 * Turns numbers into text and back by working on decimal digits instead of the binary value. The
 * writing functions take a value through std::to_chars into a Decimal, round that digit string
 * where needed and lay it out as text; rounding to even reads its result back as a double instead.
 * Reading typed text goes another way: a scan finds where the leading number ends and how large it
 * is, and std::from_chars converts just that stretch. No state is kept between calls.
 */
#include "design/numtext.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

// A finite value as decimal digits: value = (neg ? -1 : 1) x 0.d1 d2 d3 ... x 10^point,
// that is, `point` digits stand before the decimal point. Zero has no digits.
struct Decimal {
    bool neg = false;
    std::string digits;
    // Negative for small values: 0.00123 has the digits "123" and point -2.
    int point = 0;
};

// Splits the scientific text that std::to_chars writes ("-2.675e+00").
Decimal FromScientific(std::string_view text)
{
    Decimal d;
    size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.neg = true;
        ++i;
    }
    int exponent = 0;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            d.digits.push_back(ch);
        } else if (ch == 'e') {
            // std::from_chars accepts a minus sign but no plus sign, so a plus is stepped over.
            std::from_chars(text.data() + i + (text[i + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
            break;
        }
    }
    // The text has one digit before its point and Decimal has none, hence the 1: "2.675e+00"
    // becomes "2675" with point 1.
    d.point = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    // Zero arrives with no digits left and gets point 0. Its sign is kept, so whoever writes a
    // minus must check for digits first.
    if (lead == d.digits.size()) {
        d.digits.clear();
        d.point = 0;
    } else {
        d.digits.erase(0, lead);
        d.point -= static_cast<int>(lead);
    }
    return d;
}

// Works in the value's own width. As a float 2.675 gives "2.675"; widened to double first it would
// give 2.67499995... and round down to 2.67.
template <typename T>
Decimal Shortest(T value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return FromScientific(std::string_view(buf, res.ptr - buf));
}

// Rounds the value itself to the given count of digits, not its shortest text; zeros at the end
// are then stripped as usual.
template <typename T>
Decimal Significant(T value, int digits)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    return FromScientific(std::string_view(buf, res.ptr - buf));
}

// Rounds d to `decimals` places behind the point, in place.
void RoundAt(Decimal& d, int decimals, bool halfEven)
{
    // The number of leading digits that survive: 2.675 to 2 decimals keeps 1 + 2 = 3.
    const long keepLong = static_cast<long>(d.point) + decimals;
    if (keepLong >= static_cast<long>(d.digits.size())) return;
    // The value is below a tenth of the last place kept, so it cannot round up: 0.05 to 0 decimals
    // is zero.
    if (keepLong < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    const size_t keep = static_cast<size_t>(keepLong);
    const char first = d.digits[keep];
    bool up = first >= '5';
    // A 5 is an exact tie only as the last digit, which relies on trailing zeros having been
    // stripped. 2.665 stays at 2.66 and 2.675 goes to 2.68; with no digit kept the neighbour
    // counts as 0, so 0.5 goes to 0.
    if (halfEven && first == '5' && keep + 1 == d.digits.size()) {
        const int last = keep == 0 ? 0 : d.digits[keep - 1] - '0';
        up = (last % 2) == 1;
    }
    d.digits.resize(keep);
    if (up) {
        size_t i = keep;
        while (i > 0 && d.digits[i - 1] == '9') {
            d.digits[i - 1] = '0';
            --i;
        }
        // The carry ran past the first digit, or none was kept: 9.99 to 1 decimal turns "99" into
        // "100" and point 1 into 2, giving 10.0.
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.point += 1;
        } else {
            d.digits[i - 1] += 1;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

char DigitAt(const Decimal& d, long index)
{
    if (index < 0 || index >= static_cast<long>(d.digits.size())) return '0';
    return d.digits[static_cast<size_t>(index)];
}

// Fixed-point text of d with exactly `decimals` decimals.
std::string Fixed(const Decimal& d, int decimals, bool zeroBeforePoint)
{
    std::string out;
    // A value rounded away to zero loses its minus: -0.001 with 2 decimals is "0.00".
    if (d.neg && !d.digits.empty()) out.push_back('-');
    if (d.point > 0) {
        for (long i = 0; i < d.point; ++i) out.push_back(DigitAt(d, i));
    } else if (zeroBeforePoint) {
        out.push_back('0');
    }
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i) out.push_back(DigitAt(d, static_cast<long>(d.point) + i));
    }
    return out;
}

template <typename T>
std::string NonFinite(T value)
{
    // NaN must be tested first, since it compares false with 0 and would come out as "Infinity".
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

template <typename T>
std::string PatternOf(T value, int decimals)
{
    if (!std::isfinite(value)) return NonFinite(value);
    if (decimals < 0) decimals = 0;
    Decimal d = Shortest(value);
    RoundAt(d, decimals, false);
    return Fixed(d, decimals, true);
}

// Plain text with at most maxDigits significant digits; scientific
// ("1.5E+07", "1E-05") outside 0.0001 .. 10^maxDigits.
template <typename T>
std::string PlainOf(T value, int maxDigits, bool leadingBlank)
{
    if (!std::isfinite(value)) return NonFinite(value);
    Decimal d = Shortest(value);
    // A float's shortest text can need 9 digits and a double's 17. One third as a float is
    // 0.33333334 and is cut to 0.3333333.
    if (static_cast<int>(d.digits.size()) > maxDigits) d = Significant(value, maxDigits);
    std::string out;
    if (d.neg && !d.digits.empty()) out.push_back('-');
    else if (leadingBlank) out.push_back(' ');
    if (d.digits.empty()) {
        out.push_back('0');
        return out;
    }
    // Tested after the cut to maxDigits, which can raise point by one. 0.0001 has point -3 and
    // stays plain; 0.00001 has point -4 and becomes "1E-05".
    if (d.point > maxDigits || d.point < -3) {
        out.push_back(d.digits[0]);
        if (d.digits.size() > 1) {
            out.push_back('.');
            out.append(d.digits, 1, std::string::npos);
        }
        const int exponent = d.point - 1;
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const std::string e = std::to_string(std::abs(exponent));
        if (e.size() < 2) out.push_back('0');
        out += e;
        return out;
    }
    // Just enough decimals for the digits there are: 0.6096 needs 4 - 0 = 4, while 1200 would come
    // to -2 and gets none.
    const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.point);
    // The sign or blank is already in the text, so Fixed must not write a second minus.
    Decimal unsignedD = d;
    unsignedD.neg = false;
    out += Fixed(unsignedD, decimals, !leadingBlank);
    return out;
}

template <typename T>
double RoundEvenOf(T value, int decimals)
{
    if (!std::isfinite(value)) return static_cast<double>(value);
    Decimal d = Shortest(value);
    RoundAt(d, decimals, true);
    if (d.digits.empty()) return 0.0;
    // Reading the rounded digits back gives the double nearest to that decimal, also for a float:
    // "268" with point 1 is read as 0.268e1.
    std::string text = (d.neg ? "-0." : "0.") + d.digits + "e" + std::to_string(d.point);
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

LeadingNumber ScanLeadingNumber(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const size_t start = i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Conversion starts behind the sign, as std::from_chars refuses a plus; the minus is applied
    // at the end.
    const size_t mantissaStart = i;
    size_t intDigits = 0;       // digits before the point, leading zeros not counted
    bool significant = false;   // a non-zero digit has been seen
    long fracLeadingZeros = 0;  // zeros after the point before the first non-zero digit
    size_t digitCount = 0;
    while (i < text.size() && IsDigit(text[i])) {
        if (text[i] != '0') significant = true;
        if (significant) ++intDigits;
        ++digitCount;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            if (text[i] != '0') significant = true;
            else if (!significant) ++fracLeadingZeros;
            ++digitCount;
            ++i;
        }
    }
    if (digitCount == 0) return {};
    size_t end = i;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        // Without a digit here the e is not part of the number and end stays before it, so "1e"
        // and "1e+" read as 1.
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) {
                // Further digits are skipped once the exponent is this large, so it stays below
                // 1000000000 and cannot overflow a long.
                if (exponent < 100000000) exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (expNegative) exponent = -exponent;
            end = j;
        }
    }
    // A mantissa of zeros is zero whatever its exponent, so "0e999" is not out of range.
    if (!significant) return {negative ? -0.0 : 0.0, false};

    // Decimal exponent of the leading significant digit, to tell an overflow
    // from an underflow when the conversion reports a range error.
    const long magnitude = (intDigits > 0 ? static_cast<long>(intDigits) : -fracLeadingZeros) + exponent;
    // "123" has magnitude 3 and "0.00123" has -2. Beyond 400 either way the result is certain
    // without converting.
    if (magnitude > 400) return {0, true};
    if (magnitude < -400) return {negative ? -0.0 : 0.0, false};

    double value = 0;
    const auto res = std::from_chars(text.data() + mantissaStart, text.data() + end, value);
    (void)start;
    // std::from_chars reports the same error for too large and too small and leaves value unset;
    // the magnitude tells them apart.
    if (res.ec == std::errc::result_out_of_range) {
        if (magnitude > 0) return {0, true};
        return {negative ? -0.0 : 0.0, false};
    }
    if (!std::isfinite(value)) return {0, true};
    return {negative ? -value : value, false};
}

double LeadingNumberOf(std::string_view text) { return ScanLeadingNumber(text).value; }

bool FitsFloat(double v)
{
    // Everything below FLT_MAX + half a unit of its last place rounds to a
    // finite float (3.4028235E+38, the shortest text of FLT_MAX, among them).
    constexpr double kFirstInfinite = 0x1.ffffffp+127;
    // Strictly below, because the halfway value itself is a tie that rounds to infinity.
    return std::isfinite(v) && std::fabs(v) < kFirstInfinite;
}

std::string FormatPattern(double value, int decimals) { return PatternOf(value, decimals); }
std::string FormatPattern(float value, int decimals) { return PatternOf(value, decimals); }

std::string PlainText(double value) { return PlainOf(value, 15, false); }
std::string PlainText(float value) { return PlainOf(value, 7, false); }
std::string PlainTextBlank(double value) { return PlainOf(value, 15, true); }
std::string PlainTextBlank(float value) { return PlainOf(value, 7, true); }

double RoundHalfEven(double value, int decimals) { return RoundEvenOf(value, decimals); }
double RoundHalfEven(float value, int decimals) { return RoundEvenOf(value, decimals); }

template <typename T>
static bool ShowsPositiveOf(T value, int decimals)
{
    // The text is read back, so rounding counts: with 4 decimals 0.00005 shows "0.0001" and
    // passes, 0.00004 does not. Infinity fails as well, since its text has no leading number.
    return value > 0 && LeadingNumberOf(FormatPattern(value, decimals)) > 0;
}

bool ShowsPositive(float value, int decimals) { return ShowsPositiveOf(value, decimals); }
bool ShowsPositive(double value, int decimals) { return ShowsPositiveOf(value, decimals); }

bool StepMovesFloat(float base, float step)
{
    // Stored as a float so that the sum is rounded as a field would be. Near 24 neighbouring
    // floats lie about 0.0000019 apart, and a step under half of that is lost.
    const float next = base + step;
    return std::isfinite(next) && next != base;
}
