// The glossary: its terms and the pages they open, how a term is chosen (a
// click, an arrow key, Enter; typing never), and the definition pages.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "help/fraction.h"
#include "help/frmGloss.h"
#include "iowa/frmIowaMain.h"
#include "platform/programfolder.h"
#include "testkit.h"

namespace {

// The terms in list order with the page each opens.
const QList<std::pair<QString, QString>> kTerms = {
    {"2 Trucks Passing Live Load", "frmLiveMenu_Help2G"},
    {"Airport Live Load", "frmLiveMenu_Help2G"},
    {"Allowable Deflection", "frmDefLim_HelpG"},
    {"Custom Live Load", "frmLiveMenu_Help2G"},
    {"Deflection Lag Factor", "frmLagFact_HelpG"},
    {"Deflection Limit", "frmDefLim_HelpG"},
    {"E'", "frmSoilMod_HelpG"},
    {"E80 Railway Loading", "frmLiveMenu_Help2G"},
    {"Effective Length", "frmLiveMenu_Help3G"},
    {"H20 Highway Loading", "frmLiveMenu_Help2G"},
    {"Impact Factor", "frmImpact_HelpG"},
    {"Iowa Formula", "frmIowaMain_HelpG"},
    {"Kappa-Mu", "frmMu_HelpG"},
    {"Lag Factor", "frmLagFact_HelpG"},
    {"Marston's Load Formula", "frmELoadInfo_Help3G"},
    {"Maximum Allowable Deflection", "frmDefLim_HelpG"},
    {"Modified Iowa Formula", "frmIowaMain_HelpG"},
    {"Modulus of Soil Reaction, E'", "frmSoilMod_HelpG"},
    {"Pipe Stiffness", "frmPipeStiff_HelpG"},
    {"Prism Load, Wp", "frmELoadInfo_Help2G"},
    {"Single Wheel Live Load", "frmLiveMenu_Help2G"},
    {"Soil Stiffness, E'", "frmSoilMod_HelpG"},
    {"Trench Load, Wc", "frmELoadInfo_Help3G"},
    {"Wc, Trench Load", "frmELoadInfo_Help3G"},
    {"Wheel Loads", "frmLiveMenu_Help3G"},
    {"Wp, Prism Load", "frmELoadInfo_Help2G"},
};

// Names of the definition pages shown while it lives, in order. Every page
// that comes up is closed by closeKey on its button once it is the active
// window, so that a page that should not have opened cannot block the test.
class PageWatch {
public:
    // The callback tells definition pages by name alone: "frmMu_HelpG" passes, while "frmGloss"
    // has no "_Help" and is ignored. It holds this, so a PageWatch has to stay where it was made
    // for as long as it watches.
    PageWatch()
        : watch_([this](QWidget* w) {
              const QString name = w->objectName();
              if (!name.contains("_Help") || !name.endsWith('G')) return;
              shown << name;
              // The key is copied here, so the handler holds no pointer to the PageWatch. A change
              // to closeKey therefore affects only pages that show after it.
              const Qt::Key key = closeKey;
              WhenUp(name, [key](QWidget* page) { KeyTo(page, "btnReturn", key); });
          })
    {
    }
    QStringList shown;
    // A test sets this before the key press that opens the page. Return shows that the Enter that
    // closes a page does not carry on into the glossary and open the page again.
    Qt::Key closeKey = Qt::Key_Escape;

private:
    // Declared last on purpose: members are built in order and destroyed in reverse, so shown and
    // closeKey exist whenever the callback can run.
    ShowWatch watch_;
};

// A mouse click on entry index of the term list.
void ClickEntry(frmGloss* glossary, int index)
{
    // The click goes to the viewport, not to the list box itself, because visualItemRect() gives
    // viewport coordinates.
    QListWidget* list = glossary->lstGlossary->ListBox();
    QListWidgetItem* item = list->item(index);
    // A failed QVERIFY returns from this helper only. The calling test goes on and is reported as
    // failed, which holds for the other helpers here too.
    QVERIFY(item);
    // An entry far down the list, such as index 25, may lie outside the visible part; its
    // rectangle would then be outside the viewport and the click would miss it.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
}

// A key at the control that has the focus in the active window.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The key goes to whatever has the focus and not to a named control, so the tests also prove
    // that the focus is where a user would have it.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

// Opens the glossary and runs act on it; act leaves it open or closes it.
// Returns once the glossary has closed.
void WithGlossary(const std::function<void(frmGloss*)>& act)
{
    // The handler is set before ShowGlossary(), since that call does not return until the glossary
    // has closed. It takes its own copy of act.
    WhenUp("frmGloss", [act](QWidget* w) {
        auto* glossary = qobject_cast<frmGloss*>(w);
        QVERIFY(glossary);
        act(glossary);
        // Also reached when a check inside act fails, because that return leaves only act. The
        // glossary is closed all the same and ShowGlossary() can return.
        if (glossary->isVisible()) glossary->btnReturn->click();
    });
    ShowGlossary(nullptr, nullptr);
}

// After a page over the glossary has closed: the glossary is in front again,
// with its focus where it was.
void BackOn(frmGloss* glossary)
{
    // Activation comes from the window system some time after the page has closed. Keys sent
    // earlier could find no focus widget or the wrong one.
    QVERIFY(QTest::qWaitForWindowActive(glossary));
    // The focus may settle after the activation, so this polls. It checks only that the focus is
    // inside the glossary; a test that cares which control has it compares that itself, as
    // downArrowOpensTheNextTerm does.
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == glossary);
}

}  // namespace

