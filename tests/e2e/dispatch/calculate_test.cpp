// Calculate from the real main screen: the outside-diameters dialog, the
// result screens by OptShowLoads, and the caption of the deflection screen's
// return button across runs.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "iowa/frmIowaMain.h"
#include "testkit.h"

namespace {

const QString NoDiams = "At least one outside diameter must be entered before the results may be calculated.";

// What one Calculate showed, window by window.
struct Run {
    QStringList opened;  // the object names of the modal windows, in order
    QString warning;     // lblNoDiams of the dialog
    QString returnCaption;
    bool deflectionsClosedFirst = false;
};

// Presses btnReturn of a result screen once it is up.
void ReturnFrom(const QString& name, Run& run, QPointer<QWidget>* keep = nullptr)
{
    WhenUp(name, [&run, name, keep](QWidget* screen) {
        run.opened << name;
        if (name == "frmOutput") run.returnCaption = Child<QPushButton>(screen, "btnReturn")->text();
        if (keep) *keep = screen;
        Shoot(screen, name + ".png");
        QTest::mouseClick(Child<QPushButton>(screen, "btnReturn"), Qt::LeftButton);
    });
}

// The main screen after the start-up with the disclaimer acknowledged.
class Started {
public:
    Started() : main(d)
    {
        WhenUp("frmLogo",
               [](QWidget* logo) { QTest::mouseClick(Child<QPushButton>(logo, "Command1"), Qt::LeftButton); });
        ok = main.Start() && QTest::qWaitForWindowActive(&main);
    }
    // Row C of the main screen, by its button; returns once every screen it
    // opened has closed. With nothing to bring the main screen to the front
    // again offscreen, it is activated first, as a window manager would.
    void PressC()
    {
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::mouseClick(main.btnCalcIowa, Qt::LeftButton);
    }

    IOWA d{};
    frmIowaMain main;
    bool ok = false;
};

}  // namespace

class CalculateTest : public QObject {
    Q_OBJECT
private slots:
    void firstCalculateThenCaptionsAcrossRuns();
    void leavingTheDialogShowsNoResult_data();
    void leavingTheDialogShowsNoResult();
    void onlyLeavesTheCaptionAlone();
    void cKeyCalculatesOnce();
};

