// The option groups of every dialog that has them, under the keyboard and the
// mouse: Tab stops once in each group, at its selected option (its first while
// none is selected), whatever was done before; an arrow key that selects an
// option does what a click on that option does; a group's selection and its
// arrow keys stay within the group.
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>
#include <functional>

#include "design/iowa.h"
#include "iowa/frmBedConst.h"
#include "iowa/frmEarthLd.h"
#include "iowa/frmIowaMain.h"
#include "iowa/frmPipeStiff.h"
#include "iowa/frmSoilMod.h"
#include "loads/frmCustom1.h"
#include "loads/frmELoadInfo.h"
#include "loads/frmLiveMenu.h"
#include "loads/frmMu.h"
#include "platform/form.h"
#include "platform/optionbutton.h"
#include "testkit.h"

namespace {

// A dialog with option groups: how it is opened (over the main screen or over
// a form standing in for the External Load Menu) and its groups, each by the
// names of its options in the order the form makes them.
struct Dialog {
    std::function<void(IOWA&, frmIowaMain&, Form&)> open;
    QList<QStringList> groups;
};

const QMap<QString, Dialog>& Dialogs()
{
    static const QMap<QString, Dialog> dialogs{
        {"frmBedConst",
         {[](IOWA& d, frmIowaMain& main, Form&) { ChooseBeddingK(d, &main, &main); },
          {{"optZero", "optThirty", "optSixty", "optNinety", "optOneTwenty", "optOneFifty", "optOneEighty",
            "optYourValue"}}}},
        {"frmPipeStiff",
         {[](IOWA& d, frmIowaMain& main, Form&) {
              StartPipeStiffnessRun();
              ChoosePipeStiffness(d, &main, &main);
          },
          {{"optEnglish", "optMetric"}}}},
        {"frmSoilMod",
         {[](IOWA& d, frmIowaMain& main, Form&) { ChooseSoilModulus(d, &main, &main); },
          {{"optEnglish", "optMetric"}}}},
        {"frmEarthLd",
         {[](IOWA& d, frmIowaMain& main, Form&) { ChooseDisplayOptions(d, &main, &main); },
          {{"optYes", "optNo", "optOnly"}, {"optEnglishDIDH", "optMetricDIDH"}, {"optEnglishXH2", "optMetricXH2"}}}},
        {"frmELoadInfo",
         {[](IOWA& d, frmIowaMain&, Form& menu) { ChooseLoadCondition(d, &menu); },
          {{"optPrism", "optTrench"}, {"optNP1_5", "optNP1_4", "optNP1_1", "optNP1_2", "optNP1_3"}}}},
        {"frmMu",
         {[](IOWA& d, frmIowaMain&, Form& menu) { ChooseBackfill(d, &menu); },
          {{"optNP2_1", "optNP2_2", "optNP2_3", "optNP2_4", "optNP2_5", "optNP2_6", "optNP2_7", "optNP2_8", "optNP2_9"},
           {"optEnglish", "optMetric"}}}},
        {"frmLiveMenu",
         {[](IOWA& d, frmIowaMain&, Form& menu) { ChooseLiveLoad(d, &menu); },
          {{"optSingle", "optTwin", "optH20", "optE80", "optAirport", "optCustom"},
           {"optMoving", "optStatic"},
           {"optLoadLb", "optLoadkg", "optLoadkN"}}}},
        {"frmCustom1",
         {[](IOWA& d, frmIowaMain&, Form& menu) { ChooseCustomLoad(d, &menu); },
          {{"optPipeNS", "optPipeEW"}, {"optTravelNS", "optTravelEW"}}}},
    };
    return dialogs;
}

// The start values with the options of settings (option, code, option, code ...).
IOWA Record(const QList<int>& settings)
{
    IOWA d = StartRecord();
    for (qsizetype i = 0; i + 1 < settings.size(); i += 2) d.Opt(settings[i]) = static_cast<int16_t>(settings[i + 1]);
    return d;
}

// Opens the dialog named name on d and runs act on it once it is up and
// active; a dialog that act leaves open is closed afterwards. Message boxes
// are recorded, not shown.
void OnDialog(const QString& name, IOWA& d, const std::function<void(QWidget*)>& act)
{
    QVERIFY2(Dialogs().contains(name), qPrintable(name));
    MsgRecorder msgs;
    frmIowaMain main(d);
    main.show();
    Form menu;
    menu.setObjectName(QStringLiteral("menu"));
    menu.setGeometry(20, 20, 640, 480);
    menu.show();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    bool seen = false;
    WhenUp(name, [&](QWidget* dialog) {
        seen = true;
        act(dialog);
        if (dialog->isVisible()) static_cast<QDialog*>(dialog)->done(0);
    });
    Dialogs().value(name).open(d, main, menu);
    QVERIFY(seen);
}

OptionButton* Option(QWidget* dialog, const QString& name)
{
    auto* option = Child<OptionButton>(dialog, name);
    if (!option) qWarning("no option named %s", qPrintable(name));
    return option;
}

// A mouse click on the circle of an option, where a user clicks it.
void ClickOption(QWidget* dialog, const QString& name)
{
    OptionButton* option = Option(dialog, name);
    QVERIFY(option);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(qMin(8, option->width() / 2), option->height() / 2));
}

