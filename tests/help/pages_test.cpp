// The help pages of the main screen and its dialogs, and the contents page:
// their form, their texts, and how they open and close over a screen.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <map>

#include "help/frmContents.h"
#include "help/helppages.h"
#include "iowa/frmIowaMain.h"
#include "loads/frmEarthLdParms.h"
#include "testkit.h"

namespace {

using Opener = void (*)(Activatable*, QWidget*);

// The keys serve twice: a test looks up the opener by one and hands the same string to WhenUp to
// pick out the page. A name that isn't listed makes at() throw std::out_of_range, so a new page
// needs its entry here before a data row can name it.
const std::map<QString, Opener>& Openers()
{
    // Built on the first call and kept for the whole run, so the returned reference stays good,
    // also while leavingReturnsToTheScreen_data loops over it.
    static const std::map<QString, Opener> openers{
        {"frmIowaMain_Help", &ShowIowaMainHelp}, {"frmLagFact_Help", &ShowLagFactHelp},
        {"frmBedConst_Help", &ShowBedConstHelp}, {"frmPipeStiff_Help", &ShowPipeStiffHelp},
        {"frmSoilMod_Help", &ShowSoilModHelp},   {"frmDefLim_Help", &ShowDefLimHelp},
        {"frmEarthLd_Help", &ShowEarthLdHelp},   {"frmContents", &ShowContents},
    };
    return openers;
}

// A dialog beneath the pages, counting its Activate and the presses of its
// Continue button (Default and Cancel, as a parameter dialog's is).
class Beneath : public Form {
public:
    Beneath()
    {
        setObjectName(QStringLiteral("Beneath"));
        resize(300, 200);
        auto* next = new QPushButton(QStringLiteral("Continue"), this);
        // One button in both roles means that an Enter or an Esc leaking down from a closing page
        // would press Continue. leavingReturnsToTheScreen relies on this to notice such a leak.
        SetDefaultButton(next);
        SetCancelButton(next);
        // With the focus here, a stray key that reaches this dialog lands on the button and is
        // counted.
        next->setFocus();
        connect(next, &QPushButton::clicked, this, [this] { ++continues; });
    }
    // Compare against a value read just before opening a page, not against a fixed number, so that
    // calls made while the dialog itself is being shown don't matter.
    int activations = 0;
    int continues = 0;

protected:
    // The openers take the screen as an Activatable*, and this is the call they make on it when a
    // page has gone.
    void Activate() override { ++activations; }
};

// Every label text of a page, the formula's pieces included.
QStringList Texts(QWidget* page)
{
    QStringList texts;
    // findChildren searches the whole tree below the page, not just its direct children, and it
    // returns hidden labels too. A text found here is therefore not proof that the label is
    // visible.
    for (QLabel* label : page->findChildren<QLabel*>()) texts << label->text();
    return texts;
}

// Runs check(page) on the page opened by its opener over a screen, then
// closes it with Esc.
void OnPage(const QString& name, const std::function<void(QWidget*)>& check)
{
    // Lives on the stack until the opener has returned, so it outlasts the page opened over it.
    Beneath screen;
    screen.show();
    // A failed QVERIFY returns from this helper alone, not from the test function that called it.
    // Code placed after a call to OnPage would still run.
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    // Must be set up before the opener is called: the opener comes back when the page is already
    // gone, so a check placed after it would have no page to look at.
    WhenUp(name, [&](QWidget* page) {
        // A QVERIFY or QCOMPARE that fails inside check returns from check only. The Esc below is
        // still sent, so a failed check doesn't leave the page open and the opener waiting.
        check(page);
        KeyTo(page, "btnReturn", Qt::Key_Escape);
    });
    // The same dialog is passed in both parts: as the Activatable to call on return and as the
    // widget the page opens over.
    Openers().at(name)(&screen, &screen);
}

// No two of the page's own items (labels, formulas, buttons) overlap, and
// each lies within the page.
void VerifyItemsApart(QWidget* page)
{
    // Direct children only. A formula counts as one item, so pieces nested inside it are not
    // reported as overlapping it.
    QList<QWidget*> items;
    for (QObject* child : page->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // A hidden child still has a geometry but covers nothing, so it would give false overlaps.
        if (w && w->isVisible()) items << w;
    }
    for (int i = 0; i < items.size(); ++i) {
        // rect() and the children's geometry() are both in the page's own coordinates, so they
        // compare directly. A failure ends this helper but not its caller, which has to ask
        // QTest::currentTestFailed() if it wants to stop.
        QVERIFY2(page->rect().contains(items[i]->geometry()), qPrintable(items[i]->objectName()));
        // Starting at i + 1 tests each pair once and never an item against itself: three items
        // give 0-1, 0-2 and 1-2. Items that merely touch pass, since intersects() needs a shared
        // pixel.
        for (int j = i + 1; j < items.size(); ++j)
            QVERIFY2(!items[i]->geometry().intersects(items[j]->geometry()),
                     qPrintable(items[i]->objectName() + " / " + items[j]->objectName()));
    }
}

// Shared by the lag, bedding, stiffness, soil and limit rows. The display page has its own
// wording, because it can be reached from two screens, and the main page's row has no such line.
const QString kEscMain = "PRESS Escape to return to the Modified Iowa Formula Screen.";

}  // namespace

