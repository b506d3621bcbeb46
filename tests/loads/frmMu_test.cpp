/*
 * Drives the backfill material dialog through its real widgets and checks both what it shows and
 * what it writes into the IOWA record. Each test builds a record with Started, opens the dialog
 * through OverMenu with a callback that clicks and types while it is open, and then looks at the
 * record again. The callbacks capture the record by reference, so they also see values the dialog
 * stores before it closes. Rows 1 to 8 are fixed materials shown in labels, while row 9, Your
 * Values, is edited in two text boxes that also mirror the selected row.
 */
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "design/startvalues.h"
#include "loadfixture.h"
#include "loads/frmMu.h"
#include "platform/fonts.h"
#include "platform/numberbox.h"
#include "platform/optionbutton.h"

namespace {

// Caption of the error messages; the dialog's own window title is the shorter "Backfill Material".
const QString Title = "Backfill Material Data";
const QString WeightNegative = "The Unit Weight Of Soil value must be non-negative";
const QString MuNotPositive = "The Kappa-Mu product must be positive";

// Builds the record a test opens the dialog on. The defaults stand for Lb / Ft ^ 3 and row 3, Wet
// Sand. The options are overwritten after the defaults are loaded, or they would be lost, and
// before SetStartValues, because row 9 is expected to start as a copy of the chosen row.
IOWA Started(int unitWt = 1, int backfill = 3)
{
    IOWA d{};
    LoadDefaultOptions(d);
    d.Opt(OptUnitWtUnits) = static_cast<int16_t>(unitWt);
    d.Opt(OptBackfill) = static_cast<int16_t>(backfill);
    SetStartValues(d);
    return d;
}

// Reads the eight fixed cells of one column from top to bottom. Row 9 is left out because its
// cells are text boxes, not labels.
QStringList Column(QDialog* dlg, const char* prefix)
{
    QStringList texts;
    for (int k = 1; k <= 8; ++k) texts << Child<QLabel>(dlg, QString("%1%2").arg(prefix).arg(k))->text();
    return texts;
}

TextBox* WtBox(QDialog* dlg) { return Child<TextBox>(dlg, "txtWtNP2_9"); }
TextBox* MuBox(QDialog* dlg) { return Child<TextBox>(dlg, "txtMuNP2_9"); }
// Takes k from 1 to 9, where 9 is Your Values.
OptionButton* Row(QDialog* dlg, int k) { return Child<OptionButton>(dlg, QString("optNP2_%1").arg(k)); }

}  // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per table row.
class BackfillTest : public QObject {
    Q_OBJECT
private slots:
    void opening_data();
    void opening();
    void rowsFillTheBoxes();
    void unitSwitchRewritesWeightsOnly();
    void continueCases_data();
    void continueCases();
    void typedValuesOfAnotherRowAreDiscarded();
    void screenshot_data();
    void screenshot();
};

void BackfillTest::opening_data()
{
    QTest::addColumn<int>("unitWt");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("weights");
    QTest::addColumn<QString>("boxWt");
    QTest::newRow("Lb / Ft ^ 3") << 1 << "Lb / Ft ^ 3"
                                 << QStringList{"100", "115", "120", "120", "130", "115", "100", "105"} << "120";
    // The same weights multiplied by 16.01846 and rounded to whole numbers: 100 gives 1601.8,
    // shown as 1602, and 120 gives 1922.2, shown as 1922.
    QTest::newRow("kg / m ^ 3") << 2 << "kg / m ^ 3"
                                << QStringList{"1602", "1842", "1922", "1922", "2082", "1842", "1602", "1682"}
                                << "1922";
}

