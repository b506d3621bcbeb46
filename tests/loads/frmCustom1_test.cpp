#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "design/iowa.h"
#include "loads/frmCustom1.h"
#include "loads/frmCustomPrint.h"
#include "platform/optionbutton.h"
#include "platform/printertextout.h"
#include "platform/textbox.h"
#include "platform/textout.h"
#include "platform/twips.h"
#include "results/report.h"
#include "testkit.h"

namespace {

// Zero passes both checks. The two messages also come under different titles: "Custom Load Data"
// for a spacing, "Wheel Load Data" for a load.
const QString DistanceMessage = "The Distance must be a non-negative value";
const QString WheelMessage = "The Wheel Load must be a non-negative value";

// A small window to open the dialog from, as the live load menu does.
class StandIn : public Form {
public:
    StandIn()
    {
        // A name of its own, so that waiting for "frmCustom1" cannot pick this window.
        setObjectName("standIn");
        SetClientSizeTwips(9000, 6000);
    }
    // Read once the launcher has returned: one dialog opened and closed is expected to leave it at
    // 1.
    int activations = 0;

protected:
    void Activate() override { ++activations; }
};

// The fourteen controls that move with the pipe direction, and their places
// in twips: N-S, then E-W.
struct Place {
    const char* name;
    // The place when OptPipeDir is 1; the next field holds the place when it is 2.
    QPoint ns;
    QPoint ew;
};
// Wheels are numbered 1 to 4, but spacings 2 to 4. So there are four load boxes and three spacing
// boxes, and as many unit labels.
const Place Places[] = {
    {"txtDLL_1", {3600, 960}, {3840, 1200}},         {"txtDLL_2", {1320, 1080}, {1800, 1320}},
    {"txtDLL_3", {5160, 1200}, {5400, 1360}},        {"txtDLL_4", {5880, 840}, {6240, 1000}},
    {"lblUnitsOfDLL_1", {4520, 1000}, {4800, 1240}}, {"lblUnitsOfDLL_2", {2240, 1120}, {2760, 1360}},
    {"lblUnitsOfDLL_3", {6080, 1240}, {6360, 1400}}, {"lblUnitsOfDLL_4", {6800, 880}, {7200, 1040}},
    {"txtDEL_2", {1560, 1800}, {1920, 1920}},        {"txtDEL_3", {3720, 1800}, {4080, 1920}},
    {"txtDEL_4", {5640, 1800}, {6000, 1920}},        {"lblUnitsOfDEL_2", {2120, 1840}, {2480, 1960}},
    {"lblUnitsOfDEL_3", {4400, 1840}, {4760, 1960}}, {"lblUnitsOfDEL_4", {6320, 1840}, {6680, 1960}},
};

// Uses the platform's own conversion, so that the expected pixels are rounded the same way as
// other twips.
QPoint Pixels(QPoint twips) { return {TwipsToPixels(twips.x()), TwipsToPixels(twips.y())}; }

// Every moving control at its place for a pipe direction; the picture and the
// spacing units' background to match.
void VerifyLayout(QWidget* dlg, int pipeDir)
{
    for (const Place& place : Places) {
        auto* control = Child(dlg, place.name);
        // Checked before it is used, and reported by name: the position below would be read
        // through a null pointer if the control were missing.
        QVERIFY2(control, place.name);
        QCOMPARE(control->pos(), Pixels(pipeDir == 2 ? place.ew : place.ns));
    }
    const auto* picture = Child<QLabel>(dlg, "imgPipe");
    const auto* holder = Child<QLabel>(dlg, pipeDir == 2 ? "imgPipeEW" : "imgPipeNS");
    // Equal cache keys mean that both labels hold the same pixmap data, so the picture must be the
    // holder's own pixmap and not a redrawn or scaled copy.
    QCOMPARE(picture->pixmap().cacheKey(), holder->pixmap().cacheKey());
    QCOMPARE(picture->pos(), QPoint(8, 8));
    QCOMPARE(picture->pixmap().size(), QSize(576, 720));
    // Held as the 8-bit image the plan is, not as a screen pixmap four times
    // its size.
    for (const char* name : {"imgPipeNS", "imgPipeEW"}) QCOMPARE(Child<QLabel>(dlg, name)->pixmap().depth(), 8);
    // The spacing units lie on the picture, so their fill changes with it: white for E-W, light
    // grey for N-S.
    const QColor fill = pipeDir == 2 ? QColor(Qt::white) : QColor(192, 192, 192);
    for (int k = 2; k <= 4; ++k) {
        auto* unit = Child<QLabel>(dlg, QString("lblUnitsOfDEL_%1").arg(k));
        // A label paints its Window colour only when it fills its background, so the colour below
        // would prove nothing without this.
        QVERIFY(unit->autoFillBackground());
        QCOMPARE(unit->palette().color(QPalette::Window), fill);
    }
}

TextBox* Box(QWidget* dlg, const QString& name) { return Child<TextBox>(dlg, name); }

// Gives an empty string when nothing has the focus, so that a comparison fails with a readable
// text instead of a crash.
QString Focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

// Replaces the text of a box as a user does: the focus in, the text typed.
void Type(QWidget* dlg, const QString& name, const QString& text)
{
    // A failed check here ends this helper alone; the caller goes on with its next step.
    TextBox* box = Box(dlg, name);
    QVERIFY2(box, qPrintable(name));
    box->setFocus(Qt::TabFocusReason);
    // The focus is waited for, since keys typed into a box without it would not be followed by the
    // loss of focus that stores the value.
    QTRY_COMPARE(Focused(), name);
    // Without the selection, Delete would take one character at most and the new text would join
    // the old.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// The click lands in the middle of the control and is a real mouse event, so the focus moves as it
// does for a user.
void Click(QWidget* dlg, const QString& name) { QTest::mouseClick(Child(dlg, name), Qt::LeftButton); }

// A record with the start values and one outside diameter of 10 in.
IOWA Record() { return StartRecord({10}); }

// Opens the dialog through its launcher over a stand-in window; action runs
// once the dialog is up. The dialog is closed afterwards whatever happened.
void OpenDialog(IOWA& d, const std::function<void(QWidget*)>& action)
{
    StandIn opener;
    opener.show();
    // Set up first, because the launcher below does not return while the dialog is up.
    WhenUp("frmCustom1", [&](QWidget* dlg) {
        action(dlg);
        // A failed check inside action returns from action alone, so this line still runs and the
        // launcher can return.
        CloseModals();
    });
    ChooseCustomLoad(d, &opener);
}

QString Tool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    // Waits at most a minute. A program that cannot be started yields an empty string, which the
    // callers' checks on the text then report.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The printed load table: the value of the first column at a depth text.
QString LoadAt(const RecordingTextOut& out, const QString& depth)
{
    // Looks for the depth text, then on the same page and line, further right, for the first bar
    // and the first text after it that is not blank. This relies on the items standing in the
    // order they were printed. A match with no such text is passed over, and an empty string means
    // that none was found.
    for (const auto& item : out.items) {
        if (item.text != depth) continue;
        bool bar = false;
        for (const auto& next : out.items) {
            if (next.page != item.page || next.line != item.line || next.x <= item.x) continue;
            if (next.text == "|") bar = true;
            else if (bar && !next.text.trimmed().isEmpty()) return next.text.trimmed();
        }
    }
    return QString();
}

}  // namespace

class CustomLoadTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test and each data row, failed ones too. The print output set
    // by a test is a local of that test and is gone by now, so the pointer to it must not stay
    // behind for the next one.
    void cleanup()
    {
        SetCustomPrintOutputForTests(nullptr);
        CloseModals();
    }

