/*
 * Checks the IOWA design record and its start values against fixed expectations. Most tests build
 * the record through Started(), which sets the options first and then calls SetStartValues,
 * because the depth range and backfill row 9 depend on the options already chosen. The tables are
 * read from index 1, so an array's size is one more than its last usable index. Values are
 * compared exactly where the stored float matters, and as formatted text where the shown digits
 * matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include "design/iowa.h"
#include "design/numtext.h"
#include "design/startvalues.h"
#include "startedrecord.h"

namespace {

TEST(DesignData, FieldWidthsAreTheDeclaredOnes)
{
    IOWA d{};
    // The type checks fail the build, while the sizes below are checked when the test runs. Seven
    // slots in DiamIn hold six diameters, at 1 to 6.
    static_assert(std::is_same_v<decltype(d.OptionIndex)::value_type, int16_t>);
    static_assert(std::is_same_v<decltype(d.LagFactor), float>);
    static_assert(std::is_same_v<decltype(d.WheelLoadLb)::value_type, double>);
    static_assert(std::is_same_v<decltype(d.LiveLoad), double>);
    static_assert(std::is_same_v<decltype(d.DeflRatio), float>);
    static_assert(std::is_same_v<decltype(d.NumDiams), int16_t>);
    EXPECT_EQ(d.OptionIndex.size(), 17u);
    EXPECT_EQ(d.LoadUnitFactor.size(), 16u);
    EXPECT_EQ(d.BackfillUnitWt.size(), 10u);
    EXPECT_EQ(d.DiamIn.size(), 7u);
}

TEST(DesignData, OptionDefaultsAndCodes)
{
    IOWA d{};
    LoadDefaultOptions(d);
    // Entry 0 is filler that lines defaults[k] up with option k, so the loop starts at 1.
    const int defaults[] = {0, 1, 3, 1, 1, 1, 2, 8, 1, 3, 1, 2, 1, 5, 5, 1, 2};
    for (int k = 1; k <= NumOptions; ++k) {
        EXPECT_EQ(d.OptionIndex[k], defaults[k]) << k;
        EXPECT_TRUE(OptionCodeValid(k, defaults[k])) << k;
        EXPECT_FALSE(OptionCodeValid(k, 0)) << k;
    }
    // Valid codes are not one range for all options: OptPSUnits refuses 3 yet takes 4, so an upper
    // bound alone would not do. Option 17 lies past the last one.
    EXPECT_FALSE(OptionCodeValid(OptLoadCondition, 3));
    EXPECT_TRUE(OptionCodeValid(OptBackfill, 9));
    EXPECT_FALSE(OptionCodeValid(OptPSUnits, 3));
    EXPECT_TRUE(OptionCodeValid(OptPSUnits, 4));
    EXPECT_FALSE(OptionCodeValid(17, 1));
}

TEST(DesignData, OwnBackfillRowStartsFromTheChosenRow)
{
    const IOWA wet = Started(1, 3);
    EXPECT_EQ(wet.BackfillUnitWt[9], 120.0f);
    EXPECT_EQ(wet.KappaMu[9], 0.165f);
    // With row 9 itself chosen there is no other row to start from, so it holds its own 130 and
    // 0.11.
    const IOWA own = Started(1, 9);
    EXPECT_EQ(own.BackfillUnitWt[9], 130.0f);
    EXPECT_EQ(own.KappaMu[9], 0.11f);
}

TEST(DesignData, DepthRangeByUnit)
{
    const IOWA feet = Started(1);
    EXPECT_EQ(feet.DepthIn[1], 24.0f);
    EXPECT_EQ(feet.DepthIn[2], 360.0f);
    EXPECT_EQ(feet.DepthIn[3], 24.0f);
    EXPECT_EQ(PlainText(feet.DepthDisp[1]), "2");
    EXPECT_EQ(PlainText(feet.DepthDisp[2]), "30");
    // In metres the range is 0.5 to 9 by 0.5, not the feet range converted, which would start at
    // 0.6096.
    const IOWA metres = Started(2);
    EXPECT_EQ(PlainText(metres.DepthDisp[1]), "0.5");
    EXPECT_EQ(PlainText(metres.DepthDisp[2]), "9");
    EXPECT_EQ(PlainText(metres.DepthDisp[3]), "0.5");
}

TEST(DesignData, ShownValuesThroughTheUnitTables)
{
    const IOWA d = Started();
    // Load factors multiply (46 psi gives 317.16 kPa), while the wheel and depth factors below
    // divide (36 in / 12 gives 3 Ft).
    const float psKpa = d.LoadUnitFactor[LoadUnitKPa] * d.PipeStiffness;
    EXPECT_EQ(FormatPattern(psKpa, 0), "317");
    const float eKpa = d.LoadUnitFactor[LoadUnitKPa] * d.SoilModulus;
    EXPECT_EQ(FormatPattern(eKpa, 0), "6895");
    EXPECT_NEAR(d.WheelLoadLb[1] / d.WheelUnitFactor[3], 71.17, 0.005);
    EXPECT_NEAR(d.WheelLoadLb[1] / d.WheelUnitFactor[2], 7257.48, 0.005);
    EXPECT_EQ(PlainText(static_cast<float>(d.WheelDistIn[1] / d.DepthUnitFactor[1])), "3");
    EXPECT_EQ(PlainText(static_cast<float>(d.WheelDistIn[1] / d.DepthUnitFactor[2])), "0.9144");
    // The factors are the floats of the decimals as written, not the exact conversions.
    EXPECT_EQ(d.LoadUnitFactor[2], 17.857988f);
    EXPECT_EQ(d.LoadUnitFactor[3], 0.1751298f);
}

// The start-up gives start values only to the fields that have one: the
// options, CustomLoadFlag, the custom wheel spacings and the diameters in
// inches keep what they hold; the shown diameters start at 0.
TEST(DesignData, StartValuesLeaveTheOtherFieldsAlone)
{
    IOWA d{};
    LoadDefaultOptions(d);
    d.Opt(OptLiveLoadType) = 6;
    d.CustomLoadFlag = 1;
    // Slot 1 gets 5 so that its replacement by 36 shows; slots 2 to 4 must survive.
    d.WheelDistIn = {0, 5, 72, 48, 24};
    d.DiamIn[1] = 10;
    d.DiamDisp[1] = 10;
    d.NumDiams = 1;
    d.NewDiamFlag = 1;
    SetStartValues(d);
    EXPECT_EQ(d.Opt(OptLiveLoadType), 6);
    EXPECT_EQ(d.CustomLoadFlag, 1);
    EXPECT_EQ(d.WheelDistIn[1], 36.0);
    EXPECT_EQ(d.WheelDistIn[2], 72.0);
    EXPECT_EQ(d.WheelDistIn[3], 48.0);
    EXPECT_EQ(d.WheelDistIn[4], 24.0);
    EXPECT_EQ(d.DiamIn[1], 10.0f);
    EXPECT_EQ(d.NumDiams, 1);
    // The inches stay but the shown diameter is cleared, so shown diameters have to be filled in
    // after SetStartValues.
    EXPECT_EQ(d.DiamDisp[1], 0.0f);
    EXPECT_EQ(d.NewDiamFlag, 0);
}

TEST(DesignData, NameTables)
{
    const IOWA d = Started();
    EXPECT_EQ(d.LoadUnitName[1], "Lb / Ft");
    EXPECT_EQ(d.LoadUnitName[5], "psi");
    EXPECT_EQ(d.UnitWtName[1], "Lb / Ft ^ 3");
    EXPECT_EQ(d.LiveLoadName[2], "2 Trucks Passing");
    EXPECT_EQ(d.LoadConditionName[2], "Trench Load, Wf");
    EXPECT_EQ(d.ShowLoadsName[3], "ONLY");
    EXPECT_EQ(d.WheelUnitName[3], "kN");
    EXPECT_EQ(d.BeddingK[8], 0.1f);
    EXPECT_EQ(d.NumDiams, 0);
    EXPECT_EQ(d.ImpactFactor[1], 1.35);
}

// A damaged count of diameters never reads past the six columns.
TEST(DesignData, DiamCountIsBounded)
{
    IOWA d{};
    // Counts are clamped at both ends: -3 gives 0 and 7 gives 6, the last index of DiamIn.
    for (const auto& [stored, count] : std::vector<std::pair<int16_t, int>>{{-3, 0}, {0, 0}, {4, 4}, {6, 6}, {7, 6}}) {
        d.NumDiams = stored;
        EXPECT_EQ(DiamCount(d), count) << stored;
    }
}

}  // namespace
