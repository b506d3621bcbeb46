// The help pages of the External Load Menu and its dialogs, and the second
// pages reached from the load condition and live load pages.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "help/helppages.h"
#include "loads/frmDIDH.h"
#include "testkit.h"

namespace {

// Makes a page from its form name, so that the data tables can hold plain strings. The pages are
// made without a parent and belong to the caller. A page added to the tables below needs a line
// here too, or ShownPage() gives null and the row fails.
std::unique_ptr<HelpPage> MakePage(const QString& name)
{
    if (name == "frmEarthLdParms_Help") return std::make_unique<frmEarthLdParms_Help>();
    if (name == "frmELoadInfo_Help") return std::make_unique<frmELoadInfo_Help>();
    if (name == "frmELoadInfo_Help2") return std::make_unique<frmELoadInfo_Help2>();
    if (name == "frmELoadInfo_Help3") return std::make_unique<frmELoadInfo_Help3>();
    if (name == "frmMu_Help") return std::make_unique<frmMu_Help>();
    if (name == "frmDepthX_Help") return std::make_unique<frmDepthX_Help>();
    if (name == "frmDIDH_Help") return std::make_unique<frmDIDH_Help>();
    if (name == "frmLiveMenu_Help") return std::make_unique<frmLiveMenu_Help>();
    if (name == "frmLiveMenu_Help2") return std::make_unique<frmLiveMenu_Help2>();
    if (name == "frmLiveMenu_Help3") return std::make_unique<frmLiveMenu_Help3>();
    if (name == "frmLiveMenu_Help4") return std::make_unique<frmLiveMenu_Help4>();
    if (name == "frmImpact_Help") return std::make_unique<frmImpact_Help>();
    if (name == "frmCustom1_Help") return std::make_unique<frmCustom1_Help>();
    return nullptr;
}

// A page made and shown, for looking at.
std::unique_ptr<HelpPage> ShownPage(const QString& name)
{
    // Shows the page without making it modal, so the test goes on at once and can measure it. Null
    // means either an unknown name or a window that was not exposed in time. Callers check for it
    // first, and the page is destroyed when their pointer goes out of scope.
    auto page = MakePage(name);
    if (!page) return nullptr;
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get())) return nullptr;
    return page;
}

// The page's label whose text is exactly text (outside the formulas).
QLabel* LabelOf(QWidget* page, const QString& text)
{
    // Looking at direct children leaves out the pieces inside a Fraction, which are labels as well
    // but children of the formula. The match is on the whole text, blanks and case included, and
    // the first such label wins.
    for (QLabel* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->text() == text) return label;
    // Null says that no label has this text. Some tests want exactly that, such as formulas(),
    // which looks for a flat copy of a formula.
    return nullptr;
}

// Every text a page shows, labels and formulas alike, one a line.
QString PageText(QWidget* page)
{
    QStringList texts;
    for (QLabel* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) texts << label->text();
    // The formulas come after all labels, so the order is not that on the page. The slash is put
    // in where there is a denominator: "Wsc = (4 * Cs) * P * F' / L" for the wheel formula, but
    // "Wsc = Cl * P * F'" for the trucks.
    for (Fraction* f : page->findChildren<Fraction*>())
        texts << f->LeftText() + f->NumeratorText() + (f->DenominatorText().isEmpty() ? "" : " / ") +
                     f->DenominatorText();
    return texts.join('\n');
}

// A screen beneath the help pages, which counts its Activates.
class StandIn : public Form {
public:
    StandIn() { setObjectName("StandIn"); }
    // Tests take the difference between two readings, as showing the screen may already run
    // Activate.
    int activations = 0;

protected:
    void Activate() override { ++activations; }
};

// The F1 openers, by the page each opens.
struct Opener {
    const char* page;
    // Called with the screen twice, and returns when the page it opened has closed.
    HelpLauncher* show;
};
// The eight pages that open straight from a screen. The five second pages are missing on purpose
// of the lookup: they are reached through a button on frmELoadInfo_Help or frmLiveMenu_Help. The
// rows of openers() are made from this table, so a new entry is tested for Esc and Enter without
// further work.
const Opener Openers[] = {
    {"frmEarthLdParms_Help", ShowEarthLdParmsHelp},
    {"frmELoadInfo_Help", ShowELoadInfoHelp},
    {"frmMu_Help", ShowMuHelp},
    {"frmDepthX_Help", ShowDepthXHelp},
    {"frmDIDH_Help", ShowDIDHHelp},
    {"frmLiveMenu_Help", ShowLiveMenuHelp},
    {"frmImpact_Help", ShowImpactFactorHelp},
    {"frmCustom1_Help", ShowCustom1Help},
};

// Finds the opener by the page's form name. The tests call the result directly, so the names in
// their data tables must have a row in Openers.
HelpLauncher* OpenerOf(const QString& page)
{
    for (const Opener& o : Openers)
        if (page == o.page) return o.show;
    return nullptr;
}

}  // namespace

// Qt Test runs each slot once for every row of the slot of the same name ending in _data. Most
// slots make a page with ShownPage() and measure it; the slots on openers, second pages and F1 go
// through the modal calls instead and act from callbacks.
class LoadHelpTest : public QObject {
    Q_OBJECT
private slots:
    void pageForm_data();
    void pageForm();
    void texts_data();
    void texts();
    void describedParagraphs_data();
    void describedParagraphs();
    void references_data();
    void references();
    void formulas_data();
    void formulas();
    void boldPiecesOfTheMenuFormula();
    void rules_data();
    void rules();
    void columns_data();
    void columns();
    void buttonPlaces();
    void openers_data();
    void openers();
    void pageTwoReturnsToTheScreenBeneath_data();
    void pageTwoReturnsToTheScreenBeneath();
    void prismAndTrenchCaptionsDifferInCase();
    void f1OnTheDiametersDialog();
    void f1DoesNothingOnAPage_data();
    void f1DoesNothingOnAPage();
};

