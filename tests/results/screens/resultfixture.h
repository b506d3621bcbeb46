// Design data and page events shared by the result screen tests.
#pragma once

#include <initializer_list>

#include "design/iowa.h"
#include "engine/engine.h"
#include "results/resulttables.h"
#include "testkit.h"

inline void SetDepths(IOWA& d, float first, float last, float step)
{
    d.DepthIn[1] = first;
    d.DepthIn[2] = last;
    d.DepthIn[3] = step;
}

// Six outside diameters, 12 to 72 in, shown in inches.
inline void SixDiameters(IOWA& d)
{
    d.NumDiams = 6;
    for (int k = 1; k <= 6; ++k) d.DiamIn[k] = d.DiamDisp[k] = 12.0f * k;
}

// The deflection in percent that a cell shows, as the table forms it.
inline float CellPercent(IOWA d, float depth, float od)
{
    d.CurDiamIn = od;
    IowaDeflection(d, depth);
    return d.DeflRatio * 100.0f;
}

// What a page told its screen.
struct PageEvents : ResultPageEvents {
    int more = 0;
    int ends = 0;
    int atLimit = 0;
    void MoreRowsFollow() override { ++more; }
    void TableEnds() override { ++ends; }
    void DeflectionAtLimit() override { ++atLimit; }
};