    // Directions are given as the record stores them: 1 is N-S, 2 is E-W.
    void layoutFollowsThePipeDirection_data()
    {
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("clicked");  // 0: none
        QTest::newRow("N-S") << 1 << 0;
        QTest::newRow("E-W") << 2 << 0;
        QTest::newRow("N-S, then E-W chosen") << 1 << 2;
        QTest::newRow("E-W, then N-S chosen") << 2 << 1;
    }

    void layoutFollowsThePipeDirection()
    {
        QFETCH(int, opened);
        QFETCH(int, clicked);
        IOWA d = Record();
        d.Opt(OptPipeDir) = static_cast<int16_t>(opened);
        // Element k belongs to wheel k and element 0 has no box. The loads all differ, so the
        // selected text tells which box it came from.
        d.WheelLoadLb = {0, 16000, 12000, 8000, 4000};
        d.WheelDistIn = {0, 36, 72, 48.5, 60};
        int pipeDir = 0;
        QString focus;
        QString selected;
        OpenDialog(d, [&](QWidget* dlg) {
            VerifyLayout(dlg, opened);
            QVERIFY(Child<OptionButton>(dlg, opened == 2 ? "optPipeEW" : "optPipeNS")->isChecked());
            if (clicked) {
                Click(dlg, clicked == 2 ? "optPipeEW" : "optPipeNS");
                VerifyLayout(dlg, clicked);
            }
            // Read while the dialog is still up: the choice is stored by the click, without
            // Continue.
            pipeDir = d.Opt(OptPipeDir);
            focus = Focused();
            selected = Box(dlg, focus)->selectedText();
        });
        QCOMPARE(pipeDir, clicked ? clicked : opened);
        // The choice moves the focus into wheel 1's box; the opening leaves it
        // in wheel 2's.
        QCOMPARE(focus, clicked ? QString("txtDLL_1") : QString("txtDLL_2"));
        // The box that gets the focus has its whole text selected, so typing replaces it.
        QCOMPARE(selected, clicked ? QString("16000") : QString("12000"));
    }

    void openingShowsWholeUnitsAndStoresNothing_data()
    {
        QTest::addColumn<int>("wheelUnits");
        QTest::addColumn<int>("depthUnits");
        QTest::addColumn<QStringList>("loads");     // wheels 1..4
        QTest::addColumn<QStringList>("spacings");  // 2..4
        QTest::addColumn<QString>("wheelUnit");
        QTest::addColumn<QString>("depthUnit");
        // 52.8 in is 4.4 Ft and shows 4; 40 in is 3.33 Ft and shows 3. A negative load in the
        // record is shown as it stands.
        QTest::newRow("Lb, Ft") << 1 << 1 << QStringList{"16000", "12000", "0", "-5"} << QStringList{"4", "6", "3"}
                                << "Lb"
                                << "Ft";
        // 16000 Lb / 224.81 is 71.2 kN and shows 71; 72 in / 39.37008 is 1.83 m and shows 2. The
        // -5 Lb is -0.02 kN and must show as 0 without a minus sign.
        QTest::newRow("kN, m") << 3 << 2 << QStringList{"71", "53", "0", "0"} << QStringList{"1", "2", "1"} << "kN"
                               << "m";
    }

