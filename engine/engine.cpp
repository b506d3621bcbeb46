#include "engine/engine.h"

// Placeholder bodies until the engine is written.
double CornerInfluence(double, double, double) { return 0; }
float TrenchLoadCoefficient(const MaterialArray&, const float&, const float&, const OptionArray&, const float&) { return 0; }
float PrismPressure(const float&, const MaterialArray&, const OptionArray&) { return 0; }
float TrenchPressure(const float&, const MaterialArray&, const OptionArray&, const float&, const float&) { return 0; }
void CalcLiveLoad(IOWA&, const OptionArray&, const float&, const float&, const WheelArray&, const WheelArray&,
                  const WheelArray&, double& LiveLoad) { LiveLoad = 0; }
void CalcLoads(IOWA&, const OptionArray&, const float&, const float&, const WheelArray&, const WheelArray&,
               const WheelArray&, double& LiveLoad, const MaterialArray&, const float&, const MaterialArray&,
               double& EarthLoad) { LiveLoad = 0; EarthLoad = 0; }
void IowaDeflection(IOWA&, const float&, const float&, float&, const MaterialArray&, const OptionArray&,
                    const MaterialArray&, const float&, float& DeflRatio, const float&, const BeddingArray&,
                    const float&, const float&, const WheelArray&, const WheelArray&, const WheelArray&) { DeflRatio = 0; }
void CalcLoads(IOWA& d, float) { d.LiveLoad = 0; d.EarthLoad = 0; }
void IowaDeflection(IOWA& d, float) { d.DeflRatio = 0; }
