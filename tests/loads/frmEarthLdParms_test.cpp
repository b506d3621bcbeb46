// The External Load Menu, opened from the real main screen by its row 7: what
// the rows show, the row keys, N and C with the diameters dialog, the menus
// shared with the main screen, and how the menu closes.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "design/iowa.h"
#include "design/startvalues.h"
#include "iowa/frmIowaMain.h"
#include "iowa/prefs.h"
#include "loads/frmEarthLdParms.h"
#include "platform/programfolder.h"
#include "platform/textout.h"
#include "results/report.h"
#include "testkit.h"

namespace {

const QString NoDiams = "At least one outside diameter must be entered before the results may be calculated.";

// The main screen with File > Exit recorded instead of run.
class ProbeMain : public frmIowaMain {
public:
    using frmIowaMain::frmIowaMain;
    int exits = 0;

protected:
    void EndProgram() override { ++exits; }
};

// The menu with its parameter dialogs stood in for: each records its row and
// changes the design data as its dialog would.
class ProbeMenu : public frmEarthLdParms {
public:
    explicit ProbeMenu(IOWA& d) : frmEarthLdParms(d, {}), data_(d) {}
    QList<int> dialogs;

private:
    void LoadConditionDialog() override
    {
        dialogs << RowLoadCondition;
        data_.Opt(OptLoadCondition) = 2;
    }
    void BackfillDialog() override
    {
        dialogs << RowBackfill;
        data_.Opt(OptBackfill) = 5;
    }
    void LiveLoadDialog() override
    {
        dialogs << RowLiveLoad;
        data_.Opt(OptLiveLoad) = 2;
    }
    void DisplayOptionsDialog() override { dialogs << RowDiamUnits; }
    void DepthRangeDialog() override
    {
        dialogs << RowDepthRange;
        data_.DepthDisp = {0, 1, 10, 1};
    }
    IOWA& data_;
};

// Closes every modal window still open when it goes, the top one first, so
// that a failed check ends the test instead of leaving it in a modal loop.
struct CloseModalsAtEnd {
    ~CloseModalsAtEnd()
    {
        for (int i = 0; i < 10; ++i) {
            auto* dlg = qobject_cast<QDialog*>(ActiveModal());
            if (!dlg) break;
            dlg->done(0);
        }
    }
};

// Runs action(window) once a modal window other than `below` is up. When
// none comes in time, the test fails and every modal window is closed, so
// that it ends instead of waiting in one.
// A pending one is dropped when its test ends (CancelPendingWhenUp), so that
// it never acts in a later test.
QList<QPointer<QTimer>>& PendingWhenUp()
{
    static QList<QPointer<QTimer>> pending;
    return pending;
}

void CancelPendingWhenUp()
{
    for (const QPointer<QTimer>& timer : PendingWhenUp()) delete timer.data();
    PendingWhenUp().clear();
}

void WhenUp(std::function<void(QWidget*)> action, QWidget* below = nullptr, int timeoutMs = 30000)
{
    auto* timer = new QTimer(qApp);
    PendingWhenUp() << timer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget* modal = ActiveModal();
        const bool ready = modal && modal != below && modal->isVisible();
        if (!ready && clock->elapsed() <= timeoutMs) return;
        timer->stop();
        timer->deleteLater();
        if (ready) {
            action(modal);
            return;
        }
        QTest::qFail("no modal window came up", __FILE__, __LINE__);
        CloseModalsAtEnd closeAll;
    });
    timer->start();
}

// Offscreen nothing brings a window to the front again when a modal window
// over it closes; a window manager would.
// Activations still on their way are taken in first, so that none of them
// lands after a modal window has opened over w.
bool ToFront(QWidget* w)
{
    QCoreApplication::processEvents();
    if (!w->isActiveWindow()) {
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) return false;
    }
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == w;
}

// Types a key at the control of w that has the focus, once w is in front;
// false, with nothing typed, when it cannot be brought there.
bool Type(QWidget* w, char key)
{
    if (!ToFront(w)) return false;
    QTest::keyClick(QApplication::focusWidget(), key);
    return true;
}

bool Type(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (!ToFront(w)) return false;
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    return true;
}

QString Focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

QString Text(QWidget* w, const char* name)
{
    auto* label = Child<QLabel>(w, name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

QByteArray FileOf(std::initializer_list<std::pair<int, int>> changes)
{
    QList<int> options{1, 3, 1, 1, 1, 2, 8, 1, 3, 1, 2, 1, 5, 5, 1, 2};
    for (auto [k, v] : changes) options[k - 1] = v;
    QByteArray text;
    for (int v : options) text += " " + QByteArray::number(v) + "\r\n";
    return text;
}

// The items of a menu: caption, name and shortcut.
QList<QStringList> Items(QMenu* menu)
{
    QList<QStringList> out;
    for (QAction* a : menu->actions())
        out << QStringList{a->isSeparator() ? "-" : a->text(), a->objectName(),
                           a->shortcut().toString(QKeySequence::PortableText)};
    return out;
}

// The buttons of a window (not of the windows it owns) that show the default
// button's frame.
QStringList DefaultButtons(QWidget* w)
{
    QStringList names;
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->window() == w && b->isDefault()) names << b->objectName();
    return names;
}

// Leaves the diameters dialog, once it is up over `below`, by `button`, after
// typing box1 into its first box; notes what it showed.
struct DialogSeen {
    QString name;
    QString warning;
    QString box1;
};
void WhenDialogUp(QWidget* below, const QString& button, DialogSeen& seen, const QString& box1 = QString())
{
    WhenUp(
        [&seen, button, box1](QWidget* dlg) {
            seen.name = dlg->objectName();
            if (auto* warning = Child<QLabel>(dlg, "lblNoDiams")) seen.warning = warning->text();
            if (auto* box = Child<QLineEdit>(dlg, "txtDIDH1")) {
                seen.box1 = box->text();
                if (!box1.isNull()) box->setText(box1);
            }
            if (auto* b = Child<QPushButton>(dlg, button)) QTest::mouseClick(b, Qt::LeftButton);
        },
        below);
}

}  // namespace

class ExternalLoadMenuTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opening_data();
    void opening();
    void textsMenusAndTabOrder();
    void rowKeysAndClicks_data();
    void rowKeysAndClicks();
    void newAndCalculate_data();
    void newAndCalculate();
    void leavingForTheMainScreenClosesTheMenu_data();
    void leavingForTheMainScreenClosesTheMenu();
    void printFollowsDiameters();
    void newPageMarkOnBothScreens();
    void saveAndExitBelongToTheMainScreen();
    void liveLoadTexts_data();
    void liveLoadTexts();
    void rowsLineUpUnclipped();
    void longValuesShowWhole_data();
    void longValuesShowWhole();
    void rowButtonsAreNeverDefault_data();
    void rowButtonsAreNeverDefault();
    void openingsDrawWithOnePalette();

private:
    // The main screen after the start-up, the disclaimer acknowledged.
    bool Start(ProbeMain& main);
    // Opens the menu by the key "7" of the main screen and runs body on it;
    // the menu is closed afterwards if body left it open. False when it did
    // not open.
    bool WithMenu(ProbeMain& main, const std::function<void(frmEarthLdParms*)>& body);
    std::unique_ptr<QTemporaryDir> dir_;
};

void ExternalLoadMenuTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    SetProgramFolder(dir_->path());
}

void ExternalLoadMenuTest::cleanup()
{
    CancelPendingWhenUp();
    SetProgramFolder(QString());
    dir_.reset();
}

bool ExternalLoadMenuTest::Start(ProbeMain& main)
{
    WhenUp([](QWidget* logo) {
        if (auto* ack = Child<QPushButton>(logo, "Command1")) ack->click();
    });
    if (!main.Start()) return false;
    return QTest::qWaitForWindowActive(&main);
}

bool ExternalLoadMenuTest::WithMenu(ProbeMain& main, const std::function<void(frmEarthLdParms*)>& body)
{
    bool opened = false;
    WhenUp(
        [&](QWidget* w) {
            CloseModalsAtEnd closeAll;
            auto* menu = qobject_cast<frmEarthLdParms*>(w);
            if (!menu) return;
            opened = true;
            QVERIFY(ToFront(menu));
            body(menu);
        },
        &main);
    if (!Type(&main, '7')) return false;
    return opened;
}

void ExternalLoadMenuTest::opening_data()
{
    QTest::addColumn<QByteArray>("file");  // "Prefs.Dat", empty for none
    // lblParam1, lblUnitsOfParam1, lblNParam2, lblUnitsOfNParam2,
    // lblDescOfParam3, lblParam3, lblDescOfDLL, lblDLL, lblUnitsOfDLL,
    // lblParam4, lblParam5, lblXH, lblUnitsOfXH
    QTest::addColumn<QStringList>("rows");

    const QStringList units{"ins.", "Ft", "2.00 / 30.00 / 2.00", "Ft"};
    const QStringList prismWetSand{"Prism Load, Wp", "Lb / Ft", "120", "Lb / Ft ^ 3"};
    QTest::newRow("first run") << QByteArray()
                               << prismWetSand + QStringList{"Additional Live Load", "No", "", "", ""} + units;
    QTest::newRow("H20, static chosen") << FileOf({{OptLiveLoad, 2}, {OptLiveLoadType, 3}, {OptLoadMotion, 1}})
                                        << prismWetSand +
                                               QStringList{"Additional Live Load (H20)", "Yes", "Moving Live Load", "",
                                                           ""} +
                                               units;
    // 16000 lb / 224.81
    QTest::newRow("Custom, static, kN")
        << FileOf({{OptLiveLoad, 2}, {OptLiveLoadType, 6}, {OptLoadMotion, 1}, {OptWheelUnits, 3}})
        << prismWetSand + QStringList{"Additional Live Load (Custom)", "Yes", "Static Live Load", "71", "kN"} + units;
    // 16000 lb / 2.2046225
    QTest::newRow("single wheel, moving, kg")
        << FileOf({{OptLiveLoad, 2}, {OptLiveLoadType, 1}, {OptLoadMotion, 2}, {OptWheelUnits, 2}})
        << prismWetSand + QStringList{"Additional Live Load (Single Wheel)", "Yes", "Moving Live Load", "7257", "kg"} +
               units;
    QTest::newRow("no live load, though a type is chosen")
        << FileOf({{OptLiveLoad, 1}, {OptLiveLoadType, 6}, {OptWheelUnits, 3}})
        << prismWetSand + QStringList{"Additional Live Load", "No", "", "", ""} + units;
    // 130 lb/ft^3 x 16.01846 in single precision; depths 0.5, 9, 0.5 m
    QTest::newRow("trench, metric") << FileOf({{OptLoadCondition, 2},
                                               {OptLoadUnits, 3},
                                               {OptBackfill, 5},
                                               {OptUnitWtUnits, 2},
                                               {OptDiamUnits, 2},
                                               {OptDepthUnits, 2}})
                                    << QStringList{"Trench Load, Wf",
                                                   "kN / m",
                                                   "2082",
                                                   "kg / m ^ 3",
                                                   "Additional Live Load",
                                                   "No",
                                                   "",
                                                   "",
                                                   "",
                                                   "mm",
                                                   "m",
                                                   "0.50 / 9.00 / 0.50",
                                                   "m"};
    QTest::newRow("your own backfill") << FileOf({{OptBackfill, 9}})
                                       << QStringList{"Prism Load, Wp", "Lb / Ft", "130", "Lb / Ft ^ 3"} +
                                              QStringList{"Additional Live Load", "No", "", "", ""} + units;
}