    void openingShowsWholeUnitsAndStoresNothing()
    {
        QFETCH(int, wheelUnits);
        QFETCH(int, depthUnits);
        QFETCH(QStringList, loads);
        QFETCH(QStringList, spacings);
        QFETCH(QString, wheelUnit);
        QFETCH(QString, depthUnit);
        IOWA d = Record();
        d.Opt(OptWheelUnits) = static_cast<int16_t>(wheelUnits);
        d.Opt(OptDepthUnits) = static_cast<int16_t>(depthUnits);
        d.Opt(OptTravelDir) = 2;
        d.WheelLoadLb = {0, 16000, 12000, 0, -5};
        d.WheelDistIn = {0, 36, 52.8, 72, 40};  // 4.4, 6 and 3.33 Ft
        // Kept to prove that showing 4 for 52.8 in does not write the rounded 48 in back to the
        // record.
        const IOWA before = d;
        OpenDialog(d, [&](QWidget* dlg) {
            QCOMPARE(dlg->windowTitle(), QString("Custom Live Load Data"));
            for (int k = 1; k <= 4; ++k) {
                QCOMPARE(Box(dlg, QString("txtDLL_%1").arg(k))->text(), loads[k - 1]);
                QCOMPARE(Child<QLabel>(dlg, QString("lblUnitsOfDLL_%1").arg(k))->text(), wheelUnit);
            }
            for (int k = 2; k <= 4; ++k) {
                QCOMPARE(Box(dlg, QString("txtDEL_%1").arg(k))->text(), spacings[k - 2]);
                QCOMPARE(Child<QLabel>(dlg, QString("lblUnitsOfDEL_%1").arg(k))->text(), depthUnit);
            }
            QVERIFY(Child<OptionButton>(dlg, "optTravelEW")->isChecked());
            QCOMPARE(Focused(), QString("txtDLL_2"));
            QCOMPARE(Box(dlg, "txtDLL_2")->selectedText(), loads[1]);
            // Exact comparisons of the whole arrays, so a change by rounding alone would be caught
            // too.
            QVERIFY(d.WheelLoadLb == before.WheelLoadLb);
            QVERIFY(d.WheelDistIn == before.WheelDistIn);
            QVERIFY(d.OptionIndex == before.OptionIndex);
            VerifyNoLabelClips(dlg);
        });
    }

    void tabOrderRunsAlongThePlan()
    {
        IOWA d = Record();
        // The second option of one group and the first of the other, so that a Tab order that
        // simply takes the first option of a group fails.
        d.Opt(OptPipeDir) = 2;
        d.Opt(OptTravelDir) = 1;
        QStringList visited;
        OpenDialog(d, [&](QWidget* dlg) {
            visited << Focused();
            // The ring has eleven stops. Twelve Tabs after the first focus go once round and one
            // further, which shows that it closes from btnPrintScreen to txtDLL_2.
            for (int i = 0; i < 12; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                visited << Focused();
            }
            Q_UNUSED(dlg);
        });
        // Tab enters each option group at its selected option.
        QCOMPARE(visited,
                 (QStringList{"txtDLL_2", "txtDEL_2", "txtDLL_1", "txtDEL_3", "txtDLL_3", "txtDEL_4", "txtDLL_4",
                              "optPipeEW", "optTravelNS", "btnContinue", "btnPrintScreen", "txtDLL_2", "txtDEL_2"}));
    }

    void travelOptionStoresOnlyAChange_data()
    {
        QTest::addColumn<int>("opened");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("focus");
        QTest::newRow("N-S to E-W") << 1 << "optTravelEW" << 2 << "txtDLL_1";
        QTest::newRow("E-W to N-S") << 2 << "optTravelNS" << 1 << "txtDLL_1";
        // Clicking the option already in force changes nothing, and the focus stays on it instead
        // of moving to wheel 1's box.
        QTest::newRow("the option in force") << 2 << "optTravelEW" << 2 << "optTravelEW";
    }

    void travelOptionStoresOnlyAChange()
    {
        QFETCH(int, opened);
        QFETCH(QString, option);
        QFETCH(int, stored);
        QFETCH(QString, focus);
        IOWA d = Record();
        d.Opt(OptTravelDir) = static_cast<int16_t>(opened);
        QString focused;
        qint64 picture = 0, pictureAfter = 0;
        OpenDialog(d, [&](QWidget* dlg) {
            // The travel direction has no part in the picture, so its pixmap must be the same one
            // before and after the click.
            picture = Child<QLabel>(dlg, "imgPipe")->pixmap().cacheKey();
            Click(dlg, option);
            focused = Focused();
            pictureAfter = Child<QLabel>(dlg, "imgPipe")->pixmap().cacheKey();
        });
        QCOMPARE(int(d.Opt(OptTravelDir)), stored);
        QCOMPARE(focused, focus);
        QCOMPARE(pictureAfter, picture);
    }

    void lostFocusStoresWithoutReformatting_data()
    {
        QTest::addColumn<int>("wheelUnits");
        QTest::addColumn<int>("depthUnits");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        // The factor is a float widened to double, and the expected value has to be made the same
        // way: a plain 224.81 differs by about one part in a hundred million, more than QCOMPARE
        // lets pass between doubles.
        QTest::newRow("2 kN") << 3 << 1 << "txtDLL_3"
                              << "2" << 2 * double(224.81f);
        QTest::newRow("4 Ft") << 1 << 1 << "txtDEL_4"
                              << "4" << 48.0;
        QTest::newRow("1.5 m") << 1 << 2 << "txtDEL_2"
                               << "1.5" << 1.5 * double(39.37008f);
        // The number at the start counts and the letters after it are ignored, yet the box keeps
        // them: 4.4 Ft is stored as 52.8 in.
        QTest::newRow("4.4abc Ft") << 1 << 1 << "txtDEL_3"
                                   << "4.4abc" << 4.4 * 12;
        // Text without a number is stored as 0, replacing the 16000 set below.
        QTest::newRow("no number") << 1 << 1 << "txtDLL_1"
                                   << "abc" << 0.0;
        // 1e308 kN times 224.81 is beyond even a double. The record keeps its 16000, and no
        // message appears until Continue.
        QTest::newRow("a value too large is not stored") << 3 << 1 << "txtDLL_1"
                                                         << "1e308" << 16000.0;
    }

