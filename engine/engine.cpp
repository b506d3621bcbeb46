#include "engine/engine.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>

// The printed figures depend on which steps are rounded to 32 bits and which
// are not, so the compiler must evaluate float and double in their own widths
// and must not reassociate or contract anything.
static_assert(FLT_EVAL_METHOD == 0, "the engine needs float and double evaluated in their own widths");
#if defined(__FAST_MATH__)
#error "the engine must not be built with -ffast-math"
#endif
#if defined(__clang__)
#pragma clang fp contract(off)
#elif defined(__GNUC__)
#pragma GCC optimize("fp-contract=off")  // no fused multiply-add where the CPU has one
#endif

namespace {

constexpr double kInvTwoPi = 0.15915494;  // the method's 1/(2 pi), as written
constexpr double kPi = 3.141592654;       // the method's pi, as written
constexpr double kNoSide = 1E-30;         // c of a rectangle with a zero side
constexpr double kCubicInches = 1728;     // in^3 per ft^3

// One 32-bit step: the 64-bit value rounded to a float. A single +, -, x or /
// of floats formed in double and rounded once gives the float operation's own
// result. Beyond the float range the step saturates; 0/0 gives 0.
float Single(double v)
{
    if (std::isnan(v)) return 0.0f;
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(v);
}

// A value written into a 64-bit field: saturates at +-DBL_MAX, NaN gives 0.
double Finite(double v)
{
    if (std::isnan(v)) return 0.0;
    if (std::isinf(v)) return v > 0 ? DBL_MAX : -DBL_MAX;
    return v;
}

// The influence value's own steps, exactly as the method writes them.
double NewmarkSteps(double a, double b, double z)
{
    const double A = a * a + z * z;
    const double B = b * b + z * z;
    const double R2 = A + b * b;
    const double s = z * std::sqrt(R2 / (A * B));
    const double q = 1 - s * s;
    const double c = q > 0 ? std::sqrt(q) : kNoSide;
    const double t = std::atan(s / c);
    const double X = (a * b * z / std::sqrt(R2)) * (1 / A + 1 / B);
    return 0.25 - (t - X) * kInvTwoPi;
}

// The value of a rectangle with a zero side: s = 1, c = 1E-30, X = 0.
double ZeroSideInfluence() { return 0.25 - std::atan(1 / kNoSide) * kInvTwoPi; }

// Cases where the steps overflow or meet 0/0. The value depends only on the
// ratios of a, b and z, and scaling by a power of two is exact, so a
// rectangle brought near unit size gives the same steps wherever the direct
// steps would have worked too.
double DegenerateCorner(double a, double b, double z)
{
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(z)) return 0;
    if (a == 0 || b == 0) return ZeroSideInfluence();
    const double largest = std::max({std::fabs(a), std::fabs(b), std::fabs(z)});
    const int e = std::ilogb(largest);
    const double v = NewmarkSteps(std::scalbn(a, -e), std::scalbn(b, -e), std::scalbn(z, -e));
    return std::isfinite(v) ? v : ZeroSideInfluence();
}

// Index of the impact factor for depth h.
int ImpactIndex(const OptionArray& OptionIndex, double h)
{
    if (OptionIndex[OptLoadMotion] == LoadMotionStatic) return 4;
    if (h <= 24) return 1;
    if (h <= 36) return 2;
    return 3;
}

}  // namespace

double CornerInfluence(double a, double b, double z)
{
    const double v = NewmarkSteps(a, b, z);
    return std::isfinite(v) ? v : DegenerateCorner(a, b, z);
}

float TrenchLoadCoefficient(const MaterialArray& KappaMu, const float& TrenchAddition, const float& H,
                            const OptionArray& OptionIndex, const float& OD)
{
    const float km = TableEntry(KappaMu, OptionIndex[OptBackfill]);
    const float W = Single(static_cast<double>(OD) + TrenchAddition);
    const float r = Single(static_cast<double>(H) / W);
    if (!(km > 0)) return r;
    const float x = Single(-2.0 * km * r);
    const float n = Single(1.0 - std::exp(static_cast<double>(x)));
    if (n == 0) return r;
    return Single(n / (2.0 * km));
}

