// The soil modulus dialog, opened from row 4 of the main screen.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "iowa/frmSoilMod.h"
#include "platform/optionbutton.h"
#include "platform/textbox.h"
#include "rowkit.h"

namespace {

// Expected for zero, for text without a number, for an empty box and for negative values, -1e39
// among them: the sign is judged ahead of the size.
const QString Positive = "The Soil Modulus value must be positive";
// The largest value each unit takes: a modulus must also show in kPa.
const QString TooLargePsi = "The Soil Modulus is too large: it must not exceed 4.935378E+37 psi";
// 3.402823E+38 is the largest float. Divided by 6.894757 it gives the psi limit above,
// 4.935378E+37.
const QString TooLargeKPa = "The Soil Modulus is too large: it must not exceed 3.402823E+38 kPa";
const QString HeadingPsi = "E' for Degree of Compaction of Bedding, in psi";
// The two kPa headings differ by one blank after E'. This one is expected when the dialog opens in
// kPa, the next after a switch from psi, and both are compared to the letter, so they cannot be
// merged.
const QString HeadingKPaOpened = "E'for Degree of Compaction of Bedding, in kPa";
const QString HeadingKPaSwitched = "E' for Degree of Compaction of Bedding, in kPa";
// kPa per psi, as a float so that expected values such as 6895.0f / KPa are worked out in single
// precision.
constexpr float KPa = 6.894757f;

// A row of the table (E, D, C or B), Dumped to High.
QStringList TableRow(QWidget* dlg, const char* letter)
{
    QStringList cells;
    for (const char* degree : {"Dumped", "Slight", "Moderate", "High"})
        cells << Child<QLabel>(dlg, QString("lbl%1%2").arg(degree, letter))->text();
    return cells;
}

}  // namespace

// A failed check inside a lambda leaves the lambda alone; RunRow then closes the dialog still open
// and returns false, and the QVERIFY around it ends the test. So a lambda that passes has to leave
// the dialog through Continue.
class SoilModulusTest : public QObject {
    Q_OBJECT
private slots:
    void openings_data();
    void openings();
    void switchToKPaAndBack();
    void continueEntries_data();
    void continueEntries();
    void typedValueDroppedBySwitch();
    void screenshots();
};

void SoilModulusTest::openings_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("rowE");
    QTest::addColumn<QStringList>("rowB");
    QTest::addColumn<QString>("unitName");
    QTest::newRow("psi") << int(LoadUnitPsi) << "1000" << HeadingPsi << QStringList{"1000", "3000", "3000", "3000"}
                         << QStringList{"50", "200", "400", "1000"} << "psi";
    // The psi texts times 6.894757, with no decimals: 1000 gives 6894.757 and shows 6895, 3000
    // shows 20684, 50 gives 344.7 and shows 345.
    QTest::newRow("kPa") << int(LoadUnitKPa) << "6895" << HeadingKPaOpened
                         << QStringList{"6895", "20684", "20684", "20684"} << QStringList{"345", "1379", "2758", "6895"}
                         << "kPa";
}

void SoilModulusTest::openings()
{
    QFETCH(int, unit);
    QFETCH(QString, box);
    QFETCH(QString, heading);
    QFETCH(QStringList, rowE);
    QFETCH(QStringList, rowB);
    QFETCH(QString, unitName);
    MainRun run;
    // Set before Open, which fills the rows of the main screen.
    run.d.Opt(OptEUnits) = static_cast<int16_t>(unit);
    QVERIFY(run.Open());
    // The second opening starts from what the first Continue left. In kPa the text 6895 goes back
    // as about 1000.035 psi, which must still show as 6895.
    for (int opening = 0; opening < 2; ++opening) {
        QVERIFY(run.RunRow(run.screen.btnPARM4, [&](QWidget* dlg) {
            QCOMPARE(dlg->windowTitle(), QString("Modulus of Soil Reaction, E'"));
            // The place and size of the main screen.
            QCOMPARE(dlg->pos(), QPoint(0, 0));
            QCOMPARE(dlg->size(), QSize(640, 480));
            auto* txt = Child<TextBox>(dlg, "txtPARM4");
            QTRY_COMPARE(Focused(), txt);
            QCOMPARE(txt->text(), box);
            QCOMPARE(txt->selectedText(), box);
            QCOMPARE(Child<QLabel>(dlg, "lblTable")->text(), heading);
            QCOMPARE(Child<QLabel>(dlg, "lblParm4")->text(),
                     QString("ENTER the Value for the Soil Modulus in %1").arg(unitName));
            QCOMPARE(Child<OptionButton>(dlg, "optMetric")->isChecked(), unit == LoadUnitKPa);
            QCOMPARE(TableRow(dlg, "E"), rowE);
            QCOMPARE(TableRow(dlg, "B"), rowB);
            PressContinue(dlg, opening == 0 ? Press::Enter : Press::Esc);
        }));
        QCOMPARE(run.Row("lblPARM4"), box);
        QCOMPARE(run.Row("lblUnitsOfPARM4"), unitName);
        QTRY_COMPARE(run.screen.focusWidget(), run.screen.btnCalcIowa);
    }
}

