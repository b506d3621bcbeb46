/*
 * Drives the outside-diameter dialog through its widgets and checks what it leaves in the IOWA
 * record it was given. Each case builds a record with Started, may add earlier diameters with
 * GiveDiameters, then opens frmDIDH on it and works the boxes by keyboard, mouse or setText. The
 * record is the state shared between test and dialog, so results are read from DiamDisp, DiamIn,
 * NumDiams and DiamExitCode after the dialog has reacted. Display values are divided by the unit
 * factor to get inches, and slots count from 1 to 6 like the boxes.
 */
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "design/iowa.h"
#include "design/startvalues.h"
#include "loads/frmDIDH.h"
#include "platform/textbox.h"
#include "leavedialog.h"
#include "testkit.h"

namespace {

// Expected in two places: the red label on opening and the message box when Calculate is refused.
const QString NoDiams = "At least one outside diameter must be entered before the results may be calculated.";
const QString Negative = "The Diameter must be a non-negative value";

// The unit is set after the defaults are loaded and before the start values are made, so a row's
// unit is in force when the dialog reads the record.
IOWA Started(int diamUnits = 1)
{
    IOWA d{};
    LoadDefaultOptions(d);
    d.Opt(OptDiamUnits) = static_cast<int16_t>(diamUnits);
    SetStartValues(d);
    return d;
}

// Stores a packed list the way the dialog leaves it.
void GiveDiameters(IOWA& d, std::initializer_list<float> disp)
{
    // The factor is display units per inch, so inches come from a division: 300 mm / 25.4 gives
    // about 11.811 in.
    const float factor = d.DiamUnitFactor[d.Opt(OptDiamUnits)];
    int k = 0;
    for (float v : disp) {
        // Incremented before use because slot 0 is not part of the list; the first value lands in
        // slot 1 and k ends as the count.
        ++k;
        d.DiamDisp[k] = v;
        d.DiamIn[k] = v / factor;
    }
    d.NumDiams = static_cast<int16_t>(k);
}

// k runs from 1 to 6 and is the last character of the object name, so Box(dlg, 3) finds txtDIDH3.
TextBox* Box(QWidget* dlg, int k) { return Child<TextBox>(dlg, QString("txtDIDH%1").arg(k)); }

// How a row leaves the dialog.
enum class Leave { Calc, GotoIowa, GotoEarth, Enter, Esc };

// Enter and Esc go in as keys without a button name, so these rows also test which button the
// dialog ties to each key.
void LeaveBy(QWidget* dlg, Leave how)
{
    switch (how) {
    case Leave::Calc:
        return PressContinue(dlg, Press::Click, "btnCalc");
    case Leave::GotoIowa:
        return PressContinue(dlg, Press::Click, "btnGotoIowa");
    case Leave::GotoEarth:
        return PressContinue(dlg, Press::Click, "btnGotoEarth");
    case Leave::Enter:
        return PressContinue(dlg, Press::Enter);
    case Leave::Esc:
        return PressContinue(dlg, Press::Esc);
    }
}

}  // namespace

// Lets QTest carry Leave in a data column and QFETCH read it back. It has to stand at global
// scope, after the enum and before the first addColumn<Leave>.
Q_DECLARE_METATYPE(Leave)

class DiametersDialogTest : public QObject {
    Q_OBJECT
private slots:
    void opening_data();
    void opening();
    void leaving_data();
    void leaving();
    void lostFocusStoresTheBox_data();
    void lostFocusStoresTheBox();
    void calculateWithoutDiameterIsRefusedThenEscLeaves();
    void nextOpeningShowsThePackedList();
    void packedListIsFinal_data();
    void packedListIsFinal();
    void centredOnItsOwner();
    void screenshot();
};