// QtTest runs the private slots in the order declared and pairs a slot with the one of the same
// name ending in _data, running the test once for each row that one adds. Renaming one of a pair
// without the other leaves the test without its rows, and its QFETCH then fails.
class HelpPagesTest : public QObject {
    Q_OBJECT
private slots:
    void pageForm_data();
    void pageForm();
    void pageTexts_data();
    void pageTexts();
    void iowaFormula();
    void leavingReturnsToTheScreen_data();
    void leavingReturnsToTheScreen();
    void f1DoesNothingOnAPage_data();
    void f1DoesNothingOnAPage();
    void contentsParagraphs();
    void contentsResizes();
    void mainScreenOpensItsPages_data();
    void mainScreenOpensItsPages();
    void loadMenuOpensContents();
};

void HelpPagesTest::pageForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // The size of the whole window, frame included, in twips. pageForm turns it into pixels at 15
    // twips to the pixel.
    QTest::addColumn<QSize>("twips");
    // A column of its own because the captions differ in one letter: the limit and contents pages
    // say "Return To Program", the others "Return to Program", and the comparison is
    // case-sensitive.
    QTest::addColumn<QString>("returnCaption");
    QTest::addColumn<QString>("shot");
    QTest::newRow("main") << "frmIowaMain_Help"
                          << "MODIFIED IOWA FORMULA - HELP" << QSize(7365, 6600) << "Return to Program"
                          << "help_iowamain.png";
    QTest::newRow("lag") << "frmLagFact_Help"
                         << "Deflection Lag Factor (DLF) - HELP" << QSize(9075, 6210) << "Return to Program"
                         << "help_lagfact.png";
    QTest::newRow("bedding") << "frmBedConst_Help"
                             << "Pipe Bedding Constant (K) - HELP" << QSize(8490, 5250) << "Return to Program"
                             << "help_bedconst.png";
    QTest::newRow("stiffness") << "frmPipeStiff_Help"
                               << "Pipe Stiffness (PS) - HELP" << QSize(8265, 5310) << "Return to Program"
                               << "help_pipestiff.png";
    QTest::newRow("soil") << "frmSoilMod_Help"
                          << "Modulus of Soil Reaction, E' - HELP" << QSize(7815, 4950) << "Return to Program"
                          << "help_soilmod.png";
    QTest::newRow("limit") << "frmDefLim_Help"
                           << "Maximum Allowable Deflection, % - HELP" << QSize(7365, 5340) << "Return To Program"
                           << "help_deflim.png";
    QTest::newRow("display") << "frmEarthLd_Help"
                             << "External Load Values and Display Units - HELP" << QSize(7905, 4980)
                             << "Return to Program"
                             << "help_earthld.png";
    QTest::newRow("contents") << "frmContents"
                              << "Help - Contents" << QSize(9360, 6210) << "Return To Program"
                              << "help_contents.png";
}

