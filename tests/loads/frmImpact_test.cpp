// The impact factor dialog, opened through its launcher over a stand-in menu:
// what it shows in either depth unit, where its table's rules stand, what
// LostFocus and Continue store and refuse, and a factor reaching the printed
// load table.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <map>

#include "design/iowa.h"
#include "loads/frmImpact.h"
#include "loadfixture.h"
#include "platform/numberbox.h"
#include "platform/textbox.h"
#include "platform/textout.h"
#include "platform/twips.h"
#include "results/report.h"
#include "leavedialog.h"
#include "testkit.h"

namespace {

// Expected both as the dialog's window title and as the title of each message box that
// continueStoresThenChecks inspects.
const QString Title = "Impact Factor";
const QString NotPositive = "The Impact Factor must be a positive value";
const QStringList FtBands{"H = 1.00 to 2.00 Ft.", "H = 2.01 to 3.00 Ft.", "H > 3.00 Ft."};
// The same three bands as in FtBands, converted and rounded to hundredths: 2.00 Ft is 0.61 m and
// 3.00 Ft is 0.91 m. Each later range starts one hundredth above the end of the one before, so the
// two lists must be changed together.
const QStringList MBands{"H = 0.30 to 0.61 m", "H = 0.62 to 0.91 m", "H > 0.91 m"};
// The static factor: no way through the dialog may write it.
constexpr double StaticSentinel = 0.75;

// Builds a fresh record for each test or data row, so no test depends on what another one stored.
// depthUnits is 1 for feet and 2 for metres. Slots 1 to 3 of ImpactFactor keep the start values
// 1.35, 1.15 and 1.0 that several tests rely on; slot 4 gets the sentinel, checked again after the
// dialog has run.
IOWA Started(int depthUnits = 1)
{
    IOWA d = StartRecord({10});
    d.Opt(OptDepthUnits) = static_cast<int16_t>(depthUnits);
    d.ImpactFactor[4] = StaticSentinel;
    return d;
}

QString BoxName(int k) { return QString("txtDIF_%1").arg(k); }
TextBox* Box(QWidget* dlg, int k) { return Child<TextBox>(dlg, BoxName(k)); }

// qGray runs from 0 to 255, so the limit of 96 accepts black and dark grey but not a light
// background. The coordinates must lie inside the image, because QImage::pixel gives no meaningful
// colour outside it.
bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 96; }

// The texts of the printed line whose first text is depth, blanks and bars
// left out.
QStringList PrintedRow(const RecordingTextOut& out, const QString& depth)
{
    // The key is page, then line, so the search below goes through the report from top to bottom
    // and the first matching row wins. Texts sharing a line stay in the order they were recorded.
    std::map<std::pair<int, int>, QStringList> lines;
    for (const auto& item : out.items) {
        const QString text = item.text.trimmed();
        if (!text.isEmpty() && !item.bar) lines[{item.page, item.line}] << text;
    }
    for (const auto& [where, texts] : lines)
        if (texts.value(0) == depth) return texts;
    // A depth that was not printed gives an empty list rather than a failure. Callers that compare
    // two results must therefore also check their size, since two missing rows would compare
    // equal.
    return {};
}

}  // namespace

// Each test drives the dialog by key presses and clicks inside a callback given to OverMenu, then
// reads the record the dialog was opened on. QtTest pairs a function with the one of the same name
// ending in _data and runs it once per row, so the two must be renamed together and the QFETCH
// names must match the columns.
class ImpactDialogTest : public QObject {
    Q_OBJECT
private slots:
    void opening_data();
    void opening();
    void nextOpeningShowsTheStoredFactorsInTheCurrentUnit();
    void lostFocusStoresAsTyped_data();
    void lostFocusStoresAsTyped();
    void continueStoresThenChecks_data();
    void continueStoresThenChecks();
    void bandRowsAndRules_data();
    void bandRowsAndRules();
    void factorReachesTheLoadTable();
};

void ImpactDialogTest::opening_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<QList<double>>("factors");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("bands");
    QTest::newRow("start values, Ft") << 1 << QList<double>{1.35, 1.15, 1.0} << QStringList{"1.35", "1.15", "1.00"}
                                      << FtBands;
    QTest::newRow("start values, m") << 2 << QList<double>{1.35, 1.15, 1.0} << QStringList{"1.35", "1.15", "1.00"}
                                     << MBands;
    // Rounding half to even would show 2.34 and 0.00 for the last two values, so this row tells
    // the two kinds of rounding apart. It also shows trailing zeros being added, 1.5 becoming
    // 1.50.
    QTest::newRow("own values, rounded half away")
        << 1 << QList<double>{1.5, 2.345, 0.005} << QStringList{"1.50", "2.35", "0.01"} << FtBands;
}