// The warning is expected in just one combination, no diameters and a clear NewDiamFlag. With the
// flag set, or with diameters present, the label stays empty.
void DiametersDialogTest::opening_data()
{
    QTest::addColumn<int>("numDiams");
    QTest::addColumn<int>("newDiamFlag");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("caption3");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("Calculate found none")
        << 0 << 0 << 1 << NoDiams << "Enter OD #3 in ins." << QStringList{"", "", "", "", "", ""};
    QTest::newRow("asked for new ones") << 0 << 1 << 1 << ""
                                        << "Enter OD #3 in ins." << QStringList{"", "", "", "", "", ""};
    QTest::newRow("diameters in mm") << 2 << 1 << 2 << ""
                                     << "Enter OD #3 in mm" << QStringList{"300", "12.5", "", "", "", ""};
    // 0.6096 has no exact float, so this row also checks that the box shows the short text and not
    // the digits of the stored value.
    QTest::newRow("diameters in inches") << 3 << 0 << 1 << ""
                                         << "Enter OD #3 in ins." << QStringList{"300", "12.5", "0.6096", "", "", ""};
}

void DiametersDialogTest::opening()
{
    QFETCH(int, numDiams);
    QFETCH(int, newDiamFlag);
    QFETCH(int, units);
    QFETCH(QString, warning);
    QFETCH(QString, caption3);
    QFETCH(QStringList, boxes);
    IOWA d = Started(units);
    // With numDiams 0 neither line runs and the list stays as SetStartValues left it.
    if (numDiams == 2) GiveDiameters(d, {300, 12.5f});
    if (numDiams == 3) GiveDiameters(d, {300, 12.5f, 0.6096f});
    d.NewDiamFlag = static_cast<int16_t>(newDiamFlag);

    frmDIDH dlg(d);
    QCOMPARE(dlg.windowTitle(), QString("Outside Diameters"));
    auto* lblNoDiams = Child<QLabel>(&dlg, "lblNoDiams");
    QCOMPARE(lblNoDiams->text(), warning);
    QCOMPARE(lblNoDiams->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Checked before show(), so it is the constructor that consumes the flag; a later opening does
    // not see the old request.
    QCOMPARE(d.NewDiamFlag, int16_t(0));
    QCOMPARE(Child<QLabel>(&dlg, "lblDescOfDIDH3")->text(), caption3);
    // QString::replace changes caption3 itself, so this comparison has to come after the one for
    // box 3.
    QCOMPARE(Child<QLabel>(&dlg, "lblDescOfDIDH6")->text(), caption3.replace("#3", "#6"));
    for (int k = 1; k <= 6; ++k) QCOMPARE(Box(&dlg, k)->text(), boxes[k - 1]);

    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QCOMPARE(FocusedName(), QString("txtDIDH1"));
    // The whole text of box 1 is selected on opening, so typing replaces it. For an empty box both
    // sides are empty.
    QCOMPARE(Box(&dlg, 1)->selectedText(), boxes[0]);
}

void DiametersDialogTest::leaving_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Leave>("how");
    // Expected afterwards:
    QTest::addColumn<QList<float>>("disp");  // DiamDisp(1..6)
    QTest::addColumn<int>("numDiams");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");  // "" when none
    QTest::addColumn<QString>("focus");    // the box that has the focus when refused

    // Each row starts from three earlier diameters 99, 98, 97 and exit code 0;
    // the row's texts replace what the boxes show.
    const QStringList twelve24{"12", "", "24", "", "", ""};
    // Packing closes the gaps: 24 typed in box 3 moves to slot 2, and the slots behind the list
    // become 0.
    const QList<float> packed12_24{12, 24, 0, 0, 0, 0};
    // The next five rows share one input and differ in the way out. Calculate and Enter give exit
    // code 3, Iowa gives 1, Earth and Esc give 2. Esc keeps the entries just like the buttons do.
    QTest::newRow("12, 24 Calculate") << 1 << twelve24 << Leave::Calc << packed12_24 << 2 << 3 << ""
                                      << "";
    QTest::newRow("12, 24 Enter") << 1 << twelve24 << Leave::Enter << packed12_24 << 2 << 3 << ""
                                  << "";
    QTest::newRow("12, 24 Iowa") << 1 << twelve24 << Leave::GotoIowa << packed12_24 << 2 << 1 << ""
                                 << "";
    QTest::newRow("12, 24 Earth") << 1 << twelve24 << Leave::GotoEarth << packed12_24 << 2 << 2 << ""
                                  << "";
    QTest::newRow("12, 24 Esc") << 1 << twelve24 << Leave::Esc << packed12_24 << 2 << 2 << ""
                                << "";
    QTest::newRow("duplicates kept, no sorting") << 1 << QStringList{"12", "12", "8", "", "", ""} << Leave::Calc
                                                 << QList<float>{12, 12, 8, 0, 0, 0} << 3 << 3 << ""
                                                 << "";
    // A leading number is taken and the rest ignored: the boxes read 0, 12, 0, 7, 0, 0.5. Dropping
    // the zeros leaves 12, 7, 0.5 and a count of 3.
    QTest::newRow("12abc counts, abc and 0 drop out")
        << 1 << QStringList{"abc", "12abc", "0", " 7", "", "0.5"} << Leave::Calc << QList<float>{12, 7, 0.5f, 0, 0, 0}
        << 3 << 3 << ""
        << "";
    QTest::newRow("300 mm") << 2 << QStringList{"300", "", "", "", "", ""} << Leave::Calc
                            << QList<float>{300, 0, 0, 0, 0, 0} << 1 << 3 << ""
                            << "";
    // Every load cell divides by the diameter in inches: an entry that is
    // positive in mm but comes to 0 inches drops out as 0 does.
    QTest::newRow("1e-45 mm is 0 inches") << 2 << QStringList{"1e-45", "300", "", "", "", ""} << Leave::Calc
                                          << QList<float>{300, 0, 0, 0, 0, 0} << 1 << 3 << ""
                                          << "";
    // With inches the factor is 1, so the smallest positive float survives the conversion and
    // counts as a diameter.
    QTest::newRow("1e-45 inches is kept") << 1 << QStringList{"", "1e-45", "", "", "", ""} << Leave::GotoEarth
                                          << QList<float>{1e-45f, 0, 0, 0, 0, 0} << 1 << 2 << ""
                                          << "";
    QTest::newRow("six in, the last in box 6") << 1 << QStringList{"1", "2", "3", "4", "5", "6"} << Leave::GotoEarth
                                               << QList<float>{1, 2, 3, 4, 5, 6} << 6 << 2 << ""
                                               << "";

    // Refusals: the six values read stay unpacked, NumDiams and the exit code
    // keep their values, the focus is on the first bad box.
    QTest::newRow("-4 in box 5") << 1 << QStringList{"", "10", "", "", "-4", ""} << Leave::Calc
                                 << QList<float>{0, 10, 0, 0, -4, 0} << 3 << 0 << Negative << "txtDIDH5";
    QTest::newRow("negatives in 2 and 4, Esc") << 1 << QStringList{"5", "-1", "", "-2", "", ""} << Leave::Esc
                                               << QList<float>{5, -1, 0, -2, 0, 0} << 3 << 0 << Negative << "txtDIDH2";
    const QString TooLargeIns = "The Diameter is too large: it must not exceed 3.402823E+38 ins.";
    // 1e39 is beyond the float range, so slot 3 holds 0 in its place. The refusal has to come from
    // the typed text, as a stored 0 would simply drop out.
    QTest::newRow("1e39 in box 3") << 1 << QStringList{"10", "", "1e39", "", "", ""} << Leave::Calc
                                   << QList<float>{10, 0, 0, 0, 0, 0} << 3 << 0 << TooLargeIns << "txtDIDH3";
    QTest::newRow("1e999 in box 6, Iowa") << 1 << QStringList{"10", "", "", "", "", "1e999"} << Leave::GotoIowa
                                          << QList<float>{10, 0, 0, 0, 0, 0} << 3 << 0 << TooLargeIns << "txtDIDH6";
    // Also beyond the float range and held as 0, yet the sign decides the message: negative wins
    // over too large.
    QTest::newRow("-1e39 is negative") << 1 << QStringList{"-1e39", "", "", "", "", ""} << Leave::GotoEarth
                                       << QList<float>{0, 0, 0, 0, 0, 0} << 3 << 0 << Negative << "txtDIDH1";
    // Boxes are judged in order, so box 2 is reported although box 3 is bad as well.
    QTest::newRow("negative before too large") << 1 << QStringList{"", "-3", "4e38", "", "", ""} << Leave::Calc
                                               << QList<float>{0, -3, 0, 0, 0, 0} << 3 << 0 << Negative << "txtDIDH2";
    // The text rounds to the largest finite float, which marks the accepted side of the limit.
    QTest::newRow("largest float is kept") << 1 << QStringList{"3.4028234e38", "", "", "", "", ""} << Leave::Calc
                                           << QList<float>{3.4028234e38f, 0, 0, 0, 0, 0} << 1 << 3 << ""
                                           << "";
}