    void lostFocusStoresWithoutReformatting()
    {
        QFETCH(int, wheelUnits);
        QFETCH(int, depthUnits);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        IOWA d = Record();
        d.Opt(OptWheelUnits) = static_cast<int16_t>(wheelUnits);
        d.Opt(OptDepthUnits) = static_cast<int16_t>(depthUnits);
        d.WheelLoadLb = {0, 16000, 0, 0, 0};
        QString text;
        MsgRecorder messages;
        OpenDialog(d, [&](QWidget* dlg) {
            Type(dlg, box, typed);
            // Leaving the box is what stores the value; Continue is not pressed in this test.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(Focused() != box);
            text = Box(dlg, box)->text();
        });
        // The last character of the box name is the wheel number, so txtDEL_4 is compared with
        // WheelDistIn[4].
        const int k = box.right(1).toInt();
        QCOMPARE(box.startsWith("txtDLL") ? d.WheelLoadLb[k] : d.WheelDistIn[k], stored);
        QCOMPARE(text, typed);
        QVERIFY(messages.shown.empty());
    }

    void continueStoresRewritesThenChecksInOrder()
    {
        IOWA d = Record();
        MsgRecorder messages;
        std::vector<QString> focusAtMessage;
        messages.onShow = [&](const MsgRecord&) { focusAtMessage.push_back(Focused()); };
        QStringList texts;
        bool closed = false;
        // Opened without OpenDialog, which would close the dialog itself: here Continue has to
        // close it, and the opener is looked at afterwards.
        StandIn opener;
        opener.show();
        WhenUp("frmCustom1", [&](QWidget* dlg) {
            Type(dlg, "txtDLL_1", "16000");
            Type(dlg, "txtDEL_2", "4.4");
            Type(dlg, "txtDEL_3", "-1");
            Type(dlg, "txtDLL_3", "-1");
            // Enter in the box just typed: Continue reads it too.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Both spacing 3 and wheel 3 are negative, but Continue stops at the first fault and
            // spacings come before loads.
            QCOMPARE(messages.shown.size(), std::size_t(1));
            QCOMPARE(messages.shown[0].text, DistanceMessage);
            QCOMPARE(messages.shown[0].title, QString("Custom Load Data"));
            QCOMPARE(messages.shown[0].icon, MsgIcon::Error);
            QCOMPARE(Focused(), QString("txtDEL_3"));
            QCOMPARE(Box(dlg, "txtDEL_3")->selectedText(), QString("-1"));
            // Both negative values are stored already; every box is rewritten.
            QCOMPARE(d.WheelDistIn[3], -12.0);
            QCOMPARE(d.WheelLoadLb[3], -1.0);
            // The boxes that were not typed into show 0, and 4.4 keeps its decimal: the rewrite
            // does not round a typed value to whole units.
            for (const char* name :
                 {"txtDLL_2", "txtDEL_2", "txtDLL_1", "txtDEL_3", "txtDLL_3", "txtDEL_4", "txtDLL_4"})
                texts << Box(dlg, name)->text();

            Type(dlg, "txtDEL_3", "2");
            // Continue now passes the spacings, with 2 Ft stored as 24 in, and gets as far as the
            // negative load.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(messages.shown.size(), std::size_t(2));
            QCOMPARE(messages.shown[1].text, WheelMessage);
            QCOMPARE(messages.shown[1].title, QString("Wheel Load Data"));
            QCOMPARE(Focused(), QString("txtDLL_3"));

            Type(dlg, "txtDLL_3", "0");
            // Escape acts as Continue too: the 0 is accepted and the dialog closes.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!dlg->isVisible());
            // Reached only when the checks above have passed. A failed one returns from the
            // callback early, and the flag tells the test so after the launcher returns.
            closed = true;
        });
        ChooseCustomLoad(d, &opener);
        QVERIFY(closed);
        QCOMPARE(texts, (QStringList{"0", "4.4", "16000", "-1", "-1", "0", "0"}));
        QCOMPARE(d.WheelLoadLb[1], 16000.0);
        QCOMPARE(d.WheelDistIn[2], 4.4 * 12);
        QCOMPARE(d.WheelDistIn[3], 24.0);
        QCOMPARE(messages.shown.size(), std::size_t(2));
        // The stand-in's Activate runs again when the dialog has closed.
        QCOMPARE(opener.activations, 1);
    }

    // Opening shows 52.8 in as 4 Ft, and Continue reads the boxes, typed into or not. So
    // confirming an untouched dialog changes the record from 52.8 to 48 in.
    void reopenedSpacingIsRoundedToWholeUnits()
    {
        IOWA d = Record();
        d.WheelDistIn[2] = 4.4 * 12;
        QString shown;
        StandIn opener;
        opener.show();
        WhenUp("frmCustom1", [&](QWidget* dlg) {
            shown = Box(dlg, "txtDEL_2")->text();
            Click(dlg, "btnContinue");
        });
        ChooseCustomLoad(d, &opener);
        QCOMPARE(shown, QString("4"));
        QCOMPARE(d.WheelDistIn[2], 48.0);
    }