// Qt Test runs the private slots in the order declared here, and a slot named with "_data" fills
// the table for the test of the same name, which then runs once for each row. Most tests open the
// glossary through WithGlossary with a PageWatch beside it to record the pages; the page tests
// build a single page with MakeDefinitionPage and never open the glossary. No test leaves state
// for the next one: each makes its own watch, form or screen.
class GlossaryTest : public QObject {
    Q_OBJECT
private slots:
    void glossaryLooksAsDesigned();
    void termOpensItsPage_data();
    void termOpensItsPage();
    void downArrowOpensTheNextTerm();
    void arrowKeys_data();
    void arrowKeys();
    void pageOpensAgainByEnter();
    void typingOpensNothing();
    void closingKeys_data();
    void closingKeys();
    void definitionPages_data();
    void definitionPages();
    void pageTexts_data();
    void pageTexts();
    void formulasAreFractions();
    void whereLinesOneUnderAnother_data();
    void whereLinesOneUnderAnother();
    void ctrlGOnTheMenuScreens();
};

void GlossaryTest::glossaryLooksAsDesigned()
{
    WithGlossary([](frmGloss* g) {
        QCOMPARE(g->windowTitle(), QString("Glossary"));
        // The sizes are kept in twips and divided by 15 to give pixels: 3855 / 15 = 257 wide and
        // 5895 / 15 = 393 high. The divisions in this test come out even, so the integer division
        // loses nothing.
        QCOMPARE(g->frameGeometry().size(), QSize(3855 / 15, 5895 / 15));  // with its frame
        QCOMPARE(g->pos(), QPoint(165 / 15, 1065 / 15));
        QCOMPARE(g->palette().color(QPalette::Window), QColor(255, 255, 128));
        // Both bits have to be off; the bitwise and is non-zero if either hint is set.
        QVERIFY(!(g->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)));
        QCOMPARE(g->Label1->text(), QString("CLICK ON the term you would like more information about.  When finished "
                                            "with the Glossary, CLICK on 'Return To Program.'"));
        QVERIFY(!g->Label1->font().bold());
        QCOMPARE(g->btnReturn->text(), QString("Return To Program"));
        QCOMPARE(g->CancelButton(), g->btnReturn);
        QCOMPARE(g->lstGlossary->geometry(), QRect(240 / 15, 1200 / 15, 3255 / 15, 3495 / 15));

        QStringList terms;
        for (int i = 0; i < g->lstGlossary->ListCount(); ++i) terms << g->lstGlossary->List(i);
        QStringList expected;
        for (const auto& [term, page] : kTerms) expected << term;
        // Comparing the whole list fixes the order as well as the words. The other tests depend on
        // this, as they use an index into kTerms as the index of the entry in the list.
        QCOMPARE(terms, expected);
        // -1 stands for no selection, the state the glossary opens in.
        QCOMPARE(g->lstGlossary->ListIndex(), -1);

        // The focus starts on the button; Tab goes on to the term field.
        QCOMPARE(QApplication::focusWidget(), g->btnReturn);
        // The tests that work in the term field reach it by this same single Tab, so a change of
        // the tab order shows up here first.
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g->lstGlossary->Field());
        VerifyNoLabelClips(g);
        Shoot(g, "help_glossary.png");
    });
}

void GlossaryTest::termOpensItsPage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("page");
    // The row is named after the term, so a failure names the entry. kTerms has 26 entries, giving
    // indexes 0 to 25.
    for (int i = 0; i < kTerms.size(); ++i) QTest::newRow(qPrintable(kTerms[i].first)) << i << kTerms[i].second;
}

