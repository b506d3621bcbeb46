// The live load menu, opened the way the user opens it: the main screen's
// row 7, then row 3 of the External Load Menu. What it shows by type, the
// checks of the type options and of the leaving buttons, the units, what the
// menu's row 3 reads afterwards, and the printed load table that follows.
// The custom data screen is stood in for where its opening is the point.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <memory>

#include "design/iowa.h"
#include "iowa/frmIowaMain.h"
#include "loadfixture.h"
#include "loads/frmEarthLdParms.h"
#include "loads/frmLiveMenu.h"
#include "platform/optionbutton.h"
#include "platform/programfolder.h"
#include "platform/textbox.h"
#include "platform/textout.h"
#include "results/report.h"
#include "testkit.h"

namespace {

// These titles are compared together with the message text. The title "Custom Load Data" goes with
// a bad length even for a single wheel, while a length that is merely not positive is reported
// under the type title.
const QString TypeTitle = "Live Load Data";
const QString WheelTitle = "Wheel Load Data";
const QString LengthTitle = "Custom Load Data";
// The texts are compared character by character, so the double and triple spaces between sentences
// and the blank at the end of the wheel message are part of what is expected. These two longer
// texts belong to the type options; the shorter ones below belong to the leaving buttons.
const QString TypeWheelNegative =
    "The Wheel Load must be a non-negative value.  Please reselect your 'Type of Load' choice after you have "
    "corrected the Wheel Load Data. ";
const QString TypeLengthNegative =
    "The Distance must be a non-negative value.   Please reselect your 'Type of Load' choice after you have "
    "corrected the Distance Data.";
const QString WheelNegative = "The Wheel Load must be a non-negative value";
const QString LengthNegative = "The Distance must be a non-negative value";
const QString LengthNotPositive =
    "The Effective Length must be a positive value when a Single Wheel or a Custom Load is added.";
// The largest values the boxes take, in the units typed (Lb, Ft).
const QString WheelTooLargeLb = "The Wheel Load is too large: it must not exceed 3.402823E+38 Lb";
// The record holds inches, so the limit in feet is the largest float divided by 12: 3.402823E+38 /
// 12 = 2.835686E+37.
const QString LengthTooLargeFt = "The Effective Length is too large: it must not exceed 2.835686E+37 Ft";

// Indexed by the stored live load type, 1 to 6. The empty entry 0 keeps the index equal to the
// record's number.
const char* const TypeNames[7] = {"", "optSingle", "optTwin", "optH20", "optE80", "optAirport", "optCustom"};
// 16000 lb in kg, as the box shows it and as leaving the box stores it.
constexpr double KgLb = 2.2046225f;
// 16000 lb is 7257.48 kg and shows as 7257, which goes back into the record as about 15998.95 lb.
// The factor is a float widened to double: the same digits as a double literal would differ by
// more than QCOMPARE tolerates for doubles.
constexpr double Kg7257 = 7257 * KgLb;

// What a test sets in the record before the menus open.
struct Setup {
    // Test rows fill these fields by position, so their order must not change: Setup{1, 2, 3} is a
    // single wheel, moving, with the load in kN. Motion is 1 for static and 2 for moving, wheel
    // units are 1 Lb, 2 kg and 3 kN, and depth units are 1 Ft and 2 m.
    int type = 3;  // OptLiveLoadType
    int motion = 2;
    int wheelUnits = 1;
    int depthUnits = 1;
    // Load and length are given in lb and inches whatever the units above say, because that is how
    // the record holds them. The units affect what the boxes show.
    double wheelLb = 16000;
    double lengthIn = 36;
    // 1 means that the custom data screen has been shown before; with type 6 and 0 here the menu
    // opens that screen first.
    int customFlag = 0;
};

void Apply(IOWA& d, const Setup& s)
{
    // The record's options are 16-bit, hence the casts from the plain ints that make the test rows
    // easy to write.
    d.Opt(OptLiveLoadType) = static_cast<int16_t>(s.type);
    d.Opt(OptLoadMotion) = static_cast<int16_t>(s.motion);
    d.Opt(OptWheelUnits) = static_cast<int16_t>(s.wheelUnits);
    d.Opt(OptDepthUnits) = static_cast<int16_t>(s.depthUnits);
    d.WheelLoadLb[1] = s.wheelLb;
    d.WheelDistIn[1] = s.lengthIn;
    d.CustomLoadFlag = static_cast<int16_t>(s.customFlag);
    // One pipe of 10 in, for the load table.
    d.NumDiams = 1;
    // The arrays count from 1, so the pipe stands at index 1 and entry 0 is a filler.
    d.DiamIn = {0, 10, 0, 0, 0, 0, 0};
    d.DiamDisp = {0, 10, 0, 0, 0, 0, 0};
}

// Row 3 of the External Load Menu and the live-load line under it.
struct MenuRow {
    // In the order the menu shows them: the Yes or No, the description with the type, the motion
    // text, then the load with its unit. The last two are empty for H20, E80 and Airport, which
    // take no wheel load from the user.
    QString yesNo, description, line, value, unit;
    QStringList all() const { return {yesNo, description, line, value, unit}; }
};

QString LabelText(QWidget* w, const char* name)
{
    // Without the label, the name goes into the returned text, so that the failing comparison says
    // which label was not found.
    auto* label = Child<QLabel>(w, name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

// Offscreen nothing brings a window to the front again when a modal window
// over it closes; a window manager would.
bool ToFront(QWidget* w)
{
    // Pending events are handled first, because the activation may already be on its way. A false
    // return means the window did not become active in time, and keys or focus checks after it
    // would not reach it.
    QCoreApplication::processEvents();
    if (!w->isActiveWindow()) {
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) return false;
    }
    return true;
}

// The program's screens, started in a folder of their own without
// "Prefs.Dat": the main screen, the External Load Menu by the key "7" and
// the live load menu by the menu's key "3". act runs on the live load menu
// once it is active; a menu that act leaves open is closed afterwards.
// Returns whether act closed it, with what row 3 of the menu read then.
bool ThroughMenus(IOWA& d, const Setup& setup, const std::function<void(QDialog*)>& act, MenuRow* row = nullptr)
{
    // The steps are nested: a window stays open inside the key click that opens it, so the handler
    // for a window has to be registered before the key is sent. The code after a key click runs
    // once that window has closed again.
    QTemporaryDir dir;
    SetProgramFolder(dir.path());
    bool ran = false;
    bool closedByAct = false;
    {
        // The inner block destroys the main screen before the program folder is reset and the
        // temporary folder is removed.
        frmIowaMain main(d);
        WhenUp("frmLogo", [](QWidget* logo) { Child<QPushButton>(logo, "Command1")->click(); });
        if (main.Start() && QTest::qWaitForWindowActive(&main)) {
            // The values go in after Start, so that nothing Start puts into the record can replace
            // them, and before the menus open and read them.
            Apply(d, setup);
            WhenUp("frmEarthLdParms", [&](QWidget* w) {
                auto* menu = qobject_cast<frmEarthLdParms*>(w);
                WhenUp("frmLiveMenu", [&](QWidget* live) {
                    ran = true;
                    auto* dlg = qobject_cast<QDialog*>(live);
                    act(dlg);
                    // Whether act closed the menu has to be noted before done(0), which would hide
                    // the difference. A QCOMPARE that fails inside act returns from act alone and
                    // leaves the menu open; without done(0) the key click that opened it would
                    // never return.
                    closedByAct = !dlg->isVisible();
                    if (dlg->isVisible()) dlg->done(0);
                });
                // Returns after the live load menu has closed, so the labels read below show what
                // the menu made of the record afterwards.
                QTest::keyClick(QApplication::focusWidget(), '3');
                if (row)
                    *row = {LabelText(menu, "lblParam3"), LabelText(menu, "lblDescOfParam3"),
                            LabelText(menu, "lblDescOfDLL"), LabelText(menu, "lblDLL"),
                            LabelText(menu, "lblUnitsOfDLL")};
                // The key click for row 7 is still waiting for the External Load Menu, so the menu
                // is left through its own row action.
                menu->RowAction(frmEarthLdParms::RowIowaParms);
            });
            QTest::keyClick(QApplication::focusWidget(), '7');
        }
    }
    SetProgramFolder(QString());
    // False as well when one of the screens never came up, so a caller that verifies the result
    // also notices a chain that broke early.
    return ran && closedByAct;
}

// The live load menu alone over a stand-in for the External Load Menu, with
// the custom data screen stood in for.
bool OverStandIn(IOWA& d, const frmLiveMenu::CustomLoadScreen& custom, const std::function<void(QDialog*)>& act)
{
    // The main screen is not started here, so nothing fills the record on the way; the callers
    // pass one made by StartRecord and then Apply.
    Form menu;
    menu.setObjectName("menu");
    menu.setGeometry(20, 20, 720, 480);
    menu.show();
    if (!QTest::qWaitForWindowActive(&menu)) return false;
    bool closedByAct = false;
    // Registered before the menu is built and shown, because ShowModal does not return until the
    // menu has closed.
    WhenUp("frmLiveMenu", [&](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        act(dlg);
        closedByAct = !dlg->isVisible();
        if (dlg->isVisible()) dlg->done(0);
    });
    // Built after its opener and therefore destroyed before it. The function passed as custom runs
    // in place of the program's own custom data screen.
    frmLiveMenu live(d, &menu, custom);
    ShowModal(&live, &menu);
    return closedByAct;
}

TextBox* Box(QWidget* dlg, const char* name) { return Child<TextBox>(dlg, name); }
OptionButton* Option(QWidget* dlg, const char* name) { return Child<OptionButton>(dlg, name); }
QWidget* Control(QWidget* dlg, const char* name) { return Child<QWidget>(dlg, name); }

// Clicks an option on its round mark, as a user does.
void Choose(QDialog* dlg, const char* name)
{
    auto* option = Option(dlg, name);
    // A failure here returns from this helper, not from the test. The test is marked as failed but
    // its next lines still run.
    QVERIFY2(option, name);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(7, option->height() / 2));
}

// The type option that is selected, or "" for none.
QString SelectedType(QWidget* dlg)
{
    // No selection is a real state of the menu and not an error here: a type choice that was
    // refused leaves the six options unselected.
    for (int type = 1; type <= 6; ++type)
        if (Option(dlg, TypeNames[type])->isChecked()) return TypeNames[type];
    return {};
}

// The window's focus control, whether or not the window is in front.
QString FocusOf(QWidget* dlg) { return dlg->focusWidget() ? dlg->focusWidget()->objectName() : QString(); }

// Esc is not a way to cancel. The rows that use it expect the same outcome as Add Live Load, with
// the live load option at 2.
enum class Leave { Add, Cancel, Enter, Esc };

void LeaveBy(QDialog* dlg, Leave how)
{
    // None of the four ways is certain to close the menu, since a check can refuse. Callers that
    // expect a refusal look at isVisible afterwards. The two keys go to the control that has the
    // focus, as they would from the keyboard.
    switch (how) {
    case Leave::Add:
        PressButton(dlg, "btnAddLive");
        break;
    case Leave::Cancel:
        PressButton(dlg, "btnCancelLive");
        break;
    case Leave::Enter:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
    case Leave::Esc:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    }
}

// The texts of the printed load line whose first text is depth.
QStringList PrintedRow(const RecordingTextOut& out, const QString& depth)
{
    // Texts are gathered by page and line in the order they were written, not by column. The map
    // is sorted, so if a depth were printed twice the earlier page and line would win. Bars and
    // blank texts are left out, so that entry 0 is the first readable text.
    std::map<std::pair<int, int>, QStringList> lines;
    for (const auto& item : out.items) {
        const QString text = item.text.trimmed();
        if (!text.isEmpty() && !item.bar) lines[{item.page, item.line}] << text;
    }
    for (const auto& [where, texts] : lines)
        if (texts.value(0) == depth) return texts;
    return {};
}

QString LoadAt(IOWA& d, const QString& depth)
{
    // The text after the depth is the load of the first pipe, and Apply sets up one pipe. If no
    // line has this depth the result is an empty string, which then fails the comparison with the
    // expected load.
    RecordingTextOut out;
    PrintLoadReport(d, out);
    return PrintedRow(out, depth).value(1);
}

}  // namespace

