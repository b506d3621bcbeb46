// The lag factor and bedding constant dialogs, opened from rows 1 and 2 of
// the main screen.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "iowa/frmBedConst.h"
#include "iowa/frmLagFact.h"
#include "platform/numberbox.h"
#include "platform/optionbutton.h"
#include "platform/textbox.h"
#include "platform/textout.h"
#include "results/resulttables.h"
#include "rowkit.h"

namespace {

// Both texts are compared whole with the text of the recorded message box, so they have to match
// letter for letter, the missing full stop included.
const QString Positive = "The Deflection Lag Factor value must be positive";
const QString Positve = "The Bedding Constant value must be positve";

// The names stand in the order of the bedding rows as the tests below number them: optZero is row
// 1, optNinety row 4, optOneFifty row 6, and optYourValue row 8, the user's own constant.
QStringList OptionNames()
{
    return {"optZero",      "optThirty",   "optSixty",     "optNinety",
            "optOneTwenty", "optOneFifty", "optOneEighty", "optYourValue"};
}

// The option of the dialog that is selected, by name.
QString Selected(QWidget* dialog)
{
    // The names of all checked options are joined rather than the first one returned. A comparison
    // with one name therefore also proves that no second option is checked, and an empty result
    // means that none is.
    QString name;
    for (const QString& option : OptionNames())
        if (Child<OptionButton>(dialog, option)->isChecked()) name += option;
    return name;
}

// Sends a real mouse click, so the option goes through its own event handling as it does for a
// user. The point is 6 pixels in from the left edge at half height, which lands on the left end of
// the option however wide its text is.
void ClickOption(QWidget* dialog, const char* name)
{
    auto* option = Child<OptionButton>(dialog, name);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

}  // namespace

// Each test builds its own MainRun, opens it and passes RunRow the button of a row and a function
// that works on the dialog. That function has to leave the dialog accepted, usually by a last
// PressContinue, because RunRow's result is verified as the dialog having closed. A failed check
// inside the function returns from that function alone, not from the test slot. What the dialog
// stored is read from run.d, and what the user sees from run.Row.
class LagBeddingTest : public QObject {
    Q_OBJECT
private slots:
    void lagFactorEntries_data();
    void lagFactorEntries();
    void lagFactorLostFocusStores_data();
    void lagFactorLostFocusStores();
    void bedding30Degrees();
    void beddingRowsWriteTheirPlainText_data();
    void beddingRowsWriteTheirPlainText();
    void ownValueRefusedThenRow_data();
    void ownValueRefusedThenRow();
    void ownValueRules();
    void ownValueTooLargeOnLostFocus();
    void lagAndBeddingReachTheHeading();
    void screenshots();
};

void LagBeddingTest::lagFactorEntries_data()
{
    // A null QString means that nothing is typed and the box keeps its start text. The row named
    // "empty" passes "" instead, which is empty but not null, so the box is really cleared.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Press>("how");
    QTest::addColumn<QString>("message");  // "" when accepted
    QTest::addColumn<float>("stored");     // LagFactor when accepted, or after a refusal
    QTest::addColumn<QString>("row");      // lblPARM1 after a later 2 and Continue, or the accepted one

    QTest::newRow("unchanged") << QString() << Press::Click << "" << 1.0f << "1.000";
    QTest::newRow("1.5") << "1.5" << Press::Click << "" << 1.5f << "1.500";
    QTest::newRow("2.5x by Enter") << "2.5x" << Press::Enter << "" << 2.5f << "2.500";
    QTest::newRow("100 by Esc") << "100" << Press::Esc << "" << 100.0f << "100.000";
    // Half a thousandth rounds up to 0.001 and is accepted, while 0.00049 further down rounds to
    // 0.000 and is refused although it is above zero.
    QTest::newRow("0.0005 shows 0.001") << "0.0005" << Press::Click << "" << 0.0005f << "0.001";
    // A value is positive only where the three decimals it shows in are.
    QTest::newRow("1e-10 shows 0.000") << "1e-10" << Press::Click << Positive << 1e-10f << "2.000";
    // As a float this is the smallest number above zero, so a bare comparison with zero would let
    // it pass.
    QTest::newRow("1e-45 shows 0.000") << "1e-45" << Press::Enter << Positive << 1e-45f << "2.000";
    QTest::newRow("0.00049 shows 0.000") << "0.00049" << Press::Click << Positive << 0.00049f << "2.000";
    QTest::newRow("0") << "0" << Press::Click << Positive << 0.0f << "2.000";
    QTest::newRow("-1 by Enter") << "-1" << Press::Enter << Positive << -1.0f << "2.000";
    QTest::newRow("abc") << "abc" << Press::Click << Positive << 0.0f << "2.000";
    QTest::newRow("empty") << "" << Press::Enter << Positive << 0.0f << "2.000";
    // A float ends near 3.4e38, so this value cannot be stored and LagFactor keeps its start value
    // of 1.
    QTest::newRow("1e39") << "1e39" << Press::Click << TooLargeMessage("Deflection Lag Factor") << 1.0f << "2.000";
    // Below the most negative float: not positive, and nothing stored.
    QTest::newRow("-1e39 by Enter") << "-1e39" << Press::Enter << Positive << 1.0f << "2.000";
    // This one overflows a double as well, and has to end in the same way as -1e39.
    QTest::newRow("-1e999") << "-1e999" << Press::Click << Positive << 1.0f << "2.000";
}

// An accepted entry is finished after the first Continue. A refused one is examined while the
// dialog is still up and then replaced by 2, so that the dialog can close. This is why the refused
// data rows all expect "2.000" on the main screen.
void LagBeddingTest::lagFactorEntries()
{
    QFETCH(QString, typed);
    QFETCH(Press, how);
    QFETCH(QString, message);
    QFETCH(float, stored);
    QFETCH(QString, row);
    MainRun run;
    QVERIFY(run.Open());
    // The main screen starts with two decimals. Once the dialog has been accepted the label has
    // three, even if nothing was typed: "1.00" becomes "1.000".
    QCOMPARE(run.Row("lblPARM1"), QString("1.00"));
    MsgRecorder msgs;
    const bool closed = run.RunRow(run.screen.btnPARM1, [&](QWidget* dlg) {
        QCOMPARE(dlg->windowTitle(), QString("Deflection Lag Factor (DLF)"));
        auto* box = Child<TextBox>(dlg, "txtPARM1");
        QTRY_COMPARE(Focused(), box);
        QCOMPARE(box->text(), QString("1.000"));
        QCOMPARE(box->selectedText(), QString("1.000"));
        // The test is for null and not for empty, otherwise the cleared box would never be tried.
        if (!typed.isNull()) Type(box, typed);
        PressContinue(dlg, how);
        // For an accepted entry the dialog has done its work here, and the checks below hold only
        // for one that was refused.
        if (message.isEmpty()) return;
        QVERIFY(dlg->isVisible());
        QCOMPARE(msgs.shown.size(), size_t(1));
        QCOMPARE(msgs.shown[0].text, message);
        QCOMPARE(msgs.shown[0].title, QString("Lag Factor Data"));
        QCOMPARE(msgs.shown[0].icon, MsgIcon::Error);
        // The focus is back in the box even when Continue was clicked with the mouse. The bedding
        // dialog differs: there it stays where it was.
        QCOMPARE(Focused(), box);
        // A refusal does not undo the storing: -1 is refused and yet stands in LagFactor. Only a
        // value outside the range of a float leaves the earlier 1 in place.
        QCOMPARE(run.d.LagFactor, stored);
        Type(box, "2");
        PressContinue(dlg, Press::Click);
    });
    QVERIFY(closed);
    QCOMPARE(msgs.shown.size(), size_t(message.isEmpty() ? 0 : 1));
    // After a refusal the 2 typed as the second entry is what counts, whatever the refused entry
    // had stored.
    QCOMPARE(run.d.LagFactor, message.isEmpty() ? stored : 2.0f);
    QCOMPARE(run.Row("lblPARM1"), row);
    // The focus may reach C only after some more events have been handled, so the comparison is
    // repeated until it holds or the time runs out.
    QTRY_COMPARE(run.screen.focusWidget(), run.screen.btnCalcIowa);
}

// On leaving the box, only the range of a float decides whether a value is stored. So -2 goes in
// although Continue would refuse it, and 1e39 and 1e999 leave the start value 1.
void LagBeddingTest::lagFactorLostFocusStores_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("stored");
    QTest::newRow("3 is stored") << "3" << 3.0f;
    QTest::newRow("-2 is stored too") << "-2" << -2.0f;
    QTest::newRow("1e39 stores nothing") << "1e39" << 1.0f;
    QTest::newRow("1e999 stores nothing") << "1e999" << 1.0f;
}