// One click on an entry opens its page once; the entry stays selected.
void GlossaryTest::termOpensItsPage()
{
    QFETCH(int, index);
    QFETCH(QString, page);
    // Made before the glossary opens and destroyed after it has closed, so pages that come up
    // during the opening or the closing are recorded too.
    PageWatch pages;
    WithGlossary([&](frmGloss* g) {
        ClickEntry(g, index);
        // Read straight after the click with no wait: the page has to have opened and closed again
        // before mouseClick() returns.
        QCOMPARE(pages.shown, QStringList{page});
        QCOMPARE(g->lstGlossary->ListIndex(), index);
        QCOMPARE(g->lstGlossary->Field()->text(), kTerms[index].first);
        BackOn(g);
    });
    // Checked a second time once the glossary has gone, to catch a page opened late, for instance
    // by the focus coming back or by the closing itself.
    QCOMPARE(pages.shown, QStringList{page});
}

void GlossaryTest::downArrowOpensTheNextTerm()
{
    PageWatch pages;
    WithGlossary([&](frmGloss* g) {
        // The click does two things: it selects entry 1 and moves the focus from the button to the
        // term field, where the Down key below is sent.
        ClickEntry(g, 1);  // "Airport Live Load"
        BackOn(g);
        QCOMPARE(QApplication::focusWidget(), g->lstGlossary->Field());
        // Set after the first page has been closed by Esc, so it applies only to the page the Down
        // key opens. If that Enter reached the term field as well, a third name would appear in
        // the list.
        pages.closeKey = Qt::Key_Return;
        Key(Qt::Key_Down);
        QCOMPARE(pages.shown, (QStringList{"frmLiveMenu_Help2G", "frmDefLim_HelpG"}));
        QCOMPARE(g->lstGlossary->ListIndex(), 2);
        QCOMPARE(g->lstGlossary->Field()->text(), QString("Allowable Deflection"));
        BackOn(g);
        Shoot(g, "help_glossary_selected.png");
    });
}

void GlossaryTest::arrowKeys_data()
{
    // With -1 the key starts from an empty selection; the first row expects Down to go to entry 0
    // from there.
    QTest::addColumn<int>("from");  // the entry selected before the key, -1 for none
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("Down with none selected") << -1 << int(Qt::Key_Down) << 0 << QStringList{"frmLiveMenu_Help2G"};
    // Entry 14 is "Marston's Load Formula" and 13 is "Lag Factor", so the page expected is that of
    // the entry arrived at, not of the one left.
    QTest::newRow("Up") << 14 << int(Qt::Key_Up) << 13 << QStringList{"frmLagFact_HelpG"};
    QTest::newRow("Down") << 21 << int(Qt::Key_Down) << 22 << QStringList{"frmELoadInfo_Help3G"};
    // In this row and the two after it the selection has nowhere to go: to equals from, and the
    // list of opened pages is empty.
    QTest::newRow("Up at the first entry") << 0 << int(Qt::Key_Up) << 0 << QStringList{};
    QTest::newRow("Down at the last entry") << 25 << int(Qt::Key_Down) << 25 << QStringList{};
    QTest::newRow("Page Up at the first entry") << 0 << int(Qt::Key_PageUp) << 0 << QStringList{};
}

// An arrow key that moves the selection opens the page of the entry it moves
// to, at once; one that cannot move it opens nothing.
void GlossaryTest::arrowKeys()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QFETCH(QStringList, opened);
    PageWatch pages;
    WithGlossary([&](frmGloss* g) {
        // Selecting from code must not open a page. In the "Up" row, index 14 would otherwise add
        // "frmELoadInfo_Help3G" ahead of the expected "frmLagFact_HelpG".
        g->lstGlossary->SetListIndex(from);
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g->lstGlossary->Field());
        Key(Qt::Key(key));
        // Gives a page that is opened by a queued event the chance to come up. Without this the
        // rows that expect no page could pass too early.
        DrainEvents();
        QCOMPARE(pages.shown, opened);
        QCOMPARE(g->lstGlossary->ListIndex(), to);
        QCOMPARE(g->lstGlossary->Field()->text(), kTerms[to].first);
    });
}

void GlossaryTest::pageOpensAgainByEnter()
{
    PageWatch pages;
    WithGlossary([&](frmGloss* g) {
        // The click opens the page for the first time; Enter then has to open it again although
        // the selection has not changed.
        ClickEntry(g, 22);  // "Trench Load, Wc"
        BackOn(g);
        pages.closeKey = Qt::Key_Return;
        Key(Qt::Key_Return);
        // Exactly two: the Enter that closes the second page must not open a third.
        QCOMPARE(pages.shown, (QStringList{"frmELoadInfo_Help3G", "frmELoadInfo_Help3G"}));
        QCOMPARE(g->lstGlossary->ListIndex(), 22);
        // Enter in the term field must not add the field's text to the list as a new entry.
        QCOMPARE(g->lstGlossary->ListCount(), kTerms.size());
    });
}