void BackfillTest::opening()
{
    QFETCH(int, unitWt);
    QFETCH(QString, heading);
    QFETCH(QStringList, weights);
    QFETCH(QString, boxWt);
    IOWA d = Started(unitWt);
    // A failing QCOMPARE returns from the callback only, not from the test slot, so what follows
    // OverMenu still runs.
    const bool closed = OverMenu(ChooseBackfill, d, [&](QDialog* dlg) {
        QCOMPARE(dlg->windowTitle(), QString("Backfill Material"));
        // At 15 twips to the pixel, 500 twips are 33.3 pixels, cut to 33.
        QCOMPARE(dlg->frameGeometry().topLeft(), QPoint(33, 0));  // 500 twips from the left, at the top
        QCOMPARE(Child<QLabel>(dlg, "lblUnitsOfWtNP2")->text(), heading);
        QCOMPARE(Column(dlg, "lblWtNP2_"), weights);
        QCOMPARE(Column(dlg, "lblMuNP2_"),
                 (QStringList{"0.1650", "0.1650", "0.1650", "0.1300", "0.1100", "0.1500", "0.1650", "0.1924"}));
        QStringList names;
        for (int k = 4; k <= 12; ++k) names << Child<QLabel>(dlg, QString("Label%1").arg(k))->text();
        QCOMPARE(names, (QStringList{"Dry Sand", "Ordinary (Damp) Sand", "Wet Sand", "Damp Clay", "Saturated Clay",
                                     "Saturated Topsoil", "Sand and Damp Topsoil",
                                     "Granular Materials Without Cohesion", "Your Values"}));
        QCOMPARE(Child<QLabel>(dlg, "Label2")->text(), QString::fromUtf8("κμ"));
        QVERIFY(!Child<QLabel>(dlg, "Image1")->pixmap().isNull());
        QVERIFY(Row(dlg, 3)->isChecked());
        QVERIFY(Child<OptionButton>(dlg, unitWt == 1 ? "optEnglish" : "optMetric")->isChecked());
        QCOMPARE(WtBox(dlg)->text(), boxWt);
        QCOMPARE(MuBox(dlg)->text(), QString("0.1650"));
        // Focus arrives through the event loop after the window is shown, so this check polls
        // instead of comparing once.
        QTRY_COMPARE(Focused(), QString("txtWtNP2_9"));
        QCOMPARE(WtBox(dlg)->selectedText(), boxWt);
        // Leaving with Escape must count as closed as well, which the check after the callback
        // relies on.
        QTest::keyClick(WtBox(dlg), Qt::Key_Escape);
    });
    QVERIFY(closed);
}

// A row click shows its pair in the boxes; Your Values takes over what they
// show, without checking it.
void BackfillTest::rowsFillTheBoxes()
{
    IOWA d = Started();
    OverMenu(ChooseBackfill, d, [&](QDialog* dlg) {
        QTest::mouseClick(Row(dlg, 4), Qt::LeftButton);
        // The option changes with the click itself, not only on Continue.
        QCOMPARE(int(d.Opt(OptBackfill)), 4);
        QCOMPARE(WtBox(dlg)->text(), QString("120"));
        QCOMPARE(MuBox(dlg)->text(), QString("0.1300"));
        QCOMPARE(Focused(), QString("txtWtNP2_9"));
        QTest::mouseClick(Row(dlg, 9), Qt::LeftButton);
        QCOMPARE(int(d.Opt(OptBackfill)), 9);
        QCOMPARE(d.BackfillUnitWt[9], 120.0f);
        QCOMPARE(d.KappaMu[9], 0.13f);
        QCOMPARE(WtBox(dlg)->text(), QString("120"));
        QCOMPARE(MuBox(dlg)->text(), QString("0.1300"));
        QCOMPARE(Focused(), QString("txtWtNP2_9"));

        // Typed values are taken over unchecked when Your Values is clicked.
        QTest::mouseClick(Row(dlg, 8), Qt::LeftButton);
        QCOMPARE(MuBox(dlg)->text(), QString("0.1924"));
        TypeInto(dlg, "txtWtNP2_9", "-5");
        TypeInto(dlg, "txtMuNP2_9", "0.25");
        QTest::mouseClick(Row(dlg, 9), Qt::LeftButton);
        QCOMPARE(d.BackfillUnitWt[9], -5.0f);
        QCOMPARE(d.KappaMu[9], 0.25f);
        // The box is rewritten from the stored number with four decimals, so the typed 0.25 comes
        // back as 0.2500.
        QCOMPARE(MuBox(dlg)->text(), QString("0.2500"));
        // With row 9 selected, typing alone is not checked here; Continue is what must carry the 0
        // into the record, replacing the -5.
        TypeInto(dlg, "txtWtNP2_9", "0");
        PressButton(dlg, "btnContinue");
    });
    QCOMPARE(d.BackfillUnitWt[9], 0.0f);
}