void LoadHelpTest::pageForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");  // outer size, twips
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("pageButtons");
    // Adds one page, with the form name as the row's tag. Leaving out the last argument says that
    // the page has no button besides the one that returns.
    auto row = [](const char* name, const char* caption, int w, int h, QStringList buttons = {}) {
        QTest::newRow(name) << QString(name) << QString(caption) << w << h << buttons;
    };
    row("frmEarthLdParms_Help", "External Load Menu - HELP", 8115, 6330);
    row("frmELoadInfo_Help", "External Load Conditions - HELP", 6225, 5655, {"btnPrism", "btnTrench"});
    row("frmMu_Help", "Backfill Material - HELP", 7725, 5520);
    row("frmDepthX_Help", "Depth of Burial - HELP", 5250, 4995);
    row("frmDIDH_Help", "Outside Diameters - HELP", 7365, 3735);
    row("frmLiveMenu_Help", "Live Load Menu - HELP", 8370, 6045, {"btnLoadTypes", "btnDataEntered", "btnImpact"});
    row("frmImpact_Help", "Impact Factor - HELP", 8970, 6120);
    row("frmCustom1_Help", "Custom Live Load Data - HELP", 9060, 5385);
    row("frmELoadInfo_Help2", "External Load Conditions - HELP (page 2)", 7365, 4590);
    // "Help" stands in mixed case in this caption, unlike the others, and the comparison is exact.
    // prismAndTrenchCaptionsDifferInCase() holds the same rule.
    row("frmELoadInfo_Help3", "External Load Conditions - Help (page 2)", 7365, 4290);
    // The three second pages of the live load menu share one caption, so the object name is what
    // tells them apart.
    row("frmLiveMenu_Help2", "Live Load Menu - HELP (page 2)", 9195, 6510);
    row("frmLiveMenu_Help3", "Live Load Menu - HELP (page 2)", 8445, 6405);
    row("frmLiveMenu_Help4", "Live Load Menu - HELP (page 2)", 8655, 6330);
}

// Name, caption, size, buttons; every text fits its page, and nothing lies
// over anything else.
void LoadHelpTest::pageForm()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QStringList, pageButtons);
    auto page = ShownPage(name);
    QVERIFY(page);
    QCOMPARE(page->objectName(), name);
    QCOMPARE(page->windowTitle(), caption);
    // Twips to pixels at 15 to one: 8115 by 6330 becomes 541 by 422. The table gives outer sizes,
    // hence frameGeometry() and not size(), which leaves the frame out.
    QCOMPARE(page->frameGeometry().size(), QSize(qRound(width / 15.0), qRound(height / 15.0)));  // with its frame
    QCOMPARE(page->palette().color(QPalette::Window), QColor(253, 255, 219));

    QCOMPARE(page->btnReturn->text(), QString("Return To Program"));
    // The same button answers Enter, as the default button, and Esc, as the cancel button. The
    // loop below makes sure that no other button takes either key.
    QVERIFY(page->btnReturn->isDefault());
    QCOMPARE(page->CancelButton(), page->btnReturn);
    QStringList others;
    for (QPushButton* b : page->findChildren<QPushButton*>()) {
        if (b == page->btnReturn) continue;
        others << b->objectName();
        QVERIFY2(!b->isDefault() && page->CancelButton() != b, qPrintable(b->objectName()));
    }
    // Both lists are sorted because the order in which a page makes its buttons is of no matter.
    // "btnLoadTypes", "btnDataEntered", "btnImpact" becomes btnDataEntered, btnImpact,
    // btnLoadTypes on both sides.
    others.sort();
    pageButtons.sort();
    QCOMPARE(others, pageButtons);

    VerifyNoLabelClips(page.get());
    QList<QWidget*> items;
    // Direct children again: the parts of a formula lie inside the formula's own rectangle and
    // would count as overlapping it. Hidden widgets take no room and are left out.
    for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible()) items << w;
    for (QWidget* a : items) {
        // A child's geometry is in the coordinates of its parent, the same as the page's rect(),
        // so the two can be compared without mapping.
        QVERIFY2(page->rect().contains(a->geometry()), qPrintable(a->objectName()));
        // Each widget is held against every other one. The a == b case has to pass, since a
        // rectangle intersects itself; rectangles that merely touch at an edge do not intersect.
        for (QWidget* b : items)
            QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                     qPrintable(a->objectName() + " overlaps " + b->objectName()));
    }
    // Comes after the checks because a failed QVERIFY2 above returns from the slot.
    Shoot(page.get(), "help_" + name + ".png");
}

