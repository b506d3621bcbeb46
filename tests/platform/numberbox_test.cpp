// Reading a number box: the value, or the reason the box refuses it; and
// the boxes of the load dialogs that take no negative value, refusing one
// that no float holds as they refuse any negative value.
#include <QDialog>
#include <QtTest>
#include <cfloat>
#include <functional>

#include "design/iowa.h"
#include "loads/frmCustom1.h"
#include "loads/frmDIDH.h"
#include "loads/frmDepthX.h"
#include "loads/frmELoadInfo.h"
#include "loads/frmLiveMenu.h"
#include "loads/frmMu.h"
#include "platform/form.h"
#include "platform/numberbox.h"
#include "platform/optionbutton.h"
#include "platform/textbox.h"
#include "testkit.h"

namespace {

// Picks which description Describe builds, so a data row can name a way of reading instead of
// carrying a NumberBox.
enum class Kind {
    Plain,           // no unit, no conversion
    Feet,            // typed in Ft, stored in inches
    FeetNoNegative,  // the same, taking no negative value
    PsiShownInKPa    // typed and shown in psi, also shown in kPa
};

// Serves as the text given to the box and as the text expected back; reading() also tells a
// negative refusal by comparing with it, so it must differ from every other reason.
const QString NoNegative = "must not be negative";

// Names, titles and units here end up in the messages that reading_data() expects, so a change to
// one needs the same change there. The result keeps the pointer to box, which must outlive it.
NumberBox Describe(Kind kind, TextBox* box)
{
    switch (kind) {
    case Kind::Feet:
        return ScaledBox(box, "Depth", "Depth Data", "Ft", 12.0f);
    case Kind::FeetNoNegative: {
        NumberBox depth = ScaledBox(box, "Depth", "Depth Data", "Ft", 12.0f);
        depth.negative = NoNegative;
        return depth;
    }
    case Kind::PsiShownInKPa:
        // The kPa figure is larger than the psi one, so it overflows first: 4.935379e37 psi fits a
        // float, but times 6.894757 it is about 3.402824e38, past the largest float.
        return {.box = box, .what = "Stiffness", .title = "Stiffness Data", .unit = "psi", .elsewhere = [](float psi) {
                    return psi * 6.894757f;
                }};
    case Kind::Plain:
        break;
    }
    return {.box = box, .what = "Factor", .title = "Factor Data"};
}

}  // namespace

// Lets Kind travel through addColumn and QFETCH. The macro has to stand at global scope, after the
// enum and before its first use as a column.
Q_DECLARE_METATYPE(Kind)

class NumberBoxTest : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void negativeBeyondAFloat_data();
    void negativeBeyondAFloat();
};

