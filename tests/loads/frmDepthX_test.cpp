/*
 * Checks the burial depth dialog: what it shows on opening, which ranges Continue accepts, and how
 * it refuses the others. OverMenu runs ChooseDepthRange on a record from Started and hands the
 * open dialog to a lambda, which types, presses and compares while the dialog lives. Slots 1, 2
 * and 3 hold start, end and increment, in the display unit in DepthDisp and in inches in DepthIn.
 * A failing QCOMPARE inside a lambda returns from the lambda alone, so the checks after OverMenu
 * still run.
 */
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "design/startvalues.h"
#include "loadfixture.h"
#include "loads/frmDepthX.h"

namespace {

const QString Title = "Burial Depth Data";
const QString FootStart = "Starting Burial Depth must be at least one foot deep.";
// The message rounds up. The limit itself is 12 inches, so 0.3048 m and 0.305 m are accepted
// although they are below 0.31.
const QString MetreStart = "Starting Burial Depth must be at least 0.31 m deep.";
const QString EndBelow = "Ending Burial Depth must be at least as deep as the Starting Burial Depth";
const QString Increment = "Incremental Depth value must be positve";
const QString TooSmallStep = "Incremental Depth value is too small to advance the depths of this range";

// The unit must be set before SetStartValues, because the starting range depends on it: 2, 30, 2
// in feet but 0.5, 9, 0.5 in metres.
IOWA Started(int depthUnits = 1)
{
    IOWA d{};
    LoadDefaultOptions(d);
    d.Opt(OptDepthUnits) = static_cast<int16_t>(depthUnits);
    SetStartValues(d);
    return d;
}

TextBox* Box(QDialog* dlg, int k) { return Child<TextBox>(dlg, QString("txtXH%1").arg(k)); }

}  // namespace

class DepthTest : public QObject {
    Q_OBJECT
private slots:
    void opening_data();
    void opening();
    void continueCases_data();
    void continueCases();
    void screenshot_data();
    void screenshot();
};

void DepthTest::opening_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("feetRange");  // the range started in feet, then shown in metres
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("feet") << 1 << false << "Depth of burial, Ft" << QStringList{"2", "30", "2"};
    QTest::newRow("metres") << 2 << false << "Depth of burial, m" << QStringList{"0.5", "9", "0.5"};
    // The range keeps its inches when the unit changes, so it shows uneven metres: 24 / 39.37 is
    // 0.6096 and 360 / 39.37 is 9.144.
    QTest::newRow("24 in to 360 in in metres")
        << 2 << true << "Depth of burial, m" << QStringList{"0.6096", "9.144", "0.6096"};
}

