// One page of a result screen: the heading block and 19 rows of 6 diameters,
// every cell computed by the engine and drawn on the screen backend, as the
// screen does it for each "Show Next Page".
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "bench/benchmain.h"
#include "design/iowa.h"
#include "design/startvalues.h"
#include "platform/textout.h"
#include "results/resulttables.h"

namespace {

struct NoEvents : ResultPageEvents {
    void MoreRowsFollow() override {}
    void TableEnds() override {}
};

IOWA PageRecord(bool liveLoad)
{
    IOWA d{};
    LoadDefaultOptions(d);
    SetStartValues(d);
    const float diameters[] = {12, 24, 36, 48, 60, 72};
    d.NumDiams = 6;
    for (int k = 1; k <= 6; ++k) d.DiamIn[k] = d.DiamDisp[k] = diameters[k - 1];
    d.DepthIn[1] = 24;
    d.DepthIn[2] = 24 * 40;  // more than a page
    d.DepthIn[3] = 24;
    d.MaxDeflection = 2;  // some red cells
    if (liveLoad) {
        d.Opt(OptLiveLoad) = 2;
        d.Opt(OptLiveLoadType) = 6;
        d.WheelLoadLb[2] = 16000;
        d.WheelDistIn[2] = 72;
    }
    return d;
}

// The screen's drawing in the screen's font, as the result screens set it up.
void ScreenFont(ScreenTextOut& out)
{
    out.SetColumnSample(QStringLiteral("0123456789."));
    out.SetFontName(QStringLiteral("MS Sans Serif"));
    out.SetFontSize(8.25);
    out.SetFontBold(true);
}

template <bool Deflections>
void BM_ResultPage(benchmark::State& state)
{
    IOWA d = PageRecord(state.range(0) != 0);
    ScreenTextOut out(640, 480, Qt::white);
    ScreenFont(out);
    NoEvents events;
    for (auto _ : state) {
        d.PageFlag = 0;  // the first page each time
        ShowResultPage(d, out, events, Deflections ? ResultTable::Deflections : ResultTable::Loads);
        benchmark::DoNotOptimize(out.Image().constBits());
    }
    state.SetLabel(state.range(0) ? "custom live load" : "earth load only");
}

}  // namespace

BENCHMARK_TEMPLATE(BM_ResultPage, true)->Name("DeflectionPage")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ResultPage, false)->Name("LoadPage")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return RunBenchmarks<QGuiApplication>(argc, argv); }
