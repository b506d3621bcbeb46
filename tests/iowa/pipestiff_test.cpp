// The pipe stiffness dialog, opened from row 3 of the main screen.
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "iowa/frmPipeStiff.h"
#include "platform/optionbutton.h"
#include "platform/textbox.h"
#include "rowkit.h"

namespace {

// The trailing blank is part of the expected message text; trimming it changes what VerifyRefused
// is given to look for.
const QString Positive = "The Pipe Stiffness value must be positive ";
// The largest value each unit takes: a stiffness must also show in kPa.
const QString TooLargePsi = "The Pipe Stiffness is too large: it must not exceed 4.935378E+37 psi";
// This limit is the largest finite float to seven digits. The psi limit above is the same number
// divided by KPa: 4.935378E+37 * 6.894757 gives about 3.402823E+38.
const QString TooLargeKPa = "The Pipe Stiffness is too large: it must not exceed 3.402823E+38 kPa";
// One psi in kPa. PipeStiffness is held in psi whatever unit is on show, so the expected values
// for kPa entries are divided by this: 1000 kPa is stored as about 145.04.
constexpr float KPa = 6.894757f;

QComboBox* List(QWidget* dlg, const QString& name) { return Child<QComboBox>(dlg, name); }

// Collects the items only. Text that merely stands in the list's edit field, such as a preset, is
// not among them, which is what lets openings() tell a preset from a row.
QStringList Rows(QComboBox* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->itemText(i);
    return rows;
}

// Chooses row k (1..15) of a list with the mouse: a click on the list's arrow
// opens it, a click on the row chooses it.
void ChooseRow(QComboBox* list, int k)
{
    // The lists are editable, so a click in the middle would land in the edit field. Six pixels in
    // from the right edge hits the arrow instead.
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() - 6, list->height() / 2));
    // A failed check in this helper returns from the helper alone: the test is marked as failed,
    // but the caller goes on with its next line.
    QTRY_VERIFY(list->view()->isVisible());
    const QModelIndex index = list->model()->index(k - 1, 0);
    // A row scrolled out of sight has a rectangle outside the visible area, so it must be scrolled
    // in before its centre is taken. That rectangle is in viewport coordinates, which is why the
    // mouse events go to the viewport and not to the view.
    list->view()->scrollTo(index);
    const QPoint at = list->view()->visualRect(index).center();
    QTest::mouseMove(list->view()->viewport(), at);
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, at);
    // Waits until the popup is gone, so that the caller's next click or key goes to the dialog and
    // not to the open list.
    QTRY_VERIFY(!list->view()->isVisible());
}

}  // namespace

// Drives the dialog through its widgets: each test builds its own MainRun, opens the main screen
// and works the dialog inside the callback handed to RunRow. Checks in the callback see the dialog
// while it is up; checks after RunRow see what was left in run.d and on the main screen's row. A
// QCOMPARE that fails inside a callback leaves only that callback. Where a slot has a partner
// ending in _data, its column names must match the QFETCH names exactly.
class PipeStiffnessTest : public QObject {
    Q_OBJECT
private slots:
    void openings_data();
    void openings();
    void rowTexts();
    void choosingRows_data();
    void choosingRows();
    void listAppliesItsRowAgain();
    void listWithoutRowAndTypedTextChangeNothing();
    void continueEntries_data();
    void continueEntries();
    void unitSwitch();
    void refusedValueShownConverted();
    void screenshots();
};

void PipeStiffnessTest::openings_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("firstBox");
    QTest::addColumn<QString>("laterBox");
    QTest::addColumn<QString>("unitName");
    QTest::addColumn<QString>("preset4");
    QTest::addColumn<QString>("preset5");
    QTest::newRow("psi") << int(LoadUnitPsi) << " 46"
                         << "46"
                         << "psi"
                         << "DR 35   has a stiffness of 46 psi"
                         << "DR 35   has a stiffness of 57 psi";
    // The same stiffnesses as in the psi row, converted: 46 * 6.894757 = 317.1588, shown later as
    // 317, and 57 * 6.894757 = 393.0.
    QTest::newRow("kPa") << int(LoadUnitKPa) << " 317.1588"
                         << "317"
                         << "kPa"
                         << "DR 35   has a stiffness of 317 kPa"
                         << "DR 35   has a stiffness of 393 kPa";
}

