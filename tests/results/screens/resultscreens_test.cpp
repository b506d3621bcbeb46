// The two result screens, opened modally offscreen: placement, paging with
// the buttons and keys, Return, Print and the over-deflection label.
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <vector>

#include "platform/textout.h"
#include "resultfixture.h"
#include "results/frmOutput.h"
#include "results/frmOutput2.h"
#include "testkit.h"

namespace {

enum Which { Deflections, Loads };

// Shows the screen through its launcher and runs act on it once its first
// page is drawn.
void Show(Which which, IOWA& d, const std::function<void(ResultScreen*)>& act)
{
    bool acted = false;
    WhenModal([&](QWidget* window) {
        auto* screen = qobject_cast<ResultScreen*>(window);
        QVERIFY(screen);
        // The first page is drawn by Activate, as the modal show begins.
        QVERIFY(QTest::qWaitFor([&] { return screen->Surface()->Out().CurrentY() > 0; }));
        acted = true;
        act(screen);
        // A failed check returns early: close the screen all the same.
        if (screen->isVisible()) screen->btnReturn->click();
    });
    if (which == Deflections) ShowDeflections(d, nullptr, nullptr);
    else ShowExternalLoads(d, nullptr, nullptr);
    QVERIFY(acted);
}

// Full pages of 19 rows, ordinary and with values far too long for their
// columns.
struct FullPageCase {
    const char* name;
    Which which;
    std::function<void(IOWA&)> setup;
};

// The tallest heading: a trench, a custom live load and its directions.
void TallestHeading(IOWA& d)
{
    d.Opt(OptLoadCondition) = 2;
    d.Opt(OptLiveLoad) = 2;
    d.Opt(OptLiveLoadType) = 6;
}

const std::vector<FullPageCase>& FullPageCases()
{
    static const std::vector<FullPageCase> cases = {
        {"loads, the tallest heading, six diameters", Loads,
         [](IOWA& d) {
             TallestHeading(d);
             SixDiameters(d);
         }},
        {"deflections, the tallest heading, six diameters", Deflections,
         [](IOWA& d) {
             TallestHeading(d);
             SixDiameters(d);
         }},
        {"loads, wheel of 3.4E38 lb, six diameters", Loads,
         [](IOWA& d) {
             TallestHeading(d);
             d.WheelLoadLb[1] = 3.4e38f;
             SixDiameters(d);
         }},
        {"deflections, wheel of 3E30 lb, six diameters", Deflections,
         [](IOWA& d) {
             TallestHeading(d);
             d.WheelLoadLb[1] = 3e30f;
             SixDiameters(d);
         }},
        {"deflections, every heading value 3E37", Deflections,
         [](IOWA& d) {
             TallestHeading(d);
             d.LagFactor = d.BeddingK[d.Opt(OptBedding)] = d.PipeStiffness = d.SoilModulus = 3e37f;
             d.BackfillUnitWt[d.Opt(OptBackfill)] = d.TrenchAddition = d.WheelDistIn[1] = 3e37f;
             SixDiameters(d);
         }},
    };
    return cases;
}

float& PageDepth(Which which, IOWA& d) { return which == Deflections ? d.DeflPageDepth : d.LoadPageDepth; }

// Sends the key to the control that has the focus, once one has it (a window
// that has just opened may not have given it yet on a busy machine).
void PressKey(Qt::Key key)
{
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    QTest::keyClick(QApplication::focusWidget(), key);
}

}  // namespace

class ResultScreensTest : public QObject {
    Q_OBJECT
private slots:
    void placementAndControls_data();
    void placementAndControls();
    void oneFullPageShowsNoNextButton_data();
    void oneFullPageShowsNoNextButton();
    void nextPageByEnterThenReturnStartsOver_data();
    void nextPageByEnterThenReturnStartsOver();
    void overDeflectLabelStaysOnLaterPages();
    void returnCaptionServesOneOpening();
    void printLeavesThePageAndFocusesReturn();
    void fullPagesStayAboveTheButtons_data();
    void fullPagesStayAboveTheButtons();
};

void ResultScreensTest::placementAndControls_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("frmOutput") << int(Deflections);
    QTest::newRow("frmOutput2") << int(Loads);
}