void CalculateTest::firstCalculateThenCaptionsAcrossRuns()
{
    Started s;
    QVERIFY(s.ok);
    IOWA& d = s.d;
    QCOMPARE(int(d.Opt(OptShowLoads)), 2);  // the default, YES
    QCOMPARE(int(d.NumDiams), 0);
    QVERIFY(!s.main.mnuFilPrint->isEnabled());

    Run run;
    QPointer<QWidget> deflections;
    WhenUp("frmDIDH", [&](QWidget* dlg) {
        run.opened << dlg->objectName();
        run.warning = Child<QLabel>(dlg, "lblNoDiams")->text();
        auto* box1 = Child<QLineEdit>(dlg, "txtDIDH1");
        QVERIFY(box1->hasFocus());
        QTest::keyClicks(box1, "12");
        QTest::keyClick(box1, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtDIDH3"));
        QTest::keyClicks(QApplication::focusWidget(), "24");
        QTest::mouseClick(Child<QPushButton>(dlg, "btnCalc"), Qt::LeftButton);
    });
    ReturnFrom("frmOutput", run, &deflections);
    WhenUp("frmOutput2", [&](QWidget* loads) {
        run.opened << loads->objectName();
        run.deflectionsClosedFirst = deflections.isNull() || !deflections->isVisible();
        QTest::mouseClick(Child<QPushButton>(loads, "btnReturn"), Qt::LeftButton);
    });
    s.PressC();

    QCOMPARE(run.opened, (QStringList{"frmDIDH", "frmOutput", "frmOutput2"}));
    QCOMPARE(run.warning, NoDiams);
    QCOMPARE(run.returnCaption, QString("Display &External Loads"));
    QVERIFY(run.deflectionsClosedFirst);
    const float expected[] = {0, 12, 24, 0, 0, 0, 0};
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(d.DiamDisp[k], expected[k]);
        QCOMPARE(d.DiamIn[k], expected[k]);
    }
    QCOMPARE(int(d.NumDiams), 2);
    QCOMPARE(int(d.DiamExitCode), 3);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(s.main.isVisible());
    QVERIFY(s.main.mnuFilPrint->isEnabled());

    // NO now: straight to the deflections, first with the caption the YES run
    // left, then with the designed one.
    d.Opt(OptShowLoads) = 1;
    const QStringList captions{"Return to Program", "&Return To Program", "&Return To Program"};
    for (const QString& caption : captions) {
        Run next;
        ReturnFrom("frmOutput", next);
        s.PressC();
        QCOMPARE(next.opened, QStringList{"frmOutput"});
        QCOMPARE(next.returnCaption, caption);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
    QCOMPARE(int(d.NumDiams), 2);
    QVERIFY(s.main.mnuFilPrint->isEnabled());
}

void CalculateTest::leavingTheDialogShowsNoResult_data()
{
    QTest::addColumn<QString>("button");  // "" for Esc
    QTest::addColumn<int>("exitCode");
    QTest::newRow("RETURN to External Load Menu") << "btnGotoEarth" << 2;
    QTest::newRow("Esc") << "" << 2;
    QTest::newRow("RETURN to Iowa Formula Menu") << "btnGotoIowa" << 1;
}

void CalculateTest::leavingTheDialogShowsNoResult()
{
    QFETCH(QString, button);
    QFETCH(int, exitCode);
    Started s;
    QVERIFY(s.ok);
    QStringList opened;
    WhenUp("frmDIDH", [&](QWidget* dlg) {
        opened << dlg->objectName();
        if (button.isEmpty()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else QTest::mouseClick(Child<QPushButton>(dlg, button), Qt::LeftButton);
    });
    s.PressC();
    QCOMPARE(opened, QStringList{"frmDIDH"});
    QCOMPARE(int(s.d.DiamExitCode), exitCode);
    QCOMPARE(int(s.d.NumDiams), 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(!s.main.mnuFilPrint->isEnabled());
    QVERIFY(s.main.isVisible());
}

// ONLY opens the external loads alone and does not use up the caption that a
// YES run left for the next deflection screen.
void CalculateTest::onlyLeavesTheCaptionAlone()
{
    Started s;
    QVERIFY(s.ok);
    IOWA& d = s.d;
    d.DiamDisp[1] = d.DiamIn[1] = 10;
    d.NumDiams = 1;

    Run yes;
    ReturnFrom("frmOutput", yes);
    ReturnFrom("frmOutput2", yes);
    s.PressC();
    QCOMPARE(yes.opened, (QStringList{"frmOutput", "frmOutput2"}));  // no dialog: a diameter exists
    QCOMPARE(yes.returnCaption, QString("Display &External Loads"));

    d.Opt(OptShowLoads) = 3;
    Run only;
    ReturnFrom("frmOutput2", only);
    s.PressC();
    QCOMPARE(only.opened, QStringList{"frmOutput2"});

    d.Opt(OptShowLoads) = 1;
    Run no;
    ReturnFrom("frmOutput", no);
    s.PressC();
    QCOMPARE(no.returnCaption, QString("Return to Program"));
}

// The key "c" runs row C exactly as its button does: one calculation.
void CalculateTest::cKeyCalculatesOnce()
{
    Started s;
    QVERIFY(s.ok);
    s.d.DiamDisp[1] = s.d.DiamIn[1] = 10;
    s.d.NumDiams = 1;
    s.d.Opt(OptShowLoads) = 1;
    s.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.main));
    QCOMPARE(QApplication::focusWidget(), s.main.btnCalcIowa);
    // Every screen that opens is counted and returned from; the key click
    // returns only once every screen it opened has closed.
    int shown = 0;
    ShowWatch watch([&](QWidget* w) {
        if (w->objectName() == "frmOutput") ++shown;
        QTimer::singleShot(0, w, [w] { static_cast<QDialog*>(w)->done(0); });
    });
    QTest::keyClick(s.main.btnCalcIowa, 'c');
    DrainEvents();
    // Once the result screen has closed no control has the focus; the key must
    // not be seen again at the window.
    QCOMPARE(shown, 1);
}

QTEST_MAIN(CalculateTest)
#include "calculate_test.moc"