// The first opening of a run shows the stored value as plain text with a
// blank; every later one the value with no decimals.
void PipeStiffnessTest::openings()
{
    QFETCH(int, unit);
    QFETCH(QString, firstBox);
    QFETCH(QString, laterBox);
    QFETCH(QString, unitName);
    QFETCH(QString, preset4);
    QFETCH(QString, preset5);
    MainRun run;
    // The unit has to be set before the dialog opens, since the very first look already expects
    // labels, presets and box in that unit.
    run.d.Opt(OptPSUnits) = static_cast<int16_t>(unit);
    QVERIFY(run.Open());
    // Runs once for each of the two openings; only the expected box text differs between them.
    const auto look = [&](QWidget* dlg, const QString& box) {
        QCOMPARE(dlg->windowTitle(), QString("Pipe Stiffness (PS)"));
        auto* txt = Child<TextBox>(dlg, "txtPARM3");
        QTRY_COMPARE(Focused(), txt);
        QCOMPARE(txt->text(), box);
        // The whole text is selected, so the first key typed replaces it.
        QCOMPARE(txt->selectedText(), box);
        QCOMPARE(Child<OptionButton>(dlg, "optEnglish")->isChecked(), unit == LoadUnitPsi);
        QCOMPARE(Child<OptionButton>(dlg, "optMetric")->isChecked(), unit == LoadUnitKPa);
        QCOMPARE(Child<QLabel>(dlg, "lblPARM3")->text(),
                 QString("ENTER the Value for Pipe Stiffness in %1:").arg(unitName));
        QCOMPARE(Child<QLabel>(dlg, "lblFourHundred")->text(),
                 QString("Minimum Pipe Stiffness for Solid Wall PVC with a modulus of 400,000 %1 measured in %1:")
                     .arg(unitName));
        QCOMPARE(Child<QLabel>(dlg, "lblFiveHundred")->text(),
                 QString("Minimum Pipe Stiffness for Solid Wall PVC with a modulus of 500,000 %1 measured in %1:")
                     .arg(unitName));
        for (auto [name, preset] : {std::pair{"cboFourHundred", preset4}, std::pair{"cboFiveHundred", preset5}}) {
            QComboBox* list = List(dlg, name);
            QCOMPARE(list->currentText(), preset);
            // Index -1 together with a non-empty text means the preset is only written in the edit
            // field and no row is chosen.
            QCOMPARE(list->currentIndex(), -1);
            QCOMPARE(list->count(), 15);
            // Rows pad their number to a fixed width ("of  359 kPa" in rowTexts) while a preset
            // has a single blank, so no row may equal it.
            QVERIFY(!Rows(list).contains(preset));
        }
        PressContinue(dlg, Press::Enter);
    };
    QVERIFY(run.RunRow(run.screen.btnPARM3, [&](QWidget* dlg) { look(dlg, firstBox); }));
    // Continue was pressed without editing, so the box's text is what gets stored: in kPa 317.1588
    // is divided back to about 46. QCOMPARE on floats allows a small relative difference, which
    // absorbs the rounding.
    QCOMPARE(run.d.PipeStiffness, unit == LoadUnitPsi ? 46.0f : 317.1588f / KPa);
    QCOMPARE(run.Row("lblPARM3"), laterBox);
    QCOMPARE(run.Row("lblUnitsOfPARM3"), unitName);
    QTRY_COMPARE(run.screen.focusWidget(), run.screen.btnCalcIowa);
    // Must use the same run as the first opening, because only then does the box change from
    // firstBox to laterBox.
    QVERIFY(run.RunRow(run.screen.btnPARM3, [&](QWidget* dlg) { look(dlg, laterBox); }));
}

