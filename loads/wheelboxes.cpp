/*
 * Builds number boxes whose unit name and factor follow the unit option stored in d at the time of
 * the call, and gives them their messages for negative values.
 */
#include "loads/wheelboxes.h"

#include "design/units.h"
#include "platform/qtext.h"

NumberBox WheelLoadBox(const IOWA& d, TextBox* box)
{
    const int unit = d.Opt(OptWheelUnits);
    // Name and factor are looked up with the same index, so the two stay matched.
    NumberBox load = ScaledBox(box, QStringLiteral("Wheel Load"), QStringLiteral("Wheel Load Data"),
                               ToQString(TableEntry(d.WheelUnitName, unit)), TableEntry(d.WheelUnitFactor, unit));
    load.negative = QStringLiteral("The Wheel Load must be a non-negative value");
    return load;
}

NumberBox WheelDistanceBox(const IOWA& d, TextBox* box, const QString& what)
{
    // Read on this call: a unit chosen later needs a new box.
    const int unit = d.Opt(OptDepthUnits);
    NumberBox distance = ScaledBox(box, what, QStringLiteral("Custom Load Data"),
                                   ToQString(TableEntry(d.DepthUnitName, unit)), TableEntry(d.DepthUnitFactor, unit));
    distance.negative = QStringLiteral("The Distance must be a non-negative value");
    return distance;
}