void DepthTest::opening()
{
    QFETCH(int, units);
    QFETCH(bool, feetRange);
    QFETCH(QString, title);
    QFETCH(QStringList, boxes);
    IOWA d = Started(units);
    if (feetRange) {
        // As the display options leave it when the unit changes to metres.
        for (int k = 1; k <= 3; ++k) d.DepthIn[k] = k == 2 ? 360.0f : 24.0f;
        for (int k = 1; k <= 3; ++k) d.DepthDisp[k] = d.DepthIn[k] / d.DepthUnitFactor[2];
    }
    MsgRecorder msgs;
    const bool closed = OverMenu(ChooseDepthRange, d, [&](QDialog* dlg) {
        QCOMPARE(dlg->windowTitle(), QString("Depth of Burial"));
        QCOMPARE(Child<QLabel>(dlg, "lblDepthXTitle")->text(), title);
        for (int k = 1; k <= 3; ++k) QCOMPARE(Box(dlg, k)->text(), boxes[k - 1]);
        // Retries for a while, since the focus may arrive only after the window has become active.
        QTRY_COMPARE(Focused(), QString("txtXH1"));
        QCOMPARE(Box(dlg, 1)->selectedText(), boxes[0]);
        QTest::keyClick(Box(dlg, 1), Qt::Key_Tab);
        QCOMPARE(Focused(), QString("txtXH2"));
        QTest::keyClick(Box(dlg, 2), Qt::Key_Tab);
        QTest::keyClick(Box(dlg, 3), Qt::Key_Tab);
        QCOMPARE(Focused(), QString("btnContinue"));
        // Return goes to whichever widget has the focus, here the Continue button, and closes the
        // dialog with the values untouched.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QVERIFY(closed);
    QCOMPARE(int(msgs.shown.size()), 0);
    const float f = d.DepthUnitFactor[units];
    // Depths are multiplied by their factor to get inches, the reverse of the division that
    // produces the display value. With feet, 12 * 2 gives 24 and 12 * 30 gives 360.
    for (int k = 1; k <= 3; ++k) QCOMPARE(d.DepthIn[k], f * d.DepthDisp[k]);
    if (units == 1) {
        QCOMPARE(d.DepthIn[1], 24.0f);
        QCOMPARE(d.DepthIn[2], 360.0f);
    }
}

void DepthTest::continueCases_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");    // "" when the dialog closes
    QTest::addColumn<int>("focus");          // the box refused
    QTest::addColumn<QList<float>>("disp");  // DepthDisp after Continue

    QTest::newRow("feet: a start of 1 is one foot")
        << 1 << QStringList{"1", "30", "2"} << "" << 0 << QList<float>{1, 30, 2};
    // 0.99 ft is 11.88 in, just under the limit. The refused value is stored all the same, so disp
    // holds 0.99.
    QTest::newRow("feet: 0.99 refused") << 1 << QStringList{"0.99", "30", "2"} << FootStart << 1
                                        << QList<float>{0.99f, 30, 2};
    QTest::newRow("feet: no number refused in the first box")
        << 1 << QStringList{"abc", "30", "2"} << FootStart << 1 << QList<float>{0, 30, 2};
    QTest::newRow("metres: 0.3 refused with 0.31 m")
        << 2 << QStringList{"0.3", "9", "0.5"} << MetreStart << 1 << QList<float>{0.3f, 9, 0.5f};
    // The edge case for rounding: 0.3048 m has to come out as no less than 12 in after the float
    // multiplication.
    QTest::newRow("metres: 0.3048 is 12 in")
        << 2 << QStringList{"0.3048", "9", "0.5"} << "" << 0 << QList<float>{0.3048f, 9, 0.5f};
    QTest::newRow("metres: 0.305") << 2 << QStringList{"0.305", "9", "0.5"} << "" << 0 << QList<float>{0.305f, 9, 0.5f};
    QTest::newRow("metres: 0.31") << 2 << QStringList{"0.31", "9", "0.5"} << "" << 0 << QList<float>{0.31f, 9, 0.5f};
    QTest::newRow("end equal to the start") << 1 << QStringList{"5", "5", "1"} << "" << 0 << QList<float>{5, 5, 1};
    QTest::newRow("end below the start") << 1 << QStringList{"5", "4.9", "1"} << EndBelow << 2
                                         << QList<float>{5, 4.9f, 1};
    // All three boxes are wrong here, and only the start is reported.
    QTest::newRow("start checked before the end")
        << 1 << QStringList{"0.5", "0.1", "0"} << FootStart << 1 << QList<float>{0.5f, 0.1f, 0};
    QTest::newRow("increment 0") << 1 << QStringList{"2", "30", "0"} << Increment << 3 << QList<float>{2, 30, 0};
    QTest::newRow("increment below 0") << 2 << QStringList{"1", "9", "-0.5"} << Increment << 3
                                       << QList<float>{1, 9, -0.5f};
    // A step past the end is allowed; what matters is that it moves the depth.
    QTest::newRow("increment larger than the range")
        << 1 << QStringList{"2", "3", "100"} << "" << 0 << QList<float>{2, 3, 100};
    // An increment that cannot move the last depth would repeat it forever.
    QTest::newRow("increment too small to move a depth")
        << 1 << QStringList{"2", "30", "0.00000001"} << TooSmallStep << 3 << QList<float>{2, 30, 0.00000001f};
    // The end is about 1.2e9 in, where neighbouring floats are 128 apart. A step of 12 in is under
    // half of that and is lost; the 192 in of the next row is not.
    QTest::newRow("a foot cannot move 100000001 ft")
        << 1 << QStringList{"100000000", "100000001", "1"} << TooSmallStep << 3 << QList<float>{1e8f, 100000001.0f, 1};
    QTest::newRow("16 ft moves 100000001 ft")
        << 1 << QStringList{"100000000", "100000001", "16"} << "" << 0 << QList<float>{1e8f, 100000001.0f, 16};
    // Too large for a float, in the box order, before the checks: nothing
    // stored. The limit is in the unit typed, the depths being kept in inches.
    QTest::newRow("1e39 in the second box")
        << 1 << QStringList{"0", "1e39", "2"}
        << "The Ending Burial Depth is too large: it must not exceed 2.835686E+37 Ft" << 2 << QList<float>{2, 30, 2};
    // 1e38 fits a float, but 12 times it does not. The limit is the largest float divided by the
    // factor: 3.402823e38 / 12 is 2.835686e37.
    QTest::newRow("1e38 ft overflows in inches")
        << 1 << QStringList{"1e38", "1e38", "1"}
        << "The Starting Burial Depth is too large: it must not exceed 2.835686E+37 Ft" << 1 << QList<float>{2, 30, 2};
    // Times 12 this stays just under the largest float, so it passes as an increment.
    QTest::newRow("2.835686e37 ft, the limit")
        << 1 << QStringList{"2", "30", "2.835686e37"} << "" << 0 << QList<float>{2, 30, 2.835686e37f};
    QTest::newRow("1e38 m overflows in inches")
        << 2 << QStringList{"1e38", "1e38", "1"}
        << "The Starting Burial Depth is too large: it must not exceed 8.643171E+36 m" << 1
        << QList<float>{0.5f, 9, 0.5f};
    QTest::newRow("3e38 ft overflows in inches")
        << 1 << QStringList{"2", "30", "3e38"}
        << "The Incremental Depth value is too large: it must not exceed 2.835686E+37 Ft" << 3
        << QList<float>{2, 30, 2};
    QTest::newRow("1e999 in the first box")
        << 1 << QStringList{"1e999", "30", "2"}
        << "The Starting Burial Depth is too large: it must not exceed 2.835686E+37 Ft" << 1 << QList<float>{2, 30, 2};
    // An increment below the most negative float is not positive either; it
    // stands as 0 while the dialog stays.
    QTest::newRow("increment -1e39") << 1 << QStringList{"2", "30", "-1e39"} << Increment << 3
                                     << QList<float>{2, 30, 0};
}

void DepthTest::continueCases()
{
    QFETCH(int, units);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(int, focus);
    QFETCH(QList<float>, disp);

    IOWA d = Started(units);
    MsgRecorder msgs;
    const bool closed = OverMenu(ChooseDepthRange, d, [&](QDialog* dlg) {
        // The boxes are filled through TypeInto under their object names, in the order start, end,
        // increment.
        for (int k = 1; k <= 3; ++k) TypeInto(dlg, QString("txtXH%1").arg(k), texts[k - 1]);
        PressButton(dlg, "btnContinue");
        const float f = d.DepthUnitFactor[units];
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(d.DepthDisp[k], disp[k - 1]);
            QCOMPARE(d.DepthIn[k], f * disp[k - 1]);
            QCOMPARE(Box(dlg, k)->text(), texts[k - 1]);  // typed texts stay
        }
        // Accepted rows end here, as there is no refusal to look at and nothing to correct.
        if (message.isEmpty()) return;
        QVERIFY(dlg->isVisible());
        QCOMPARE(Focused(), QString("txtXH%1").arg(focus));
        QCOMPARE(Box(dlg, focus)->selectedText(), texts[focus - 1]);
        // Correcting the box refused checks all three again from the top.
        const QStringList good = units == 1 ? QStringList{"2", "30", "2"} : QStringList{"0.5", "9", "0.5"};
        // Only the refused box gets a good value; the others keep the row's texts. A row with a
        // second fault is therefore refused again: 0.5, 0.1, 0 becomes 2, 0.1, 0 and fails on the
        // end.
        TypeInto(dlg, QString("txtXH%1").arg(focus), good[focus - 1]);
        QTest::keyClick(Box(dlg, focus), Qt::Key_Return);
    });
    // An accepted row shows no message. A refused row shows one, plus a second if the corrected
    // entry was refused too and the dialog stayed open.
    QCOMPARE(int(msgs.shown.size()), message.isEmpty() ? 0 : 1 + (closed ? 0 : 1));
    if (!message.isEmpty()) {
        QCOMPARE(msgs.shown[0].text, message);
        QCOMPARE(msgs.shown[0].title, Title);
        QVERIFY(msgs.shown[0].icon == MsgIcon::Error);
    }
    // Whatever the row, the range left behind is one the tables can run over.
    if (closed) {
        QVERIFY(d.DepthIn[1] >= 12);
        QVERIFY(d.DepthIn[2] >= d.DepthIn[1]);
        // Adding the increment must change the float sum, or a loop over the depths would never
        // pass the end. With 360 and 24, 384.5 differs from 360.5.
        QVERIFY(d.DepthIn[2] + 0.5f + d.DepthIn[3] != d.DepthIn[2] + 0.5f);
    }
}

void DepthTest::screenshot_data()
{
    QTest::addColumn<int>("units");
    QTest::newRow("Ft") << 1;
    QTest::newRow("m") << 2;
}

void DepthTest::screenshot()
{
    QFETCH(int, units);
    IOWA d = Started(units);
    OverMenu(ChooseDepthRange, d, [&](QDialog* dlg) {
        VerifyNoLabelClips(dlg);
        // The three boxes must share one left edge.
        for (int k = 1; k <= 3; ++k) QCOMPARE(Box(dlg, k)->x(), Box(dlg, 1)->x());
        const QPoint offset = dlg->frameGeometry().center() - dlg->parentWidget()->frameGeometry().center();
        QVERIFY(offset.manhattanLength() <= 4);
        // Each unit gets its own file name, so the second row does not overwrite the first
        // picture.
        Shoot(dlg, units == 1 ? "frmDepthX.png" : "frmDepthX_m.png");
        // The starting range is valid, so Continue closes the dialog and lets OverMenu finish.
        PressButton(dlg, "btnContinue");
    });
}

// As the class is declared in this .cpp, its moc output is included below it.
QTEST_MAIN(DepthTest)
#include "frmDepthX_test.moc"