// QTest carries the values of a data column through Qt's meta-type system, so both types have to
// be declared before addColumn and QFETCH use them. The macro has to stand at global scope, after
// the unnamed namespace has closed.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Leave)

class LiveMenuTest : public QObject {
    Q_OBJECT
private slots:
    // QTest calls init and cleanup around every test function, and for a function with a data
    // table around each of its rows. The slots ending in _data fill the table for the slot of the
    // same name.
    void init();
    void cleanup();
    void openingByType_data();
    void openingByType();
    void textsAndButtons();
    void typeChecks_data();
    void typeChecks();
    void motionAndImpactButton();
    void unitsShowTheStoredLoad();
    void lostFocusStores_data();
    void lostFocusStores();
    void leaving_data();
    void leaving();
    void hiddenBoxTooLarge_data();
    void hiddenBoxTooLarge();
    void changeImpactFactor_data();
    void changeImpactFactor();
    void customScreenOpensWhileTheFlagIs0();
    void customTypeAtOpeningOpensTheScreenFirst();
    void seeCustomDataStoresFirstAndActivatesAgain();
    void seeCustomDataRefusesAnUnstorableBox();
    void loadTable_data();
    void loadTable();

private:
    // Lives from init to cleanup, so that one row's watch does not reach into the next.
    std::unique_ptr<ShowWatch> customScreen_;
};

// Choosing Custom while no custom data has been seen opens the custom data
// screen: where a test is not about that screen, it is left by its Continue
// as soon as it is up.
void LiveMenuTest::init()
{
    customScreen_ = std::make_unique<ShowWatch>([](QWidget* w) {
        if (w->objectName() != QLatin1String("frmCustom1")) return;
        // The click waits for the next turn of the event loop, when the screen has finished
        // showing. With the screen as the timer's context, the click is dropped if the screen is
        // gone by then.
        QTimer::singleShot(0, w, [w] {
            if (auto* button = w->findChild<QPushButton*>(QStringLiteral("btnContinue"))) button->click();
        });
    });
}

void LiveMenuTest::cleanup()
{
    // The watch goes first, so that it cannot press buttons while CloseModals clears what a failed
    // test left open.
    customScreen_.reset();
    CloseModals();
}