void BackfillTest::unitSwitchRewritesWeightsOnly()
{
    IOWA d = Started();
    OverMenu(ChooseBackfill, d, [&](QDialog* dlg) {
        // Row 3 is selected, so 77 and 0.3 are only text in the boxes and belong to no row.
        TypeInto(dlg, "txtWtNP2_9", "77");
        TypeInto(dlg, "txtMuNP2_9", "0.3");
        QTest::mouseClick(Child<OptionButton>(dlg, "optMetric"), Qt::LeftButton);
        QCOMPARE(int(d.Opt(OptUnitWtUnits)), 2);
        QCOMPARE(Child<QLabel>(dlg, "lblUnitsOfWtNP2")->text(), QString("kg / m ^ 3"));
        QCOMPARE(Column(dlg, "lblWtNP2_").first(), QString("1602"));
        QCOMPARE(WtBox(dlg)->text(), QString("1922"));  // Wet Sand in kg/m3, the typed 77 replaced
        // Still 0.3 and not 0.3000: the unit switch does not even reformat this box.
        QCOMPARE(MuBox(dlg)->text(), QString("0.3"));   // untouched
        QCOMPARE(Focused(), QString("txtWtNP2_9"));
        QCOMPARE(WtBox(dlg)->selectedText(), QString("1922"));
        QTest::mouseClick(Child<OptionButton>(dlg, "optEnglish"), Qt::LeftButton);
        QCOMPARE(WtBox(dlg)->text(), QString("120"));
        QCOMPARE(Column(dlg, "lblWtNP2_").last(), QString("105"));
        PressButton(dlg, "btnContinue");
    });
    QCOMPARE(int(d.Opt(OptUnitWtUnits)), 1);
    // Weights are held in Lb / Ft ^ 3 whatever unit is shown. Had the switch back gone through the
    // rounded 1922, the result would be about 119.987, which QCOMPARE's float tolerance tells
    // apart from 120.
    QCOMPARE(d.BackfillUnitWt[3], 120.0f);
}

void BackfillTest::continueCases_data()
{
    QTest::addColumn<int>("unitWt");
    QTest::addColumn<QString>("weight");  // typed with Your Values selected
    QTest::addColumn<QString>("mu");
    QTest::addColumn<QString>("message");  // "" when the dialog closes
    QTest::addColumn<QString>("focus");
    // In Lb / Ft ^ 3 in every case, which is why the metric cases divide by 16.01846: 2000 kg / m
    // ^ 3 is stored as about 124.86.
    QTest::addColumn<float>("storedWt");  // row 9 after Continue
    QTest::addColumn<float>("storedMu");
    QTest::addColumn<QString>("boxWt");  // the boxes after Continue
    QTest::addColumn<QString>("boxMu");

    // Row 9 starts as Wet Sand's pair, 120 and 0.165; clicking Your Values
    // takes over the boxes, 1922 kg/m3 being a little under 120 lb/ft3.
    QTest::newRow("2000 kg/m3 kept") << 2 << "2000"
                                     << "0.2"
                                     << ""
                                     << "" << 2000.0f / 16.01846f << 0.2f << "2000"
                                     << "0.2000";
    QTest::newRow("weight 0 accepted") << 1 << "0"
                                       << "0.2"
                                       << ""
                                       << "" << 0.0f << 0.2f << "0"
                                       << "0.2000";
    QTest::newRow("no number as weight reads 0") << 1 << "abc"
                                                 << "0.15"
                                                 << ""
                                                 << "" << 0.0f << 0.15f << "0"
                                                 << "0.1500";
    // A refused value that fits a float is still stored and reformatted in its box; the refusal
    // only keeps the dialog open.
    QTest::newRow("weight -5 refused") << 1 << "-5"
                                       << "0.2" << WeightNegative << "txtWtNP2_9" << -5.0f << 0.2f << "-5"
                                       << "0.2000";
    // Both values are bad, yet one message is expected, the one about the weight.
    QTest::newRow("weight checked first") << 1 << "-5"
                                          << "0" << WeightNegative << "txtWtNP2_9" << -5.0f << 0.0f << "-5"
                                          << "0.0000";
    QTest::newRow("kappa-mu 0 refused") << 1 << "120"
                                        << "0" << MuNotPositive << "txtMuNP2_9" << 120.0f << 0.0f << "120"
                                        << "0.0000";
    QTest::newRow("kappa-mu abc refused") << 1 << "120"
                                          << "abc" << MuNotPositive << "txtMuNP2_9" << 120.0f << 0.0f << "120"
                                          << "0.0000";
    // The check goes by the four decimals shown, not by the stored number: 0.00004 is above zero
    // but shows as 0.0000, so it is refused.
    QTest::newRow("kappa-mu showing 0.0000 refused")
        << 1 << "120"
        << "0.00004" << MuNotPositive << "txtMuNP2_9" << 120.0f << 0.00004f << "120"
        << "0.0000";
    // Rounding up to 0.0001 lets this pass. The float nearest to 0.00005 lies slightly below it,
    // so formatting that rounds the exact binary value would show 0.0000 instead.
    QTest::newRow("kappa-mu 0.00005 shows 0.0001") << 1 << "120"
                                                   << "0.00005"
                                                   << ""
                                                   << "" << 120.0f << 0.00005f << "120"
                                                   << "0.0001";
    // Too large for a float: refused before the checks, nothing stored, the
    // boxes keep what was typed.
    // The limit in the unit typed: a weight in Lb / Ft ^ 3 must also show in
    // kg / m ^ 3.
    const QString tooLargeLb =
        "The Unit Weight Of Soil value is too large: it must not exceed 2.124313E+37 Lb / Ft ^ 3";
    // The kappa-mu of 0 would also be refused, but its box stays at 0 rather than 0.0000, which
    // shows that neither value was stored or reformatted.
    QTest::newRow("weight 1e39") << 1 << "1e39"
                                 << "0" << tooLargeLb << "txtWtNP2_9" << 120.0f << 0.165f << "1e39"
                                 << "0";
    // The size of both values is tested before the sign of either, so the -5 draws no message and
    // is not stored. The record keeps what the click on Your Values took over, 1922 / 16.01846.
    QTest::newRow("kappa-mu 1e39") << 2 << "-5"
                                   << "1e39" << TooLargeMessage("Kappa-Mu product") << "txtMuNP2_9"
                                   << 1922.0f / 16.01846f << 0.165f << "-5"
                                   << "1e39";
    // 3e38 fits a float, but times 16.01846 it is about 4.8e39 and does not. The limit is
    // therefore the largest float divided by the factor, 3.402823E+38 / 16.01846 = 2.124313E+37.
    QTest::newRow("3e38 lb/ft3 would overflow in kg/m3")
        << 1 << "3e38"
        << "0.2" << tooLargeLb << "txtWtNP2_9" << 120.0f << 0.165f << "3e38"
        << "0.2";
    QTest::newRow("1e39 kg/m3")
        << 2 << "1e39"
        << "0.2"
        << "The Unit Weight Of Soil value is too large: it must not exceed 3.402823E+38 kg / m ^ 3"
        << "txtWtNP2_9" << 1922.0f / 16.01846f << 0.165f << "1e39"
        << "0.2";
    // Beyond the float range on the negative side, so it gets the message about the sign instead
    // of the one about size, and still nothing is stored.
    QTest::newRow("kappa-mu -1e39 is not positive")
        << 1 << "120"
        << "-1e39" << MuNotPositive << "txtMuNP2_9" << 120.0f << 0.165f << "120"
        << "-1e39";
}

