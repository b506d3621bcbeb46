// F1 on every screen that has a help page opens that page, whatever the shift
// state; Esc or Enter on the page leaves the screen open beneath it, active
// again with its focus where it was.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "iowa/frmBedConst.h"
#include "iowa/frmDeflLim.h"
#include "iowa/frmEarthLd.h"
#include "iowa/frmLagFact.h"
#include "iowa/frmPipeStiff.h"
#include "iowa/frmSoilMod.h"
#include "loads/frmCustom1.h"
#include "loads/frmDIDH.h"
#include "loads/frmDepthX.h"
#include "loads/frmELoadInfo.h"
#include "loads/frmEarthLdParms.h"
#include "loads/frmImpact.h"
#include "loads/frmMu.h"
#include "testkit.h"

namespace {

// The members are destroyed in reverse order, so form goes first and the record and value it was
// built from outlive it.
struct Screen {
    IOWA d = StartRecord({12});
    float value = 7.5f;
    std::unique_ptr<QWidget> form;
};

using Make = std::function<void(Screen&)>;

}  // namespace

// QTest::addColumn and QFETCH carry values in a QVariant, so the std::function type has to be
// declared to the meta-type system. The macro specialises a Qt template and must therefore stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Make)

class F1Test : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name plus _data: the _data slot fills the
    // table, then the test slot runs once for each row.
    void f1OpensTheScreensPage_data();
    void f1OpensTheScreensPage();
    void activatePutsTheFocusInTheBox_data();
    void activatePutsTheFocusInTheBox();
};

// Builds the table as a cross product: 13 screens times 3 key combinations give 39 rows. A screen
// added to rows is tested with all three combinations without further code.
void F1Test::f1OpensTheScreensPage_data()
{
    // QFETCH finds a column by its name, while the values below are streamed by position, so the
    // order here has to match the order of the << chain at the end.
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("returnCaption");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("closeKey");
    QTest::addColumn<bool>("boxSelected");  // the screen's box holds the focus with its text selected

    const auto form = [](auto maker) { return Make(maker); };
    struct Row {
        const char* name;
        Make make;
        const char* page;
        const char* caption;
        const char* returnCaption;
        // Rows that leave this out get false, and for them only the widget holding the focus is
        // compared, not its text.
        bool boxSelected = false;
    };
    // Page names and captions are compared exactly and follow no common pattern: frmDeflLim opens
    // frmDefLim_Help, and the button reads "Return to Program" on some pages and "Return To
    // Program" on others. Copy them from the page, don't derive them.
    const Row rows[] = {
        {"lag factor", form([](Screen& s) { s.form = std::make_unique<frmLagFact>(s.d.LagFactor); }), "frmLagFact_Help",
         "Deflection Lag Factor (DLF) - HELP", "Return to Program", true},
        {"bedding", form([](Screen& s) { s.form = std::make_unique<frmBedConst>(s.d); }), "frmBedConst_Help",
         "Pipe Bedding Constant (K) - HELP", "Return to Program"},
        {"pipe stiffness", form([](Screen& s) { s.form = std::make_unique<frmPipeStiff>(s.d, QStringLiteral("46")); }),
         "frmPipeStiff_Help", "Pipe Stiffness (PS) - HELP", "Return to Program", true},
        {"soil modulus", form([](Screen& s) { s.form = std::make_unique<frmSoilMod>(s.d); }), "frmSoilMod_Help",
         "Modulus of Soil Reaction, E' - HELP", "Return to Program", true},
        {"deflection limit", form([](Screen& s) { s.form = std::make_unique<frmDeflLim>(s.value); }), "frmDefLim_Help",
         "Maximum Allowable Deflection, % - HELP", "Return To Program", true},
        {"display options", form([](Screen& s) { s.form = std::make_unique<frmEarthLd>(s.d); }), "frmEarthLd_Help",
         "External Load Values and Display Units - HELP", "Return to Program"},
        {"external load menu",
         form([](Screen& s) { s.form = std::make_unique<frmEarthLdParms>(s.d, ExternalLoadMenuCommands{}); }),
         "frmEarthLdParms_Help", "External Load Menu - HELP", "Return To Program"},
        {"load condition", form([](Screen& s) { s.form = std::make_unique<frmELoadInfo>(s.d); }), "frmELoadInfo_Help",
         "External Load Conditions - HELP", "Return To Program"},
        {"backfill", form([](Screen& s) { s.form = std::make_unique<frmMu>(s.d); }), "frmMu_Help",
         "Backfill Material - HELP", "Return To Program", true},
        {"depth", form([](Screen& s) { s.form = std::make_unique<frmDepthX>(s.d); }), "frmDepthX_Help",
         "Depth of Burial - HELP", "Return To Program"},
        {"diameters", form([](Screen& s) { s.form = std::make_unique<frmDIDH>(s.d); }), "frmDIDH_Help",
         "Outside Diameters - HELP", "Return To Program"},
        {"impact", form([](Screen& s) { s.form = std::make_unique<frmImpact>(s.d); }), "frmImpact_Help",
         "Impact Factor - HELP", "Return To Program"},
        {"custom data", form([](Screen& s) { s.form = std::make_unique<frmCustom1>(s.d); }), "frmCustom1_Help",
         "Custom Live Load Data - HELP", "Return To Program"},
    };
    struct Shift {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        Qt::Key closeKey;
    };
    // Between them the three cases cover no modifier, Shift and Ctrl for F1, and both keys that
    // close the page.
    const Shift shifts[] = {{"plain, Esc", Qt::NoModifier, Qt::Key_Escape},
                            {"shift, Enter", Qt::ShiftModifier, Qt::Key_Return},
                            {"ctrl, Esc", Qt::ControlModifier, Qt::Key_Escape}};
    // The row name joins both parts, for example "lag factor, plain, Esc", so a failure names the
    // screen and the keys.
    for (const Row& r : rows)
        for (const Shift& shift : shifts)
            QTest::addRow("%s, %s", r.name, shift.name)
                << r.make << QString(r.page) << QString(r.caption) << QString(r.returnCaption)
                << static_cast<int>(shift.modifiers) << static_cast<int>(shift.closeKey) << r.boxSelected;
}