void LiveMenuTest::openingByType_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("wheelRow");
    QTest::addColumn<bool>("lengthRow");
    QTest::addColumn<bool>("redisplay");
    QTest::addColumn<bool>("motionEnabled");
    QTest::addColumn<bool>("impactEnabled");
    QTest::addColumn<QStringList>("boxes");  // txtDLL_1, its unit, txtDEL_1, its unit
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("row3");  // the menu's row 3 after Add Live Load

    // The boxes of a hidden row still hold their values, so the expected texts are given for these
    // types too. 36 in opens as "3.0", with one decimal; later rewrites show two.
    QTest::newRow("H20, the start default")
        << Setup{} << "optH20" << false << false << false << false << false << QStringList{"16000", "Lb", "3.0", "Ft"}
        << "optH20" << QStringList{"Yes", "Additional Live Load (H20)", "Moving Live Load", "", ""};
    // The record says static, yet the menu line is expected to read Moving Live Load: for H20, E80
    // and Airport the motion options are disabled and the line does not follow the stored motion.
    QTest::newRow("E80, static") << Setup{4, 1} << "optE80" << false << false << false << false << false
                                 << QStringList{"16000", "Lb", "3.0", "Ft"} << "optE80"
                                 << QStringList{"Yes", "Additional Live Load (E80)", "Moving Live Load", "", ""};
    // 16000 lb divided by 224.81 is 71.17 kN, shown without decimals as 71.
    QTest::newRow("Airport, kN") << Setup{5, 2, 3} << "optAirport" << false << false << false << false << false
                                 << QStringList{"71", "kN", "3.0", "Ft"} << "optAirport"
                                 << QStringList{"Yes", "Additional Live Load (Airport)", "Moving Live Load", "", ""};
    QTest::newRow("single wheel") << Setup{1} << "optSingle" << true << true << false << true << true
                                  << QStringList{"16000", "Lb", "3.0", "Ft"} << "txtDLL_1"
                                  << QStringList{"Yes", "Additional Live Load (Single Wheel)", "Moving Live Load",
                                                 "16000", "Lb"};
    // Activate enables "Change Impact Factor" whatever the motion shows.
    QTest::newRow("single wheel, static, m")
        << Setup{1, 1, 1, 2} << "optSingle" << true << true << false << true << true
        << QStringList{"16000", "Lb", "0.9", "m"} << "txtDLL_1"
        << QStringList{"Yes", "Additional Live Load (Single Wheel)", "Static Live Load", "16000", "Lb"};
    QTest::newRow("2 trucks, kg") << Setup{2, 2, 2} << "optTwin" << true << false << false << true << true
                                  << QStringList{"7257", "kg", "3.0", "Ft"} << "txtDLL_1"
                                  << QStringList{"Yes", "Additional Live Load (2 Trucks Passing)", "Moving Live Load",
                                                 "7257", "kg"};
    // The flag of 1 at the end of the setup keeps the custom data screen from opening before the
    // menu. The wheel row is hidden for this type, but row 3 of the External Load Menu still shows
    // the wheel load, 71 kN.
    QTest::newRow("custom, shown before")
        << Setup{6, 1, 3, 1, 16000, 36, 1} << "optCustom" << false << true << true << true << true
        << QStringList{"71", "kN", "3.0", "Ft"} << "txtDEL_1"
        << QStringList{"Yes", "Additional Live Load (Custom)", "Static Live Load", "71", "kN"};
}