void ImpactDialogTest::opening()
{
    QFETCH(int, units);
    QFETCH(QList<double>, factors);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, bands);
    IOWA d = Started(units);
    // The factors in the record count from 1, the lists of the data row from 0.
    for (int k = 1; k <= 3; ++k) d.ImpactFactor[k] = factors[k - 1];

    // A failing QCOMPARE or QVERIFY in the callback returns from the callback only, not from the
    // test. The statements after OverMenu still run, which is why the result is kept and checked
    // separately.
    const bool closed = OverMenu(ChooseImpactFactors, d, [&](QDialog* dlg) {
        QCOMPARE(dlg->objectName(), QString("frmImpact"));
        QCOMPARE(dlg->windowTitle(), Title);
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(Box(dlg, k)->text(), boxes[k - 1]);
            // The mask drops the vertical alignment flags, so only horizontal centring is
            // required.
            QCOMPARE(Box(dlg, k)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
            QCOMPARE(Child<QLabel>(dlg, QString("lblRange%1").arg(k))->text(), bands[k - 1]);
            // The suggested values do not depend on the record.
            const QStringList row{Child<QLabel>(dlg, QString("lblHighway%1").arg(k))->text(),
                                  Child<QLabel>(dlg, QString("lblRailway%1").arg(k))->text(),
                                  Child<QLabel>(dlg, QString("lblRunways%1").arg(k))->text(),
                                  Child<QLabel>(dlg, QString("lblTaxiways%1").arg(k))->text()};
            const char* const highway[] = {"1.35", "1.15", "1.00"};
            QCOMPARE(row, (QStringList{highway[k - 1], "*", "1.00", "**"}));
        }
        QCOMPARE(Child<QLabel>(dlg, "lblTaxiways")->text(), QString("Taxiways, Aprons, Stands, Run-Up Pads"));
        QCOMPARE(Child<QLabel>(dlg, "lblNote1")->text(),
                 QString("*  Refer to data available from American Railway Engineering Association (AREA)."));
        QCOMPARE(Child<QLabel>(dlg, "lblNote2")->text(),
                 QString("** Refer to data available from Federal Aviation Administration (FAA)."));
        // Box 1 must have the focus with its whole text selected, since other tests start typing
        // at once and count on the keys replacing the old value.
        QCOMPARE(FocusedName(), QString("txtDIF_1"));
        QCOMPARE(Box(dlg, 1)->selectedText(), boxes[0]);

        // Centred on the menu it was opened from.
        const QPoint offset = dlg->frameGeometry().center() - dlg->parentWidget()->frameGeometry().center();
        // A few pixels are allowed because halving odd widths and heights rounds the two centres
        // differently.
        QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QString("offset %1,%2").arg(offset.x()).arg(offset.y())));
        // Pressing Continue without an edit still writes to the record: a factor of 2.345 is shown
        // as 2.35, and 2.35 is what the record holds afterwards.
        PressContinue(dlg, Press::Enter);
    });
    QVERIFY(closed);
    // Continue stores what the boxes show.
    for (int k = 1; k <= 3; ++k) QCOMPARE(d.ImpactFactor[k], boxes[k - 1].toDouble());
    QCOMPARE(d.ImpactFactor[4], StaticSentinel);
}

