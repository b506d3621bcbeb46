// The deflection limit dialog, opened from the real main screen: the live
// drawing, the refusals at the key release that makes a value bad, Continue
// and row 6 of the main screen, and the limit reaching the result table.
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <functional>
#include <limits>

#include "design/iowa.h"
#include "engine/ellipse.h"
#include "iowa/frmDeflLim.h"
#include "iowa/frmIowaMain.h"
#include "platform/programfolder.h"
#include "platform/textbox.h"
#include "platform/textout.h"
#include "results/resulttables.h"
#include "deflcells.h"
#include "leavedialog.h"
#include "testkit.h"

namespace {

const QString TooLarge = "THE PIPE DEFLECTION CANNOT BE GREATER THAN 99.9";
const QString TooSmall = "THE PIPE DEFLECTION MUST BE GREATER THAN 0.";

TextBox* Box(QWidget* dlg) { return Child<TextBox>(dlg, "txtPARM6"); }

// One step typed into the box: a character, or a named key.
void Type(QWidget* box, const QString& step)
{
    static const QHash<QString, Qt::Key> named{{"<Home>", Qt::Key_Home},    {"<End>", Qt::Key_End},
                                               {"<Left>", Qt::Key_Left},    {"<Right>", Qt::Key_Right},
                                               {"<BS>", Qt::Key_Backspace}, {"<Shift>", Qt::Key_Shift}};
    if (named.contains(step)) QTest::keyClick(box, named[step]);
    else QTest::keyClick(box, step.front().toLatin1());
}

}  // namespace

class DeflLimitTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void geometry_data();
    void geometry();
    void pipeStaysInItsBlock();
    void typedPercent_data();
    void typedPercent();
    void opening();
    void keyRule_data();
    void keyRule();
    void otherKeysRedraw_data();
    void otherKeysRedraw();
    void pastedValueDrawsTheStoredLimit();
    void continueStores_data();
    void continueStores();
    void nextOpeningShowsTheNewLimit();
    void limitMarksTheTable();
    void screenshots();

private:
    // A started main screen (the disclaimer acknowledged) on the record d.
    bool Start(frmIowaMain& screen);
    // Opens the dialog through row 6 (its button, or its key) and runs steps
    // on it once it is active; the dialog is closed after them whatever they
    // found, so a failed check never leaves it open.
    void WithDialog(frmIowaMain& screen, const std::function<void(frmDeflLim*)>& steps, bool byKey = false);

    std::unique_ptr<QTemporaryDir> dir_;
};

void DeflLimitTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    SetProgramFolder(dir_->path());
}

void DeflLimitTest::cleanup()
{
    SetProgramFolder(QString());
    dir_.reset();
}

bool DeflLimitTest::Start(frmIowaMain& screen)
{
    WhenModal([](QWidget* logo) {
        if (auto* ack = Child<QPushButton>(logo, "Command1")) ack->click();
    });
    if (!screen.Start()) return false;
    return QTest::qWaitForWindowActive(&screen);
}

void DeflLimitTest::WithDialog(frmIowaMain& screen, const std::function<void(frmDeflLim*)>& steps, bool byKey)
{
    bool ran = false;
    WhenModal(
        [&](QWidget* w) {
            ran = true;
            // The checks may return early; the dialog is closed after them.
            auto run = [&] {
                auto* dlg = qobject_cast<frmDeflLim*>(w);
                if (!dlg) QFAIL(qPrintable("not the limit dialog: " + w->objectName()));
                QVERIFY(QTest::qWaitForWindowActive(dlg));
                // Activation and focus arrive separately on a busy machine:
                // keys are sent only once the dialog holds the focus.
                QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == dlg);
                steps(dlg);
            };
            run();
            if (w->isVisible()) static_cast<QDialog*>(w)->done(0);
        },
        &screen, 2000);
    // The key goes to whichever control of the screen has the focus.
    if (byKey) QTest::keyClicks(QApplication::focusWidget(), "6");
    else QTest::mouseClick(screen.btnPARM6, Qt::LeftButton);
    // The dialog runs inside the click; when it did not open, the wait outlasts
    // WhenModal, so that it cannot act on a later test's window.
    if (!ran) QTRY_VERIFY_WITH_TIMEOUT(ran, 3000);
}