void HelpPagesTest::pageForm()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, twips);
    QFETCH(QString, returnCaption);
    QFETCH(QString, shot);
    // The fetched values are captured by reference. That holds because the check runs inside
    // OnPage, while they are still in scope.
    OnPage(name, [&](QWidget* page) {
        QCOMPARE(page->windowTitle(), caption);
        // For the main page 7365 x 6600 twips give 491 x 440 pixels. The sizes in the table are
        // all multiples of 15, so the integer division drops nothing; a new row should keep to
        // that.
        QCOMPARE(page->frameGeometry().size(), QSize(twips.width() / 15, twips.height() / 15));  // with its frame
        QCOMPARE(page->palette().color(QPalette::Window), QColor(253, 255, 219));
        // The mask joins four hints, so the test fails if even one of them is set.
        QVERIFY(!(page->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Centred on the screen, with its frame (to within a pixel).
        const QPoint centre = page->screen()->availableGeometry().center();
        // The pixel of slack is for rounding: QRect::center() is a whole pixel, and an even size
        // has no middle one. A width of 440 from 0 to 439 gives 219.
        QVERIFY(qAbs(page->frameGeometry().center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(page->frameGeometry().center().y() - centre.y()) <= 1);
        auto* ret = Child<QPushButton>(page, "btnReturn");
        // Checked before the lines below use the pointer.
        QVERIFY(ret);
        QCOMPARE(ret->text(), returnCaption);
        QVERIFY(ret->isDefault());
        // The cast is unchecked, so a page added to Openers() has to derive from Form.
        QCOMPARE(static_cast<Form*>(page)->CancelButton(), ret);
        // The button is to hold the focus from the start, so that the keyboard can close the page
        // without a Tab or a click first.
        QCOMPARE(QApplication::focusWidget(), ret);
        for (QLabel* label : page->findChildren<QLabel*>()) {
            // Plain format stops Qt from guessing at rich text, so what Texts() returns is what
            // the page displays, character for character.
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QCOMPARE(label->palette().color(label->foregroundRole()), QColor(Qt::black));
            // An unfilled label lets the page's colour, checked above, show through behind its
            // text.
            QVERIFY(!label->autoFillBackground());
        }
        // None of these pages has a rule.
        QVERIFY(page->findChildren<QFrame*>(QRegularExpression("^Line")).isEmpty());
        // QLabel is itself a QFrame, which is why the search above filters on object names
        // beginning with "Line"; without the filter it would return the labels as well.
        VerifyNoLabelClips(page);
        VerifyItemsApart(page);
        // Reached even when one of the two helpers above has failed, since their failures return
        // only from the helpers. The picture is then there to look at.
        Shoot(page, shot);
    });
}

// The contents page has no row here; contentsParagraphs checks its texts.
void HelpPagesTest::pageTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("headings");  // bold; every other label regular
    // The order counts: pageTexts requires these labels to stand one below the other as listed. A
    // text belongs here only if it is the label's whole text.
    QTest::addColumn<QStringList>("lines");     // labels of exactly these texts
    // For long paragraphs of which only a phrase is pinned down. The order doesn't matter, and
    // several phrases may come from one label.
    QTest::addColumn<QStringList>("within");    // texts some label holds
    QTest::newRow("main") << "frmIowaMain_Help"
                          << QStringList{"Program Instructions:", "Information on the Modified Iowa Formula:"}
                          << QStringList{"To change a parameter, CLICK ON or TYPE the number of that parameter.",
                                         "To begin calculating, CLICK ON or TYPE the letter C.",
                                         "The pull-down menu offers other program operations.",
                                         "The Sorvane computer program may be used to calculate the long-term "
                                         "deflection of buried flexible pipes using the Modified Iowa Formula.  The "
                                         "Modified Iowa Formula is shown below:",
                                         "Where:",
                                         "DLF = Deflection Lag Factor",
                                         "K = Bedding Constant",
                                         "P = Dead Load, psi",
                                         "W' = Live Load, psi",
                                         "PS = Pipe Stiffness, psi",
                                         "E' = Soil Modulus, psi"}
                          << QStringList{
                                 "For a complete theoretical discussion, please turn to page 16 in the "
                                 "Velmora report, \"Quarlen\""};
    QTest::newRow("lag") << "frmLagFact_Help"
                         << QStringList{"Program Instructions:", "Information on the Deflection Lag Factor:"}
                         << QStringList{kEscMain,
                                        "To enter a new value, TYPE IN the value for the Deflection Lag Factor and "
                                        "CLICK ON Continue or PRESS Enter."}
                         << QStringList{"See pages 17 - 18 in the Velmora technical report, \"Quarlen\"",
                                        "Deflection Lag Factor (DLF)",
                                        "building foundation",
                                        "equilibrium",
                                        "DLF of 1.5",
                                        "Modified Iowa Equation",
                                        "(Wc)",
                                        "TRENCH LOAD CONDITION",
                                        "Marston Load Formula",
                                        "prism load",
                                        "PRISM LOAD CONDITION",
                                        "1.0"};
    QTest::newRow("bedding")
        << "frmBedConst_Help" << QStringList{"Program Instructions:", "Information on the Pipe Bedding Constant:"}
        << QStringList{kEscMain,
                       "SELECT one of the first seven options, which correspond to Bedding Angles 0 through 180, to "
                       "automatically set the Pipe Bedding Constant (K) to the value shown.   Then CLICK ON Continue "
                       "or PRESS Enter.",
                       "SELECT the eighth option to enter your own Pipe Bedding Constant (K).  TYPE IN your value and "
                       "then CLICK ON Continue or PRESS Enter."}
        << QStringList{"See pages 18 - 19 in the Velmora technical report, \"Quarlen\"",
                       "Pipe Bedding Constant (K)",
                       "equal and opposite reaction",
                       "width",
                       "angle of",
                       "K of 0.100",
                       "Modified Iowa Formula"};
    QTest::newRow("stiffness")
        << "frmPipeStiff_Help" << QStringList{"Program Instructions:", "Information on Pipe Stiffness:"}
        << QStringList{kEscMain, "SELECT the option button corresponding to the units you prefer.",
                       "The two pull-down lists offer a quick means of entering a Pipe Stiffness.  First Step: CLICK "
                       "ON the underscored arrow to pull-down the list.  Second Step: CLICK ON the Pipe Stiffness of "
                       "your choice.  Third Step: CLICK ON Continue or PRESS Enter.",
                       "To enter your own Pipe Stiffness, TYPE IN the value and CLICK ON Continue or PRESS Enter.",
                       "Pipe Stiffness, as a value for a specific flexible pipe, is the unit load required to produce "
                       "deflection in parallel plate loading to an arbitrary datuum, usually 5%."}
        << QStringList{
               "For more information on Pipe Stiffness, please see the discussion starting on page 4 of the "
               "Velmora report, \"Quarlen\""};
    QTest::newRow("soil") << "frmSoilMod_Help"
                          << QStringList{"Program Instructions:", "Information on the Modulus of Soil Reaction:"}
                          << QStringList{kEscMain, "SELECT the option button corresponding to the units you prefer.",
                                         "To enter a new value, TYPE IN the value for the Modulus of Soil Reaction "
                                         "and CLICK ON Continue or PRESS Enter."}
                          << QStringList{
                                 "For more information on Soil Stiffness, please see the discussion beginning "
                                 "on page 9 of the Velmora report entitled \"Quarlen\"",
                                 "E'",
                                 "resist deflection",
                                 "U.S. Bureau of Reclamation",
                                 "embedment",
                                 "density"};
    QTest::newRow("limit")
        << "frmDefLim_Help" << QStringList{"Program Instructions:", "Information on Maximum Allowable Deflection:"}
        << QStringList{kEscMain,
                       "To enter a new value, TYPE IN the value for the Maximum Allowable Deflection and CLICK ON "
                       "Continue or PRESS Enter.",
                       "ASTM, through various product standards (e.g. D 3034, F679, F 949, etc.) , has recommended a "
                       "Maximum Allowable Deflection Limit of 7.5%."}
        << QStringList{
               "For more information on Maximum Allowable Deflection, please see the discussion starting on "
               "page 25 of the Velmora report, \"Quarlen\"",
               "flexible PVC pipe", "overburden load", "side fill", "long-term performance"};
    // The one page with a single heading and no "Information on" part. The empty last list makes
    // the loop over the phrases do nothing.
    QTest::newRow("display")
        << "frmEarthLd_Help" << QStringList{"Program Instructions:"}
        << QStringList{"PRESS Escape to return to the screen you came from: the Modified Iowa Formula Screen or the "
                       "External Load Menu Screen.",
                       "SELECT the option buttons corresponding to the units you prefer.",
                       "Selecting the first option button, 'YES (Deflections are Displayed and, YES, External Loads "
                       "are Displayed.)', will result in the Long-Term Deflections and the External Loads being "
                       "calculated when 'C' or 'N' is chosen.  The calculated External Load is the sum of the Dead "
                       "Load and the Live Load.",
                       "Selecting the second option button, 'NO (Deflections are Displayed.  NO External Loads are "
                       "Displayed.)', will result in only Long-Term Deflections being calculated when 'C' or 'N' is "
                       "chosen.",
                       "Selecting the third option button, 'ONLY (External Loads are ONLY Displayed)', will result in "
                       "only the External Loads being calculated when 'C' or 'N' is chosen.  The calculated External "
                       "Load is the sum of the Dead Load and the Live Load."}
        << QStringList{};
}

void HelpPagesTest::pageTexts()
{
    QFETCH(QString, name);
    QFETCH(QStringList, headings);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, within);
    OnPage(name, [&](QWidget* page) {
        const QStringList texts = Texts(page);
        // QStringList::contains compares whole strings, so blanks, quotes and case must match
        // exactly, and a line must not be split over two labels.
        for (const QString& line : headings + lines) QVERIFY2(texts.contains(line), qPrintable(line));
        for (const QString& part : within)
            QVERIFY2(std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(part); }),
                     qPrintable(part));
        // Headings bold, the rest regular; one "Information" heading at most.
        for (QLabel* label : page->findChildren<QLabel*>())
            QVERIFY2(label->font().bold() == headings.contains(label->text()), qPrintable(label->text()));
        // Texts() keeps duplicates, so a heading shown twice gives 2 against 1 and fails. On the
        // display page both sides are 0. The bold test above works in both directions: a heading
        // in regular type fails, and so does any other label in bold.
        QCOMPARE(texts.filter(QRegularExpression("^Information on")).size(),
                 headings.filter(QRegularExpression("^Information on")).size());
        // Top to bottom in the order given.
        int lastTop = -1;
        // lastTop starts at -1 so that a first label at y = 0 would pass. The headings are left
        // out of this walk, so their place among the lines is not checked.
        for (const QString& line : lines) {
            for (QLabel* label : page->findChildren<QLabel*>())
                if (label->text() == line) {
                    // Strictly greater, so two listed lines side by side at the same height fail.
                    QVERIFY2(label->y() > lastTop, qPrintable(line));
                    lastTop = label->y();
                }
        }
    });
}

