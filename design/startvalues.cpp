/*
 * Fills the record with constants, except where an option already set decides the value: the depth
 * range follows the depth unit, and the last backfill row follows the chosen backfill. The order
 * matters within the function, since the shown depths are computed from the unit factors and the
 * depths in inches assigned before them.
 */
#include "design/startvalues.h"

#include "design/units.h"

void SetStartValues(IOWA& d)
{
    d.LagFactor = 1;
    // Element 8 is the row for the user's own K (BeddingOwnK), which starts at 0.1.
    d.BeddingK = {0, 0.11f, 0.108f, 0.103f, 0.096f, 0.089f, 0.085f, 0.083f, 0.1f};

    d.PipeStiffness = 46;
    d.LoadUnitName[4] = "kPa";
    d.LoadUnitName[5] = "psi";
    d.LoadUnitFactor[4] = 6.894757f;
    d.LoadUnitFactor[5] = 1;

    d.SoilModulus = 1000;
    d.ShowLoadsName = {"", "NO", "YES", "ONLY"};
    d.MaxDeflection = 7.5f;

    d.YesNoName = {"", "No", "Yes"};
    d.DiamUnitName = {"", "ins.", "mm"};
    d.DepthUnitName = {"", "Ft", "m"};
    d.LiveLoadName = {"", "Single Wheel", "2 Trucks Passing", "H20", "E80", "Airport", "Custom"};

    // Round figures in either unit: 0.5 to 9 m in steps of 0.5 m, or 2 to 30 Ft in steps of 2 Ft.
    if (d.Opt(OptDepthUnits) == DepthUnitM) {
        d.DepthIn[1] = 19.68504f;
        d.DepthIn[2] = 354.33072f;
        d.DepthIn[3] = 19.68504f;
    } else {
        d.DepthIn[1] = 24;
        d.DepthIn[2] = 360;
        d.DepthIn[3] = 24;
    }

    d.DiamUnitFactor = {0, 1, 25.4f};
    d.DepthUnitFactor = {0, 12, 39.37008f};
    d.LoadUnitFactor[1] = 12;
    d.LoadUnitFactor[2] = 17.857988f;
    d.LoadUnitFactor[3] = 0.1751298f;
    d.LoadUnitName[1] = "Lb / Ft";
    d.LoadUnitName[2] = "kg / m";
    d.LoadUnitName[3] = "kN / m";

    // Needs DepthUnitFactor filled; a factor of 0 would give no finite depth.
    for (int k = 1; k <= 3; ++k) d.DepthDisp[k] = DepthShown(d, d.Opt(OptDepthUnits), d.DepthIn[k]);

    const int backfill = d.Opt(OptBackfill);
    d.BackfillUnitWt = {0, 100, 115, 120, 120, 130, 115, 100, 105, 0};
    // The own-values row starts as a copy of the chosen row, so code 3 gives 120 here and 0.165
    // for KappaMu. With code 9 there is no other row to copy and fixed values are used. The code
    // indexes the table directly and must be valid.
    d.BackfillUnitWt[9] = backfill == BackfillOwnValues ? 130.0f : d.BackfillUnitWt[backfill];
    d.KappaMu = {0, 0.165f, 0.165f, 0.165f, 0.13f, 0.11f, 0.15f, 0.165f, 0.1924f, 0};
    d.KappaMu[9] = backfill == BackfillOwnValues ? 0.11f : d.KappaMu[backfill];

    d.UnitWtName = {"", "Lb / Ft ^ 3", "kg / m ^ 3"};
    d.UnitWtFactor = {0, 1, 16.01846f};
    // "Wf", where the load condition option and the glossary read "Wc": both so on purpose, as users know them.
    d.LoadConditionName = {"", "Prism Load, Wp", "Trench Load, Wf"};
    d.TrenchAddition = 12;

    d.WheelLoadLb = {0, 16000, 0, 0, 0};
    d.WheelDistIn[1] = 36;
    d.ImpactFactor = {0, 1.35, 1.15, 1, 1};

    d.WheelUnitName = {"", "Lb", "kg", "kN"};
    d.WheelUnitFactor = {0, 1, 2.2046225f, 224.81f};

    d.NewDiamFlag = 0;
    d.PageFlag = 0;
    d.NewPagePerTable = 0;
    for (int k = 1; k <= 6; ++k) d.DiamDisp[k] = 0;
}
