/*
 * Converts by a single multiplication or division with a factor from the record's tables. Depth
 * and wheel load factors say how many internal units make one shown unit, so showing divides; the
 * other factors work the opposite way. The Shown functions without a unit argument take both the
 * unit and the value from the record and pass them to the general ones.
 */
#include "design/units.h"

float DepthShown(const IOWA& d, int unit, float inches) { return inches / TableEntry(d.DepthUnitFactor, unit); }

double DepthShown(const IOWA& d, int unit, double inches)
{
    // The factor is widened, not refined: it keeps its float value while the division runs in
    // double.
    return inches / static_cast<double>(TableEntry(d.DepthUnitFactor, unit));
}

float DepthInches(const IOWA& d, int unit, float shown) { return shown * TableEntry(d.DepthUnitFactor, unit); }

double DepthInches(const IOWA& d, int unit, double shown)
{
    return shown * static_cast<double>(TableEntry(d.DepthUnitFactor, unit));
}

float DiamShown(const IOWA& d, int unit, float inches) { return TableEntry(d.DiamUnitFactor, unit) * inches; }

float DiamInches(const IOWA& d, int unit, float shown) { return shown / TableEntry(d.DiamUnitFactor, unit); }

float PressureShown(const IOWA& d, int unit, float psi) { return TableEntry(d.LoadUnitFactor, unit) * psi; }

float PressurePsi(const IOWA& d, int unit, float shown) { return shown / TableEntry(d.LoadUnitFactor, unit); }

double LoadShown(const IOWA& d, int unit, double lbPerInch, float od)
{
    const double factor = TableEntry(d.LoadUnitFactor, unit);
    // Dividing by the diameter turns lb/in into psi before the factor applies: 60 lb/in on a 12 in
    // pipe is 5 psi, or about 34.47 kPa.
    if (unit == LoadUnitKPa || unit == LoadUnitPsi) return lbPerInch / static_cast<double>(od) * factor;
    return factor * lbPerInch;
}

float UnitWtShown(const IOWA& d, int unit, float lbPerFt3) { return TableEntry(d.UnitWtFactor, unit) * lbPerFt3; }

float UnitWtLbPerFt3(const IOWA& d, int unit, float shown) { return shown / TableEntry(d.UnitWtFactor, unit); }

double WheelLoadShown(const IOWA& d, int unit, double lb)
{
    return lb / static_cast<double>(TableEntry(d.WheelUnitFactor, unit));
}

double WheelLoadPounds(const IOWA& d, int unit, double shown)
{
    return shown * static_cast<double>(TableEntry(d.WheelUnitFactor, unit));
}

float ShownPipeStiffness(const IOWA& d) { return PressureShown(d, d.Opt(OptPSUnits), d.PipeStiffness); }

float ShownSoilModulus(const IOWA& d) { return PressureShown(d, d.Opt(OptEUnits), d.SoilModulus); }

float ShownBackfillWeight(const IOWA& d)
{
    return UnitWtShown(d, d.Opt(OptUnitWtUnits), TableEntry(d.BackfillUnitWt, d.Opt(OptBackfill)));
}

float ShownTrenchAddition(const IOWA& d) { return DiamShown(d, d.Opt(OptDiamUnits), d.TrenchAddition); }

double ShownWheelLoad(const IOWA& d) { return WheelLoadShown(d, d.Opt(OptWheelUnits), d.WheelLoadLb[1]); }

// WheelDistIn holds doubles, so this call picks the double overload; a float argument would round
// the result to 32 bits.
double ShownEffectiveLength(const IOWA& d) { return DepthShown(d, d.Opt(OptDepthUnits), d.WheelDistIn[1]); }