void DeflLimitTest::geometry_data()
{
    QTest::addColumn<float>("v");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("d");
    QTest::addColumn<float>("centreY");
    // Shift R - b: 43.875 (fraction above one half, d = 0), 29.25 (d = 0.5),
    // 0 for the circle (d = 0.5), 292.5 (one half exactly, d = 0.5).
    QTest::newRow("7.5") << 7.5f << 627.286 << 541.125 << 0.0 << 2158.875f;
    QTest::newRow("5") << 5.0f << 613.536 << 555.75 << 0.5 << 2144.75f;
    QTest::newRow("0") << 0.0f << 585.0 << 585.0 << 0.5 << 2115.5f;
    QTest::newRow("50, a fraction of one half") << 50.0f << 814.971 << 292.5 << 0.5 << 2408.0f;
}

void DeflLimitTest::geometry()
{
    QFETCH(float, v);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, d);
    QFETCH(float, centreY);
    const DeflectedPipe g = DeflectedPipeGeometry(v);
    QVERIFY2(std::abs(g.a - a) < 0.001, qPrintable(QString::number(g.a, 'f', 4)));
    QCOMPARE(g.b, b);
    QCOMPARE(g.d, d);
    QCOMPARE(g.centreX, 5875.0f);
    QCOMPARE(g.centreY, centreY);
    QCOMPARE(g.radius, static_cast<float>(g.a));
    QCOMPARE(g.aspect, static_cast<float>(g.b / g.a));
    // The pipe rests on the circle's lowest point, half a twip lower with d.
    QCOMPARE(double(g.centreY) + g.b, 2700 + d);
}

// Every value the dialog draws keeps the pipe inside its soil block
// (4825..6925 across, 1440..2790 down), flatter and wider as v grows.
void DeflLimitTest::pipeStaysInItsBlock()
{
    double lastA = 0, lastB = 1e9;
    for (int k = 0; k <= 999; ++k) {
        const float v = static_cast<float>(k / 10.0);
        const DeflectedPipe g = DeflectedPipeGeometry(v);
        const double rx = g.radius, ry = double(g.radius) * g.aspect;
        const QString at = QStringLiteral("v = %1").arg(v);
        QVERIFY2(g.centreX - rx > 4825 && g.centreX + rx < 6925, qPrintable(at));
        QVERIFY2(g.centreY - ry > 1440 && g.centreY + ry < 2790, qPrintable(at));
        QVERIFY2(g.a > lastA && g.b < lastB, qPrintable(at));
        lastA = g.a;
        lastB = g.b;
    }
}

void DeflLimitTest::typedPercent_data()
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("v");
    QTest::newRow("12abc") << "12abc" << 12.0f;
    QTest::newRow("empty") << "" << 0.0f;
    QTest::newRow("minus alone") << "-" << 0.0f;
    QTest::newRow("99.95") << "99.95" << 99.95f;
    QTest::newRow("beyond a float") << "1e39" << inf;
    QTest::newRow("beyond a double") << "1e999" << inf;
    QTest::newRow("negative beyond a double") << " -1e999" << -inf;
    QTest::newRow("negative beyond a float") << "-1e39" << -inf;
    QTest::newRow("largest float") << "3.4028235e38" << std::numeric_limits<float>::max();
}

void DeflLimitTest::typedPercent()
{
    QFETCH(QString, text);
    QFETCH(float, v);
    QCOMPARE(TypedPercent(text), v);
}

void DeflLimitTest::opening()
{
    IOWA d{};
    frmIowaMain screen(d);
    QVERIFY(Start(screen));
    WithDialog(screen, [&](frmDeflLim* dlg) {
        QCOMPARE(dlg->windowTitle(), QString("Maximum Allowable Deflection, %"));
        QCOMPARE(dlg->size(), QSize(491, 189));
        QCOMPARE(Box(dlg)->text(), QString("7.5"));
        QCOMPARE(Box(dlg)->selectedText(), QString("7.5"));
        QCOMPARE(Box(dlg)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(FocusedName(), QString("txtPARM6"));
        QTRY_COMPARE(dlg->DrawnDeflection(), 7.5f);
        QCOMPARE(Child<QLabel>(dlg, "Label1")->text(),
                 QString("Enter value and CLICK ON Continue or PRESS Enter.  PRESS F1 for Help."));
        QCOMPARE(Child<QLabel>(dlg, "Label2")->text(), QString("ENTER - The Maximum Allowable Percent Deflection:"));
        VerifyNoLabelClips(dlg);
        // Centred on the main screen.
        const QPoint offset = dlg->frameGeometry().center() - screen.frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QString("%1, %2").arg(offset.x()).arg(offset.y())));
    });
}