void GlossaryTest::typingOpensNothing()
{
    PageWatch pages;
    WithGlossary([&](frmGloss* g) {
        Key(Qt::Key_Tab);
        QLineEdit* field = g->lstGlossary->Field();
        QCOMPARE(QApplication::focusWidget(), field);
        // With no entry selected neither typing nor Enter opens a page.
        QTest::keyClicks(field, "Wc, Trench Load");
        // The text typed is exactly that of entry 23, yet it selects nothing: the index stays -1,
        // so Enter has no page to open.
        Key(Qt::Key_Return);
        DrainEvents();
        QVERIFY(pages.shown.isEmpty());
        QCOMPARE(g->lstGlossary->ListIndex(), -1);
        QCOMPARE(g->lstGlossary->ListCount(), kTerms.size());
        // Enter in the term field must not press the return button, unlike Enter at opening, which
        // closes the glossary in closingKeys.
        QVERIFY(g->isVisible());

        // With one selected, typing still opens nothing; Enter opens the
        // selected entry's page and adds no entry.
        ClickEntry(g, 12);  // "Kappa-Mu"
        BackOn(g);
        // "Pipe" is the beginning of entry 18, "Pipe Stiffness". The selection still has to stay
        // on entry 12, which is why the Enter below opens "frmMu_HelpG" again.
        QTest::keyClicks(field, "Pipe");
        DrainEvents();
        QCOMPARE(pages.shown, QStringList{"frmMu_HelpG"});
        Key(Qt::Key_Return);
        QCOMPARE(pages.shown, (QStringList{"frmMu_HelpG", "frmMu_HelpG"}));
        QCOMPARE(g->lstGlossary->ListCount(), kTerms.size());
        QCOMPARE(g->lstGlossary->ListIndex(), 12);
    });
}

void GlossaryTest::closingKeys_data()
{
    // False leaves the focus on the return button, where it is at opening; true moves it to the
    // term field first. Enter in the field has no row, since there it does not close the glossary,
    // as typingOpensNothing shows.
    QTest::addColumn<bool>("inField");
    QTest::addColumn<int>("key");
    QTest::newRow("Enter at opening") << false << int(Qt::Key_Return);
    QTest::newRow("Esc at opening") << false << int(Qt::Key_Escape);
    QTest::newRow("Esc in the term field") << true << int(Qt::Key_Escape);
}

void GlossaryTest::closingKeys()
{
    QFETCH(bool, inField);
    QFETCH(int, key);
    PageWatch pages;
    // Starts as false, so the test also fails if the function passed to WithGlossary never runs.
    bool closed = false;
    WithGlossary([&](frmGloss* g) {
        if (inField) Key(Qt::Key_Tab);
        Key(Qt::Key(key));
        // Has to be read here. WithGlossary clicks the return button itself if the glossary is
        // still open, so a look afterwards would find it closed whatever the key did.
        closed = !g->isVisible();
    });
    QVERIFY(closed);
    QVERIFY(pages.shown.isEmpty());
}

void GlossaryTest::definitionPages_data()
{
    // The eleven rows cover the eleven different pages that kTerms refers to. A page added there
    // needs a row here and one in pageTexts_data.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    // The outer size with the window frame, so 5160 by 4785 has to come out as 344 by 319 pixels.
    QTest::addColumn<QSize>("twips");
    QTest::newRow("DefLim") << "frmDefLim_HelpG"
                            << "Return To Glossary" << QSize(5160, 4785);
    QTest::newRow("ELoadInfo2") << "frmELoadInfo_Help2G"
                                << "Return To Glossary" << QSize(5370, 5595);
    QTest::newRow("ELoadInfo3") << "frmELoadInfo_Help3G"
                                << "Return To Glossary" << QSize(4695, 5760);
    QTest::newRow("Impact") << "frmImpact_HelpG"
                            << "Return To Glossary" << QSize(4995, 6330);
    // "to" is in lower case on four of the pages: this one, LagFact, PipeStiff and SoilMod. The
    // captions are compared exactly, so the difference matters.
    QTest::newRow("IowaMain") << "frmIowaMain_HelpG"
                              << "Return to Glossary" << QSize(4920, 6030);
    QTest::newRow("LagFact") << "frmLagFact_HelpG"
                             << "Return to Glossary" << QSize(5280, 6615);
    QTest::newRow("LiveMenu2") << "frmLiveMenu_Help2G"
                               << "Return To Glossary" << QSize(9195, 6510);
    QTest::newRow("LiveMenu3") << "frmLiveMenu_Help3G"
                               << "Return To Glossary" << QSize(8445, 6405);
    QTest::newRow("Mu") << "frmMu_HelpG"
                        << "Return To Glossary" << QSize(4185, 4110);
    QTest::newRow("PipeStiff") << "frmPipeStiff_HelpG"
                               << "Return to Glossary" << QSize(4155, 3585);
    QTest::newRow("SoilMod") << "frmSoilMod_HelpG"
                             << "Return to Glossary" << QSize(4755, 3915);
}

