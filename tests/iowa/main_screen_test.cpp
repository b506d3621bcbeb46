// The main screen: the start-up as the user sees it, the rows, their keys,
// the File and Help menus, and how the program ends.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "design/iowa.h"
#include "iowa/frmIowaMain.h"
#include "iowa/prefs.h"
#include "platform/programfolder.h"
#include "platform/textout.h"
#include "results/report.h"
#include "testkit.h"

namespace {

// The main screen with its row functions, help and exit recorded instead of
// run: the dialogs of the rows are not part of this screen.
class ProbeMain : public frmIowaMain {
public:
    using frmIowaMain::frmIowaMain;
    // The numbers of the rows that were run, in the order in which they ran. A row run twice
    // appears twice, so a comparison with a list also catches a double call.
    QList<int> rows;
    int helps = 0;
    int exits = 0;

protected:
    // Each override puts down its row number and returns at once. No dialog opens, so a key or
    // click can be checked right after it was sent.
    void LagFactorRow() override { rows << RowLagFactor; }
    void BeddingKRow() override { rows << RowBeddingK; }
    void PipeStiffnessRow() override { rows << RowPipeStiffness; }
    void SoilModulusRow() override { rows << RowSoilModulus; }
    void DisplayOptionsRow() override { rows << RowDisplayOptions; }
    void DeflLimitRow() override { rows << RowDeflLimit; }
    void ExternalLoadsRow() override { rows << RowExternalLoads; }
    void CalculateRow() override { rows << RowCalc; }
    void ShowHelp() override { ++helps; }
    // Ending is merely counted, so the screen lives on after Exit and a test can go on using it.
    void EndProgram() override { ++exits; }
};

// Counts the Show events of a widget.
class ShowCounter : public QObject {
public:
    // The counter watches from the moment it is built, so it has to be built before Start to see
    // the first Show.
    explicit ShowCounter(QWidget* w) { w->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show) ++shows;
        // False lets the event go on to the widget, which behaves as if nobody were watching.
        return false;
    }
};

// Builds the text of a preferences file: one number to a line, a blank before it and CR LF after
// it. The list {1, 3} gives " 1\r\n 3\r\n". The tests use it both for files to be read and for the
// file they expect to be saved.
QByteArray FileOf(const QList<int>& options)
{
    QByteArray text;
    for (int v : options) text += " " + QByteArray::number(v) + "\r\n";
    return text;
}

// Gives the 16 default options with some of them replaced. The option numbers count from 1 and the
// list from 0, hence the k - 1. A number outside 1 to 16 would fall outside the list.
QList<int> DefaultsWith(std::initializer_list<std::pair<int, int>> changes)
{
    QList<int> options{1, 3, 1, 1, 1, 2, 8, 1, 3, 1, 2, 1, 5, 5, 1, 2};
    for (auto [k, v] : changes) options[k - 1] = v;
    return options;
}

QString Text(QWidget* w, const char* name)
{
    auto* label = Child<QLabel>(w, name);
    // A label that is not found gives a text with its name, such as "<no lblPARM1>". The
    // comparison then fails and says which label is missing, where a null pointer would end the
    // whole run.
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

}  // namespace

// Each test has its own IOWA data and its own screen on top of it, and init gives it an empty
// program folder, so no preferences pass from one test to the next. Most tests start a ProbeMain
// through StartScreen, send keys or clicks, and read the recorded rows, the data and the widgets.
// The last test runs the real screen in a real event loop.
class MainScreenTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startupFillsRows_data();
    void startupFillsRows();
    void disclaimerComesFirst();
    void exitOnDisclaimerShowsNothing();
    void rowKeysAndClicks_data();
    void rowKeysAndClicks();
    void tabOrderStartsAtC();
    void rowButtonsAreNeverDefault();
    void textsAndMenus();
    void printFollowsDiameters();
    void newPageToggle();
    void saveFromMenu();
    void f1OnRelease_data();
    void f1OnRelease();
    void exitAndCloseBoxEndAtOnce();
    void aboutThenActivate();
    void rowsLineUpUnclipped();
    void longValuesShowWhole_data();
    void longValuesShowWhole();
    void programRunsUntilExit_data();
    void programRunsUntilExit();