void NumberBoxTest::reading_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("decimals");  // of a box that must be positive; -2 for none
    // Has an effect only in rows with decimals above -2, since reading() sets it together with the
    // positive rule.
    QTest::addColumn<bool>("wide");
    QTest::addColumn<QString>("typed");
    // Kept apart from the reason because a box can hold a readable number and still be refused, as
    // 0 is where the value must be positive.
    QTest::addColumn<bool>("hasNumber");
    QTest::addColumn<QString>("reason");

    const QString plainTooLarge = "The Factor is too large: it must not exceed 3.402823E+38";
    // The largest float, about 3.402823E+38 inches, divided by 12.
    const QString feetTooLarge = "The Depth is too large: it must not exceed 2.835686E+37 Ft";
    const QString psiTooLarge = "The Stiffness is too large: it must not exceed 4.935378E+37 psi";
    const QString positive = "must be positive";
    // Text after a leading number does not spoil the reading.
    QTest::newRow("12abc") << Kind::Plain << -2 << false << "12abc" << true << "";
    // Slightly above the 3.402823E+38 that the message names, yet accepted: the float's real range
    // decides, not the shortened figure in the text.
    QTest::newRow("largest float") << Kind::Plain << -2 << false << "3.4028234e38" << true << "";
    QTest::newRow("1e39") << Kind::Plain << -2 << false << "1e39" << false << plainTooLarge;
    // With no text of its own for negative values, the box reports the size even though the value
    // lies below zero.
    QTest::newRow("-1e39 where any value goes") << Kind::Plain << -2 << false << "-1e39" << false << plainTooLarge;
    // Too large even for a double, unlike 1e39, and refused with the same words.
    QTest::newRow("1e999") << Kind::Plain << -2 << false << "1e999" << false << plainTooLarge;
    // The limit is the largest value typed that stays finite everywhere,
    // cut to seven digits, in the unit typed.
    QTest::newRow("feet at the limit") << Kind::Feet << -2 << false << "2.835686e37" << true << "";
    // Times 12 this is about 3.4028244e38 inches, just past the largest float, though the feet
    // themselves fit.
    QTest::newRow("feet past the limit") << Kind::Feet << -2 << false << "2.835687e37" << false << feetTooLarge;
    QTest::newRow("psi at the limit") << Kind::PsiShownInKPa << -2 << false << "4.935378e37" << true << "";
    QTest::newRow("psi past the limit") << Kind::PsiShownInKPa << -2 << false << "4.935379e37" << false << psiTooLarge;
    // A value that must be positive: positive where its shown text is.
    QTest::newRow("0.005 shows 0.01") << Kind::Plain << 2 << false << "0.005" << true << "";
    // The number is there, but two decimals show it as 0.00, so it does not count as positive.
    QTest::newRow("0.004 shows 0.00") << Kind::Plain << 2 << false << "0.004" << true << positive;
    // Plain text is not rounded to a count of decimals, so even about the smallest value a float
    // can hold stays positive.
    QTest::newRow("1e-45 plain text") << Kind::Plain << -1 << false << "1e-45" << true << "";
    QTest::newRow("0 plain text") << Kind::Plain << -1 << false << "0" << true << positive;
    // The rule looks at the unit typed: 0.04 ft is 0.48 in, which would show as 0.5 if the stored
    // inches were judged.
    QTest::newRow("0.04 ft shows 0.0") << Kind::Feet << 1 << false << "0.04" << true << positive;
    QTest::newRow("-1e39") << Kind::Plain << 2 << false << "-1e39" << false << positive;
    // The blank in front is part of the test: the minus sign must still be found behind it.
    QTest::newRow("-1e999") << Kind::Plain << 2 << false << " -1e999" << false << positive;
    QTest::newRow("1e39 is still too large") << Kind::Plain << 2 << false << "1e39" << false << plainTooLarge;
    // A box that takes no negative value: one that no float holds, as typed
    // or stored, is refused as negative; the others are the dialog's to test.
    QTest::newRow("-1e39 where no negative goes")
        << Kind::FeetNoNegative << -2 << false << "-1e39" << false << NoNegative;
    QTest::newRow("-1e999 where no negative goes")
        << Kind::FeetNoNegative << -2 << false << "-1e999" << false << NoNegative;
    // Fits a float as typed; only the stored value, -3.6e38 inches, does not.
    QTest::newRow("-3e37 ft overflows in inches")
        << Kind::FeetNoNegative << -2 << false << "-3e37" << false << NoNegative;
    // The reading accepts it without a reason, so a dialog must still test the sign of the number
    // itself.
    QTest::newRow("-5 ft is a number") << Kind::FeetNoNegative << -2 << false << "-5" << true << "";
    QTest::newRow("3e37 ft is too large") << Kind::FeetNoNegative << -2 << false << "3e37" << false << feetTooLarge;
    // A 64-bit value shows from its own text, a 32-bit one from its float's.
    QTest::newRow("0.0049999999 as a float") << Kind::Plain << 2 << false << "0.0049999999" << true << "";
    // As a float this is the same value as 0.005, which shows 0.01 and is positive; as a double it
    // keeps its own digits and shows 0.00.
    QTest::newRow("0.0049999999 as a double") << Kind::Plain << 2 << true << "0.0049999999" << true << positive;
}

void NumberBoxTest::reading()
{
    QFETCH(Kind, kind);
    QFETCH(int, decimals);
    QFETCH(bool, wide);
    QFETCH(QString, typed);
    QFETCH(bool, hasNumber);
    QFETCH(QString, reason);
    TextBox box;
    box.setText(typed);
    NumberBox described = Describe(kind, &box);
    // At -2 the box keeps its defaults and has no positive rule; -1 is a real setting, plain text,
    // and must pass this test.
    if (decimals > -2) {
        described.notPositive = "must be positive";
        described.shownDecimals = decimals;
        described.wide = wide;
    }
    const BoxReading r = ReadBox(described);
    QCOMPARE(r.number.has_value(), hasNumber);
    QCOMPARE(r.reason, reason);
    // Acceptance follows the reason, not the presence of a number: 0.004 at two decimals has a
    // number and is still refused.
    QCOMPARE(r.accepted(), reason.isEmpty());
    // True only for a negative value that no float holds. A refused 0 has a number, and -1e39 in
    // an unrestricted box is reported as too large, so both expect false.
    QCOMPARE(r.tooNegative, !hasNumber && (reason == described.notPositive || reason == NoNegative));
}