void LoadHelpTest::texts_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    // The tag is the page and the first 40 characters of the text, enough to find a failing row.
    // The full text goes into the data column, since texts() compares all of it.
    auto row = [](const char* page, const char* text, bool bold) {
        QTest::newRow(qPrintable(QString(page) + ": " + QString(text).left(40)))
            << QString(page) << QString(text) << bold;
    };
    // Double blanks, letter case and punctuation are part of each text here, because LabelOf()
    // compares whole strings. Changing a page's wording means changing its row as well.
    row("frmEarthLdParms_Help", "Program Instructions:", true);
    row("frmEarthLdParms_Help", "To begin calculating, CLICK ON or TYPE the letter C or N.", false);
    row("frmEarthLdParms_Help", "Information on the External Load Menu:", true);
    row("frmEarthLdParms_Help",
        "The parameters on the External Load Menu are used as inputs for two of the Modified Iowa Formula variables: "
        "P and W'.  (The Modified Iowa Formula is shown below for reference.) The two variables, P and W', are shown "
        "in bold.",
        false);
    row("frmEarthLdParms_Help", "Where:", false);
    row("frmEarthLdParms_Help", "DLF = Deflection Lag Factor", false);
    // The two variables that the External Load Menu feeds are bold in this list;
    // boldPiecesOfTheMenuFormula() asks the same of the formula.
    row("frmEarthLdParms_Help", "P = Dead Load, psi", true);
    row("frmEarthLdParms_Help", "W' = Live Load, psi", true);
    row("frmEarthLdParms_Help", "E' = Soil Modulus, psi", false);
    row("frmEarthLdParms_Help",
        "The calculated External Load is the sum of the Dead Load and the Live Load.  In the case where no Live Load "
        "is used, the External Load is simply the Dead Load.",
        false);

    row("frmELoadInfo_Help", "PRESS Escape to return to the External Load Menu Screen.", false);
    row("frmELoadInfo_Help",
        "Selecting the second option button, 'Trench Load, Wc', will result in the Trench Load (or the Marston Load "
        "Formula) being used for the dead load in the calculations.",
        false);
    row("frmELoadInfo_Help", "If the second option is selected, TYPE IN the information requested.", false);
    row("frmELoadInfo_Help", "Information on External Load Conditions:", true);

    row("frmELoadInfo_Help2", "Information on Prism Load:", true);
    row("frmELoadInfo_Help2",
        "The Prism Load, simply stated, is the weight of the column of soil directly over the pipe for the full "
        "height of the backfill.  The formula is given below.",
        false);
    row("frmELoadInfo_Help2", "Wp = H * w * Bc", false);
    row("frmELoadInfo_Help2", "Where:", false);
    row("frmELoadInfo_Help2", "Wp = Prism Load, lbs / liner foot", false);
    row("frmELoadInfo_Help2", "w = unit weight of soil, lbs / ft^3", false);

    row("frmELoadInfo_Help3", "Information on Trench Loads:", true);
    row("frmELoadInfo_Help3", "Wc = Cd * w * Bd * Bc", false);
    row("frmELoadInfo_Help3", "Wc = Trench Load, lbs / linear foot", false);
    row("frmELoadInfo_Help3", "Bd = trench width, ft.", false);

    row("frmMu_Help",
        "SELECT one of the first eight options, which correspond to the backfill material shown, to automatically set "
        "the unit weight and kappa-mu to the values shown.   Then CLICK ON Continue or PRESS Enter.",
        false);
    row("frmMu_Help", "Information on Kappa-Mu:", true);

    row("frmDepthX_Help", "TYPE IN Burial Depth data.", false);
    row("frmDepthX_Help", "An Example:", true);
    row("frmDepthX_Help", "B = 10 Ft.", false);
    row("frmDepthX_Help",
        "These values will result in the deflections and/or external loads being calculated at burial depths of 3, 4, "
        "5, 6, 7, 8, 9 and 10 feet.",
        false);

    row("frmDIDH_Help", "At least one Outside Diameter must be entered.", false);
    row("frmDIDH_Help", "CLICK ON 'Return to External Load Menu' to go to that menu, OR -", false);

    row("frmLiveMenu_Help",
        "CLICK ON 'Cancel Live Load' to remove the specified live load.  Only the dead load will be used in the "
        "calcalutions.  CLICKING ON this button also returns you to the External Load Menu Screen.  OR -",
        false);
    row("frmLiveMenu_Help",
        "The first time the Custom Load option is selected, it brings up the Custom Live Load Data Screen.  To return "
        "to that screen, CLICK ON the 'See Custom Data' button.",
        false);
    row("frmLiveMenu_Help", "For more information on Live Loads, CLICK ON one of the following buttons:", true);

    row("frmLiveMenu_Help2", "Information on Types Of Live Loads:", true);
    row("frmLiveMenu_Help2",
        "The 2 Trucks Passing option assumes an Effective Length of 3 feet, a 6 foot axle, and 3 feet between the "
        "passing wheels.  The Live Load equation for this option is shown below.",
        false);
    row("frmLiveMenu_Help2", "Cl = Live Load Coefficient for 2 Trucks Passing", false);
    row("frmLiveMenu_Help2",
        "The Cooper E-80 railway live load assumes 80,000 pounds applied to three 2' x 8' areas on 5' centers.", false);

    row("frmLiveMenu_Help3", "Information on Wheel Load / Effective Length :", true);
    row("frmLiveMenu_Help3", "Wheel Loads:", true);
    row("frmLiveMenu_Help3", "Effective Length:", true);
    row("frmLiveMenu_Help3",
        "For more information, please see Section 3.7 of AASHTO's Standard Specifications for Highway Bridges.", false);
    row("frmLiveMenu_Help3", "The Single Wheel  and 2 Trucks Passing loads assume an Effective Length of 3 feet.",
        false);

    row("frmLiveMenu_Help4", "Information on Impact Factor:", true);
    row("frmLiveMenu_Help4", "For Single Wheel, 2 Trucks Passing, or Custom Live Loads:", true);
    row("frmLiveMenu_Help4", "The 2 Trucks Passing Live Load is calculated using the equation shown below.", false);
    row("frmLiveMenu_Help4",
        "If the 'Moving Load' option is selected, a default Impact Factor, F', of 1.35 will be used for calculations "
        "for depths 1' to 2'; a default value of 1.15 for depths 2' to 3'; and a default value of 1.0 for depths "
        "greater than 3'.  These defaults may be changed in the Impact Factor Screen.",
        false);
    row("frmLiveMenu_Help4", "For H20, E80, or Airport Live Loads:", true);
    row("frmLiveMenu_Help4", "The H20, E80, and Airport Live Loads already account for impact.", false);

    row("frmImpact_Help", "TYPE IN Impact Factor values.", false);
    row("frmImpact_Help", "Information on Impact Factors:", true);
    row("frmImpact_Help",
        "The Impact Factor, F', reflects the influence of dynamic loads caused by traffic at ground surface.  The "
        "influence of the Impact Factor on the Live Load is shown in the two equations below.",
        false);
    row("frmImpact_Help", "The Single Wheel and Custom Live Loads are calculated using the equation shown below.",
        false);
    row("frmImpact_Help", "F' = Impact Factor", false);

    row("frmCustom1_Help", "SELECT appropriate options for the 'Direction of Pipe' and 'Direction of Travel'.", false);
    row("frmCustom1_Help", "CLICK ON 'Print Form' to print a copy of your Custom Live Load Data.", false);
    row("frmCustom1_Help", "Information on Custom Live Loads:", true);
    row("frmCustom1_Help", "P = Concentrated Wheel Load, lb", false);
}

// The quoted texts, exactly, each a label of its own, bold where the page
// makes it so.
void LoadHelpTest::texts()
{
    QFETCH(QString, page);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    auto shown = ShownPage(page);
    QVERIFY(shown);
    // One string has to be one label: a text split over two labels, or joined with its neighbour,
    // is not found.
    QLabel* label = LabelOf(shown.get(), text);
    QVERIFY2(label, qPrintable(text));
    QVERIFY(label->isVisible());
    // Plain text keeps the double blanks between sentences; shown as rich text, they would shrink
    // to one.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->font().bold(), bold);
}