void PipeStiffnessTest::rowTexts()
{
    MainRun run;
    run.d.Opt(OptPSUnits) = LoadUnitKPa;
    QVERIFY(run.Open());
    QVERIFY(run.RunRow(run.screen.btnPARM3, [&](QWidget* dlg) {
        const QStringList four = Rows(List(dlg, "cboFourHundred"));
        const QStringList five = Rows(List(dlg, "cboFiveHundred"));
        // Numbers are right-aligned in a width set per list and unit. Both kPa lists use four
        // characters; in psi the 400,000 list needs three ("  7") and the 500,000 list four ("
        // 9"), because its last row is 1145.
        QCOMPARE(four.first(), QString("DR 64   has a stiffness of   48 kPa"));
        QCOMPARE(four.at(5), QString("DR 33.5 has a stiffness of  359 kPa"));
        QCOMPARE(four.last(), QString("DR 13.5 has a stiffness of 6317 kPa"));
        QCOMPARE(five.at(9), QString("DR 25   has a stiffness of 1110 kPa"));
        QCOMPARE(five.last(), QString("DR 13.5 has a stiffness of 7895 kPa"));
        // The rows line up by their blanks: the lists draw every character
        // the same width.
        QVERIFY(QFontInfo(List(dlg, "cboFourHundred")->font()).fixedPitch());
        QVERIFY(QFontInfo(List(dlg, "cboFiveHundred")->view()->font()).fixedPitch());
        // Switching the unit rebuilds both lists in place, so one opening covers the texts of both
        // units.
        ClickInto(Child<QWidget>(dlg, "optEnglish"));
        QCOMPARE(Rows(List(dlg, "cboFourHundred")).first(), QString("DR 64   has a stiffness of   7 psi"));
        QCOMPARE(Rows(List(dlg, "cboFourHundred")).at(5), QString("DR 33.5 has a stiffness of  52 psi"));
        QCOMPARE(Rows(List(dlg, "cboFiveHundred")).first(), QString("DR 64   has a stiffness of    9 psi"));
        QCOMPARE(Rows(List(dlg, "cboFiveHundred")).last(), QString("DR 13.5 has a stiffness of 1145 psi"));
        PressContinue(dlg, Press::Click);
    }));
}

void PipeStiffnessTest::choosingRows_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("box");
    QTest::addColumn<float>("stored");
    QTest::newRow("psi, DR 18 of 500,000") << int(LoadUnitPsi) << "cboFiveHundred" << 12 << "455" << 455.0f;
    QTest::newRow("psi, DR 64 of 400,000") << int(LoadUnitPsi) << "cboFourHundred" << 1 << "7" << 7.0f;
    // The value applied may be one below the number in the row's text: row 15 reads 6317 here, yet
    // the box gets 6316 and about 916.06 psi is stored. The next case pairs 7895 with 7894 in the
    // same way.
    QTest::newRow("kPa, DR 13.5 of 400,000") << int(LoadUnitKPa) << "cboFourHundred" << 15 << "6316" << 6316.0f / KPa;
    QTest::newRow("kPa, DR 13.5 of 500,000") << int(LoadUnitKPa) << "cboFiveHundred" << 15 << "7894" << 7894.0f / KPa;
    QTest::newRow("kPa, DR 35 of 400,000") << int(LoadUnitKPa) << "cboFourHundred" << 5 << "317" << 317.0f / KPa;
}

// A chosen row goes into the box and is stored at once, before Continue.
void PipeStiffnessTest::choosingRows()
{
    QFETCH(int, unit);
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QString, box);
    QFETCH(float, stored);
    MainRun run;
    run.d.Opt(OptPSUnits) = static_cast<int16_t>(unit);
    QVERIFY(run.Open());
    QVERIFY(run.RunRow(run.screen.btnPARM3, [&](QWidget* dlg) {
        auto* txt = Child<TextBox>(dlg, "txtPARM3");
        QTRY_COMPARE(Focused(), txt);
        ChooseRow(List(dlg, list), row);
        // Choosing a row hands the focus back to the box, again with its text selected.
        QTRY_COMPARE(Focused(), txt);
        QCOMPARE(txt->text(), box);
        QCOMPARE(txt->selectedText(), box);
        // Checked while the dialog is still up, which proves that the choice itself stored the
        // value. The check after RunRow then shows that Continue, reading the same text, leaves it
        // unchanged.
        QCOMPARE(run.d.PipeStiffness, stored);
        PressContinue(dlg, Press::Enter);
    }));
    QCOMPARE(run.d.PipeStiffness, stored);
    QCOMPARE(run.Row("lblPARM3"), box);
}