// The heading keeps its blank after a switch; the table follows the unit.
void SoilModulusTest::switchToKPaAndBack()
{
    MainRun run;
    QVERIFY(run.Open());
    QVERIFY(run.RunRow(run.screen.btnPARM4, [&](QWidget* dlg) {
        auto* txt = Child<TextBox>(dlg, "txtPARM4");
        QTRY_COMPARE(Focused(), txt);
        ClickInto(Child<QWidget>(dlg, "optMetric"));
        // The unit is in the record as soon as the option is clicked, before Continue.
        QCOMPARE(run.d.Opt(OptEUnits), int16_t(LoadUnitKPa));
        QCOMPARE(Child<QLabel>(dlg, "lblTable")->text(), HeadingKPaSwitched);
        QCOMPARE(txt->text(), QString("6895"));
        QCOMPARE(Focused(), txt);
        // The psi cells checked further down times the factor: 2000 psi is 13789.5 kPa and shows
        // 13790.
        QCOMPARE(TableRow(dlg, "D"), (QStringList{"1379", "6895", "13790", "20684"}));
        QCOMPARE(TableRow(dlg, "C"), (QStringList{"689", "2758", "6895", "13790"}));
        ClickInto(Child<QWidget>(dlg, "optEnglish"));
        QCOMPARE(Child<QLabel>(dlg, "lblTable")->text(), HeadingPsi);
        QCOMPARE(Child<QLabel>(dlg, "lblParm4")->text(), QString("ENTER the Value for the Soil Modulus in psi"));
        QCOMPARE(txt->text(), QString("1000"));
        QCOMPARE(TableRow(dlg, "D"), (QStringList{"200", "1000", "2000", "3000"}));
        ClickInto(Child<QWidget>(dlg, "optMetric"));
        PressContinue(dlg, Press::Click);
    }));
    // Continue converts the rounded text in the box, not the value it came from: 6895 / 6.894757
    // is 1000.035 psi, where the record began with 1000. The next check gives the number itself,
    // so that a wrong KPa cannot hide on both sides of this one.
    QCOMPARE(run.d.SoilModulus, 6895.0f / KPa);
    QVERIFY(qAbs(run.d.SoilModulus - 1000.035f) < 0.001f);
    QCOMPARE(run.Row("lblPARM4"), QString("6895"));
    QCOMPARE(run.Row("lblUnitsOfPARM4"), QString("kPa"));
    QVERIFY(run.RunRow(run.screen.btnPARM4, [&](QWidget* dlg) {
        QCOMPARE(Child<QLabel>(dlg, "lblTable")->text(), HeadingKPaOpened);
        PressContinue(dlg, Press::Enter);
    }));
}

void SoilModulusTest::continueEntries_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Press>("how");
    QTest::addColumn<QString>("message");  // "" when accepted
    QTest::addColumn<float>("stored");     // SoilModulus afterwards (a refused value stays)

    const int psi = LoadUnitPsi;
    const int kPa = LoadUnitKPa;
    QTest::newRow("1500abc") << psi << "1500abc" << Press::Click << "" << 1500.0f;
    QTest::newRow("kPa 6895") << kPa << "6895" << Press::Enter << "" << 6895.0f / KPa;
    QTest::newRow("abc") << psi << "abc" << Press::Enter << Positive << 0.0f;
    QTest::newRow("0") << psi << "0" << Press::Click << Positive << 0.0f;
    // A value refused for its sign is stored all the same when it fits a float, so the record
    // holds -100 while the dialog stays up.
    QTest::newRow("-100") << psi << "-100" << Press::Esc << Positive << -100.0f;
    QTest::newRow("empty") << kPa << "" << Press::Enter << Positive << 0.0f;
    QTest::newRow("1e39 psi") << psi << "1e39" << Press::Enter << TooLargePsi << 1000.0f;
    // 1e38 fits a float in psi, but times 6.894757 it is about 6.9E+38, beyond the largest float.
    // The record keeps its 1000.
    QTest::newRow("1e38 psi overflows in kPa") << psi << "1e38" << Press::Click << TooLargePsi << 1000.0f;
    QTest::newRow("1e999 kPa") << kPa << "1e999" << Press::Enter << TooLargeKPa << 1000.0f;
    // Negative and too large at once: the message is the one for the sign, but unlike -100 the
    // value is not stored.
    QTest::newRow("-1e39 kPa") << kPa << "-1e39" << Press::Enter << Positive << 1000.0f;
    // Positive only where the value shows so with no decimals, in its unit.
    QTest::newRow("0.49 shows 0") << psi << "0.49" << Press::Click << Positive << 0.49f;
    // 1e-45f is the smallest float above zero, about 1.4E-45; divided by KPa it rounds to 0, which
    // is then the stored value expected.
    QTest::newRow("kPa, 1e-45 shows 0") << kPa << "1e-45" << Press::Enter << Positive << 1e-45f / KPa;
    // Judged in kPa: 0.5 rounds up to 1 and passes, though it is only about 0.07 psi.
    QTest::newRow("kPa, 0.5 shows 1") << kPa << "0.5" << Press::Enter << "" << 0.5f / KPa;
}