void LoadHelpTest::describedParagraphs_data()
{
    QTest::addColumn<QString>("page");
    // Phrases that must occur somewhere on the page. The wording around them is free, unlike in
    // texts_data(), but the case and blanks inside a phrase count.
    QTest::addColumn<QStringList>("named");
    QTest::newRow("prism") << "frmELoadInfo_Help2"
                           << QStringList{"maximum load", "flexible pipe", "conservative", "page 9",
                                          "Velmora technical report"};
    QTest::newRow("trench") << "frmELoadInfo_Help3"
                            << QStringList{"Marston", "rigid pipe", "flexible pipe", "shown below"};
    QTest::newRow("kappa-mu") << "frmMu_Help"
                              << QStringList{"Cd", "Figure 5", "page 12", "Velmora report", "Equation 7", "page 11"};
    QTest::newRow("H20 and Airport") << "frmLiveMenu_Help2"
                                     << QStringList{"H20",           "16,000 pound", "18\" x 20\"", "72\"", "Airport",
                                                    "180,000 pound", "dual tandem",  "26\"",        "66\""};
    QTest::newRow("wheel loads") << "frmLiveMenu_Help3"
                                 << QStringList{"20 ton",      "80%",          "40,000 pound", "20%",
                                                "14 feet",     "32,000 pound", "16,000 pound", "6 feet",
                                                "8,000 pound", "4,000 pound"};
    // A second row for the page of the wheel loads row, so that each of its two sections fails
    // under its own tag.
    QTest::newRow("effective length")
        << "frmLiveMenu_Help3"
        << QStringList{
               "page 189",        "\"Gravity Sewer Design and Construction: ASCE Manual No. 60,  WPCF MOP No. FD-5.\"",
               "surface traffic", "sewer pipe wall",
               "3 feet",          "ASCE / WPCF Manual"};
}

// The paragraphs written in our words name what they must name.
void LoadHelpTest::describedParagraphs()
{
    QFETCH(QString, page);
    QFETCH(QStringList, named);
    auto shown = ShownPage(page);
    QVERIFY(shown);
    // The whole page is joined into one string, so a phrase may come from any label or formula. A
    // phrase must lie within one label, as a line break stands between two of them.
    const QString text = PageText(shown.get());
    for (const QString& n : named) QVERIFY2(text.contains(n), qPrintable(n));
}

void LoadHelpTest::references_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("title");
    // The titles carry their own double quotes, since the quotes are part of what the page shows.
    const QString report = "\"Quarlen\"";
    const QString manual = "\"Gravity Sewer Design and Construction: ASCE Manual No. 60,  WPCF MOP No. FD-5.\"";
    QTest::newRow("menu") << "frmEarthLdParms_Help"
                          << "For a complete theoretical discussion, please turn to page 16 in the Velmora report, "
                          << report;
    QTest::newRow("trench") << "frmELoadInfo_Help3"
                            << "For more information on the Trench Load, please see the discussion starting on page 9 "
                               "in the Velmora report "
                            << report;
    QTest::newRow("live load types, manual")
        << "frmLiveMenu_Help2"
        << "For more information, see the discussion starting on page 189 of " << manual;
    QTest::newRow("live load types, report") << "frmLiveMenu_Help2"
                                             << "For more information on H20, E80, or Airport live loads, please see "
                                                "the discussion starting on page 13 of the Velmora report, "
                                             << report;
    QTest::newRow("custom") << "frmCustom1_Help"
                            << "For more information, see the discussion starting on page 189 of " << manual;
}

// A reference is its quoted words followed by the title in double quotes
// (and a full stop, as every reference of the program ends).
void LoadHelpTest::references()
{
    QFETCH(QString, page);
    QFETCH(QString, lead);
    QFETCH(QString, title);
    auto shown = ShownPage(page);
    QVERIFY(shown);
    QLabel* found = nullptr;
    // Searches by the start of the text, as the end may or may not have a full stop. The two leads
    // for frmLiveMenu_Help2 part after "For more information", so each finds its own label.
    for (QLabel* label : shown->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->text().startsWith(lead)) found = label;
    // Prints all texts of the page on failure, which shows how the reference really reads.
    QVERIFY2(found, qPrintable(PageText(shown.get())));
    // Cuts off the lead. What is left must be the title, alone or with one full stop after it;
    // other words behind the title fail the row.
    const QString rest = found->text().mid(lead.size());
    QVERIFY2(rest == title || rest == title + ".", qPrintable(rest));
}

void LoadHelpTest::formulas_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("fraction");
    QTest::addColumn<QString>("lhs");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");  // empty: one line, no rule
    // The blank at the end is part of the left-hand side, and formulas() compares it with
    // LeftText() as it stands.
    const QString wsc = "Wsc = ";
    QTest::newRow("menu") << "frmEarthLdParms_Help"
                          << "Fraction1"
                          << "% Deflection ="
                          << "(DLF * K * P  +  K * W') (100)"
                          << "0.149 * PS  +  0.061 * E'";
    // Three pages show the same pair of formulas, the wheel formula with its denominator L and the
    // trucks formula on one line. The page's name goes into the tag to keep the six rows apart.
    for (const char* page : {"frmLiveMenu_Help2", "frmLiveMenu_Help4", "frmImpact_Help"}) {
        QTest::newRow(qPrintable(QString(page) + " wheel")) << page << "Fraction1" << wsc << "(4 * Cs) * P * F'"
                                                            << "L";
        QTest::newRow(qPrintable(QString(page) + " trucks")) << page << "Fraction2" << wsc << "Cl * P * F'"
                                                             << "";
    }
    QTest::newRow("custom") << "frmCustom1_Help"
                            << "Fraction1" << wsc << "(4 * Cs) * P * F'"
                            << "L";
}

// Formulas stand as on paper: numerator over a rule over the denominator,
// the left-hand side at the rule's height.
void LoadHelpTest::formulas()
{
    QFETCH(QString, page);
    QFETCH(QString, fraction);
    QFETCH(QString, lhs);
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    auto shown = ShownPage(page);
    QVERIFY(shown);
    // Found by object name, so on pages with two formulas the wheel formula has to be Fraction1
    // and the trucks formula Fraction2.
    auto* f = Child<Fraction>(shown.get(), fraction);
    QVERIFY(f);
    QVERIFY(f->isVisible());
    QCOMPARE(f->LeftText(), lhs);
    QCOMPARE(f->NumeratorText(), numerator);
    QCOMPARE(f->DenominatorText(), denominator);
    // A formula without a denominator has an empty rule rectangle, and there are no parts above
    // and below it to compare.
    if (denominator.isEmpty()) {
        QVERIFY(f->RuleRect().isEmpty());
    } else {
        // bottom() is the last row of pixels inside a rectangle, so a numerator ending at 9 passes
        // over a rule starting at 10, and sharing a row fails.
        QVERIFY(f->NumeratorRect().bottom() < f->RuleRect().top());
        QVERIFY(f->RuleRect().bottom() < f->DenominatorRect().top());
        // The 1 pixel of play is for centres rounded to whole pixels when the heights are odd and
        // even.
        QVERIFY(qAbs(f->LeftRect().center().y() - f->RuleRect().center().y()) <= 1);
    }
    // No flat "a / b" copy of it anywhere on the page.
    if (!denominator.isEmpty()) QVERIFY(!LabelOf(shown.get(), lhs + numerator + " / " + denominator));
}

