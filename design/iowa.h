// The design data: one record shared by every screen, dialog and calculation.
//
// Every array runs 0..n and element 0 is never used: element k is addressed by
// an option code or by a position counted from 1. The widths bind: a 32-bit
// field is a float and is rounded each time it is stored.
//
// Internal units: depths, diameters, lengths and wheel spacings in inches;
// earth and live load per length of pipe in lb/in; pressures, pipe stiffness
// and soil modulus in psi; unit weight of backfill in lb/ft^3; wheel loads in lb.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Positions of the sixteen options in IOWA::OptionIndex.
enum OptionNumber : int {
    OptLoadCondition = 1,
    OptBackfill = 2,
    OptLiveLoad = 3,
    OptDiamUnits = 4,
    OptDepthUnits = 5,
    OptShowLoads = 6,
    OptBedding = 7,
    OptLoadUnits = 8,
    OptLiveLoadType = 9,
    OptWheelUnits = 10,
    OptPipeDir = 11,
    OptTravelDir = 12,
    OptPSUnits = 13,
    OptEUnits = 14,
    OptUnitWtUnits = 15,
    OptLoadMotion = 16,
};

constexpr int NumOptions = 16;

// Codes of a load or pressure display unit (OptLoadUnits, OptPSUnits, OptEUnits).
enum LoadUnitCode : int {
    LoadUnitLbFt = 1,
    LoadUnitKgM = 2,
    LoadUnitKNM = 3,
    LoadUnitKPa = 4,
    LoadUnitPsi = 5,
};

// Codes of the other options, by the option that holds them. Bedding rows
// 1..7 and backfill rows 1..8 are rows of their tables and have no names.
enum LoadConditionCode : int { LoadConditionPrism = 1, LoadConditionTrench = 2 };   // OptLoadCondition
constexpr int BackfillOwnValues = 9;                                                // OptBackfill: "Your Values"
enum LiveLoadCode : int { LiveLoadNo = 1, LiveLoadYes = 2 };                        // OptLiveLoad
enum DiamUnitCode : int { DiamUnitIns = 1, DiamUnitMm = 2 };                        // OptDiamUnits
enum DepthUnitCode : int { DepthUnitFt = 1, DepthUnitM = 2 };                       // OptDepthUnits
enum ShowLoadsCode : int { ShowLoadsNo = 1, ShowLoadsYes = 2, ShowLoadsOnly = 3 };  // OptShowLoads
constexpr int BeddingOwnK = 8;                                                      // OptBedding: "Your Value"
enum LiveLoadTypeCode : int {                                                       // OptLiveLoadType
    LiveLoadSingleWheel = 1,
    LiveLoadTwoTrucks = 2,
    LiveLoadH20 = 3,
    LiveLoadE80 = 4,
    LiveLoadAirport = 5,
    LiveLoadCustom = 6,
};
enum WheelUnitCode : int { WheelUnitLb = 1, WheelUnitKg = 2, WheelUnitKN = 3 };  // OptWheelUnits
enum DirectionCode : int { DirectionNS = 1, DirectionEW = 2 };                   // OptPipeDir, OptTravelDir
enum UnitWtUnitCode : int { UnitWtLbFt3 = 1, UnitWtKgM3 = 2 };                   // OptUnitWtUnits
enum LoadMotionCode : int { LoadMotionStatic = 1, LoadMotionMoving = 2 };        // OptLoadMotion

// How the outside diameters dialog was left (DiamExitCode).
enum DiamExit : int { DiamExitMain = 1, DiamExitMenu = 2, DiamExitCalculate = 3 };

struct IOWA {
    std::array<int16_t, 17> OptionIndex{};
    int16_t NewDiamFlag = 0;
    float LagFactor = 0;
    std::array<float, 9> BeddingK{};
    std::array<std::string, 6> LoadUnitName{};
    float PipeStiffness = 0;
    std::array<float, 16> LoadUnitFactor{};
    float SoilModulus = 0;
    std::array<std::string, 4> ShowLoadsName{};
    float MaxDeflection = 0;
    std::array<std::string, 3> YesNoName{};
    std::array<std::string, 3> DiamUnitName{};
    std::array<std::string, 3> DepthUnitName{};
    std::array<std::string, 7> LiveLoadName{};
    std::array<float, 7> DiamIn{};
    float CurDiamIn = 0;
    std::array<float, 7> DiamDisp{};
    int16_t NumDiams = 0;
    std::array<float, 4> DepthIn{};
    std::array<float, 4> DepthDisp{};
    std::array<float, 3> DiamUnitFactor{};
    std::array<float, 3> DepthUnitFactor{};
    float TrenchCd = 0;
    std::array<float, 10> BackfillUnitWt{};
    std::array<float, 3> UnitWtFactor{};
    std::array<std::string, 3> UnitWtName{};
    std::array<float, 10> KappaMu{};
    std::array<std::string, 3> LoadConditionName{};
    float TrenchAddition = 0;
    int16_t DiamExitCode = 0;
    std::array<double, 5> WheelLoadLb{};
    std::array<double, 5> WheelDistIn{};
    std::array<double, 5> ImpactFactor{};
    std::array<std::string, 4> WheelUnitName{};
    std::array<float, 4> WheelUnitFactor{};
    int16_t CustomLoadFlag = 0;
    int16_t NewPagePerTable = 0;
    int16_t PageFlag = 0;
    float DeflPageDepth = 0;
    float LoadPageDepth = 0;
    float DeflRatio = 0;
    double HalfLength = 0;
    double HalfDiam = 0;
    double LiveDepth = 0;
    double LiveLoad = 0;
    double EarthLoad = 0;
    double RectFar = 0;
    double RectSide = 0;
    double RectNear = 0;

    // Shorthand for OptionIndex[k].
    int16_t& Opt(int k) { return OptionIndex[k]; }
    int16_t Opt(int k) const { return OptionIndex[k]; }
};

// Element `code` of a table of the design data; a code outside 1..n reads as
// the table's empty value (0 or an empty text), so a damaged option can never
// index a table out of range.
template <typename T, std::size_t N>
T TableEntry(const std::array<T, N>& table, int code)
{
    return code >= 1 && static_cast<std::size_t>(code) < N ? table[code] : T{};
}

// The count of outside diameters that the tables have columns for: NumDiams
// bounded to 0..6, so that a damaged count never reads past DiamIn.
int DiamCount(const IOWA& d);

// The one record of the running program. Procedures never reach for it
// themselves: they take the record by reference, so tests build their own.
IOWA& ProgramIowa();

// Default code of option k (1..16).
int16_t OptionDefault(int k);

// True when code is one of option k's codes.
bool OptionCodeValid(int k, int code);

// Sets all sixteen options to their defaults; CustomLoadFlag is not touched.
void LoadDefaultOptions(IOWA& d);