// A list with a chosen row applies that row once more when the focus leaves it, overwriting
// whatever was typed in the box meanwhile.
void PipeStiffnessTest::listAppliesItsRowAgain()
{
    MainRun run;
    QVERIFY(run.Open());
    QVERIFY(run.RunRow(run.screen.btnPARM3, [&](QWidget* dlg) {
        auto* txt = Child<TextBox>(dlg, "txtPARM3");
        QComboBox* list = List(dlg, "cboFourHundred");
        QTRY_COMPARE(Focused(), txt);
        ChooseRow(list, 9);  // DR 26
        QTRY_COMPARE(txt->text(), QString("115"));
        Type(txt, "80");
        ClickInto(list);
        QCOMPARE(Focused(), list);
        QCOMPARE(run.d.PipeStiffness, 115.0f);  // the box stores nothing on leaving
        // Tab takes the focus out of the list; DR 26 is still its row, so 115 replaces the typed
        // 80.
        QTest::keyClick(list, Qt::Key_Tab);
        QCOMPARE(txt->text(), QString("115"));
        PressContinue(dlg, Press::Click);
    }));
    QCOMPARE(run.d.PipeStiffness, 115.0f);
}

// The counterpart of the test above: with no row chosen, leaving the list must not touch the box
// or the stored value.
void PipeStiffnessTest::listWithoutRowAndTypedTextChangeNothing()
{
    MainRun run;
    QVERIFY(run.Open());
    QVERIFY(run.RunRow(run.screen.btnPARM3, [&](QWidget* dlg) {
        auto* txt = Child<TextBox>(dlg, "txtPARM3");
        QComboBox* list = List(dlg, "cboFiveHundred");
        QTRY_COMPARE(Focused(), txt);
        Type(txt, "50");
        // Opened and closed again without a row: nothing applies.
        QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() - 6, list->height() / 2));
        QTRY_VERIFY(list->view()->isVisible());
        QTest::keyClick(list->view(), Qt::Key_Escape);
        QTRY_VERIFY(!list->view()->isVisible());
        // Text typed into the list, even a row's own text, is never read.
        ClickInto(list);
        list->lineEdit()->selectAll();
        // This names a stiffness other than the 50 in the box, so reading it would show up at
        // once.
        QTest::keyClicks(list, QString("DR 17   has a stiffness of  546 psi"));
        QTest::keyClick(list, Qt::Key_Tab);
        // An editable QComboBox can select a matching item or add typed text as a new one by
        // itself. The index of -1 and the count of 15 show that neither happened.
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->count(), 15);
        QCOMPARE(txt->text(), QString("50"));
        // The typed 50 is still only text here; the stored value stays at its starting 46 until
        // Continue.
        QCOMPARE(run.d.PipeStiffness, 46.0f);
        PressContinue(dlg, Press::Click);
    }));
    QCOMPARE(run.d.PipeStiffness, 50.0f);
}

void PipeStiffnessTest::continueEntries_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Press>("how");
    QTest::addColumn<QString>("message");  // "" when accepted
    QTest::addColumn<float>("stored");     // PipeStiffness afterwards (a refused value stays)

    const int psi = LoadUnitPsi;
    const int kPa = LoadUnitKPa;
    // The leading number counts and the rest is ignored, so "12abc" is accepted as 12.
    QTest::newRow("12abc") << psi << "12abc" << Press::Click << "" << 12.0f;
    QTest::newRow("abc") << psi << "abc" << Press::Enter << Positive << 0.0f;
    QTest::newRow("0") << psi << "0" << Press::Click << Positive << 0.0f;
    // A value refused as not positive is stored all the same, whereas one too large for a float is
    // not, and the starting 46 stays.
    QTest::newRow("-5") << psi << "-5" << Press::Enter << Positive << -5.0f;
    QTest::newRow("empty") << psi << "" << Press::Esc << Positive << 0.0f;
    QTest::newRow("kPa, 1000") << kPa << "1000" << Press::Enter << "" << 1000.0f / KPa;
    QTest::newRow("1e39 psi") << psi << "1e39" << Press::Enter << TooLargePsi << 46.0f;
    // 1e38 fits a float in psi, but times 6.894757 it is about 6.9e38, above the largest float of
    // about 3.4028235e38.
    QTest::newRow("1e38 psi overflows in kPa") << psi << "1e38" << Press::Click << TooLargePsi << 46.0f;
    QTest::newRow("4.9e37 psi fits both") << psi << "4.9e37" << Press::Click << "" << 4.9e37f;
    QTest::newRow("1e39 kPa") << kPa << "1e39" << Press::Enter << TooLargeKPa << 46.0f;
    QTest::newRow("3.4e38 kPa fits both") << kPa << "3.4e38" << Press::Enter << "" << 3.4e38f / KPa;
    QTest::newRow("4.935378e37 psi, the limit") << psi << "4.935378e37" << Press::Click << "" << 4.935378e37f;
    // One step in the last digit crosses the limit: 4.935378e37 psi is about 3.4028232e38 kPa and
    // still fits, 4.935379e37 is about 3.4028239e38 and does not.
    QTest::newRow("4.935379e37 psi") << psi << "4.935379e37" << Press::Click << TooLargePsi << 46.0f;
    // Positive only where the value shows so with no decimals, in its unit.
    QTest::newRow("0.5 shows 1") << psi << "0.5" << Press::Enter << "" << 0.5f;
    QTest::newRow("0.4 shows 0") << psi << "0.4" << Press::Enter << Positive << 0.4f;
    // About the smallest float above zero: greater than 0 as a number, but refused because it
    // shows as 0.
    QTest::newRow("1e-45 shows 0") << psi << "1e-45" << Press::Click << Positive << 1e-45f;
    QTest::newRow("kPa, 0.4 shows 0") << kPa << "0.4" << Press::Enter << Positive << 0.4f / KPa;
    // Too large in size as well, but the sign decides: the message is the one for values that are
    // not positive, and nothing is stored.
    QTest::newRow("-1e39 psi") << psi << "-1e39" << Press::Enter << Positive << 46.0f;
}