// Leaving the box stores its value before Continue, silently; Continue then
// says what is wrong.
void LagBeddingTest::lagFactorLostFocusStores()
{
    QFETCH(QString, typed);
    QFETCH(float, stored);
    MainRun run;
    QVERIFY(run.Open());
    MsgRecorder msgs;
    QVERIFY(run.RunRow(run.screen.btnPARM1, [&](QWidget* dlg) {
        auto* box = Child<TextBox>(dlg, "txtPARM1");
        QTRY_COMPARE(Focused(), box);
        Type(box, typed);
        // Tab moves the focus for real, from the box to Continue, and that loss of focus is what
        // stores the value.
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(FocusedName(), QString("btnContinue"));
        QCOMPARE(run.d.LagFactor, stored);
        QVERIFY(msgs.shown.empty());
        QCOMPARE(box->selectedText(), QString());
        // Neither -2 nor the values that are too large would let Continue close the dialog, so a
        // valid value goes in last.
        Type(box, "1.25");
        PressContinue(dlg, Press::Click);
    }));
}

// Follows one tabulated row through the whole path: the click, the box, the stored option number,
// the label on the main screen, and the dialog opened a second time.
void LagBeddingTest::bedding30Degrees()
{
    MainRun run;
    QVERIFY(run.Open());
    QCOMPARE(run.Row("lblPARM2"), QString("0.100"));
    QVERIFY(run.RunRow(run.screen.btnPARM2, [&](QWidget* dlg) {
        QCOMPARE(dlg->windowTitle(), QString("Pipe Bedding Constant (K)"));
        auto* box = Child<TextBox>(dlg, "txtPARM2");
        QTRY_COMPARE(Focused(), box);
        // At the start the own value is in force, and its 0.100 is what the main screen shows in
        // row 2.
        QCOMPARE(Selected(dlg), QString("optYourValue"));
        QCOMPARE(box->text(), QString("0.100"));
        ClickOption(dlg, "optThirty");
        QCOMPARE(box->text(), QString("0.108"));
        // The option number is stored by the click itself, before Continue is pressed.
        QCOMPARE(run.d.Opt(OptBedding), int16_t(2));
        QCOMPARE(Focused(), box);
        // The constant comes up selected and with the focus in the box, so whatever is typed next
        // replaces it.
        QCOMPARE(box->selectedText(), QString("0.108"));
        PressContinue(dlg, Press::Enter);
    }));
    QCOMPARE(run.Row("lblPARM2"), QString("0.108"));
    QTRY_COMPARE(run.screen.focusWidget(), run.screen.btnCalcIowa);
    // The second opening has nothing but the stored state to go by, so it shows whether the option
    // and its constant were kept.
    QVERIFY(run.RunRow(run.screen.btnPARM2, [&](QWidget* dlg) {
        QCOMPARE(Selected(dlg), QString("optThirty"));
        QCOMPARE(Child<TextBox>(dlg, "txtPARM2")->text(), QString("0.108"));
        PressContinue(dlg, Press::Click);
    }));
    QCOMPARE(run.d.Opt(OptBedding), int16_t(2));
}