namespace {

using Opener = std::function<void(IOWA&, Form*)>;

// The dialogs of the boxes, opened over a form standing in for the External
// Load Menu.
const QMap<QString, Opener>& Openers()
{
    static const QMap<QString, Opener> openers{
        {"frmDIDH",
         [](IOWA& d, Form* menu) {
             // The dialog lives only while ShowModal runs, so checks on it must happen inside the
             // modal action.
             frmDIDH dlg(d, menu);
             ShowModal(&dlg, menu);
         }},
        {"frmELoadInfo", ChooseLoadCondition},
        {"frmMu", ChooseBackfill},
        {"frmDepthX", ChooseDepthRange},
        {"frmCustom1", ChooseCustomLoad},
        {"frmLiveMenu", ChooseLiveLoad},
    };
    return openers;
}

// Runs the steps of script on the dialog, separated by blanks: X=text (text
// typed into box X, replacing what it shows) and click:X (a mouse click on
// the button or option X, which takes the focus from the box left last).
void Run(QWidget* dialog, const QString& script)
{
    // Blanks separate steps, so text typed into a box cannot contain one.
    for (const QString& step : script.split(' ', Qt::SkipEmptyParts)) {
        if (step.startsWith("click:")) {
            auto* w = Child<QAbstractButton>(dialog, step.mid(6));
            // A failure here leaves only Run; the caller has to ask currentTestFailed() before it
            // goes on.
            QVERIFY2(w, qPrintable(step));
            // Aims at the left end, where an option has its circle: 8 pixels in, or the middle of
            // a control narrower than 16.
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(qMin(8, w->width() / 2), w->height() / 2));
        } else {
            auto* box = Child<TextBox>(dialog, step.section('=', 0, 0));
            QVERIFY2(box, qPrintable(step));
            box->setFocus(Qt::MouseFocusReason);
            box->selectAll();
            QTest::keyClicks(box, step.section('=', 1));
        }
    }
}

}  // namespace

void NumberBoxTest::negativeBeyondAFloat_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QList<int>>("options");  // option, code, option, code ...
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("focus");

    const QString diameter = "The Diameter must be a non-negative value";
    const QString wheel = "The Wheel Load must be a non-negative value";
    const QString distance = "The Distance must be a non-negative value";
    const QString start = "Starting Burial Depth must be at least one foot deep.";
    const QString depthTitle = "Burial Depth Data";
    QTest::newRow("diameter, the first negative in row order")
        << "frmDIDH" << QList<int>{} << "txtDIDH2=-1e39 txtDIDH4=-5 click:btnGotoEarth" << diameter
        << "Outside Diameter Data"
        << "txtDIDH2";
    // The ordinary negative comes first and the overflowing one second, the reverse of the row
    // above; the earlier box is still the one reported.
    QTest::newRow("diameter, after a negative")
        << "frmDIDH" << QList<int>{} << "txtDIDH2=-5 txtDIDH4=-1e39 click:btnCalc" << diameter
        << "Outside Diameter Data"
        << "txtDIDH2";
    QTest::newRow("trench width, in mm") << "frmELoadInfo" << QList<int>{OptLoadCondition, 2, OptDiamUnits, 2}
                                         << "txtParam7=-1e39 click:btnContinue"
                                         << "The length to be added to the diameter must be a non-negative distance"
                                         << "Trench Width Data"
                                         << "txtParam7";
    // The weight must be reported ahead of the 0 typed as kappa-mu.
    QTest::newRow("unit weight, before the kappa-mu")
        << "frmMu" << QList<int>{OptBackfill, 9} << "txtWtNP2_9=-1e39 txtMuNP2_9=0 click:btnContinue"
        << "The Unit Weight Of Soil value must be non-negative"
        << "Backfill Material Data"
        << "txtWtNP2_9";
    QTest::newRow("start depth") << "frmDepthX" << QList<int>{} << "txtXH1=-1e39 click:btnContinue" << start
                                 << depthTitle << "txtXH1";
    QTest::newRow("start depth in m") << "frmDepthX" << QList<int>{OptDepthUnits, 2} << "txtXH1=-1e39 click:btnContinue"
                                      << "Starting Burial Depth must be at least 0.31 m deep." << depthTitle
                                      << "txtXH1";
    // A value below any start depth gets the message about the order of the two depths, not one
    // about its sign.
    QTest::newRow("end depth") << "frmDepthX" << QList<int>{} << "txtXH2=-1e39 click:btnContinue"
                               << "Ending Burial Depth must be at least as deep as the Starting Burial Depth"
                               << depthTitle << "txtXH2";
    // 0.5 ft is under the one-foot minimum, so the start is reported although the end depth is the
    // value no float holds.
    QTest::newRow("end depth, the start checked first")
        << "frmDepthX" << QList<int>{} << "txtXH1=0.5 txtXH2=-1e39 click:btnContinue" << start << depthTitle
        << "txtXH1";
    QTest::newRow("increment, after the start")
        << "frmDepthX" << QList<int>{} << "txtXH1=0.5 txtXH3=-1e39 click:btnContinue" << start << depthTitle
        << "txtXH1";
    QTest::newRow("custom wheel load") << "frmCustom1" << QList<int>{} << "txtDLL_3=-1e39 click:btnContinue" << wheel
                                       << "Wheel Load Data"
                                       << "txtDLL_3";
    // The distance is reported although a wheel load is negative too.
    QTest::newRow("custom distance, before the loads")
        << "frmCustom1" << QList<int>{} << "txtDLL_1=-5 txtDEL_4=-1e39 click:btnContinue" << distance
        << "Custom Load Data"
        << "txtDEL_4";
    QTest::newRow("live wheel load") << "frmLiveMenu" << QList<int>{OptLiveLoadType, 1}
                                     << "txtDLL_1=-1e39 click:btnAddLive" << wheel << "Wheel Load Data"
                                     << "txtDLL_1";
    // Cancel does not get past the check either: the dialog stays open with the message.
    QTest::newRow("live length, Cancel") << "frmLiveMenu" << QList<int>{OptLiveLoadType, 1}
                                         << "txtDEL_1=-1e39 click:btnCancelLive" << distance << "Custom Load Data"
                                         << "txtDEL_1";
    // Choosing a type checks the wheel and the length: the option is cleared.
    QTest::newRow("live wheel load, then H20")
        << "frmLiveMenu" << QList<int>{OptLiveLoadType, 1} << "txtDLL_1=-1e39 click:optH20"
        << "The Wheel Load must be a non-negative value.  Please reselect your 'Type of Load' choice after you have "
           "corrected the Wheel Load Data. "
        << "Live Load Data"
        << "txtDLL_1";
    QTest::newRow("live length, then E80")
        << "frmLiveMenu" << QList<int>{OptLiveLoadType, 1} << "txtDEL_1=-1e39 click:optE80"
        << "The Distance must be a non-negative value.   Please reselect your 'Type of Load' choice after you have "
           "corrected the Distance Data."
        << "Live Load Data"
        << "txtDEL_1";
}

