// Cost of the engine per result-table cell: one deflection cell for each kind
// of live load and both load conditions, and a whole table of 1000 depths by
// 6 diameters as a result page or a long report computes it.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "design/iowa.h"
#include "design/startvalues.h"
#include "engine/engine.h"

namespace {

// liveType 0 is no live load; 1..6 are the live load types. Custom carries
// all four wheels, so that every wheel is added.
IOWA CellData(int liveType, int condition)
{
    IOWA d{};
    LoadDefaultOptions(d);
    SetStartValues(d);
    d.Opt(OptLoadCondition) = static_cast<int16_t>(condition);
    if (liveType > 0) {
        d.Opt(OptLiveLoad) = 2;
        d.Opt(OptLiveLoadType) = static_cast<int16_t>(liveType);
    }
    d.WheelLoadLb = {0, 16000, 16000, 12000, 12000};
    d.WheelDistIn = {0, 36, 72, 48, 72};
    d.CurDiamIn = 10;
    return d;
}

const char* LiveName(int liveType)
{
    static const char* const names[] = {"none", "SingleWheel", "2Trucks", "H20", "E80", "Airport", "Custom"};
    return names[liveType];
}

void BM_DeflectionCell(benchmark::State& state)
{
    IOWA d = CellData(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    state.SetLabel(std::string(LiveName(static_cast<int>(state.range(0)))) +
                   (state.range(1) == 1 ? "/prism" : "/trench"));
    // The default depth range, 2 to 30 Ft, one depth per cell in turn.
    std::array<float, 15> depths{};
    for (int k = 0; k < 15; ++k) depths[k] = 24.0f * (k + 1);
    size_t k = 0;
    for (auto _ : state) {
        IowaDeflection(d, depths[k]);
        benchmark::DoNotOptimize(d.DeflRatio);
        k = k + 1 == depths.size() ? 0 : k + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_DeflectionTable(benchmark::State& state)
{
    IOWA d = CellData(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    state.SetLabel(std::string(LiveName(static_cast<int>(state.range(0)))) +
                   (state.range(1) == 1 ? "/prism" : "/trench"));
    const std::array<float, 6> diameters{4.215f, 6.275f, 10.5f, 15.3f, 24.8f, 48};
    constexpr int kDepths = 1000;
    constexpr int kCells = kDepths * 6;
    for (auto _ : state) {
        for (int i = 0; i < kDepths; ++i) {
            const float depth = 12.0f + 0.36f * i;  // 1 Ft to 31 Ft
            for (float od : diameters) {
                d.CurDiamIn = od;
                IowaDeflection(d, depth);
                benchmark::DoNotOptimize(d.DeflRatio);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kCells);
    // Time per cell, shown with its unit (e.g. 45.7ns).
    state.counters["per_cell"] =
        benchmark::Counter(kCells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void CellArgs(benchmark::internal::Benchmark* b)
{
    for (int condition : {1, 2})
        for (int live = 0; live <= 6; ++live) b->Args({live, condition});
}

}  // namespace

BENCHMARK(BM_DeflectionCell)->Apply(CellArgs);
BENCHMARK(BM_DeflectionTable)->Apply(CellArgs);

BENCHMARK_MAIN();