// The common form of every page; nothing on it clips, runs out of the page or
// under the button.
void GlossaryTest::definitionPages()
{
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(QSize, twips);
    // The page is made without a parent, so the unique_ptr is its only owner and deletes it at the
    // end of the row.
    const std::unique_ptr<Form> form = MakeDefinitionPage(page, nullptr);
    QVERIFY(form);
    form->show();
    // The frame belongs to the window system and is known only once the window is up;
    // frameGeometry() read before that may leave it out.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->objectName(), page);
    QCOMPARE(form->windowTitle(), QString("Glossary"));
    // Dividing a QSize rounds to the nearest whole number, but the sizes in the table are all
    // multiples of 15 and come out exact.
    QCOMPARE(form->frameGeometry().size(), twips / 15);  // with its frame
    QCOMPARE(form->palette().color(QPalette::Window), QColor(253, 255, 219));
    auto* ret = Child<QPushButton>(form.get(), "btnReturn");
    QVERIFY(ret);
    QCOMPARE(ret->text(), button);
    QVERIFY(ret->isDefault());
    QCOMPARE(form->CancelButton(), ret);
    VerifyNoLabelClips(form.get());
    // Direct children only, because their geometry is in the form's coordinates and can be
    // compared with the button and with the form's rectangle. That of a deeper widget is relative
    // to its own parent.
    for (QWidget* item : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (item == ret) continue;
        // bottom() is the last row inside the widget (y + height - 1), so an item may end directly
        // above the button but not share a row with it.
        QVERIFY2(item->geometry().bottom() < ret->y(), qPrintable(item->objectName()));
        QVERIFY2(form->rect().contains(item->geometry()), qPrintable(item->objectName()));
    }
    // No instructions on a definition page: its first line is the heading.
    for (QLabel* label : form->findChildren<QLabel*>()) {
        // The labels are searched at any depth here, and with case respected: "PRESS" is found,
        // "pressure" is not.
        QVERIFY(!label->text().contains("Program Instructions"));
        QVERIFY(!label->text().contains("PRESS"));
    }
    Shoot(form.get(), "help_gloss_" + page + ".png");
}