void ImpactDialogTest::nextOpeningShowsTheStoredFactorsInTheCurrentUnit()
{
    // 1.5 stays as typed while the dialog is open and shows as 1.50 at the
    // next opening; the bands follow a depth unit changed in between.
    IOWA d = Started(1);
    QVERIFY(OverMenu(ChooseImpactFactors, d, [](QDialog* dlg) {
        QTest::keyClicks(Box(dlg, 1), "1.5");
        // Tab takes the focus away, which is what stores the value. The text must stay 1.5 here;
        // the two-decimal form belongs to the next opening.
        QTest::keyClick(Box(dlg, 1), Qt::Key_Tab);
        QCOMPARE(Box(dlg, 1)->text(), QString("1.5"));
        // Esc acts as Continue in this dialog and not as a cancel, so the typed 1.5 is kept and
        // OverMenu reports the dialog as closed.
        PressContinue(dlg, Press::Esc);
    }));
    QCOMPARE(d.ImpactFactor[1], 1.5);

    d.Opt(OptDepthUnits) = 2;
    QVERIFY(OverMenu(ChooseImpactFactors, d, [](QDialog* dlg) {
        QCOMPARE(Box(dlg, 1)->text(), QString("1.50"));
        for (int k = 1; k <= 3; ++k) QCOMPARE(Child<QLabel>(dlg, QString("lblRange%1").arg(k))->text(), MBands[k - 1]);
        PressContinue(dlg, Press::Click);
    }));

    // Going back to feet shows that the labels follow the option at each opening and do not stay
    // with the unit used last.
    d.Opt(OptDepthUnits) = 1;
    QVERIFY(OverMenu(ChooseImpactFactors, d, [](QDialog* dlg) {
        for (int k = 1; k <= 3; ++k) QCOMPARE(Child<QLabel>(dlg, QString("lblRange%1").arg(k))->text(), FtBands[k - 1]);
        PressContinue(dlg, Press::Click);
    }));
}

void ImpactDialogTest::lostFocusStoresAsTyped_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");  // ImpactFactor(box) afterwards
    QTest::newRow("1.5 in box 1") << 1 << "1.5" << 1.5;
    QTest::newRow("2 is not shown as 2.00") << 2 << "2" << 2.0;
    QTest::newRow("1.005 keeps its digits") << 3 << "1.005" << 1.005;
    QTest::newRow("negative, not checked yet") << 3 << "-4" << -4.0;
    QTest::newRow("text without a number") << 1 << "abc" << 0.0;
    QTest::newRow("12abc") << 2 << "12abc" << 12.0;
    // No float holds these: nothing is stored, nothing is said yet.
    QTest::newRow("1e999 stores nothing") << 1 << "1e999" << 1.35;
    // 1e308 fits a double but lies far above the largest float, about 3.4e38. This row therefore
    // tests the float limit itself, while 1e999 is too large even for a double.
    QTest::newRow("1e308 stores nothing") << 2 << "1e308" << 1.15;
    QTest::newRow("-1e39 stores nothing") << 3 << "-1e39" << 1.0;
}

void ImpactDialogTest::lostFocusStoresAsTyped()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    IOWA d = Started();
    MsgRecorder msgs;
    OverMenu(ChooseImpactFactors, d, [&](QDialog* dlg) {
        // Reaching box 3 takes two Tabs, which also proves the tab order. Each box passed on the
        // way loses the focus unedited, and the loop at the end checks that its factor has not
        // changed.
        for (int k = 1; k < box; ++k) QTest::keyClick(Box(dlg, k), Qt::Key_Tab);
        QCOMPARE(FocusedName(), BoxName(box));
        QTest::keyClicks(Box(dlg, box), typed);  // replaces the selected text
        QTest::keyClick(Box(dlg, box), Qt::Key_Tab);
        // The record is read while the dialog is still open and before any Continue, so the value
        // can only have come from leaving the box. That is also why -4 is found stored here
        // although Continue would refuse it.
        QCOMPARE(d.ImpactFactor[box], stored);
        QCOMPARE(Box(dlg, box)->text(), typed);
        QVERIFY(!Box(dlg, box)->hasSelectedText());
        QCOMPARE(int(msgs.shown.size()), 0);
        QVERIFY(dlg->isVisible());
    });
    // The leading 0 is padding, so that start[k] lines up with the factors, which count from 1.
    const double start[] = {0, 1.35, 1.15, 1.0};
    for (int k = 1; k <= 3; ++k)
        if (k != box) QCOMPARE(d.ImpactFactor[k], start[k]);
    QCOMPARE(d.ImpactFactor[4], StaticSentinel);
}

