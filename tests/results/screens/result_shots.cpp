// Pictures of the two result screens, for looking at: result_shots <folder>.
#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "design/iowa.h"
#include "design/startvalues.h"
#include "results/frmOutput.h"
#include "results/frmOutput2.h"

namespace {

IOWA StartRecord()
{
    IOWA d{};
    LoadDefaultOptions(d);
    SetStartValues(d);
    return d;
}

void SetDiameters(IOWA& d, std::initializer_list<float> inches)
{
    d.NumDiams = 0;
    for (float od : inches) {
        ++d.NumDiams;
        d.DiamIn[d.NumDiams] = od;
        d.DiamDisp[d.NumDiams] = od * d.DiamUnitFactor[d.Opt(OptDiamUnits)];
    }
}

template <typename Screen>
void Shoot(IOWA d, const QString& file)
{
    Screen screen(d, nullptr);
    screen.show();
    screen.RunActivate();
    QApplication::processEvents();
    screen.grab().save(file);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    IOWA defaults = StartRecord();
    SetDiameters(defaults, {12, 24, 36});
    Shoot<frmOutput>(defaults, folder.filePath("defl_defaults.png"));
    Shoot<frmOutput2>(defaults, folder.filePath("load_defaults.png"));

    IOWA custom = StartRecord();
    SetDiameters(custom, {12, 24, 36});
    custom.Opt(OptLiveLoad) = 2;
    custom.Opt(OptLiveLoadType) = 6;
    custom.Opt(OptPipeDir) = 1;
    custom.Opt(OptTravelDir) = 2;
    custom.WheelLoadLb[2] = 16000;
    custom.WheelDistIn[2] = 72;
    Shoot<frmOutput>(custom, folder.filePath("defl_custom.png"));
    Shoot<frmOutput2>(custom, folder.filePath("load_custom.png"));

    IOWA red = StartRecord();
    SetDiameters(red, {12, 24, 36});
    red.MaxDeflection = 2;
    Shoot<frmOutput>(red, folder.filePath("defl_red.png"));

    // The return button as a YES run labels it, on a table of 20 depths.
    IOWA yes = StartRecord();
    SetDiameters(yes, {12, 24, 36});
    yes.DepthIn[2] = 480;
    SetOutputReturnCaption(QStringLiteral("Display &External Loads"));
    Shoot<frmOutput>(yes, folder.filePath("defl_yes.png"));

    // The widest table: six diameters in mm, a trench, a live load.
    IOWA wide = StartRecord();
    wide.Opt(OptDiamUnits) = 2;
    wide.Opt(OptLoadCondition) = 2;
    wide.Opt(OptLoadUnits) = 1;
    wide.Opt(OptLiveLoad) = 2;
    wide.Opt(OptLiveLoadType) = 1;
    wide.Opt(OptWheelUnits) = 3;
    wide.Opt(OptDepthUnits) = 2;
    SetStartValues(wide);
    SetDiameters(wide, {4, 12, 24, 48, 96, 144});
    wide.MaxDeflection = 5;
    wide.DepthIn[1] = 0.4f * 39.37008f;
    wide.DepthIn[2] = 120 * 39.37008f;
    wide.DepthIn[3] = 0.4f * 39.37008f;
    Shoot<frmOutput>(wide, folder.filePath("defl_wide.png"));
    Shoot<frmOutput2>(wide, folder.filePath("load_wide.png"));

    // Cells without a number: a pipe of 1E-45 in under a wheel deflects
    // beyond every number ("Over"), and a pipe of 0 in has no pressure ("N/A").
    IOWA none = StartRecord();
    SetDiameters(none, {1e-45f, 12});
    none.Opt(OptLiveLoad) = 2;
    none.Opt(OptLiveLoadType) = 1;
    Shoot<frmOutput>(none, folder.filePath("defl_over.png"));
    none.DiamIn[1] = 0;
    none.Opt(OptLoadUnits) = LoadUnitKPa;
    Shoot<frmOutput2>(none, folder.filePath("load_none.png"));
    return 0;
}