void DiametersDialogTest::leaving()
{
    QFETCH(int, units);
    QFETCH(QStringList, texts);
    QFETCH(Leave, how);
    QFETCH(QList<float>, disp);
    QFETCH(int, numDiams);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    IOWA d = Started(units);
    // The old values differ from those the rows type, so a slot that was not rewritten shows up as
    // 99, 98 or 97.
    GiveDiameters(d, {99, 98, 97});
    MsgRecorder msgs;
    frmDIDH dlg(d);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    // setText moves no focus, so boxes 2 to 6 never lose it here. Their values can reach the
    // record only because leaving reads all the boxes again.
    for (int k = 1; k <= 6; ++k) Box(&dlg, k)->setText(texts[k - 1]);

    LeaveBy(&dlg, how);

    if (message.isEmpty()) {
        QCOMPARE(int(msgs.shown.size()), 0);
        QVERIFY(!dlg.isVisible());
    } else {
        QCOMPARE(int(msgs.shown.size()), 1);
        QCOMPARE(msgs.shown[0].text, message);
        QCOMPARE(msgs.shown[0].title, QString("Outside Diameter Data"));
        QVERIFY(msgs.shown[0].icon == MsgIcon::Error);
        QVERIFY(dlg.isVisible());
        QCOMPARE(FocusedName(), focus);
        // The last character of the name gives the box number, txtDIDH5 becoming 5. The refused
        // text must be fully selected, ready to be overtyped.
        QCOMPARE(Box(&dlg, focus.right(1).toInt())->selectedText(), Box(&dlg, focus.right(1).toInt())->text());
    }
    const float factor = d.DiamUnitFactor[units];
    for (int k = 1; k <= 6; ++k) {
        // QCOMPARE on floats allows a relative tolerance, which shrinks to nothing at 0: an
        // expected 0 is met only by a stored 0.
        QCOMPARE(d.DiamDisp[k], disp[k - 1]);
        QCOMPARE(d.DiamIn[k], disp[k - 1] / factor);  // both single precision
        QVERIFY(std::isfinite(d.DiamIn[k]));
    }
    QCOMPARE(int(d.NumDiams), numDiams);
    QCOMPARE(int(d.DiamExitCode), exitCode);
}