float PrismPressure(const float& H, const MaterialArray& BackfillUnitWt, const OptionArray& OptionIndex)
{
    const float gamma = TableEntry(BackfillUnitWt, OptionIndex[OptBackfill]);
    return Single(static_cast<double>(gamma) * H / kCubicInches);
}

float TrenchPressure(const float& TrenchCd, const MaterialArray& BackfillUnitWt, const OptionArray& OptionIndex,
                     const float& OD, const float& TrenchAddition)
{
    const float gamma = TableEntry(BackfillUnitWt, OptionIndex[OptBackfill]);
    const float W = Single(static_cast<double>(OD) + TrenchAddition);
    const float g = Single(static_cast<double>(gamma) * TrenchCd);
    const float Wg = Single(static_cast<double>(W) * g);
    return Single(Wg / kCubicInches);
}

void CalcLiveLoad(IOWA& d, const OptionArray& OptionIndex, const float& OD, const float& H,
                  const WheelArray& WheelLoadLb, const WheelArray& WheelDistIn, const WheelArray& ImpactFactor,
                  double& LiveLoad)
{
    d.HalfDiam = Finite(static_cast<double>(OD) / 2);
    d.LiveDepth = Finite(H);
    d.HalfLength = Finite(WheelDistIn[1] / 2);
    LiveLoad = 0;

    const double L = WheelDistIn[1];
    const double P1 = WheelLoadLb[1];
    const double h = d.LiveDepth;
    const int type = OptionIndex[OptLiveLoadType];
    double w = 0;
    switch (type) {
    case LiveLoadSingleWheel:
        if (L > 0) w = P1 * 4 * CornerInfluence(d.HalfLength, d.HalfDiam, h) / L;
        break;
    case LiveLoadTwoTrucks:
        if (h != 0) {
            const double cosines = std::pow(std::cos(std::atan(18 / h)), 5) + std::pow(std::cos(std::atan(90 / h)), 5);
            const double fraction = (d.HalfDiam * 3 * 2) / (h * h * kPi);
            w = cosines * fraction * P1;
        }
        break;
    case LiveLoadH20:
        if (h <= 96) {
            double c = (0.011562 * (h * h) + (19.991 - 0.796 * h)) - 0.000056102 * (h * h * h);
            if (h <= 48) c += 0.77809;
            w = (d.HalfDiam + d.HalfDiam) * c;
        }
        break;
    case LiveLoadE80:
        if (h <= 360) {
            const double c = ((0.0012659 * (h * h) + (33.586 - 0.34401 * h)) - 0.0000015744 * (h * h * h)) + 0.58056;
            w = (d.HalfDiam + d.HalfDiam) * c;
        }
        break;
    case LiveLoadAirport:
        if (h <= 288) {
            const double c = (0.00019272 * (h * h) + (15.664 - 0.10587 * h)) + 0.25165;
            w = (d.HalfDiam + d.HalfDiam) * c;
        }
        break;
    case LiveLoadCustom:
        if (L > 0) {
            double S = P1 * 4 * CornerInfluence(d.HalfLength, d.HalfDiam, h);
            for (int i = 2; i <= 4; ++i) {
                if (!(WheelLoadLb[i] > 0 && WheelDistIn[i] > 0)) continue;
                const double dist = i == 4 ? WheelDistIn[3] + WheelDistIn[4] : WheelDistIn[i];
                if (OptionIndex[OptPipeDir] == DirectionEW) {
                    d.RectFar = Finite(d.HalfLength + dist);
                    d.RectSide = d.HalfDiam;
                    d.RectNear = Finite(dist - d.HalfLength);
                } else {
                    d.RectFar = Finite(d.HalfDiam + dist);
                    d.RectSide = d.HalfLength;
                    d.RectNear = Finite(dist - d.HalfDiam);
                }
                // The far corner's value is never below the near one's, but
                // for a wheel far outside a tiny band both are almost the
                // zero-side value and their difference can round below 0: a
                // wheel adds no load then, it never takes any away.
                const double difference =
                    2 * CornerInfluence(d.RectFar, d.RectSide, h) - 2 * CornerInfluence(d.RectNear, d.RectSide, h);
                S = S + WheelLoadLb[i] * std::max(difference, 0.0);
            }
            w = S / L;
        }
        break;
    default:
        break;
    }
    if (type != LiveLoadH20 && type != LiveLoadE80 && type != LiveLoadAirport)
        w = ImpactFactor[ImpactIndex(OptionIndex, h)] * w;
    LiveLoad = Finite(w);
}