void HelpPagesTest::iowaFormula()
{
    OnPage("frmIowaMain_Help", [](QWidget* page) {
        // Searched by type, so the test doesn't depend on the formula's object name.
        const QList<Fraction*> formulas = page->findChildren<Fraction*>();
        QCOMPARE(formulas.size(), 1);
        Fraction* f = formulas.front();
        QCOMPARE(f->LeftText(), QString("% Deflection ="));
        // Compared exactly, including the two blanks on either side of the plus sign.
        QCOMPARE(f->NumeratorText(), QString("(DLF * K * P  +  K * W') (100)"));
        QCOMPARE(f->DenominatorText(), QString("0.149 * PS  +  0.061 * E'"));
        // The rule between numerator and denominator has to have a real area; a rectangle without
        // width or height counts as empty.
        QVERIFY(!f->RuleRect().isEmpty());
        // Between the paragraph that shows it and "Where:".
        const QLabel* where = nullptr;
        const QLabel* shown = nullptr;
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (label->text() == "Where:") where = label;
            // Matched by its ending because the paragraph is long; pageTexts checks it in full.
            if (label->text().endsWith("shown below:")) shown = label;
        }
        QVERIFY(where && shown);
        // bottom() is the last pixel row inside a rectangle, so a strict less-than means that the
        // neighbours share no row.
        QVERIFY(shown->geometry().bottom() < f->y() && f->geometry().bottom() < where->y());
        // The button at the right, beside the lower part of the list.
        auto* ret = Child<QPushButton>(page, "btnReturn");
        const QLabel* first = nullptr;
        const QLabel* last = nullptr;
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (label->text() == "DLF = Deflection Lag Factor") first = label;
            if (label->text() == "E' = Soil Modulus, psi") last = label;
        }
        QVERIFY(first && last);
        QVERIFY(ret->x() > last->geometry().right());
        // The button's top must lie below the first entry of the list but no lower than the bottom
        // of the last one, so it starts level with some later entry.
        QVERIFY(ret->y() > first->geometry().bottom() && ret->y() <= last->geometry().bottom());
    });
}

