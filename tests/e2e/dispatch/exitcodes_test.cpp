// How the way out of the outside-diameters dialog decides what follows, with a
// stand-in for the External Load Menu.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "design/iowa.h"
#include "design/startvalues.h"
#include "platform/form.h"
#include "loads/diameters.h"
#include "results/dispatch.h"
#include "testkit.h"

namespace {

IOWA Started()
{
    IOWA d{};
    LoadDefaultOptions(d);
    SetStartValues(d);
    return d;
}

// Stands in for the External Load Menu: registers itself as the menu does.
class StandInMenu : public Form {
public:
    explicit StandInMenu(bool registered = true)
    {
        setObjectName("frmEarthLdParms");
        SetClientSizeTwips(9600, 7200);
        if (registered) RegisterExternalLoadMenu(this);
    }
    int activations = 0;

protected:
    void Activate() override { ++activations; }
};

// Presses a button of the outside-diameters dialog once it is up over `below`,
// after typing `box1` into its first box.
void WhenDialogUp(const QString& button, QWidget* below, const QString& box1 = QString(), QString* warning = nullptr)
{
    WhenModal(
        [=](QWidget* dlg) {
            QVERIFY(dlg->objectName() == "frmDIDH");
            if (warning) *warning = Child<QLabel>(dlg, "lblNoDiams")->text();
            if (!box1.isNull()) Child<QLineEdit>(dlg, "txtDIDH1")->setText(box1);
            QTest::mouseClick(Child<QPushButton>(dlg, button), Qt::LeftButton);
        },
        below);
}

}  // namespace

class ExitCodeTest : public QObject {
    Q_OBJECT
private slots:
    void gotoIowaClosesTheOpenMenu();
    void gotoEarthLeavesTheMenuOpen();
    void newDiametersFromTheMenuShowNoWarning();
    void gotoIowaWithoutMenu();
    void unknownDisplayChoiceShowsNothing();
};

void ExitCodeTest::gotoIowaClosesTheOpenMenu()
{
    IOWA d = Started();
    StandInMenu menu;
    bool returned = false;
    int activationsAfter = -1;
    WhenModal([&](QWidget*) {
        WhenDialogUp("btnGotoIowa", &menu, "10");
        ChooseDiameters(d, &menu, &menu);
        returned = true;
        activationsAfter = menu.activations;
    });
    QTimer::singleShot(10000, &menu, [&] { menu.CloseForm(); });  // keeps a failure from hanging
    QElapsedTimer clock;
    clock.start();
    ShowModal(&menu, nullptr);
    QVERIFY(returned);
    QVERIFY(clock.elapsed() < 5000);  // closed by the dialog's exit, not by the guard
    QVERIFY(!menu.isVisible());
    QCOMPARE(int(d.DiamExitCode), 1);
    QCOMPARE(int(d.NumDiams), 1);
    QCOMPARE(activationsAfter, 2);  // when shown, and again when the dialog closed
}

void ExitCodeTest::gotoEarthLeavesTheMenuOpen()
{
    IOWA d = Started();
    StandInMenu menu;
    bool openAfter = false;
    WhenModal([&](QWidget*) {
        WhenDialogUp("btnGotoEarth", &menu);
        ChooseDiameters(d, &menu, &menu);
        openAfter = menu.isVisible() && ActiveModal() == &menu;
        menu.CloseForm();
    });
    ShowModal(&menu, nullptr);
    QVERIFY(openAfter);
    QCOMPARE(int(d.DiamExitCode), 2);
    QCOMPARE(int(d.NumDiams), 0);
}

void ExitCodeTest::newDiametersFromTheMenuShowNoWarning()
{
    IOWA d = Started();
    StandInMenu menu;
    QString warning = "unset";
    WhenModal([&](QWidget*) {
        d.NewDiamFlag = 1;  // what the menu's new-diameters command does first
        WhenDialogUp("btnGotoEarth", &menu, QString(), &warning);
        ChooseDiameters(d, &menu, &menu);
        menu.CloseForm();
    });
    ShowModal(&menu, nullptr);
    QCOMPARE(warning, QString());
    QCOMPARE(int(d.NewDiamFlag), 0);
}

// No menu registered, or a registered one that has been destroyed or is not
// open: leaving for the main screen closes nothing.
void ExitCodeTest::gotoIowaWithoutMenu()
{
    for (const bool destroyed : {true, false}) {
        IOWA d = Started();
        std::unique_ptr<StandInMenu> registered = std::make_unique<StandInMenu>();  // never shown
        if (destroyed) registered.reset();
        StandInMenu other(false);
        bool openAfter = false;
        WhenModal([&](QWidget*) {
            WhenDialogUp("btnGotoIowa", &other);
            ChooseDiameters(d, &other, &other);
            openAfter = other.isVisible();
            other.CloseForm();
        });
        ShowModal(&other, nullptr);
        QVERIFY(openAfter);
        if (registered) QVERIFY(!registered->isVisible());
        QCOMPARE(int(d.DiamExitCode), 1);
    }
    RegisterExternalLoadMenu(nullptr);
}

// OptShowLoads other than NO, YES and ONLY: Calculate shows no result screen.
void ExitCodeTest::unknownDisplayChoiceShowsNothing()
{
    for (const int16_t choice : {int16_t(0), int16_t(4)}) {
        IOWA d = Started();
        d.DiamDisp[1] = d.DiamIn[1] = 12;
        d.NumDiams = 1;
        d.Opt(OptShowLoads) = choice;
        // Any window shown meanwhile is noted and closed as soon as its loop
        // runs, so a wrong screen fails the test instead of hanging it.
        QStringList opened;
        ShowWatch watch([&](QWidget* w) {
            opened << w->objectName();
            QTimer::singleShot(0, w, [w] { static_cast<QDialog*>(w)->done(0); });
        });
        ShowResults(d, nullptr, nullptr);
        QCOMPARE(opened, QStringList{});
    }
}

QTEST_MAIN(ExitCodeTest)
#include "exitcodes_test.moc"