void DeflLimitTest::keyRule_data()
{
    QTest::addColumn<QStringList>("steps");  // typed over the selected 7.5
    QTest::addColumn<int>("refusedAt");      // the step whose release refuses, -1 none
    QTest::addColumn<QString>("message");
    QTest::addColumn<float>("drawnBefore");  // drawn before that step (or at the end)
    QTest::addColumn<QString>("text");       // the box at the end

    QTest::newRow("100 at the last 0") << QStringList{"1", "0", "0"} << 2 << TooLarge << 10.0f << "7.5";
    QTest::newRow("99.95") << QStringList{"9", "9", ".", "9", "5"} << 4 << TooLarge << 99.9f << "7.5";
    QTest::newRow("1e39 beyond a float") << QStringList{"e", "3", "9", "<Home>", "1"} << 4 << TooLarge << 0.0f << "7.5";
    QTest::newRow("1e999 beyond a double")
        << QStringList{"e", "9", "9", "9", "<Home>", "1"} << 5 << TooLarge << 0.0f << "7.5";
    QTest::newRow("-1e999 negative") << QStringList{"e", "9", "9", "9", "<Home>", "-", "1"} << 6 << TooSmall << 0.0f
                                     << "7.5";
    QTest::newRow("minus alone, then 5") << QStringList{"-", "5"} << 1 << TooSmall << 0.0f << "7.5";
    QTest::newRow("minus alone is silent") << QStringList{"-"} << -1 << "" << 0.0f << "-";
    QTest::newRow("12abc is 12") << QStringList{"1", "2", "a", "b", "c"} << -1 << "" << 12.0f << "12abc";
    QTest::newRow("0 draws the circle") << QStringList{"0"} << -1 << "" << 0.0f << "0";
    QTest::newRow("99.9 is drawn") << QStringList{"9", "9", ".", "9"} << -1 << "" << 99.9f << "99.9";
    QTest::newRow("Backspace") << QStringList{"2", "5", "<BS>"} << -1 << "" << 2.0f << "2";
    QTest::newRow("emptied by Backspace") << QStringList{"<BS>"} << -1 << "" << 0.0f << "";
}

void DeflLimitTest::keyRule()
{
    QFETCH(QStringList, steps);
    QFETCH(int, refusedAt);
    QFETCH(QString, message);
    QFETCH(float, drawnBefore);
    QFETCH(QString, text);
    IOWA d{};
    frmIowaMain screen(d);
    QVERIFY(Start(screen));
    MsgRecorder messages;
    WithDialog(screen, [&](frmDeflLim* dlg) {
        for (int i = 0; i < steps.size(); ++i) {
            if (i == refusedAt) QTRY_COMPARE(dlg->DrawnDeflection(), drawnBefore);
            Type(Box(dlg), steps[i]);
            QCOMPARE(int(messages.shown.size()), refusedAt >= 0 && i >= refusedAt ? 1 : 0);
        }
        if (refusedAt >= 0) {
            QCOMPARE(messages.shown[0].text, message);
            QCOMPARE(messages.shown[0].title, QString("NOTE:"));
            QVERIFY(messages.shown[0].icon == MsgIcon::Error);
            QCOMPARE(Box(dlg)->selectedText(), QString("7.5"));
            QTRY_COMPARE(dlg->DrawnDeflection(), 7.5f);
        } else {
            QTRY_COMPARE(dlg->DrawnDeflection(), drawnBefore);
        }
        QCOMPARE(Box(dlg)->text(), text);
        QCOMPARE(FocusedName(), QString("txtPARM6"));
    });
    // Typing stores nothing.
    QCOMPARE(d.MaxDeflection, 7.5f);
}

// A value put in the box without a key (as pasted with the mouse) is drawn as
// the stored limit; the next key released there, whichever it is, judges it.
void DeflLimitTest::otherKeysRedraw_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("previewOff");
    QTest::newRow("Left") << int(Qt::Key_Left) << false;
    QTest::newRow("Right") << int(Qt::Key_Right) << false;
    QTest::newRow("Home") << int(Qt::Key_Home) << false;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << false;
    // The form's preview takes F1 for the help page; the box's own rule runs
    // for F1's release as soon as it reaches the box.
    QTest::newRow("F1 reaching the box") << int(Qt::Key_F1) << true;
}

