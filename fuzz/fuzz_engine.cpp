// Builds the design data from random bytes, within what the dialogs let a user
// enter (valid option codes; positive finite floats where a dialog asks for a
// positive value, zero or more where it allows zero; a depth range of at least
// one foot with a positive increment), and computes cells of both result
// tables: every load, coefficient and deflection the engine leaves in the
// record must be finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "design/iowa.h"
#include "design/startvalues.h"
#include "engine/engine.h"

namespace {

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    uint32_t Word()
    {
        uint32_t word = 0;
        for (int i = 0; i < 4; ++i) word = word << 8 | Byte();
        return word;
    }

    // One of the codes first..last.
    int Code(int first, int last) { return first + static_cast<int>(Byte() % (last - first + 1)); }

    // A finite float above 0, denormals and the largest float included.
    float Positive() { return FloatOfBits(Word() % 0x7f7fffffu + 1); }

    // A finite float of 0 or more.
    float NonNegative() { return FloatOfBits(Word() % 0x7f800000u); }

private:
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

    static float FloatOfBits(uint32_t bits)
    {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// The lowest and highest code of option k.
void CodesOf(int k, int& first, int& last)
{
    first = 1;
    while (!OptionCodeValid(k, first)) ++first;
    last = first;
    while (OptionCodeValid(k, last + 1)) ++last;
}

// A float sum that stays within the float range, as a stored value must.
float SumWithin(float a, float b)
{
    const float sum = a + b;
    return std::isfinite(sum) ? sum : 3.4028235e38f;
}

void CheckFinite(double value)
{
    if (!std::isfinite(value)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Bytes in(data, size);
    IOWA d{};
    for (int k = 1; k <= NumOptions; ++k) {
        int first = 0;
        int last = 0;
        CodesOf(k, first, last);
        d.Opt(k) = static_cast<int16_t>(in.Code(first, last));
    }
    SetStartValues(d);

    d.LagFactor = in.Positive();
    d.BeddingK[8] = in.Positive();
    d.PipeStiffness = in.Positive();
    d.SoilModulus = in.Positive();
    d.TrenchAddition = in.NonNegative();
    d.BackfillUnitWt[9] = in.NonNegative();
    d.KappaMu[9] = in.Positive();
    for (int i = 1; i <= 4; ++i) {
        d.WheelLoadLb[i] = in.NonNegative();
        d.WheelDistIn[i] = in.NonNegative();
    }
    for (int i = 1; i <= 3; ++i) d.ImpactFactor[i] = in.Positive();
    d.DepthIn[1] = SumWithin(12, in.NonNegative());
    d.DepthIn[2] = SumWithin(d.DepthIn[1], in.NonNegative());
    d.DepthIn[3] = in.Positive();
    d.NumDiams = static_cast<int16_t>(in.Code(1, 6));
    for (int i = 1; i <= d.NumDiams; ++i) d.DiamIn[i] = in.Positive();

    // The first rows of a table, and its last.
    float depths[4] = {d.DepthIn[1], SumWithin(d.DepthIn[1], d.DepthIn[3]), 0, d.DepthIn[2]};
    depths[2] = SumWithin(depths[1], d.DepthIn[3]);
    for (const float H : depths) {
        if (H > d.DepthIn[2]) continue;
        for (int i = 1; i <= d.NumDiams; ++i) {
            d.CurDiamIn = d.DiamIn[i];
            CalcLoads(d, H);
            CheckFinite(d.LiveLoad);
            CheckFinite(d.EarthLoad);
            CheckFinite(d.TrenchCd);
            IowaDeflection(d, H);
            CheckFinite(d.LiveLoad);
            CheckFinite(d.EarthLoad);
            CheckFinite(d.TrenchCd);
            CheckFinite(d.DeflRatio);
        }
    }
    return 0;
}