void ResultScreensTest::placementAndControls()
{
    QFETCH(int, which);
    IOWA d = StartRecord();
    Show(Which(which), d, [&](ResultScreen* screen) {
        QCOMPARE(screen->windowTitle(),
                 which == Deflections ? QString("Calculated Deflections") : QString("Calculated External Loads"));
        QCOMPARE(screen->pos(), QPoint(0, 0));
        QCOMPARE(screen->size(), QSize(640, 480));
        QCOMPARE(screen->Surface()->geometry(), QRect(0, 0, 640, 480));

        auto* print = Child<QPushButton>(screen, "btnPrint");
        auto* ret = Child<QPushButton>(screen, "btnReturn");
        auto* show = Child<QPushButton>(screen, "btnShow");
        QVERIFY(print && ret && show);
        QCOMPARE(print->text(), QString("&Print Output"));
        QCOMPARE(ret->text(), QString("&Return To Program"));
        QCOMPARE(show->text(), QString("Show &Next Page"));
        QCOMPARE(print->geometry(), QRect(7, 416, 89, 33));
        QCOMPARE(ret->geometry(), QRect(104, 416, 137, 33));
        QCOMPARE(show->geometry(), QRect(249, 416, 105, 33));
        QVERIFY(print->isVisible() && ret->isVisible());
        QVERIFY(!show->isVisible());  // 15 depths: one page
        QCOMPARE(screen->CancelButton(), ret);

        auto* label = Child<QLabel>(screen, "lblOverDeflect");
        if (which == Deflections) {
            QVERIFY(label);
            QCOMPARE(label->geometry(), QRect(367, 419, 257, 25));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            QVERIFY(!label->isVisible());
        } else {
            QVERIFY(!label);
        }
        // The page stands on the surface, in the screen's font.
        const TextOut& out = screen->Surface()->Out();
        QCOMPARE(out.FontName(), QString("MS Sans Serif"));
        QCOMPARE(out.FontSize(), 8.25);
        QVERIFY(out.FontBold());
        QCOMPARE(out.ForeColor(), QColor(Qt::black));
        // The widest row fits: a deflection of the sixth column at c + 6.
        QVERIFY(out.AverageCharWidth() * (DiamBaseColumn(6) + 6 - 1) + out.TextWidth("99.99 %") <= 640);

        // Esc presses Return.
        PressKey(Qt::Key_Escape);
        QVERIFY(!screen->isVisible());
    });
}

void ResultScreensTest::oneFullPageShowsNoNextButton_data() { placementAndControls_data(); }

void ResultScreensTest::oneFullPageShowsNoNextButton()
{
    QFETCH(int, which);
    IOWA d = StartRecord();
    SetDepths(d, 24, 456, 24);  // 19 depths
    Show(Which(which), d, [&](ResultScreen* screen) {
        QVERIFY(!screen->btnShow->isVisible());
        QCOMPARE(d.PageFlag, int16_t(0));
        QCOMPARE(PageDepth(Which(which), d), 480.0f);
    });
    QCOMPARE(PageDepth(Which(which), d), 24.0f);  // Return put it back
}

void ResultScreensTest::nextPageByEnterThenReturnStartsOver_data() { placementAndControls_data(); }

void ResultScreensTest::nextPageByEnterThenReturnStartsOver()
{
    QFETCH(int, which);
    const Which screenKind = Which(which);
    IOWA d = StartRecord();
    SetDepths(d, 24, 480, 24);  // 20 depths
    QImage firstPage;
    Show(screenKind, d, [&](ResultScreen* screen) {
        QVERIFY(screen->btnShow->isVisible());
        QVERIFY(screen->btnShow->hasFocus());
        QVERIFY(screen->btnShow->isDefault());
        QCOMPARE(d.PageFlag, int16_t(1));
        QCOMPARE(PageDepth(screenKind, d), 480.0f);
        firstPage = screen->Surface()->Out().Image().copy();

        PressKey(Qt::Key_Return);
        QVERIFY(!screen->btnShow->isVisible());
        QVERIFY(screen->Surface()->Out().Image() != firstPage);
        QCOMPARE(d.PageFlag, int16_t(1));  // until Return
        QCOMPARE(PageDepth(screenKind, d), 480.0f);

        screen->btnReturn->click();
        QVERIFY(!screen->isVisible());
    });
    QCOMPARE(d.PageFlag, int16_t(0));
    QCOMPARE(PageDepth(screenKind, d), 24.0f);

    // The next opening starts at the first depth again: the same first page.
    Show(screenKind, d, [&](ResultScreen* screen) {
        QVERIFY(screen->btnShow->isVisible());
        QCOMPARE(screen->Surface()->Out().Image(), firstPage);
    });
}