void Key(Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus, "nothing has the focus");
    QTest::keyClick(focus, key);
}

// Tab until the control named name has the focus, as a user reaches it.
void TabTo(const QString& name)
{
    for (int n = 0; n < 40 && FocusedName() != name; ++n) {
        Key(Qt::Key_Tab);
        if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(FocusedName(), name);
}

// Runs the steps of script, separated by blanks: Tab, Up, Down, Left and
// Right (keys to the control that has the focus), click:X (a mouse click on
// option X), @X (Tab until X has the focus) and X=text (text typed into box X,
// replacing what it shows).
void Run(QWidget* dialog, const QString& script)
{
    static const QMap<QString, Qt::Key> keys{{"Tab", Qt::Key_Tab},
                                             {"Up", Qt::Key_Up},
                                             {"Down", Qt::Key_Down},
                                             {"Left", Qt::Key_Left},
                                             {"Right", Qt::Key_Right}};
    for (const QString& step : script.split(' ', Qt::SkipEmptyParts)) {
        if (step.startsWith("click:")) {
            ClickOption(dialog, step.mid(6));
        } else if (step.startsWith('@')) {
            TabTo(step.mid(1));
        } else if (step.contains('=')) {
            auto* box = Child<QLineEdit>(dialog, step.section('=', 0, 0));
            QVERIFY2(box, qPrintable(step));
            box->setFocus(Qt::MouseFocusReason);
            box->selectAll();
            QTest::keyClicks(box, step.section('=', 1));
        } else {
            QVERIFY2(keys.contains(step), qPrintable(step));
            Key(keys[step]);
        }
        if (QTest::currentTestFailed()) return;
    }
}

// The controls that Tab stops at, once round, starting with the one that the
// first Tab reaches; the focus is back on that one afterwards.
QStringList TabCycle()
{
    QStringList stops;
    Key(Qt::Key_Tab);
    QWidget* first = QApplication::focusWidget();
    for (QWidget* w = first; w && stops.size() < 60;) {
        stops << w->objectName();
        Key(Qt::Key_Tab);
        w = QApplication::focusWidget();
        if (w == first) return stops;
    }
    return stops << QStringLiteral("<no way back to %1>").arg(stops.value(0));
}

// The names of the selected options of the dialog, group by group.
QStringList Selected(QWidget* dialog, const QList<QStringList>& groups)
{
    QStringList selected;
    for (const QStringList& group : groups)
        for (const QString& name : group)
            if (Option(dialog, name) && Option(dialog, name)->isChecked()) selected << name;
    return selected;
}

// Each group is passed once in cycle, at its selected option (at its first
// while none is selected); never when that option cannot take the focus.
void VerifyGroupStops(QWidget* dialog, const QList<QStringList>& groups, const QStringList& cycle)
{
    for (const QStringList& group : groups) {
        OptionButton* stop = Option(dialog, group.first());
        for (const QString& name : group) {
            OptionButton* option = Option(dialog, name);
            QVERIFY2(option, qPrintable(name));
            if (option->isChecked()) stop = option;
        }
        QStringList expected;
        if (stop->isVisibleTo(dialog) && stop->isEnabled()) expected << stop->objectName();
        QStringList passed;
        for (const QString& name : cycle)
            if (group.contains(name)) passed << name;
        QVERIFY2(passed == expected,
                 qPrintable(QStringLiteral("group %1: Tab stops at (%2), expected (%3); Tab goes %4")
                                .arg(group.join('/'), passed.join(' '), expected.join(' '), cycle.join(' '))));
    }
}

// What a user can see and what is stored: the focus, the selected options,
// the boxes (text and whether shown) and the fields the dialogs write.
QStringList Outcome(QWidget* dialog, const QList<QStringList>& groups, const IOWA& d)
{
    QStringList outcome{"focus " + FocusedName(), "selected " + Selected(dialog, groups).join(' ')};
    for (QLineEdit* box : dialog->findChildren<QLineEdit*>())
        if (!box->objectName().isEmpty())
            outcome << QStringLiteral("%1 %2 \"%3\"")
                           .arg(box->objectName(), box->isVisibleTo(dialog) ? "shown" : "hidden", box->text());
    QStringList options;
    for (int k = 1; k <= NumOptions; ++k) options << QString::number(d.Opt(k));
    outcome << "options " + options.join(' ');
    outcome << QStringLiteral("K %1 PS %2 E %3 own backfill %4 %5 trench %6 custom flag %7")
                   .arg(d.BeddingK[8])
                   .arg(d.PipeStiffness)
                   .arg(d.SoilModulus)
                   .arg(d.BackfillUnitWt[9])
                   .arg(d.KappaMu[9])
                   .arg(d.TrenchAddition)
                   .arg(d.CustomLoadFlag);
    QStringList wheels;
    for (int k = 1; k <= 4; ++k) wheels << QString::number(d.WheelLoadLb[k]) << QString::number(d.WheelDistIn[k]);
    outcome << "wheels " + wheels.join(' ');
    return outcome;
}

}  // namespace

