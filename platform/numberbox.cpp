#include "platform/numberbox.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "design/numtext.h"
#include "platform/msgbox.h"
#include "platform/qtext.h"
#include "platform/textbox.h"

namespace {

float Apply(const FloatConversion& convert, float v) { return convert ? convert(v) : v; }

// The typed value stays finite as stored, shown again and elsewhere.
bool FitsEverywhere(const NumberBox& b, float typed)
{
    const float stored = Apply(b.toStored, typed);
    if (!std::isfinite(stored)) return false;
    return std::isfinite(Apply(b.toShown, stored)) && (!b.elsewhere || std::isfinite(b.elsewhere(stored)));
}

uint32_t Bits(float v)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

float FromBits(uint32_t bits)
{
    float v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// The largest typed value the box takes. The conversions grow with the value,
// and the bit patterns of the floats from 0 up grow with theirs, so halving
// the patterns finds it.
float LargestTyped(const NumberBox& b)
{
    if (FitsEverywhere(b, FLT_MAX)) return FLT_MAX;
    if (!FitsEverywhere(b, 0.0f)) return 0.0f;
    uint32_t fits = Bits(0.0f);
    uint32_t overflows = Bits(FLT_MAX);
    while (overflows - fits > 1) {
        const uint32_t mid = fits + (overflows - fits) / 2;
        (FitsEverywhere(b, FromBits(mid)) ? fits : overflows) = mid;
    }
    return FromBits(fits);
}

// A limit with seven significant digits, never above the limit: 3.402823E+38.
QString LimitText(float limit)
{
    if (!(limit > 0)) return QStringLiteral("0");
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.16e", static_cast<double>(limit));  // d.dddddddddddddddde+XX
    long mantissa = std::strtol(std::string(digits, 1).append(digits + 2, 6).c_str(), nullptr, 10);
    const int exponent = std::atoi(std::strchr(digits, 'e') + 1);
    const auto text = [&] {
        return QStringLiteral("%1.%2E%3%4")
            .arg(mantissa / 1000000)
            .arg(mantissa % 1000000, 6, 10, QLatin1Char('0'))
            .arg(exponent < 0 ? QLatin1Char('-') : QLatin1Char('+'))
            .arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    };
    // Cutting the digits rounds down, unless the printed digits had rounded up.
    if (LeadingNumberOf(ToStdString(text())) > limit) --mantissa;
    return text();
}

// The sign of a typed number beyond even a double, which the scan does not keep.
bool TextIsNegative(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    return first != std::string::npos && text[first] == '-';
}

bool ShowsPositiveAgain(const NumberBox& b, double typed)
{
    if (b.wide) return b.shownDecimals < 0 ? typed > 0 : ShowsPositive(typed, b.shownDecimals);
    const float shown = Apply(b.toShown, Apply(b.toStored, static_cast<float>(typed)));
    return b.shownDecimals < 0 ? shown > 0 : ShowsPositive(shown, b.shownDecimals);
}

}  // namespace

QString TooLargeMessage(const QString& what, float limit, const QString& unit)
{
    QString message = QStringLiteral("The %1 is too large: it must not exceed %2").arg(what, LimitText(limit));
    if (!unit.isEmpty()) message += QLatin1Char(' ') + unit;
    return message;
}

NumberBox ScaledBox(TextBox* box, const QString& what, const QString& title, const QString& unit, float factor)
{
    return {.box = box,
            .what = what,
            .title = title,
            .unit = unit,
            .toStored = [factor](float typed) { return typed * factor; },
            .toShown = [factor](float stored) { return stored / factor; }};
}

BoxReading ReadBox(const NumberBox& b)
{
    BoxReading r;
    const std::string text = ToStdString(b.box->text());
    const LeadingNumber n = ScanLeadingNumber(text);
    const bool mustBePositive = !b.notPositive.isEmpty();
    if (n.outOfRange || !FitsFloat(n.value) || !FitsEverywhere(b, static_cast<float>(n.value))) {
        const bool negative = n.outOfRange ? TextIsNegative(text) : n.value < 0;
        const QString& own = mustBePositive ? b.notPositive : b.negative;
        r.tooNegative = negative && !own.isEmpty();
        r.reason = r.tooNegative ? own : TooLargeMessage(b.what, LargestTyped(b), b.unit);
        return r;
    }
    r.number = n.value;
    if (mustBePositive && !ShowsPositiveAgain(b, n.value)) r.reason = b.notPositive;
    return r;
}

void RefuseBox(const NumberBox& b, const QString& reason)
{
    QWidget* window = b.box->window();
    MsgBox(window, reason, b.title, MsgIcon::Error);
    // The focus only ever moves onto a visible control.
    if (!b.box->isVisibleTo(window)) return;
    b.box->setFocus(Qt::OtherFocusReason);
    b.box->selectAll();
}