void BackfillTest::continueCases()
{
    QFETCH(int, unitWt);
    QFETCH(QString, weight);
    QFETCH(QString, mu);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(float, storedWt);
    QFETCH(float, storedMu);
    QFETCH(QString, boxWt);
    QFETCH(QString, boxMu);

    IOWA d = Started(unitWt);
    // Lives outside the callback, so the count below also covers the second Continue: the
    // corrected values must raise no further message.
    MsgRecorder msgs;
    const bool closed = OverMenu(ChooseBackfill, d, [&](QDialog* dlg) {
        QTest::mouseClick(Row(dlg, 9), Qt::LeftButton);
        TypeInto(dlg, "txtWtNP2_9", weight);
        TypeInto(dlg, "txtMuNP2_9", mu);
        PressButton(dlg, "btnContinue");
        // Must be read before the correction below, which overwrites row 9 with 100 and 0.1.
        QCOMPARE(d.BackfillUnitWt[9], storedWt);
        QCOMPARE(d.KappaMu[9], storedMu);
        QCOMPARE(WtBox(dlg)->text(), boxWt);
        QCOMPARE(MuBox(dlg)->text(), boxMu);
        if (message.isEmpty()) return;
        QVERIFY(dlg->isVisible());
        QCOMPARE(Focused(), focus);
        auto* box = Child<TextBox>(dlg, focus);
        QCOMPARE(box->selectedText(), box->text());
        // Corrected, the dialog closes.
        TypeInto(dlg, "txtWtNP2_9", "100");
        TypeInto(dlg, "txtMuNP2_9", "0.1");
        // Return in the box has to act like the Continue button.
        QTest::keyClick(MuBox(dlg), Qt::Key_Return);
    });
    QVERIFY(closed);
    QCOMPARE(int(msgs.shown.size()), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(msgs.shown[0].text, message);
        QCOMPARE(msgs.shown[0].title, Title);
        QVERIFY(msgs.shown[0].icon == MsgIcon::Error);
    }
    // Holds for every case: whatever was typed, the dialog leaves a weight that is finite in both
    // units and a positive kappa-mu.
    QVERIFY(std::isfinite(d.BackfillUnitWt[9]) && std::isfinite(d.BackfillUnitWt[9] * d.UnitWtFactor[2]));
    QVERIFY(d.KappaMu[9] > 0);
}