class OptionGroupsTest : public QObject {
    Q_OBJECT
private slots:
    void tabStopsOncePerGroup_data();
    void tabStopsOncePerGroup();
    void arrowSelectsAsAClick_data();
    void arrowSelectsAsAClick();
    void framesAreGroupsOfTheirOwn();
};

void OptionGroupsTest::tabStopsOncePerGroup_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QList<int>>("settings");
    QTest::addColumn<QString>("script");

    QTest::newRow("bedding, opening") << "frmBedConst" << QList<int>{} << "";
    QTest::newRow("bedding, Tab Tab Up") << "frmBedConst" << QList<int>{} << "Tab Tab Up";
    QTest::newRow("bedding, arrows and clicks")
        << "frmBedConst" << QList<int>{}
        << "@optYourValue Up click:optZero @optZero Down click:optOneFifty @optOneFifty Up click:optYourValue";
    QTest::newRow("pipe stiffness, arrows and clicks")
        << "frmPipeStiff" << QList<int>{} << "@optEnglish Down click:optEnglish @optEnglish Down @optMetric Up";
    QTest::newRow("soil modulus, arrows and clicks")
        << "frmSoilMod" << QList<int>{} << "@optEnglish Down @optMetric Up click:optMetric click:optEnglish";
    QTest::newRow("display options, opening") << "frmEarthLd" << QList<int>{} << "";
    QTest::newRow("display options, arrows and clicks")
        << "frmEarthLd" << QList<int>{}
        << "@optYes Down @optEnglishDIDH Down click:optOnly @optEnglishXH2 Down click:optEnglishDIDH @optOnly Up";
    QTest::newRow("load condition, opening") << "frmELoadInfo" << QList<int>{} << "";
    QTest::newRow("load condition, Right to Trench, then clicks")
        << "frmELoadInfo" << QList<int>{} << "@optPrism Right click:optPrism click:optTrench";
    QTest::newRow("load condition, units and condition")
        << "frmELoadInfo" << QList<int>{}
        << "@optNP1_1 Up click:optNP1_3 @optNP1_3 Left click:optTrench @optTrench Left @optNP1_2 Up";
    QTest::newRow("backfill, Tab only") << "frmMu" << QList<int>{} << "";
    QTest::newRow("backfill, rows and units")
        << "frmMu" << QList<int>{}
        << "@optNP2_3 Up click:optNP2_8 @optNP2_8 Down @optEnglish Down click:optNP2_1 @optMetric Up @optNP2_1 Down";
    QTest::newRow("backfill, Down from Your Values")
        << "frmMu" << QList<int>{OptBackfill, 9} << "@optNP2_9 Down Down click:optMetric @optNP2_9 Down";
    QTest::newRow("live load, opening") << "frmLiveMenu" << QList<int>{} << "";
    QTest::newRow("live load, Single Wheel opening") << "frmLiveMenu" << QList<int>{OptLiveLoadType, 1} << "";
    QTest::newRow("live load, types, motion and units")
        << "frmLiveMenu" << QList<int>{}
        << "@optH20 Up click:optH20 @optH20 Down click:optSingle @optLoadLb Down @optMoving Down click:optLoadkN "
           "@optSingle Down";
    QTest::newRow("live load, no type selected after a refused wheel load")
        << "frmLiveMenu" << QList<int>{OptLiveLoadType, 1} << "txtDLL_1=-5 click:optH20";
    QTest::newRow("custom load, opening") << "frmCustom1" << QList<int>{} << "";
    QTest::newRow("custom load, Left in the pipe group, then clicks")
        << "frmCustom1" << QList<int>{} << "@optPipeEW Left click:optPipeEW click:optPipeNS";
    QTest::newRow("custom load, both groups")
        << "frmCustom1" << QList<int>{}
        << "@optTravelNS Right @optPipeEW Left click:optTravelNS click:optPipeEW @optPipeEW Left @optTravelNS Right";
}