void LagBeddingTest::beddingRowsWriteTheirPlainText_data()
{
    // The text in the box and the label are given separately because they can differ: for 0
    // degrees the box holds "0.11" as plain text, while the main screen formats the same constant
    // with three decimals as "0.110".
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::newRow("0 deg") << "optZero" << 1 << "0.11"
                           << "0.110";
    QTest::newRow("60 deg") << "optSixty" << 3 << "0.103"
                            << "0.103";
    QTest::newRow("90 deg") << "optNinety" << 4 << "0.096"
                            << "0.096";
    QTest::newRow("180 deg") << "optOneEighty" << 7 << "0.083"
                             << "0.083";
}

// A row writes its constant as plain text at once; a text typed into the box
// afterwards is dropped, and the row's constant never changes.
void LagBeddingTest::beddingRowsWriteTheirPlainText()
{
    QFETCH(QString, option);
    QFETCH(int, row);
    QFETCH(QString, box);
    QFETCH(QString, label);
    MainRun run;
    QVERIFY(run.Open());
    // The constant is read before the dialog opens, so the later comparison is with the program's
    // own table and not with a number repeated here.
    const float tabulated = run.d.BeddingK[row];
    QVERIFY(run.RunRow(run.screen.btnPARM2, [&](QWidget* dlg) {
        auto* txt = Child<TextBox>(dlg, "txtPARM2");
        QTRY_COMPARE(Focused(), txt);
        ClickOption(dlg, qPrintable(option));
        QCOMPARE(txt->text(), box);
        QCOMPARE(run.d.Opt(OptBedding), int16_t(row));
        // With a tabulated row selected, this 0.2 must reach neither that row nor the own value.
        // The checks after the dialog look at both, and row 8 still has to be 0.1.
        Type(txt, "0.2");
        PressContinue(dlg, Press::Click);
    }));
    QCOMPARE(run.d.BeddingK[row], tabulated);
    QCOMPARE(run.d.BeddingK[8], 0.1f);
    QCOMPARE(run.Row("lblPARM2"), label);
}

