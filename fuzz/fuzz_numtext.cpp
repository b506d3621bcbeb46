// Feeds random bytes to the leading-number scanner and the number formatters:
// nothing may crash or hang, and a number out of range must be reported, never
// handed on as an infinity or NaN.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "design/numtext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LeadingNumber n = ScanLeadingNumber(text);
    if (!std::isfinite(n.value)) std::abort();
    if (n.outOfRange && n.value != 0) std::abort();

    const float f = static_cast<float>(FitsFloat(n.value) ? n.value : 0.0);
    for (int decimals = 0; decimals <= 4; ++decimals) {
        if (FormatPattern(n.value, decimals).empty()) std::abort();
        if (FormatPattern(f, decimals).empty()) std::abort();
        if (!std::isfinite(RoundHalfEven(n.value, decimals))) std::abort();
    }
    // Plain text reads back as the same value, to its 15 significant digits.
    const double back = ScanLeadingNumber(PlainText(n.value)).value;
    if (std::fabs(back - n.value) > 1e-14 * std::fabs(n.value)) std::abort();
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        for (int decimals = 0; decimals <= 4; ++decimals) (void)FormatPattern(raw, decimals);
        (void)PlainText(raw);
        (void)PlainTextBlank(raw);
    }
    return 0;
}