void LiveMenuTest::openingByType()
{
    QFETCH(Setup, setup);
    QFETCH(QString, selected);
    QFETCH(bool, wheelRow);
    QFETCH(bool, lengthRow);
    QFETCH(bool, redisplay);
    QFETCH(bool, motionEnabled);
    QFETCH(bool, impactEnabled);
    QFETCH(QStringList, boxes);
    QFETCH(QString, focus);
    QFETCH(QStringList, row3);

    IOWA d{};
    MenuRow row;
    MsgRecorder msgs;
    const bool closed = ThroughMenus(
        d, setup,
        [&](QDialog* dlg) {
            QCOMPARE(dlg->windowTitle(), QString("Live Load Menu"));
            QCOMPARE(SelectedType(dlg), selected);
            for (const char* name : {"lblDescOfDLL", "txtDLL_1", "lblUnitsOfDLL_1"})
                QCOMPARE(Control(dlg, name)->isVisible(), wheelRow);
            for (const char* name : {"lblDescOfDEL", "txtDEL_1", "lblUnitsOfDEL_1"})
                QCOMPARE(Control(dlg, name)->isVisible(), lengthRow);
            QCOMPARE(Control(dlg, "btnRedisplayLL")->isVisible(), redisplay);
            QCOMPARE(Control(dlg, "optMoving")->isEnabled(), motionEnabled);
            QCOMPARE(Control(dlg, "optStatic")->isEnabled(), motionEnabled);
            QCOMPARE(Control(dlg, "btnImpact")->isEnabled(), impactEnabled);
            // Compared as one list, so that a failure points at the entry that differs. In metres
            // the length opens as 36 / 39.37008 = 0.914, shown as "0.9".
            QCOMPARE((QStringList{Box(dlg, "txtDLL_1")->text(), LabelText(dlg, "lblUnitsOfDLL_1"),
                                  Box(dlg, "txtDEL_1")->text(), LabelText(dlg, "lblUnitsOfDEL_1")}),
                     boxes);
            QCOMPARE(Option(dlg, setup.motion == 2 ? "optMoving" : "optStatic")->isChecked(), true);
            const char* const units[] = {"", "optLoadLb", "optLoadkg", "optLoadkN"};
            QCOMPARE(Option(dlg, units[setup.wheelUnits])->isChecked(), true);
            // The focus lands on the first visible box, or on the selected type option when both
            // rows are hidden. If it is a box, its whole text is selected, so that typing replaces
            // it.
            QCOMPARE(Focused(), focus);
            if (auto* box = qobject_cast<TextBox*>(QApplication::focusWidget()))
                QCOMPARE(box->selectedText(), box->text());
            VerifyNoLabelClips(dlg);
            Shoot(dlg, QString("frmLiveMenu_%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));
            // Enter reaches the default button, so every row of the table also shows that Enter
            // adds the live load.
            LeaveBy(dlg, Leave::Enter);
        },
        &row);
    QVERIFY(closed);
    QCOMPARE(int(msgs.shown.size()), 0);
    QCOMPARE(row.all(), row3);
    // 2 stands for a live load that is added and 1 for one that is cancelled.
    QCOMPARE(d.Opt(OptLiveLoad), int16_t(2));
    QCOMPARE(d.Opt(OptLiveLoadType), int16_t(setup.type));
}

void LiveMenuTest::textsAndButtons()
{
    IOWA d{};
    const bool closed = ThroughMenus(d, Setup{1}, [](QDialog* dlg) {
        QCOMPARE(LabelText(dlg, "Label1"),
                 QString("SELECT options and enter requested data.  CLICK ON 'Cancel Live Load' to use only the Dead "
                         "Load for calculations.  CLICK ON 'Add Live Load' to add a Live Load to the Dead Load for "
                         "calculations.  CLICK ON 'Change Impact Factor' to enter Impact Factor values.  PRESS F1 for "
                         "Help."));
        QCOMPARE(LabelText(dlg, "Label2"),
                 QString("CLICKING ON 'Cancel Live Load' or 'Add Live Load' returns you to the External Load Menu."));
        QCOMPARE(LabelText(dlg, "lblDescOfDLL"), QString("Maximum Wheel Load of:"));
        QCOMPARE(LabelText(dlg, "lblDescOfDEL"), QString("Effective Length of:"));
        // The ampersand in "See &Custom Data" is compared as well; in Qt it marks the letter that
        // works with Alt.
        const QList<std::pair<const char*, const char*>> captions{{"optSingle", "Single Wheel"},
                                                                  {"optTwin", "2 Trucks Passing"},
                                                                  {"optH20", "H20 Highway"},
                                                                  {"optE80", "E80 Railway"},
                                                                  {"optAirport", "Airport"},
                                                                  {"optCustom", "Custom Load"},
                                                                  {"optMoving", "Moving Load"},
                                                                  {"optStatic", "Static Load"},
                                                                  {"optLoadLb", "Lb"},
                                                                  {"optLoadkg", "kg"},
                                                                  {"optLoadkN", "kN"},
                                                                  {"btnImpact", "Change Impact Factor"},
                                                                  {"btnRedisplayLL", "See &Custom Data"},
                                                                  {"btnCancelLive", "Cancel Live Load"},
                                                                  {"btnAddLive", "Add Live Load"}};
        for (const auto& [name, caption] : captions) {
            auto* button = Child<QAbstractButton>(dlg, name);
            QVERIFY2(button, name);
            QCOMPARE(button->text(), QString(caption));
        }
        // The frames hold their options.
        QCOMPARE(Option(dlg, "optCustom")->parentWidget()->property("title").toString(), QString("Type of Live Load"));
        QCOMPARE(Option(dlg, "optStatic")->parentWidget()->property("title").toString(), QString("Impact Factor"));
        QCOMPARE(Option(dlg, "optLoadkN")->parentWidget()->property("title").toString(), QString("Load Units"));
        QCOMPARE(Child<QPushButton>(dlg, "btnRedisplayLL")->parentWidget(), Option(dlg, "optCustom")->parentWidget());
        // This is what makes Enter add the live load from any control that does not use the key
        // itself.
        QVERIFY(Child<QPushButton>(dlg, "btnAddLive")->isDefault());
        QCOMPARE(Box(dlg, "txtDLL_1")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(Box(dlg, "txtDEL_1")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        // Centred on the External Load Menu.
        const QPoint offset = dlg->frameGeometry().center() - dlg->parentWidget()->frameGeometry().center();
        // The Manhattan length adds both directions, so four pixels in total are allowed for
        // rounding and window frames.
        QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QString("offset %1,%2").arg(offset.x()).arg(offset.y())));
        for (auto* button : dlg->findChildren<QPushButton*>()) {
            // A button narrower than its size hint would cut its caption. The height may fall
            // short by up to four pixels.
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));
            QVERIFY2(button->sizeHint().height() <= button->height() + 4, qPrintable(button->objectName()));
        }
        // Tab from the wheel box to the length box.
        QCOMPARE(Focused(), QString("txtDLL_1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(Focused(), QString("txtDEL_1"));
        LeaveBy(dlg, Leave::Esc);
    });
    QVERIFY(closed);
    QCOMPARE(d.Opt(OptLiveLoad), int16_t(2));
}

void LiveMenuTest::typeChecks_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("box");  // the box typed into
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");  // the type option clicked then
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("storedType");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("wheelRow");  // the rows stay as they were
    QTest::addColumn<bool>("lengthRow");
    QTest::addColumn<QString>("fix");  // typed over the value to choose the type again

    // The refused type is stored all the same: the record says 3 although no option is left
    // selected. The focus goes back to the box that has to be corrected.
    QTest::newRow("single wheel, -5, then H20")
        << Setup{1} << "txtDLL_1"
        << "-5"
        << "optH20" << TypeWheelNegative << 3 << "txtDLL_1" << true << true << "16000";
    QTest::newRow("single wheel, -5, then 2 trucks")
        << Setup{1} << "txtDLL_1"
        << "-5"
        << "optTwin" << TypeWheelNegative << 2 << "txtDLL_1" << true << true << "16000";
    // The length box that the type's last step moves to is hidden.
    QTest::newRow("2 trucks, -5, then custom")
        << Setup{2} << "txtDLL_1"
        << "-5"
        << "optCustom" << TypeWheelNegative << 6 << "btnAddLive" << true << false << "16000";
    QTest::newRow("single wheel, -3 Ft, then E80")
        << Setup{1} << "txtDEL_1"
        << "-3"
        << "optE80" << TypeLengthNegative << 4 << "txtDEL_1" << true << true << "3";
    QTest::newRow("single wheel, -3 Ft, then custom")
        << Setup{1} << "txtDEL_1"
        << "-3"
        << "optCustom" << TypeLengthNegative << 6 << "btnAddLive" << true << true << "3";
    // The wheel box the type moves to is hidden: the focus stays.
    QTest::newRow("custom, -3 Ft, then single wheel")
        << Setup{6, 2, 1, 1, 16000, 36, 1} << "txtDEL_1"
        << "-3"
        << "optSingle" << TypeLengthNegative << 1 << "txtDEL_1" << false << true << "3";
}

void LiveMenuTest::typeChecks()
{
    QFETCH(Setup, setup);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(QString, message);
    QFETCH(int, storedType);
    QFETCH(QString, focus);
    QFETCH(bool, wheelRow);
    QFETCH(bool, lengthRow);
    QFETCH(QString, fix);

    IOWA d{};
    MsgRecorder msgs;
    ThroughMenus(d, setup, [&](QDialog* dlg) {
        // The click on the option takes the focus from the box, which stores the negative value
        // without a message. The check of the type option then finds it and refuses.
        TypeInto(dlg, box, typed);
        Choose(dlg, qPrintable(chosen));
        QCOMPARE(int(msgs.shown.size()), 1);
        QCOMPARE(msgs.shown[0].text, message);
        QCOMPARE(msgs.shown[0].title, TypeTitle);
        QVERIFY(msgs.shown[0].icon == MsgIcon::Error);
        QCOMPARE(SelectedType(dlg), QString());
        QCOMPARE(int(d.Opt(OptLiveLoadType)), storedType);
        // Choosing a type other than Custom clears the flag even if the choice is refused. The row
        // that starts with Custom and a flag of 1 shows this.
        if (storedType != 6) QCOMPARE(d.CustomLoadFlag, int16_t(0));
        QCOMPARE(Focused(), focus);
        QCOMPARE(Control(dlg, "txtDLL_1")->isVisible(), wheelRow);
        QCOMPARE(Control(dlg, "txtDEL_1")->isVisible(), lengthRow);
        QVERIFY(dlg->isVisible());

        // Corrected, the type is chosen again.
        TypeInto(dlg, box, fix);
        Choose(dlg, qPrintable(chosen));
        // Still one message in total: the corrected value passes. Where the type is Custom, its
        // data screen opens here and the watch from init closes it again.
        QCOMPARE(int(msgs.shown.size()), 1);
        QCOMPARE(SelectedType(dlg), chosen);
        QCOMPARE(int(d.Opt(OptLiveLoadType)), storedType);
        // A single wheel shows both rows, 2 Trucks Passing the wheel row, Custom the length row,
        // and the remaining types neither.
        const bool wheelType = storedType == 1 || storedType == 2;
        QCOMPARE(Control(dlg, "txtDLL_1")->isVisible(), wheelType);
        QCOMPARE(Control(dlg, "txtDEL_1")->isVisible(), storedType == 1 || storedType == 6);
        QCOMPARE(Control(dlg, "btnRedisplayLL")->isVisible(), storedType == 6);
        LeaveBy(dlg, Leave::Add);
        QVERIFY(!dlg->isVisible());
    });
    // The corrected values end up in the record: 16000 lb, and 3 ft as 36 in.
    QCOMPARE(d.WheelLoadLb[1], 16000.0);
    QCOMPARE(d.WheelDistIn[1], 36.0);
}

void LiveMenuTest::motionAndImpactButton()
{
    IOWA d{};
    // A single wheel with Static: Activate enables the button all the same;
    // the motion options then rule it.
    ThroughMenus(d, Setup{1, 1}, [&](QDialog* dlg) {
        auto* impact = Control(dlg, "btnImpact");
        QVERIFY(impact->isEnabled());
        // Choosing Moving enables the impact button and Static disables it. The record takes the
        // motion at the click and not when the menu is left, so the option is compared while the
        // menu is still open.
        Choose(dlg, "optMoving");
        QVERIFY(impact->isEnabled());
        QCOMPARE(d.Opt(OptLoadMotion), int16_t(2));
        Choose(dlg, "optStatic");
        QVERIFY(!impact->isEnabled());
        QCOMPARE(d.Opt(OptLoadMotion), int16_t(1));
        LeaveBy(dlg, Leave::Add);
    });
    QCOMPARE(d.Opt(OptLoadMotion), int16_t(1));

    // From H20 with Static: 2 Trucks Passing enables Moving and Static but
    // leaves the button disabled.
    ThroughMenus(d, Setup{3, 1, 1, 1, 16000, 36, 1}, [&](QDialog* dlg) {
        Choose(dlg, "optTwin");
        QCOMPARE(SelectedType(dlg), QString("optTwin"));
        QVERIFY(Control(dlg, "optMoving")->isEnabled());
        QVERIFY(Control(dlg, "optStatic")->isEnabled());
        QVERIFY(!Control(dlg, "btnImpact")->isEnabled());
        QVERIFY(Control(dlg, "txtDLL_1")->isVisible());
        QVERIFY(!Control(dlg, "txtDEL_1")->isVisible());
        // A type with a wheel row sends the focus to the wheel box. For H20 further down, where
        // both rows go, it stays on the option that was clicked.
        QCOMPARE(Focused(), QString("txtDLL_1"));
        QCOMPARE(d.Opt(OptLiveLoadType), int16_t(2));
        Choose(dlg, "optSingle");
        QVERIFY(Control(dlg, "txtDEL_1")->isVisible());
        // H20 again: both rows go, Moving and Static with them.
        Choose(dlg, "optH20");
        QVERIFY(!Control(dlg, "txtDLL_1")->isVisible());
        QVERIFY(!Control(dlg, "txtDEL_1")->isVisible());
        QVERIFY(!Control(dlg, "optMoving")->isEnabled());
        QCOMPARE(Focused(), QString("optH20"));
        LeaveBy(dlg, Leave::Add);
    });
    QCOMPARE(d.Opt(OptLiveLoadType), int16_t(3));
    // The setup started with the flag at 1, so 0 here proves that the type choices cleared it.
    QCOMPARE(d.CustomLoadFlag, int16_t(0));
}

void LiveMenuTest::unitsShowTheStoredLoad()
{
    IOWA d{};
    MenuRow row;
    const bool closed = ThroughMenus(
        d, Setup{1},
        [&](QDialog* dlg) {
            // The unit options show the stored load again; they store nothing.
            const QList<std::tuple<const char*, const char*, const char*>> steps{{"optLoadkg", "7257", "kg"},
                                                                                 {"optLoadkN", "71", "kN"},
                                                                                 {"optLoadLb", "16000", "Lb"},
                                                                                 {"optLoadkg", "7257", "kg"}};
            // Each step has to start from the stored 16000 lb and not from the text shown.
            // Converting the text would lose a little each time: 71 kN would come back as 15961.51
            // lb instead of 16000.
            for (const auto& [option, shown, unit] : steps) {
                Choose(dlg, option);
                QCOMPARE(Box(dlg, "txtDLL_1")->text(), QString(shown));
                QCOMPARE(LabelText(dlg, "lblUnitsOfDLL_1"), QString(unit));
                QCOMPARE(d.WheelLoadLb[1], 16000.0);
            }
            QCOMPARE(d.Opt(OptWheelUnits), int16_t(2));
            LeaveBy(dlg, Leave::Add);
        },
        &row);
    QVERIFY(closed);
    // Add Live Load reads the box: 7257 kg.
    QCOMPARE(d.WheelLoadLb[1], Kg7257);
    // The menu shows the load that the box held, converted again from the stored 15998.95 lb.
    QCOMPARE(row.all(), (QStringList{"Yes", "Additional Live Load (Single Wheel)", "Moving Live Load", "7257", "kg"}));
}

void LiveMenuTest::lostFocusStores_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("wheelLb");  // afterwards
    QTest::addColumn<double>("lengthIn");
    QTest::addColumn<QString>("shown");  // the box afterwards

    QTest::newRow("7257 kg") << Setup{1, 2, 2} << "txtDLL_1"
                             << "7257" << Kg7257 << 36.0 << "7257";
    // 2 kN are stored as 449.62 lb, and the box shows that value converted back.
    QTest::newRow("2 kN") << Setup{1, 2, 3} << "txtDLL_1"
                          << "2" << 2 * double(224.81f) << 36.0 << "2";
    // The record keeps the fraction that was typed while the box is rewritten without decimals, so
    // the two differ until the box is read again.
    QTest::newRow("stored as typed, shown rounded") << Setup{1} << "txtDLL_1"
                                                    << "16000.6" << 16000.6 << 36.0 << "16001";
    // A leading number counts and the rest is dropped. Text without a number, as in the next row,
    // counts as 0.
    QTest::newRow("12abc") << Setup{1} << "txtDLL_1"
                           << "12abc" << 12.0 << 36.0 << "12";
    QTest::newRow("no number") << Setup{1} << "txtDLL_1"
                               << "abc" << 0.0 << 36.0 << "0";
    QTest::newRow("negative, not checked here") << Setup{2} << "txtDLL_1"
                                                << "-5" << -5.0 << 36.0 << "-5";
    QTest::newRow("3 Ft") << Setup{1} << "txtDEL_1"
                          << "3" << 16000.0 << 36.0 << "3.00";
    // 0.9 m is stored as 35.43 in and comes back as "0.90". The two decimals are the pattern used
    // after leaving the box, unlike the single one at opening.
    QTest::newRow("0.9 m") << Setup{1, 2, 1, 2} << "txtDEL_1"
                           << "0.9" << 16000.0 << 0.9 * double(39.37008f) << "0.90";
    // Nothing a float cannot hold is stored; the text stays for the buttons
    // to refuse.
    QTest::newRow("1e999 Lb") << Setup{1} << "txtDLL_1"
                              << "1e999" << 16000.0 << 36.0 << "1e999";
    // 1e38 fits a float, but the record holds lb: multiplied by 224.81 it is about 2.2E+40, which
    // does not fit. The limit applies to the converted value.
    QTest::newRow("1e38 kN") << Setup{1, 2, 3} << "txtDLL_1"
                             << "1e38" << 16000.0 << 36.0 << "1e38";
    // 1e308 is a valid double, but its value in inches would be beyond even a double.
    QTest::newRow("1e308 m") << Setup{1, 2, 1, 2} << "txtDEL_1"
                             << "1e308" << 16000.0 << 36.0 << "1e308";
}