void GlossaryTest::pageTexts_data()
{
    QTest::addColumn<QString>("page");
    // Other labels may stand between these. Fractions and the lines under "Where:" are left to
    // formulasAreFractions and whereLinesOneUnderAnother.
    QTest::addColumn<QStringList>("texts");  // shown exactly, in this order, each in a label of its own
    QTest::newRow("DefLim") << "frmDefLim_HelpG"
                            << QStringList{"Information on Maximum Allowable Deflection:",
                                           "ASTM, through various product standards (e.g. D 3034, F679, F 949, etc.) , "
                                           "has recommended a Maximum Allowable Deflection Limit of 7.5%.",
                                           "For more information on Maximum Allowable Deflection, please see the "
                                           "discussion starting on page 25 of the Velmora report, \"Quarlen\""};
    QTest::newRow("ELoadInfo2") << "frmELoadInfo_Help2G"
                                << QStringList{"Information on Prism Load:",
                                               "The Prism Load, simply stated, is the weight of the column of soil "
                                               "directly over the pipe for the full height of the backfill.  The "
                                               "formula is given below.",
                                               "Wp = H * w * Bc", "Where:"};
    QTest::newRow("ELoadInfo3") << "frmELoadInfo_Help3G"
                                << QStringList{"Information on Trench Loads:", "Wc = Cd * w * Bd * Bc", "Where:",
                                               "For more information on the Trench Load, please see the discussion "
                                               "starting on page 9 in the Velmora report \"Quarlen\""};
    QTest::newRow("Impact") << "frmImpact_HelpG"
                            << QStringList{"Information on Impact Factors:",
                                           "The Impact Factor, F', reflects the influence of dynamic loads caused by "
                                           "traffic at ground surface.  The influence of the Impact Factor on the Live "
                                           "Load is shown in the two equations below.",
                                           "The Single Wheel and Custom Live Loads are calculated using the equation "
                                           "shown below.",
                                           "The 2 Trucks Passing Live Load is calculated using the equation shown "
                                           "below.",
                                           "Where:"};
    QTest::newRow("IowaMain") << "frmIowaMain_HelpG"
                              << QStringList{"Information on the Modified Iowa Formula:",
                                             "The Sorvane computer program may be used to calculate the long-term "
                                             "deflection of buried flexible pipes using the Modified Iowa Formula.  "
                                             "The Modified Iowa Formula is shown below:",
                                             "Where:",
                                             "For a complete theoretical discussion, please turn to page 16 in the "
                                             "Velmora report, \"Quarlen\""};
    QTest::newRow("LagFact") << "frmLagFact_HelpG"
                             << QStringList{"Information on the Deflection Lag Factor:",
                                            "See pages 17 - 18 in the Velmora technical report, \"Quarlen\""};
    QTest::newRow("LiveMenu2")
        << "frmLiveMenu_Help2G"
        << QStringList{"Information on Types Of Live Loads:",
                       "The Single Wheel and Custom options use Holl's and Newmark's integration of the Boussinesq "
                       "equation for determining Cs in the following equation.",
                       "The 2 Trucks Passing option assumes an Effective Length of 3 feet, a 6 foot axle, and 3 feet "
                       "between the passing wheels.  The Live Load equation for this option is shown below.",
                       "For more information, see the discussion starting on page 189 of \"Gravity Sewer Design and "
                       "Construction: ASCE Manual No. 60,  WPCF MOP No. FD-5.\"",
                       "The Cooper E-80 railway live load assumes 80,000 pounds applied to three 2' x 8' areas on 5' "
                       "centers.",
                       "For more information on H20, E80, or Airport live loads, please see the discussion starting on "
                       "page 13 of the Velmora report, \"Quarlen\""};
    QTest::newRow("LiveMenu3")
        << "frmLiveMenu_Help3G"
        << QStringList{"Information on Wheel Load / Effective Length :", "Wheel Loads:",
                       "For more information, please see Section 3.7 of AASHTO's Standard Specifications for Highway "
                       "Bridges.",
                       "Effective Length:",
                       "The Single Wheel  and 2 Trucks Passing loads assume an Effective Length of 3 feet."};
    // Only the heading is fixed for this page. pageTexts still needs a regular label below it,
    // since it checks that the last label is not bold and the heading is.
    QTest::newRow("Mu") << "frmMu_HelpG" << QStringList{"Information on Kappa-Mu:"};
    QTest::newRow("PipeStiff") << "frmPipeStiff_HelpG"
                               << QStringList{"Information on Pipe Stiffness:",
                                              "Pipe Stiffness, as a value for a specific flexible pipe, is the unit "
                                              "load required to produce deflection in parallel plate loading to an "
                                              "arbitrary datuum, usually 5%.",
                                              "For more information on Pipe Stiffness, please see the discussion "
                                              "starting on page 4 of the Velmora report, \"Quarlen\""};
    QTest::newRow("SoilMod") << "frmSoilMod_HelpG"
                             << QStringList{"Information on the Modulus of Soil Reaction, E':",
                                            "For more information on Soil Stiffness, please see the discussion "
                                            "beginning on page 9 of the Velmora report entitled \"Quarlen\""};
}

void GlossaryTest::pageTexts()
{
    QFETCH(QString, page);
    QFETCH(QStringList, texts);
    const std::unique_ptr<Form> form = MakeDefinitionPage(page, nullptr);
    QVERIFY(form);
    // The page's labels top to bottom, then left to right.
    QList<QLabel*> labels = form->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    // Pairs compare by y first and by x only when y is equal: a label at y 40, x 200 comes before
    // one at y 60, x 10. Two labels meant as one line need the same y to be read left to right.
    std::sort(labels.begin(), labels.end(),
              [](QLabel* a, QLabel* b) { return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x()); });
    // Built from the sorted labels, so index i in shown is the text of labels[i]; the bold check
    // below depends on that.
    QStringList shown;
    for (QLabel* label : labels) shown << label->text();
    // The heading has to be the topmost label, not just be found somewhere. The test for an empty
    // list comes first because first() may not be called on one; value(0) in the message gives an
    // empty string then.
    QVERIFY2(!shown.isEmpty() && shown.first() == texts.first(), qPrintable(shown.value(0)));
    // The quoted texts appear as they are and in their order; headings bold.
    // A reference ends in the report's title, with or without a full stop.
    qsizetype at = 0;
    for (const QString& text : texts) {
        // The search starts after the previous match, so a text that stands too high on the page
        // is not found and is reported as out of order.
        qsizetype found = shown.indexOf(text, at);
        // Tried only when the exact text was not found, and only for texts that end in the quoted
        // title.
        if (found < 0 && text.endsWith("\"Quarlen\"")) found = shown.indexOf(text + ".", at);
        QVERIFY2(found >= 0, qPrintable("missing or out of order: " + text));
        // Only the page heading is checked for bold; subheadings such as "Wheel Loads:" are
        // checked for text and order alone.
        if (text.startsWith("Information on")) QVERIFY(labels[found]->font().bold());
        // Moves past the label just used, so one label can never satisfy two texts.
        at = found + 1;
    }
    // The body text is regular.
    QVERIFY(!labels.last()->font().bold());
}

