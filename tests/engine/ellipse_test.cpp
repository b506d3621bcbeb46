// The ellipse of equal perimeter behind the deflection limit drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "engine/ellipse.h"

namespace {

struct EllipseCase {
    const char* name;
    float v;
    double a;
    double b;
};

void PrintTo(const EllipseCase& c, std::ostream* os) { *os << "v = " << c.v; }

class EllipseTable : public testing::TestWithParam<EllipseCase> {};

// The pipe of the drawing: D = 1170 twips.
TEST_P(EllipseTable, AxesForTheDrawnPipe)
{
    const EllipseCase c = GetParam();
    double b = -1, a = -1;
    ASSERT_TRUE(Ellipse(1170, c.v, b, a));
    EXPECT_NEAR(a, c.a, 0.001);
    // b comes from v as a float: 99.9f is 99.90000153, so b is 0.584991.
    EXPECT_NEAR(b, c.b, 0.001);
    // The perimeter is the circle's to within the tolerance of the search.
    const double h = (a - b) / (a + b);
    EXPECT_NEAR((a + b) * PI() * PerimeterSeries(h), PI() * 1170, 1170 * 0.000001);
}

INSTANTIATE_TEST_SUITE_P(Deflections, EllipseTable,
                         testing::Values(EllipseCase{"v0_0", 0, 585, 585}, EllipseCase{"v7_5", 7.5f, 627.286, 541.125},
                                         EllipseCase{"v50_0", 50, 814.971, 292.5},
                                         EllipseCase{"v99_9", 99.9f, 920.620, 0.585}),
                         [](const testing::TestParamInfo<EllipseCase>& info) { return std::string(info.param.name); });

TEST(Ellipse, CircleStopsOnTheFirstPass)
{
    double b = 0, a = 0;
    int passes = -1;
    ASSERT_TRUE(Ellipse(1170, 0, b, a, &passes));
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(a, 585);
    EXPECT_EQ(b, 585);
}

// Every value the dialog can draw, 0 to 99.9 by 0.1, ends quickly and keeps
// b fixed while a grows with v.
TEST(Ellipse, EndsWithinFortyPassesOverTheWholeRange)
{
    double lastA = 0;
    int most = 0;
    for (int k = 0; k <= 999; ++k) {
        const float v = static_cast<float>(k / 10.0);
        double b = 0, a = 0;
        int passes = 0;
        ASSERT_TRUE(Ellipse(1170, v, b, a, &passes)) << "v = " << v;
        EXPECT_LE(passes, 40) << "v = " << v;
        EXPECT_DOUBLE_EQ(b, (1170 - 1170 * double(v) / 100) / 2) << "v = " << v;
        EXPECT_GT(a, lastA) << "v = " << v;
        lastA = a;
        most = std::max(most, passes);
    }
    EXPECT_LE(most, 39);
}

TEST(Ellipse, SeriesKeepsItsOwnRuleFromTheEighthPower)
{
    EXPECT_DOUBLE_EQ(PerimeterSeries(0), 1);
    // 1 + 1/4 + 1/64 + 1/256 + (1/1024 + 1/4096 + ... + 1/4194304)
    double tail = 0;
    for (int n = 8; n <= 20; n += 2) tail += 1 / std::pow(2.0, n + 2);
    EXPECT_DOUBLE_EQ(PerimeterSeries(1), 1 + 0.25 + 1.0 / 64 + 1.0 / 256 + tail);
    EXPECT_DOUBLE_EQ(PI(), 3.141592653589793);
}

// Outside its range the search is not made: it returns at once, never loops.
struct OutsideCase {
    const char* name;
    double D;
    float v;
    double circle;  // a and b returned
};

void PrintTo(const OutsideCase& c, std::ostream* os) { *os << "D = " << c.D << ", v = " << c.v; }

class EllipseOutside : public testing::TestWithParam<OutsideCase> {};

TEST_P(EllipseOutside, ReturnsAtOnce)
{
    const OutsideCase c = GetParam();
    double b = -1, a = -1;
    int passes = -1;
    EXPECT_FALSE(Ellipse(c.D, c.v, b, a, &passes));
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(a, c.circle);
    EXPECT_EQ(b, c.circle);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Ranges, EllipseOutside,
    testing::Values(OutsideCase{"negative", 1170, -5, 585}, OutsideCase{"below_zero", 1170, -1e-7f, 585},
                    OutsideCase{"above_99_9", 1170, 99.95f, 585}, OutsideCase{"hundred", 1170, 100, 585},
                    OutsideCase{"nan", 1170, kNaN, 585}, OutsideCase{"infinite", 1170, kInf, 585},
                    OutsideCase{"minus_infinite", 1170, -kInf, 585}, OutsideCase{"zero_diameter", 0, 7.5f, 0},
                    OutsideCase{"negative_diameter", -1170, 7.5f, 0},
                    OutsideCase{"nan_diameter", std::nan(""), 7.5f, 0}),
    [](const testing::TestParamInfo<OutsideCase>& info) { return std::string(info.param.name); });

// Other diameters scale the same search; a pathological one gives up in bounds.
TEST(Ellipse, OtherDiametersScale)
{
    double b = 0, a = 0;
    ASSERT_TRUE(Ellipse(11.7, 50, b, a));
    EXPECT_NEAR(a, 8.14971, 0.00002);
    EXPECT_NEAR(b, 2.925, 1e-12);

    int passes = 0;
    Ellipse(1e-320, 50, b, a, &passes);
    EXPECT_LE(passes, MaxEllipsePasses);
}

}  // namespace
