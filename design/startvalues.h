// The start values of the design data, given at every start of the program.
// The depth range is also set as shown, through the depth unit's conversion
// (design/units.h), which reads the record: so the start values stand on
// both, apart from the record itself.
#pragma once

#include "design/iowa.h"

// Gives every field but OptionIndex and CustomLoadFlag its start value, in the
// order of the start-up. The options must already hold valid codes, since the
// depth range and the "Your Values" backfill row depend on them.
void SetStartValues(IOWA& d);