void LagBeddingTest::ownValueRefusedThenRow_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Press>("how");
    QTest::addColumn<QString>("message");
    // A refused value that fits a float is stored all the same, as 0.0004 shows. With 1e39 and
    // -1e39 the own value stays at its start value of 0.1.
    QTest::addColumn<float>("own");  // BeddingK(8) after the refusal
    QTest::newRow("0") << "0" << Press::Enter << Positve << 0.0f;
    QTest::newRow("-0.1") << "-0.1" << Press::Click << Positve << -0.1f;
    QTest::newRow("empty") << "" << Press::Enter << Positve << 0.0f;
    QTest::newRow("1e39 stores nothing") << "1e39" << Press::Enter << TooLargeMessage("Bedding Constant") << 0.1f;
    QTest::newRow("0.0004 shows 0.000") << "0.0004" << Press::Click << Positve << 0.0004f;
    QTest::newRow("-1e39 stores nothing") << "-1e39" << Press::Enter << Positve << 0.1f;
}

// A refused own value keeps the dialog open with the focus where it was; a
// tabulated row then closes it.
void LagBeddingTest::ownValueRefusedThenRow()
{
    QFETCH(QString, typed);
    QFETCH(Press, how);
    QFETCH(QString, message);
    QFETCH(float, own);
    MainRun run;
    QVERIFY(run.Open());
    MsgRecorder msgs;
    QVERIFY(run.RunRow(run.screen.btnPARM2, [&](QWidget* dlg) {
        auto* txt = Child<TextBox>(dlg, "txtPARM2");
        QTRY_COMPARE(Focused(), txt);
        Type(txt, typed);
        // A mouse click moves the focus to Continue before the value is judged, while Enter leaves
        // it in the box. The widget expected to hold the focus therefore depends on how Continue
        // was pressed.
        QWidget* before = how == Press::Click ? Child<QWidget>(dlg, "btnContinue") : txt;
        PressContinue(dlg, how);
        QVERIFY(dlg->isVisible());
        QCOMPARE(msgs.shown.size(), size_t(1));
        QCOMPARE(msgs.shown[0].text, message);
        QCOMPARE(msgs.shown[0].title, QString("Bedding Constant Data"));
        QCOMPARE(msgs.shown[0].icon, MsgIcon::Error);
        QCOMPARE(Focused(), before);
        QCOMPARE(run.d.BeddingK[8], own);
        // The refused own value may still stand in row 8, for example -0.1. Continue accepts
        // nevertheless, because the constant in force is now that of row 4.
        ClickOption(dlg, "optNinety");
        PressContinue(dlg, Press::Click);
    }));
    QCOMPARE(run.d.Opt(OptBedding), int16_t(4));
    QCOMPARE(run.Row("lblPARM2"), QString("0.096"));
}