void BackfillTest::typedValuesOfAnotherRowAreDiscarded()
{
    // Starts on row 1, Dry Sand, whose pair is 100 and 0.1650.
    IOWA d = Started(1, 1);
    OverMenu(ChooseBackfill, d, [&](QDialog* dlg) {
        TypeInto(dlg, "txtWtNP2_9", "1e39");
        TypeInto(dlg, "txtMuNP2_9", "-1");
        PressButton(dlg, "btnContinue");
    });
    // Neither the oversized weight nor the negative kappa-mu keeps the dialog open, since they
    // were typed while a fixed row was selected.
    QCOMPARE(d.BackfillUnitWt[1], 100.0f);
    OverMenu(ChooseBackfill, d, [&](QDialog* dlg) {
        QCOMPARE(WtBox(dlg)->text(), QString("100"));
        QCOMPARE(MuBox(dlg)->text(), QString("0.1650"));
        // A value no float holds is refused already when Your Values takes it.
        MsgRecorder msgs;
        TypeInto(dlg, "txtMuNP2_9", "1e39");
        QTest::mouseClick(Row(dlg, 9), Qt::LeftButton);
        QCOMPARE(int(msgs.shown.size()), 1);
        QCOMPARE(msgs.shown[0].text, TooLargeMessage("Kappa-Mu product"));
        QCOMPARE(Focused(), QString("txtMuNP2_9"));
        // The row change stands although its values were refused, so the correction below is made
        // with row 9 selected.
        QCOMPARE(int(d.Opt(OptBackfill)), 9);
        QCOMPARE(d.KappaMu[9], 0.165f);  // row 9 as it started, a copy of Dry Sand
        TypeInto(dlg, "txtMuNP2_9", "0.2");
        PressButton(dlg, "btnContinue");
    });
    // The weight comes from the box, which was showing Dry Sand's 100 when Your Values was
    // clicked.
    QCOMPARE(d.BackfillUnitWt[9], 100.0f);
    QCOMPARE(d.KappaMu[9], 0.2f);
}

void BackfillTest::screenshot_data()
{
    QTest::addColumn<int>("unitWt");
    QTest::newRow("Lb / Ft ^ 3") << 1;
    QTest::newRow("kg / m ^ 3") << 2;
}

void BackfillTest::screenshot()
{
    QFETCH(int, unitWt);
    // Row 9 is selected, and both units are drawn because the metric weights are a digit wider.
    IOWA d = Started(unitWt, 9);
    OverMenu(ChooseBackfill, d, [&](QDialog* dlg) {
        VerifyNoLabelClips(dlg);
        // A button narrower than its size hint would cut off its caption.
        for (auto* option : dlg->findChildren<OptionButton*>())
            QVERIFY2(option->sizeHint().width() <= option->width(), qPrintable(option->objectName()));
        // Each column's cells stand in one line with their heading.
        for (const char* prefix : {"lblWtNP2_", "lblMuNP2_", "Label"}) {
            // The material names of rows 1 to 8 are Label4 to Label11, so that column counts from
            // 4; Label12, the name of row 9, is compared separately below.
            const int first = QString(prefix) == "Label" ? 4 : 1;
            const int left = Child<QWidget>(dlg, QString("%1%2").arg(prefix).arg(first))->x();
            for (int k = first; k < first + 8; ++k)
                QCOMPARE(Child<QWidget>(dlg, QString("%1%2").arg(prefix).arg(k))->x(), left);
        }
        QCOMPARE(WtBox(dlg)->x(), Child<QWidget>(dlg, "lblWtNP2_1")->x());
        QCOMPARE(MuBox(dlg)->x(), Child<QWidget>(dlg, "lblMuNP2_1")->x());
        QCOMPARE(Child<QWidget>(dlg, "Label12")->x(), Child<QWidget>(dlg, "Label4")->x());
        Shoot(dlg, unitWt == 1 ? "frmMu.png" : "frmMu_metric.png");
        PressButton(dlg, "btnContinue");
    });
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(BackfillTest)
#include "frmMu_test.moc"