void LiveMenuTest::lostFocusStores()
{
    QFETCH(Setup, setup);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(double, wheelLb);
    QFETCH(double, lengthIn);
    QFETCH(QString, shown);

    IOWA d{};
    MsgRecorder msgs;
    ThroughMenus(d, setup, [&](QDialog* dlg) {
        TypeInto(dlg, box, typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Makes sure that the box really lost the focus; otherwise the checks below would look at
        // a value that nothing had stored yet.
        QVERIFY(Focused() != box);
        QCOMPARE(d.WheelLoadLb[1], wheelLb);
        QCOMPARE(d.WheelDistIn[1], lengthIn);
        QCOMPARE(Box(dlg, qPrintable(box))->text(), shown);
        QVERIFY(!Box(dlg, qPrintable(box))->hasSelectedText());
        // Leaving a box never raises a message in these rows, whether the value is negative,
        // unreadable or too large. The act ends with the menu still open, and ThroughMenus closes
        // it.
        QCOMPARE(int(msgs.shown.size()), 0);
    });
}

void LiveMenuTest::leaving_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("wheel");   // typed into txtDLL_1; null for none
    QTest::addColumn<QString>("length");  // then Tab and typed into txtDEL_1
    QTest::addColumn<Leave>("how");
    QTest::addColumn<QString>("message");  // "" when the menu closes
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<double>("wheelLb");  // afterwards
    QTest::addColumn<double>("lengthIn");
    QTest::addColumn<int>("liveLoad");

    // A null string, which leaving() recognises by isNull and takes to mean that the box is not
    // touched. The rows use it to keep the value from the setup.
    const QString none;
    // A refusal does not undo what was stored: the record keeps -5, and the live load option
    // already has the value of the button that was pressed, here 2.
    QTest::newRow("-5, Enter") << Setup{1} << "-5" << none << Leave::Enter << WheelNegative << WheelTitle << "txtDLL_1"
                               << -5.0 << 36.0 << 2;
    // Cancel Live Load checks for a negative value too and stays open, with the live load option
    // already at 1.
    QTest::newRow("-5, Cancel") << Setup{1} << "-5" << none << Leave::Cancel << WheelNegative << WheelTitle
                                << "txtDLL_1" << -5.0 << 36.0 << 1;
    // -3 ft is stored as -36 in before the check refuses it.
    QTest::newRow("16000, Tab, -3, Enter")
        << Setup{1} << "16000"
        << "-3" << Leave::Enter << LengthNegative << LengthTitle << "txtDEL_1" << 16000.0 << -36.0 << 2;
    QTest::newRow("both negative: the wheel first")
        << Setup{1} << "-5"
        << "-3" << Leave::Add << WheelNegative << WheelTitle << "txtDLL_1" << -5.0 << -36.0 << 2;
    QTest::newRow("2 trucks, -5, Esc") << Setup{2} << "-5" << none << Leave::Esc << WheelNegative << WheelTitle
                                       << "txtDLL_1" << -5.0 << 36.0 << 2;
    QTest::newRow("own values, Esc adds") << Setup{1} << "20000"
                                          << "4" << Leave::Esc << ""
                                          << ""
                                          << "" << 20000.0 << 48.0 << 2;
    QTest::newRow("own values, Cancel") << Setup{1} << "20000"
                                        << "4" << Leave::Cancel << ""
                                        << ""
                                        << "" << 20000.0 << 48.0 << 1;
    QTest::newRow("no number counts as 0") << Setup{1} << "abc" << none << Leave::Add << ""
                                           << ""
                                           << "" << 0.0 << 36.0 << 2;
    // Just below the largest float, so it is still accepted. The limit quoted in the message is
    // rounded to fewer digits.
    QTest::newRow("largest float") << Setup{1} << "3.4028234e38" << none << Leave::Add << ""
                                   << ""
                                   << "" << 3.4028234e38 << 36.0 << 2;
    // A single wheel or custom wheels spread over no length add nothing.
    QTest::newRow("single wheel, length 0")
        << Setup{1} << "16000"
        << "0" << Leave::Add << LengthNotPositive << TypeTitle << "txtDEL_1" << 16000.0 << 0.0 << 2;
    QTest::newRow("custom, length 0") << Setup{6, 2, 1, 1, 16000, 36, 1} << none << "0" << Leave::Enter
                                      << LengthNotPositive << TypeTitle << "txtDEL_1" << 16000.0 << 0.0 << 2;
    // A length is positive only where the one decimal it opens with shows it.
    QTest::newRow("single wheel, 0.04 ft shows 0.0")
        << Setup{1} << "16000"
        << "0.04" << Leave::Add << LengthNotPositive << TypeTitle << "txtDEL_1" << 16000.0 << 0.04 * 12 << 2;
    QTest::newRow("custom, 0.0001 ft shows 0.0")
        << Setup{6, 2, 1, 1, 16000, 36, 1} << none << "0.0001" << Leave::Enter << LengthNotPositive << TypeTitle
        << "txtDEL_1" << 16000.0 << 0.0001 * 12 << 2;
    QTest::newRow("single wheel, 0.04 m shows 0.0") << Setup{1, 2, 1, 2} << "16000"
                                                    << "0.04" << Leave::Add << LengthNotPositive << TypeTitle
                                                    << "txtDEL_1" << 16000.0 << 0.04 * double(39.37008f) << 2;
    // 0.05 ft rounds up to 0.1 with one decimal and passes, whereas 0.04 ft rounds to 0.0 and is
    // refused. The record keeps the unrounded 0.6 in.
    QTest::newRow("single wheel, 0.05 ft shows 0.1") << Setup{1} << "16000"
                                                     << "0.05" << Leave::Add << ""
                                                     << ""
                                                     << "" << 16000.0 << 0.05 * 12 << 2;
    // The length has to be positive only when a load is added, so Cancel Live Load closes the menu
    // with a length of 0.
    QTest::newRow("single wheel, length 0, Cancel") << Setup{1} << "16000"
                                                    << "0" << Leave::Cancel << ""
                                                    << ""
                                                    << "" << 16000.0 << 0.0 << 1;
    // The setup itself brings the length of 0 here. This type hides the length row, and the check
    // does not apply to it.
    QTest::newRow("2 trucks use no length") << Setup{2, 2, 1, 1, 16000, 0} << none << none << Leave::Add << ""
                                            << ""
                                            << "" << 16000.0 << 0.0 << 2;
    // No float holds these: nothing is stored, the box keeps the focus.
    // The limit is in the unit typed: the record holds lb and inches.
    const QString wheelTooLarge = WheelTooLargeLb;
    // The limits are the largest float divided by the unit's factor: 3.402823E+38 / 224.81 gives
    // 1.513644E+36 kN, and divided by 39.37008 it gives 8.643171E+36 m.
    const QString wheelTooLargeKN = "The Wheel Load is too large: it must not exceed 1.513644E+36 kN";
    const QString lengthTooLargeM = "The Effective Length is too large: it must not exceed 8.643171E+36 m";
    QTest::newRow("1e999 Lb") << Setup{1} << "1e999" << none << Leave::Add << wheelTooLarge << WheelTitle << "txtDLL_1"
                              << 16000.0 << 36.0 << 2;
    // A number that is both negative and too large is reported as negative. Like the other values
    // no float can hold, it is not stored, so 16000 stays.
    QTest::newRow("-1e39 Lb, Cancel") << Setup{1} << "-1e39" << none << Leave::Cancel << WheelNegative << WheelTitle
                                      << "txtDLL_1" << 16000.0 << 36.0 << 1;
    QTest::newRow("1e308 kN") << Setup{1, 2, 3} << "1e308" << none << Leave::Enter << wheelTooLargeKN << WheelTitle
                              << "txtDLL_1" << 16000.0 << 36.0 << 2;
    QTest::newRow("1e37 kN, beyond a float in lb") << Setup{1, 2, 3} << "1e37" << none << Leave::Add << wheelTooLargeKN
                                                   << WheelTitle << "txtDLL_1" << 16000.0 << 36.0 << 2;
    // The limit as printed has to be accepted when it is typed back: 1.513644e36 times 224.81
    // stays just below the largest float.
    QTest::newRow("1.513644e36 kN, the limit") << Setup{1, 2, 3} << "1.513644e36" << none << Leave::Add << ""
                                               << ""
                                               << "" << 1.513644e36 * double(224.81f) << 36.0 << 2;
    QTest::newRow("1e308 m") << Setup{1, 2, 1, 2} << "16000"
                             << "1e308" << Leave::Add << lengthTooLargeM << LengthTitle << "txtDEL_1" << 16000.0 << 36.0
                             << 2;
    QTest::newRow("1e38 m, beyond a float in inches")
        << Setup{6, 2, 1, 2, 16000, 36, 1} << none << "1e38" << Leave::Enter << lengthTooLargeM << LengthTitle
        << "txtDEL_1" << 16000.0 << 36.0 << 2;
    QTest::newRow("1e38 ft, beyond a float in inches")
        << Setup{6, 2, 1, 1, 16000, 36, 1} << none << "1e38" << Leave::Enter << LengthTooLargeFt << LengthTitle
        << "txtDEL_1" << 16000.0 << 36.0 << 2;
    // The wheel box is reported first although both are wrong. Each box is stored on its own, so
    // the length of -36 in reaches the record even though the wheel load is rejected.
    QTest::newRow("too large before negative")
        << Setup{1} << "1e999"
        << "-3" << Leave::Add << wheelTooLarge << WheelTitle << "txtDLL_1" << 16000.0 << -36.0 << 2;
}