void CalcLoads(IOWA& d, const OptionArray& OptionIndex, const float& OD, const float& H, const WheelArray& WheelLoadLb,
               const WheelArray& WheelDistIn, const WheelArray& ImpactFactor, double& LiveLoad,
               const MaterialArray& BackfillUnitWt, const float& TrenchAddition, const MaterialArray& KappaMu,
               double& EarthLoad)
{
    LiveLoad = 0;
    EarthLoad = 0;
    if (OptionIndex[OptLiveLoad] == LiveLoadYes)
        CalcLiveLoad(d, OptionIndex, OD, H, WheelLoadLb, WheelDistIn, ImpactFactor, LiveLoad);

    float p = 0;
    switch (OptionIndex[OptLoadCondition]) {
    case LoadConditionPrism:
        p = PrismPressure(H, BackfillUnitWt, OptionIndex);
        break;
    case LoadConditionTrench:
        d.TrenchCd = TrenchLoadCoefficient(KappaMu, TrenchAddition, H, OptionIndex, OD);
        p = TrenchPressure(d.TrenchCd, BackfillUnitWt, OptionIndex, OD, TrenchAddition);
        break;
    default:
        break;
    }
    EarthLoad = Finite(static_cast<double>(p) * OD);
}

void IowaDeflection(IOWA& d, const float& H, const float& OD, float& TrenchCd, const MaterialArray& BackfillUnitWt,
                    const OptionArray& OptionIndex, const MaterialArray& KappaMu, const float& TrenchAddition,
                    float& DeflRatio, const float& LagFactor, const BeddingArray& BeddingK, const float& PipeStiffness,
                    const float& SoilModulus, const WheelArray& WheelLoadLb, const WheelArray& WheelDistIn,
                    const WheelArray& ImpactFactor)
{
    CalcLoads(d, OptionIndex, OD, H, WheelLoadLb, WheelDistIn, ImpactFactor, d.LiveLoad, BackfillUnitWt, TrenchAddition,
              KappaMu, d.EarthLoad);
    if (OptionIndex[OptLoadCondition] == LoadConditionTrench) TrenchCd = d.TrenchCd;

    if (OD == 0) {
        d.LiveLoad = 0;
        d.EarthLoad = 0;
    } else {
        d.LiveLoad = Finite(d.LiveLoad / OD);
        d.EarthLoad = Finite(d.EarthLoad / OD);
    }

    const double K = TableEntry(BeddingK, OptionIndex[OptBedding]);
    const double numerator = K * LagFactor * d.EarthLoad + K * d.LiveLoad;
    const double denominator = 0.061 * SoilModulus + 0.149 * PipeStiffness;
    double ratio = 0;
    if (denominator != 0) ratio = numerator / denominator;
    else if (numerator != 0) ratio = std::copysign(std::numeric_limits<double>::infinity(), numerator);
    DeflRatio = Single(ratio);
}

void CalcLoads(IOWA& d, float H)
{
    CalcLoads(d, d.OptionIndex, d.CurDiamIn, H, d.WheelLoadLb, d.WheelDistIn, d.ImpactFactor, d.LiveLoad,
              d.BackfillUnitWt, d.TrenchAddition, d.KappaMu, d.EarthLoad);
}

void IowaDeflection(IOWA& d, float H)
{
    IowaDeflection(d, H, d.CurDiamIn, d.TrenchCd, d.BackfillUnitWt, d.OptionIndex, d.KappaMu, d.TrenchAddition,
                   d.DeflRatio, d.LagFactor, d.BeddingK, d.PipeStiffness, d.SoilModulus, d.WheelLoadLb, d.WheelDistIn,
                   d.ImpactFactor);
}