void SoilModulusTest::continueEntries()
{
    QFETCH(int, unit);
    QFETCH(QString, typed);
    QFETCH(Press, how);
    QFETCH(QString, message);
    QFETCH(float, stored);
    MainRun run;
    run.d.Opt(OptEUnits) = static_cast<int16_t>(unit);
    QVERIFY(run.Open());
    MsgRecorder msgs;
    QVERIFY(run.RunRow(run.screen.btnPARM4, [&](QWidget* dlg) {
        auto* txt = Child<TextBox>(dlg, "txtPARM4");
        QTRY_COMPARE(Focused(), txt);
        Type(txt, typed);
        // Leaving the box stores nothing.
        QTest::keyClick(txt, Qt::Key_Tab);
        QCOMPARE(run.d.SoilModulus, 1000.0f);
        txt->setFocus(Qt::TabFocusReason);
        PressContinue(dlg, how);
        if (message.isEmpty()) return;
        VerifyRefused(dlg, msgs, message, "Soil Modulus Data", txt, typed);
        // A failed check inside VerifyRefused returns from that helper alone; without this line
        // the lambda would go on.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(run.d.SoilModulus, stored);
        // A valid value lets the dialog close, as RunRow demands. It also overwrites the refused
        // value, which is why that was compared just before.
        Type(txt, "900");
        PressContinue(dlg, Press::Enter);
    }));
    QCOMPARE(msgs.shown.size(), size_t(message.isEmpty() ? 0 : 1));
    if (message.isEmpty()) QCOMPARE(run.d.SoilModulus, stored);
}

void SoilModulusTest::typedValueDroppedBySwitch()
{
    MainRun run;
    QVERIFY(run.Open());
    MsgRecorder msgs;
    QVERIFY(run.RunRow(run.screen.btnPARM4, [&](QWidget* dlg) {
        auto* txt = Child<TextBox>(dlg, "txtPARM4");
        QTRY_COMPARE(Focused(), txt);
        Type(txt, "2000");
        ClickInto(Child<QWidget>(dlg, "optMetric"));
        // The switch converts the 1000 of the record; the typed 2000 had not been stored and is
        // lost.
        QCOMPARE(txt->text(), QString("6895"));
        // A refused value is shown converted by a switch.
        Type(txt, "-689");
        // Continue stores -689 kPa as -99.93 psi before it refuses it, so the switch to psi shows
        // -100.
        PressContinue(dlg, Press::Enter);
        QCOMPARE(msgs.shown.size(), size_t(1));
        ClickInto(Child<QWidget>(dlg, "optEnglish"));
        QCOMPARE(txt->text(), QString("-100"));
        // The unit in force clicked again changes nothing.
        Type(txt, "750");
        // Had this click refilled the box from the record, it would show -100 again instead of
        // 750.
        ClickInto(Child<QWidget>(dlg, "optEnglish"));
        QCOMPARE(txt->text(), QString("750"));
        PressContinue(dlg, Press::Enter);
    }));
    QCOMPARE(run.d.SoilModulus, 750.0f);
    QCOMPARE(run.Row("lblUnitsOfPARM4"), QString("psi"));
}

void SoilModulusTest::screenshots()
{
    for (int unit : {int(LoadUnitPsi), int(LoadUnitKPa)}) {
        MainRun run;
        run.d.Opt(OptEUnits) = static_cast<int16_t>(unit);
        QVERIFY(run.Open());
        QVERIFY(run.RunRow(run.screen.btnPARM4, [&](QWidget* dlg) {
            QTRY_COMPARE(FocusedName(), QString("txtPARM4"));
            VerifyNoLabelClips(dlg);
            // The cells of a column line up at the right.
            for (const char* degree : {"Dumped", "Slight", "Moderate", "High"}) {
                // The cell of row E sets the edge that the other three rows must share.
                const int right = Child<QLabel>(dlg, QString("lbl%1E").arg(degree))->geometry().right();
                for (const char* letter : {"D", "C", "B"})
                    QCOMPARE(Child<QLabel>(dlg, QString("lbl%1%2").arg(degree, letter))->geometry().right(), right);
            }
            Shoot(dlg, QString("soil_modulus_%1.png").arg(unit == LoadUnitPsi ? "psi" : "kpa"));
            PressContinue(dlg, Press::Enter);
        }));
    }
}

QTEST_MAIN(SoilModulusTest)
#include "soilmod_test.moc"