// On the External Load Menu's page only the two variables the menu feeds are
// bold in the formula.
void LoadHelpTest::boldPiecesOfTheMenuFormula()
{
    auto shown = ShownPage("frmEarthLdParms_Help");
    QVERIFY(shown);
    auto* f = Child<Fraction>(shown.get(), "Fraction1");
    QVERIFY(f);
    QStringList bold, regular;
    // Each piece of a formula line is a label of its own, as one plain label has one font. The
    // loop sorts all pieces, left-hand side and denominator included, into the two lists by
    // weight.
    for (QLabel* piece : f->findChildren<QLabel*>()) (piece->font().bold() ? bold : regular) << piece->text();
    // The order of the child labels is not the point of the test, so the bold texts are sorted
    // before they are compared.
    bold.sort();
    // The full list is compared, not just searched, so a third bold piece anywhere in the formula
    // fails too.
    QCOMPARE(bold, (QStringList{"P", "W'"}));
    // The piece ends in the blank before the bold P. The denominator below has no bold part and
    // must therefore be one piece.
    QVERIFY(regular.contains("(DLF * K * "));
    QVERIFY(regular.contains("0.149 * PS  +  0.061 * E'"));
}

void LoadHelpTest::rules_data()
{
    QTest::addColumn<QString>("page");
    // In pixels, unlike the page sizes, which are in twips.
    QTest::addColumn<int>("pixels");     // 0: no rule on the page
    QTest::addColumn<QString>("above");  // a text just above the rule
    QTest::addColumn<QString>("below");  // and one just below it
    // The rule on this page is 3 pixels thick; the three other pages with a rule have 2.
    QTest::newRow("menu") << "frmEarthLdParms_Help" << 3
                          << "For a complete theoretical discussion, please turn to page 16 in the Velmora report, "
                             "\"Quarlen\"."
                          << "The calculated External Load is the sum of the Dead Load and the Live Load.  In the case "
                             "where no Live Load is used, the External Load is simply the Dead Load.";
    QTest::newRow("load condition") << "frmELoadInfo_Help" << 2 << "When finished, CLICK ON Continue or PRESS Enter."
                                    << "Information on External Load Conditions:";
    QTest::newRow("live load menu") << "frmLiveMenu_Help" << 2
                                    << "The first time the Custom Load option is selected, it brings up the Custom "
                                       "Live Load Data Screen.  To return to that screen, CLICK ON the 'See Custom "
                                       "Data' button."
                                    << "For more information on Live Loads, CLICK ON one of the following buttons:";
    QTest::newRow("live load types")
        << "frmLiveMenu_Help2" << 2
        << "For more information, see the discussion starting on page 189 of \"Gravity Sewer Design and Construction: "
           "ASCE Manual No. 60,  WPCF MOP No. FD-5.\""
        << "The Cooper E-80 railway live load assumes 80,000 pounds applied to three 2' x 8' areas on 5' centers.";
    // The nine pages without a rule. With the four rows above, all pages that MakePage() knows are
    // covered, so a rule added to one of these is noticed.
    for (const char* page : {"frmELoadInfo_Help2", "frmELoadInfo_Help3", "frmMu_Help", "frmDepthX_Help", "frmDIDH_Help",
                             "frmLiveMenu_Help3", "frmLiveMenu_Help4", "frmImpact_Help", "frmCustom1_Help"})
        QTest::newRow(page) << page << 0 << ""
                            << "";
}