// Every fraction: the left-hand side, the numerator over a rule over the
// denominator; the one-line equations without a rule.
void GlossaryTest::formulasAreFractions()
{
    const struct {
        QString page;
        // The strings are compared exactly, with spaces: "Wsc = " ends in one and "% Deflection ="
        // does not.
        QList<QStringList> formulas;  // lhs, numerator, denominator ("" for a one-line equation)
    } cases[] = {
        {"frmIowaMain_HelpG", {{"% Deflection =", "(DLF * K * P  +  K * W') (100)", "0.149 * PS  +  0.061 * E'"}}},
        {"frmImpact_HelpG", {{"Wsc = ", "(4 * Cs) * P * F'", "L"}, {"Wsc = ", "Cl * P * F'", ""}}},
        {"frmLiveMenu_Help2G", {{"Wsc = ", "(4 * Cs) * P * F'", "L"}, {"Wsc = ", "Cl * P * F'", ""}}},
    };
    for (const auto& c : cases) {
        // The page is not shown in this test, so the texts and rectangles have to be right on a
        // page that has never been on the screen.
        const std::unique_ptr<Form> form = MakeDefinitionPage(c.page, nullptr);
        QList<Fraction*> fractions = form->findChildren<Fraction*>();
        // The same reading order as in pageTexts. findChildren() follows the order of creation,
        // which need not be the order on the page.
        std::sort(fractions.begin(), fractions.end(),
                  [](Fraction* a, Fraction* b) { return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x()); });
        QList<QStringList> shown;
        for (Fraction* f : fractions) shown << QStringList{f->LeftText(), f->NumeratorText(), f->DenominatorText()};
        // Compares the number of formulas too, so an extra or a missing one fails as well as a
        // wrong text.
        QCOMPARE(shown, c.formulas);
        for (Fraction* f : fractions) {
            // A one-line equation has no denominator, hence no rule to measure against; its text
            // has been checked above.
            if (f->DenominatorText().isEmpty()) continue;
            QVERIFY(f->NumeratorRect().bottom() < f->RuleRect().top());
            QVERIFY(f->DenominatorRect().top() > f->RuleRect().bottom());
            // The left-hand side has to reach from the rule's top or higher to its bottom or
            // lower, so that it stands level with the rule and not beside the numerator or the
            // denominator.
            QVERIFY(f->LeftRect().top() <= f->RuleRect().top() && f->LeftRect().bottom() >= f->RuleRect().bottom());
        }
    }
}

void GlossaryTest::whereLinesOneUnderAnother_data()
{
    QTest::addColumn<QString>("page");
    // In the order from top to bottom. Each entry is the whole text of one label, so a line split
    // over two labels is not found.
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("prism") << "frmELoadInfo_Help2G"
                           << QStringList{"Wp = Prism Load, lbs / liner foot", "H = Height of Cover, ft.",
                                          "w = unit weight of soil, lbs / ft^3", "Bc = pipe outside diameter, ft."};
    QTest::newRow("trench") << "frmELoadInfo_Help3G"
                            << QStringList{"Wc = Trench Load, lbs / linear foot", "Cd = load coefficient",
                                           "w = unit weight of soil, lbs / ft^3", "Bc = pipe outside diameter, ft.",
                                           "Bd = trench width, ft."};
    QTest::newRow("impact") << "frmImpact_HelpG"
                            << QStringList{"Wsc = Calculated Live Load, lb / ft.", "Cs = Live Load Coefficient",
                                           "P = Concentrated Wheel Load, lb",
                                           "Cl = Live Load Coefficient for 2 Trucks Passing", "F' = Impact Factor"};
    QTest::newRow("Iowa") << "frmIowaMain_HelpG"
                          << QStringList{"DLF = Deflection Lag Factor", "K = Bedding Constant",
                                         "P = Dead Load, psi",          "W' = Live Load, psi",
                                         "PS = Pipe Stiffness, psi",    "E' = Soil Modulus, psi"};
}

