// The load and deflection engine: one cell of a result table, for one burial
// depth H and one outside diameter OD (CurDiamIn), both in inches.
//
// The operations read and write fields of the design data, which they take by
// reference in the order the engine's callers pass them. The short forms at the
// end take the whole record and pass its fields.
//
// Widths. H and OD enter as 32-bit floats. These steps are rounded to 32 bits
// as they are formed, and the printed figures depend on it:
//   trench width W, H / W, the exponent -2 km H / W, 1 - e^x, Cd;
//   the prism pressure; g = gamma x Cd, W x g and the trench pressure;
//   DeflRatio (formed in 64 bits, stored as 32).
// Every other step (corner influence, every live load, impact factors, the
// earth load p x OD, the division of the loads by OD) is 64-bit.
//
// Symbols: H depth of cover (in), OD outside diameter (in), gamma unit weight of
// the backfill (lb/ft^3), km kappa-mu product of the backfill (-), L effective
// length of pipe carrying the wheel load (in), P wheel load (lb).
//
// Cells outside the design range (a depth, diameter, length or stiffness of 0,
// a km of 0 or below, out-of-range option codes, values past the float range)
// never fail and never leave NaN or infinity in the design data:
//   - a 32-bit step beyond the float range saturates at +-FLT_MAX
//     (3.4028235E+38), and a 0/0 step gives 0;
//   - a 64-bit field that would overflow saturates at +-DBL_MAX, and one that
//     would be NaN is 0;
//   - a table row addressed by an option code outside the table reads 0.
// Each operation below names the further choices it makes for such cells.
#pragma once

#include <array>
#include <cstdint>

#include "design/iowa.h"

using OptionArray = std::array<int16_t, 17>;
using MaterialArray = std::array<float, 10>;
using WheelArray = std::array<double, 5>;
using BeddingArray = std::array<float, 9>;

// Newmark's influence value I of a uniformly loaded rectangle a x b (in) for
// the point at depth z (in) below one of its corners (dimensionless: the
// vertical pressure there is I x q for a load q on the rectangle).
//
//   A  = a^2 + z^2          B = b^2 + z^2          R2 = A + b^2
//   s  = z sqrt(R2 / (A B))
//   c  = sqrt(1 - s^2), or 1E-30 when 1 - s^2 <= 0 (a zero side; rounding
//        can make 1 - s^2 a little negative when a side is tiny against z)
//   t  = atan(s / c)
//   X  = (a b z / sqrt(R2)) (1/A + 1/B)
//   I  = 0.25 - (t - X) x 0.15915494
//
// For a, b > 0 this is (1/2pi) [atan(a b / (z R)) + (a b z / R)(1/A + 1/B)],
// R = sqrt(R2). 0.15915494 is the decimal used by the design method, not
// 1/(2 pi). The sides keep their signs: a negative a leaves t as it is and
// changes the sign of X, so I(-1, 1, 1) = -0.00855 while I(1, 1, 1) = 0.17522.
// A zero side gives 0.25 - atan(1E30) x 0.15915494 = 4.86E-9.
//
// Where these steps would overflow or divide 0 by 0 (a zero side at z = 0, a
// side beyond 1E154 in), the rectangle and depth are scaled by a power of two,
// which leaves every step's rounding as it is; if that still fails, or a side
// is 0, the value is the one of a zero side. A non-finite a, b or z gives 0.
double CornerInfluence(double a, double b, double z);

// Marston's trench load coefficient Cd (-) of a trench of width
// W = OD + TrenchAddition (in), km = KappaMu(OptBackfill):
//
//   Cd = (1 - e^(-2 km H / W)) / (2 km)
//
// formed as W, r = H / W, x = -2 km r, n = 1 - e^x (e^x 64-bit) and Cd = n / (2 km),
// each rounded to 32 bits.
//
// Without wall friction (km <= 0, or so small that n rounds to 0) Cd is the
// limit for km -> 0, Cd = H / W. H = W = 0 gives 0.
float TrenchLoadCoefficient(const MaterialArray& KappaMu, const float& TrenchAddition, const float& H,
                            const OptionArray& OptionIndex, const float& OD);

// Prism (geostatic) pressure on the pipe's crown, psi:
//
//   p = gamma H / 1728            gamma = BackfillUnitWt(OptBackfill), lb/ft^3
//
// gamma H / 1728 is 64-bit; p is rounded to 32 bits.
float PrismPressure(const float& H, const MaterialArray& BackfillUnitWt, const OptionArray& OptionIndex);

// Marston trench pressure, psi, for Cd = TrenchCd:
//
//   p = W (gamma Cd) / 1728       W = OD + TrenchAddition, in
//
// W, g = gamma Cd, W g and p are each rounded to 32 bits. (Marston's load
// Wd = Cd gamma W^2 spread over the pipe's diameter.)
float TrenchPressure(const float& TrenchCd, const MaterialArray& BackfillUnitWt, const OptionArray& OptionIndex,
                     const float& OD, const float& TrenchAddition);