void HelpPagesTest::leavingReturnsToTheScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");  // 0: a click on btnReturn
    // Two rows for each entry of Openers(), so a page added there is covered here without further
    // work. With eight pages that makes 16 rows, and the two clicks below bring it to 18.
    for (const auto& [name, opener] : Openers()) {
        QTest::addRow("%s Esc", qPrintable(name)) << name << int(Qt::Key_Escape);
        QTest::addRow("%s Enter", qPrintable(name)) << name << int(Qt::Key_Return);
    }
    // Two pages stand for the mouse. The key 0 sends the test down its click branch.
    QTest::newRow("main click") << "frmIowaMain_Help" << 0;
    QTest::newRow("contents click") << "frmContents" << 0;
}

void HelpPagesTest::leavingReturnsToTheScreen()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    Beneath screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    // Declared outside the callback because the page's destroyed signal sets it after the callback
    // has returned.
    bool closed = false;
    WhenUp(name, [&](QWidget* page) {
        // Watches for destruction, not just for closing: a page that was merely hidden would leave
        // closed false.
        QObject::connect(page, &QObject::destroyed, [&] { closed = true; });
        if (key) KeyTo(page, "btnReturn", Qt::Key(key));
        else QTest::mouseClick(Child<QPushButton>(page, "btnReturn"), Qt::LeftButton);
    });
    // Read after the screen is up and before the page opens, so the comparison below sees the
    // calls caused by this one opening.
    const int before = screen.activations;
    Openers().at(name)(&screen, &screen);
    // Checked with no waiting, so the opener must not return until the page has been destroyed.
    QVERIFY(closed);  // made for this opening and gone with it
    // Exactly one more: neither a missing Activate nor a second one passes.
    QCOMPARE(screen.activations, before + 1);
    // The window system hands the activation back in its own time, so this is polled, unlike the
    // two checks above.
    QTRY_COMPARE(QApplication::activeWindow(), &screen);
    // The key closed the page only: the dialog beneath did not see it.
    DrainEvents();
    // Pending events are run first; otherwise a key still in the queue could press Continue after
    // the count had been read.
    QCOMPARE(screen.continues, 0);
    QVERIFY(screen.isVisible());
}