private:
    // Builds a started screen, the disclaimer acknowledged.
    bool StartScreen(ProbeMain& screen);
    // Held by pointer so that each test can have a new folder, made in init and deleted in
    // cleanup.
    std::unique_ptr<QTemporaryDir> dir_;
};

// Runs before each test. The folder has to be set before a screen starts, because starting reads
// the preferences.
void MainScreenTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    SetProgramFolder(dir_->path());
}

void MainScreenTest::cleanup()
{
    // The program folder is reset first and the directory deleted after it, so the setting does
    // not point to a folder that has gone.
    SetProgramFolder(QString());
    dir_.reset();
}

// Returns false if Start does, or if the window does not become active in time. Callers need the
// active window: QApplication::focusWidget() is null without one, and the tests send their keys
// there.
bool MainScreenTest::StartScreen(ProbeMain& screen)
{
    // This has to be arranged before Start, which shows the disclaimer as a modal window and does
    // not return until it is closed.
    WhenModal([](QWidget* logo) {
        if (auto* ack = Child<QPushButton>(logo, "Command1")) ack->click();
    });
    if (!screen.Start()) return false;
    return QTest::qWaitForWindowActive(&screen);
}

void MainScreenTest::startupFillsRows_data()
{
    // An empty text stands for no preferences file at all, not for an empty file.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("rows");  // lblPARM1 .. 6, then the units of 3 and 4
    QTest::addColumn<QList<double>>("depthShown");

    const QList<double> feet{2, 30, 2};
    QTest::newRow("first run, no file") << QByteArray()
                                        << QStringList{"1.00", "0.100", "46", "1000", "YES", "7.5", "psi", "psi"}
                                        << feet;
    // The values are kept in psi and converted for display at about 6.895 kPa to the psi: 46 psi
    // is 317.2 and shows as 317, and 1000 psi is 6894.8 and shows as 6895.
    QTest::newRow("kPa for PS and E'") << FileOf(DefaultsWith({{OptPSUnits, 4}, {OptEUnits, 4}}))
                                       << QStringList{"1.00", "0.100", "317", "6895", "YES", "7.5", "kPa", "kPa"}
                                       << feet;
    // The metric depths are round values of their own and not converted feet: 2 Ft would be 0.61
    // m, but the range starts at 0.5.
    QTest::newRow("metres") << FileOf(DefaultsWith({{OptDepthUnits, 2}}))
                            << QStringList{"1.00", "0.100", "46", "1000", "YES", "7.5", "psi", "psi"}
                            << QList<double>{0.5, 9, 0.5};
    QTest::newRow("bedding 0 degrees, loads ONLY")
        << FileOf(DefaultsWith({{OptBedding, 1}, {OptShowLoads, 3}}))
        << QStringList{"1.00", "0.110", "46", "1000", "ONLY", "7.5", "psi", "psi"} << feet;
    // The last entry, " 2\r\n", is four characters long, so cutting four leaves 15 of the 16
    // options. A file that is too short is then dropped as a whole: the kPa it asks for has no
    // effect, and row 3 shows 46 psi and not 317 kPa.
    QTest::newRow("short file: defaults")
        << FileOf(DefaultsWith({{OptPSUnits, 4}})).chopped(4)
        << QStringList{"1.00", "0.100", "46", "1000", "YES", "7.5", "psi", "psi"} << feet;
}