void DeflLimitTest::otherKeysRedraw()
{
    QFETCH(int, key);
    QFETCH(bool, previewOff);
    IOWA d{};
    frmIowaMain screen(d);
    QVERIFY(Start(screen));
    MsgRecorder messages;
    WithDialog(screen, [&](frmDeflLim* dlg) {
        if (previewOff) dlg->SetKeyPreview(false);
        Box(dlg)->setText("42");
        QTest::keyRelease(Box(dlg), Qt::Key(key));
        QTRY_COMPARE(dlg->DrawnDeflection(), 42.0f);
        QVERIFY(messages.shown.empty());

        Box(dlg)->setText("150");
        dlg->repaint();
        QCOMPARE(dlg->DrawnDeflection(), 7.5f);
        QTest::keyRelease(Box(dlg), Qt::Key(key));
        QCOMPARE(int(messages.shown.size()), 1);
        QCOMPARE(messages.shown[0].text, TooLarge);
        QCOMPARE(Box(dlg)->text(), QString("7.5"));
    });
}

void DeflLimitTest::pastedValueDrawsTheStoredLimit()
{
    IOWA d{};
    frmIowaMain screen(d);
    QVERIFY(Start(screen));
    MsgRecorder messages;
    WithDialog(screen, [&](frmDeflLim* dlg) {
        Type(Box(dlg), "3");
        QTRY_COMPARE(dlg->DrawnDeflection(), 3.0f);
        for (const char* pasted : {"-5", "150", "1e999"}) {
            Box(dlg)->setText(pasted);
            dlg->repaint();
            QCOMPARE(dlg->DrawnDeflection(), 7.5f);
            QCOMPARE(Box(dlg)->text(), QString(pasted));
        }
        QVERIFY(messages.shown.empty());
        // Continue judges it.
        PressContinue(dlg, Press::Click);
        QCOMPARE(int(messages.shown.size()), 1);
        QCOMPARE(messages.shown[0].text, TooLarge);
        QVERIFY(dlg->isVisible());
    });
}

void DeflLimitTest::continueStores_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Press>("how");
    QTest::addColumn<bool>("byKey");  // row 6 opened by its key "6"
    QTest::addColumn<QString>("message");
    QTest::addColumn<float>("stored");
    QTest::addColumn<QString>("label");
    QTest::newRow("12.5 clicked") << "12.5" << Press::Click << false << "" << 12.5f << "12.5";
    QTest::newRow("99.9 by Enter") << "99.9" << Press::Enter << true << "" << 99.9f << "99.9";
    QTest::newRow("12abc by Esc") << "12abc" << Press::Esc << false << "" << 12.0f << "12.0";
    QTest::newRow("0.05 shows 0.1") << "0.05" << Press::Click << false << "" << 0.05f << "0.1";
    // Positive only where the value shows so with one decimal.
    QTest::newRow("0.04 shows 0.0") << "0.04" << Press::Click << false << TooSmall << 7.5f << "7.5";
    QTest::newRow("1e-45 shows 0.0") << "1e-45" << Press::Enter << false << TooSmall << 7.5f << "7.5";
    QTest::newRow("0 refused") << "0" << Press::Click << true << TooSmall << 7.5f << "7.5";
    QTest::newRow("empty refused by Enter") << "" << Press::Enter << false << TooSmall << 7.5f << "7.5";
    QTest::newRow("no number refused by Esc") << "abc" << Press::Esc << false << TooSmall << 7.5f << "7.5";
}

void DeflLimitTest::continueStores()
{
    QFETCH(QString, text);
    QFETCH(Press, how);
    QFETCH(bool, byKey);
    QFETCH(QString, message);
    QFETCH(float, stored);
    QFETCH(QString, label);
    IOWA d{};
    frmIowaMain screen(d);
    QVERIFY(Start(screen));
    screen.btnPARM2->setFocus();
    MsgRecorder messages;
    bool closed = false;
    WithDialog(
        screen,
        [&](frmDeflLim* dlg) {
            Box(dlg)->clear();
            if (!text.isEmpty()) QTest::keyClicks(Box(dlg), text);
            QVERIFY(messages.shown.empty());
            PressContinue(dlg, how);
            closed = !dlg->isVisible();
            if (message.isEmpty()) return;
            QVERIFY(!closed);
            QCOMPARE(int(messages.shown.size()), 1);
            QCOMPARE(messages.shown[0].text, message);
            QCOMPARE(messages.shown[0].title, QString("NOTE:"));
            QCOMPARE(Box(dlg)->text(), QString("7.5"));
            QCOMPARE(Box(dlg)->selectedText(), QString("7.5"));
            QCOMPARE(FocusedName(), QString("txtPARM6"));
            QTRY_COMPARE(dlg->DrawnDeflection(), 7.5f);
        },
        byKey);
    QCOMPARE(closed, message.isEmpty());
    QCOMPARE(d.MaxDeflection, stored);
    QCOMPARE(screen.lblPARM6->text(), label);
    // The screen's focus control, whether or not the offscreen platform has
    // made the screen the active window again yet.
    QTRY_COMPARE(screen.focusWidget(), screen.btnCalcIowa);
}