    // The options store when clicked and a refused Continue does not undo them. The negative load
    // is stored as well, although it is what keeps the dialog open.
    void directionStaysWhenContinueFails()
    {
        IOWA d = Record();
        d.Opt(OptPipeDir) = 1;
        d.Opt(OptTravelDir) = 1;
        MsgRecorder messages;
        OpenDialog(d, [&](QWidget* dlg) {
            Click(dlg, "optPipeEW");
            Click(dlg, "optTravelEW");
            Type(dlg, "txtDLL_4", "-3");
            Click(dlg, "btnContinue");
            QCOMPARE(messages.shown.size(), std::size_t(1));
            QVERIFY(dlg->isVisible());
        });
        QCOMPARE(int(d.Opt(OptPipeDir)), 2);
        QCOMPARE(int(d.Opt(OptTravelDir)), 2);
        QCOMPARE(d.WheelLoadLb[4], -3.0);
    }

    void valuesBeyondAFloatAreRefused_data()
    {
        QTest::addColumn<int>("wheelUnits");
        QTest::addColumn<QStringList>("typed");  // box=text pairs
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        // The limit in the unit typed: spacings are kept in inches, loads in Lb.
        const QString distance = "The Distance is too large: it must not exceed 2.835686E+37 Ft";
        // Loads are kept in Lb, so their limit in Lb is the largest float itself. The spacing
        // limit above is that divided by 12.
        const QString wheel = "The Wheel Load is too large: it must not exceed 3.402823E+38 Lb";
        // The largest float divided by the kN factor: 3.402823E+38 / 224.81 = 1.513644E+36.
        const QString wheelKN = "The Wheel Load is too large: it must not exceed 1.513644E+36 kN";
        QTest::newRow("1e999 as a spacing") << 1 << QStringList{"txtDEL_3=1e999"} << distance << "Custom Load Data"
                                            << "txtDEL_3";
        // 1e38 would fit a float as typed, but in inches it is 1.2E+39 and does not.
        QTest::newRow("1e38 ft as a spacing") << 1 << QStringList{"txtDEL_2=1e38"} << distance << "Custom Load Data"
                                              << "txtDEL_2";
        QTest::newRow("1e999 as wheel 2's load") << 1 << QStringList{"txtDLL_2=1e999"} << wheel << "Wheel Load Data"
                                                 << "txtDLL_2";
        QTest::newRow("1e308 kN") << 3 << QStringList{"txtDLL_1=1e308"} << wheelKN << "Wheel Load Data"
                                  << "txtDLL_1";
        // 2e36 is far inside a float's range, but times 224.81 it is about 4.5E+38 Lb, so the
        // check has to follow the conversion.
        QTest::newRow("2e36 kN: beyond a float in Lb")
            << 3 << QStringList{"txtDLL_4=2e36"} << wheelKN << "Wheel Load Data"
            << "txtDLL_4";
        // Shows that the order goes by the kind of box and not by the kind of fault: both spacing
        // checks come before those of the loads. The next row tries it the other way round.
        QTest::newRow("spacings first: a negative spacing before a load too large")
            << 1 << QStringList{"txtDLL_1=1e39", "txtDEL_4=-2"} << DistanceMessage << "Custom Load Data"
            << "txtDEL_4";
        QTest::newRow("spacings first: a spacing too large before a negative load")
            << 1 << QStringList{"txtDLL_2=-1", "txtDEL_2=1e40"} << distance << "Custom Load Data"
            << "txtDEL_2";
    }

    void valuesBeyondAFloatAreRefused()
    {
        QFETCH(int, wheelUnits);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        IOWA d = Record();
        d.Opt(OptWheelUnits) = static_cast<int16_t>(wheelUnits);
        d.WheelLoadLb = {0, 16000, 8000, 4000, 2000};
        d.WheelDistIn = {0, 36, 48, 60, 72};
        // The values to compare with after the refusal; they differ from wheel to wheel, so a
        // value stored under the wrong index shows.
        const IOWA before = d;
        MsgRecorder messages;
        QString kept;
        OpenDialog(d, [&](QWidget* dlg) {
            // Splits "txtDEL_2=1e38" at the equals sign into the box name and the text to type.
            for (const QString& pair : typed) Type(dlg, pair.section('=', 0, 0), pair.section('=', 1));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(dlg->isVisible());
            QCOMPARE(messages.shown.size(), std::size_t(1));
            QCOMPARE(messages.shown[0].text, message);
            QCOMPARE(messages.shown[0].title, title);
            QCOMPARE(messages.shown[0].icon, MsgIcon::Error);
            QCOMPARE(Focused(), focus);
            kept = Box(dlg, focus)->text();
        });
        // What was typed stays in the box; a value too large is not stored.
        for (const QString& pair : typed) {
            const QString box = pair.section('=', 0, 0);
            const int k = box.right(1).toInt();
            const double value = box.startsWith("txtDLL") ? d.WheelLoadLb[k] : d.WheelDistIn[k];
            const double old = box.startsWith("txtDLL") ? before.WheelLoadLb[k] : before.WheelDistIn[k];
            // A small e appears only in texts with an exponent, since the box names have a capital
            // E. It picks out the values too large; the negative ones are left out because they
            // are stored.
            if (pair.contains('e')) QCOMPARE(value, old);
            if (box == focus) QCOMPARE(kept, pair.section('=', 1));
        }
    }