void MainScreenTest::startupFillsRows()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, rows);
    QFETCH(QList<double>, depthShown);
    // The file has to be there before the screen starts. It is closed at the end of this block, by
    // the destructor of QFile, so its contents are written out by then.
    if (!file.isEmpty()) {
        QFile prefs(PrefsPath());
        QVERIFY(prefs.open(QIODevice::WriteOnly));
        prefs.write(file);
    }
    // All members begin at zero, so every value checked below was put there by the start of the
    // screen.
    IOWA d{};
    ProbeMain screen(d);
    QVERIFY(StartScreen(screen));

    const QStringList shown{Text(&screen, "lblPARM1"),        Text(&screen, "lblPARM2"),
                            Text(&screen, "lblPARM3"),        Text(&screen, "lblPARM4"),
                            Text(&screen, "lblPARM5"),        Text(&screen, "lblPARM6"),
                            Text(&screen, "lblUnitsOfPARM3"), Text(&screen, "lblUnitsOfPARM4")};
    QCOMPARE(shown, rows);
    QCOMPARE(Text(&screen, "lblUnitsOfPARM6"), QString("%"));
    // The depths are numbered 1 to 3 in the data and 0 to 2 in the list. They are compared within
    // a tolerance because they are computed values.
    for (int k = 1; k <= 3; ++k) QVERIFY2(qAbs(d.DepthDisp[k] - depthShown[k - 1]) < 1e-5, "depth within 1e-5");
    // Every start value is in place, not only what the rows show.
    QCOMPARE(d.WheelLoadLb[1], 16000.0);
    QCOMPARE(d.LoadConditionName[2], std::string("Trench Load, Wf"));

    // At the top left, 640 x 480, the focus on C, no diameter and no mark.
    QCOMPARE(screen.pos(), QPoint(0, 0));
    QCOMPARE(screen.size(), QSize(640, 480));
    QCOMPARE(QApplication::focusWidget(), screen.btnCalcIowa);
    QVERIFY(!screen.mnuFilPrint->isEnabled());
    QVERIFY(!screen.mnuFilNew->isChecked());
    QCOMPARE(screen.windowTitle(), QString("Modified Iowa Formula"));
}

// Looks at the main screen from inside the disclaimer: it has to be filled already but still
// hidden, and it may be shown once only.
void MainScreenTest::disclaimerComesFirst()
{
    IOWA d{};
    ProbeMain screen(d);
    ShowCounter counter(&screen);
    QString modalName;
    // Starts as true so that the check below fails if the function is never called.
    bool screenVisible = true;
    QString rowWhileModal;
    WhenModal([&](QWidget* logo) {
        modalName = logo->objectName();
        screenVisible = screen.isVisible();
        rowWhileModal = screen.lblPARM4->text();  // the labels are filled before
        // The disclaimer is acknowledged with the key A here, while StartScreen clicks the button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    });
    QVERIFY(screen.Start());
    QCOMPARE(modalName, QString("frmLogo"));
    QVERIFY(!screenVisible);
    QCOMPARE(rowWhileModal, QString("1000"));
    QCOMPARE(counter.shows, 1);
    QVERIFY(screen.isVisible());
}

// Leaving by the disclaimer's other button makes Start return false. The screen must not appear
// even for a moment, which the count of Show events proves better than a look at it afterwards,
// and no preferences may be written.
void MainScreenTest::exitOnDisclaimerShowsNothing()
{
    IOWA d{};
    ProbeMain screen(d);
    ShowCounter counter(&screen);
    WhenModal([](QWidget* logo) { Child<QPushButton>(logo, "Command2")->click(); });
    QVERIFY(!screen.Start());
    QCOMPARE(counter.shows, 0);
    QVERIFY(!screen.isVisible());
    QVERIFY(!QFile::exists(PrefsPath()));
    QCOMPARE(screen.exits, 0);  // nothing but the return of Start ends it
}

void MainScreenTest::rowKeysAndClicks_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("button");  // the button that does the same, if any
    for (int row = 1; row <= 7; ++row) {
        // The button of row 7 does not follow the naming pattern of the first six.
        const QString name = row == 7 ? QStringLiteral("btnEarthLdParms") : QStringLiteral("btnPARM%1").arg(row);
        QTest::addRow("%d", row) << QString::number(row) << QList<int>{row} << name;
    }
    QTest::newRow("c") << "c" << QList<int>{frmIowaMain::RowCalc} << "btnCalcIowa";
    QTest::newRow("C") << "C" << QList<int>{frmIowaMain::RowCalc} << "btnCalcIowa";
    // Keys that belong to no row: the list of rows stays empty, and there is no button to compare
    // with.
    for (const char* other : {"8", "9", "0", "a", "x", "p", "+"}) QTest::newRow(other) << other << QList<int>{} << "";
}

// A parameter row ends with the focus on C, ready for the calculation. The key C and the keys
// without a row leave the focus on the button that had it.
void MainScreenTest::rowKeysAndClicks()
{
    QFETCH(QString, key);
    QFETCH(QList<int>, rows);
    QFETCH(QString, button);
    IOWA d{};
    ProbeMain screen(d);
    QVERIFY(StartScreen(screen));

    // The key, typed while another row's button has the focus.
    screen.btnPARM3->setFocus();
    QTest::keyClicks(screen.btnPARM3, key);
    QCOMPARE(screen.rows, rows);
    // The test for an empty list has to come first, because front() must not be called on an empty
    // list.
    const bool parameterRow = !rows.isEmpty() && rows.front() != frmIowaMain::RowCalc;
    QCOMPARE(QApplication::focusWidget(), parameterRow ? screen.btnCalcIowa : screen.btnPARM3);

    if (button.isEmpty()) return;
    // A click on the row's button does exactly the same.
    screen.rows.clear();
    screen.btnPARM3->setFocus();
    QTest::mouseClick(Child<QPushButton>(&screen, button), Qt::LeftButton);
    QCOMPARE(screen.rows, rows);
    if (parameterRow) QCOMPARE(QApplication::focusWidget(), screen.btnCalcIowa);
}

// There are eight buttons, so eight Tabs have to visit each of them and come back to C, where the
// focus started.
void MainScreenTest::tabOrderStartsAtC()
{
    IOWA d{};
    ProbeMain screen(d);
    QVERIFY(StartScreen(screen));
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"btnCalcIowa", "btnPARM1", "btnPARM2", "btnPARM3", "btnPARM4", "btnPARM5", "btnPARM6",
                                 "btnEarthLdParms", "btnCalcIowa"}));
    QVERIFY(screen.rows.isEmpty());  // Tab runs no row
}