// Losing the focus stores a reading without judging it: -4 goes in as it is, and text without a
// number or beyond the float range goes in as 0.
void DiametersDialogTest::lostFocusStoresTheBox_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("disp");
    QTest::newRow("12.5 in") << 1 << "12.5" << 12.5f;
    QTest::newRow("300 mm") << 2 << "300" << 300.0f;
    QTest::newRow("negative, not checked yet") << 1 << "-4" << -4.0f;
    QTest::newRow("text without a number") << 1 << "abc" << 0.0f;
    QTest::newRow("1e39 is held as nothing") << 1 << "1e39" << 0.0f;
    QTest::newRow("1e999 is held as nothing") << 2 << "1e999" << 0.0f;
}

void DiametersDialogTest::lostFocusStoresTheBox()
{
    QFETCH(int, units);
    QFETCH(QString, typed);
    QFETCH(float, disp);
    IOWA d = Started(units);
    GiveDiameters(d, {99, 98});
    frmDIDH dlg(d);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QTest::keyClick(Box(&dlg, 1), Qt::Key_Tab);
    QCOMPARE(FocusedName(), QString("txtDIDH2"));
    QCOMPARE(Box(&dlg, 2)->selectedText(), QString("98"));  // typing replaces it
    QTest::keyClicks(Box(&dlg, 2), typed);
    // Typing alone must not touch the record; slot 2 keeps 98 until the next Tab.
    QCOMPARE(d.DiamDisp[2], 98.0f);  // not yet
    QTest::keyClick(Box(&dlg, 2), Qt::Key_Tab);
    QCOMPARE(d.DiamDisp[2], disp);
    QCOMPARE(d.DiamIn[2], disp / d.DiamUnitFactor[units]);
    QCOMPARE(Box(&dlg, 2)->text(), typed);  // not reformatted
    QVERIFY(!Box(&dlg, 2)->hasSelectedText());
    // No packing happens at this stage. Even when box 2 now reads 0, the count stays 2 until the
    // dialog is left.
    QCOMPARE(int(d.NumDiams), 2);
    if (units == 2 && disp == 300.0f) QVERIFY(std::fabs(d.DiamIn[2] - 11.811024f) < 1e-5f);
}

