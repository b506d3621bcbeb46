#include "design/iowa.h"

namespace {

// The codes of an option run without gaps from lowest to highest, so two comparisons decide
// validity. Each fallback lies inside its own range, so a default passes OptionCodeValid.
struct OptionCodes {
    int16_t lowest;
    int16_t highest;
    int16_t fallback;
};

// Codes and defaults of options 1..16, in their order.
constexpr std::array<OptionCodes, 17> kOptions{{
    {0, 0, 0},
    {1, 2, 1},  // OptLoadCondition: prism, trench
    {1, 9, 3},  // OptBackfill: backfill rows, 9 = own values
    {1, 2, 1},  // OptLiveLoad: no, yes
    {1, 2, 1},  // OptDiamUnits: ins., mm
    {1, 2, 1},  // OptDepthUnits: Ft, m
    {1, 3, 2},  // OptShowLoads: NO, YES, ONLY
    {1, 8, 8},  // OptBedding: 0..180 degrees, 8 = own K
    {1, 5, 1},  // OptLoadUnits: LoadUnitCode
    {1, 6, 3},  // OptLiveLoadType: Single Wheel .. Custom
    {1, 3, 1},  // OptWheelUnits: Lb, kg, kN
    {1, 2, 2},  // OptPipeDir: N-S, E-W
    {1, 2, 1},  // OptTravelDir: N-S, E-W
    {4, 5, 5},  // OptPSUnits: kPa, psi
    {4, 5, 5},  // OptEUnits: kPa, psi
    {1, 2, 1},  // OptUnitWtUnits: lb/ft^3, kg/m^3
    {1, 2, 2},  // OptLoadMotion: static, moving
}};

}  // namespace

IOWA& ProgramIowa()
{
    // Built on the first call and kept until the program ends, so every caller gets a reference to
    // the same object.
    static IOWA record{};
    return record;
}

int DiamCount(const IOWA& d) { return d.NumDiams < 0 ? 0 : d.NumDiams > 6 ? 6 : d.NumDiams; }

int16_t OptionDefault(int k)
{
    // Row 0 exists in kOptions but belongs to no option, so k = 0 is refused just like k = 17.
    if (k < 1 || k > NumOptions) return 0;
    return kOptions[k].fallback;
}

bool OptionCodeValid(int k, int code)
{
    if (k < 1 || k > NumOptions) return false;
    return code >= kOptions[k].lowest && code <= kOptions[k].highest;
}

void LoadDefaultOptions(IOWA& d)
{
    for (int k = 1; k <= NumOptions; ++k) d.OptionIndex[k] = kOptions[k].fallback;
}