void ExternalLoadMenuTest::opening()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, rows);
    if (!file.isEmpty()) {
        QFile prefs(PrefsPath());
        QVERIFY(prefs.open(QIODevice::WriteOnly));
        prefs.write(file);
    }
    IOWA d{};
    ProbeMain main(d);
    QVERIFY(Start(main));

    QStringList shown;
    QString focus;
    bool printEnabled = true;
    bool marked = true;
    QRect place;
    QString title;
    const bool opened = WithMenu(main, [&](frmEarthLdParms* menu) {
        for (const char* name :
             {"lblParam1", "lblUnitsOfParam1", "lblNParam2", "lblUnitsOfNParam2", "lblDescOfParam3", "lblParam3",
              "lblDescOfDLL", "lblDLL", "lblUnitsOfDLL", "lblParam4", "lblParam5", "lblXH", "lblUnitsOfXH"})
            shown << Text(menu, name);
        focus = Focused();
        printEnabled = menu->mnuFilPrint->isEnabled();
        marked = menu->mnuFilNew->isChecked();
        place = menu->frameGeometry();
        title = menu->windowTitle();
        QVERIFY(Type(menu, '7'));
    });
    QVERIFY(opened);
    QCOMPARE(shown, rows);
    QCOMPARE(focus, QString("btnCalcIowa"));
    QVERIFY(!printEnabled);  // no outside diameter yet
    QVERIFY(!marked);
    QCOMPARE(title, QString("External Load Menu"));
    // It covers the main screen exactly.
    QCOMPARE(place, main.frameGeometry());
    QCOMPARE(place.topLeft(), QPoint(0, 0));
    // Row 7 has closed it: the main screen is back, its focus on C.
    QCOMPARE(ActiveModal(), nullptr);
    QCOMPARE(main.focusWidget(), main.btnCalcIowa);
}

// The menu's own texts as the user reads them (the blank before " N", the
// blank before the full stop and the two before "PRESS"), its menus and tab
// order.
void ExternalLoadMenuTest::textsMenusAndTabOrder()
{
    IOWA d{};
    ProbeMain main(d);
    QVERIFY(Start(main));
    const bool opened = WithMenu(main, [&](frmEarthLdParms* menu) {
        QCOMPARE(Text(menu, "Label1"), QString("Calculation of External Loads for use in the Modified Iowa Formula."));
        QCOMPARE(Text(menu, "Label3"),
                 QString("To modify a parameter, CLICK ON or TYPE the number of that parameter."));
        QCOMPARE(Text(menu, "Label4"),
                 QString("To begin calculating, CLICK ON or TYPE the letter N or C .  PRESS F1 for Help."));
        const QList<std::pair<const char*, const char*>> rows{{"1", "External Load Conditions"},
                                                              {"2", "Weight of Backfill"},
                                                              {"3", "Additional Live Load"},
                                                              {"4", "Pipe Dimension Units"},
                                                              {"5", "Burial Depth Units"},
                                                              {"6", "Depth of Burial  (Start, Stop, Increment)"},
                                                              {"7", "Iowa Formula Parameters"},
                                                              {" N", "Enter New Outside Diameters"},
                                                              {"C", "Execute with Entered Diameters"}};
        const QList<QPushButton*> buttons{menu->btnParam1,    menu->btnNParam2,      menu->btnParam3,
                                          menu->btnParam4,    menu->btnParam5,       menu->btnXH,
                                          menu->btnIowaParms, menu->btnNewDiameters, menu->btnCalcIowa};
        const QList<QLabel*> descs{menu->lblDescOfParam1,    menu->lblDescOfNParam2,      menu->lblDescOfParam3,
                                   menu->lblDescOfParam4,    menu->lblDescOfParam5,       menu->lblDescOfXH,
                                   menu->lblDescOfIowaParms, menu->lblDescOfNewDiameters, menu->lblDescOfCalcIowa};
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(buttons[i]->text(), QString(rows[i].first));
            QCOMPARE(descs[i]->text(), QString(rows[i].second));
        }

        // The same items as the main screen's; only two names differ.
        QCOMPARE(menu->mnuFile->title(), QString("&File"));
        QCOMPARE(menu->mnuHelp->title(), QString("&Help"));
        QCOMPARE(Items(menu->mnuFile), (QList<QStringList>{{"&Save Preferences", "mnuFilSave", "Ctrl+S"},
                                                           {"-", "mnuFilHyp1", ""},
                                                           {"&Print Results", "mnuFilPrint", "Ctrl+P"},
                                                           {"&New Page For Each Table", "mnuFilNew", "Ctrl+N"},
                                                           {"-", "mnuFilHyp2", ""},
                                                           {"E&xit", "mnuFilExit", "Ctrl+Q"}}));
        QCOMPARE(Items(menu->mnuHelp), (QList<QStringList>{{"&Contents...", "mnuHelCont", ""},
                                                           {"&Glossary...", "mnuHelGloss", "Ctrl+G"},
                                                           {"-", "mnuHelHyp", ""},
                                                           {"&About Sorvane...", "mnuHelAbout", ""}}));
        QCOMPARE(main.mnuFilE->objectName(), QString("mnuFilE"));
        QCOMPARE(main.mnuHyp1->objectName(), QString("mnuHyp1"));
        QList<QStringList> mainFile = Items(main.mnuFilE);
        mainFile[1][1] = "mnuFilHyp1";
        QCOMPARE(mainFile, Items(menu->mnuFile));
        QCOMPARE(Items(main.mnuHelp), Items(menu->mnuHelp));
        QVERIFY(menu->mnuFilNew->isCheckable());

        // Grey client area, bold 8.25-point text, no close box.
        QCOMPARE(Child<QWidget>(menu, "client")->palette().color(QPalette::Window), QColor(224, 224, 224));
        QVERIFY(menu->font().bold());
        QCOMPARE(menu->font().pointSizeF(), 8.25);
        QVERIFY(!(menu->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(menu->windowFlags() & Qt::WindowMaximizeButtonHint));

        // Tab order C, 1 .. 7, N; Tab runs no row.
        QStringList order{Focused()};
        for (int i = 0; i < 9; ++i) {
            QVERIFY(Type(menu, Qt::Key_Tab));
            order << Focused();
        }
        QCOMPARE(order, (QStringList{"btnCalcIowa", "btnParam1", "btnNParam2", "btnParam3", "btnParam4", "btnParam5",
                                     "btnXH", "btnIowaParms", "btnNewDiameters", "btnCalcIowa"}));
        QCOMPARE(ActiveModal(), menu);
    });
    QVERIFY(opened);
}

