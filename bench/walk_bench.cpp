// The memory the program holds: after a walk through the program, in which
// every dialog is opened and left once and both result screens are shown,
// and what each opening of the External Load Menu leaves behind once the
// style's caches have filled. The figures are the counters (megabytes
// resident and allocated, bytes kept per opening); the times mean little.
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <map>
#include <unistd.h>
#include <vector>

#include "bench/benchmain.h"
#include "design/startvalues.h"
#include "help/frmAbout.h"
#include "help/frmContents.h"
#include "help/frmGloss.h"
#include "help/helppages.h"
#include "iowa/frmIowaMain.h"
#include "loads/frmCustom1.h"
#include "loads/frmEarthLdParms.h"
#include "loads/frmImpact.h"
#include "platform/form.h"

namespace {

double ResidentMegabytes()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// In the heap and in blocks of their own (large images).
double AllocatedBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// Leaves every modal form as soon as it is up, after running what `inside`
// names for it (which may open further forms over it); the disclaimer is
// acknowledged. It looks on short timers, so it goes on inside every modal
// loop, until it is stopped or destroyed.
class Walker {
public:
    std::map<QString, std::function<void(Form*)>> inside;
    std::function<void(Form*)> whileUp;  // for each form once it is up

    void Start()
    {
        QTimer::singleShot(0, [this] { Look(); });
    }
    void Stop() { stopped_ = true; }

private:
    void Look()
    {
        if (stopped_) return;
        // Each form once: one that is active again when a form over it has
        // closed is still in the midst of what it runs.
        auto* form = qobject_cast<Form*>(QApplication::activeModalWidget());
        std::erase_if(handled_, [](const QPointer<Form>& f) { return f.isNull(); });
        if (form && form->isVisible() && std::find(handled_.begin(), handled_.end(), form) == handled_.end()) {
            handled_.push_back(form);
            QTimer::singleShot(0, &timers_, [this, form = QPointer<Form>(form)] { Leave(form); });
        }
        QTimer::singleShot(1, &timers_, [this] { Look(); });
    }

    void Leave(const QPointer<Form>& form)
    {
        if (!form) return;
        if (whileUp) whileUp(form);
        if (const auto action = inside.find(form->objectName()); action != inside.end()) action->second(form);
        if (!form) return;
        auto* acknowledge = form->findChild<QPushButton*>(QStringLiteral("Command1"));
        if (form->objectName() == QStringLiteral("frmLogo") && acknowledge) acknowledge->click();
        else form->CloseForm();
    }

    std::vector<QPointer<Form>> handled_;
    bool stopped_ = false;
    QObject timers_;  // what is still due dies with the walker
};

void BM_EveryScreenOnce(benchmark::State& state)
{
    double atResults = 0, resident = 0, allocated = 0;
    for (auto _ : state) {
        IOWA d{};
        frmIowaMain main(d);
        Walker walk;
        walk.inside[QStringLiteral("frmEarthLdParms")] = [](Form* form) {
            auto* menu = static_cast<frmEarthLdParms*>(form);
            for (int row :
                 {frmEarthLdParms::RowLoadCondition, frmEarthLdParms::RowBackfill, frmEarthLdParms::RowLiveLoad,
                  frmEarthLdParms::RowDiamUnits, frmEarthLdParms::RowDepthRange})
                menu->RowAction(row);
        };
        walk.inside[QStringLiteral("frmLiveMenu")] = [&d](Form* form) {
            ChooseImpactFactors(d, form);
            ChooseCustomLoad(d, form);
        };
        walk.whileUp = [&](Form* form) {
            if (form->objectName() == QStringLiteral("frmOutput2")) atResults = ResidentMegabytes();
        };
        walk.Start();
        if (!main.Start()) state.SkipWithError("the disclaimer was not acknowledged");
        for (int row = frmIowaMain::RowLagFactor; row <= frmIowaMain::RowExternalLoads; ++row) main.RowAction(row);
        main.RowAction(frmIowaMain::RowCalc);  // no diameter yet: the diameters dialog
        ShowIowaMainHelp(&main, &main);
        ShowContents(&main, &main);
        ShowGlossary(&main, &main);
        ShowAbout(&main, &main);
        d.NumDiams = 6;
        for (int k = 1; k <= 6; ++k) d.DiamIn[k] = d.DiamDisp[k] = 12.0f * k;
        d.Opt(OptShowLoads) = ShowLoadsYes;
        main.RowAction(frmIowaMain::RowCalc);  // both result screens, one after the other
        walk.Stop();
        QApplication::processEvents();
        resident = ResidentMegabytes();
        allocated = AllocatedBytes() / (1024 * 1024);
    }
    state.counters["MB_resident_at_results"] = atResults;
    state.counters["MB_resident_after"] = resident;
    state.counters["MB_allocated_after"] = allocated;
}
BENCHMARK(BM_EveryScreenOnce)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first 600 openings fill the style's picture cache (10 MB); what the
// next ones keep is what an opening leaves for good.
void BM_ExternalLoadMenuOpenings(benchmark::State& state)
{
    IOWA d{};
    LoadDefaultOptions(d);
    SetStartValues(d);
    frmIowaMain main(d);
    main.show();
    Walker walk;
    walk.Start();
    const auto open = [&] { ShowExternalLoadMenu(d, ExternalLoadMenuCommands{}, &main, &main); };
    for (int i = 0; i < 600; ++i) open();
    const double before = AllocatedBytes();
    for (auto _ : state) open();
    const double after = AllocatedBytes();
    walk.Stop();
    state.counters["bytes_kept_per_opening"] = (after - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ExternalLoadMenuOpenings)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks<QApplication>(argc, argv); }
