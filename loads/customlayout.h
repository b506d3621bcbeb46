// The layout of the custom live load screen and of its printed copy: where
// the boxes stand over the plan of the wheel row, in twips of the client
// area. The screen, the print image and the picture generator that draws the
// plans to meet the boxes (assets/draw) all read it, so it needs nothing but
// Qt Core.
#pragma once

#include <QPoint>
#include <array>

#include "design/iowa.h"

// Where the boxes stand over a plan for one pipe direction: element k of load
// and loadUnit is wheel k (1..4), element k of spacing and spacingUnit the
// spacing WheelDistIn(k) (2..4). From left to right the wheels stand 2, 1, 3,
// 4, with the spacings 2, 3, 4 between them.
struct CustomLoadPlaces {
    std::array<QPoint, 5> load;
    std::array<QPoint, 5> loadUnit;
    std::array<QPoint, 5> spacing;
    std::array<QPoint, 5> spacingUnit;
};

inline constexpr CustomLoadPlaces CustomLoadNorthSouth{
    {QPoint(), QPoint(3600, 960), QPoint(1320, 1080), QPoint(5160, 1200), QPoint(5880, 840)},
    {QPoint(), QPoint(4520, 1000), QPoint(2240, 1120), QPoint(6080, 1240), QPoint(6800, 880)},
    {QPoint(), QPoint(), QPoint(1560, 1800), QPoint(3720, 1800), QPoint(5640, 1800)},
    {QPoint(), QPoint(), QPoint(2120, 1840), QPoint(4400, 1840), QPoint(6320, 1840)},
};

inline constexpr CustomLoadPlaces CustomLoadEastWest{
    {QPoint(), QPoint(3840, 1200), QPoint(1800, 1320), QPoint(5400, 1360), QPoint(6240, 1000)},
    {QPoint(), QPoint(4800, 1240), QPoint(2760, 1360), QPoint(6360, 1400), QPoint(7200, 1040)},
    {QPoint(), QPoint(), QPoint(1920, 1920), QPoint(4080, 1920), QPoint(6000, 1920)},
    {QPoint(), QPoint(), QPoint(2480, 1960), QPoint(4760, 1960), QPoint(6680, 1960)},
};

// The places for OptPipeDir: 2 the E-W plan, anything else the N-S plan.
constexpr const CustomLoadPlaces& CustomLoadLayout(int pipeDir)
{
    return pipeDir == DirectionEW ? CustomLoadEastWest : CustomLoadNorthSouth;
}

// Box sizes, the plan's place and the form's outer size, in twips.
constexpr int CustomLoadBoxWidth = 855;
constexpr int CustomLoadBoxHeight = 285;
constexpr int CustomUnitWidth = 375;
constexpr int CustomUnitHeight = 255;
constexpr int CustomSpacingWidth(int k) { return k == 2 ? 495 : 615; }
constexpr int CustomPlanLeft = 120;
constexpr int CustomPlanTop = 120;
constexpr int CustomFormWidth = 8505;
constexpr int CustomFormHeight = 5085;