void ExternalLoadMenuTest::rowKeysAndClicks_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("button");   // the button that does the same, if any
    QTest::addColumn<QList<int>>("rows");  // the dialogs opened
    QTest::addColumn<QString>("label");    // a label the row shows again afterwards
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("closes");

    using M = frmEarthLdParms;
    const int none = Qt::NoModifier;
    QTest::newRow("1") << int(Qt::Key_1) << none << "btnParam1" << QList<int>{M::RowLoadCondition} << "lblParam1"
                       << "Trench Load, Wf" << false;
    QTest::newRow("2") << int(Qt::Key_2) << none << "btnNParam2" << QList<int>{M::RowBackfill} << "lblNParam2"
                       << "130" << false;
    QTest::newRow("3") << int(Qt::Key_3) << none << "btnParam3" << QList<int>{M::RowLiveLoad} << "lblParam3"
                       << "Yes" << false;
    QTest::newRow("4") << int(Qt::Key_4) << none << "btnParam4" << QList<int>{M::RowDiamUnits} << ""
                       << "" << false;
    QTest::newRow("5, the same dialog as 4")
        << int(Qt::Key_5) << none << "btnParam5" << QList<int>{M::RowDiamUnits} << ""
        << "" << false;
    QTest::newRow("6") << int(Qt::Key_6) << none << "btnXH" << QList<int>{M::RowDepthRange} << "lblXH"
                       << "1.00 / 10.00 / 1.00" << false;
    QTest::newRow("keypad 1") << int(Qt::Key_1) << int(Qt::KeypadModifier) << "" << QList<int>{M::RowLoadCondition}
                              << "lblParam1"
                              << "Trench Load, Wf" << false;
    QTest::newRow("keypad 6") << int(Qt::Key_6) << int(Qt::KeypadModifier) << "" << QList<int>{M::RowDepthRange}
                              << "lblXH"
                              << "1.00 / 10.00 / 1.00" << false;
    QTest::newRow("7") << int(Qt::Key_7) << none << "btnIowaParms" << QList<int>{} << ""
                       << "" << true;
    QTest::newRow("keypad 7") << int(Qt::Key_7) << int(Qt::KeypadModifier) << "" << QList<int>{} << ""
                              << "" << true;
    for (Qt::Key other : {Qt::Key_8, Qt::Key_9, Qt::Key_0, Qt::Key_A, Qt::Key_M, Qt::Key_X, Qt::Key_Plus}) {
        QTest::addRow("%s does nothing", qPrintable(QKeySequence(other).toString()))
            << int(other) << none << "" << QList<int>{} << ""
            << "" << false;
    }
    QTest::newRow("Shift 1 does nothing") << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << "" << QList<int>{} << ""
                                          << "" << false;
}

// Rows 1 to 7 by their keys and their buttons, on a menu whose dialogs are
// stood in for.
void ExternalLoadMenuTest::rowKeysAndClicks()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, button);
    QFETCH(QList<int>, rows);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(bool, closes);
    for (const bool click : {false, true}) {
        if (click && button.isEmpty()) break;
        IOWA d = StartRecord({});
        ProbeMenu menu(d);
        bool openAfter = false;
        QString focus;
        QString shown;
        bool calledTheDialogFirst = false;
        WhenUp([&](QWidget*) {
            CloseModalsAtEnd closeAll;
            QVERIFY(ToFront(&menu));
            menu.btnParam4->setFocus();
            if (!label.isEmpty()) calledTheDialogFirst = Text(&menu, qPrintable(label)) != text;
            if (click) QTest::mouseClick(Child<QPushButton>(&menu, button), Qt::LeftButton);
            else QVERIFY(Type(&menu, Qt::Key(key), Qt::KeyboardModifiers(modifiers)));
            openAfter = menu.isVisible() && ActiveModal() == &menu;
            focus = menu.focusWidget() ? menu.focusWidget()->objectName() : QString();
            if (!label.isEmpty()) shown = Text(&menu, qPrintable(label));
        });
        ShowModal(&menu, nullptr);
        QCOMPARE(menu.dialogs, rows);
        QCOMPARE(openAfter, !closes);
        const bool moves = !rows.isEmpty() || closes;
        QCOMPARE(focus, moves ? QString("btnCalcIowa") : QString("btnParam4"));
        if (!label.isEmpty()) {
            QVERIFY(calledTheDialogFirst);
            QCOMPARE(shown, text);  // the row shows what its dialog left
        }
    }
}

