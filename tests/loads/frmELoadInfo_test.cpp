/*
 * Opens the external load dialog through OverMenu, drives it with clicks and keys, and checks both
 * the widgets and the IOWA record it edits. Each test starts from a fresh record built by Started,
 * and the lambda passed to OverMenu acts on the dialog while it is up. Option clicks reach the
 * record at once, whereas the trench addition is stored when Continue is pressed. MsgRecorder
 * collects the error boxes for the tests that expect or rule them out. One test carries the record
 * on into the result table, to show that the choices change the computed load.
 */
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "design/numtext.h"
#include "design/startvalues.h"
#include "loads/frmELoadInfo.h"
#include "loadfixture.h"
#include "platform/optionbutton.h"
#include "platform/textout.h"
#include "results/resulttables.h"

namespace {

const QString Negative = "The length to be added to the diameter must be a non-negative distance";
const QString Title = "Trench Width Data";
// The label, box and caption widgets that appear under Trench and disappear together under Prism.
const QString TrenchRow[] = {"Label1", "Label2", "lblDescOfParam7", "txtParam7"};

// Both options are in place before SetStartValues runs, so the start values are set with the
// chosen units and condition in force. The trench addition starts at 12 and is held in inches even
// when diamUnits is 2 (mm).
IOWA Started(int diamUnits = 1, int condition = 1)
{
    IOWA d{};
    LoadDefaultOptions(d);
    d.Opt(OptDiamUnits) = static_cast<int16_t>(diamUnits);
    d.Opt(OptLoadCondition) = static_cast<int16_t>(condition);
    SetStartValues(d);
    return d;
}

// A failed QVERIFY2 leaves only this helper: the failure is recorded, but the calling lambda
// carries on with its next step.
void VerifyTrenchRow(QDialog* dlg, bool shown)
{
    for (const QString& name : TrenchRow) QVERIFY2(Child<QWidget>(dlg, name)->isVisible() == shown, qPrintable(name));
}

// The external load of the 2.00 Ft row for one diameter of 10 in, as the
// result table draws it.
QString LoadCellAt2Ft(IOWA d)
{
    // The record came in by value, so these changes do not reach the caller's copy. The arrays are
    // filled from index 1.
    d.NumDiams = 1;
    d.DiamIn = {};
    d.DiamIn[1] = 10;
    d.DiamDisp[1] = 10;
    // Start, stop and increment are all 24 in. With start equal to stop, the table has the single
    // depth 2.00 Ft.
    d.DepthIn[1] = 24;
    d.DepthIn[2] = 24;
    d.DepthIn[3] = 24;
    d.PageFlag = 0;
    struct Events : ResultPageEvents {
        void MoreRowsFollow() override {}
        void TableEnds() override {}
    } events;
    RecordingTextOut out;
    ShowLoadRows(d, out, events);
    for (const auto& item : out.items)
        if (item.line == 0 && item.text.contains('.') && item.column > 16) return item.text.trimmed();
    // Without a match the empty string makes the caller's comparison fail, rather than passing
    // unnoticed.
    return {};
}

}  // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, which then runs once for each row.
class LoadConditionTest : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void trenchShowsItsRow();
    void unitOptions();
    void continueCases_data();
    void continueCases();
    void roundedTextIsWhatIsStored();
    void throughToTheLoadTable_data();
    void throughToTheLoadTable();
    void screenshot_data();
    void screenshot();
};