// Thick rules across the page where they divide it, and nowhere else.
void LoadHelpTest::rules()
{
    QFETCH(QString, page);
    QFETCH(int, pixels);
    QFETCH(QString, above);
    QFETCH(QString, below);
    auto shown = ShownPage(page);
    QVERIFY(shown);
    QList<QFrame*> rules;
    // QLabel is derived from QFrame, so the search returns the page's labels as well. The object
    // name, which starts with "Line" for a rule, tells them apart.
    for (QFrame* f : shown->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        if (f->objectName().startsWith("Line")) rules << f;
    // There are no texts to look for on a page without a rule, so the slot ends here for these
    // rows.
    if (pixels == 0) {
        QVERIFY(rules.isEmpty());
        return;
    }
    QCOMPARE(rules.size(), 1);
    QFrame* rule = rules.front();
    QCOMPARE(rule->height(), pixels);
    // From the left edge over the full inner width, so the rule reaches both sides of the page
    // without a margin.
    QCOMPARE(rule->x(), 0);
    QCOMPARE(rule->width(), shown->width());
    QLabel* up = LabelOf(shown.get(), above);
    QLabel* down = LabelOf(shown.get(), below);
    // Checked before use, because LabelOf() gives null for a text that is not on the page, and the
    // rest of the slot works with both labels.
    QVERIFY(up && down);
    QVERIFY(up->geometry().bottom() < rule->y());
    QVERIFY(rule->geometry().bottom() < down->y());
    // Nothing lies between the text above and the rule but the page's button.
    for (QWidget* w : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The two known neighbours, the return button and hidden widgets may lie there; all other
        // children of the page are tested.
        if (w == up || w == rule || w == shown->btnReturn || !w->isVisible()) continue;
        const int top = w->y();
        // Goes by where a widget starts. With the upper text at y 200 and the rule at 260, a
        // widget starting at 230 fails, while one starting at 200, beside the text, passes.
        QVERIFY2(!(top > up->y() && top < rule->y()), qPrintable(w->objectName()));
    }
}

void LoadHelpTest::columns_data()
{
    QTest::addColumn<QString>("page");
    // The top label of each column stands for the whole column; the labels below it are not looked
    // at here.
    QTest::addColumn<QString>("left");   // the top text of the left column
    QTest::addColumn<QString>("right");  // and of the right column
    QTest::newRow("menu, where") << "frmEarthLdParms_Help"
                                 << "DLF = Deflection Lag Factor"
                                 << "W' = Live Load, psi";
    QTest::newRow("prism, where") << "frmELoadInfo_Help2"
                                  << "Wp = Prism Load, lbs / liner foot"
                                  << "w = unit weight of soil, lbs / ft^3";
    QTest::newRow("trench, where") << "frmELoadInfo_Help3"
                                   << "Wc = Trench Load, lbs / linear foot"
                                   << "Bc = pipe outside diameter, ft.";
    QTest::newRow("depth example") << "frmDepthX_Help"
                                   << "A = 3 Ft."
                                   << "These values will result in the deflections and/or external loads being "
                                      "calculated at burial depths of 3, 4, 5, 6, 7, 8, 9 and 10 feet.";
    QTest::newRow("diameters") << "frmDIDH_Help"
                               << "PRESS Escape to return to the External Load Menu Screen."
                               << "When finished, CLICK ON 'Return to Iowa Formula Menu' to go to that menu, OR -";
    QTest::newRow("live load types") << "frmLiveMenu_Help2"
                                     << "The Single Wheel and Custom options use Holl's and Newmark's integration of "
                                        "the Boussinesq equation for determining Cs in the following equation."
                                     << "The 2 Trucks Passing option assumes an Effective Length of 3 feet, a 6 foot "
                                        "axle, and 3 feet between the passing wheels.  The Live Load equation for "
                                        "this option is shown below.";
    QTest::newRow("impact page 2, equations")
        << "frmLiveMenu_Help4"
        << "The Single Wheel and Custom Live Loads are calculated using the equation shown below."
        << "The 2 Trucks Passing Live Load is calculated using the equation shown below.";
    QTest::newRow("impact page 2, where") << "frmLiveMenu_Help4"
                                          << "Wsc = Calculated Live Load, lb / ft."
                                          << "Cl = Live Load Coefficient for 2 Trucks Passing";
    QTest::newRow("impact, instructions")
        << "frmImpact_Help"
        << "PRESS Escape to return to the Live Load Menu Screen."
        << "To move from cell to cell, PRESS Tab or CLICK ON the cell you want to move to.";
    QTest::newRow("impact, where") << "frmImpact_Help"
                                   << "Wsc = Calculated Live Load, lb / ft."
                                   << "Cl = Live Load Coefficient for 2 Trucks Passing";
    QTest::newRow("custom, instructions")
        << "frmCustom1_Help"
        << "PRESS Escape to return to the Live Load Menu Screen."
        << "To move from cell to cell, PRESS Tab or CLICK ON the cell you want to move to.";
}

// Two columns: the right one starts beside the left one, not under it.
void LoadHelpTest::columns()
{
    QFETCH(QString, page);
    QFETCH(QString, left);
    QFETCH(QString, right);
    auto shown = ShownPage(page);
    QVERIFY(shown);
    QLabel* l = LabelOf(shown.get(), left);
    QLabel* r = LabelOf(shown.get(), right);
    QVERIFY(l && r);
    // The tops must agree to the pixel. A right column that had slipped under the left one would
    // have a larger y.
    QCOMPARE(r->y(), l->y());
    // right() is the last column of pixels of the left text, so the right text has to start at
    // least one pixel after it. This also holds for labels that are wide but show a short text.
    QVERIFY(r->x() > l->geometry().right());
}

// The buttons stand where the pages put them.
void LoadHelpTest::buttonPlaces()
{
    {  // The External Load Menu's page: at the right, beside the formula.
        // Each block has its own page, which is destroyed at the closing brace, so one page is up
        // at a time.
        auto page = ShownPage("frmEarthLdParms_Help");
        QVERIFY(page);
        const QRect button = page->btnReturn->geometry();
        const QRect formula = Child<Fraction>(page.get(), "Fraction1")->geometry();
        QVERIFY(button.left() > formula.right());
        // Two vertical spans overlap when each starts before the other ends. Together with the
        // line above, this means beside the formula and neither above nor below it.
        QVERIFY(button.top() < formula.bottom() && button.bottom() > formula.top());
        // The right edge of the button must lie in the last quarter of the page: on a page 540
        // pixels wide, beyond 405.
        QVERIFY(button.right() > page->width() * 3 / 4);
    }
    {  // The load condition page: in the middle; page-2 buttons side by side
       // below the rule, prism at the left.
        auto page = ShownPage("frmELoadInfo_Help");
        QVERIFY(page);
        // Centred on the page's width (its outer width, of which the frame
        // takes a little).
        const int frame = page->frameGeometry().width() - page->width();
        // The play covers the frame and the rounding. With an outer width of 415 and a frame of 4,
        // a button centred at 207 is 2 off the inner centre of 205, and 1 + 4 / 2 allows 3.
        QVERIFY(qAbs(page->btnReturn->geometry().center().x() - page->width() / 2) <= 1 + frame / 2);
        auto* prism = Child<QPushButton>(page.get(), "btnPrism");
        auto* trench = Child<QPushButton>(page.get(), "btnTrench");
        QCOMPARE(prism->text(), QString("Click Here For Prism Loads"));
        QCOMPARE(trench->text(), QString("Click Here For Trench Loads"));
        QCOMPARE(prism->y(), trench->y());
        QVERIFY(prism->geometry().right() < trench->x());
        // Both buttons are below the rule, since the check above has found them at the same
        // height.
        QVERIFY(prism->y() > Child<QFrame>(page.get(), "Line1")->y());
    }
    {  // The live load menu's page: at the top right; the three page-2
       // buttons in a row below the rule.
        auto page = ShownPage("frmLiveMenu_Help");
        QVERIFY(page);
        // Higher on the page than the line about Escape, and in the right half by the next check.
        QVERIFY(page->btnReturn->y() <
                LabelOf(page.get(), "PRESS Escape to return to the External Load Menu Screen.")->y());
        QVERIFY(page->btnReturn->x() > page->width() / 2);
        QStringList captions;
        // Starts left of the page, so the first button passes even at x 0.
        int x = -1;
        const int y = Child<QPushButton>(page.get(), "btnLoadTypes")->y();
        // The names are in order from left to right, and the captions below are compared in the
        // same order.
        for (const char* name : {"btnLoadTypes", "btnDataEntered", "btnImpact"}) {
            auto* b = Child<QPushButton>(page.get(), name);
            captions << b->text();
            QCOMPARE(b->y(), y);
            QVERIFY(b->x() > x);
            // Keeps the right edge and not the left one, so the next button has to start clear of
            // this one.
            x = b->geometry().right();
        }
        QCOMPARE(captions, (QStringList{"Types of Live Load", "Wheel Load / Effective Length", "Impact Factor"}));
        QVERIFY(y > Child<QFrame>(page.get(), "Line1")->y());
    }
}

void LoadHelpTest::openers_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("key");
    // Two rows for each opener, one for each key that closes a page. The page's name is in both
    // tags, followed by the key.
    for (const Opener& o : Openers) {
        QTest::newRow(qPrintable(QString(o.page) + " Esc")) << QString(o.page) << int(Qt::Key_Escape);
        QTest::newRow(qPrintable(QString(o.page) + " Enter")) << QString(o.page) << int(Qt::Key_Return);
    }
}