void ExternalLoadMenuTest::newAndCalculate_data()
{
    QTest::addColumn<char>("key");
    QTest::addColumn<bool>("diameters");
    QTest::addColumn<QString>("opens");    // the window that comes up over the menu
    QTest::addColumn<QString>("warning");  // the diameters dialog's warning
    QTest::addColumn<QString>("box1");     // and its first box
    QTest::addColumn<QString>("focus");    // the menu's focus afterwards

    QTest::newRow("c, no diameter") << 'c' << false << "frmDIDH" << NoDiams << ""
                                    << "btnParam4";
    QTest::newRow("C, no diameter") << 'C' << false << "frmDIDH" << NoDiams << ""
                                    << "btnParam4";
    QTest::newRow("n, no diameter") << 'n' << false << "frmDIDH"
                                    << ""
                                    << ""
                                    << "btnCalcIowa";
    QTest::newRow("N, diameters there") << 'N' << true << "frmDIDH"
                                        << ""
                                        << "12"
                                        << "btnCalcIowa";
    QTest::newRow("c, diameters there") << 'c' << true << "frmOutput"
                                        << ""
                                        << ""
                                        << "btnParam4";
}

// N always asks for diameters, without the warning; C asks only when there is
// none, with it, and otherwise goes straight to the results.
void ExternalLoadMenuTest::newAndCalculate()
{
    QFETCH(char, key);
    QFETCH(bool, diameters);
    QFETCH(QString, opens);
    QFETCH(QString, warning);
    QFETCH(QString, box1);
    QFETCH(QString, focus);
    IOWA d{};
    ProbeMain main(d);
    QVERIFY(Start(main));
    if (diameters) {
        d.NumDiams = 1;
        d.DiamIn[1] = 12;
        d.DiamDisp[1] = 12;
    }
    d.Opt(OptShowLoads) = 1;  // one result screen: the deflections

    DialogSeen seen;
    bool openAfter = false;
    QString focusAfter;
    const bool opened = WithMenu(main, [&](frmEarthLdParms* menu) {
        menu->btnParam4->setFocus();
        WhenDialogUp(menu, opens == "frmDIDH" ? "btnGotoEarth" : "btnReturn", seen);
        QVERIFY(Type(menu, key));
        openAfter = menu->isVisible() && ActiveModal() == menu;
        focusAfter = menu->focusWidget() ? menu->focusWidget()->objectName() : QString();
    });
    QVERIFY(opened);
    QCOMPARE(seen.name, opens);
    if (opens == "frmDIDH") {
        QCOMPARE(seen.warning, warning);
        QCOMPARE(seen.box1, box1);
    }
    QVERIFY(openAfter);  // left for the External Load Menu: it stays
    QCOMPARE(focusAfter, focus);
    QCOMPARE(int(d.NewDiamFlag), 0);  // the dialog takes the request back
}

void ExternalLoadMenuTest::leavingForTheMainScreenClosesTheMenu_data()
{
    QTest::addColumn<char>("key");
    QTest::newRow("N") << 'N';
    QTest::newRow("c") << 'c';
}

// "RETURN to Iowa Formula Menu" in the diameters dialog closes the menu; the
// main screen is back and the next opening shows what the dialog stored.
void ExternalLoadMenuTest::leavingForTheMainScreenClosesTheMenu()
{
    QFETCH(char, key);
    IOWA d{};
    ProbeMain main(d);
    QVERIFY(Start(main));
    DialogSeen seen;
    bool openAfter = true;
    const bool opened = WithMenu(main, [&](frmEarthLdParms* menu) {
        WhenDialogUp(menu, "btnGotoIowa", seen, "12");
        QVERIFY(Type(menu, key));
        openAfter = menu->isVisible();
    });
    QVERIFY(opened);
    QCOMPARE(seen.name, QString("frmDIDH"));
    QVERIFY(!openAfter);
    QCOMPARE(ActiveModal(), nullptr);
    QCOMPARE(int(d.DiamExitCode), 1);
    QCOMPARE(int(d.NumDiams), 1);
    QVERIFY(main.mnuFilPrint->isEnabled());  // the main screen's Activate ran
    QCOMPARE(main.focusWidget(), main.btnCalcIowa);

    bool printEnabled = false;
    QVERIFY(WithMenu(main, [&](frmEarthLdParms* menu) { printEnabled = menu->mnuFilPrint->isEnabled(); }));
    QVERIFY(printEnabled);
}

// Print Results follows NumDiams each time the menu is active again.
void ExternalLoadMenuTest::printFollowsDiameters()
{
    IOWA d{};
    ProbeMain main(d);
    QVERIFY(Start(main));
    RecordingTextOut printer;
    SetReportOutputForTests(&printer);
    MsgRecorder messages;
    bool before = true;
    bool after = false;
    int documentsBefore = -1;
    DialogSeen seen;
    const bool opened = WithMenu(main, [&](frmEarthLdParms* menu) {
        before = menu->mnuFilPrint->isEnabled();
        QVERIFY(Type(menu, Qt::Key_P, Qt::ControlModifier));  // disabled: nothing
        documentsBefore = printer.documentsEnded;
        WhenDialogUp(menu, "btnGotoEarth", seen, "12");
        QVERIFY(Type(menu, 'n'));
        after = menu->mnuFilPrint->isEnabled();
        QVERIFY(ToFront(menu));
        QVERIFY(Type(menu, Qt::Key_P, Qt::ControlModifier));
    });
    SetReportOutputForTests(nullptr);
    QVERIFY(opened);
    QVERIFY(!before);
    QCOMPARE(documentsBefore, 0);
    QVERIFY(after);
    QVERIFY(printer.documentsEnded > 0);  // the report was printed
    QVERIFY(messages.shown.empty());
}