void LoadConditionTest::defaults()
{
    IOWA d = Started();
    MsgRecorder msgs;
    const bool closed = OverMenu(ChooseLoadCondition, d, [&](QDialog* dlg) {
        QCOMPARE(dlg->windowTitle(), QString("External Load Conditions"));
        QVERIFY(Child<OptionButton>(dlg, "optPrism")->isChecked());
        QVERIFY(Child<OptionButton>(dlg, "optNP1_1")->isChecked());
        VerifyTrenchRow(dlg, false);
        // Focus may arrive only after the event loop has activated the window, so this check polls
        // instead of looking once.
        QTRY_COMPARE(Focused(), QString("btnContinue"));
        // The box is filled even while its row is hidden. Continue reads it there too, which is
        // why 12 is expected in the record although Prism stays selected.
        QCOMPARE(Child<TextBox>(dlg, "txtParam7")->text(), QString("12"));
        // Centred on the menu it was opened from.
        const QPoint offset = dlg->frameGeometry().center() - dlg->parentWidget()->frameGeometry().center();
        QVERIFY(offset.manhattanLength() <= 4);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QVERIFY(closed);
    QCOMPARE(d.TrenchAddition, 12.0f);
    QCOMPARE(int(msgs.shown.size()), 0);
}

void LoadConditionTest::trenchShowsItsRow()
{
    IOWA d = Started();
    const bool closed = OverMenu(ChooseLoadCondition, d, [&](QDialog* dlg) {
        QTest::mouseClick(Child<OptionButton>(dlg, "optTrench"), Qt::LeftButton);
        // The record already holds the new condition before Continue is pressed.
        QCOMPARE(int(d.Opt(OptLoadCondition)), 2);
        VerifyTrenchRow(dlg, true);
        QCOMPARE(Focused(), QString("txtParam7"));
        // The text is selected when the box gets the focus, so typing replaces the 12 instead of
        // adding to it. The typed cases further down rely on this.
        QCOMPARE(Child<TextBox>(dlg, "txtParam7")->selectedText(), QString("12"));
        QCOMPARE(Child<QLabel>(dlg, "lblDescOfParam7")->text(),
                 QString("The Number of ins. that will be added to the Pipe Diameter to determine the Total Trench "
                         "Width"));
        // Back to Prism hides the row; the focus stays on the option clicked.
        QTest::mouseClick(Child<OptionButton>(dlg, "optPrism"), Qt::LeftButton);
        VerifyTrenchRow(dlg, false);
        QCOMPARE(int(d.Opt(OptLoadCondition)), 1);
        QCOMPARE(Focused(), QString("optPrism"));
        // Selected from the keyboard while the box has the focus, the focus
        // leaves the hidden box for Continue.
        QTest::mouseClick(Child<OptionButton>(dlg, "optTrench"), Qt::LeftButton);
        QCOMPARE(Focused(), QString("txtParam7"));
        // Select() changes the option without a mouse click, so the click itself cannot move the
        // focus to optPrism as it did above.
        Child<OptionButton>(dlg, "optPrism")->Select();
        QCOMPARE(Focused(), QString("btnContinue"));
        QTest::mouseClick(Child<OptionButton>(dlg, "optTrench"), Qt::LeftButton);
        QCOMPARE(Focused(), QString("txtParam7"));
        PressButton(dlg, "btnContinue");
    });
    QVERIFY(closed);
    QCOMPARE(int(d.Opt(OptLoadCondition)), 2);

    // Opened again with Trench in force, the box has the focus.
    OverMenu(ChooseLoadCondition, d, [&](QDialog* dlg) {
        VerifyTrenchRow(dlg, true);
        QTRY_COMPARE(Focused(), QString("txtParam7"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QCOMPARE(d.TrenchAddition, 12.0f);
}

void LoadConditionTest::unitOptions()
{
    // The empty first entries let k serve both as list index and as the stored option value, 1 to
    // 5.
    const QStringList names{"", "optNP1_1", "optNP1_2", "optNP1_3", "optNP1_4", "optNP1_5"};
    const QStringList captions{"", "Lb / Ft", "kg / m", "kN / m", "kPa", "psi"};
    for (int condition = 1; condition <= 2; ++condition) {
        IOWA d = Started(1, condition);
        // Starting from kPa, the fourth option, shows that the dialog reads the unit from the
        // record and does not just check its first option.
        d.Opt(OptLoadUnits) = LoadUnitKPa;
        OverMenu(ChooseLoadCondition, d, [&](QDialog* dlg) {
            QVERIFY(Child<OptionButton>(dlg, "optNP1_4")->isChecked());
            for (int k = 1; k <= 5; ++k) {
                auto* option = Child<OptionButton>(dlg, names[k]);
                QCOMPARE(option->text(), captions[k]);
                // Parking the focus on Continue before each click proves that the click moved it.
                Child<QPushButton>(dlg, "btnContinue")->setFocus();
                QTest::mouseClick(option, Qt::LeftButton);
                QCOMPARE(int(d.Opt(OptLoadUnits)), k);
                // The box, where it shows, takes the focus; it keeps its value.
                QCOMPARE(Focused(), condition == 2 ? QString("txtParam7") : names[k]);
            }
            QCOMPARE(Child<TextBox>(dlg, "txtParam7")->text(), QString("12"));
            PressButton(dlg, "btnContinue");
        });
        // The loop ended on psi, so 5 must still be in the record once the dialog has closed.
        QCOMPARE(int(d.Opt(OptLoadUnits)), 5);
    }
}

void LoadConditionTest::continueCases_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("condition");
    QTest::addColumn<QString>("typed");    // into the box while Trench is selected
    QTest::addColumn<bool>("thenPrism");   // Prism clicked before Continue
    QTest::addColumn<QString>("message");  // "" when the dialog closes
    QTest::addColumn<float>("stored");     // TrenchAddition after Continue
    QTest::addColumn<QString>("boxText");  // the box after Continue
    QTest::addColumn<QString>("focus");    // the focus when refused

    const float mm = 25.4f;
    // 12 in x 25.4 = 304.8, shown as 305. Continue stores what the box shows, 305 / 25.4 = about
    // 12.008 in, even though nothing was typed.
    QTest::newRow("mm shows 305, stored as 305 mm") << 2 << 2 << "" << false << "" << 305.0f / mm << "305"
                                                    << "";
    // Zero is the lowest value accepted; only values below it are refused.
    QTest::newRow("0 accepted") << 1 << 2 << "0" << false << "" << 0.0f << "0"
                                << "";
    QTest::newRow("text without a number reads 0") << 1 << 2 << "abc" << false << "" << 0.0f << "0"
                                                   << "";
    QTest::newRow("24mm reads 24") << 2 << 2 << "24mm" << false << "" << 24.0f / mm << "24"
                                   << "";
    // A negative value is written to the record before it is refused, so -6 is expected there
    // while the dialog stays open. A value that is too large leaves the old 12 in place.
    QTest::newRow("-6 refused, stays stored") << 1 << 2 << "-6" << false << Negative << -6.0f << "-6"
                                              << "txtParam7";
    QTest::newRow("-150 mm refused") << 2 << 2 << "-150" << false << Negative << -150.0f / mm << "-150"
                                     << "txtParam7";
    // Continue checks the box even when Prism hides it. A hidden box cannot take the focus, so it
    // remains on Continue.
    QTest::newRow("negative hidden under Prism: no focus move") << 1 << 2 << "-6" << true << Negative << -6.0f << "-6"
                                                                << "btnContinue";
    // The limit in the unit typed: a width in inches must also show in mm.
    const QString tooLargeIns = "The Trench Width is too large: it must not exceed 1.339694E+37 ins.";
    // 3.402823E+38 is the largest float. Divided by 25.4 it gives the 1.339694E+37 of the limit in
    // inches.
    const QString tooLargeMm = "The Trench Width is too large: it must not exceed 3.402823E+38 mm";
    QTest::newRow("1e39 refused, nothing stored") << 1 << 2 << "1e39" << false << tooLargeIns << 12.0f << "1e39"
                                                  << "txtParam7";
    // 3e38 fits a float as typed, but 3e38 x 25.4 = 7.62e39 does not.
    QTest::newRow("3e38 in would overflow in mm") << 1 << 2 << "3e38" << false << tooLargeIns << 12.0f << "3e38"
                                                  << "txtParam7";
    // Just above the limit: 2e37 x 25.4 = 5.08e38, still more than a float can hold.
    QTest::newRow("2e37 in would overflow in mm") << 1 << 2 << "2e37" << false << tooLargeIns << 12.0f << "2e37"
                                                  << "txtParam7";
    // The limit itself is accepted, and the box then shows it written out without an exponent.
    QTest::newRow("1.339694e37 in, the limit")
        << 1 << 2 << "1.339694e37" << false << "" << 1.339694e37f << "13396940000000000000000000000000000000"
        << "";
    QTest::newRow("1e39 mm") << 2 << 2 << "1e39" << false << tooLargeMm << 12.0f << "1e39"
                             << "txtParam7";
    // The same digits that are refused in inches pass in mm, because storing divides them: 3e38 /
    // 25.4 = about 1.18e37 in.
    QTest::newRow("3e38 mm fits") << 2 << 2 << "3e38" << false << "" << 3e38f / mm
                                  << "300000000000000000000000000000000000000"
                                  << "";
    QTest::newRow("1e39 hidden under Prism") << 1 << 2 << "1e39" << true << tooLargeIns << 12.0f << "1e39"
                                             << "btnContinue";
}

void LoadConditionTest::continueCases()
{
    QFETCH(int, units);
    QFETCH(int, condition);
    QFETCH(QString, typed);
    QFETCH(bool, thenPrism);
    QFETCH(QString, message);
    QFETCH(float, stored);
    QFETCH(QString, boxText);
    QFETCH(QString, focus);

    IOWA d = Started(units, condition);
    MsgRecorder msgs;
    const bool closed = OverMenu(ChooseLoadCondition, d, [&](QDialog* dlg) {
        auto* box = Child<TextBox>(dlg, "txtParam7");
        QTRY_COMPARE(Focused(), QString("txtParam7"));
        // An empty entry means the box is left as it opened, which tests Continue on the untouched
        // start value.
        if (!typed.isEmpty()) QTest::keyClicks(box, typed);
        if (thenPrism) QTest::mouseClick(Child<OptionButton>(dlg, "optPrism"), Qt::LeftButton);
        PressButton(dlg, "btnContinue");
        // Box and record are read straight after Continue. An accepted case ends at the return
        // below, since Continue has already closed the dialog.
        QCOMPARE(box->text(), boxText);
        QCOMPARE(d.TrenchAddition, stored);
        if (message.isEmpty()) return;
        QVERIFY(dlg->isVisible());
        QCOMPARE(Focused(), focus);
        // A refused text is left selected, ready to be typed over.
        if (focus == "txtParam7") QCOMPARE(box->selectedText(), box->text());
        // In the Prism cases the refusal must not bring the hidden box back into view.
        QVERIFY(!Child<QWidget>(dlg, "txtParam7")->isVisible() || !thenPrism);
        // Correcting the box lets the dialog close.
        if (thenPrism) QTest::mouseClick(Child<OptionButton>(dlg, "optTrench"), Qt::LeftButton);
        QCOMPARE(Focused(), QString("txtParam7"));
        box->selectAll();
        QTest::keyClicks(box, "0");
        // Return pressed in the box acts as Continue, so accepted and refused rows alike end with
        // a closed dialog.
        QTest::keyClick(box, Qt::Key_Return);
    });
    QVERIFY(closed);
    if (message.isEmpty()) {
        QCOMPARE(int(msgs.shown.size()), 0);
    } else {
        // Exactly one message: the corrected 0 must not raise a second.
        QCOMPARE(int(msgs.shown.size()), 1);
        QCOMPARE(msgs.shown[0].text, message);
        QCOMPARE(msgs.shown[0].title, Title);
        QVERIFY(msgs.shown[0].icon == MsgIcon::Error);
        QCOMPARE(d.TrenchAddition, 0.0f);
    }
    // Holds for every row, including those whose typed number is beyond the range of a float.
    QVERIFY(std::isfinite(d.TrenchAddition));
}

// The stored value is the rounded text of the box: 12.6 in opens as 13, and
// the next Continue makes it 13 in; in mm 12 in comes back a little above 12.
void LoadConditionTest::roundedTextIsWhatIsStored()
{
    IOWA d = Started(1, 2);
    // Set after Started, whose start values would otherwise overwrite it.
    d.TrenchAddition = 12.6f;
    OverMenu(ChooseLoadCondition, d, [&](QDialog* dlg) {
        QCOMPARE(Child<TextBox>(dlg, "txtParam7")->text(), QString("13"));
        PressButton(dlg, "btnContinue");
    });
    QCOMPARE(d.TrenchAddition, 13.0f);

    IOWA m = Started(2, 2);
    OverMenu(ChooseLoadCondition, m, [&](QDialog* dlg) {
        QCOMPARE(Child<QLabel>(dlg, "lblDescOfParam7")->text(),
                 QString("The Number of mm that will be added to the Pipe Diameter to determine the Total Trench "
                         "Width"));
        PressButton(dlg, "btnContinue");
    });
    // Nothing was typed, yet the value moved from 12 to 305 / 25.4 = about 12.008 through the
    // rounding to whole mm.
    QVERIFY(m.TrenchAddition > 12.0f && m.TrenchAddition < 12.01f);
}

void LoadConditionTest::throughToTheLoadTable_data()
{
    QTest::addColumn<bool>("trench");
    QTest::addColumn<QString>("addition");
    QTest::addColumn<QString>("cell");
    // The trench is 10 + 12 = 22 in wide here and 10 in wide in the next row; the narrower one
    // gives the smaller load. Both stay below the prism load of 120 lb/ft^3 x 2 ft x 10/12 ft =
    // 200.0.
    QTest::newRow("trench, 12 in") << true << "12"
                                   << "168.0";
    QTest::newRow("trench, 0") << true << "0"
                               << "138.1";
    QTest::newRow("prism") << false << "12"
                           << "200.0";
}

void LoadConditionTest::throughToTheLoadTable()
{
    QFETCH(bool, trench);
    QFETCH(QString, addition);
    QFETCH(QString, cell);
    IOWA d = Started();
    OverMenu(ChooseLoadCondition, d, [&](QDialog* dlg) {
        if (trench) {
            QTest::mouseClick(Child<OptionButton>(dlg, "optTrench"), Qt::LeftButton);
            TypeInto(dlg, "txtParam7", addition);
        }
        PressButton(dlg, "btnContinue");
    });
    QCOMPARE(int(d.Opt(OptLoadCondition)), trench ? 2 : 1);
    // Taken after the dialog has closed, so the figure depends on what Continue left in the
    // record.
    QCOMPARE(LoadCellAt2Ft(d), cell);
}

void LoadConditionTest::screenshot_data()
{
    QTest::addColumn<int>("units");
    QTest::newRow("ins.") << 1;
    QTest::newRow("mm") << 2;
}

void LoadConditionTest::screenshot()
{
    QFETCH(int, units);
    // Trench is chosen so that its row is visible in the picture, and both units are run because
    // the long label names the unit.
    IOWA d = Started(units, 2);
    OverMenu(ChooseLoadCondition, d, [&](QDialog* dlg) {
        VerifyNoLabelClips(dlg);
        // An option whose preferred width exceeds its actual width would have its caption cut off.
        for (auto* option : dlg->findChildren<OptionButton*>())
            QVERIFY2(option->sizeHint().width() <= option->width(), qPrintable(option->objectName()));
        Shoot(dlg, units == 1 ? "frmELoadInfo.png" : "frmELoadInfo_mm.png");
        PressButton(dlg, "btnContinue");
    });
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(LoadConditionTest)
#include "frmELoadInfo_test.moc"
