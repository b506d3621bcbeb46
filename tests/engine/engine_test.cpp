#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "design/iowa.h"
#include "design/numtext.h"
#include "design/startvalues.h"
#include "engine/engine.h"

namespace {

// The start values of a fresh run, with a 10 in pipe in the cell.
IOWA Started()
{
    // The expected figures below rest on these start values: backfill code 3 at 120 pcf, a trench
    // 12 in wider than the pipe, an effective length of 36 in, prism load and no live load. A
    // changed default therefore shows up as failures all through these tests.
    IOWA d{};
    LoadDefaultOptions(d);
    SetStartValues(d);
    d.CurDiamIn = 10;
    return d;
}

IOWA WithLiveLoad(int type, int motion = 2)
{
    // Types 1 to 6 are the single wheel, 2 trucks, H20, E80, airport and custom loads. Motion 2 is
    // moving and 1 is static. The type has no effect unless OptLiveLoad is 2.
    IOWA d = Started();
    d.Opt(OptLiveLoad) = 2;
    d.Opt(OptLiveLoadType) = static_cast<int16_t>(type);
    d.Opt(OptLoadMotion) = static_cast<int16_t>(motion);
    return d;
}

// Custom load with wheel 1 at its start value and wheel 2 as given.
IOWA CustomLoad(int pipeDir, double load2, double spacing2)
{
    // Motion stays at moving, so the result includes the impact factor for the depth. Pipe
    // direction 2 puts the spacing along the pipe and 1 across it.
    IOWA d = WithLiveLoad(6);
    d.Opt(OptPipeDir) = static_cast<int16_t>(pipeDir);
    d.WheelLoadLb[2] = load2;
    d.WheelDistIn[2] = spacing2;
    return d;
}

// Live load of a cell in lb per inch of pipe.
double LiveLoadOf(IOWA d, float H)
{
    // Runs on the caller's copy, so the fields the engine writes are lost here. A test that wants
    // to see them must call CalcLoads on its own record.
    CalcLoads(d, H);
    return d.LiveLoad;
}

// Live load of a cell in psi, as the deflection calculation leaves it: for the
// polynomial loads this is the coefficient c itself.
double LivePressureOf(IOWA d, float H)
{
    // IowaDeflection divides the load per inch by the outside diameter. With the 10 in pipe,
    // 30.729 lb per inch would come back as 3.0729 psi.
    IowaDeflection(d, H);
    return d.LiveLoad;
}

// Half a unit of the last digit of a printed figure: "0.17522" gives 5E-6,
// "122.140" 5E-4, "4.86E-9" 5E-12.
double HalfUnitOfLastDigit(const std::string& printed)
{
    // The exponent moves the last digit: "4.86E-9" has two decimals and exponent -9, so the result
    // is 0.5 x 10^(-9 - 2) = 5E-12. Without a point the decimals count as 0, so "0" would give
    // 0.5.
    const size_t e = printed.find_first_of("eE");
    const std::string mantissa = printed.substr(0, e);
    const int exponent = e == std::string::npos ? 0 : std::stoi(printed.substr(e + 1));
    const size_t dot = mantissa.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(mantissa.size() - dot - 1);
    return 0.5 * std::pow(10.0, exponent - decimals);
}

// The figure is kept as text because its count of digits sets the tolerance, and a number would
// lose trailing zeros such as those of "122.140". The value is a function, so it is computed only
// when the loop reaches the case.
struct PrintedCase {
    const char* name;
    std::function<double()> value;
    const char* printed;
};

// The worked values of the method. A computed value must round to the printed
// digits: |value - printed| <= half a unit of the last printed digit (relative
// to the printed figure, 0.5 x 10^-decimals). A printed 0 must be exactly 0.
TEST(Engine, WorkedValues)
{
    const PrintedCase cases[] = {
        {"corner (1, 1, 1)", [] { return CornerInfluence(1, 1, 1); }, "0.17522"},
        {"corner (-1, 1, 1)", [] { return CornerInfluence(-1, 1, 1); }, "-0.00855"},
        {"corner (0, 1, 1), zero side", [] { return CornerInfluence(0, 1, 1); }, "4.86E-9"},

        {"prism pressure, 120 pcf, 24 in",
         [] {
             // 120 x 24 / 1728 = 1.66667 psi, where 1728 turns pounds per cubic foot into pounds
             // per cubic inch. The next case multiplies this by the 10 in diameter to get 16.6667
             // lb per inch.
             const IOWA d = Started();
             return PrismPressure(24.0f, d.BackfillUnitWt, d.OptionIndex);
         },
         "1.66667"},
        {"prism earth load, 24 in",
         [] {
             IOWA d = Started();
             CalcLoads(d, 24);
             return d.EarthLoad;
         },
         "16.6667"},
        {"deflection ratio, prism, 24 in, no live load",
         [] {
             IOWA d = Started();
             IowaDeflection(d, 24);
             return static_cast<double>(d.DeflRatio);
         },
         "0.0024563"},

        {"trench Cd, 24 in",
         [] {
             // Load condition 2 selects the trench formula. The trench is 10 + 12 = 22 in wide, so
             // H / W is 24 / 22 = 1.0909, and wall friction brings Cd down to 0.91613.
             IOWA d = Started();
             d.Opt(OptLoadCondition) = 2;
             CalcLoads(d, 24);
             return static_cast<double>(d.TrenchCd);
         },
         "0.91613"},
        {"trench pressure, 24 in",
         [] {
             IOWA d = Started();
             d.Opt(OptLoadCondition) = 2;
             IowaDeflection(d, 24);
             return d.EarthLoad;
         },
         "1.39965"},
        {"trench earth load, 24 in",
         [] {
             // The same cell as the trench pressure above, read in the other unit: 1.39965 psi x
             // 10 in = 13.9965 lb per inch.
             IOWA d = Started();
             d.Opt(OptLoadCondition) = 2;
             CalcLoads(d, 24);
             return d.EarthLoad;
         },
         "13.9965"},

        {"H20 c at 47 in", [] { return LivePressureOf(WithLiveLoad(3), 47); }, "3.0729"},
        {"H20 c at 48 in", [] { return LivePressureOf(WithLiveLoad(3), 48); }, "2.9955"},
        {"H20 c at 49 in", [] { return LivePressureOf(WithLiveLoad(3), 49); }, "2.1470"},
        {"H20 c at 96 in", [] { return LivePressureOf(WithLiveLoad(3), 96); }, "0.49493"},
        {"H20 c at 97 in", [] { return LivePressureOf(WithLiveLoad(3), 97); }, "0"},
        {"E80 c at 360 in", [] { return LivePressureOf(WithLiveLoad(4), 360); }, "0.92839"},
        {"E80 c at 361 in", [] { return LivePressureOf(WithLiveLoad(4), 361); }, "0"},
        {"Airport c at 288 in", [] { return LivePressureOf(WithLiveLoad(5), 288); }, "1.41006"},
        {"Airport c at 289 in", [] { return LivePressureOf(WithLiveLoad(5), 289); }, "0"},

        {"single wheel, moving, 24 in", [] { return LiveLoadOf(WithLiveLoad(1), 24); }, "122.140"},
        {"single wheel, moving, 25 in", [] { return LiveLoadOf(WithLiveLoad(1), 25); }, "98.177"},
        {"single wheel, moving, 37 in", [] { return LiveLoadOf(WithLiveLoad(1), 37); }, "46.319"},
        {"single wheel, static, 24 in", [] { return LiveLoadOf(WithLiveLoad(1, 1), 24); }, "90.474"},

        {"2 trucks, moving, 24 in", [] { return LiveLoadOf(WithLiveLoad(2), 24); }, "117.748"},
        {"2 trucks, static, 24 in", [] { return LiveLoadOf(WithLiveLoad(2, 1), 24); }, "87.221"},
        {"2 trucks, moving, 48 in", [] { return LiveLoadOf(WithLiveLoad(2), 48); }, "49.256"},

        {"custom, wheel 2 at 72 in along the pipe", [] { return LiveLoadOf(CustomLoad(2, 16000, 72), 48); }, "31.5036"},
        {"custom, wheel 2 at 72 in across the pipe", [] { return LiveLoadOf(CustomLoad(1, 16000, 72), 48); },
         "31.2133"},
        {"custom, wheel 2 at 10 in along the pipe", [] { return LiveLoadOf(CustomLoad(2, 16000, 10), 48); }, "52.0564"},
        {"custom, wheel 2 at 10 in along: near side",
         [] {
             // The near side is the wheel's distance less half the effective length, 10 - 18 = -8.
             // It is negative because the wheel stands over the loaded length, and the sign has to
             // reach CornerInfluence for the corners to combine correctly.
             IOWA d = CustomLoad(2, 16000, 10);
             CalcLoads(d, 48);
             return d.RectNear;
         },
         "-8.0000000000"},
        // A wheel that adds nothing leaves exactly the load of wheel 1 alone,
        // which is the single wheel's.
        {"custom wheel with a load but a spacing of 0 adds nothing",
         [] { return LiveLoadOf(CustomLoad(2, 16000, 0), 48) - LiveLoadOf(WithLiveLoad(1), 48); }, "0"},
        {"custom wheel with a spacing but a load of 0 adds nothing",
         [] { return LiveLoadOf(CustomLoad(2, 0, 72), 48) - LiveLoadOf(WithLiveLoad(1), 48); }, "0"},
    };
    for (const PrintedCase& c : cases) {
        const double value = c.value();
        const double printed = std::stod(c.printed);
        // A printed 0 needs its own branch because the half unit of "0" is 0.5, which would accept
        // a live load that should have been cut off entirely.
        if (printed == 0) EXPECT_EQ(value, 0.0) << c.name;
        else EXPECT_NEAR(value, printed, HalfUnitOfLastDigit(c.printed)) << c.name;
    }
}

// Wheel 4 stands at WheelDistIn(3) + WheelDistIn(4), but only its own spacing
// decides whether it is counted; wheels 2 and 3 are tested the same way.
TEST(Engine, CustomWheelsThatCount)
{
    // Used as the baseline because a custom load in which only wheel 1 counts must equal the
    // single wheel bit for bit.
    const double wheel1Alone = LiveLoadOf(WithLiveLoad(1), 48);

    // Wheel 2 gets neither load nor spacing, so any gain over the baseline can come only from
    // wheel 4.
    IOWA d = CustomLoad(2, 0, 0);
    d.WheelDistIn[3] = 72;  // wheel 3 without a load
    d.WheelLoadLb[4] = 16000;
    d.WheelDistIn[4] = 0;
    EXPECT_EQ(LiveLoadOf(d, 48), wheel1Alone) << "wheel 4 with its own spacing 0";

    d.WheelDistIn[4] = -5;
    EXPECT_EQ(LiveLoadOf(d, 48), wheel1Alone) << "wheel 4 with a negative spacing";

    // Wheel 4 at 72 + 0.001 in counts and lands where wheel 2 at 72.001 in would.
    d.WheelDistIn[4] = 0.001;
    // The engine forms 72 + 0.001 by addition, which may round differently from the literal
    // 72.001, hence the small tolerance below.
    IOWA two = CustomLoad(2, 16000, 72.001);
    EXPECT_NEAR(LiveLoadOf(d, 48), LiveLoadOf(two, 48), 1e-9);
    // Needed beside the comparison above, which would also pass if wheels 2 and 4 were both
    // ignored.
    EXPECT_GT(LiveLoadOf(d, 48), wheel1Alone);

    // The stored spacings stay as they were.
    CalcLoads(d, 48);
    // The record itself was passed to CalcLoads just before, since LiveLoadOf would have changed
    // only a copy. An engine that stored the summed position 72.001 in entry 4 would fail here.
    EXPECT_EQ(d.WheelDistIn[3], 72.0);
    EXPECT_EQ(d.WheelDistIn[4], 0.001);
}

TEST(Engine, ImpactFactorBands)
{
    struct Band {
        float H;
        int motion;
        double factor;
    };
    // The smallest float above 24 in. It shows that 24 itself still belongs to the first band and
    // that the second begins directly after it, with no gap or overlap.
    const float just = std::nextafter(24.0f, 100.0f);
    const Band bands[] = {
        {24, 2, 2},  {just, 2, 3}, {36, 2, 3},  {std::nextafter(36.0f, 100.0f), 2, 5},
        {200, 2, 5}, {24, 1, 7},   {200, 1, 7},
    };
    for (int type : {1, 2, 6}) {
        for (const Band& b : bands) {
            IOWA plain = WithLiveLoad(type, b.motion);
            // Entry 0 is a filler, as the factors are numbered from 1: moving loads use 1 up to 24
            // in, 2 up to 36 in and 3 below that, and static loads use 4 at either depth tried.
            plain.ImpactFactor = {0, 1, 1, 1, 1};
            IOWA weighted = plain;
            // The four weights differ, so the ratio to the unweighted load tells which entry was
            // used. At 36 in and moving, the load must come out 3 times the plain one.
            weighted.ImpactFactor = {0, 2, 3, 5, 7};
            EXPECT_DOUBLE_EQ(LiveLoadOf(weighted, b.H), b.factor * LiveLoadOf(plain, b.H))
                << "type " << type << ", H " << b.H << ", motion " << b.motion;
        }
    }
    // The polynomial loads take none.
    for (int type : {3, 4, 5}) {
        IOWA plain = WithLiveLoad(type);
        plain.ImpactFactor = {0, 1, 1, 1, 1};
        IOWA weighted = plain;
        weighted.ImpactFactor = {0, 2, 3, 5, 7};
        // 30 in lies within the depth limits of all three types (96, 360 and 288 in), so loads
        // that are not 0 are being compared.
        EXPECT_EQ(LiveLoadOf(weighted, 30), LiveLoadOf(plain, 30)) << "type " << type;
    }
}

TEST(Engine, DepthLimitsAreStrict)
{
    // Gives the next float towards 1000, so the pairs below differ by one step: the limit depth
    // still carries a load and the next depth carries none. The argument must stay below 1000, or
    // the step would go upwards no longer.
    auto above = [](float H) { return std::nextafter(H, 1000.0f); };
    EXPECT_GT(LivePressureOf(WithLiveLoad(3), 96), 0.0);
    EXPECT_EQ(LivePressureOf(WithLiveLoad(3), above(96)), 0.0);
    EXPECT_GT(LivePressureOf(WithLiveLoad(4), 360), 0.0);
    EXPECT_EQ(LivePressureOf(WithLiveLoad(4), above(360)), 0.0);
    EXPECT_GT(LivePressureOf(WithLiveLoad(5), 288), 0.0);
    EXPECT_EQ(LivePressureOf(WithLiveLoad(5), above(288)), 0.0);
    // H20 drops by 0.77809 psi just above 48 in.
    EXPECT_NEAR(LivePressureOf(WithLiveLoad(3), 48) - LivePressureOf(WithLiveLoad(3), above(48)), 0.77809, 1e-5);
}

// What the result tables print for a cell: a load in Lb / Ft with "0.0", a
// deflection in percent with "0.00".
std::string PrintedLoad(IOWA d, float H)
{
    CalcLoads(d, H);
    return FormatPattern(static_cast<double>(d.LoadUnitFactor[LoadUnitLbFt]) * (d.EarthLoad + d.LiveLoad), 1);
}

std::string PrintedPercent(IOWA d, float H)
{
    IowaDeflection(d, H);
    // The product is formed in 64 bits and then narrowed to float before rounding to two decimals.
    // The 64-bit comparison in the test below narrows at the same point, so the two differ only in
    // how the earth load was formed. A ratio of 0.0024563 prints as 0.25.
    return FormatPattern(static_cast<float>(d.DeflRatio * 100.0), 2);
}

// The earth pressure (psi) with every step kept in 64 bits, as it must not be.
double EarthPressureAllDouble(const IOWA& d, float H)
{
    // The table entries are floats, but widening them first makes every later step a double.
    // Condition 1 is the prism, and any other value falls through to the trench formula, so
    // callers should pass only 1 or 2.
    const double gamma = d.BackfillUnitWt[d.Opt(OptBackfill)];
    if (d.Opt(OptLoadCondition) == 1) return gamma * H / 1728;
    const double km = d.KappaMu[d.Opt(OptBackfill)];
    const double W = static_cast<double>(d.CurDiamIn) + d.TrenchAddition;
    // The same closed form as the engine's Cd, without its handling of a kappa-mu or width of 0,
    // so it suits only ordinary cells.
    const double Cd = (1 - std::exp(-2 * km * (H / W))) / (2 * km);
    return W * (gamma * Cd) / 1728;
}

// Cells whose printed figure depends on the 32-bit steps of the earth load:
// forming them in 64 bits instead prints another figure.
TEST(Engine, SinglePrecisionStepsShowInThePrintedFigures)
{
    struct Cell {
        const char* what;
        int condition;
        float H;
        float OD;
        bool percent;
        const char* printed;
        // Also checked, to prove that the cell is still sensitive. If changed start values made
        // both figures equal, the test would no longer detect a lost 32-bit step, and one of the
        // two checks fails instead.
        const char* printedAllDouble;
    };
    // These cells sit next to a rounding boundary. The first works out as 120 x 60 / 1728 x 10.975
    // x 12 = 548.75, midway between 548.7 and 548.8, so the tiny error of a 32-bit step decides
    // the printed digit.
    const Cell cells[] = {
        {"prism load, 5 Ft, OD 10.975 in", 1, 60, 10.975f, false, "548.7", "548.8"},
        {"trench load, 16 Ft, OD 48 in", 2, 192, 48, false, "4743.0", "4742.9"},
        {"trench deflection, 98 in, OD 94.5 in", 2, 98, 94.5f, true, "0.86", "0.87"},
    };
    for (const Cell& c : cells) {
        IOWA d = Started();
        d.Opt(OptLoadCondition) = static_cast<int16_t>(c.condition);
        d.CurDiamIn = c.OD;
        const double pressure = EarthPressureAllDouble(d, c.H);
        std::string allDouble;
        if (c.percent) {
            const double K = d.BeddingK[d.Opt(OptBedding)];
            // There is no live load in these cells, so only the earth term appears. The ratio is
            // narrowed to float as in the record, leaving the pressure as the only 64-bit
            // difference.
            const float ratio =
                static_cast<float>(K * d.LagFactor * pressure / (0.061 * d.SoilModulus + 0.149 * d.PipeStiffness));
            allDouble = FormatPattern(static_cast<float>(ratio * 100.0), 2);
            EXPECT_EQ(PrintedPercent(d, c.H), c.printed) << c.what;
        } else {
            allDouble = FormatPattern(12.0 * pressure * c.OD, 1);
            EXPECT_EQ(PrintedLoad(d, c.H), c.printed) << c.what;
        }
        EXPECT_EQ(allDouble, c.printedAllDouble) << c.what;
    }
}

TEST(Engine, LoadsAndStateBetweenCells)
{
    IOWA d = WithLiveLoad(1);
    // A marker that no step of a prism cell should overwrite.
    d.TrenchCd = 7;
    CalcLoads(d, 24);
    EXPECT_EQ(d.TrenchCd, 7.0f) << "a prism cell leaves TrenchCd alone";
    EXPECT_EQ(d.HalfDiam, 5.0);
    EXPECT_EQ(d.LiveDepth, 24.0);
    // Half of the 36 in effective length, as HalfDiam is half of the 10 in diameter.
    EXPECT_EQ(d.HalfLength, 18.0);
    const double live = d.LiveLoad;
    const double earth = d.EarthLoad;

    // The deflection cell leaves both loads in psi.
    IowaDeflection(d, 24);
    // Exact equality holds because the engine makes this very division. Reading LiveLoad after
    // IowaDeflection as if it were still lb per inch would be wrong by a factor of the diameter.
    EXPECT_EQ(d.LiveLoad, live / 10);
    EXPECT_EQ(d.EarthLoad, earth / 10);
    const double K = d.BeddingK[8];
    // The lag factor multiplies the earth pressure alone. The live pressure enters with the
    // bedding constant only.
    EXPECT_EQ(d.DeflRatio, static_cast<float>((K * d.LagFactor * d.EarthLoad + K * d.LiveLoad) /
                                              (0.061 * d.SoilModulus + 0.149 * d.PipeStiffness)));

    // Without a live load the next cell starts from 0 again.
    d.Opt(OptLiveLoad) = 1;
    // LiveLoad still holds the psi value of the previous cell here, so CalcLoads must clear it and
    // not merely skip the calculation.
    CalcLoads(d, 24);
    EXPECT_EQ(d.LiveLoad, 0.0);

    // A trench cell writes Cd into the record and into the deflection's own argument.
    d.Opt(OptLoadCondition) = 2;
    // Both start at -1 so that an argument the call leaves unwritten fails the checks below.
    float cd = -1;
    float ratio = -1;
    IowaDeflection(d, 24, d.CurDiamIn, cd, d.BackfillUnitWt, d.OptionIndex, d.KappaMu, d.TrenchAddition, ratio,
                   d.LagFactor, d.BeddingK, d.PipeStiffness, d.SoilModulus, d.WheelLoadLb, d.WheelDistIn,
                   d.ImpactFactor);
    EXPECT_NEAR(cd, 0.91613, 5e-6);
    EXPECT_EQ(d.TrenchCd, cd);
    EXPECT_GT(ratio, 0.0f);

    // An unknown load condition gives no earth load.
    d.Opt(OptLoadCondition) = 3;
    CalcLoads(d, 24);
    EXPECT_EQ(d.EarthLoad, 0.0);
}

// Cells outside the design range, and what each gives.
TEST(Engine, BrokenPreconditionsGiveChosenValues)
{
    struct Case {
        const char* name;
        std::function<double()> value;
        // Compared exactly, so each expression must round as the engine does. 24.0f / 22.0f is
        // divided in float and then widened; 24.0 / 22.0 would differ in the later digits and
        // fail.
        double expected;
    };
    const Case cases[] = {
        {"single wheel with L = 0: no live load",
         [] {
             IOWA d = WithLiveLoad(1);
             // Entry 1 holds the effective length L, not a spacing. The load is spread over it, so
             // a length of 0 would mean a division by 0.
             d.WheelDistIn[1] = 0;
             return LiveLoadOf(d, 24);
         },
         0},
        {"custom with L < 0: no live load",
         [] {
             IOWA d = CustomLoad(2, 16000, 72);
             // Wheel 2 has a valid load and spacing, yet the length is shared by all the wheels,
             // so a bad L removes the whole live load.
             d.WheelDistIn[1] = -36;
             return LiveLoadOf(d, 24);
         },
         0},
        {"2 trucks at H = 0: the limit 0", [] { return LiveLoadOf(WithLiveLoad(2), 0); }, 0},
        {"single wheel at H = 0: the whole wheel on L", [] { return LiveLoadOf(WithLiveLoad(1), 0); },
         16000.0 / 36 * 1.35},
        {"kappa-mu 0: Cd = H / W",
         [] {
             IOWA d = Started();
             // Entry 3 is the one the start backfill code selects. The formula divides by 2 x
             // kappa-mu, and H / W is its limit as kappa-mu goes to 0: no wall friction, so the
             // full prism weight.
             d.KappaMu[3] = 0;
             return static_cast<double>(
                 TrenchLoadCoefficient(d.KappaMu, d.TrenchAddition, 24.0f, d.OptionIndex, d.CurDiamIn));
         },
         static_cast<double>(24.0f / 22.0f)},
        {"kappa-mu below 0: Cd = H / W",
         [] {
             IOWA d = Started();
             d.KappaMu[3] = -0.2f;
             return static_cast<double>(
                 TrenchLoadCoefficient(d.KappaMu, d.TrenchAddition, 24.0f, d.OptionIndex, d.CurDiamIn));
         },
         static_cast<double>(24.0f / 22.0f)},
        {"kappa-mu so small that 1 - e^x is 0: Cd = H / W",
         [] {
             IOWA d = Started();
             // The exponent is about -2E-30, so e^x rounds to exactly 1 and the plain formula
             // would give 0 / (2E-30) = 0 instead of 1.0909.
             d.KappaMu[3] = 1e-30f;
             return static_cast<double>(
                 TrenchLoadCoefficient(d.KappaMu, d.TrenchAddition, 24.0f, d.OptionIndex, d.CurDiamIn));
         },
         static_cast<double>(24.0f / 22.0f)},
        {"trench with H = 0 and W = 0: Cd = 0",
         [] {
             IOWA d = Started();
             d.CurDiamIn = 0;
             d.TrenchAddition = 0;
             return static_cast<double>(
                 TrenchLoadCoefficient(d.KappaMu, d.TrenchAddition, 0.0f, d.OptionIndex, d.CurDiamIn));
         },
         0},
        {"deflection with OD = 0: pressures 0",
         [] {
             // Turning lb per inch into psi would divide by a diameter of 0. Adding the three
             // results checks them together, since a NaN in one makes the sum NaN and fails the
             // comparison.
             IOWA d = WithLiveLoad(1);
             d.CurDiamIn = 0;
             IowaDeflection(d, 24);
             return d.LiveLoad + d.EarthLoad + d.DeflRatio;
         },
         0},
        {"E' = PS = 0 with a load: the largest float",
         [] {
             IOWA d = Started();
             // The stiffness sum below the fraction becomes 0. With a load the ratio would be
             // infinite, so the largest float stands for it; the next case has H = 0, where 0 / 0
             // must give 0.
             d.SoilModulus = 0;
             d.PipeStiffness = 0;
             IowaDeflection(d, 24);
             return static_cast<double>(d.DeflRatio);
         },
         FLT_MAX},
        {"E' = PS = 0 without a load: 0",
         [] {
             IOWA d = Started();
             d.SoilModulus = 0;
             d.PipeStiffness = 0;
             IowaDeflection(d, 0);
             return static_cast<double>(d.DeflRatio);
         },
         0},
        {"prism pressure beyond the float range: the largest float",
         [] {
             IOWA d = Started();
             // FLT_MAX x 1E30 does not fit a float, and the result is capped instead of becoming
             // infinite.
             d.BackfillUnitWt[3] = FLT_MAX;
             return static_cast<double>(PrismPressure(1e30f, d.BackfillUnitWt, d.OptionIndex));
         },
         FLT_MAX},
        {"live load beyond the double range: the largest double",
         [] {
             IOWA d = WithLiveLoad(1);
             d.WheelLoadLb[1] = 1e308;
             return LiveLoadOf(d, 24);
         },
         DBL_MAX},
        {"backfill code outside the table: no earth load",
         [] {
             IOWA d = Started();
             // The table is used from entry 1 to 9, so code 0 must not be looked up.
             d.Opt(OptBackfill) = 0;
             CalcLoads(d, 24);
             return d.EarthLoad;
         },
         0},
        {"corner with a zero side at z = 0: the zero-side value", [] { return CornerInfluence(0, 1, 0); },
         CornerInfluence(0, 1, 1)},
        // Here 1 - s^2 rounds to -4.4E-16; without the guard c would be NaN.
        {"corner with a zero side where 1 - s^2 < 0", [] { return CornerInfluence(0, 5, 239); },
         CornerInfluence(0, 1, 1)},
        {"corner of a rectangle beyond 1E154 in: scaled, same value",
         [] { return CornerInfluence(std::ldexp(3.0, 700), std::ldexp(5.0, 700), std::ldexp(7.0, 700)); },
         CornerInfluence(3, 5, 7)},
        {"corner under a huge shallow rectangle: 0.25", [] { return CornerInfluence(1e200, 1e200, 1); }, 0.25},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value(), c.expected) << c.name;

    // A custom wheel exactly half the effective length from the centre has a
    // near side of 0 and still adds a finite load.
    IOWA d = CustomLoad(2, 16000, 18);
    // The near side is 18 - 18 = 0. With a half diameter of 5 and a depth of 239, this has the
    // same numbers as the zero-side corner (0, 5, 239) in the table above, now reached through a
    // whole cell.
    CalcLoads(d, 239);
    EXPECT_EQ(d.RectNear, 0.0);
    EXPECT_TRUE(std::isfinite(d.LiveLoad));
    EXPECT_GT(d.LiveLoad, LiveLoadOf(WithLiveLoad(1), 239));
}

// Random cells over every path, from tiny to huge inputs, some of them not
// even finite: no result and no field the engine writes is NaN or infinite.
class Dice {
public:
    // The fixed seed lets a failing cell be found again by its number in the same build. Adding or
    // removing a draw shifts all the later ones and so changes the cells.
    explicit Dice(uint64_t seed) : gen_(seed) {}