// No row button is a default button, not even the one that has the focus,
// also while the File menu is open; Enter presses the focused one all the same.
void MainScreenTest::rowButtonsAreNeverDefault()
{
    IOWA d{};
    ProbeMain screen(d);
    QVERIFY(StartScreen(screen));
    // Returns the names of the default buttons and not just their number, so a failure tells which
    // button it was.
    const auto defaults = [&] {
        QStringList names;
        for (QPushButton* b : screen.findChildren<QPushButton*>())
            if (b->isDefault()) names << b->objectName();
        return names;
    };
    QCOMPARE(QApplication::focusWidget(), screen.btnCalcIowa);
    QCOMPARE(defaults(), QStringList());
    QTest::keyClick(screen.btnCalcIowa, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), screen.btnPARM1);
    QCOMPARE(defaults(), QStringList());

    // popup returns at once, where exec would wait until the menu is closed. The buttons can
    // therefore be examined while the menu is open.
    screen.mnuFilE->popup(screen.mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(screen.mnuFilE));
    // The result is kept and the menu hidden before the comparison. A failing QCOMPARE leaves the
    // function at once, and the menu would stay open for the tests that follow.
    const QStringList whileMenuOpen = defaults();
    screen.mnuFilE->hide();
    QCOMPARE(whileMenuOpen, QStringList());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), screen.btnPARM2);
    // Return on row 2 runs it and moves the focus to C. From C one Tab leads on to row 1, where
    // the Enter key of the keypad runs that row. The list below is therefore row 2 followed by row
    // 1.
    QTest::keyClick(screen.btnPARM2, Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(screen.rows, (QList<int>{frmIowaMain::RowBeddingK, frmIowaMain::RowLagFactor}));
}