// One message, the box's own for a negative value, with the focus on the
// box, its text kept and selected; the dialog stays and no type is chosen.
void NumberBoxTest::negativeBeyondAFloat()
{
    QFETCH(QString, dialog);
    QFETCH(QList<int>, options);
    QFETCH(QString, script);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(QString, focus);

    IOWA d = StartRecord();
    // Options must be in the record before the dialog opens on it. The bound i + 1 skips a last
    // option that has no code.
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) d.Opt(options[i]) = static_cast<int16_t>(options[i + 1]);
    // Collects the message boxes for the checks below and has to exist before the dialog can raise
    // one.
    MsgRecorder msgs;
    Form menu;
    menu.setGeometry(20, 20, 640, 480);
    menu.show();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    // Without this flag the test would pass with no check made if the action never ran.
    bool seen = false;
    WhenModal(
        [&](QWidget* dlg) {
            seen = true;
            QVERIFY(QTest::qWaitForWindowActive(dlg));
            Run(dlg, script);
            // Stops here after a failed step, so the checks below do not run on a half-finished
            // script.
            if (QTest::currentTestFailed()) return;
            QVERIFY(dlg->isVisible());
            // Comes before the entries are read: a mismatch returns, so shown[0] is never taken
            // from an empty list.
            QCOMPARE(msgs.shown.size(), size_t(1));
            QCOMPARE(msgs.shown[0].text, message);
            QCOMPARE(msgs.shown[0].title, title);
            QVERIFY(msgs.shown[0].icon == MsgIcon::Error);
            QCOMPARE(FocusedName(), focus);
            auto* box = Child<TextBox>(dlg, focus);
            // Takes the typed text out of the script: with focus txtXH1, "txtXH1=0.5 txtXH2=-1e39
            // click:btnContinue" gives "0.5". The focus column must therefore name a box the
            // script types into.
            const QString typed = script.section(focus + '=', 1).section(' ', 0, 0);
            QCOMPARE(box->text(), typed);
            QCOMPARE(box->selectedText(), typed);
            // Only the live load rows find such options; elsewhere the loop does nothing. Single
            // may stay checked because those rows open with it, but the type clicked must not be.
            for (auto* option : dlg->findChildren<OptionButton*>(QRegularExpression("^opt(Single|Twin|H20|E80)$")))
                QVERIFY2(!option->isChecked() || option->objectName() == "optSingle", qPrintable(option->objectName()));
            // Ends the modal dialog, which lets the opener call below return.
            static_cast<QDialog*>(dlg)->done(0);
        },
        &menu);
    // Blocks until the dialog closes. A dialog name missing from Openers() would yield an empty
    // function, and calling that throws.
    Openers().value(dialog)(d, &menu);
    QVERIFY(seen);
}

QTEST_MAIN(NumberBoxTest)
#include "numberbox_test.moc"
