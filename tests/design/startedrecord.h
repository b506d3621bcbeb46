// The design data as the start-up leaves it, for the core tests.
#pragma once

#include <cstdint>

#include "design/iowa.h"
#include "design/startvalues.h"

// The default options (with the depth unit and backfill row given, which the
// start values depend on) and every start value.
inline IOWA Started(int depthUnits = 1, int backfill = 3)
{
    IOWA d{};
    LoadDefaultOptions(d);
    d.Opt(OptDepthUnits) = static_cast<int16_t>(depthUnits);
    d.Opt(OptBackfill) = static_cast<int16_t>(backfill);
    SetStartValues(d);
    return d;
}
