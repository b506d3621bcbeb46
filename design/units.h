// Display units. Every value of the design data is held in one internal unit
// and converted only where it is shown, or where a typed value is stored. An
// option code chooses the unit; it picks one factor of the record's unit
// tables, read through TableEntry (a code outside a table gives the factor 0).
//
//   quantity                      internal  unit option      shown value
//   depth, effective length,      in        OptDepthUnits    in / DepthUnitFactor   (Ft, m)
//     wheel spacing
//   pipe diameter, trench         in        OptDiamUnits     in x DiamUnitFactor    (ins., mm)
//     allowance
//   pressure, pipe stiffness,     psi       OptPSUnits,      psi x LoadUnitFactor   (kPa, psi)
//     soil modulus                          OptEUnits
//   load on the pipe              lb/in     OptLoadUnits     lb/in x LoadUnitFactor (Lb / Ft, kg / m, kN / m);
//                                                            for kPa and psi the load over the diameter first
//   unit weight of backfill       lb/ft^3   OptUnitWtUnits   lb/ft^3 x UnitWtFactor (Lb / Ft ^ 3, kg / m ^ 3)
//   wheel load                    lb        OptWheelUnits    lb / WheelUnitFactor   (Lb, kg, kN)
//
// A typed value goes back the other way: divided by the factor where the
// shown value is internal x factor, multiplied where it is internal / factor.
//
// Widths. Each conversion is one arithmetic step with the 32-bit factor. A
// 32-bit field is converted in single precision (one rounding, the result is
// the float the screens and the report have always shown); a 64-bit field
// (effective length, wheel spacings, wheel loads, the load of a table cell)
// in double precision. Nothing saturates here: a result beyond the float
// range is infinite and a factor of 0 divides into infinity or NaN, which
// the entry boxes refuse (FitsFloat) and the result tables write as no value.
//
// Worked values with the start tables: 36 in is 3 Ft or 0.9144 m; 12 in is
// 304.8 mm; 46 psi is 317.158 kPa; 120 lb/ft^3 is 1922.2152 kg/m^3; 16000 lb
// is 7257.48 kg or 71.17 kN.
#pragma once

#include "design/iowa.h"

// Depth unit (OptDepthUnits code): depths, the effective length, the wheel
// spacings and the depth bands of the impact factors.
float DepthShown(const IOWA& d, int unit, float inches);
double DepthShown(const IOWA& d, int unit, double inches);
float DepthInches(const IOWA& d, int unit, float shown);
double DepthInches(const IOWA& d, int unit, double shown);

// Pipe dimension unit (OptDiamUnits code): outside diameters and the trench
// width allowance.
float DiamShown(const IOWA& d, int unit, float inches);
float DiamInches(const IOWA& d, int unit, float shown);

// A pressure in a LoadUnitCode (4 kPa, 5 psi): pipe stiffness, soil modulus.
float PressureShown(const IOWA& d, int unit, float psi);
float PressurePsi(const IOWA& d, int unit, float shown);

// The load on a pipe of outside diameter od (in), lb per inch of pipe, in a
// LoadUnitCode: per length of pipe for codes 1..3 (factor x load), a pressure
// on the pipe's projected area for 4 and 5 (load / od x factor). Double
// precision throughout. A diameter of 0 gives no finite pressure.
double LoadShown(const IOWA& d, int unit, double lbPerInch, float od);

// Unit weight of backfill (OptUnitWtUnits code).
float UnitWtShown(const IOWA& d, int unit, float lbPerFt3);
float UnitWtLbPerFt3(const IOWA& d, int unit, float shown);

// Wheel load (OptWheelUnits code).
double WheelLoadShown(const IOWA& d, int unit, double lb);
double WheelLoadPounds(const IOWA& d, int unit, double shown);

// The record's own values as shown, each in the unit its option chooses.
float ShownPipeStiffness(const IOWA& d);     // OptPSUnits
float ShownSoilModulus(const IOWA& d);       // OptEUnits
float ShownBackfillWeight(const IOWA& d);    // row OptBackfill, OptUnitWtUnits
float ShownTrenchAddition(const IOWA& d);    // OptDiamUnits
double ShownWheelLoad(const IOWA& d);        // wheel 1, OptWheelUnits
double ShownEffectiveLength(const IOWA& d);  // WheelDistIn(1), OptDepthUnits