void LiveMenuTest::leaving()
{
    QFETCH(Setup, setup);
    QFETCH(QString, wheel);
    QFETCH(QString, length);
    QFETCH(Leave, how);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(QString, focus);
    QFETCH(double, wheelLb);
    QFETCH(double, lengthIn);
    QFETCH(int, liveLoad);

    IOWA d{};
    MsgRecorder msgs;
    MenuRow row;
    const bool closed = ThroughMenus(
        d, setup,
        [&](QDialog* dlg) {
            if (!wheel.isNull()) TypeInto(dlg, "txtDLL_1", wheel);
            if (!length.isNull()) {
                if (wheel.isNull()) {
                    TypeInto(dlg, "txtDEL_1", length);
                } else {
                    // Tab enters the length box with its text selected, so the typed digits
                    // replace the opening "3.0" instead of being added to it. It also makes the
                    // wheel box store its value first.
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    QCOMPARE(Focused(), QString("txtDEL_1"));
                    QTest::keyClicks(QApplication::focusWidget(), length);
                }
            }
            LeaveBy(dlg, how);
            // From here on the checks describe a refusal. Without an expected message the menu
            // should have closed, which is compared after ThroughMenus returns.
            if (message.isEmpty()) return;
            QCOMPARE(int(msgs.shown.size()), 1);
            QCOMPARE(msgs.shown[0].text, message);
            QCOMPARE(msgs.shown[0].title, title);
            QVERIFY(msgs.shown[0].icon == MsgIcon::Error);
            QVERIFY(dlg->isVisible());
            QCOMPARE(Focused(), focus);
            QCOMPARE(int(d.Opt(OptLiveLoad)), liveLoad);
            if (message.contains("too large")) {
                // Left as typed, selected for typing over.
                auto* box = Box(dlg, qPrintable(focus));
                // The box named by the focus is the one that was refused, so the expected text is
                // whatever was typed into that box.
                QCOMPARE(box->text(), focus == "txtDLL_1" ? wheel : length);
                QCOMPARE(box->selectedText(), box->text());
            }
        },
        &row);
    QCOMPARE(closed, message.isEmpty());
    if (closed) {
        QCOMPARE(int(msgs.shown.size()), 0);
        // Compared only if the menu closed by itself; after a refusal ThroughMenus has shut it
        // with done(0), and the row says nothing about the button.
        QCOMPARE(row.yesNo, QString(liveLoad == 2 ? "Yes" : "No"));
    }
    QCOMPARE(d.WheelLoadLb[1], wheelLb);
    QCOMPARE(d.WheelDistIn[1], lengthIn);
    QCOMPARE(int(d.Opt(OptLiveLoad)), liveLoad);
}