// One press of Enter runs Continue once; a refusal keeps the text and puts
// the focus in the box.
void PipeStiffnessTest::continueEntries()
{
    QFETCH(int, unit);
    QFETCH(QString, typed);
    QFETCH(Press, how);
    QFETCH(QString, message);
    QFETCH(float, stored);
    MainRun run;
    run.d.Opt(OptPSUnits) = static_cast<int16_t>(unit);
    QVERIFY(run.Open());
    MsgRecorder msgs;
    QVERIFY(run.RunRow(run.screen.btnPARM3, [&](QWidget* dlg) {
        auto* txt = Child<TextBox>(dlg, "txtPARM3");
        QTRY_COMPARE(Focused(), txt);
        Type(txt, typed);
        PressContinue(dlg, how);
        // An accepted entry is finished with the dialog, so its stored value is checked after
        // RunRow instead.
        if (message.isEmpty()) return;
        VerifyRefused(dlg, msgs, message, "Pipe Stiffness Data", txt, typed);
        // A failed check inside VerifyRefused returns only from there, so the failure has to be
        // asked for before going on.
        if (QTest::currentTestFailed()) return;
        // A refused case must be compared here, because the 50 typed next replaces the stored
        // value.
        QCOMPARE(run.d.PipeStiffness, stored);
        // A valid entry after the refusal lets Continue succeed and the dialog end.
        Type(txt, "50");
        PressContinue(dlg, Press::Enter);
    }));
    // Exactly one message for a refused entry: a press that ran Continue twice would record two.
    QCOMPARE(msgs.shown.size(), size_t(message.isEmpty() ? 0 : 1));
    if (message.isEmpty()) QCOMPARE(run.d.PipeStiffness, stored);
}