// In the refusal rows the factors column matters as much as the message: a refusal does not undo
// what was stored, so the record can hold 0 or a negative factor while the dialog stays open.
void ImpactDialogTest::continueStoresThenChecks_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Press>("how");
    QTest::addColumn<QList<double>>("factors");  // ImpactFactor(1..3) afterwards
    QTest::addColumn<QString>("message");        // "" when the dialog closes
    QTest::addColumn<QString>("focus");          // the refused box

    // Each row starts from the start values 1.35, 1.15, 1.0; its texts are
    // typed over the three boxes.
    QTest::newRow("own values, Continue")
        << QStringList{"1.5", "1.25", "1.1"} << Press::Click << QList<double>{1.5, 1.25, 1.1} << ""
        << "";
    QTest::newRow("start values, Enter") << QStringList{"1.35", "1.15", "1.00"} << Press::Enter
                                         << QList<double>{1.35, 1.15, 1.0} << ""
                                         << "";
    QTest::newRow("Esc presses Continue") << QStringList{"2", "3", "4"} << Press::Esc << QList<double>{2, 3, 4} << ""
                                          << "";
    QTest::newRow("leading numbers") << QStringList{"12abc", " 1.2", "+3e0x"} << Press::Click
                                     << QList<double>{12, 1.2, 3} << ""
                                     << "";
    // Just under the largest float, 3.40282347e38, so it must be accepted. Together with the 1e39
    // and 1e308 rows it fixes the upper limit from both sides.
    QTest::newRow("largest float") << QStringList{"3.4028234e38", "1", "1"} << Press::Enter
                                   << QList<double>{3.4028234e38, 1, 1} << ""
                                   << "";

    // Not above 0: every box stored first, the first bad one reported.
    QTest::newRow("0 in box 1") << QStringList{"0", "1.15", "1.00"} << Press::Click << QList<double>{0, 1.15, 1.0}
                                << NotPositive << "txtDIF_1";
    QTest::newRow("zeros in boxes 2 and 3")
        << QStringList{"1.35", "0", "0"} << Press::Click << QList<double>{1.35, 0, 0} << NotPositive << "txtDIF_2";
    QTest::newRow("negative in box 3, Esc")
        << QStringList{"1", "1", "-1"} << Press::Esc << QList<double>{1, 1, -1} << NotPositive << "txtDIF_3";
    QTest::newRow("no number in boxes 2 and 3, Enter")
        << QStringList{"1", "abc", ""} << Press::Enter << QList<double>{1, 0, 0} << NotPositive << "txtDIF_2";
    // Positive only where the two decimals the value shows in are.
    QTest::newRow("0.004 shows 0.00") << QStringList{"1.35", "0.004", "1"} << Press::Click
                                      << QList<double>{1.35, 0.004, 1} << NotPositive << "txtDIF_2";
    QTest::newRow("1e-45 shows 0.00") << QStringList{"1e-45", "1", "1"} << Press::Enter << QList<double>{1e-45, 1, 1}
                                      << NotPositive << "txtDIF_1";
    // This value and the 0.005 of the next row lie on either side of the point where two decimals
    // turn from 0.00 to 0.01. A plain check for above 0 would let this row through, as well as
    // 0.004 and 1e-45.
    QTest::newRow("0.0049999999 shows 0.00") << QStringList{"1", "1", "0.0049999999"} << Press::Click
                                             << QList<double>{1, 1, 0.0049999999} << NotPositive << "txtDIF_3";
    QTest::newRow("0.005 shows 0.01") << QStringList{"0.005", "1", "1"} << Press::Click << QList<double>{0.005, 1, 1}
                                      << ""
                                      << "";

    // Beyond a float: that box stored nothing, the others are stored.
    const QString tooLarge = TooLargeMessage("Impact Factor");
    // The first bad box decides the message, whatever its fault. Here the overflow in box 1 is
    // reported and not the zero in box 2; in the row "zero before too large" it is the other way
    // round. In both, the overflowing box keeps its earlier factor, 1.35 or 1.15.
    QTest::newRow("1e999 in box 1 before a zero")
        << QStringList{"1e999", "0", "1"} << Press::Click << QList<double>{1.35, 0, 1} << tooLarge << "txtDIF_1";
    QTest::newRow("1e308 in box 2") << QStringList{"1.5", "1e308", "1"} << Press::Enter << QList<double>{1.5, 1.15, 1}
                                    << tooLarge << "txtDIF_2";
    // Below the most negative float: not positive, and nothing stored.
    QTest::newRow("-1e39 in box 3, Esc") << QStringList{"2", "2", "-1e39"} << Press::Esc << QList<double>{2, 2, 1.0}
                                         << NotPositive << "txtDIF_3";
    QTest::newRow("zero before too large")
        << QStringList{"0", "1e39", "1"} << Press::Click << QList<double>{0, 1.15, 1} << NotPositive << "txtDIF_1";
}