// After the steps of the script, Tab goes round the dialog twice the same way,
// passing each group once, at its selected option, and selecting nothing.
void OptionGroupsTest::tabStopsOncePerGroup()
{
    QFETCH(QString, dialog);
    QFETCH(QList<int>, settings);
    QFETCH(QString, script);
    IOWA d = Record(settings);
    OnDialog(dialog, d, [&](QWidget* w) {
        const QList<QStringList> groups = Dialogs().value(dialog).groups;
        Run(w, script);
        if (QTest::currentTestFailed()) return;
        const QStringList selected = Selected(w, groups);
        const QStringList cycle = TabCycle();
        VerifyGroupStops(w, groups, cycle);
        if (QTest::currentTestFailed()) return;
        // The next round starts one stop later.
        QCOMPARE(TabCycle(), cycle.mid(1) + cycle.first(1));
        QCOMPARE(Selected(w, groups), selected);
    });
}

void OptionGroupsTest::arrowSelectsAsAClick_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QList<int>>("settings");
    QTest::addColumn<QString>("option");  // reached by Tab; the arrow key goes to it
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("target");  // the option the key selects; empty for none
    QTest::addColumn<QString>("focus");   // the control that has the focus afterwards

    const auto row = [](const char* name, const char* dialog, QList<int> settings, const char* option, Qt::Key key,
                        const char* target, const char* focus) {
        QTest::newRow(name) << dialog << settings << option << int(key) << target << focus;
    };
    row("bedding, Your Value, Up", "frmBedConst", {}, "optYourValue", Qt::Key_Up, "optOneEighty", "txtPARM2");
    row("bedding, 0°, Down", "frmBedConst", {OptBedding, 1}, "optZero", Qt::Key_Down, "optThirty", "txtPARM2");
    row("bedding, 180°, Down", "frmBedConst", {OptBedding, 7}, "optOneEighty", Qt::Key_Down, "optYourValue",
        "txtPARM2");
    row("pipe stiffness, psi, Down", "frmPipeStiff", {}, "optEnglish", Qt::Key_Down, "optMetric", "txtPARM3");
    row("pipe stiffness, kPa, Up", "frmPipeStiff", {OptPSUnits, 4}, "optMetric", Qt::Key_Up, "optEnglish", "txtPARM3");
    row("soil modulus, psi, Down", "frmSoilMod", {}, "optEnglish", Qt::Key_Down, "optMetric", "txtPARM4");
    row("soil modulus, kPa, Up", "frmSoilMod", {OptEUnits, 4}, "optMetric", Qt::Key_Up, "optEnglish", "txtPARM4");
    row("display, YES, Down", "frmEarthLd", {}, "optYes", Qt::Key_Down, "optNo", "btnContinue");
    row("display, NO, Down", "frmEarthLd", {OptShowLoads, 1}, "optNo", Qt::Key_Down, "optOnly", "btnContinue");
    row("display, In, Down", "frmEarthLd", {}, "optEnglishDIDH", Qt::Key_Down, "optMetricDIDH", "btnContinue");
    row("display, m, Up", "frmEarthLd", {OptDepthUnits, 2}, "optMetricXH2", Qt::Key_Up, "optEnglishXH2", "btnContinue");
    row("condition, Prism, Right", "frmELoadInfo", {}, "optPrism", Qt::Key_Right, "optTrench", "txtParam7");
    row("condition, Trench, Left", "frmELoadInfo", {OptLoadCondition, 2}, "optTrench", Qt::Key_Left, "optPrism",
        "optPrism");
    row("condition units, trench shown, Up", "frmELoadInfo", {OptLoadCondition, 2}, "optNP1_1", Qt::Key_Up, "optNP1_5",
        "txtParam7");
    row("condition units, trench hidden, Right", "frmELoadInfo", {}, "optNP1_1", Qt::Key_Right, "optNP1_2", "optNP1_2");
    row("backfill, Wet Sand, Up", "frmMu", {}, "optNP2_3", Qt::Key_Up, "optNP2_2", "txtWtNP2_9");
    row("backfill, Granular, Down to Your Values", "frmMu", {OptBackfill, 8}, "optNP2_8", Qt::Key_Down, "optNP2_9",
        "txtWtNP2_9");
    row("backfill, Your Values, Down stays in the rows", "frmMu", {OptBackfill, 9}, "optNP2_9", Qt::Key_Down, "",
        "optNP2_9");
    row("backfill units, Down", "frmMu", {}, "optEnglish", Qt::Key_Down, "optMetric", "txtWtNP2_9");
    row("backfill units, Up", "frmMu", {OptUnitWtUnits, 2}, "optMetric", Qt::Key_Up, "optEnglish", "txtWtNP2_9");
    row("live load, H20, Up", "frmLiveMenu", {}, "optH20", Qt::Key_Up, "optTwin", "txtDLL_1");
    row("live load, H20, Down", "frmLiveMenu", {}, "optH20", Qt::Key_Down, "optE80", "optE80");
    row("live load, Single Wheel, Down", "frmLiveMenu", {OptLiveLoadType, 1}, "optSingle", Qt::Key_Down, "optTwin",
        "txtDLL_1");
    row("live load, 2 Trucks Passing, Up", "frmLiveMenu", {OptLiveLoadType, 2}, "optTwin", Qt::Key_Up, "optSingle",
        "txtDLL_1");
    row("live load, motion, Down", "frmLiveMenu", {OptLiveLoadType, 1}, "optMoving", Qt::Key_Down, "optStatic",
        "optStatic");
    row("live load, units, Down", "frmLiveMenu", {}, "optLoadLb", Qt::Key_Down, "optLoadkg", "optLoadkg");
    row("custom load, pipe E-W, Left", "frmCustom1", {}, "optPipeEW", Qt::Key_Left, "optPipeNS", "txtDLL_1");
    row("custom load, pipe N-S, Right", "frmCustom1", {OptPipeDir, 1}, "optPipeNS", Qt::Key_Right, "optPipeEW",
        "txtDLL_1");
    row("custom load, travel N-S, Right", "frmCustom1", {}, "optTravelNS", Qt::Key_Right, "optTravelEW", "txtDLL_1");
}