void LiveMenuTest::hiddenBoxTooLarge_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");  // the type that hides the box
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    // The text that the refusal puts back: the stored 36 in with the two decimals of a rewrite, or
    // the stored 16000 lb.
    QTest::addColumn<QString>("shownAgain");
    QTest::newRow("length, hidden by 2 trucks") << "txtDEL_1"
                                                << "1e39"
                                                << "optTwin" << LengthTooLargeFt << LengthTitle << "3.00";
    QTest::newRow("wheel, hidden by H20") << "txtDLL_1"
                                          << "1e39"
                                          << "optH20" << WheelTooLargeLb << WheelTitle << "16000";
}

// A box that a type hid cannot be corrected: its refusal shows the stored
// value again, so that the user is not held in the menu.
void LiveMenuTest::hiddenBoxTooLarge()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(QString, shownAgain);

    IOWA d{};
    MsgRecorder msgs;
    const bool closed = ThroughMenus(d, Setup{1}, [&](QDialog* dlg) {
        TypeInto(dlg, box, typed);
        // The type can be chosen because the value that cannot be stored never reached the record:
        // the type check finds the earlier valid value there.
        Choose(dlg, qPrintable(chosen));
        QCOMPARE(SelectedType(dlg), chosen);
        QVERIFY(!Control(dlg, qPrintable(box))->isVisible());
        // Hiding the row does not rewrite the box, so the text typed is still there for Add Live
        // Load to refuse.
        QCOMPARE(Box(dlg, qPrintable(box))->text(), typed);

        LeaveBy(dlg, Leave::Add);
        QCOMPARE(int(msgs.shown.size()), 1);
        QCOMPARE(msgs.shown[0].text, message);
        QCOMPARE(msgs.shown[0].title, title);
        QVERIFY(dlg->isVisible());
        QCOMPARE(Focused(), QString("btnAddLive"));  // not the hidden box
        QCOMPARE(Box(dlg, qPrintable(box))->text(), shownAgain);

        // The second press succeeds without a new message, since the box now holds the stored
        // value again.
        LeaveBy(dlg, Leave::Add);
    });
    QVERIFY(closed);
    QCOMPARE(int(msgs.shown.size()), 1);
    QCOMPARE(d.WheelLoadLb[1], 16000.0);
    QCOMPARE(d.WheelDistIn[1], 36.0);
}

void LiveMenuTest::changeImpactFactor_data()
{
    QTest::addColumn<QString>("wheel");  // typed before the button is pressed
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");  // afterwards
    QTest::newRow("stored, then on to Add Live Load") << "20000"
                                                      << ""
                                                      << "btnAddLive";
    // The impact dialog opens and its factor is stored even with a bad wheel load in the box; the
    // refusal comes after the dialog has closed.
    QTest::newRow("refused after the dialog") << "1e39" << WheelTooLargeLb << "txtDLL_1";
}

void LiveMenuTest::changeImpactFactor()
{
    QFETCH(QString, wheel);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    IOWA d{};
    MsgRecorder msgs;
    bool impactShown = false;
    ThroughMenus(d, Setup{1}, [&](QDialog* dlg) {
        TypeInto(dlg, "txtDLL_1", wheel);
        // Has to be registered before the button is pressed, because the press returns only when
        // the impact dialog has closed.
        WhenUp("frmImpact", [&](QWidget* impact) {
            impactShown = true;
            TypeInto(qobject_cast<QDialog*>(impact), "txtDIF_1", "1.5");
            PressButton(qobject_cast<QDialog*>(impact), "btnContinue");
        });
        PressButton(dlg, "btnImpact");
        QVERIFY(impactShown);
        QCOMPARE(d.ImpactFactor[1], 1.5);
        // Both boxes were stored and rewritten after the dialog.
        QCOMPARE(Box(dlg, "txtDEL_1")->text(), QString("3.00"));
        // Asks the window for its focus control and not the application, because offscreen the
        // menu is not brought to the front again after the dialog.
        QCOMPARE(FocusOf(dlg), focus);
        if (message.isEmpty()) {
            QCOMPARE(int(msgs.shown.size()), 0);
            QCOMPARE(d.WheelLoadLb[1], 20000.0);
        } else {
            QCOMPARE(int(msgs.shown.size()), 1);
            QCOMPARE(msgs.shown[0].text, message);
            QCOMPARE(msgs.shown[0].title, WheelTitle);
            QCOMPARE(d.WheelLoadLb[1], 16000.0);
        }
    });
}

namespace {

// Stands in for the custom data screen: a modal form over the live load
// menu, noting what the record held when it opened and changing wheel 1's
// load as the screen would.
struct CustomScreenProbe {
    int shown = 0;
    // Starts as true so that the test expecting a hidden menu fails if the screen was never
    // opened.
    bool menuVisible = true;
    double lengthIn = 0;
    double setWheelLb = 20000;

    frmLiveMenu::CustomLoadScreen Screen()
    {
        // The function returned refers to this probe, so the probe must outlive the menu that
        // calls it. The tests declare it before they call OverStandIn.
        return [this](IOWA& d, Form* opener) {
            ++shown;
            menuVisible = opener->isVisible();
            // Read on entry, which lets a test tell whether the menu stored its length box before
            // it opened the screen.
            lengthIn = d.WheelDistIn[1];
            d.WheelLoadLb[1] = setWheelLb;
            Form screen(opener);
            screen.setObjectName("customStandIn");
            // Registered before ShowModal, which blocks until the form is closed. The form closes
            // itself as soon as it is up.
            WhenUp("customStandIn", [](QWidget* w) { qobject_cast<QDialog*>(w)->done(0); });
            ShowModal(&screen, opener);
        };
    }
};

}  // namespace

void LiveMenuTest::customScreenOpensWhileTheFlagIs0()
{
    IOWA d = StartRecord({10});
    Apply(d, Setup{1});
    CustomScreenProbe probe;
    OverStandIn(d, probe.Screen(), [&](QDialog* dlg) {
        Choose(dlg, "optCustom");
        QCOMPARE(probe.shown, 1);
        QCOMPARE(d.CustomLoadFlag, int16_t(1));
        QCOMPARE(d.Opt(OptLiveLoadType), int16_t(6));
        // Wheel 1 from the screen, the length with two decimals.
        QCOMPARE(Box(dlg, "txtDLL_1")->text(), QString("20000"));
        QCOMPARE(Box(dlg, "txtDEL_1")->text(), QString("3.00"));
        QVERIFY(Control(dlg, "btnRedisplayLL")->isVisible());
        // The wheel box was refreshed although it is hidden, which matters because Add Live Load
        // reads that box again.
        QVERIFY(!Control(dlg, "txtDLL_1")->isVisible());
        QCOMPARE(FocusOf(dlg), QString("btnAddLive"));

        // Another type clears the flag: Custom opens the screen again.
        for (const char* other : {"optSingle", "optH20", "optTwin"}) {
            // The custom screen has just closed over the menu, so the menu has to be made active
            // before the next click. The call after the loop is there for the same reason.
            QVERIFY(ToFront(dlg));
            Choose(dlg, other);
            QCOMPARE(d.CustomLoadFlag, int16_t(0));
            QVERIFY(!Control(dlg, "btnRedisplayLL")->isVisible());
            const int before = probe.shown;
            Choose(dlg, "optCustom");
            QCOMPARE(probe.shown, before + 1);
            QCOMPARE(d.CustomLoadFlag, int16_t(1));
        }
        QVERIFY(ToFront(dlg));
        LeaveBy(dlg, Leave::Add);
    });
    // One opening for the first choice and one for each of the three types tried in the loop.
    QCOMPARE(probe.shown, 4);
    // The load set by the screen survives Add Live Load, which shows that the hidden box did not
    // write the old 16000 back.
    QCOMPARE(d.WheelLoadLb[1], 20000.0);
}