// One flag, one mark on both screens; Ctrl+N never opens the diameters
// dialog.
void ExternalLoadMenuTest::newPageMarkOnBothScreens()
{
    IOWA d{};
    ProbeMain main(d);
    QVERIFY(Start(main));
    bool menuMarked = false;
    bool mainMarked = false;
    QWidget* modalAfter = nullptr;
    frmEarthLdParms* seenMenu = nullptr;
    QVERIFY(WithMenu(main, [&](frmEarthLdParms* menu) {
        seenMenu = menu;
        QVERIFY(Type(menu, Qt::Key_N, Qt::ControlModifier));
        menuMarked = menu->mnuFilNew->isChecked();
        mainMarked = main.mnuFilNew->isChecked();
        modalAfter = ActiveModal();
    }));
    QCOMPARE(int(d.NewPagePerTable), 1);
    QVERIFY(menuMarked);
    QVERIFY(mainMarked);
    QCOMPARE(modalAfter, seenMenu);  // nothing opened over the menu
    QCOMPARE(int(d.NewDiamFlag), 0);

    // A new menu shows the flag as it stands; toggled there by its item, both
    // marks go.
    QVERIFY(WithMenu(main, [&](frmEarthLdParms* menu) {
        menuMarked = menu->mnuFilNew->isChecked();
        menu->mnuFilNew->trigger();
        mainMarked = main.mnuFilNew->isChecked();
    }));
    QVERIFY(menuMarked);
    QVERIFY(!mainMarked);
    QCOMPARE(int(d.NewPagePerTable), 0);

    // Toggled on the main screen: the next menu shows it.
    QVERIFY(Type(&main, Qt::Key_N, Qt::ControlModifier));
    QVERIFY(WithMenu(main, [&](frmEarthLdParms* menu) { menuMarked = menu->mnuFilNew->isChecked(); }));
    QVERIFY(menuMarked);
}

// Save Preferences writes the same file as from the main screen; Exit is the
// main screen's.
void ExternalLoadMenuTest::saveAndExitBelongToTheMainScreen()
{
    IOWA d{};
    ProbeMain main(d);
    QVERIFY(Start(main));
    MsgRecorder messages;
    QVERIFY(WithMenu(main, [&](frmEarthLdParms* menu) {
        QVERIFY(Type(menu, Qt::Key_Q, Qt::ControlModifier));
        QCOMPARE(main.exits, 1);
        QVERIFY(!QFile::exists(PrefsPath()));  // nothing saved on the way out
        d.Opt(OptLiveLoad) = 2;                // as the live load menu would store it
        QVERIFY(Type(menu, Qt::Key_S, Qt::ControlModifier));
    }));
    QVERIFY(messages.shown.empty());
    QFile prefs(PrefsPath());
    QVERIFY(prefs.open(QIODevice::ReadOnly));
    QCOMPARE(prefs.readAll(), FileOf({{OptLiveLoad, 2}}));
}

void ExternalLoadMenuTest::liveLoadTexts_data()
{
    QTest::addColumn<int>("liveLoad");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("motion");
    QTest::addColumn<int>("wheelUnits");
    QTest::addColumn<double>("wheel1Lb");
    QTest::addColumn<QStringList>("texts");  // yes/no, description, line, value, unit

    QTest::newRow("none") << 1 << 3 << 2 << 1 << 16000.0 << QStringList{"No", "Additional Live Load", "", "", ""};
    QTest::newRow("single wheel, static, lb")
        << 2 << 1 << 1 << 1 << 16000.0
        << QStringList{"Yes", "Additional Live Load (Single Wheel)", "Static Live Load", "16000", "Lb"};
    QTest::newRow("2 trucks, moving, kg")
        << 2 << 2 << 2 << 2 << 16000.0
        << QStringList{"Yes", "Additional Live Load (2 Trucks Passing)", "Moving Live Load", "7257", "kg"};
    QTest::newRow("H20, static") << 2 << 3 << 1 << 3 << 16000.0
                                 << QStringList{"Yes", "Additional Live Load (H20)", "Moving Live Load", "", ""};
    QTest::newRow("E80, moving") << 2 << 4 << 2 << 1 << 16000.0
                                 << QStringList{"Yes", "Additional Live Load (E80)", "Moving Live Load", "", ""};
    QTest::newRow("Airport, static") << 2 << 5 << 1 << 2 << 16000.0
                                     << QStringList{"Yes", "Additional Live Load (Airport)", "Moving Live Load", "",
                                                    ""};
    // Custom wheel 1 of 5000 lb: 5000 / 224.81 = 22.24; 2.5 lb rounds away from zero.
    QTest::newRow("Custom, static, kN") << 2 << 6 << 1 << 3 << 5000.0
                                        << QStringList{"Yes", "Additional Live Load (Custom)", "Static Live Load", "22",
                                                       "kN"};
    QTest::newRow("Custom, 2.5 lb") << 2 << 6 << 2 << 1 << 2.5
                                    << QStringList{"Yes", "Additional Live Load (Custom)", "Moving Live Load", "3",
                                                   "Lb"};
}

// The rules of row 3 and its line, which the live load menu uses as well.
void ExternalLoadMenuTest::liveLoadTexts()
{
    QFETCH(int, liveLoad);
    QFETCH(int, type);
    QFETCH(int, motion);
    QFETCH(int, wheelUnits);
    QFETCH(double, wheel1Lb);
    QFETCH(QStringList, texts);
    IOWA d = StartRecord({});
    d.Opt(OptLiveLoad) = int16_t(liveLoad);
    d.Opt(OptLiveLoadType) = int16_t(type);
    d.Opt(OptLoadMotion) = int16_t(motion);
    d.Opt(OptWheelUnits) = int16_t(wheelUnits);
    d.WheelLoadLb[1] = wheel1Lb;
    const LiveLoadTexts t = LiveLoadRowTexts(d);
    QCOMPARE((QStringList{t.yesNo, t.description, t.lineDescription, t.lineValue, t.lineUnit}), texts);

    // The menu's rows show the same.
    frmEarthLdParms menu(d, {});
    QCOMPARE((QStringList{menu.lblParam3->text(), menu.lblDescOfParam3->text(), menu.lblDescOfDLL->text(),
                          menu.lblDLL->text(), menu.lblUnitsOfDLL->text()}),
             texts);
}