    // Both ends are included and lo must not exceed hi: Int(0, 49) takes the remainder by 50 and
    // gives 0 to 49.
    int Int(int lo, int hi) { return lo + static_cast<int>(gen_() % static_cast<uint64_t>(hi - lo + 1)); }
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53. The
    // result is at least 0 and below 1.
    double Unit() { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }

    // 0, an ordinary value, or one of any size between 2^lo and 2^hi, either sign;
    // now and then infinite or NaN.
    double Wide(int lo, int hi, double ordinary)
    {
        // Of the 50 kinds, 0 to 2 are the special values, 3 to 24 give an ordinary size and 25 to
        // 49 a random power of two. Ordinary cells are thus kept frequent enough to reach the
        // normal paths.
        const int kind = Int(0, 49);
        if (kind == 0) return 0;
        if (kind == 1) return std::numeric_limits<double>::infinity() * (Int(0, 1) ? 1 : -1);
        if (kind == 2) return std::numeric_limits<double>::quiet_NaN();
        const double sign = Int(0, 3) == 0 ? -1 : 1;
        if (kind < 25) return sign * ordinary * Unit();
        return sign * std::ldexp(1 + Unit(), Int(lo, hi));
    }
    float WideFloat(double ordinary)
    {
        // The exponents run from the smallest denormal float to the largest power of two. A draw
        // near 2 x 2^127 can still exceed FLT_MAX, and converting such a double to float is
        // undefined, so it is clamped first. Infinity and NaN pass through on purpose.
        const double v = Wide(-149, 127, ordinary);
        if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return v > 0 ? FLT_MAX : -FLT_MAX;
        return static_cast<float>(v);
    }
    double WideDouble(double ordinary) { return Wide(-1074, 1023, ordinary); }

private:
    std::mt19937_64 gen_;
};

void ExpectWrittenFieldsFinite(const IOWA& d, int cell)
{
    // Only what the engine writes is checked, as the inputs in the same record may be NaN by
    // design. The cell number is added to the message to identify the failing draw.
    EXPECT_TRUE(std::isfinite(d.TrenchCd)) << cell;
    EXPECT_TRUE(std::isfinite(d.LiveLoad)) << cell;
    EXPECT_TRUE(std::isfinite(d.EarthLoad)) << cell;
    EXPECT_TRUE(std::isfinite(d.DeflRatio)) << cell;
    EXPECT_TRUE(std::isfinite(d.HalfLength)) << cell;
    EXPECT_TRUE(std::isfinite(d.HalfDiam)) << cell;
    EXPECT_TRUE(std::isfinite(d.LiveDepth)) << cell;
    EXPECT_TRUE(std::isfinite(d.RectFar)) << cell;
    EXPECT_TRUE(std::isfinite(d.RectSide)) << cell;
    EXPECT_TRUE(std::isfinite(d.RectNear)) << cell;
}

// A custom wheel adds load, never takes any away: for a wheel far outside a
// tiny band the two corner values it is the difference of are both almost the
// zero-side value, and the difference can round below 0.
TEST(Engine, AWheelNeverTakesLoadAway)
{
    struct Case {
        const char* name;
        int pipeDir;
        double load2, spacing2;  // lb, in
        double length;           // L, in
        float od, h;             // in
    };
    // Wheel 1 without a load, wheel 2 at 3.4E38 lb 17 ft away, a band of
    // 0.0001 ft by 0.001 in at 1363 ft.
    const Case cases[] = {
        {"across the pipe", 1, 3.4e38, 204, 0.0012, 0.001f, 16356},
        {"along the pipe", 2, 3.4e38, 204, 0.0012, 0.001f, 16356},
        {"across, a tiny band at 100 ft", 1, 16000, 1, 1e-6, 1e-6f, 1200},
    };
    for (const Case& c : cases) {
        IOWA d = CustomLoad(c.pipeDir, c.load2, c.spacing2);
        d.WheelLoadLb[1] = 0;
        d.WheelDistIn[1] = c.length;
        d.CurDiamIn = c.od;
        EXPECT_GE(LiveLoadOf(d, c.h), 0) << c.name;
    }

    // Custom cells of every size, the wheels and the pipe where they may be
    // (nothing below 0).
    Dice dice(20240612);
    for (int cell = 0; cell < 20000; ++cell) {
        IOWA d = WithLiveLoad(6, dice.Int(1, 2));
        d.Opt(OptPipeDir) = static_cast<int16_t>(dice.Int(1, 2));
        for (int i = 1; i <= 4; ++i) {
            d.WheelLoadLb[i] = std::fabs(dice.Wide(-60, 127, 40000));
            d.WheelDistIn[i] = std::fabs(dice.Wide(-60, 100, 2400));
        }
        d.CurDiamIn = std::fabs(dice.WideFloat(60));
        const float H = std::fabs(dice.WideFloat(4000));
        const double live = LiveLoadOf(d, H);
        EXPECT_GE(live, 0) << "cell " << cell;
        if (!(live >= 0)) break;
    }
}

TEST(Engine, RandomCellsStayFinite)
{
    Dice dice(20240611);
    int failures = 0;
    // Stops after the first bad cell, as one fault would otherwise repeat its messages through
    // thousands of cells.
    for (int cell = 0; cell < 100000 && failures == 0; ++cell) {
        IOWA d = Started();
        // The option ranges reach past the valid codes at both ends where the draw starts at 0:
        // backfill is 1 to 9 but drawn from 0 to 10, and bedding is 1 to 8 but drawn from 0 to 9.
        d.Opt(OptLoadCondition) = static_cast<int16_t>(dice.Int(0, 3));
        d.Opt(OptLiveLoad) = static_cast<int16_t>(dice.Int(1, 2));
        d.Opt(OptLiveLoadType) = static_cast<int16_t>(dice.Int(0, 7));
        d.Opt(OptPipeDir) = static_cast<int16_t>(dice.Int(0, 3));
        d.Opt(OptLoadMotion) = static_cast<int16_t>(dice.Int(1, 2));
        d.Opt(OptBackfill) = static_cast<int16_t>(dice.Int(0, 10));
        d.Opt(OptBedding) = static_cast<int16_t>(dice.Int(0, 9));
        for (int i = 1; i <= 4; ++i) {
            d.WheelLoadLb[i] = dice.Int(0, 2) ? dice.WideDouble(40000) : 0;
            d.WheelDistIn[i] = dice.Int(0, 2) ? dice.WideDouble(200) : 0;
        }
        // Half of the cells keep the start parameters, so extreme wheels, depths and diameters
        // also meet ordinary soil and pipe values.
        if (dice.Int(0, 1)) {  // the parameters too, or their start values
            for (int i = 1; i <= 4; ++i) d.ImpactFactor[i] = dice.WideDouble(2);
            for (int i = 1; i <= 9; ++i) {
                d.BackfillUnitWt[i] = dice.WideFloat(150);
                d.KappaMu[i] = dice.WideFloat(0.2);
            }
            for (int i = 1; i <= 8; ++i) d.BeddingK[i] = dice.WideFloat(0.12);
            d.TrenchAddition = dice.WideFloat(24);
            d.LagFactor = dice.WideFloat(2);
            d.PipeStiffness = dice.WideFloat(100);
            d.SoilModulus = dice.WideFloat(3000);
        }
        d.CurDiamIn = dice.WideFloat(60);
        const float H = dice.WideFloat(400);

        // CalcLoads gets a copy so that IowaDeflection below starts from the untouched record and
        // not from fields already filled in.
        IOWA loads = d;
        CalcLoads(loads, H);
        ExpectWrittenFieldsFinite(loads, cell);
        IowaDeflection(d, H);
        ExpectWrittenFieldsFinite(d, cell);

        // Corners are also drawn directly, with negative, zero and non-finite sides that need not
        // arise from a cell's geometry.
        const double a = dice.WideDouble(100), b = dice.WideDouble(100), z = dice.WideDouble(400);
        EXPECT_TRUE(std::isfinite(CornerInfluence(a, b, z))) << a << " " << b << " " << z;
        if (::testing::Test::HasFailure()) ++failures;
    }
}

}  // namespace