// The two dialogs share one run, so the second starts from what the first stored: option 8 with
// the own value 0.11.
void LagBeddingTest::ownValueRules()
{
    MainRun run;
    QVERIFY(run.Open());
    // 0 deg, then "Your Value" and Continue without typing: the own value is
    // the constant the box shows.
    QVERIFY(run.RunRow(run.screen.btnPARM2, [&](QWidget* dlg) {
        auto* txt = Child<TextBox>(dlg, "txtPARM2");
        QTRY_COMPARE(Focused(), txt);
        ClickOption(dlg, "optZero");
        ClickOption(dlg, "optYourValue");
        // The switch to "Your Value" leaves the text of the 0 degree row standing. Continue then
        // takes it as the own value, and row 8 changes from 0.1 to 0.11.
        QCOMPARE(txt->text(), QString("0.11"));
        QCOMPARE(run.d.Opt(OptBedding), int16_t(8));
        PressContinue(dlg, Press::Click);
    }));
    QCOMPARE(run.d.Opt(OptBedding), int16_t(8));
    QCOMPARE(run.d.BeddingK[8], 0.11f);
    QCOMPARE(run.Row("lblPARM2"), QString("0.110"));
    // The own value is stored when the box loses the focus, and a row clicked
    // afterwards keeps the tabulated constants.
    QVERIFY(run.RunRow(run.screen.btnPARM2, [&](QWidget* dlg) {
        auto* txt = Child<TextBox>(dlg, "txtPARM2");
        QTRY_COMPARE(Focused(), txt);
        // On opening, the box is filled with three decimals, so the stored 0.11 now reads "0.110".
        QCOMPARE(txt->text(), QString("0.110"));
        // The option in force clicked again changes nothing.
        Type(txt, "0.07");
        ClickOption(dlg, "optYourValue");
        // Had the click been handled as a change of option, the typed 0.07 would have given way to
        // a constant and the text would be selected, as it is after a click on another option.
        QCOMPARE(txt->text(), QString("0.07"));
        QCOMPARE(Focused(), txt);
        QCOMPARE(txt->selectedText(), QString());
        Type(txt, "0.095");
        QTest::keyClick(txt, Qt::Key_Tab);
        QCOMPARE(run.d.BeddingK[8], 0.095f);
        // The row's 0.085 replaces the text in the box, but the 0.095 stored by Tab has to survive
        // in row 8.
        ClickOption(dlg, "optOneFifty");
        QCOMPARE(txt->text(), QString("0.085"));
        // Esc accepts the dialog here just as Continue does, so the main screen shows the new row.
        PressContinue(dlg, Press::Esc);
    }));
    QCOMPARE(run.Row("lblPARM2"), QString("0.085"));
    QCOMPARE(run.d.BeddingK[8], 0.095f);
    QCOMPARE(run.d.BeddingK[6], 0.085f);
}

// Leaving the box with a value beyond the float range is silent and stores nothing. The message
// comes only with Continue, which judges the text still standing in the box.
void LagBeddingTest::ownValueTooLargeOnLostFocus()
{
    MainRun run;
    QVERIFY(run.Open());
    MsgRecorder msgs;
    QVERIFY(run.RunRow(run.screen.btnPARM2, [&](QWidget* dlg) {
        auto* txt = Child<TextBox>(dlg, "txtPARM2");
        QTRY_COMPARE(Focused(), txt);
        // 5e38 is above the float limit of about 3.4e38.
        Type(txt, "5e38");
        QTest::keyClick(txt, Qt::Key_Tab);
        QCOMPARE(run.d.BeddingK[8], 0.1f);
        QVERIFY(msgs.shown.empty());
        PressContinue(dlg, Press::Enter);
        QCOMPARE(msgs.shown.size(), size_t(1));
        QCOMPARE(msgs.shown[0].text, TooLargeMessage("Bedding Constant"));
        QVERIFY(dlg->isVisible());
        // After a refusal this dialog leaves the focus where it was, and Tab had moved it to
        // Continue, so the box has to be given the focus again.
        txt->setFocus();
        Type(txt, "0.12");
        PressContinue(dlg, Press::Enter);
    }));
    QCOMPARE(run.d.BeddingK[8], 0.12f);
}

