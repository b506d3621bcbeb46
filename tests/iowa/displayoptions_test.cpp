// The display options dialog, opened from row 5 of the real main screen and
// rows 4 and 5 of the real External Load Menu: its opening, its options and
// access keys, and what the units and the choice of tables change on the
// menu screens, the depth and diameters dialogs and the result screens.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cfloat>

#include "design/startvalues.h"
#include "iowa/frmEarthLd.h"
#include "platform/optionbutton.h"
#include "platform/textout.h"
#include "results/frmOutput.h"
#include "results/resulttables.h"
#include "rowkit.h"

namespace {

const QString Title = "External Load Values and Display Units";

// The options of the three groups, top to bottom.
const QStringList ShowOptions{"optYes", "optNo", "optOnly"};
const QStringList DiamOptions{"optEnglishDIDH", "optMetricDIDH"};
const QStringList DepthOptions{"optEnglishXH2", "optMetricXH2"};

// The selected options of the dialog, one name a group.
QStringList Selected(QWidget* dialog)
{
    QStringList names;
    for (const QStringList* group : {&ShowOptions, &DiamOptions, &DepthOptions}) {
        QString selected;
        for (const QString& name : *group)
            if (Child<OptionButton>(dialog, name)->isChecked()) selected += name;
        names << selected;
    }
    return names;
}

QString Label(QWidget* w, const char* name)
{
    auto* label = Child<QLabel>(w, name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

void ClickOption(QWidget* dialog, const QString& name)
{
    auto* option = Child<OptionButton>(dialog, name);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// Presses button (of a screen that is in front) and runs act on the display
// options dialog once it is up; a dialog that act leaves open is closed and
// the test failed.
void OnDisplayOptions(QPushButton* button, const std::function<void(QWidget*)>& act)
{
    bool seen = false;
    bool leftOpen = false;
    WhenUp("frmEarthLd", [&](QWidget* dialog) {
        seen = true;
        act(dialog);
        if (dialog->isVisible()) {
            leftOpen = true;
            static_cast<QDialog*>(dialog)->done(0);
        }
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY2(seen, "the display options dialog came up");
    QVERIFY2(!leftOpen, "the dialog was closed by its Continue");
}

// Chooses options by their names, then Continue by Enter.
void Choose(QPushButton* button, const QStringList& options)
{
    OnDisplayOptions(button, [&](QWidget* dialog) {
        for (const QString& name : options) ClickOption(dialog, name);
        QTest::keyClick(Focused(), Qt::Key_Return);
    });
}

// Opens the External Load Menu by row 7 of the main screen, runs act on it,
// and closes it by its row 7.
void InMenu(MainRun& run, const std::function<void(QWidget*)>& act)
{
    bool seen = false;
    WhenUp("frmEarthLdParms", [&](QWidget* menu) {
        seen = true;
        act(menu);
        if (menu->isVisible()) QTest::mouseClick(Child<QPushButton>(menu, "btnIowaParms"), Qt::LeftButton);
    });
    QTest::mouseClick(run.screen.btnEarthLdParms, Qt::LeftButton);
    QVERIFY(seen);
    QVERIFY(!ActiveModal());
}

// The heading lines that a result screen draws for d, read from a recorder.
QStringList HeadingLines(IOWA& d, ResultTable table)
{
    RecordingTextOut out;
    if (table == ResultTable::Deflections) ShowDeflHeader(d, out);
    else ShowLoadHeader(d, out);
    QStringList lines;
    int last = 0;
    for (const auto& item : out.items) last = std::max(last, item.line);
    for (int line = 0; line <= last; ++line) lines << out.LineText(1, line).simplified();
    return lines;
}

bool HasLineWith(const QStringList& lines, const QStringList& parts)
{
    for (const QString& line : lines) {
        bool all = true;
        for (const QString& part : parts) all = all && line.contains(part);
        if (all) return true;
    }
    return false;
}

}  // namespace

class DisplayOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void opening_data();
    void opening();
    void optionsStoreAtOnce_data();
    void optionsStoreAtOnce();
    void showChoiceDecidesTheResultScreens();
    void depthUnitThroughTheMenu();
    void millimetresReachDiametersAndResults();
    void onlyFromTheMenuShowsOnTheMainScreen();
    void diameterBeyondMillimetres_data();
    void diameterBeyondMillimetres();
    void textsAndLayout();
    void sixMetricColumnsLineUp();
};

void DisplayOptionsTest::opening_data()
{
    QTest::addColumn<QList<int>>("options");  // OptShowLoads, OptDiamUnits, OptDepthUnits
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<Press>("how");
    QTest::addColumn<QString>("row5");

    QTest::newRow("first run: YES, In, Ft; Enter")
        << QList<int>{2, 1, 1} << QStringList{"optYes", "optEnglishDIDH", "optEnglishXH2"} << Press::Enter << "YES";
    QTest::newRow("NO, mm, m; Esc") << QList<int>{1, 2, 2} << QStringList{"optNo", "optMetricDIDH", "optMetricXH2"}
                                    << Press::Esc << "NO";
    QTest::newRow("ONLY, In, m; click") << QList<int>{3, 1, 2}
                                        << QStringList{"optOnly", "optEnglishDIDH", "optMetricXH2"} << Press::Click
                                        << "ONLY";
}

// Each opening selects the options in force, with the focus on Continue, and
// Continue without a change rewrites the same texts.
void DisplayOptionsTest::opening()
{
    QFETCH(QList<int>, options);
    QFETCH(QStringList, selected);
    QFETCH(Press, how);
    QFETCH(QString, row5);
    MainRun run;
    run.d.Opt(OptShowLoads) = int16_t(options[0]);
    run.d.Opt(OptDiamUnits) = int16_t(options[1]);
    run.d.Opt(OptDepthUnits) = int16_t(options[2]);
    SetStartValues(run.d);  // the depth range of the depth unit
    run.d.NumDiams = 1;
    run.d.DiamIn[1] = 12;
    run.d.DiamDisp[1] = options[1] == 2 ? 304.8f : 12.0f;
    const IOWA before = run.d;
    QVERIFY(run.Open());
    run.screen.lblPARM5->setText("?");

    OnDisplayOptions(run.screen.btnPARM5, [&](QWidget* dialog) {
        QCOMPARE(dialog->windowTitle(), Title);
        QCOMPARE(Selected(dialog), selected);
        QTRY_COMPARE(FocusedName(), QString("btnContinue"));
        PressContinue(dialog, how);
    });
    QCOMPARE(run.d.OptionIndex, before.OptionIndex);
    QCOMPARE(run.d.DepthDisp, before.DepthDisp);
    QCOMPARE(run.d.DiamDisp, before.DiamDisp);
    QCOMPARE(run.d.DepthIn, before.DepthIn);
    QCOMPARE(run.d.DiamIn, before.DiamIn);
    QCOMPARE(run.Row("lblPARM5"), row5);
    QTRY_COMPARE(run.screen.focusWidget(), run.screen.btnCalcIowa);
}

void DisplayOptionsTest::optionsStoreAtOnce_data()
{
    QTest::addColumn<QString>("option");     // a name to click, or "Alt+" and the key
    QTest::addColumn<QList<int>>("stored");  // OptShowLoads, OptDiamUnits, OptDepthUnits at once
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("row5");

    QTest::newRow("Alt+O") << "Alt+O" << QList<int>{3, 1, 1} << "btnContinue"
                           << "ONLY";
    QTest::newRow("Alt+N") << "Alt+N" << QList<int>{1, 1, 1} << "btnContinue"
                           << "NO";
    QTest::newRow("Alt+Y, YES in force") << "Alt+Y" << QList<int>{2, 1, 1} << "optYes"
                                         << "YES";
    QTest::newRow("ONLY clicked") << "optOnly" << QList<int>{3, 1, 1} << "btnContinue"
                                  << "ONLY";
    QTest::newRow("mm") << "optMetricDIDH" << QList<int>{2, 2, 1} << "btnContinue"
                        << "YES";
    QTest::newRow("m") << "optMetricXH2" << QList<int>{2, 1, 2} << "btnContinue"
                       << "YES";
    QTest::newRow("In, in force") << "optEnglishDIDH" << QList<int>{2, 1, 1} << "optEnglishDIDH"
                                  << "YES";
    QTest::newRow("Ft, in force") << "optEnglishXH2" << QList<int>{2, 1, 1} << "optEnglishXH2"
                                  << "YES";
}

// An option stores its code the moment it is chosen and sends the focus to
// Continue; the option in force does neither. Enter then closes the dialog.
void DisplayOptionsTest::optionsStoreAtOnce()
{
    QFETCH(QString, option);
    QFETCH(QList<int>, stored);
    QFETCH(QString, focus);
    QFETCH(QString, row5);
    MainRun run;
    QVERIFY(run.Open());

    OnDisplayOptions(run.screen.btnPARM5, [&](QWidget* dialog) {
        QTRY_COMPARE(FocusedName(), QString("btnContinue"));
        if (option.startsWith("Alt+")) {
            const auto key = Qt::Key(Qt::Key_A + (option.back().unicode() - 'A'));
            QTest::keyClick(Focused(), key, Qt::AltModifier);
        } else {
            ClickOption(dialog, option);
        }
        QTRY_COMPARE(FocusedName(), focus);
        QCOMPARE((QList<int>{run.d.Opt(OptShowLoads), run.d.Opt(OptDiamUnits), run.d.Opt(OptDepthUnits)}), stored);
        QTest::keyClick(Focused(), Qt::Key_Return);
    });
    QCOMPARE(run.Row("lblPARM5"), row5);
}

// Row 5 chooses which result screens C opens, from the next C on.
void DisplayOptionsTest::showChoiceDecidesTheResultScreens()
{
    MainRun run({12});
    QVERIFY(run.Open());
    struct Step {
        Qt::Key key;
        QString row5;
        QStringList screens;
    };
    const Step steps[] = {
        {Qt::Key_O, "ONLY", {"frmOutput2"}},
        {Qt::Key_N, "NO", {"frmOutput"}},
        {Qt::Key_Y, "YES", {"frmOutput", "frmOutput2"}},
    };
    for (const Step& step : steps) {
        OnDisplayOptions(run.screen.btnPARM5, [&](QWidget*) {
            QTRY_COMPARE(FocusedName(), QString("btnContinue"));
            QTest::keyClick(Focused(), step.key, Qt::AltModifier);
            QTRY_COMPARE(FocusedName(), QString("btnContinue"));
            QTest::keyClick(Focused(), Qt::Key_Return);
        });
        QCOMPARE(run.Row("lblPARM5"), step.row5);

        QStringList opened;
        ShowWatch watch([&](QWidget* w) {
            opened << w->objectName();
            QTimer::singleShot(0, w, [w] { QTest::mouseClick(Child<QPushButton>(w, "btnReturn"), Qt::LeftButton); });
        });
        QTest::mouseClick(run.screen.btnCalcIowa, Qt::LeftButton);
        DrainEvents();
        QCOMPARE(opened, step.screens);
        QVERIFY(!ActiveModal());
    }
}

// The depth unit switched to m on the menu and back to Ft: the rows, the
// depth dialog's boxes, and the same numbers again from the inches.
void DisplayOptionsTest::depthUnitThroughTheMenu()
{
    MainRun run;
    QVERIFY(run.Open());
    IOWA& d = run.d;
    const auto depthIn = d.DepthIn;
    InMenu(run, [&](QWidget* menu) {
        QCOMPARE(Label(menu, "lblXH"), QString("2.00 / 30.00 / 2.00"));
        Choose(Child<QPushButton>(menu, "btnParam5"), {"optMetricXH2"});
        QCOMPARE(Label(menu, "lblParam4"), QString("ins."));
        QCOMPARE(Label(menu, "lblParam5"), QString("m"));
        QCOMPARE(Label(menu, "lblXH"), QString("0.61 / 9.14 / 0.61"));
        QCOMPARE(Label(menu, "lblUnitsOfXH"), QString("m"));
        QCOMPARE(d.DepthIn, depthIn);
        for (int k = 1; k <= 3; ++k) QCOMPARE(d.DepthDisp[k], depthIn[k] / 39.37008f);
        QCOMPARE(menu->focusWidget(), Child<QWidget>(menu, "btnCalcIowa"));

        bool depthSeen = false;
        WhenUp("frmDepthX", [&](QWidget* depth) {
            depthSeen = true;
            QCOMPARE(Label(depth, "lblDepthXTitle"), QString("Depth of burial, m"));
            QStringList boxes;
            for (const char* name : {"txtXH1", "txtXH2", "txtXH3"}) boxes << Child<QLineEdit>(depth, name)->text();
            QCOMPARE(boxes, (QStringList{"0.6096", "9.144", "0.6096"}));
            QTest::keyClick(Focused(), Qt::Key_Return);
        });
        QTest::mouseClick(Child<QPushButton>(menu, "btnXH"), Qt::LeftButton);
        QVERIFY(depthSeen);

        // Row 4 opens the same dialog.
        Choose(Child<QPushButton>(menu, "btnParam4"), {"optEnglishXH2"});
        QCOMPARE(Label(menu, "lblParam5"), QString("Ft"));
        QCOMPARE(Label(menu, "lblXH"), QString("2.00 / 30.00 / 2.00"));
        QCOMPARE(Label(menu, "lblUnitsOfXH"), QString("Ft"));
        for (int k = 1; k <= 3; ++k) QCOMPARE(d.DepthDisp[k], d.DepthIn[k] / 12.0f);
    });
    QCOMPARE(int(d.Opt(OptDepthUnits)), 1);
    QCOMPARE(run.Row("lblPARM5"), QString("YES"));
}

// Millimetres with one diameter of 12 in, and metres: the diameters dialog
// and both result screens show them.
void DisplayOptionsTest::millimetresReachDiametersAndResults()
{
    MainRun run({12});
    QVERIFY(run.Open());
    IOWA& d = run.d;
    QStringList deflHeading, loadHeading;
    InMenu(run, [&](QWidget* menu) {
        Choose(Child<QPushButton>(menu, "btnParam4"), {"optMetricDIDH", "optMetricXH2"});
        QCOMPARE(Label(menu, "lblParam4"), QString("mm"));
        QCOMPARE(Label(menu, "lblParam5"), QString("m"));
        QCOMPARE(d.DiamIn[1], 12.0f);
        QCOMPARE(d.DiamDisp[1], 304.8f);
        for (int k = 2; k <= 6; ++k) QCOMPARE(d.DiamDisp[k], 0.0f);

        bool seen = false;
        WhenUp("frmDIDH", [&](QWidget* dlg) {
            seen = true;
            QStringList rows, boxes;
            for (int k = 1; k <= 6; ++k) {
                rows << Label(dlg, qPrintable(QString("lblDescOfDIDH%1").arg(k)));
                boxes << Child<QLineEdit>(dlg, QString("txtDIDH%1").arg(k))->text();
            }
            QCOMPARE(rows, (QStringList{"Enter OD #1 in mm", "Enter OD #2 in mm", "Enter OD #3 in mm",
                                        "Enter OD #4 in mm", "Enter OD #5 in mm", "Enter OD #6 in mm"}));
            QCOMPARE(boxes, (QStringList{"304.8", "", "", "", "", ""}));
            Shoot(dlg, "frmDIDH_mm.png");
            QTest::mouseClick(Child<QPushButton>(dlg, "btnCalc"), Qt::LeftButton);
        });
        for (const QString& name : QStringList{"frmOutput", "frmOutput2"}) {
            WhenUp(name, [&, name](QWidget* screen) {
                auto* result = qobject_cast<ResultScreen*>(screen);
                QVERIFY(result);
                QTRY_VERIFY(result->Surface()->Out().CurrentY() > 0);
                (name == "frmOutput" ? deflHeading : loadHeading) =
                    HeadingLines(d, name == "frmOutput" ? ResultTable::Deflections : ResultTable::Loads);
                Shoot(screen, name + "_metric.png");
                QTest::mouseClick(result->btnReturn, Qt::LeftButton);
            });
        }
        QTest::mouseClick(Child<QPushButton>(menu, "btnNewDiameters"), Qt::LeftButton);
        QVERIFY(seen);
    });
    for (const QStringList* heading : {&deflHeading, &loadHeading}) {
        QVERIFY2(HasLineWith(*heading, {"Outside Diameter, mm"}), qPrintable(heading->join('\n')));
        QVERIFY2(HasLineWith(*heading, {"Depth, m", "304.800"}), qPrintable(heading->join('\n')));
    }
}

// ONLY chosen over the menu shows on the main screen at once, under the menu.
void DisplayOptionsTest::onlyFromTheMenuShowsOnTheMainScreen()
{
    MainRun run;
    QVERIFY(run.Open());
    InMenu(run, [&](QWidget* menu) {
        OnDisplayOptions(Child<QPushButton>(menu, "btnParam4"), [&](QWidget* dialog) {
            QCOMPARE(dialog->parentWidget(), menu);
            QTest::keyClick(Focused(), Qt::Key_O, Qt::AltModifier);
            QTRY_COMPARE(FocusedName(), QString("btnContinue"));
            QTest::keyClick(Focused(), Qt::Key_Escape);
        });
        QVERIFY(menu->isVisible());
        QCOMPARE(run.Row("lblPARM5"), QString("ONLY"));
        QCOMPARE(Label(menu, "lblParam4"), QString("ins."));
        QCOMPARE(Label(menu, "lblXH"), QString("2.00 / 30.00 / 2.00"));
    });
    QCOMPARE(int(run.d.Opt(OptShowLoads)), 3);
}

void DisplayOptionsTest::diameterBeyondMillimetres_data()
{
    QTest::addColumn<float>("inches");  // the second diameter
    QTest::addColumn<bool>("refused");
    QTest::newRow("3e38 in") << 3e38f << true;
    QTest::newRow("1.34e37 in, just beyond") << 1.34e37f << true;
    QTest::newRow("1.339e37 in, the largest that shows") << 1.339e37f << false;
    QTest::newRow("a pipe") << 48.0f << false;
}

// A diameter that would be no number in mm keeps the unit in inches, with a
// message; nothing is lost.
void DisplayOptionsTest::diameterBeyondMillimetres()
{
    QFETCH(float, inches);
    QFETCH(bool, refused);
    MainRun run({12});
    IOWA& d = run.d;
    d.NumDiams = 2;
    d.DiamIn[2] = d.DiamDisp[2] = inches;
    QVERIFY(run.Open());
    MsgRecorder msgs;
    OnDisplayOptions(run.screen.btnPARM5, [&](QWidget* dialog) {
        ClickOption(dialog, "optMetricDIDH");
        QCOMPARE(msgs.shown.size(), size_t(refused ? 1 : 0));
        if (refused) {
            QCOMPARE(msgs.shown[0].text,
                     QString("Outside Diameter #2 is too large to be shown in mm.  The diameters stay in inches."));
            QCOMPARE(msgs.shown[0].title, Title);
            QCOMPARE(msgs.shown[0].icon, MsgIcon::Error);
            QCOMPARE(Selected(dialog)[1], QString("optEnglishDIDH"));
            QTRY_COMPARE(FocusedName(), QString("optEnglishDIDH"));
        }
        QCOMPARE(int(d.Opt(OptDiamUnits)), refused ? 1 : 2);
        QTest::mouseClick(Child<QPushButton>(dialog, "btnContinue"), Qt::LeftButton);
    });
    QCOMPARE(d.DiamIn[2], inches);
    QCOMPARE(d.DiamDisp[2], refused ? inches : inches * 25.4f);
    QVERIFY(std::isfinite(d.DiamDisp[2]));
    QCOMPARE(d.DiamDisp[1], refused ? 12.0f : 304.8f);
}

// Every caption as it stands, nothing clipped, and a picture of the dialog.
void DisplayOptionsTest::textsAndLayout()
{
    MainRun run;
    // The main screen's place and size of the start-up.
    run.screen.move(0, 0);
    run.screen.resize(640, 480);
    QVERIFY(run.Open());
    OnDisplayOptions(run.screen.btnPARM5, [&](QWidget* dialog) {
        QCOMPARE(Label(dialog, "Label2"),
                 QString("SELECT options and then CLICK ON Continue or PRESS Enter.  PRESS F1 for Help."));
        QCOMPARE(Label(dialog, "Label1"), QString("SELECT DISPLAY UNITS:"));
        const QList<QPair<QString, QString>> captions{
            {"optYes", "&YES (Deflections are Displayed and, YES, External Loads are Displayed)"},
            {"optNo", "&NO (Deflections are Diplayed.  NO External Loads are Displayed.)"},
            {"optOnly", "&ONLY (External Loads are ONLY Displayed)"},
            {"optEnglishDIDH", "In"},
            {"optMetricDIDH", "mm"},
            {"optEnglishXH2", "Ft"},
            {"optMetricXH2", "m"},
            {"btnContinue", "Continue"},
        };
        for (const auto& [name, caption] : captions) {
            auto* button = Child<QAbstractButton>(dialog, name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->text(), caption);
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(name + " is clipped"));
            QVERIFY2(
                dialog->rect().contains(button->geometry().translated(button->parentWidget()->mapTo(dialog, QPoint()))),
                qPrintable(name + " reaches out of the dialog"));
        }
        const QList<QPair<QString, QString>> frames{{"fraShowLoads", "SHOW EXTERNAL LOAD VALUES"},
                                                    {"fraDiamUnits", "Pipe Diameter Units:"},
                                                    {"fraDepthUnits", "Burial Depth Units:"}};
        for (const auto& [name, caption] : frames) {
            auto* frame = Child<QGroupBox>(dialog, name);
            QVERIFY2(frame, qPrintable(name));
            QCOMPARE(frame->title(), caption);
            QVERIFY2(frame->fontMetrics().horizontalAdvance(caption) + 16 <= frame->width(), qPrintable(name));
            QVERIFY(dialog->rect().contains(frame->geometry()));
        }
        // The option groups are independent: one option of each stays chosen.
        QCOMPARE(Selected(dialog), (QStringList{"optYes", "optEnglishDIDH", "optEnglishXH2"}));
        auto* cont = Child<QPushButton>(dialog, "btnContinue");
        QVERIFY(cont->isDefault());
        // Centred over the screen that opened it.
        const QPoint off = dialog->frameGeometry().center() - run.screen.frameGeometry().center();
        QVERIFY2(off.manhattanLength() <= 4, qPrintable(QString("off by %1, %2").arg(off.x()).arg(off.y())));
        // Continue first, then the groups from the top.
        QTRY_COMPARE(Focused(), static_cast<QWidget*>(cont));
        QTest::keyClick(cont, Qt::Key_Tab);
        QCOMPARE(FocusedName(), QString("optYes"));
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(FocusedName(), QString("optEnglishDIDH"));
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(FocusedName(), QString("optEnglishXH2"));
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(FocusedName(), QString("btnContinue"));
        VerifyNoLabelClips(dialog);
        Shoot(dialog, "frmEarthLd.png");
        QTest::keyClick(Focused(), Qt::Key_Return);
    });
}

// Six diameters in mm, from two to three integer digits, over depths in m: in both
// tables every diameter heading ends where the cells under it end (a load in
// the same column, a deflection's " %" one further), and the screens are shot
// for a look.
void DisplayOptionsTest::sixMetricColumnsLineUp()
{
    MainRun run({3, 8, 12, 24, 30, 36});
    QVERIFY(run.Open());
    IOWA& d = run.d;
    Choose(run.screen.btnPARM5, {"optMetricDIDH", "optMetricXH2"});
    QCOMPARE(d.DiamDisp[1], 76.2f);
    QCOMPARE(d.DiamDisp[6], 914.4f);

    for (const ResultTable table : {ResultTable::Deflections, ResultTable::Loads}) {
        RecordingTextOut out;
        struct : ResultPageEvents {
            void MoreRowsFollow() override {}
            void TableEnds() override {}
        } events;
        d.PageFlag = 0;
        ShowResultPage(d, out, events, table);
        // The line of the diameters is the one with "Depth, m"; the first row
        // of cells is the next line with a number at the depth column.
        const RecordingTextOut::Item* head = out.Find("Depth, ");
        QVERIFY(head);
        QMap<int, int> headEnds;  // diameter column k -> last character column
        QMap<int, int> cellEnds;
        int firstRow = -1;
        for (const auto& item : out.items)
            if (item.line > head->line && item.text.trimmed() == "0.61") firstRow = item.line;
        QVERIFY(firstRow > head->line);
        for (const auto& item : out.items) {
            if (item.bar || item.text.trimmed().isEmpty() || item.column < DiamBaseColumn(1) - 4) continue;
            const int k = (item.column - DiamBaseColumn(1) + 4) / 15 + 1;
            const int end = item.column + int(item.text.size()) - 1;
            if (item.line == head->line) headEnds[k] = std::max(headEnds.value(k), end);
            else if (item.line == firstRow) cellEnds[k] = std::max(cellEnds.value(k), end);
        }
        QCOMPARE(headEnds.size(), 6);
        QCOMPARE(cellEnds.keys(), headEnds.keys());
        // A deflection's " %" stands one column beyond the diameter's end.
        const int beyond = table == ResultTable::Deflections ? 1 : 0;
        for (int k = 1; k <= 6; ++k) QCOMPARE(cellEnds[k], headEnds[k] + beyond);
    }

    QStringList shot;
    ShowWatch watch([&](QWidget* w) {
        QTimer::singleShot(0, w, [w, &shot] {
            auto* result = qobject_cast<ResultScreen*>(w);
            if (!result) return;
            QTRY_VERIFY(result->Surface()->Out().CurrentY() > 0);
            Shoot(w, w->objectName() + "_six_metric.png");
            shot << w->objectName();
            QTest::mouseClick(result->btnReturn, Qt::LeftButton);
        });
    });
    QTest::mouseClick(run.screen.btnCalcIowa, Qt::LeftButton);
    DrainEvents();
    QCOMPARE(shot, (QStringList{"frmOutput", "frmOutput2"}));
}

QTEST_MAIN(DisplayOptionsTest)
#include "displayoptions_test.moc"