    void printScreenPrintsThePlanOnce_data()
    {
        QTest::addColumn<int>("pipeDir");
        QTest::addColumn<int>("travelDir");
        QTest::addColumn<QStringList>("arrows");  // the arrows shown on the image
        // The two directions are set apart in both rows, so that one taken for the other would
        // show the wrong pair.
        QTest::newRow("pipe N-S, travel E-W") << 1 << 2 << QStringList{"Image3", "Image4"};
        QTest::newRow("pipe E-W, travel N-S") << 2 << 1 << QStringList{"Image2", "Image5"};
    }

    void printScreenPrintsThePlanOnce()
    {
        QFETCH(int, pipeDir);
        QFETCH(int, travelDir);
        QFETCH(QStringList, arrows);
        QTemporaryDir dir;
        const QString file = dir.filePath("plan.pdf");
        PrinterTextOut out(PrinterTextOut::PdfFile{file});
        // The dialog prints to this PDF instead of a printer. Only the address is handed over, so
        // out has to outlive the dialog.
        SetCustomPrintOutputForTests(&out);
        IOWA d = Record();
        d.Opt(OptPipeDir) = static_cast<int16_t>(pipeDir);
        d.Opt(OptTravelDir) = static_cast<int16_t>(travelDir);
        d.Opt(OptDepthUnits) = 2;
        d.WheelLoadLb = {0, 16000, 12000, 9000, 0};
        // 2.4 m given in inches, to be shown as 2 by the whole-unit pattern.
        d.WheelDistIn = {0, 36, 2.4 * 39.37008, 3 * 39.37008, 0};
        MsgRecorder messages;
        QStringList shownArrows;
        int images = 0;
        bool waiting = false;
        QString focus;
        QString box4;
        // The image of the plan is up only during the print, so it is caught at the moment it is
        // shown. Other windows, the dialog among them, are passed over.
        ShowWatch watch([&](QWidget* w) {
            if (w->objectName() != "frmCustomPrint") return;
            ++images;
            // The wait cursor belongs to the image itself; the check after the dialog finds no
            // override cursor left on the application.
            waiting = w->cursor().shape() == Qt::WaitCursor;
            // isHidden tells whether the label itself was hidden, which does not depend on its
            // window being visible yet.
            for (const char* name : {"Image2", "Image3", "Image4", "Image5"})
                if (!Child<QLabel>(w, name)->isHidden()) shownArrows << name;
            Shoot(w, QString("custom_print_%1.png").arg(pipeDir));
            VerifyNoLabelClips(w);
        });
        OpenDialog(d, [&](QWidget* dlg) {
            // Typed and not confirmed: leaving the box for the button stores it.
            Type(dlg, "txtDLL_4", "7");
            Click(dlg, "btnPrintScreen");
            focus = Focused();
            box4 = Box(dlg, "txtDLL_4")->text();
            // The image must be gone from the dialog by the time the click returns.
            QCOMPARE(Child<QWidget>(dlg, "frmCustomPrint"), nullptr);
        });
        QCOMPARE(images, 1);
        QVERIFY(waiting);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(shownArrows, arrows);
        QCOMPARE(focus, QString("btnContinue"));
        QCOMPARE(box4, QString("7"));
        QVERIFY(messages.shown.empty());
        QCOMPARE(out.PdfFiles(), QStringList{file});
        // One document of one page: the plan is not spread over two, and no blank page follows it.
        QCOMPARE(out.LastDocumentPages(), 1);

        // The dash sends the text to standard output, from which Tool reads it.
        const QString text = Tool("pdftotext", {"-layout", file, "-"});
        QVERIFY2(text.contains("CUSTOM LIVE LOAD:"), qPrintable(text));
        for (const char* value : {"16000", "12000", "9000", "7", "Lb", "m", "Direction of", "Pipe", "Travel"})
            QVERIFY2(text.contains(value), value);
        // The word boundaries keep the 2 in 12000 from passing for the spacing.
        QVERIFY(text.contains(QRegularExpression("\\b2\\b")));  // 2.4 m in pattern "0"
        QVERIFY(!text.contains("2.4"));
        for (const char* absent : {"Continue", "Print Screen", "SELECT options"})
            QVERIFY2(!text.contains(absent), absent);
        // The page is turned into a picture only when the variable names a folder; nothing is
        // checked on it here.
        if (!qEnvironmentVariableIsEmpty("SORVANE_SHOTS"))
            Tool("pdftoppm",
                 {"-png", "-r", "96", "-singlefile", file,
                  QDir(qEnvironmentVariable("SORVANE_SHOTS")).filePath(QString("custom_page_%1").arg(pipeDir))});
    }