void DiametersDialogTest::calculateWithoutDiameterIsRefusedThenEscLeaves()
{
    IOWA d = Started();
    // A value that neither Calculate (3) nor Esc (2) would write, so an unwanted write is noticed
    // below.
    d.DiamExitCode = 1;
    MsgRecorder msgs;
    frmDIDH dlg(d);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    // A typed 0 is no diameter, so the list is still empty when Calculate is pressed.
    Box(&dlg, 4)->setText("0");
    // Moves the focus off box 1 first; otherwise finding it there after the refusal would prove
    // nothing.
    QTest::keyClick(Box(&dlg, 1), Qt::Key_Tab);
    QTest::keyClick(Box(&dlg, 2), Qt::Key_Return);  // Enter presses Calculate from a box

    QCOMPARE(int(msgs.shown.size()), 1);
    QCOMPARE(msgs.shown[0].text, NoDiams);
    QCOMPARE(msgs.shown[0].title, QString("Calculate"));
    QVERIFY(msgs.shown[0].icon == MsgIcon::Information);
    QVERIFY(dlg.isVisible());
    QCOMPARE(FocusedName(), QString("txtDIDH1"));
    QCOMPARE(int(d.NumDiams), 0);
    QCOMPARE(int(d.DiamExitCode), 1);  // not written
    QCOMPARE(Child<QLabel>(&dlg, "lblNoDiams")->text(), NoDiams);

    // An empty list stops Calculate but not Esc, which leaves with exit code 2 and shows no second
    // message.
    QTest::keyClick(Box(&dlg, 1), Qt::Key_Escape);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(int(d.DiamExitCode), 2);
    QCOMPARE(int(d.NumDiams), 0);
    QCOMPARE(int(msgs.shown.size()), 1);
}