void HelpPagesTest::f1DoesNothingOnAPage_data()
{
    QTest::addColumn<QString>("name");
    // Held as int, a type QtTest columns take without any registration, and turned back into
    // Qt::KeyboardModifiers in the test.
    QTest::addColumn<int>("modifiers");
    QTest::newRow("main") << "frmIowaMain_Help" << int(Qt::NoModifier);
    QTest::newRow("main shift") << "frmIowaMain_Help" << int(Qt::ShiftModifier);
    QTest::newRow("limit") << "frmDefLim_Help" << int(Qt::NoModifier);
    QTest::newRow("contents") << "frmContents" << int(Qt::NoModifier);
}

void HelpPagesTest::f1DoesNothingOnAPage()
{
    QFETCH(QString, name);
    QFETCH(int, modifiers);
    OnPage(name, [&](QWidget* page) {
        int shown = 0;
        // Whatever comes up while watch is in scope is counted and then closed from a zero timer,
        // that is, from the event loop. An unwanted modal window thus goes away by itself and the
        // test ends with a failed count, not by hanging.
        ShowWatch watch([&](QWidget* w) {
            ++shown;
            QTimer::singleShot(0, w, &QWidget::close);
        });
        KeyTo(page, "btnReturn", Qt::Key_F1, Qt::KeyboardModifiers(modifiers));
        // Lets an opening that was only queued by the key take place before the count is read.
        DrainEvents();
        QCOMPARE(shown, 0);
        QVERIFY(page->isVisible());
        // The page must also keep the activation: F1 may neither close it nor pass the user on to
        // another window.
        QCOMPARE(QApplication::activeWindow(), page);
    });
}

