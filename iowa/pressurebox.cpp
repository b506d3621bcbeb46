/*
 * Describes a pressure's entry box and stores its value, converting between the typed unit and psi
 * by the same unit argument.
 */
#include "iowa/pressurebox.h"

#include "design/units.h"
#include "platform/qtext.h"

NumberBox PressureBox(const IOWA& d, int unit, TextBox* box, const QString& what, const QString& title,
                      const QString& notPositive)
{
    // The conversions hold d by reference, so the NumberBox must not outlive it.
    return {.box = box,
            .what = what,
            .title = title,
            .unit = ToQString(TableEntry(d.LoadUnitName, unit)),
            .toStored = [&d, unit](float shown) { return PressurePsi(d, unit, shown); },
            .toShown = [&d, unit](float psi) { return PressureShown(d, unit, psi); },
            .elsewhere = [&d](float psi) { return PressureShown(d, LoadUnitKPa, psi); },
            .notPositive = notPositive,
            .shownDecimals = 0};
}

bool StorePressure(const IOWA& d, int unit, const NumberBox& box, float& psi)
{
    const BoxReading r = ReadBox(box);
    // Without a number psi keeps its old value.
    if (r.number) psi = PressurePsi(d, unit, r.value());
    if (r.accepted()) return true;
    RefuseBox(box, r.reason);
    return false;
}