void DeflLimitTest::nextOpeningShowsTheNewLimit()
{
    IOWA d{};
    frmIowaMain screen(d);
    QVERIFY(Start(screen));
    WithDialog(screen, [&](frmDeflLim* dlg) {
        QTest::keyClicks(Box(dlg), "12.34");
        PressContinue(dlg, Press::Enter);
    });
    QCOMPARE(d.MaxDeflection, 12.34f);
    QCOMPARE(screen.lblPARM6->text(), QString("12.3"));
    WithDialog(screen, [&](frmDeflLim* dlg) {
        QCOMPARE(Box(dlg)->text(), QString("12.3"));
        QCOMPARE(Box(dlg)->selectedText(), QString("12.3"));
        QTRY_COMPARE(dlg->DrawnDeflection(), 12.3f);
        // Continue on what the box shows stores it as shown.
        PressContinue(dlg, Press::Click);
    });
    QCOMPARE(d.MaxDeflection, 12.3f);
}

// The limit set here marks the deflection table. With one 12 in pipe and the
// start values the deflections run from 0.25 % at 2.00 Ft to 3.68 % at
// 30.00 Ft (2.95 % at 24.00, 3.19 % at 26.00): the start limit of 7.5 and a
// limit of 5 mark no row, a limit of 3.1 marks 26.00 Ft and every row below.
void DeflLimitTest::limitMarksTheTable()
{
    IOWA d{};
    frmIowaMain screen(d);
    QVERIFY(Start(screen));
    d.NumDiams = 1;
    d.DiamIn[1] = 12;
    d.DiamDisp[1] = 12;

    auto cellColours = [&d] { return DeflectionCellColours(d); };

    const QMap<QString, QColor> before = cellColours();
    QVERIFY(before.contains("26.00"));
    for (auto it = before.begin(); it != before.end(); ++it) QCOMPARE(it.value(), QColor(Qt::black));

    auto setLimit = [&](const QString& typed) {
        WithDialog(screen, [&](frmDeflLim* dlg) {
            QTest::keyClicks(Box(dlg), typed);
            PressContinue(dlg, Press::Click);
        });
    };
    setLimit("5");
    QCOMPARE(d.MaxDeflection, 5.0f);
    QCOMPARE(cellColours(), before);

    setLimit("3.1");
    QCOMPARE(d.MaxDeflection, 3.1f);
    const QMap<QString, QColor> after = cellColours();
    QCOMPARE(after.size(), before.size());
    for (auto it = after.begin(); it != after.end(); ++it) {
        const bool marked = it.key().toDouble() >= 26;
        QVERIFY2(it.value() == (marked ? QColor(255, 0, 0) : QColor(Qt::black)), qPrintable(it.key()));
    }
}

// The dialog at four deflections: the pipe a circle at 0, flatter as v grows;
// the pipe's middle grey, the soil brown and black around it, the ground
// surface in the dialog's own colour.
void DeflLimitTest::screenshots()
{
    IOWA d{};
    frmIowaMain screen(d);
    QVERIFY(Start(screen));
    WithDialog(screen, [&](frmDeflLim* dlg) {
        for (const char* v : {"0", "7.5", "50", "99.9"}) {
            Box(dlg)->selectAll();
            QTest::keyClicks(Box(dlg), v);
            QTRY_COMPARE(dlg->DrawnDeflection(), TypedPercent(v));
            const QImage image = dlg->grab().toImage();
            const DeflectedPipe g = DeflectedPipeGeometry(TypedPercent(v));
            const QPoint centre(qRound(g.centreX / 15), qRound(g.centreY / 15));
            // At 99.9 the pipe is flat: its outline is all there is.
            QCOMPARE(image.pixelColor(centre), g.b > 100 ? QColor(224, 224, 224) : QColor(0, 185, 92));
            // Beside the pipe, inside the block: brown soil or black hatch.
            const QColor soil = image.pixelColor(centre.x(), qRound(2750 / 15.0) - 1);
            QVERIFY2(soil == QColor(128, 64, 0) || soil == QColor(Qt::black), qPrintable(soil.name()));
            QCOMPARE(image.pixelColor(4825 / 15 + 20, 1440 / 15), dlg->palette().color(dlg->backgroundRole()));
            VerifyNoLabelClips(dlg);
            Shoot(dlg, QStringLiteral("defllim_%1.png").arg(v));
        }
    });
}

QTEST_MAIN(DeflLimitTest)
#include "frmDeflLim_test.moc"