// The same dialog opened twice on the same record, its option reached by Tab
// each time: an arrow key on it the first time, a mouse click on the option
// the arrow reaches the second time. Both leave the same focus, selection,
// boxes and stored values. An arrow that reaches no option of the group
// changes nothing.
void OptionGroupsTest::arrowSelectsAsAClick()
{
    QFETCH(QString, dialog);
    QFETCH(QList<int>, settings);
    QFETCH(QString, option);
    QFETCH(int, key);
    QFETCH(QString, target);
    QFETCH(QString, focus);
    const QList<QStringList> groups = Dialogs().value(dialog).groups;

    // The outcome of act on the option, reached by Tab on a fresh opening.
    const auto outcome = [&](const std::function<void(QWidget*)>& act) {
        QStringList seen;
        IOWA d = Record(settings);
        OnDialog(dialog, d, [&](QWidget* w) {
            TabTo(option);
            if (QTest::currentTestFailed()) return;
            act(w);
            seen = Outcome(w, groups, d);
        });
        return seen;
    };
    const QStringList byArrow = outcome([&](QWidget* w) {
        Key(Qt::Key(key));
        if (!target.isEmpty()) QVERIFY(Option(w, target)->isChecked());
    });
    if (QTest::currentTestFailed()) return;
    QCOMPARE(byArrow.value(0), "focus " + focus);
    const QStringList expected = outcome([&](QWidget* w) {
        if (!target.isEmpty()) ClickOption(w, target);
    });
    QCOMPARE(byArrow, expected);
}