// Live load on the pipe, lb per inch of pipe, by OptLiveLoadType; all 64-bit.
// Writes the working values HalfDiam = OD/2, LiveDepth = H, HalfLength = L/2
// (L = WheelDistIn(1)), and for custom wheels RectFar, RectSide, RectNear.
// C(a, b) below is CornerInfluence(a, b, H); P1 = WheelLoadLb(1).
//
//   1 Single Wheel       w = P1 x 4 C(L/2, OD/2) / L
//                        (the wheel over the centre of the loaded area L x OD)
//   2 2 Trucks Passing   w = P1 x [cos^5(atan(18/H)) + cos^5(atan(90/H))]
//                               x (OD/2 x 3 x 2) / (H^2 x 3.141592654)
//                        (Boussinesq: twice 3 OD / (2 pi H^2) for two wheels
//                        18 in and 90 in to the side)
//   3 H20 (H <= 96)      w = OD x [(0.011562 H^2 + (19.991 - 0.796 H))
//                                  - 0.000056102 H^3  (+ 0.77809 when H <= 48)]
//   4 E80 (H <= 360)     w = OD x [((0.0012659 H^2 + (33.586 - 0.34401 H))
//                                   - 0.0000015744 H^3) + 0.58056]
//   5 Airport (H <= 288) w = OD x [(0.00019272 H^2 + (15.664 - 0.10587 H))
//                                  + 0.25165]
//   6 Custom             w = S / L, S = P1 x 4 C(L/2, OD/2)
//                              + sum over wheels i = 2, 3, 4 with P_i > 0 and
//                                WheelDistIn(i) > 0 of
//                                P_i x max(0, 2 C(RectFar, RectSide) - 2 C(RectNear, RectSide))
//                        at distance d = WheelDistIn(2), WheelDistIn(3), or
//                        WheelDistIn(3) + WheelDistIn(4) from wheel 1;
//                        OptPipeDir 2 (along the pipe): far L/2 + d, side OD/2,
//                        near d - L/2; otherwise (across): far OD/2 + d,
//                        side L/2, near d - OD/2. The near side is negative
//                        when the wheel stands over the loaded area. The
//                        difference is never below 0 but for rounding, where
//                        both values are almost that of a zero side (a wheel
//                        far outside a tiny band): a wheel then adds 0.
//   any other code       w = 0
//
// The polynomials are the design pressures in psi for H in inches; beyond
// their depth limit (strict: 96, 360 and 288 in are still computed) w = 0.
// Types 1, 2 and 6 are then multiplied by the impact factor: ImpactFactor(4)
// when static (OptLoadMotion 1), else (1) for H <= 24, (2) for 24 < H <= 36,
// (3) for H > 36 in.
//
// Types 1 and 6 with an effective length L <= 0 give w = 0; type 2 at H = 0
// gives its limit 0 (both wheels stand to the side of the pipe).
void CalcLiveLoad(IOWA& d, const OptionArray& OptionIndex, const float& OD, const float& H,
                  const WheelArray& WheelLoadLb, const WheelArray& WheelDistIn, const WheelArray& ImpactFactor,
                  double& LiveLoad);

// Loads of one cell, lb per inch of pipe:
//
//   LiveLoad  = CalcLiveLoad when OptLiveLoad is 2, else 0
//   EarthLoad = p x OD   (64-bit, the exact product of two 32-bit values)
//
// with p = PrismPressure (OptLoadCondition 1), or TrenchCd :=
// TrenchLoadCoefficient then p = TrenchPressure (2), or p = 0 for any other
// code. TrenchCd changes only in the trench condition.
void CalcLoads(IOWA& d, const OptionArray& OptionIndex, const float& OD, const float& H, const WheelArray& WheelLoadLb,
               const WheelArray& WheelDistIn, const WheelArray& ImpactFactor, double& LiveLoad,
               const MaterialArray& BackfillUnitWt, const float& TrenchAddition, const MaterialArray& KappaMu,
               double& EarthLoad);

// Modified Iowa long-term deflection ratio (dY / OD, a fraction) of one cell:
//
//   We = EarthLoad / OD,  Wl = LiveLoad / OD       psi (left so in the record)
//   DeflRatio = (K DLF We + K Wl) / (0.061 E' + 0.149 PS)
//
// K = BeddingK(OptBedding), DLF = LagFactor, E' = SoilModulus (psi),
// PS = PipeStiffness (psi); formed in 64 bits, stored as 32. The loads come
// from CalcLoads; in the trench condition TrenchCd receives the cell's Cd.
//
// OD = 0 gives pressures of 0. A denominator of 0 gives +-FLT_MAX for a
// positive or negative numerator (an unsupported pipe deflects without
// bound, so the cell shows above any limit) and 0 for a numerator of 0.
void IowaDeflection(IOWA& d, const float& H, const float& OD, float& TrenchCd, const MaterialArray& BackfillUnitWt,
                    const OptionArray& OptionIndex, const MaterialArray& KappaMu, const float& TrenchAddition,
                    float& DeflRatio, const float& LagFactor, const BeddingArray& BeddingK, const float& PipeStiffness,
                    const float& SoilModulus, const WheelArray& WheelLoadLb, const WheelArray& WheelDistIn,
                    const WheelArray& ImpactFactor);

// Short forms: the cell of depth H and diameter d.CurDiamIn, with every other
// input and output the record's own field.
void CalcLoads(IOWA& d, float H);
void IowaDeflection(IOWA& d, float H);