// Rows 1 and 2 reach the numbers: the deflection heading shows what was set.
void LagBeddingTest::lagAndBeddingReachTheHeading()
{
    MainRun run({12});
    QVERIFY(run.Open());
    QVERIFY(run.RunRow(run.screen.btnPARM1, [&](QWidget* dlg) {
        auto* box = Child<TextBox>(dlg, "txtPARM1");
        QTRY_COMPARE(Focused(), box);
        Type(box, "1.5");
        PressContinue(dlg, Press::Enter);
    }));
    QVERIFY(run.RunRow(run.screen.btnPARM2, [&](QWidget* dlg) {
        QTRY_COMPARE(FocusedName(), QString("txtPARM2"));
        ClickOption(dlg, "optZero");
        PressContinue(dlg, Press::Enter);
    }));
    // The heading is written to a recorder, which keeps each piece of text with its line number,
    // so nothing has to be drawn or read back from a picture.
    RecordingTextOut out;
    ShowDeflHeader(run.d, out);
    // The heading's first line as printed, its items one after another.
    QString line1;
    for (const auto& item : out.items)
        if (item.line == 1) line1 += item.text;
    // The heading gives the lag factor two decimals and the bedding constant three, so 1.5 appears
    // as "1.50" and 0.11 as "0.110".
    QVERIFY2(line1.contains("DLF = 1.50"), qPrintable(line1));
    QVERIFY2(line1.contains("K = 0.110"), qPrintable(line1));

    // With a limit of 5 %, 26.00 Ft is the first depth that reaches it (about
    // 5.3 % there and 4.9 % at 24.00 Ft): it and every deeper row are red.
    QVERIFY(run.RunRow(run.screen.btnPARM6, [&](QWidget* dlg) {
        auto* box = Child<TextBox>(dlg, "txtPARM6");
        QTRY_COMPARE(Focused(), box);
        Type(box, "5");
        PressContinue(dlg, Press::Enter);
    }));
    QCOMPARE(run.d.MaxDeflection, 5.0f);
    const QMap<QString, QColor> colours = DeflectionCellColours(run.d);
    // Both sides of the limit have to be present. Without this check the loop below would also
    // pass on an empty map, or on one that stops short of the limit.
    QVERIFY(colours.contains("24.00") && colours.contains("26.00"));
    for (auto it = colours.begin(); it != colours.end(); ++it) {
        // The key is the depth as displayed, so it is turned back into a number: "24.00" has to be
        // black and "26.00" red.
        const bool marked = it.key().toDouble() >= 26;
        QVERIFY2(it.value() == (marked ? QColor(255, 0, 0) : QColor(Qt::black)), qPrintable(it.key()));
    }
}

// Opens both dialogs with their start values, checks that no label is cut off, takes a picture of
// each and closes it unchanged with Enter.
void LagBeddingTest::screenshots()
{
    MainRun run;
    QVERIFY(run.Open());
    QVERIFY(run.RunRow(run.screen.btnPARM1, [&](QWidget* dlg) {
        QTRY_COMPARE(FocusedName(), QString("txtPARM1"));
        VerifyNoLabelClips(dlg);
        Shoot(dlg, "lag_factor.png");
        PressContinue(dlg, Press::Enter);
    }));
    QVERIFY(run.RunRow(run.screen.btnPARM2, [&](QWidget* dlg) {
        QTRY_COMPARE(FocusedName(), QString("txtPARM2"));
        VerifyNoLabelClips(dlg);
        auto* hand = Child<QLabel>(dlg, "Image1");
        auto* box = Child<QWidget>(dlg, "txtPARM2");
        auto* own = Child<QWidget>(dlg, "Label12");
        // An empty pixmap would mean that the picture of the hand was not loaded. The label would
        // still have its place, so the position checks alone would not notice.
        QVERIFY(!hand->pixmap().isNull());
        // The hand stands between the label and the box, on the box's line.
        QVERIFY(own->geometry().right() < hand->geometry().left());
        QVERIFY(hand->geometry().right() < box->geometry().left());
        // Two pixels are allowed because heights that are odd or even round the centre
        // differently.
        QVERIFY(qAbs(hand->geometry().center().y() - box->geometry().center().y()) <= 2);
        Shoot(dlg, "bedding_constant.png");
        PressContinue(dlg, Press::Enter);
    }));
}

// The test class is declared in a .cpp file with Q_OBJECT, so the output of moc has to be included
// at the end, after the class.
QTEST_MAIN(LagBeddingTest)
#include "lagfact_bedconst_test.moc"