// Each opener shows its page modally over the screen; Esc or Enter closes it
// and the screen is active again, its Activate run once more.
void LoadHelpTest::openers()
{
    QFETCH(QString, page);
    QFETCH(int, key);
    StandIn screen;
    screen.show();
    // Waits for the active window and not just for an exposed one, because the keyboard focus that
    // the test relies on belongs to the active window.
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    const int before = screen.activations;
    bool seen = false;
    // Set up before the opener is called, since the opener runs the page's event loop and returns
    // when the page has closed. A failing check in the callback ends the callback and not the
    // slot.
    WhenUp(page, [&](QWidget* help) {
        seen = true;
        QVERIFY(help->isModal());
        // The page belongs to the screen that was passed in, which keeps it above that screen.
        QCOMPARE(help->parentWidget(), &screen);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    });
    OpenerOf(page)(&screen, &screen);
    // Without this, the checks below could pass although no page had come up at all.
    QVERIFY(seen);
    QCOMPARE(ActiveModal(), &screen);
    // Tried for a while, because the window system hands back the activation some time after the
    // page has closed.
    QTRY_COMPARE(QApplication::activeWindow(), &screen);
    // One more and no more: the screen must not miss its Activate, nor get it twice for one page.
    QCOMPARE(screen.activations, before + 1);
}

void LoadHelpTest::pageTwoReturnsToTheScreenBeneath_data()
{
    QTest::addColumn<QString>("page1");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page2");
    QTest::addColumn<QString>("caption");
    // The same captions and sizes as in pageForm_data(), so a page that changes has to be changed
    // in both tables. Here they are measured on the page as its button opens it, not as MakePage()
    // makes it.
    QTest::addColumn<int>("width");  // outer size, twips
    QTest::addColumn<int>("height");
    QTest::newRow("prism") << "frmELoadInfo_Help"
                           << "btnPrism"
                           << "frmELoadInfo_Help2"
                           << "External Load Conditions - HELP (page 2)" << 7365 << 4590;
    QTest::newRow("trench") << "frmELoadInfo_Help"
                            << "btnTrench"
                            << "frmELoadInfo_Help3"
                            << "External Load Conditions - Help (page 2)" << 7365 << 4290;
    QTest::newRow("load types") << "frmLiveMenu_Help"
                                << "btnLoadTypes"
                                << "frmLiveMenu_Help2"
                                << "Live Load Menu - HELP (page 2)" << 9195 << 6510;
    QTest::newRow("wheel load") << "frmLiveMenu_Help"
                                << "btnDataEntered"
                                << "frmLiveMenu_Help3"
                                << "Live Load Menu - HELP (page 2)" << 8445 << 6405;
    QTest::newRow("impact") << "frmLiveMenu_Help"
                            << "btnImpact"
                            << "frmLiveMenu_Help4"
                            << "Live Load Menu - HELP (page 2)" << 8655 << 6330;
}

// A page-2 button opens its page over page 1; Esc there goes straight back to
// the screen beneath, page 1 closed with it.
void LoadHelpTest::pageTwoReturnsToTheScreenBeneath()
{
    QFETCH(QString, page1);
    QFETCH(QString, button);
    QFETCH(QString, page2);
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(int, height);
    StandIn screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    const int before = screen.activations;
    bool sawPage2 = false;
    // Holds the name of the page and not just a flag, so that a failure says which page was left
    // open.
    QString leftUp;  // a page still up once page 2 has closed
    WhenUp(page1, [&](QWidget* first) {
        // The callback for page 2 is set up from inside the one for page 1, ahead of the click at
        // its end that opens page 2.
        WhenUp(page2, [&](QWidget* second) {
            sawPage2 = true;
            QCOMPARE(second->windowTitle(), caption);
            QCOMPARE(second->frameGeometry().size(), QSize(qRound(width / 15.0), qRound(height / 15.0)));
            QVERIFY(second->isModal());
            QVERIFY(first->isVisible());  // page 1 stays under page 2
            // Sent to whatever has the focus, which has to be a control of page 2, as that is the
            // modal window on top.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            // Whatever is up once page 2 has gone, when control is back in an
            // event loop: it must not be page 1.
            QTimer::singleShot(0, [&] {
                QWidget* up = ActiveModal();
                // The screen itself may be what is up, and that is the wanted result. Anything
                // else is noted and closed, since the opener would otherwise go on waiting for it
                // and the test would hang.
                if (up && up != &screen && up->isVisible()) {
                    leftUp = up->objectName();
                    CloseModals();
                }
            });
        });
        QTest::mouseClick(Child<QPushButton>(first, button), Qt::LeftButton);
    });
    OpenerOf(page1)(&screen, &screen);
    // Gives the timer from the callback its chance to run if the opener returned before it did.
    DrainEvents();
    QVERIFY(sawPage2);
    QCOMPARE(leftUp, QString());
    QCOMPARE(ActiveModal(), &screen);
    QTRY_COMPARE(QApplication::activeWindow(), &screen);
    // Two pages have closed, but the screen gets one Activate: it must not be activated again
    // between page 2 and page 1.
    QCOMPARE(screen.activations, before + 1);
}

