// A long printed report onto PDF: 1000 depths by 6 diameters, both tables,
// every cell computed by the engine as it is printed.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/benchmain.h"
#include "design/iowa.h"
#include "design/startvalues.h"
#include "platform/printertextout.h"
#include "results/report.h"

namespace {

IOWA LongReport()
{
    IOWA d;
    LoadDefaultOptions(d);
    SetStartValues(d);
    d.Opt(OptShowLoads) = 2;  // both tables
    d.Opt(OptLiveLoad) = 2;   // with the H20 live load
    d.NumDiams = 6;
    for (int k = 1; k <= 6; ++k) d.DiamIn[k] = d.DiamDisp[k] = 12.0f * k;
    d.DepthIn = {0, 12, 12000, 12};  // 1 to 1000 Ft by 1 Ft
    return d;
}

void BM_LongReportToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    IOWA d = LongReport();
    int pages = 0;
    for (auto _ : state) {
        PrinterTextOut out(PrinterTextOut::PdfFile{dir.filePath("long.pdf")});
        PrintResultsTo(d, out);
        if (out.Failed()) state.SkipWithError(out.Failure().toStdString().c_str());
        pages = out.LastDocumentPages();
    }
    state.counters["pages"] = pages;
    state.counters["rows"] = 2000;
}
BENCHMARK(BM_LongReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks<QApplication>(argc, argv); }