    void printWithoutAPrinterSaysSo()
    {
        // The kit points the print system at a scheduler that does not exist.
        IOWA d = Record();
        MsgRecorder messages;
        // Starts as true, so that the check at the end fails if no message ever came up.
        bool imageUp = true;
        QString focus;
        OpenDialog(d, [&](QWidget* dlg) {
            // Runs as the message comes up. By then the image must be out of sight and no wait
            // cursor may be left, or the user would face the message behind them.
            messages.onShow = [&](const MsgRecord&) {
                imageUp = dlg->findChild<QWidget*>("frmCustomPrint") != nullptr &&
                          dlg->findChild<QWidget*>("frmCustomPrint")->isVisible();
                QCOMPARE(QApplication::overrideCursor(), nullptr);
            };
            Click(dlg, "btnPrintScreen");
            focus = Focused();
        });
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].title, QString("Print Screen"));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Error);
        // The reason in the brackets comes from the print system and can vary, so only the text
        // around it is compared.
        QVERIFY2(messages.shown[0].text.startsWith("No print system could be reached ("),
                 qPrintable(messages.shown[0].text));
        QVERIFY(messages.shown[0].text.endsWith("), so the custom live load data cannot be printed."));
        QVERIFY(!imageUp);
        QCOMPARE(focus, QString("btnContinue"));
    }

    void printThatCannotBeBegunIsReported()
    {
        // A PDF in a folder that does not exist: the job cannot be made.
        QTemporaryDir dir;
        // The temporary folder exists but its subfolder "missing" is not made, so the file cannot
        // be created.
        const QString file = dir.filePath("missing/plan.pdf");
        PrinterTextOut out(PrinterTextOut::PdfFile{file});
        SetCustomPrintOutputForTests(&out);
        IOWA d = Record();
        MsgRecorder messages;
        QString focus;
        OpenDialog(d, [&](QWidget* dlg) {
            Click(dlg, "btnPrintScreen");
            focus = Focused();
        });
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].title, QString("Print Screen"));
        QCOMPARE(messages.shown[0].text,
                 QString("The print job could not be begun on the file \"%1\"; nothing was printed.").arg(file));
        QCOMPARE(focus, QString("btnContinue"));
        // The failed job must not count as handed over, nor leave an empty file behind.
        QCOMPARE(out.DocumentsHandedOver(), 0);
        QVERIFY(!QFile::exists(file));
    }

    void formImageIsPrintedAtTrueSizeOnAPageOfItsOwn()
    {
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("pdftoppm (poppler-utils) is not installed");
        QWidget form;
        form.setFixedSize(200, 100);
        QPalette white = form.palette();
        white.setColor(QPalette::Window, Qt::white);
        form.setPalette(white);
        auto* square = new QLabel(&form);
        square->setGeometry(50, 25, 20, 20);
        // Without this the label would not paint its black Window colour and the page would stay
        // blank.
        square->setAutoFillBackground(true);
        QPalette black = square->palette();
        black.setColor(QPalette::Window, Qt::black);
        square->setPalette(black);

        QTemporaryDir dir;
        const QString file = dir.filePath("form.pdf");
        PrinterTextOut out(PrinterTextOut::PdfFile{file});
        // Starts a page with text, so that the form has to go to a second one.
        out.Print("a document begun");
        QVERIFY(out.PrintForm(form));
        QCOMPARE(out.DocumentsHandedOver(), 1);
        QCOMPARE(out.LastDocumentPages(), 2);

        // At 96 dots per inch the form's pixels are the picture's, half an
        // inch (48) in from the page's corner.
        Tool("pdftoppm", {"-png", "-r", "96", "-f", "2", "-singlefile", file, dir.filePath("page")});
        const QImage page(dir.filePath("page.png"));
        QVERIFY(!page.isNull());
        // A limit well above black, so that edges softened by the renderer still count as dark.
        const auto dark = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 100; };
        // The square covers 50 to 69 across and 25 to 44 down in the form. Both points lie one
        // pixel inside opposite corners, and the next line tries points two or three pixels
        // outside it. A wrong scale or margin fails one or the other.
        QVERIFY(dark(48 + 51, 48 + 26) && dark(48 + 68, 48 + 43));
        QVERIFY(!dark(48 + 48, 48 + 26) && !dark(48 + 72, 48 + 43) && !dark(48 + 60, 48 + 22));
    }

    void focusHolderHidesNoValue_data()
    {
        QTest::addColumn<int>("pipeDir");
        QTest::newRow("N-S") << 1;
        QTest::newRow("E-W") << 2;
    }

    void focusHolderHidesNoValue()
    {
        QFETCH(int, pipeDir);
        IOWA d = Record();
        d.Opt(OptPipeDir) = static_cast<int16_t>(pipeDir);
        // A five-digit load in wheel 4, the box that the holder lies across.
        d.WheelLoadLb = {0, 0, 0, 0, 88888};
        frmCustomPrint image(d);
        image.show();
        QVERIFY(QTest::qWaitForWindowExposed(&image));
        auto* holder = Child<QPushButton>(&image, "DummyButton");
        auto* box = Box(&image, "txtDLL_4");
        QCOMPARE(holder->geometry(), QRect(440, 69, 7, 9));
        QVERIFY(box->geometry().intersects(holder->geometry()));
        // The box lies above the holder, and the holder leaves the page white.
        const QWidgetList order = image.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QVERIFY(order.indexOf(holder) < order.indexOf(box));
        // The holder is drawn onto a white image on its own; a pixel of another colour could come
        // only from the holder.
        QImage holderOnly(holder->size(), QImage::Format_RGB32);
        holderOnly.fill(Qt::white);
        holder->render(&holderOnly);
        for (int y = 0; y < holderOnly.height(); ++y)
            for (int x = 0; x < holderOnly.width(); ++x) QCOMPARE(holderOnly.pixelColor(x, y), QColor(Qt::white));
        image.hide();
    }

    void customLoadThroughToTheNumbers_data()
    {
        QTest::addColumn<QString>("pipeOption");
        QTest::addColumn<QString>("at2");
        QTest::addColumn<QString>("at4");
        // The pipe direction alone separates the two rows, and the loads differ by only a few
        // units. A choice that did not reach the calculation would therefore fail one of them.
        QTest::newRow("pipe E-W, travel N-S") << "optPipeEW"
                                              << "1674.4"
                                              << "778.0";
        QTest::newRow("pipe N-S") << "optPipeNS"
                                  << "1672.3"
                                  << "774.6";
    }

    void customLoadThroughToTheNumbers()
    {
        QFETCH(QString, pipeOption);
        QFETCH(QString, at2);
        QFETCH(QString, at4);
        IOWA d = Record();
        d.Opt(OptLiveLoad) = 2;
        d.Opt(OptLiveLoadType) = 6;
        d.Opt(OptShowLoads) = 3;
        d.Opt(OptTravelDir) = 1;
        // Starts with the opposite direction, so that the click has to change the record.
        d.Opt(OptPipeDir) = pipeOption == "optPipeEW" ? 1 : 2;
        StandIn opener;
        opener.show();
        WhenUp("frmCustom1", [&](QWidget* dlg) {
            Click(dlg, pipeOption);
            Type(dlg, "txtDLL_1", "16000");
            Type(dlg, "txtDLL_2", "16000");
            Type(dlg, "txtDEL_2", "6");
            // Typed as 0, so that wheels 1 and 2 alone carry load, 6 Ft or 72 in apart.
            Type(dlg, "txtDLL_3", "0");
            Type(dlg, "txtDLL_4", "0");
            Click(dlg, "btnContinue");
        });
        ChooseCustomLoad(d, &opener);
        QCOMPARE(d.WheelLoadLb[1], 16000.0);
        QCOMPARE(d.WheelLoadLb[2], 16000.0);
        QCOMPARE(d.WheelDistIn[2], 72.0);
        RecordingTextOut out;
        // Runs the results on the record the dialog has filled, and records the printed items for
        // LoadAt to search.
        PrintResultsTo(d, out);
        QCOMPARE(LoadAt(out, "2.00"), at2);
        QCOMPARE(LoadAt(out, "4.00"), at4);
    }

    void planMeetsTheBoxes_data()
    {
        QTest::addColumn<int>("pipeDir");
        QTest::newRow("N-S") << 1;
        QTest::newRow("E-W") << 2;
    }

    void planMeetsTheBoxes()
    {
        // Each load box ends a leader line of the plan: the leader comes up
        // to its lower edge. Each spacing box sits on its dimension line: the
        // line runs beneath the whole box, right below it.
        QFETCH(int, pipeDir);
        IOWA d = Record();
        d.Opt(OptPipeDir) = static_cast<int16_t>(pipeDir);
        // Built but not shown: the places and the picture are read straight after the constructor.
        frmCustom1 dlg(d);
        const QImage plan = Child<QLabel>(&dlg, "imgPipe")->pixmap().toImage();
        const QPoint origin = Child<QLabel>(&dlg, "imgPipe")->pos();
        // Takes window coordinates and turns them into those of the picture, so that the boxes'
        // geometry can be used as it is.
        const auto black = [&](int x, int y) { return plan.pixelColor(x - origin.x(), y - origin.y()) == Qt::black; };
        for (int k = 1; k <= 4; ++k) {
            const QRect box = Box(&dlg, QString("txtDLL_%1").arg(k))->geometry();
            bool leader = false;
            // One black pixel in the row just beneath the box is enough for a leader.
            for (int x = box.left(); x <= box.right(); ++x) leader = leader || black(x, box.bottom() + 1);
            QVERIFY2(leader, qPrintable(QString("wheel %1").arg(k)));
        }
        for (int k = 2; k <= 4; ++k) {
            const QRect box = Box(&dlg, QString("txtDEL_%1").arg(k))->geometry();
            bool line = false;
            // Looks through the eight rows below the box for one that is black over the box's full
            // width. A leader that merely crosses the rows does not pass.
            for (int y = box.bottom() + 1; y <= box.bottom() + 8 && !line; ++y) {
                line = true;
                for (int x = box.left(); x <= box.right(); ++x) line = line && black(x, y);
            }
            QVERIFY2(line, qPrintable(QString("spacing %1").arg(k)));
        }
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("pipeDir");
        QTest::newRow("N-S") << 1;
        QTest::newRow("E-W") << 2;
    }

    void screenshots()
    {
        QFETCH(int, pipeDir);
        IOWA d = Record();
        d.Opt(OptPipeDir) = static_cast<int16_t>(pipeDir);
        OpenDialog(d, [&](QWidget* dlg) {
            // Wheel 4 gets a wide value, to show a load of five digits in its box.
            const QStringList typed{"txtDLL_2=12000", "txtDEL_2=6",  "txtDLL_1=16000", "txtDEL_3=4",
                                    "txtDLL_3=9000",  "txtDEL_4=10", "txtDLL_4=88888"};
            for (const QString& pair : typed) Type(dlg, pair.section('=', 0, 0), pair.section('=', 1));
            // Moves the focus out of txtDLL_4, the last box typed into, before the picture is
            // taken.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Every box lies inside the window, and no box or unit label
            // covers another.
            QStringList names;
            for (const Place& place : Places) names << place.name;
            for (const QString& a : names) {
                const QRect ra = Child(dlg, a)->geometry();
                QVERIFY2(dlg->rect().contains(ra), qPrintable(a));
                // Comparing the names takes each pair once and leaves out a control paired with
                // itself.
                for (const QString& b : names)
                    if (a < b) QVERIFY2(!ra.intersects(Child(dlg, b)->geometry()), qPrintable(a + " " + b));
            }
            VerifyNoLabelClips(dlg);
            Shoot(dlg, QString("custom_%1.png").arg(pipeDir == 2 ? "ew" : "ns"));
        });
    }
};

// Supplies main with a QApplication. The class is declared in this source and has Q_OBJECT, so the
// moc output is included after it.
QTEST_MAIN(CustomLoadTest)
#include "frmCustom1_test.moc"