void LoadHelpTest::prismAndTrenchCaptionsDifferInCase()
{
    frmELoadInfo_Help2 prism;
    frmELoadInfo_Help3 trench;
    // The pages are made but not shown, as the caption is set when they are constructed.
    QVERIFY(prism.windowTitle().endsWith("HELP (page 2)"));
    QVERIFY(trench.windowTitle().endsWith("Help (page 2)"));
    QVERIFY(prism.windowTitle() != trench.windowTitle());
    // Equal when case is ignored and unequal when it is not, so the captions differ in case and in
    // nothing else.
    QCOMPARE(prism.windowTitle().compare(trench.windowTitle(), Qt::CaseInsensitive), 0);
}

// F1 on the outside diameters dialog opens its page; Esc there leaves the
// dialog open as it was (it does not press the dialog's own Esc button).
void LoadHelpTest::f1OnTheDiametersDialog()
{
    IOWA d = StartRecord();
    // Given a known value before the dialog is made, to be compared after the help page has
    // closed.
    d.DiamExitCode = 0;
    StandIn screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    frmDIDH dialog(d, &screen);
    bool sawHelp = false;
    // Runs once the dialog is up inside ShowModal(). The callback for the help page is set up in
    // here, ahead of the key that opens that page.
    WhenUp("frmDIDH", [&](QWidget* dlg) {
        WhenUp("frmDIDH_Help", [&](QWidget* help) {
            sawHelp = true;
            QCOMPARE(help->windowTitle(), QString("Outside Diameters - HELP"));
            // Meant for the help page alone. The checks after the key release make sure that the
            // dialog beneath did not take this Esc as its own.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        QWidget* focus = QApplication::focusWidget();
        // F1 must start from a control of the dialog; a focus left on the screen beneath would
        // test something else.
        QVERIFY(focus && focus->window() == dlg);
        // The page is shown from the release of F1 and has closed when the
        // release returns.
        QTest::keyPress(focus, Qt::Key_F1, Qt::ShiftModifier);
        // The help page comes up and is closed by the inner callback within this one call, so
        // sawHelp can be checked on the next line.
        QTest::keyRelease(focus, Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(sawHelp);
        // The dialog is the top modal window again, so Esc has closed the help page and gone no
        // further.
        QCOMPARE(ActiveModal(), dlg);
        QCOMPARE(d.DiamExitCode, int16_t(0));
        // Ends the dialog from the code, not through one of its buttons, so that ShowModal() below
        // can return.
        dialog.CloseForm();
    });
    // Blocks until CloseForm() in the callback; all of the steps above take place during this
    // call.
    ShowModal(&dialog, &screen);
    QVERIFY(sawHelp);
}

void LoadHelpTest::f1DoesNothingOnAPage_data()
{
    QTest::addColumn<QString>("page");
    // On rows that go on to page 2, this names a control of page 2, not of page 1.
    QTest::addColumn<QString>("focus");       // the control F1 is pressed on
    QTest::addColumn<QString>("pageButton");  // leads on to page2, where F1 is pressed instead
    QTest::addColumn<QString>("page2");
    QTest::newRow("menu page") << "frmEarthLdParms_Help"
                               << "btnReturn"
                               << ""
                               << "";
    // The focus is on a button that is not the default one, to see that F1 does not press the
    // button it is on.
    QTest::newRow("on a page-2 button") << "frmELoadInfo_Help"
                                        << "btnTrench"
                                        << ""
                                        << "";
    QTest::newRow("trench page") << "frmELoadInfo_Help"
                                 << "btnReturn"
                                 << "btnTrench"
                                 << "frmELoadInfo_Help3";
    QTest::newRow("impact page") << "frmLiveMenu_Help"
                                 << "btnReturn"
                                 << "btnImpact"
                                 << "frmLiveMenu_Help4";
}

// F1 on a help page, or on a page 2, opens nothing and leaves the page
// active; Esc then leaves it as usual.
void LoadHelpTest::f1DoesNothingOnAPage()
{
    QFETCH(QString, page);
    QFETCH(QString, focus);
    QFETCH(QString, pageButton);
    QFETCH(QString, page2);
    StandIn screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    // Set in the callback after its checks. A failed check there leaves just the callback, so this
    // tells the slot whether the checks got to their end.
    bool checked = false;
    // Works on either page, the first or the second, depending on which callback hands it the
    // window.
    const auto pressF1 = [&](QWidget* shown) {
        QWidget* control = Child<QWidget>(shown, focus);
        QVERIFY(control);
        control->setFocus(Qt::TabFocusReason);
        // Waits until the control really has the focus, so that F1 does not go to another one.
        QTRY_COMPARE(QApplication::focusWidget(), control);
        int opened = 0;
        {
            // Counts the windows that come up while the block lasts. The block ends before Esc is
            // sent, so what happens when the page is left is not counted.
            ShowWatch watch([&](QWidget* w) {
                ++opened;
                // A page opened in error is ended, even one whose Esc does nothing.
                QTimer::singleShot(0, w, [w] {
                    // done() ends a dialog directly, without going through its key handling; a
                    // window that is no QDialog is closed instead. The window is also the timer's
                    // context, so nothing is run for one that has been destroyed in the meantime.
                    if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->done(0);
                    else w->close();
                });
            });
            KeyTo(shown, focus, Qt::Key_F1);
            // Inside the block, so that a page opened a little later, from a queued event, is
            // still counted.
            DrainEvents();
        }
        QCOMPARE(opened, 0);
        QVERIFY(shown->isVisible());
        QCOMPARE(QApplication::activeWindow(), shown);
        checked = true;
        // Leaves the page in the usual way, which shows that Esc still works after F1 and lets the
        // opener return.
        KeyTo(shown, "btnReturn", Qt::Key_Escape);
    };
    WhenUp(page, [&](QWidget* shown) {
        // Rows without a page button test the first page itself and are finished with the Esc at
        // the end of pressF1.
        if (pageButton.isEmpty()) {
            pressF1(shown);
            return;
        }
        // The function for page 2 is set up before the click that opens the page. Esc there closes
        // page 1 as well, so nothing is left to do here after the click.
        WhenUp(page2, pressF1);
        Child<QPushButton>(shown, pageButton)->click();
    });
    OpenerOf(page)(&screen, &screen);
    QVERIFY(checked);
    // With the pages gone, the screen must become the active window again, which may take a
    // moment.
    QTRY_COMPARE(QApplication::activeWindow(), &screen);
}

QTEST_MAIN(LoadHelpTest)
#include "loadhelp_test.moc"