void ImpactDialogTest::continueStoresThenChecks()
{
    QFETCH(QStringList, texts);
    QFETCH(Press, how);
    QFETCH(QList<double>, factors);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    IOWA d = Started();
    MsgRecorder msgs;
    const bool closed = OverMenu(ChooseImpactFactors, d, [&](QDialog* dlg) {
        for (int k = 1; k <= 3; ++k) {
            TypeInto(dlg, BoxName(k), texts[k - 1]);
            // An empty text types no characters, so Backspace has to clear the box, and it does so
            // in one stroke only while the old text is selected. Taking one character off 1.00
            // would leave 1.0 and store 1 instead of the expected 0.
            if (texts[k - 1].isEmpty()) QTest::keyClick(Box(dlg, k), Qt::Key_Backspace);
        }
        PressContinue(dlg, how);
        // Rows without a message expect the dialog to have closed, so what follows applies to
        // refusals only: one error box, the dialog still open, and the refused box focused and
        // selected for retyping.
        if (message.isEmpty()) return;
        QCOMPARE(int(msgs.shown.size()), 1);
        QCOMPARE(msgs.shown[0].text, message);
        QCOMPARE(msgs.shown[0].title, Title);
        QVERIFY(msgs.shown[0].icon == MsgIcon::Error);
        QVERIFY(dlg->isVisible());
        QCOMPARE(FocusedName(), focus);
        auto* refused = Child<TextBox>(dlg, focus);
        QCOMPARE(refused->selectedText(), refused->text());
        // The box number is the last character of its name: txtDIF_2 gives 2, hence texts[1].
        QCOMPARE(refused->text(), texts[focus.right(1).toInt() - 1]);  // left as typed
    });
    // OverMenu must report a closed dialog exactly when no message was expected, which covers both
    // kinds of row in one check.
    QCOMPARE(closed, message.isEmpty());
    if (message.isEmpty()) QCOMPARE(int(msgs.shown.size()), 0);
    for (int k = 1; k <= 3; ++k) QCOMPARE(d.ImpactFactor[k], factors[k - 1]);
    QCOMPARE(d.ImpactFactor[4], StaticSentinel);
}

void ImpactDialogTest::bandRowsAndRules_data()
{
    QTest::addColumn<int>("units");
    QTest::newRow("Ft") << 1;
    QTest::newRow("m") << 2;
}

void ImpactDialogTest::bandRowsAndRules()
{
    QFETCH(int, units);
    IOWA d = Started(units);
    OverMenu(ChooseImpactFactors, d, [&](QDialog* dlg) {
        // The positions below are given in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips,
        // which would make the dialog 610 by 329 pixels. A wrong size would shift or cut off what
        // the later pixel checks look at.
        QCOMPARE(dlg->size(), QSize(TwipsToPixels(9150), TwipsToPixels(4935)));

        // Band label, box and table entries of a band share its row.
        const int rows[] = {0, 2520, 2880, 3240};
        for (int k = 1; k <= 3; ++k) {
            for (const QString& name : {QString("lblRange%1"), QString("txtDIF_%1"), QString("lblHighway%1"),
                                        QString("lblRailway%1"), QString("lblRunways%1"), QString("lblTaxiways%1")})
                QCOMPARE(Child<QWidget>(dlg, name.arg(k))->y(), TwipsToPixels(rows[k]));
        }

        // The rules, pixel for pixel: (x1, y1, x2, y2) in twips.
        const QImage image = dlg->grab().toImage();
        // Every entry is strictly horizontal or vertical, so one of the two loops below runs over
        // a single coordinate. Both end points are included, so the frame has to close at its
        // corners.
        const int rules[][4] = {
            {3240, 1320, 8880, 1320}, {3240, 3600, 8880, 3600},  // frame, top and bottom
            {3240, 1320, 3240, 3600}, {8880, 1320, 8880, 3600},  // frame, left and right
            {3240, 1800, 8880, 1800}, {3240, 2400, 8880, 2400},  // under the heading, under the captions
            {4440, 1800, 4440, 3600}, {5640, 1800, 5640, 3600}, {6840, 1800, 6840, 3600},  // columns
        };
        for (const auto& r : rules) {
            const int x1 = TwipsToPixels(r[0]), y1 = TwipsToPixels(r[1]);
            const int x2 = TwipsToPixels(r[2]), y2 = TwipsToPixels(r[3]);
            for (int x = x1; x <= x2; ++x)
                for (int y = y1; y <= y2; ++y)
                    QVERIFY2(Dark(image, x, y), qPrintable(QString("no rule at pixel %1,%2").arg(x).arg(y)));
        }
        // The column rules stop at the heading's rule: the heading's row is
        // one cell.
        for (int twipsX : {4440, 5640, 6840}) {
            // The scan runs strictly between the frame's top rule and the rule under the heading,
            // as both are dark themselves. At 15 twips per pixel that is 31 pixels, all dark if a
            // column rule ran through; fewer than 10 leaves room for letters of the heading that
            // happen to cross this x.
            int dark = 0;
            const int x = TwipsToPixels(twipsX);
            for (int y = TwipsToPixels(1320) + 1; y < TwipsToPixels(1800); ++y) dark += Dark(image, x, y);
            QVERIFY2(dark < 10, qPrintable(QString("a column rule at x %1 crosses the heading").arg(twipsX)));
        }

        VerifyNoLabelClips(dlg);
        auto* button = Child<QPushButton>(dlg, "btnContinue");
        // The size hint is the room the caption needs in the current style and font, so a button
        // narrower than that would cut its text. The height is allowed to fall short by up to 4
        // pixels.
        QVERIFY(button->sizeHint().width() <= button->width());
        QVERIFY(button->sizeHint().height() <= button->height() + 4);
        // One file name per unit, so the picture of the second data row does not replace that of
        // the first.
        Shoot(dlg, units == 2 ? "frmImpact_m.png" : "frmImpact_Ft.png");
        PressContinue(dlg, Press::Click);
    });
}