// The options of a form and those of a frame inside it are two groups: a
// selection in one leaves the other's selection, each is one Tab stop, and
// the arrow keys of the form's options never reach into the frame.
void OptionGroupsTest::framesAreGroupsOfTheirOwn()
{
    QWidget form;
    form.resize(300, 200);
    auto* first = new QLineEdit(&form);
    first->setObjectName("first");
    first->setGeometry(10, 10, 100, 20);
    auto* frame = new QGroupBox("Frame", &form);
    frame->setGeometry(10, 100, 200, 90);
    auto* inner1 = new OptionButton("Inner 1", frame);
    inner1->setObjectName("inner1");
    inner1->setGeometry(10, 20, 150, 20);
    auto* inner2 = new OptionButton("Inner 2", frame);
    inner2->setObjectName("inner2");
    inner2->setGeometry(10, 50, 150, 20);
    auto* outer1 = new OptionButton("Outer 1", &form);
    outer1->setObjectName("outer1");
    outer1->setGeometry(10, 40, 150, 20);
    auto* outer2 = new OptionButton("Outer 2", &form);
    outer2->setObjectName("outer2");
    outer2->setGeometry(10, 65, 150, 20);
    QWidget::setTabOrder(first, outer1);
    QWidget::setTabOrder(outer1, outer2);
    QWidget::setTabOrder(outer2, inner1);
    QWidget::setTabOrder(inner1, inner2);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    inner2->Select();
    outer1->Select();
    outer2->Select();
    QVERIFY(inner2->isChecked());
    QVERIFY(!outer1->isChecked());
    QVERIFY(outer2->isChecked());

    // Down from the last option of the form: nothing of the frame is reached.
    outer2->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(outer2, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), outer2);
    QVERIFY(inner2->isChecked());

    first->setFocus(Qt::OtherFocusReason);
    QStringList stops;
    for (int n = 0; n < 3; ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << FocusedName();
    }
    QCOMPARE(stops, (QStringList{"outer2", "inner2", "first"}));
}

QTEST_MAIN(OptionGroupsTest)
#include "optiongroups_test.moc"