void PipeStiffnessTest::unitSwitch()
{
    MainRun run;
    QVERIFY(run.Open());
    QVERIFY(run.RunRow(run.screen.btnPARM3, [&](QWidget* dlg) {
        auto* txt = Child<TextBox>(dlg, "txtPARM3");
        QTRY_COMPARE(Focused(), txt);
        // A typed value not yet confirmed is dropped by a switch.
        Type(txt, "60");
        ClickInto(Child<QWidget>(dlg, "optMetric"));
        // The switch changes the option at once, without waiting for Continue.
        QCOMPARE(run.d.Opt(OptPSUnits), int16_t(LoadUnitKPa));
        // 317 is the stored 46 psi converted; the typed 60 would have given 414.
        QCOMPARE(txt->text(), QString("317"));
        QCOMPARE(Focused(), txt);
        QCOMPARE(Child<QLabel>(dlg, "lblPARM3")->text(), QString("ENTER the Value for Pipe Stiffness in kPa:"));
        QCOMPARE(List(dlg, "cboFiveHundred")->currentText(), QString("DR 35   has a stiffness of 393 kPa"));
        // The option in force clicked again rebuilds the lists only.
        ChooseRow(List(dlg, "cboFourHundred"), 2);
        QTRY_COMPARE(txt->text(), QString("97"));
        Type(txt, "317");
        ClickInto(Child<QWidget>(dlg, "optMetric"));
        // Unlike a real switch, this click keeps the typed text: reloading the box from the stored
        // value would have brought back 97 from the row just chosen.
        QCOMPARE(txt->text(), QString("317"));
        // Rebuilding the list also drops its chosen row, so leaving it later has no row to apply.
        QCOMPARE(List(dlg, "cboFourHundred")->currentIndex(), -1);
        QCOMPARE(List(dlg, "cboFourHundred")->count(), 15);
        PressContinue(dlg, Press::Click);
    }));
    // The box's whole number is what Continue stores, so the result is 317 / 6.894757, about 45.98
    // psi, and no longer exactly 46.
    QCOMPARE(run.d.PipeStiffness, 317.0f / KPa);
    QCOMPARE(run.Row("lblPARM3"), QString("317"));
    QCOMPARE(run.Row("lblUnitsOfPARM3"), QString("kPa"));
}

// A refused -5 is nevertheless stored, so a unit switch converts it like any other value: -5 *
// 6.894757 = -34.47, shown as -34.
void PipeStiffnessTest::refusedValueShownConverted()
{
    MainRun run;
    QVERIFY(run.Open());
    MsgRecorder msgs;
    QVERIFY(run.RunRow(run.screen.btnPARM3, [&](QWidget* dlg) {
        auto* txt = Child<TextBox>(dlg, "txtPARM3");
        QTRY_COMPARE(Focused(), txt);
        Type(txt, "-5");
        PressContinue(dlg, Press::Enter);
        QCOMPARE(msgs.shown.size(), size_t(1));
        ClickInto(Child<QWidget>(dlg, "optMetric"));
        QCOMPARE(txt->text(), QString("-34"));
        ClickInto(Child<QWidget>(dlg, "optEnglish"));
        QCOMPARE(txt->text(), QString("-5"));
        // A positive value is needed to get out of the dialog, since Continue would refuse the -5
        // again.
        Type(txt, "46");
        PressContinue(dlg, Press::Enter);
    }));
    QCOMPARE(run.Row("lblUnitsOfPARM3"), QString("psi"));
}

void PipeStiffnessTest::screenshots()
{
    for (int unit : {int(LoadUnitPsi), int(LoadUnitKPa)}) {
        MainRun run;
        run.d.Opt(OptPSUnits) = static_cast<int16_t>(unit);
        QVERIFY(run.Open());
        const QString tag = unit == LoadUnitPsi ? "psi" : "kpa";
        QVERIFY(run.RunRow(run.screen.btnPARM3, [&](QWidget* dlg) {
            QTRY_COMPARE(FocusedName(), QString("txtPARM3"));
            VerifyNoLabelClips(dlg);
            for (QComboBox* list : dlg->findChildren<QComboBox*>()) {
                const QFontMetrics fm(list->font());
                // Each row must leave at least 30 pixels of the list's width free, measured in the
                // list's own font; the row's text is printed if it does not.
                for (const QString& row : Rows(list))
                    QVERIFY2(fm.horizontalAdvance(row) + 30 <= list->width(), qPrintable(row));
            }
            Shoot(dlg, QString("pipe_stiffness_%1.png").arg(tag));
            QComboBox* list = List(dlg, "cboFiveHundred");
            QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() - 6, list->height() / 2));
            QTRY_VERIFY(list->view()->isVisible());
            // An open list is a top-level window of its own, so a picture of the dialog would not
            // include it.
            Shoot(list->view()->window(), QString("pipe_stiffness_list_%1.png").arg(tag));
            // The popup has to be closed before Continue is clicked, or the click would go to the
            // popup.
            QTest::keyClick(list->view(), Qt::Key_Escape);
            QTRY_VERIFY(!list->view()->isVisible());
            PressContinue(dlg, Press::Click);
        }));
    }
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PipeStiffnessTest)
#include "pipestiff_test.moc"