// The widest texts the rows show, in columns like the main screen's.
void ExternalLoadMenuTest::rowsLineUpUnclipped()
{
    IOWA d{};
    ProbeMain main(d);
    QVERIFY(Start(main));
    QVERIFY(WithMenu(main, [&](frmEarthLdParms* menu) {
        Shoot(menu, "external_load_menu.png");

        d.Opt(OptLoadCondition) = 2;
        d.Opt(OptLoadUnits) = 2;
        d.Opt(OptBackfill) = 9;
        d.BackfillUnitWt[9] = 9999;
        d.Opt(OptUnitWtUnits) = 2;
        d.Opt(OptLiveLoad) = 2;
        d.Opt(OptLiveLoadType) = 2;
        d.Opt(OptLoadMotion) = 2;
        d.Opt(OptWheelUnits) = 2;
        d.WheelLoadLb[1] = 999999;
        d.Opt(OptDiamUnits) = 2;
        d.DepthDisp = {0, 100, 1000, 100};
        menu->ShowLoadConditionRow();
        menu->ShowBackfillRow();
        menu->ShowLiveLoadRows();
        menu->ShowUnitRows();
        menu->ShowDepthRow();
        QCOMPARE(menu->lblXH->text(), QString("100.00 / 1000.00 / 100.00"));
        VerifyNoLabelClips(menu);
        Shoot(menu, "external_load_menu_wide.png");

        // Buttons and descriptions in the main screen's columns.
        for (QPushButton* b : menu->findChildren<QPushButton*>()) {
            QCOMPARE(b->geometry().left(), main.btnPARM1->geometry().left());
            QCOMPARE(b->size(), main.btnPARM1->size());
        }
        const QList<QLabel*> descs{menu->lblDescOfParam1, menu->lblDescOfDLL, menu->lblDescOfXH,
                                   menu->lblDescOfCalcIowa};
        for (QLabel* desc : descs) QCOMPARE(desc->geometry().left(), main.lblDescOfPARM1->geometry().left());
        // Values right-aligned to one edge, units left-aligned in the next column.
        const QList<QLabel*> values{menu->lblParam1, menu->lblNParam2, menu->lblParam3, menu->lblDLL,
                                    menu->lblParam4, menu->lblParam5,  menu->lblXH};
        for (QLabel* value : values) {
            QCOMPARE(value->geometry().right(), menu->lblParam1->geometry().right());
            QVERIFY(value->alignment() & Qt::AlignRight);
            QVERIFY(value->geometry().left() > menu->lblDescOfXH->geometry().right());
        }
        const QList<QLabel*> units{menu->lblUnitsOfParam1, menu->lblUnitsOfNParam2, menu->lblUnitsOfDLL,
                                   menu->lblUnitsOfXH};
        for (QLabel* unit : units) {
            QCOMPARE(unit->geometry().left(), menu->lblUnitsOfParam1->geometry().left());
            QVERIFY(unit->geometry().left() > menu->lblParam1->geometry().right());
        }
        // Evenly spaced rows; the live-load line stands under row 3's button.
        const int pitch = menu->btnNParam2->y() - menu->btnParam1->y();
        QCOMPARE(menu->btnParam3->y() - menu->btnNParam2->y(), pitch);
        QCOMPARE(menu->btnParam5->y() - menu->btnParam4->y(), pitch);
        QCOMPARE(menu->btnXH->y() - menu->btnParam5->y(), pitch);
        QCOMPARE(menu->btnNewDiameters->y() - menu->btnIowaParms->y(), pitch);
        QCOMPARE(menu->btnCalcIowa->y() - menu->btnNewDiameters->y(), pitch);
        QVERIFY(menu->lblDLL->y() >= menu->btnParam3->geometry().bottom());
        QVERIFY(menu->lblDLL->geometry().bottom() < menu->btnParam4->y());
        // Everything inside the client area.
        auto* client = Child<QWidget>(menu, "client");
        for (QWidget* w : client->findChildren<QWidget*>()) QVERIFY(client->rect().contains(w->geometry()));

        if (qEnvironmentVariableIsSet("SORVANE_SHOTS")) {
            menu->mnuFilNew->trigger();
            menu->mnuFile->popup(menu->mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(menu->mnuFile));
            Shoot(menu->mnuFile, "external_load_file_menu.png");
            menu->mnuFile->hide();
            menu->mnuHelp->popup(menu->mapToGlobal(QPoint(40, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(menu->mnuHelp));
            Shoot(menu->mnuHelp, "external_load_help_menu.png");
            menu->mnuHelp->hide();
        }
    }));
}

void ExternalLoadMenuTest::longValuesShowWhole_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<float>>("values");  // backfill lb / ft^3, wheel lb, or depths ft
    QTest::addColumn<QString>("text");
    const QString e36 = "28" + QString(36, '0') + ".00";
    QTest::newRow("backfill 2E37") << "lblNParam2" << QList<float>{2e37f} << "2" + QString(37, '0');
    QTest::newRow("backfill 1E18, a little too long") << "lblNParam2" << QList<float>{1e18f} << "1" + QString(18, '0');
    // Divided in double precision: the float's own digits.
    QTest::newRow("wheel 3.4E38") << "lblDLL" << QList<float>{3.4e38f} << "33999999521443642" + QString(22, '0');
    QTest::newRow("depths up to 1E12") << "lblXH" << QList<float>{1, 1e12f, 1} << "1.00 / 1000000000000.00 / 1.00";
    QTest::newRow("depths up to 2.8E37, three lines")
        << "lblXH" << QList<float>{1, 2.8e37f, 2.8e37f} << "1.00 / " + e36 + " / " + e36;
}

// A value too long for its label is shown whole, with the row's pattern,
// beside its description and unit and covering neither; an ordinary value
// afterwards puts every label back where it was.
void ExternalLoadMenuTest::longValuesShowWhole()
{
    QFETCH(QString, label);
    QFETCH(QList<float>, values);
    QFETCH(QString, text);
    IOWA d = StartRecord({});
    d.Opt(OptLiveLoad) = 2;
    d.Opt(OptLiveLoadType) = 1;  // a single wheel of the load given
    d.Opt(OptWheelUnits) = 1;    // lb
    d.Opt(OptBackfill) = 9;      // your own weight
    frmEarthLdParms menu(d, {});
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QMap<QString, QRect> places;
    for (QLabel* l : menu.findChildren<QLabel*>()) places[l->objectName()] = l->geometry();
    const QStringList ordinary{menu.lblNParam2->text(), menu.lblDLL->text(), menu.lblXH->text()};

    const IOWA kept = d;
    if (label == "lblNParam2") {
        d.BackfillUnitWt[9] = values[0];
        menu.ShowBackfillRow();
    } else if (label == "lblDLL") {
        d.WheelLoadLb[1] = values[0];
        menu.ShowLiveLoadRows();
    } else {
        for (int k = 1; k <= 3; ++k) d.DepthDisp[k] = values[k - 1];
        menu.ShowDepthRow();
    }
    auto* shown = Child<QLabel>(&menu, label);
    QLabel* desc = label == "lblNParam2" ? menu.lblDescOfNParam2
                   : label == "lblDLL"   ? menu.lblDescOfDLL
                                         : menu.lblDescOfXH;
    QCOMPARE(shown->text(), text);
    VerifyNoLabelClips(&menu);
    VerifyValueStandsClear(shown, desc);
    Shoot(&menu, QStringLiteral("external_load_menu_%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));

    d = kept;
    menu.ShowBackfillRow();
    menu.ShowLiveLoadRows();
    menu.ShowDepthRow();
    QCOMPARE((QStringList{menu.lblNParam2->text(), menu.lblDLL->text(), menu.lblXH->text()}), ordinary);
    for (QLabel* l : menu.findChildren<QLabel*>()) QCOMPARE(l->geometry(), places[l->objectName()]);
}

void ExternalLoadMenuTest::rowButtonsAreNeverDefault_data()
{
    QTest::addColumn<QString>("how");  // how row 1 is run, or the File menu opened
    QTest::newRow("key 1") << "key 1";
    QTest::newRow("click") << "click";
    QTest::newRow("Tab, Enter") << "Enter";
    QTest::newRow("Tab, keypad Enter") << "keypad Enter";
    QTest::newRow("Tab, Space") << "Space";
    QTest::newRow("File menu") << "File menu";
}

// No row button is a default button: none shows the default button's frame,
// neither while the menu has the keyboard nor while a dialog or the File menu
// is open over it; Enter still presses the row button that has the focus.
void ExternalLoadMenuTest::rowButtonsAreNeverDefault()
{
    QFETCH(QString, how);
    IOWA d{};
    ProbeMain main(d);
    QVERIFY(Start(main));
    QStringList before;
    QStringList whileOver{"<nothing came up>"};
    QString over;
    const bool opened = WithMenu(main, [&](frmEarthLdParms* menu) {
        before = DefaultButtons(menu);
        auto note = [&](QWidget* above) {
            over = above->objectName();
            whileOver = DefaultButtons(menu);
        };
        if (how == "File menu") {
            menu->mnuFile->popup(menu->mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(menu->mnuFile));
            note(menu->mnuFile);
            menu->mnuFile->hide();
            return;
        }
        WhenUp(
            [&](QWidget* dialog) {
                note(dialog);
                if (auto* b = Child<QPushButton>(dialog, "btnContinue")) b->click();
            },
            menu);
        if (how == "key 1") {
            QVERIFY(Type(menu, '1'));
        } else if (how == "click") {
            QTest::mouseClick(menu->btnParam1, Qt::LeftButton);
        } else {
            QVERIFY(Type(menu, Qt::Key_Tab));
            QCOMPARE(Focused(), QString("btnParam1"));
            QVERIFY(DefaultButtons(menu).isEmpty());
            if (how == "Space") QVERIFY(Type(menu, Qt::Key_Space));
            else if (how == "Enter") QVERIFY(Type(menu, Qt::Key_Return));
            else QVERIFY(Type(menu, Qt::Key_Enter, Qt::KeypadModifier));
        }
    });
    QVERIFY(opened);
    QCOMPARE(over, how == "File menu" ? QString("mnuFile") : QString("frmELoadInfo"));
    QCOMPARE(before, QStringList());
    QCOMPARE(whileOver, QStringList());
}

// The style keeps a picture of each button it draws, named by the button's
// palette. Every opening of the menu draws its buttons with one palette, so
// the pictures of the first opening serve the others; a palette of each
// menu's own made every opening draw and keep them anew, and the program grew
// by some 2.5 KB an opening. The client stays as grey as the main screen's.
void ExternalLoadMenuTest::openingsDrawWithOnePalette()
{
    IOWA d{};
    LoadDefaultOptions(d);
    SetStartValues(d);
    ProbeMain main(d);
    const QColor grey = Child(&main, "client")->palette().color(QPalette::Window);
    QList<qint64> keys;
    for (int opening = 0; opening < 3; ++opening) {
        frmEarthLdParms menu(d, {});
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        for (QPushButton* button : menu.findChildren<QPushButton*>()) keys << button->palette().cacheKey();
        QCOMPARE(Child(&menu, "client")->palette().color(QPalette::Window), grey);
        QCOMPARE(menu.btnCalcIowa->palette().color(QPalette::Window), grey);
    }
    QCOMPARE(keys.size(), 27);
    QCOMPARE(QSet<qint64>(keys.begin(), keys.end()).size(), 1);
}

QTEST_MAIN(ExternalLoadMenuTest)
#include "frmEarthLdParms_test.moc"