void DiametersDialogTest::nextOpeningShowsThePackedList()
{
    IOWA d = Started();
    {
        // The inner block destroys the first dialog before the second is built, so the 8 can only
        // travel through the record.
        frmDIDH dlg(d);
        Box(&dlg, 4)->setText("8");
        // The click is arranged before ShowModal, which does not return until the dialog has
        // closed.
        WhenModal([&](QWidget*) { QTest::mouseClick(Child<QPushButton>(&dlg, "btnGotoEarth"), Qt::LeftButton); });
        ShowModal(&dlg, nullptr);
    }
    QCOMPARE(int(d.NumDiams), 1);
    frmDIDH again(d);
    QCOMPARE(Box(&again, 1)->text(), QString("8"));
    // Box 4 is empty as well, since its 8 was packed into slot 1.
    for (int k = 2; k <= 6; ++k) QCOMPARE(Box(&again, k)->text(), QString());
    QCOMPARE(Child<QLabel>(&again, "lblNoDiams")->text(), QString());
}

// Leaving from a box that the packing empties: the box losing the focus as
// the dialog closes stores nothing more, over an owner as from a menu screen.
void DiametersDialogTest::packedListIsFinal_data()
{
    QTest::addColumn<Leave>("how");
    QTest::newRow("Enter") << Leave::Enter;
    QTest::newRow("Esc") << Leave::Esc;
}

void DiametersDialogTest::packedListIsFinal()
{
    QFETCH(Leave, how);
    IOWA d = Started();
    QWidget owner;
    owner.setGeometry(0, 0, 640, 480);
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    {
        frmDIDH dlg(d, &owner);
        WhenModal([&](QWidget*) {
            // Two Tabs bring the focus to box 3. It must be the focused box on leaving, because
            // packing moves its 24 to slot 1 and clears slot 3; a late store would give 24, 0, 24.
            KeyTo(&dlg, "txtDIDH1", Qt::Key_Tab);
            KeyTo(&dlg, "txtDIDH2", Qt::Key_Tab);
            QTest::keyClicks(Box(&dlg, 3), "24");
            LeaveBy(&dlg, how);
        });
        ShowModal(&dlg, nullptr);
        DrainEvents();  // a late LostFocus would run here
    }
    // Drained a second time after the dialog is destroyed, to catch a store that its destruction
    // sets off.
    DrainEvents();
    // Element 0 is padding, so the same k indexes this array and the slots. One array serves both
    // lists because inches have factor 1.
    const float expected[] = {0, 24, 0, 0, 0, 0, 0};
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(d.DiamDisp[k], expected[k]);
        QCOMPARE(d.DiamIn[k], expected[k]);
    }
    QCOMPARE(int(d.NumDiams), 1);
}

void DiametersDialogTest::centredOnItsOwner()
{
    IOWA d = Started();
    QWidget owner;
    owner.setGeometry(0, 0, 640, 480);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    frmDIDH dlg(d, &owner);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    const QPoint offset = dlg.frameGeometry().center() - owner.frameGeometry().center();
    // Allows a few pixels for rounding and window frames: an offset of 1,-2 counts as 3 and
    // passes.
    QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QString("offset %1,%2").arg(offset.x()).arg(offset.y())));
}

// Every text fits its control; the picture is kept for a look (SORVANE_SHOTS).
void DiametersDialogTest::screenshot()
{
    // Millimetres are chosen, so the clip check runs on the mm captions.
    IOWA d = Started(2);
    frmDIDH dlg(d);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    Box(&dlg, 1)->setText("300");
    Box(&dlg, 2)->setText("12.5");
    VerifyNoLabelClips(&dlg);
    for (QPushButton* button : dlg.findChildren<QPushButton*>()) {
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));
        // Four pixels of missing height are tolerated, while the width has no allowance because a
        // narrow button cuts its text.
        QVERIFY2(button->sizeHint().height() <= button->height() + 4, qPrintable(button->objectName()));
    }
    Shoot(&dlg, "frmDIDH.png");
}

// The test class has Q_OBJECT inside a .cpp, so the moc output must be included here, after the
// class, or its meta-object is missing at link time.
QTEST_MAIN(DiametersDialogTest)
#include "frmDIDH_test.moc"