// The "Where:" lines stand in one column, in their order, below "Where:".
void GlossaryTest::whereLinesOneUnderAnother()
{
    QFETCH(QString, page);
    QFETCH(QStringList, lines);
    const std::unique_ptr<Form> form = MakeDefinitionPage(page, nullptr);
    // Finds the first label whose text matches exactly, at any depth, or gives nullptr; both uses
    // check for that before going on.
    auto labelOf = [&](const QString& text) -> QLabel* {
        for (QLabel* label : form->findChildren<QLabel*>())
            if (label->text() == text) return label;
        return nullptr;
    };
    QLabel* above = labelOf("Where:");
    QVERIFY(above);
    for (const QString& line : lines) {
        QLabel* label = labelOf(line);
        QVERIFY2(label, qPrintable(line));
        // Each line is measured against the one before it, so the order of the list is checked
        // along with the position. For "prism" that is Wp below "Where:", H below Wp, then w below
        // H and Bc below w.
        QVERIFY2(label->y() >= above->geometry().bottom(), qPrintable(line));
        // "Where:" may stand at another x than the lines, so the first line is not compared with
        // it. Each later line has to match the x of its predecessor, which puts them all in one
        // column.
        if (above->text() != "Where:") QCOMPARE(label->x(), above->x());
        above = label;
    }
}

namespace {

// On a menu screen: Ctrl+G with the menus closed, then Help > Glossary...;
// each opens the glossary once, and the screen is in front again after it.
void GlossaryFromMenuScreen(QWidget* screen)
{
    // A shortcut works only in the active window, and Key() needs a focus widget there.
    QVERIFY(QTest::qWaitForWindowActive(screen));
    auto* item = screen->findChild<QAction*>("mnuHelGloss");
    QVERIFY(item);
    QCOMPARE(item->text(), QString("&Glossary..."));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    auto* help = screen->findChild<QMenu*>("mnuHelp");
    // The menu has to be closed at this point, so that the Ctrl+G below is handled as a shortcut
    // and not as a key in an open menu.
    QVERIFY(help && !help->isVisible());

    int opened = 0;
    for (int round = 0; round < 2; ++round) {
        // Set in each round before the glossary is asked for. Capturing opened by reference is
        // sound because the glossary comes up and closes again while this function is still
        // running.
        WhenUp("frmGloss", [&](QWidget* g) {
            ++opened;
            KeyTo(g, "btnReturn", Qt::Key_Escape);
        });
        // The first round goes by the keyboard, the second triggers the action as a choice from
        // the menu would.
        if (round == 0) Key(Qt::Key_G, Qt::ControlModifier);
        else item->trigger();
        // No wait before this: the glossary has to have opened and closed by the time the key or
        // the trigger returns. A second opening in one round would make the count too high.
        QCOMPARE(opened, round + 1);
        // Closing the glossary has to bring the screen back to the front; the checks that follow
        // also start from an active window.
        QVERIFY(QTest::qWaitForWindowActive(screen));
    }
}

}  // namespace

void GlossaryTest::ctrlGOnTheMenuScreens()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Set before the screen is made, so that it finds the empty temporary folder as its program
    // folder from the start.
    SetProgramFolder(dir.path());
    IOWA d{};
    frmIowaMain screen(d);
    // Set before Start(), so that the click on Command1 is ready when the logo comes up.
    WhenUp("frmLogo", [](QWidget* logo) { Child<QPushButton>(logo, "Command1")->click(); });
    QVERIFY(screen.Start());
    GlossaryFromMenuScreen(&screen);

    // The External Load Menu, opened by row 7.
    bool done = false;
    // The same checks run inside the handler, while the menu is up. CloseForm() comes after them
    // so that RowAction() can return.
    WhenUp("frmEarthLdParms", [&](QWidget* menu) {
        GlossaryFromMenuScreen(menu);
        done = true;
        static_cast<Form*>(menu)->CloseForm();
    });
    screen.RowAction(frmIowaMain::RowExternalLoads);
    // Shows that the menu really came up. Without it the test would pass with the second half
    // never run.
    QVERIFY(done);
    screen.hide();
    // The folder setting outlives this function while the temporary folder is deleted at its end,
    // so it is set back here.
    SetProgramFolder(QString());
}

// Makes a main() with a QApplication, which the widgets need. The moc file is included below
// because a class with Q_OBJECT is defined in this .cpp, and it has to come after that class.
QTEST_MAIN(GlossaryTest)
#include "glossary_test.moc"