void F1Test::f1OpensTheScreensPage()
{
    QFETCH(Make, make);
    QFETCH(QString, page);
    QFETCH(QString, caption);
    QFETCH(QString, returnCaption);
    QFETCH(int, modifiers);
    QFETCH(int, closeKey);
    QFETCH(bool, boxSelected);

    Screen screen;
    make(screen);
    QWidget* form = screen.form.get();
    form->show();
    // QApplication::focusWidget() is null as long as no window of the program is active, so the
    // focus can't be read before this.
    QVERIFY(QTest::qWaitForWindowActive(form));
    // As ShowModal opens it: the screen's Activate places the focus.
    if (auto* activatable = dynamic_cast<Activatable*>(form)) activatable->RunActivate();
    // Kept to be compared by pointer once the page has closed: the same widget must have the focus
    // again, not just one on the same form.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);

    bool opened = false;
    // Registered before F1 is sent, so that the handler is waiting when the page comes up. A
    // failing check inside returns from the lambda only; opened is set first, so it records the
    // opening whatever the checks find.
    WhenUp(page, [&](QWidget* help) {
        opened = true;
        QCOMPARE(help->windowTitle(), caption);
        auto* button = Child<QPushButton>(help, "btnReturn");
        QVERIFY(button);
        QCOMPARE(button->text(), returnCaption);
        // The key goes to whatever has the focus on the page, not to btnReturn by name, so the
        // page must close from where its focus stands at opening.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(closeKey));
    });
    QTest::keyClick(focus, Qt::Key_F1, Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(opened);
    // The screen was opened with show(), so having no modal window at all is as good as having the
    // screen itself. Anything else means that another window is still modal.
    QCOMPARE(ActiveModal() == nullptr || ActiveModal() == form, true);
    QVERIFY(form->isVisible());  // the key closed the page, not the screen beneath
    // Activation comes back through window system events after the page has gone, hence the
    // retrying form of the check here and for the focus.
    QTRY_COMPARE(QApplication::activeWindow(), form);
    QTRY_COMPARE(QApplication::focusWidget(), focus);  // where the screen's Activate puts it again
    if (boxSelected) {
        auto* box = qobject_cast<QLineEdit*>(focus);
        QVERIFY(box);
        // With an empty box the selection would equal the text without anything being selected, so
        // the comparison below would prove nothing.
        QVERIFY(!box->text().isEmpty());
        QTRY_COMPARE(box->selectedText(), box->text());
    }
}

// Lists the dialogs whose Activate leads to a text box, each with the object name of that box.
void F1Test::activatePutsTheFocusInTheBox_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("box");
    QTest::newRow("lag factor") << Make([](Screen& s) { s.form = std::make_unique<frmLagFact>(s.d.LagFactor); })
                                << "frmLagFact_Help"
                                << "txtPARM1";
    QTest::newRow("bedding") << Make([](Screen& s) { s.form = std::make_unique<frmBedConst>(s.d); })
                             << "frmBedConst_Help"
                             << "txtPARM2";
    QTest::newRow("pipe stiffness") << Make([](Screen& s) {
        s.form = std::make_unique<frmPipeStiff>(s.d, QStringLiteral("46"));
    }) << "frmPipeStiff_Help"
                                    << "txtPARM3";
    QTest::newRow("soil modulus") << Make([](Screen& s) { s.form = std::make_unique<frmSoilMod>(s.d); })
                                  << "frmSoilMod_Help"
                                  << "txtPARM4";
    QTest::newRow("backfill") << Make([](Screen& s) { s.form = std::make_unique<frmMu>(s.d); }) << "frmMu_Help"
                              << "txtWtNP2_9";
}

// F1 pressed while a button of the dialog has the focus: when the page has
// closed, the dialog's Activate has put the focus back in its box, the whole
// text selected.
void F1Test::activatePutsTheFocusInTheBox()
{
    QFETCH(Make, make);
    QFETCH(QString, page);
    QFETCH(QString, box);

    Screen screen;
    make(screen);
    QWidget* form = screen.form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QPushButton* button = nullptr;
    // Any button that can really take the focus will do. The first one found is used, so the test
    // depends on no button name.
    for (QPushButton* b : form->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled() && b->focusPolicy() != Qt::NoFocus) {
            button = b;
            break;
        }
    QVERIFY(button);
    button->setFocus(Qt::OtherFocusReason);
    // Proves that the focus has left the box before F1 is pressed; otherwise the final check could
    // pass without the dialog doing anything.
    QTRY_COMPARE(QApplication::focusWidget(), button);

    bool opened = false;
    WhenUp(page, [&](QWidget*) {
        opened = true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QTest::keyClick(button, Qt::Key_F1);
    QTRY_VERIFY(opened);
    QTRY_COMPARE(QApplication::activeWindow(), form);
    auto* text = Child<QLineEdit>(form, box);
    QVERIFY(text);
    // This test doesn't call RunActivate itself, so the focus can only have moved from the button
    // to the box by the dialog's own handling when it became active again.
    QTRY_COMPARE(QApplication::focusWidget(), text);
    QVERIFY(!text->text().isEmpty());
    QCOMPARE(text->selectedText(), text->text());
}

QTEST_MAIN(F1Test)
#include "f1_test.moc"