void HelpPagesTest::contentsParagraphs()
{
    // heading, blanks after it, Alt menu letter, command letter, shortcut, what it says
    struct Command {
        QString heading;
        QString blanks;
        QString menu;
        QString command;
        QString shortcut;
        QString says;  // words the rest of the paragraph holds
        // Doubles as the index into previous below: false is 0, the left column, and true is 1,
        // the right.
        bool right;    // in the right column
    };
    // Within a column the order is the order on the page from top to bottom. Each column needs at
    // least one entry, as the last check reads both.
    const QList<Command> commands{
        {"File \\ Save Preferences:", "  ", "F", "S", "Ctrl+S", "option-button selections", false},
        {"File \\ Print Results:", "  ", "F", "P", "Ctrl+P", "External Load and/or Deflection calculations", false},
        {"File \\ New Page For Each Table:", "", "F", "N", "Ctrl+N", "check mark", false},
        {"File \\ Exit:", "  ", "F", "X", "Ctrl+Q", "leaves the program", true},
        {"Help \\ Contents:", "  ", "H", "C", "", "this help screen", true},
        {"Help \\ Glossary:", "  ", "H", "G", "Ctrl+G", "glossary", true},
        {"Help \\ About Sorvane:", "  ", "H", "A", "", "", true},
    };
    OnPage("frmContents", [&](QWidget* page) {
        const QStringList texts = Texts(page);
        QVERIFY(texts.contains("Availability of Help:"));
        QVERIFY(texts.contains("If you would like help in any program (non-help) screen, simply PRESS F1."));
        QVERIFY(texts.contains("Program Instructions for Pull-Down Menu Commands:"));
        const QLabel* previous[2] = {nullptr, nullptr};
        for (const Command& c : commands) {
            QString keys = c.heading + c.blanks +
                           "This command may be executed in the normal manner, or by PRESSING Alt+" + c.menu +
                           " and then PRESSING " + c.command;
            // Without a shortcut the clause is left out altogether, so the sentence for Contents
            // ends "PRESSING C."
            if (!c.shortcut.isEmpty()) keys += ", or by PRESSING " + c.shortcut;
            keys += ".";
            const QLabel* found = nullptr;
            for (QLabel* label : page->findChildren<QLabel*>())
                if (label->text().startsWith(keys)) found = label;
            // The paragraph is found by its opening sentence; what follows is free except for the
            // words in says.
            QVERIFY2(found, qPrintable(keys));
            QVERIFY2(found->text().contains(c.says), qPrintable(c.says));
            // An empty says would pass the check above on any text, since every string contains
            // the empty one. Here it means that nothing may follow the sentence about the keys, as
            // for About.
            if (c.says.isEmpty()) QCOMPARE(found->text(), keys);
            QVERIFY(!found->font().bold());
            // Down its column, the right column beside the left one.
            const QLabel*& above = previous[c.right];
            // Null for the first paragraph of a column, which has nothing above it to be compared
            // with.
            if (above) {
                QCOMPARE(found->x(), above->x());
                QVERIFY(found->y() > above->geometry().bottom());
            }
            // above is a reference into previous, so this assignment stores the paragraph for the
            // next one in the same column.
            above = found;
        }
        // By now previous holds the last paragraph of each column. As all paragraphs in a column
        // share one x, the right column's start is settled by its last one.
        QVERIFY(previous[0]->geometry().right() < previous[1]->x());
    });
}

void HelpPagesTest::contentsResizes()
{
    OnPage("frmContents", [](QWidget* page) {
        // Equal minimum and maximum sizes are how Qt fixes a window's size, so this says that the
        // page can be resized.
        QVERIFY(page->minimumSize() != page->maximumSize());
        const QSize designed = page->size();
        auto* ret = Child<QPushButton>(page, "btnReturn");
        // Measured at the opening size and expected again at every later one: the button keeps its
        // distance from the right edge. right() is the last pixel inside, so a button flush with
        // the edge would give 1.
        const int fromRight = page->width() - ret->geometry().right();
        const int top = ret->y();
        QVERIFY(ret->x() > page->width() / 2 && top < 20);
        // It can grow, and it can be made shorter than it opens.
        QVERIFY(page->minimumWidth() <= designed.width());
        // Strictly less for the height, where the width only has to be no greater: the page must
        // have room to get shorter.
        QVERIFY(page->minimumHeight() < designed.height());
        // Made as narrow as 400 x 300, it stops at its smallest size, where
        // the button covers no text and every text is whole.
        for (const QSize size : {QSize(800, 500), QSize(designed.width(), 300), QSize(400, 300)}) {
            page->resize(size);
            // expandedTo takes the larger value in each direction separately, so a request below
            // the minimum in height alone still gets its width. Polled because the window may take
            // its new size a little later.
            QTRY_COMPARE(page->size(), size.expandedTo(page->minimumSize()));
            QCOMPARE(page->width() - ret->geometry().right(), fromRight);
            QCOMPARE(ret->y(), top);
            VerifyItemsApart(page);
            // A failure inside VerifyItemsApart doesn't end this loop, so it is asked for here;
            // otherwise the remaining sizes would pile further failures on the first.
            if (QTest::currentTestFailed()) return;
        }
        // The last request was 400 x 300, so this holds only if the minimum is at least that in
        // both directions.
        QCOMPARE(page->size(), page->minimumSize());
        Shoot(page, "help_contents_smallest.png");
    });
}

