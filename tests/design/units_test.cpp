#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/iowa.h"
#include "design/numtext.h"
#include "design/units.h"
#include "startedrecord.h"

namespace {

struct Worked {
    const char* what;
    double got;
    double want;
    double tolerance;  // 0: the float of the worked decimal, exactly
};

// The worked values of the unit tables. A float conversion must give the
// float of the decimal written here to the last bit: the tables and the
// boxes show these values through patterns that depend on it.
TEST(Units, WorkedValues)
{
    const IOWA d = Started();
    const std::vector<Worked> rows = {
        {"36 in in Ft", DepthShown(d, 1, 36.0f), 3.0f, 0},
        {"36 in in m", DepthShown(d, 2, 36.0f), 0.9144f, 0},
        {"354.33072 in in m", DepthShown(d, 2, 354.33072f), 9.0f, 0},
        {"0.5 m in in", DepthInches(d, 2, 0.5f), 19.68504f, 0},
        {"2.5 Ft in in", DepthInches(d, 1, 2.5f), 30.0f, 0},
        {"effective length 36 in in m, double", DepthShown(d, 2, 36.0), 0.91439999302, 1e-11},
        {"12 in in mm", DiamShown(d, 2, 12.0f), 304.8f, 0},
        {"304.8 mm in in", DiamInches(d, 2, 304.8f), 12.0f, 0},
        {"12 in in ins.", DiamShown(d, 1, 12.0f), 12.0f, 0},
        {"46 psi in kPa", PressureShown(d, LoadUnitKPa, 46.0f), 317.1588f, 0},
        {"1000 psi in kPa", PressureShown(d, LoadUnitKPa, 1000.0f), 6894.757f, 0},
        {"317.1588 kPa in psi", PressurePsi(d, LoadUnitKPa, 317.1588f), 46.0f, 0},
        {"46 psi in psi", PressureShown(d, LoadUnitPsi, 46.0f), 46.0f, 0},
        {"120 lb/ft^3 in kg/m^3", UnitWtShown(d, 2, 120.0f), 1922.2151f, 0},
        {"1922.2151 kg/m^3 in lb/ft^3", UnitWtLbPerFt3(d, 2, 1922.2151f), 120.0f, 0},
        {"16000 lb in kN", WheelLoadShown(d, 3, 16000.0), 71.171212, 1e-6},
        {"16000 lb in kg", WheelLoadShown(d, 2, 16000.0), 7257.478298, 1e-6},
        {"71.171212 kN in lb", WheelLoadPounds(d, 3, 71.171212018), 16000.0, 1e-6},
        {"10 kg in lb", WheelLoadPounds(d, 2, 10.0), 22.046225, 1e-6},
        // 16.6667 lb/in on a pipe of 10 in: the prism load of 1.66667 psi.
        {"load in Lb / Ft", LoadShown(d, LoadUnitLbFt, 16.666666269302368, 10.0f), 199.999995, 1e-6},
        {"load in kg / m", LoadShown(d, LoadUnitKgM, 1.0, 10.0f), 17.857988, 1e-6},
        {"load in kN / m", LoadShown(d, LoadUnitKNM, 16.666666269302368, 10.0f), 2.918830, 1e-6},
        {"load in psi", LoadShown(d, LoadUnitPsi, 16.666666269302368, 10.0f), 1.666667, 1e-6},
        {"load in kPa", LoadShown(d, LoadUnitKPa, 16.666666269302368, 10.0f), 11.491261, 1e-6},
    };
    for (const Worked& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.tolerance == 0) EXPECT_EQ(row.got, row.want);
        else EXPECT_NEAR(row.got, row.want, row.tolerance);
    }
}

// What the screens and the report show of the record's own values.
TEST(Units, ShownValuesOfTheRecord)
{
    IOWA d = Started();
    EXPECT_EQ(ShownPipeStiffness(d), 46.0f);
    EXPECT_EQ(ShownSoilModulus(d), 1000.0f);
    EXPECT_EQ(ShownBackfillWeight(d), 120.0f);
    EXPECT_EQ(ShownTrenchAddition(d), 12.0f);
    EXPECT_EQ(ShownWheelLoad(d), 16000.0);
    EXPECT_EQ(ShownEffectiveLength(d), 3.0);

    d.Opt(OptPSUnits) = d.Opt(OptEUnits) = LoadUnitKPa;
    d.Opt(OptUnitWtUnits) = 2;
    d.Opt(OptDiamUnits) = 2;
    d.Opt(OptWheelUnits) = 3;
    d.Opt(OptDepthUnits) = 2;
    EXPECT_EQ(FormatPattern(ShownPipeStiffness(d), 0), "317");
    EXPECT_EQ(FormatPattern(ShownSoilModulus(d), 0), "6895");
    EXPECT_EQ(FormatPattern(ShownBackfillWeight(d), 0), "1922");
    EXPECT_EQ(FormatPattern(ShownTrenchAddition(d), 0), "305");
    EXPECT_EQ(FormatPattern(ShownWheelLoad(d), 0), "71");
    EXPECT_EQ(FormatPattern(ShownEffectiveLength(d), 2), "0.91");
    // The backfill weight is the one of the chosen row.
    d.Opt(OptBackfill) = 5;
    EXPECT_EQ(FormatPattern(ShownBackfillWeight(d), 0), "2082");
}

// Values at the edge: a diameter typed as 1E-45 mm is 0 in inches, though
// its shown value is above 0, and no pressure on such a pipe is finite; a
// unit code outside its table converts with the factor 0.
TEST(Units, EdgesGiveNoFalseNumbers)
{
    const IOWA d = Started();
    EXPECT_GT(1e-45f, 0.0f);
    EXPECT_EQ(DiamInches(d, 2, 1e-45f), 0.0f);
    EXPECT_FALSE(std::isfinite(LoadShown(d, LoadUnitPsi, 0.0, 0.0f)));
    EXPECT_FALSE(std::isfinite(LoadShown(d, LoadUnitKPa, 1e-5, 0.0f)));
    EXPECT_EQ(LoadShown(d, LoadUnitLbFt, 0.0, 0.0f), 0.0);
    EXPECT_FALSE(std::isfinite(PressureShown(d, LoadUnitKPa, 3e38f)));

    EXPECT_EQ(DiamShown(d, 0, 12.0f), 0.0f);
    EXPECT_EQ(PressureShown(d, 6, 46.0f), 0.0f);
    EXPECT_EQ(LoadShown(d, 0, 16.0, 10.0f), 0.0);
    EXPECT_TRUE(std::isinf(DepthShown(d, 3, 24.0f)));
}

}  // namespace