void ResultScreensTest::overDeflectLabelStaysOnLaterPages()
{
    // Under an H20 load the deflection falls with depth from 12 in to 50 in:
    // the limit equals the first row's value, and page 2 (50 in) stays under.
    IOWA d = StartRecord({24});
    d.Opt(OptLiveLoad) = 2;
    d.Opt(OptLiveLoadType) = 3;
    SetDepths(d, 12, 50, 2);
    d.MaxDeflection = CellPercent(d, 12, 24);
    for (float depth = 14; depth <= 50; depth += 2) QVERIFY(CellPercent(d, depth, 24) < d.MaxDeflection);

    Show(Deflections, d, [&](ResultScreen* screen) {
        auto* label = Child<QLabel>(screen, "lblOverDeflect");
        QVERIFY(label->isVisible());
        QVERIFY(screen->btnShow->isVisible());
        PressKey(Qt::Key_Return);
        QVERIFY(!screen->btnShow->isVisible());
        QVERIFY(label->isVisible());
    });
    // A limit above every row: the next opening shows no label.
    d.MaxDeflection += 1;
    Show(Deflections, d, [&](ResultScreen* screen) { QVERIFY(!Child<QLabel>(screen, "lblOverDeflect")->isVisible()); });
}

void ResultScreensTest::returnCaptionServesOneOpening()
{
    IOWA d = StartRecord();
    QStringList captions;
    auto open = [&] {
        Show(Deflections, d, [&](ResultScreen* screen) {
            captions << screen->btnReturn->text();
            QVERIFY2(screen->btnReturn->sizeHint().width() <= screen->btnReturn->width(),
                     qPrintable(screen->btnReturn->text()));
        });
    };
    // The dispatch of a YES run, then a NO run, then another.
    SetOutputReturnCaption("Display &External Loads");
    open();
    Show(Loads, d, [&](ResultScreen* screen) { captions << screen->btnReturn->text(); });
    SetOutputReturnCaption("Return to Program");
    open();
    open();
    QCOMPARE(captions,
             (QStringList{"Display &External Loads", "&Return To Program", "Return to Program", "&Return To Program"}));
}

void ResultScreensTest::printLeavesThePageAndFocusesReturn()
{
    MsgRecorder messages;  // a missing printer is reported, not shown
    IOWA d = StartRecord();
    SetDepths(d, 24, 480, 24);
    Show(Deflections, d, [&](ResultScreen* screen) {
        QVERIFY(screen->btnShow->hasFocus());
        const QImage page = screen->Surface()->Out().Image().copy();
        screen->btnPrint->click();
        QVERIFY(screen->btnReturn->hasFocus());
        QCOMPARE(screen->Surface()->Out().Image(), page);
        QVERIFY(screen->btnShow->isVisible());
    });
}

void ResultScreensTest::fullPagesStayAboveTheButtons_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(FullPageCases().size()); ++i) QTest::newRow(FullPageCases()[i].name) << i;
}

// A full page, its 19 rows one line each whatever their cells hold, ends
// above the buttons.
void ResultScreensTest::fullPagesStayAboveTheButtons()
{
    QFETCH(int, index);
    const FullPageCase& c = FullPageCases()[index];
    IOWA d = StartRecord();
    c.setup(d);
    SetDepths(d, 24, 960, 24);  // 40 depths
    Show(c.which, d, [&](ResultScreen* screen) {
        QVERIFY(screen->btnShow->isVisible());  // more rows follow
        Shoot(screen, QStringLiteral("%1.png").arg(QTest::currentDataTag()).replace(' ', '_').replace(',', ""));
        const TextOut& out = screen->Surface()->Out();
        QVERIFY2(out.CurrentY() <= screen->btnPrint->y(), qPrintable(QString::number(out.CurrentY())));
    });
}

QTEST_MAIN(ResultScreensTest)
#include "resultscreens_test.moc"