// The screen's own texts, as the user reads them: a stray or missing blank
// (the double blank before "PRESS F1") is a fault.
void MainScreenTest::textsAndMenus()
{
    IOWA d{};
    ProbeMain screen(d);
    QVERIFY(StartScreen(screen));
    QCOMPARE(
        Text(&screen, "lblIowaMainTitle1"),
        QString("Calculation of the Long-Term Deflection of buried flexible pipe using the Modified Iowa Formula."));
    QCOMPARE(Text(&screen, "lblIowaMainFooter1"),
             QString("To modify a parameter, CLICK ON or TYPE the number of that parameter."));
    QCOMPARE(Text(&screen, "lblIowaMainFooter2"),
             QString("To begin calculating, CLICK ON or TYPE the letter C.  PRESS F1 for Help."));

    // This list and the two below go together by index: entry 0 is the caption and description of
    // row 1, the last entry those of C. A new row has to be entered at the same place in all
    // three.
    const QList<std::pair<QString, QString>> rows{
        {"1", "Deflection Lag Factor (DLF)"}, {"2", "Bedding Constant (K)"},
        {"3", "Pipe Stiffness (PS)"},         {"4", "Soil Modulus (E')"},
        {"5", "Show External Load Values"},   {"6", "Maximum Allowable Deflection"},
        {"7", "External Load Parameters"},    {"C", "Execute Modified Iowa Formula with Entered External Loads"}};
    const QList<QPushButton*> buttons{screen.btnPARM1, screen.btnPARM2, screen.btnPARM3,        screen.btnPARM4,
                                      screen.btnPARM5, screen.btnPARM6, screen.btnEarthLdParms, screen.btnCalcIowa};
    const QList<QLabel*> descs{screen.lblDescOfPARM1,        screen.lblDescOfPARM2,   screen.lblDescOfPARM3,
                               screen.lblDescOfPARM4,        screen.lblDescOfPARM5,   screen.lblDescOfPARM6,
                               screen.lblDescOfEarthLdParms, screen.lblDescOfCalcIowa};
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(buttons[i]->text(), rows[i].first);
        QCOMPARE(descs[i]->text(), rows[i].second);
    }

    // The menus: caption, name and shortcut of every item, in order.
    auto items = [](QMenu* menu) {
        QList<QStringList> out;
        // Each item becomes three texts, and a separator counts as an item with "-" for its
        // caption. Whole lists are compared, so a missing, added or moved item is noticed too.
        for (QAction* a : menu->actions())
            out << QStringList{a->isSeparator() ? "-" : a->text(), a->objectName(),
                               a->shortcut().toString(QKeySequence::PortableText)};
        return out;
    };
    QCOMPARE(screen.mnuFilE->title(), QString("&File"));
    QCOMPARE(screen.mnuHelp->title(), QString("&Help"));
    QCOMPARE(items(screen.mnuFilE), (QList<QStringList>{{"&Save Preferences", "mnuFilSave", "Ctrl+S"},
                                                        {"-", "mnuHyp1", ""},
                                                        {"&Print Results", "mnuFilPrint", "Ctrl+P"},
                                                        {"&New Page For Each Table", "mnuFilNew", "Ctrl+N"},
                                                        {"-", "mnuFilHyp2", ""},
                                                        {"E&xit", "mnuFilExit", "Ctrl+Q"}}));
    QCOMPARE(items(screen.mnuHelp), (QList<QStringList>{{"&Contents...", "mnuHelCont", ""},
                                                        {"&Glossary...", "mnuHelGloss", "Ctrl+G"},
                                                        {"-", "mnuHelHyp", ""},
                                                        {"&About Sorvane...", "mnuHelAbout", ""}}));
    QVERIFY(screen.mnuFilNew->isCheckable());

    QVERIFY(!screen.windowIcon().isNull());
    QVERIFY(!(screen.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(screen.centralWidget()->palette().color(QPalette::Window), QColor(224, 224, 224));
}

// Print Results is available only while there is at least one diameter. Ctrl+P is tried in both
// states, and the report goes to a recorder and not to a printer.
void MainScreenTest::printFollowsDiameters()
{
    IOWA d{};
    ProbeMain screen(d);
    QVERIFY(StartScreen(screen));
    RecordingTextOut printer;
    // The report code now holds a pointer to a local variable, so it has to be set back to null
    // before this function ends.
    SetReportOutputForTests(&printer);
    MsgRecorder messages;

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(messages.shown.empty());  // no diameter yet: the item is disabled
    QCOMPARE(printer.documentsEnded, 0);
    // The P must not arrive at the screen as an ordinary key either.
    QVERIFY(screen.rows.isEmpty());

    // A diameter stored while a dialog was open; the screen's Activate runs
    // when that dialog closes.
    d.NumDiams = 1;
    d.DiamIn[1] = 12;
    d.DiamDisp[1] = 12;
    // The menu item does not watch the data. It is brought up to date when the screen is
    // activated, so each change of NumDiams made here needs this call.
    screen.RunActivate();
    QVERIFY(screen.mnuFilPrint->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    SetReportOutputForTests(nullptr);
    // How many documents a report takes is not this screen's concern, so any number above zero
    // will do.
    QVERIFY(printer.documentsEnded > 0);  // the report was printed
    QVERIFY(messages.shown.empty());

    d.NumDiams = 0;
    screen.RunActivate();
    QVERIFY(!screen.mnuFilPrint->isEnabled());
}

// The mark and the flag have to agree whichever way the flag is changed: by the shortcut, by the
// menu item, or directly in the data as another screen would do it.
void MainScreenTest::newPageToggle()
{
    IOWA d{};
    ProbeMain screen(d);
    QVERIFY(StartScreen(screen));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(int(d.NewPagePerTable), 1);
    QVERIFY(screen.mnuFilNew->isChecked());
    screen.mnuFilNew->trigger();
    QCOMPARE(int(d.NewPagePerTable), 0);
    QVERIFY(!screen.mnuFilNew->isChecked());

    // Toggled on the other menu screen, over this one: the mark follows the
    // flag once this screen is active again.
    d.NewPagePerTable = 1;
    // Until this call the mark still shows the old state, since the flag was changed behind the
    // screen's back.
    screen.RunActivate();
    QVERIFY(screen.mnuFilNew->isChecked());
    QVERIFY(!QFile::exists(PrefsPath()));  // the flag is never saved by itself
}

void MainScreenTest::saveFromMenu()
{
    IOWA d{};
    ProbeMain screen(d);
    QVERIFY(StartScreen(screen));
    d.Opt(OptPSUnits) = 4;  // as the pipe stiffness dialog would store it
    MsgRecorder messages;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(messages.shown.empty());
    QFile prefs(PrefsPath());
    QVERIFY(prefs.open(QIODevice::ReadOnly));
    // The whole file is compared byte by byte: all 16 options are written, the unchanged defaults
    // too, in the same form that the start-up test gives the program to read.
    QCOMPARE(prefs.readAll(), FileOf(DefaultsWith({{OptPSUnits, 4}})));
}

void MainScreenTest::f1OnRelease_data()
{
    // Carried as a plain int in the table and turned back into Qt::KeyboardModifiers when the key
    // is sent.
    QTest::addColumn<int>("modifiers");
    QTest::newRow("plain") << int(Qt::NoModifier);
    QTest::newRow("shift") << int(Qt::ShiftModifier);
    QTest::newRow("ctrl") << int(Qt::ControlModifier);
}

void MainScreenTest::f1OnRelease()
{
    QFETCH(int, modifiers);
    IOWA d{};
    ProbeMain screen(d);
    QVERIFY(StartScreen(screen));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyPress(focus, Qt::Key_F1, Qt::KeyboardModifiers(modifiers));
    // Pressing the key does nothing yet. Help comes with the release, and once only, with Shift or
    // Ctrl held down as well.
    QCOMPARE(screen.helps, 0);
    QTest::keyRelease(focus, Qt::Key_F1, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(screen.helps, 1);
    QVERIFY(screen.rows.isEmpty());
}

// Both ways out lead to EndProgram, and neither asks a question or saves anything. The probe only
// counts the calls, so the screen is still there to be closed after Ctrl+Q, and the count goes
// from 1 to 2.
void MainScreenTest::exitAndCloseBoxEndAtOnce()
{
    IOWA d{};
    ProbeMain screen(d);
    QVERIFY(StartScreen(screen));
    MsgRecorder messages;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(screen.exits, 1);
    screen.close();
    QCOMPARE(screen.exits, 2);
    QVERIFY(messages.shown.empty());       // nothing asked
    QVERIFY(!QFile::exists(PrefsPath()));  // nothing saved
}

// Opens three screens from the Help menu one after another and closes each with Esc. After each of
// them the main screen has to be in working order again.
void MainScreenTest::aboutThenActivate()
{
    IOWA d{};
    ProbeMain screen(d);
    QVERIFY(StartScreen(screen));
    QString title;
    WhenModal(
        [&](QWidget* about) {
            title = about->windowTitle();
            // The Print item can notice this change only through Activate, so finding it enabled
            // afterwards proves that Activate ran when About closed.
            d.NumDiams = 2;  // changed while the About screen is up
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        },
        &screen);
    screen.mnuHelAbout->trigger();
    QCOMPARE(title, QString("About Sorvane"));
    QVERIFY(screen.mnuFilPrint->isEnabled());  // the screen's Activate ran on return

    // Contents opens the contents page, and the screen is active again after it.
    QString contents;
    WhenModal(
        [&](QWidget* page) {
            contents = page->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        },
        &screen);
    screen.mnuHelCont->trigger();
    QCOMPARE(contents, QString("frmContents"));
    QVERIFY(QTest::qWaitForWindowActive(&screen));

    // Ctrl+G opens the glossary, and the screen is active again after it.
    QString glossary;
    WhenModal(
        [&](QWidget* page) {
            glossary = page->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        },
        &screen);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(glossary, QString("frmGloss"));
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    // No window may be left open behind the main screen, and none of the keys typed on the way may
    // have run a row.
    QCOMPARE(ActiveModal(), nullptr);
    QVERIFY(screen.rows.isEmpty());
}

// Checks the layout twice over: no text is cut off with the widest ordinary values, and the
// columns of values and units keep their edges. The pictures are taken along the way.
void MainScreenTest::rowsLineUpUnclipped()
{
    IOWA d{};
    LoadDefaultOptions(d);
    ProbeMain screen(d);
    QVERIFY(StartScreen(screen));
    // The widest texts the rows can show.
    d.Opt(OptEUnits) = 4;
    // The value is in psi and the unit is now kPa, so the label has to hold six digits: 99999 psi
    // is about 689469 kPa.
    d.SoilModulus = 99999;
    screen.ShowSoilModulus();
    // Written straight into the label, without changing the option behind it. ShowLoadsChoice
    // further down brings back the text that belongs to the option.
    screen.lblPARM5->setText("ONLY");
    VerifyNoLabelClips(&screen);
    Shoot(&screen, "iowa_main_wide.png");

    // Values right-aligned in one column, units left-aligned in the next.
    const QList<QLabel*> values{screen.lblPARM1, screen.lblPARM2, screen.lblPARM3,
                                screen.lblPARM4, screen.lblPARM5, screen.lblPARM6};
    // Every value ends at the same right edge as that of row 1 and starts to the right of the
    // description of row 6.
    for (QLabel* value : values) {
        QCOMPARE(value->geometry().right(), screen.lblPARM1->geometry().right());
        QVERIFY(value->alignment() & Qt::AlignRight);
        QVERIFY(value->geometry().left() > screen.lblDescOfPARM6->geometry().right());
    }
    for (QLabel* unit : {screen.lblUnitsOfPARM3, screen.lblUnitsOfPARM4, screen.lblUnitsOfPARM6}) {
        QCOMPARE(unit->geometry().left(), screen.lblUnitsOfPARM3->geometry().left());
        QVERIFY(unit->alignment() & Qt::AlignLeft);
        QVERIFY(unit->geometry().left() > screen.lblPARM1->geometry().right());
    }

    // The screen as it starts.
    d.Opt(OptEUnits) = 5;
    d.SoilModulus = 1000;
    screen.ShowSoilModulus();
    screen.ShowLoadsChoice();
    Shoot(&screen, "iowa_main.png");

    // The File menu, with the New Page mark set and no diameter.
    if (qEnvironmentVariableIsSet("SORVANE_SHOTS")) {
        screen.mnuFilNew->trigger();
        screen.mnuFilE->popup(screen.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(screen.mnuFilE));
        Shoot(screen.mnuFilE, "iowa_file_menu.png");
        screen.mnuFilE->hide();
    }
}

void MainScreenTest::longValuesShowWhole_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<float>("value");  // in psi for rows 3 and 4
    QTest::addColumn<QString>("text");
    // A float holds about seven digits, so 3e38f is not exactly a 3 with 38 zeros. The label is
    // expected to show zeros after the digits that count, not the digits of the binary value.
    const QString e38 = "3" + QString(38, '0');
    QTest::newRow("lag factor 3E38") << "lblPARM1" << 3e38f << e38 + ".000";
    // The nearest float is 999999995904, and the label still has to read 1000000000000.000.
    QTest::newRow("lag factor 1E12, a little too long") << "lblPARM1" << 1e12f << "1000000000000.000";
    // Close to the largest float, about 3.4028e38, so this is nearly the longest value row 2 can
    // be given.
    QTest::newRow("bedding constant 3.4E38") << "lblPARM2" << 3.4e38f << "34" + QString(37, '0') + ".000";
    QTest::newRow("pipe stiffness 3E38 psi") << "lblPARM3" << 3e38f << e38;
    QTest::newRow("soil modulus 3E38 psi") << "lblPARM4" << 3e38f << e38;
    QTest::newRow("soil modulus 1E16 psi") << "lblPARM4" << 1e16f << "10000000000000000";
}

// A value too long for its label is shown whole, with the row's pattern,
// beside its description and unit and covering neither; an ordinary value
// afterwards puts every label back where it was.
void MainScreenTest::longValuesShowWhole()
{
    QFETCH(QString, label);
    QFETCH(float, value);
    QFETCH(QString, text);
    IOWA d{};
    LoadDefaultOptions(d);
    ProbeMain screen(d);
    QVERIFY(StartScreen(screen));
    // The place of every label is noted by its name before anything changes, for the comparison at
    // the end.
    QMap<QString, QRect> places;
    for (QLabel* l : screen.findChildren<QLabel*>()) places[l->objectName()] = l->geometry();
    const QStringList ordinary{screen.lblPARM1->text(), screen.lblPARM2->text(), screen.lblPARM3->text(),
                               screen.lblPARM4->text()};

    // A full copy of the data, so that one assignment undoes whatever the function below changes.
    const IOWA kept = d;
    const auto show = [&](float v) {
        if (label == "lblPARM1") {
            d.LagFactor = v;
            // The argument is the number of decimals: 3 as after the dialog, and 2 as at the
            // start, which is used again below to get "1.00" back.
            screen.ShowLagFactor(3);
        } else if (label == "lblPARM2") {
            // Row 2 shows the constant of the option in force, so the long value has to go into
            // that entry of the table.
            d.BeddingK[d.Opt(OptBedding)] = v;
            screen.ShowBeddingK();
        } else if (label == "lblPARM3") {
            d.PipeStiffness = v;
            screen.ShowPipeStiffness();
        } else {
            d.SoilModulus = v;
            screen.ShowSoilModulus();
        }
    };
    show(value);
    auto* shown = Child<QLabel>(&screen, label);
    // The name of the description follows from that of the value: lblPARM1 becomes lblDescOfPARM1.
    auto* desc = Child<QLabel>(&screen, QString(label).replace("lbl", "lblDescOf"));
    QCOMPARE(shown->text(), text);
    VerifyNoLabelClips(&screen);
    VerifyValueStandsClear(shown, desc);
    // The picture is named after the data row, with its blanks turned into underscores.
    Shoot(&screen, QStringLiteral("iowa_main_%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));

    d = kept;
    screen.ShowLagFactor(2);
    screen.ShowBeddingK();
    screen.ShowPipeStiffness();
    screen.ShowSoilModulus();
    QCOMPARE((QStringList{screen.lblPARM1->text(), screen.lblPARM2->text(), screen.lblPARM3->text(),
                          screen.lblPARM4->text()}),
             ordinary);
    // All labels are compared, not just the one that was too long, because making room may have
    // moved its neighbours too.
    for (QLabel* l : screen.findChildren<QLabel*>()) QCOMPARE(l->geometry(), places[l->objectName()]);
}

void MainScreenTest::programRunsUntilExit_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("File > Exit") << false;
    QTest::newRow("close box") << true;
}

// The real screen in the program's own event loop: it stays up once the
// disclaimer has gone, and Exit or the close box end the loop.
void MainScreenTest::programRunsUntilExit()
{
    QFETCH(bool, closeBox);
    IOWA d{};
    // The real class and not the probe, so that its own EndProgram runs and has to end the event
    // loop.
    frmIowaMain screen(d);
    WhenModal([](QWidget* logo) { Child<QPushButton>(logo, "Command1")->click(); });
    QVERIFY(screen.Start());
    bool upWhileRunning = false;
    // Fires as soon as the loop is running. Exit has to be tried from inside the loop, because a
    // request to quit made before exec would have no effect.
    QTimer::singleShot(0, &screen, [&] {
        upWhileRunning = screen.isVisible();
        if (closeBox) screen.close();
        else screen.mnuFilExit->trigger();
    });
    // In case nothing ends it; the timer ends with the screen, so it cannot
    // stop a later test's loop.
    QTimer::singleShot(10000, &screen, [] { QCoreApplication::exit(99); });
    // The result 0 means that the screen ended the loop itself, and 99 that the timer had to do it
    // after ten seconds.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(upWhileRunning);
    QVERIFY(!QFile::exists(PrefsPath()));
}

QTEST_MAIN(MainScreenTest)
#include "main_screen_test.moc"