void LiveMenuTest::customTypeAtOpeningOpensTheScreenFirst()
{
    // A Custom choice whose check failed leaves type 6 with the flag at 0:
    // the next opening shows the custom data screen before the menu.
    IOWA d = StartRecord({10});
    Apply(d, Setup{6, 2, 1, 1, 16000, 36, 0});
    CustomScreenProbe probe;
    const bool closed = OverStandIn(d, probe.Screen(), [&](QDialog* dlg) {
        QCOMPARE(probe.shown, 1);
        // The opener was not visible yet when the screen came up, so the screen really ran before
        // the menu was shown.
        QVERIFY(!probe.menuVisible);
        QCOMPARE(d.CustomLoadFlag, int16_t(1));
        QCOMPARE(SelectedType(dlg), QString("optCustom"));
        QCOMPARE(Box(dlg, "txtDLL_1")->text(), QString("20000"));
        QCOMPARE(Box(dlg, "txtDEL_1")->text(), QString("3.0"));  // the opening's own pattern
        QCOMPARE(Focused(), QString("txtDEL_1"));
        LeaveBy(dlg, Leave::Enter);
    });
    QVERIFY(closed);
    // Activating the menu afterwards does not open the screen a second time, because the flag is 1
    // by then.
    QCOMPARE(probe.shown, 1);
}

void LiveMenuTest::seeCustomDataStoresFirstAndActivatesAgain()
{
    IOWA d = StartRecord({10});
    Apply(d, Setup{6, 1, 1, 1, 16000, 36, 1});
    CustomScreenProbe probe;
    probe.setWheelLb = 12000;
    OverStandIn(d, probe.Screen(), [&](QDialog* dlg) {
        QCOMPARE(probe.shown, 0);  // shown before: the flag is 1
        auto* impact = Control(dlg, "btnImpact");
        QVERIFY(impact->isEnabled());
        // Moving and then Static turns the impact button off. It starts enabled despite the static
        // load, so without this step its being enabled later would prove nothing.
        Choose(dlg, "optMoving");
        Choose(dlg, "optStatic");
        QVERIFY(!impact->isEnabled());

        TypeInto(dlg, "txtDEL_1", "4");
        PressButton(dlg, "btnRedisplayLL");
        QCOMPARE(probe.shown, 1);
        QCOMPARE(probe.lengthIn, 48.0);  // stored before the screen opened
        QCOMPARE(Box(dlg, "txtDLL_1")->text(), QString("12000"));
        QCOMPARE(FocusOf(dlg), QString("btnAddLive"));
        // The menu's Activate ran again when the screen closed.
        QVERIFY(impact->isEnabled());

        // Always opens, whatever the flag.
        PressButton(dlg, "btnRedisplayLL");
        QCOMPARE(probe.shown, 2);
        QVERIFY(ToFront(dlg));
        LeaveBy(dlg, Leave::Add);
    });
    // Both changes last through Add Live Load: the 12000 lb set by the screen and the 4 ft typed
    // before it, stored as 48 in.
    QCOMPARE(d.WheelLoadLb[1], 12000.0);
    QCOMPARE(d.WheelDistIn[1], 48.0);
    QCOMPARE(d.Opt(OptLiveLoad), int16_t(2));
}

void LiveMenuTest::seeCustomDataRefusesAnUnstorableBox()
{
    IOWA d = StartRecord({10});
    Apply(d, Setup{6, 2, 1, 2, 16000, 36, 1});
    CustomScreenProbe probe;
    MsgRecorder msgs;
    OverStandIn(d, probe.Screen(), [&](QDialog* dlg) {
        TypeInto(dlg, "txtDEL_1", "1e38");
        PressButton(dlg, "btnRedisplayLL");
        // The box is stored before the screen opens, and if that fails the screen stays closed,
        // even though See Custom Data otherwise ignores the flag.
        QCOMPARE(probe.shown, 0);
        QCOMPARE(int(msgs.shown.size()), 1);
        QCOMPARE(msgs.shown[0].text, QString("The Effective Length is too large: it must not exceed 8.643171E+36 m"));
        QCOMPARE(msgs.shown[0].title, LengthTitle);
        QCOMPARE(Focused(), QString("txtDEL_1"));
        QCOMPARE(d.WheelDistIn[1], 36.0);

        // A corrected length lets the same button through: 1 m reaches the screen as 39.37008 in.
        TypeInto(dlg, "txtDEL_1", "1");
        PressButton(dlg, "btnRedisplayLL");
        QCOMPARE(probe.shown, 1);
        QCOMPARE(probe.lengthIn, double(39.37008f));
    });
}

void LiveMenuTest::loadTable_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("chosen");  // a type option clicked, or ""
    QTest::addColumn<Leave>("how");
    QTest::addColumn<QString>("at2Ft");  // the load of the 10 in pipe, Lb / Ft
    // An empty text means that the load at 4 ft is not compared for that row.
    QTest::addColumn<QString>("at4Ft");

    QTest::newRow("H20") << Setup{} << "" << Leave::Add << "1105.9"
                         << "759.5";
    QTest::newRow("single wheel, 16000 Lb over 3 Ft, moving") << Setup{} << "optSingle" << Leave::Add << "1665.7"
                                                              << "754.2";
    // The load differs from the row above in its last digit because the box rounds: 7257 kg is
    // 15998.95 lb, not 16000. The wheel's share of about 1465.7 shrinks by 0.1, from 1665.7 to
    // 1665.6.
    QTest::newRow("the same in kg: 7257 kg") << Setup{3, 2, 2} << "optSingle" << Leave::Enter << "1665.6"
                                             << "";
    // 200.0 is the earth load of this pipe at 2 ft, so the live part of the other rows is what
    // exceeds it: 905.9 for H20.
    QTest::newRow("Cancel Live Load: the earth load alone") << Setup{1} << "" << Leave::Cancel << "200.0"
                                                            << "";
}

void LiveMenuTest::loadTable()
{
    QFETCH(Setup, setup);
    QFETCH(QString, chosen);
    QFETCH(Leave, how);
    QFETCH(QString, at2Ft);
    QFETCH(QString, at4Ft);

    IOWA d{};
    MenuRow row;
    QVERIFY(ThroughMenus(
        d, setup,
        [&](QDialog* dlg) {
            if (!chosen.isEmpty()) Choose(dlg, qPrintable(chosen));
            LeaveBy(dlg, how);
        },
        &row));
    // The units of the load table are an option of their own. The row in kg still prints Lb / Ft,
    // which the expected figures rely on.
    QCOMPARE(d.Opt(OptLoadUnits), int16_t(1));
    // The report is printed from the record after the menus have closed, so it shows what the menu
    // stored and not what its boxes held.
    QCOMPARE(LoadAt(d, "2.00"), at2Ft);
    if (!at4Ft.isEmpty()) QCOMPARE(LoadAt(d, "4.00"), at4Ft);
    if (how == Leave::Cancel) QCOMPARE(row.all(), (QStringList{"No", "Additional Live Load", "", "", ""}));
}

// Supplies main and the application object. The class is declared in a source file, so the
// generated moc code has to be included after it for the slots to be found.
QTEST_MAIN(LiveMenuTest)
#include "frmLiveMenu_test.moc"