void HelpPagesTest::mainScreenOpensItsPages_data()
{
    // Either a key or the object name of a menu action; the test tells them apart by comparing
    // with "mnuHelCont".
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("page");
    QTest::newRow("F1") << "F1"
                        << "frmIowaMain_Help";
    QTest::newRow("Ctrl+F1") << "Ctrl+F1"
                             << "frmIowaMain_Help";
    QTest::newRow("Help > Contents") << "mnuHelCont"
                                     << "frmContents";
}

void HelpPagesTest::mainScreenOpensItsPages()
{
    QFETCH(QString, how);
    QFETCH(QString, page);
    // Declared before the screen that is built on it, so it is destroyed after the screen.
    IOWA d = StartRecord();
    frmIowaMain screen(d);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QApplication::setActiveWindow(&screen);
    // The key below is sent to the focused widget, so the test waits until there is one.
    QTRY_VERIFY(QApplication::focusWidget());
    bool opened = false;
    int further = 0;
    WhenUp(page, [&](QWidget* w) {
        opened = true;
        // F1 on the page itself opens nothing, not even the screen's page.
        ShowWatch watch([&](QWidget* other) {
            // Counted apart from opened: the expected page sets that flag, while this number must
            // stay at 0.
            ++further;
            QTimer::singleShot(0, other, &QWidget::close);
        });
        KeyTo(w, "btnReturn", Qt::Key_F1);
        DrainEvents();
        // Sent from within the callback, since the call that opened the page doesn't return until
        // the page is closed.
        KeyTo(w, "btnReturn", Qt::Key_Escape);
    });
    if (how == "mnuHelCont") {
        auto* item = screen.findChild<QAction*>("mnuHelCont");
        QVERIFY(item);
        QCOMPARE(item->text(), QString("&Contents..."));
        // Runs the action directly, without pulling down the menu. The page opens and closes
        // within this call.
        item->trigger();
    } else {
        QWidget* focus = QApplication::focusWidget();
        // Anything but "F1" is sent with Ctrl; in this branch that is the Ctrl+F1 row.
        const auto mods = how == "F1" ? Qt::NoModifier : Qt::ControlModifier;
        // The page comes and goes during the press, so the release goes to the screen's own widget
        // afterwards, fetched before the page took the focus.
        QTest::keyPress(focus, Qt::Key_F1, mods);
        QTest::keyRelease(focus, Qt::Key_F1, mods);
    }
    // Needed because the checks on the page sit in a callback: had no page come up, they would
    // never have run and the test would pass unnoticed.
    QVERIFY(opened);
    QCOMPARE(further, 0);
    QTRY_COMPARE(QApplication::activeWindow(), &screen);
}

void HelpPagesTest::loadMenuOpensContents()
{
    IOWA d = StartRecord();
    // The menu gets a default-made set of commands; Help > Contents has to work without any of
    // them being filled in.
    frmEarthLdParms menu(d, ExternalLoadMenuCommands{});
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    auto* item = menu.findChild<QAction*>("mnuHelCont");
    QVERIFY(item);
    bool opened = false;
    WhenUp("frmContents", [&](QWidget* w) {
        opened = true;
        // Closed with Enter here, where the main screen's test uses Esc, so both ways out are
        // tried over a real screen.
        KeyTo(w, "btnReturn", Qt::Key_Return);
    });
    item->trigger();
    QVERIFY(opened);
    // The activation must go back to the load menu, the window the page was opened from.
    QTRY_COMPARE(QApplication::activeWindow(), &menu);
}

// Supplies main() with a QApplication, which the widgets here need, and runs the test class. The
// .moc file has to be included below because a class with Q_OBJECT is defined in this .cpp and not
// in a header.
QTEST_MAIN(HelpPagesTest)
#include "pages_test.moc"