void ImpactDialogTest::factorReachesTheLoadTable()
{
    // One pipe of 10 in under a moving single wheel of 16000 Lb spread over
    // 3 Ft, loads in Lb / Ft: a factor of 1.5 for the first band raises the
    // 2.00 Ft row (earth 16.667 lb/in, wheel 90.474 lb/in x 1.5) and leaves
    // the rows of the other bands alone.
    IOWA d = Started();
    d.Opt(OptLiveLoad) = 2;
    d.Opt(OptLiveLoadType) = 1;
    d.Opt(OptLoadMotion) = 2;
    d.Opt(OptLoadUnits) = 1;
    d.WheelLoadLb[1] = 16000;
    d.WheelDistIn[1] = 36;
    // Slot 0 is padding; then come first depth, last depth and step, in inches here and in feet in
    // DepthDisp. The two must agree: 24 to 48 by 12 is the same as 2 to 4 by 1. The three
    // resulting depths fall one in each band, 2.00 Ft being the upper end of the first.
    d.DepthIn = {0, 24, 48, 12};  // 2, 3 and 4 Ft
    d.DepthDisp = {0, 2, 4, 1};

    RecordingTextOut before;
    PrintLoadReport(d, before);
    const QStringList band2 = PrintedRow(before, "3.00");
    const QStringList band3 = PrintedRow(before, "4.00");
    // With the start factor: 16.667 + 90.474 x 1.35 = 138.807 lb/in, times 12 gives 1665.7 Lb /
    // Ft.
    QCOMPARE(PrintedRow(before, "2.00"), (QStringList{"2.00", "1665.7"}));

    QVERIFY(OverMenu(ChooseImpactFactors, d, [](QDialog* dlg) {
        TypeInto(dlg, "txtDIF_1", "1.5");
        PressContinue(dlg, Press::Enter);
    }));

    RecordingTextOut after;
    PrintLoadReport(d, after);
    // With 1.5 typed in: 16.667 + 90.474 x 1.5 = 152.378 lb/in, times 12 gives 1828.5 Lb / Ft.
    // Only the wheel's share grows; the earth load is not multiplied by the factor.
    QCOMPARE(PrintedRow(after, "2.00"), (QStringList{"2.00", "1828.5"}));
    // Two texts, depth and load, show that the rows were really found. Without these checks the
    // comparisons below would also pass if both reports lacked the row.
    QCOMPARE(band2.size(), 2);
    QCOMPARE(band3.size(), 2);
    QCOMPARE(PrintedRow(after, "3.00"), band2);
    QCOMPARE(PrintedRow(after, "4.00"), band3);
}

// The class with Q_OBJECT is declared in a .cpp, so the code moc generates for it has to be
// included after the declaration; without it the meta-object functions would be undefined at link
// time.
QTEST_MAIN(ImpactDialogTest)
#include "frmImpact_test.moc"
