// The help pages of the External Load Menu and its dialogs, with the pages 2
// reached from the load condition and the live load menu's pages; the
// glossary shows two of those pages 2 again under names of its own.
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>

#include "help/helppages.h"
#include "help/helptexts.h"

namespace {

// Taken off both sides for a heading, hence the form.width - 2 * Margin in most of the functions
// below.
constexpr int Margin = 240;  // headings
constexpr int Indent = 480;  // lines and paragraphs

// Lines one under another, the first at top, each of the others gap twips
// below the one before; the last line.
QLabel* PlaceLines(HelpPage& page, int top, std::initializer_list<const char*> lines, int left, int width, int gap)
{
    // An empty list would return null, and callers measure from the result with Below, so every
    // list needs at least one line.
    QLabel* item = nullptr;
    for (const char* line : lines) {
        item = page.Body(QString::fromUtf8(line), left, top, width);
        // The next top comes from the label just placed, so a line that takes more room moves the
        // rest down. The gap after the last line is not part of the result: the caller chooses its
        // own distance from the returned label.
        top = page.Below(item, gap);
    }
    return item;
}

// "Program Instructions:" with its lines in one column; the last line.
QLabel* PlaceInstructions(HelpPage& page, const HelpPageForm& form, std::initializer_list<const char*> lines)
{
    const int text = form.width - 2 * Margin;
    QLabel* heading = page.Heading(QStringLiteral("Program Instructions:"), Margin, 180, text);
    // The wider indent is taken off the width again, so that lines and headings share a right
    // edge. On a form 8370 wide text is 7890 and the heading ends at 8130; a line starts at 480,
    // is 7650 wide and ends at 8130 too.
    return PlaceLines(page, page.Below(heading, 60), lines, Indent, text - Indent + Margin, 60);
}

// "Program Instructions:" with its lines in two columns; the bottom of the
// longer column, in twips.
int PlaceInstructionColumns(HelpPage& page, const HelpPageForm& form, std::initializer_list<const char*> leftLines,
                            std::initializer_list<const char*> rightLines, int left, int right, int column)
{
    QLabel* heading = page.Heading(QStringLiteral("Program Instructions:"), Margin, 180, form.width - 2 * Margin);
    // Both columns start from the heading, not from each other, which keeps their first lines
    // level.
    QLabel* leftEnd = PlaceLines(page, page.Below(heading, 60), leftLines, left, column, 60);
    QLabel* rightEnd = PlaceLines(page, page.Below(heading, 60), rightLines, right, column, 60);
    // Either column may turn out the longer, depending on how its lines wrap, so both ends are
    // compared. The result includes no gap; callers add theirs, such as the 360 before a button.
    return std::max(page.Below(leftEnd), page.Below(rightEnd));
}

// The External Load Menu: its keys, and where its parameters enter the
// Modified Iowa formula.
void PlaceEarthLdParmsHelp(HelpPage& page, const HelpPageForm& form)
{
    // This page keeps 480 twips free at the right, where the other pages keep Margin. At 8115
    // wide, text is 7395, so a heading ends at 240 + 7395 = 7635, and a paragraph at 480 + 7155,
    // the same edge.
    const int text = form.width - Margin - Indent;  // the width of a paragraph

    QLabel* item = page.Heading(QStringLiteral("Program Instructions:"), Margin, 180, text);
    item = PlaceLines(page, page.Below(item, 45),
                      {"To change a parameter, CLICK ON or TYPE the number of that parameter.",
                       "To begin calculating, CLICK ON or TYPE the letter C or N.",
                       "The pull-down menu offers other program operations."},
                      Indent, text - Indent + Margin, 45);

    item = page.Heading(QStringLiteral("Information on the External Load Menu:"), Margin, page.Below(item, 240), text);
    item = page.Body(QStringLiteral("The parameters on the External Load Menu are used as inputs for two of the "
                                    "Modified Iowa Formula variables: P and W'.  (The Modified Iowa Formula is shown "
                                    "below for reference.) The two variables, P and W', are shown in bold."),
                     Indent, page.Below(item, 45), text - Indent + Margin);

    // The main screen's formula, with the two variables this menu feeds in
    // bold, and the button beside it at the right.
    using namespace IowaFormulaText;
    // The numerator is spelled out in plain and bold parts instead of being taken from Numerator,
    // which the main screen's page uses. A change to the formula there has to be repeated here by
    // hand.
    Fraction* formula =
        page.AddFraction(Lhs, {Plain("(DLF * K * "), Bold("P"), Plain("  +  K * "), Bold("W'"), Plain(") (100)")},
                         Denominator, 960, page.Below(item, 180));
    // Here item is still the paragraph above the formula, so the button is placed from the same
    // line as the formula and 30 twips lower. It must not be measured from the formula itself, or
    // it would drop beneath it.
    page.ReturnButton(QString::fromUtf8(form.returnCaption), 5940, page.Below(item, 180) + 30, 1815, 375);

    // What the symbols stand for, in two columns, P and W' in bold.
    QLabel* where = page.Body(QString::fromUtf8(Where), Indent, page.Below(formula, 180), 1200);
    // One top for both columns, so that the first and the fourth term stand level.
    const int columns = page.Below(where, 45);
    constexpr int left = 960;
    constexpr int right = 4320;
    // The terms are picked by index, three to a column, and the order of Terms matters: entries 2
    // and 3 are the ones shown in bold. The columns are 3240 wide, so the left one ends at 4200,
    // 120 twips short of the right one.
    item = page.Body(QString::fromUtf8(Terms[0]), left, columns, 3240);
    item = page.Body(QString::fromUtf8(Terms[1]), left, page.Below(item, 15), 3240);
    // Heading is used here for its bold type, not to head a section. The label is kept as last
    // because item moves on to the right column while the reference below is measured from the
    // left one.
    QLabel* last = page.Heading(QString::fromUtf8(Terms[2]), left, page.Below(item, 15), 3240);
    item = page.Heading(QString::fromUtf8(Terms[3]), right, columns, 3240);
    item = page.Body(QString::fromUtf8(Terms[4]), right, page.Below(item, 15), 3240);
    page.Body(QString::fromUtf8(Terms[5]), right, page.Below(item, 15), 3240);

    item = page.Body(ReportReference(QString::fromUtf8(ReferenceWords)), Indent, page.Below(last, 180),
                     text - Indent + Margin);

    // The rule starts at 0 and takes the whole form width, ignoring the margins, to part the note
    // on the calculated load from the rest.
    QFrame* rule = page.Rule(0, page.Below(item, 180), form.width, 3);
    page.Body(QStringLiteral("The calculated External Load is the sum of the Dead Load and the Live Load.  In the "
                             "case where no Live Load is used, the External Load is simply the Dead Load."),
              Margin, page.Below(rule, 180), text);
}

// The load condition dialog, with its two buttons on to the prism and trench
// pages.
void PlaceELoadInfoHelp(HelpPage& page, const HelpPageForm& form)
{
    const int text = form.width - 2 * Margin;

    QLabel* item = PlaceInstructions(
        page, form,
        {"PRESS Escape to return to the External Load Menu Screen.",
         "SELECT the option button corresponding to the units you prefer.",
         "Selecting the first option button, 'Prism Load, Wp', will result in the Prism Load being used for the dead "
         "load in the calculations.",
         "Selecting the second option button, 'Trench Load, Wc', will result in the Trench Load (or the Marston Load "
         "Formula) being used for the dead load in the calculations.",
         "If the second option is selected, TYPE IN the information requested.",
         "When finished, CLICK ON Continue or PRESS Enter."});

    // The button closes the instructions and stands above the rule, not at the end of the page,
    // since the information section with its own buttons follows. Centred on a form 6225 wide, it
    // starts at (6225 - 1815) / 2 = 2205.
    QPushButton* ret = page.ReturnButton(QString::fromUtf8(form.returnCaption), (form.width - 1815) / 2,
                                         page.Below(item, 240), 1815, 375);
    QFrame* rule = page.Rule(0, page.Below(ret, 240), form.width, 2);

    item =
        page.Heading(QStringLiteral("Information on External Load Conditions:"), Margin, page.Below(rule, 240), text);
    // Both buttons are measured from the heading, which puts them in one row. The first runs from
    // 240 to 2895 and the second starts at 6225 - 240 - 2655 = 3330, leaving 435 twips between
    // them.
    QPushButton* prism = page.PageButton(QStringLiteral("btnPrism"), QStringLiteral("Click Here For Prism Loads"),
                                         Margin, page.Below(item, 240), 2655, 375);
    QPushButton* trench = page.PageButton(QStringLiteral("btnTrench"), QStringLiteral("Click Here For Trench Loads"),
                                          form.width - Margin - 2655, page.Below(item, 240), 2655, 375);
    // The page is the context object of the connection as well as the captured reference, so Qt
    // drops the connection when the page is destroyed and the lambda cannot run with a dangling
    // reference. The new page is opened with this one as its argument.
    QObject::connect(prism, &QPushButton::clicked, &page, [&page] { ShowPrismHelp(&page); });
    QObject::connect(trench, &QPushButton::clicked, &page, [&page] { ShowTrenchHelp(&page); });
}

// The prism and trench pages: the title, the introduction, the formula, then
// "Where:", whose lines follow in two columns; the "Where:" label.
QLabel* PlaceLoadFormula(HelpPage& page, const HelpPageForm& form, const char* title, const char* intro,
                         const char* formula)
{
    const int text = form.width - 2 * Margin;
    QLabel* item = page.Heading(QString::fromUtf8(title), Margin, 180, text);
    item = page.Body(QString::fromUtf8(intro), Indent, page.Below(item, 60), text - Indent + Margin);
    item = page.Body(QString::fromUtf8(formula), 1440, page.Below(item, 240), 3000);
    // The label is returned, not its bottom, so that each caller picks its own distance to the
    // columns of terms.
    return page.Body(QStringLiteral("Where:"), Indent, page.Below(item, 240), 1200);
}

void PlacePrismHelp(HelpPage& page, const HelpPageForm& form)
{
    using namespace PrismLoadText;
    // Title, Intro, Formula and Terms come from PrismLoadText through the using directive;
    // PlaceTrenchHelp takes the same names from TrenchLoadText. The directives have to stay inside
    // the functions, as at namespace scope the names would be ambiguous.
    QLabel* where = PlaceLoadFormula(page, form, Title, Intro, Formula);
    const int columns = page.Below(where, 45);
    // The closing text below is measured from this column alone, and the end of the right one is
    // dropped. That holds while the right column is no longer than the left; otherwise the two
    // ends would have to be compared, as PlaceInstructionColumns does.
    QLabel* last = PlaceLines(page, columns, {Terms[0], Terms[1]}, 960, 3000, 15);
    PlaceLines(page, columns, {Terms[2], Terms[3]}, 4080, 3000, 15);

    // The width leaves the indent at the left and the margin at the right: 7365 - 240 - 480 is
    // 6645, ending at 7125 like the title.
    QLabel* item = page.Body(QString::fromUtf8(Closing), Indent, page.Below(last, 240), form.width - Margin - Indent);
    page.ReturnButton(QString::fromUtf8(form.returnCaption), (form.width - 1815) / 2, page.Below(item, 240), 1815, 375);
}

void PlaceTrenchHelp(HelpPage& page, const HelpPageForm& form)
{
    using namespace TrenchLoadText;
    QLabel* where = PlaceLoadFormula(page, form, Title, Intro, Formula);
    const int columns = page.Below(where, 45);
    // The odd term goes to the left column, which makes it the one the reference is measured from.
    QLabel* last = PlaceLines(page, columns, {Terms[0], Terms[1], Terms[2]}, 960, 3240, 15);
    // The narrower 2800 keeps this column inside the margin: 4320 + 2800 is 7120, and the margin
    // of a form 7365 wide begins at 7125.
    PlaceLines(page, columns, {Terms[3], Terms[4]}, 4320, 2800, 15);

    QLabel* item = page.Body(QString::fromUtf8(Reference), Indent, page.Below(last, 240), form.width - Margin - Indent);
    page.ReturnButton(QString::fromUtf8(form.returnCaption), (form.width - 1815) / 2, page.Below(item, 240), 1815, 375);
}

// The backfill material dialog.
void PlaceMuHelp(HelpPage& page, const HelpPageForm& form)
{
    const int text = form.width - 2 * Margin;

    QLabel* item = PlaceInstructions(
        page, form,
        {"PRESS Escape to return to the External Load Menu Screen.",
         "SELECT the option button corresponding to the units you prefer.",
         "SELECT one of the first eight options, which correspond to the backfill material shown, to automatically "
         "set the unit weight and kappa-mu to the values shown.   Then CLICK ON Continue or PRESS Enter.",
         "SELECT the ninth option to enter your own unit weight and kappa-mu.  TYPE IN your values and then CLICK ON "
         "Continue or PRESS Enter."});

    // The title and the first paragraph are all this page shows of the shared text, so the text
    // needs at least one paragraph, and a second one would not appear here without a further Body
    // call.
    const InformationText& information = KappaMuText::Information;
    item = page.Heading(QString::fromUtf8(information.title), Margin, page.Below(item, 300), text);
    item =
        page.Body(QString::fromUtf8(information.paragraphs[0]), Indent, page.Below(item, 60), text - Indent + Margin);
    page.ReturnButton(QString::fromUtf8(form.returnCaption), (form.width - 1815) / 2, page.Below(item, 360), 1815, 375);
}

// The depth of burial dialog.
void PlaceDepthXHelp(HelpPage& page, const HelpPageForm& form)
{
    const int text = form.width - 2 * Margin;

    QLabel* item =
        PlaceInstructions(page, form,
                          {"PRESS Escape to return to the External Load Menu Screen.", "TYPE IN Burial Depth data.",
                           "To move from cell to cell, PRESS Tab or CLICK ON the cell you want to move to.",
                           "When finished, PRESS Enter or CLICK ON Continue to return to the External Load Menu "
                           "Screen."});

    item = page.Heading(QStringLiteral("An Example:"), Margin, page.Below(item, 300), text);
    // The three values one under another, and at their right what they do.
    const int top = page.Below(item, 60);
    // The values occupy 480 to 1560, which leaves 120 twips before the explanation at 1680. Both
    // start from the same top, so neither may be measured from the other.
    QLabel* last = PlaceLines(page, top, {"A = 3 Ft.", "B = 10 Ft.", "C = 1 Ft."}, Indent, 1080, 15);
    // The sentence has to agree with the three values beside it: from A = 3 to B = 10 in steps of
    // C = 1 gives the eight depths it lists. Change one and the other must follow.
    QLabel* result = page.Body(QStringLiteral("These values will result in the deflections and/or external loads "
                                              "being calculated at burial depths of 3, 4, 5, 6, 7, 8, 9 and 10 feet."),
                               1680, top, form.width - Margin - 1680);
    // The explanation may wrap to more lines than the three values take, or to fewer, so the
    // button goes 360 twips under whichever ends lower.
    page.ReturnButton(QString::fromUtf8(form.returnCaption), (form.width - 1815) / 2,
                      std::max(page.Below(last), page.Below(result)) + 360, 1815, 375);
}

// The outside diameters dialog: the instructions in two columns.
void PlaceDIDHHelp(HelpPage& page, const HelpPageForm& form)
{
    constexpr int column = 3240;  // the width of each of the two columns
    constexpr int left = Indent;
    // With a left column from 480 to 3720, the right one starts at 3960 and ends at 7200. The form
    // is 7365 wide, so a wider column or gap would soon run past its edge.
    constexpr int right = left + column + 240;
    const int bottom = PlaceInstructionColumns(
        page, form,
        {"PRESS Escape to return to the External Load Menu Screen.", "TYPE IN the Outside Diameters.",
         "To move from cell to cell, PRESS Tab or CLICK ON the cell you want to move to.",
         "At least one Outside Diameter must be entered."},
        {"When finished, CLICK ON 'Return to Iowa Formula Menu' to go to that menu, OR -",
         "CLICK ON 'Return to External Load Menu' to go to that menu, OR -",
         "CLICK ON 'Calculate' to begin calculating."},
        left, right, column);
    page.ReturnButton(QString::fromUtf8(form.returnCaption), (form.width - 1815) / 2, bottom + 360, 1815, 375);
}

// The live load menu, with its three buttons on to the pages on the types of
// live load, wheel load and effective length, and impact.
void PlaceLiveMenuHelp(HelpPage& page, const HelpPageForm& form)
{
    const int text = form.width - 2 * Margin;

    // Unlike on the other pages of this menu, the button stands at the top right, and nothing is
    // measured from it.
    page.ReturnButton(QString::fromUtf8(form.returnCaption), form.width - Margin - 1815, 120, 1815, 375);
    // The heading gets 3000 twips instead of the full text width, so that it ends at 3240 and does
    // not run under the button, which starts at 8370 - 240 - 1815 = 6315 and reaches down to 495.
    QLabel* item = page.Heading(QStringLiteral("Program Instructions:"), Margin, 240, 3000);
    item = PlaceLines(
        page, page.Below(item, 60),
        {"PRESS Escape to return to the External Load Menu Screen.",
         "SELECT the option corresponding to the units you prefer.",
         "SELECT the option corresponding to the type of live load you desire.",
         "For Single Wheel, 2 Trucks Passing, and Custom Load options, SELECT the static load option or the moving "
         "load option.",
         "If requested, TYPE IN Maximum Wheel Load data and Effective Length data.",
         "Then, CLICK ON 'Add Live Load' to have the specified live load added to the dead load for the calculations.  "
         "CLICKING ON this button will also return you to the External Load Menu Screen.  OR -",
         // "calcalutions" is spelled so on purpose: the program's users know this text.
         "CLICK ON 'Cancel Live Load' to remove the specified live load.  Only the dead load will be used in the "
         "calcalutions.  CLICKING ON this button also returns you to the External Load Menu Screen.  OR -",
         "If you have selected the Single Wheel, 2 Trucks Passing, or Custom Load options, you may also CLICK ON the "
         "'Change Impact Factor' button to bring up the Impact Factor Screen.",
         "The first time the Custom Load option is selected, it brings up the Custom Live Load Data Screen.  To return "
         "to that screen, CLICK ON the 'See Custom Data' button."},
        Indent, text - Indent + Margin, 60);

    QFrame* rule = page.Rule(0, page.Below(item, 240), form.width, 2);
    item = page.Heading(QStringLiteral("For more information on Live Loads, CLICK ON one of the following buttons:"),
                        Margin, page.Below(rule, 240), text);

    // The three buttons in a row, spread evenly across the page.
    constexpr int buttonWidth = 2535;
    // What the three buttons leave of the text width is shared by the two gaps between them: (7890
    // - 7605) / 2 is 142, the half twip being dropped. The third button then starts at 240 + 2 *
    // 2677 = 5594 and ends at 8129, one twip short of the margin. Wider buttons would make the gap
    // shrink and then turn negative.
    const int gap = (text - 3 * buttonWidth) / 2;
    // Taken once, before the buttons are made, so that all three stand in one row.
    const int top = page.Below(item, 240);
    QPushButton* types = page.PageButton(QStringLiteral("btnLoadTypes"), QStringLiteral("Types of Live Load"), Margin,
                                         top, buttonWidth, 375);
    QPushButton* wheel =
        page.PageButton(QStringLiteral("btnDataEntered"), QStringLiteral("Wheel Load / Effective Length"),
                        Margin + buttonWidth + gap, top, buttonWidth, 375);
    QPushButton* impact = page.PageButton(QStringLiteral("btnImpact"), QStringLiteral("Impact Factor"),
                                          Margin + 2 * (buttonWidth + gap), top, buttonWidth, 375);
    // As on the load condition page, each connection has the page as its context and ends with it,
    // which keeps the captured reference valid whenever a lambda runs.
    QObject::connect(types, &QPushButton::clicked, &page, [&page] { ShowLoadTypesHelp(&page); });
    QObject::connect(wheel, &QPushButton::clicked, &page, [&page] { ShowWheelLoadHelp(&page); });
    QObject::connect(impact, &QPushButton::clicked, &page, [&page] { ShowImpactHelp(&page); });
}

// The two live load equations side by side, each under its introduction from
// top, then "Where:" with the terms in two columns; the bottom of the longer
// column, in twips.
int PlaceEquations(HelpPage& page, int top, int left, int right, int column)
{
    using namespace LiveLoadText;
    constexpr int terms = 240;  // the indent of the "Where:" lines
    QLabel* item = page.Body(QString::fromUtf8(WheelIntro), left, top, column);
    // Kept under its own name, because item goes on to the right column while the second equation
    // and the "Where:" label both need the position of this one.
    Fraction* wheel = page.AddFraction(Lhs, WheelNumerator, WheelDenominator, left + 960, page.Below(item, 120));
    item = page.Body(QString::fromUtf8(TrucksIntro), right, top, column);
    // The empty FormulaLine in place of a denominator makes this a one-line equation. The height
    // given here lasts until the move below, which keeps x and works in pixels: with the fraction
    // at y 100, its rule centred 20 further down and this equation 30 high, the new y is 100 + 20
    // - 15 = 105 and its middle lies at 120, level with the rule.
    Fraction* trucks = page.AddFraction(Lhs, TrucksRight, FormulaLine(), right + 960, page.Below(item, 120));
    // The one-line equation at the height of the fraction's rule.
    trucks->move(trucks->x(), wheel->y() + wheel->RuleRect().center().y() - trucks->height() / 2);

    // The one label serves both columns of terms and is measured from the fraction at the left, so
    // the equations must be in place first.
    item = page.Body(QString::fromUtf8(Where), left, page.Below(wheel, 120), column);
    const int columns = page.Below(item, 15);
    QLabel* leftEnd = PlaceLines(page, columns, {Wsc, Cs, P}, left + terms, column - terms, 15);
    QLabel* rightEnd = PlaceLines(page, columns, {Cl, F}, right + terms, column - terms, 15);
    // The column with more terms need not be the longer one once lines wrap, so both are measured.
    // Callers add their own gap to the result.
    return std::max(page.Below(leftEnd), page.Below(rightEnd));
}

// The types of live load, a page 2 of the live load menu's page.
void PlaceLoadTypesHelp(HelpPage& page, const HelpPageForm& form)
{
    using namespace LiveLoadText;
    const int text = form.width - 2 * Margin;
    constexpr int column = 4200;
    constexpr int left = Margin;
    // The right column is set from the right edge: 9195 - 240 - 4200 is 4755, and the left column
    // ends at 4440, so 315 twips remain between them.
    const int right = form.width - Margin - column;
    constexpr int terms = 240;  // the indent of the "Where:" lines

    QLabel* heading = page.Heading(QStringLiteral("Information on Types Of Live Loads:"), Margin, 180, text);

    // Left: the single wheel and custom equation.
    QLabel* item = page.Body(QStringLiteral("The Single Wheel and Custom options use Holl's and Newmark's integration "
                                            "of the Boussinesq equation for determining Cs in the following equation."),
                             left, page.Below(heading, 120), column);
    Fraction* wheel = page.AddFraction(Lhs, WheelNumerator, WheelDenominator, left + 960, page.Below(item, 120));
    item = page.Body(QString::fromUtf8(Where), left, page.Below(wheel, 120), column);
    // The end of the left column is held until the right one is done, as the reference below has
    // to clear both.
    QLabel* leftEnd = PlaceLines(page, page.Below(item, 15), {Wsc, Cs, P}, left + terms, column - terms, 15);

    // Right: the two trucks passing equation.
    item = page.Body(QStringLiteral("The 2 Trucks Passing option assumes an Effective Length of 3 feet, a 6 foot axle, "
                                    "and 3 feet between the passing wheels.  The Live Load equation for this option is "
                                    "shown below."),
                     right, page.Below(heading, 120), column);
    // Here the equation stays 120 twips under its own introduction and is not levelled with the
    // fraction at the left, as PlaceEquations does. Its terms follow directly, without a "Where:"
    // of their own.
    Fraction* trucks = page.AddFraction(Lhs, TrucksRight, FormulaLine(), right + 960, page.Below(item, 120));
    item = PlaceLines(page, page.Below(trucks, 120), {F, Cl}, right + terms, column - terms, 15);

    // At this point item is the last term of the right column, so the two ends compared are those
    // of both columns. From here on the page is a single column of the full text width.
    item = page.Body(QString::fromUtf8(ManualReference) + QString::fromUtf8(Manual), Margin,
                     std::max(page.Below(leftEnd), page.Below(item)) + 180, text);

    QFrame* rule = page.Rule(0, page.Below(item, 180), form.width, 2);
    item = page.Body(QStringLiteral("The H20 highway live load assumes two 16,000 pound concentrated loads applied to "
                                    "two 18\" x 20\" areas, one over the point in question and the other 72\" away."),
                     Margin, page.Below(rule, 180), text);
    item = page.Body(QStringLiteral("The Cooper E-80 railway live load assumes 80,000 pounds applied to three 2' x 8' "
                                    "areas on 5' centers."),
                     Margin, page.Below(item, 120), text);
    item =
        page.Body(QStringLiteral("The Airport live load assumes a 180,000 pound dual tandem gear assembly, with 26\" "
                                 "between tires and 66\" center-to-center between the fore and aft tires."),
                  Margin, page.Below(item, 120), text);
    item = page.Body(ReportReference(QStringLiteral("For more information on H20, E80, or Airport live loads, please "
                                                    "see the discussion starting on page 13 of the Velmora report, ")),
                     Margin, page.Below(item, 180), text);

    // The caption must come from the form and not be written out here, because this function also
    // builds the glossary's copy of the page, where the button reads "Return To Glossary".
    page.ReturnButton(QString::fromUtf8(form.returnCaption), (form.width - 1815) / 2, page.Below(item, 240), 1815, 375);
}

// Wheel loads and the effective length, a page 2 of the live load menu's page.
void PlaceWheelLoadHelp(HelpPage& page, const HelpPageForm& form)
{
    const int text = form.width - 2 * Margin;
    // The width of the indented paragraphs: 8445 - 480 - 240 is 7725, ending at 8205 like the
    // headings. The quoted definition further down starts 480 twips deeper and is 960 narrower, so
    // it ends at 7725, 480 short of that edge.
    const int body = text - Indent + Margin;

    // The blank before the colon is the program's own: keep it.
    QLabel* item = page.Heading(QStringLiteral("Information on Wheel Load / Effective Length :"), Margin, 180, text);

    item = page.Heading(QStringLiteral("Wheel Loads:"), Margin, page.Below(item, 180), text);
    // The figures depend on one another: 80% of 40,000 is 32,000, or two wheels of 16,000, and 20%
    // is 8,000, or two of 4,000. The H20 paragraph in PlaceLoadTypesHelp quotes the 16,000 as
    // well, so a change has to reach both.
    item = page.Body(QStringLiteral("The standard H20 live load simulates a 20 ton truck.  Of the truck's 40,000 pound "
                                    "load, 80% goes to the rear axle and 20% to the front axle, and the two axles are "
                                    "14 feet apart.  The 32,000 pound rear axle load is divided evenly into two 16,000 "
                                    "pound wheel loads 6 feet apart; the 8,000 pound front axle load is divided into "
                                    "two 4,000 pound wheel loads 6 feet apart."),
                     Indent, page.Below(item, 60), body);
    item = page.Body(QStringLiteral("For more information, please see Section 3.7 of AASHTO's Standard Specifications "
                                    "for Highway Bridges."),
                     Indent, page.Below(item, 120), body);

    item = page.Heading(QStringLiteral("Effective Length:"), Margin, page.Below(item, 240), text);
    item =
        // The double blank is the program's own: keep it.
        page.Body(QStringLiteral("The Single Wheel  and 2 Trucks Passing loads assume an Effective Length of 3 feet."),
                  Indent, page.Below(item, 60), body);
    // The manual's title is the shared text that other pages quote too. The blanks at the inner
    // ends of the two literals separate it from the sentence.
    item = page.Body(QStringLiteral("On page 189 of ") + QString::fromUtf8(LiveLoadText::Manual) +
                         QStringLiteral(" the Effective Length is defined as:"),
                     Indent, page.Below(item, 120), body);
    // The manual's definition, set in from both sides.
    item = page.Body(QStringLiteral("The length over which the average load from surface traffic wheels produces "
                                    "nearly the same stress in the sewer pipe wall as does the actual wheel load, "
                                    "whose intensity varies from point to point."),
                     Indent + 480, page.Below(item, 120), body - 960);
    item = page.Body(QStringLiteral("The manual recommends an Effective Length of 3 feet for sewer pipe longer than 3 "
                                    "feet, and the actual length of the pipe for pipe shorter than 3 feet.  For more "
                                    "information, please refer to the ASCE / WPCF Manual."),
                     Indent, page.Below(item, 120), body);

    page.ReturnButton(QString::fromUtf8(form.returnCaption), (form.width - 1815) / 2, page.Below(item, 300), 1815, 375);
}

// The impact factor, a page 2 of the live load menu's page.
void PlaceImpactHelp(HelpPage& page, const HelpPageForm& form)
{
    const int text = form.width - 2 * Margin;
    constexpr int column = 3840;
    // At a width of 8655 the right column starts at 4575. The left one starts at Indent, not
    // Margin, and ends at 4320, so a column can grow by little before the two meet.
    const int right = form.width - Margin - column;

    QLabel* item = page.Heading(QStringLiteral("Information on Impact Factor:"), Margin, 180, text);
    item = page.Heading(QStringLiteral("For Single Wheel, 2 Trucks Passing, or Custom Live Loads:"), Margin,
                        page.Below(item, 180), text);
    // PlaceEquations returns a height in twips and not a label, so the next paragraph adds its 180
    // directly instead of going through Below.
    const int bottom = PlaceEquations(page, page.Below(item, 120), Indent, right, column);

    item = page.Body(QStringLiteral("If the 'Static Load' option is selected, an Impact Factor, F', of 1.0 will be "
                                    "used in these equations."),
                     Indent, bottom + 180, text - Indent + Margin);
    // The default factors are plain text here and are not read from the Impact Factor Screen. If
    // the defaults change, this paragraph has to be changed with them.
    item = page.Body(QStringLiteral("If the 'Moving Load' option is selected, a default Impact Factor, F', of 1.35 "
                                    "will be used for calculations for depths 1' to 2'; a default value of 1.15 for "
                                    "depths 2' to 3'; and a default value of 1.0 for depths greater than 3'.  These "
                                    "defaults may be changed in the Impact Factor Screen."),
                     Indent, page.Below(item, 120), text - Indent + Margin);

    item = page.Heading(QStringLiteral("For H20, E80, or Airport Live Loads:"), Margin, page.Below(item, 240), text);
    item = page.Body(QStringLiteral("The H20, E80, and Airport Live Loads already account for impact."), Indent,
                     page.Below(item, 60), text - Indent + Margin);

    page.ReturnButton(QString::fromUtf8(form.returnCaption), (form.width - 1815) / 2, page.Below(item, 300), 1815, 375);
}

// The impact factor dialog.
void PlaceImpactFactorHelp(HelpPage& page, const HelpPageForm& form)
{
    const int text = form.width - 2 * Margin;
    constexpr int column = 3960;
    // At a width of 8970 this gives 4770, and the left column ends at 480 + 3960 = 4440. The
    // instructions and the equations use the same two columns, so they line up down the page.
    const int right = form.width - Margin - column;

    // The instructions in two columns.
    int bottom = PlaceInstructionColumns(
        page, form, {"PRESS Escape to return to the Live Load Menu Screen.", "TYPE IN Impact Factor values."},
        {"To move from cell to cell, PRESS Tab or CLICK ON the cell you want to move to.",
         "When finished, PRESS Enter or CLICK ON Continue to return to the Live Load Menu Screen."},
        Indent, right, column);

    QLabel* item = page.Heading(QString::fromUtf8(ImpactText::Title), Margin, bottom + 300, text);
    item = page.Body(QString::fromUtf8(ImpactText::Intro), Indent, page.Below(item, 60), text - Indent + Margin);
    // From here bottom is the end of the equations and no longer that of the instructions. The
    // heading above had to be placed from the old value before this line.
    bottom = PlaceEquations(page, page.Below(item, 180), Indent, right, column);

    page.ReturnButton(QString::fromUtf8(form.returnCaption), (form.width - 1815) / 2, bottom + 360, 1815, 375);
}

// The custom live load data screen.
void PlaceCustom1Help(HelpPage& page, const HelpPageForm& form)
{
    using namespace LiveLoadText;
    const int text = form.width - 2 * Margin;
    constexpr int column = 4020;
    constexpr int left = Indent;
    // At a width of 9060 the right column starts at 4800, 300 twips after the left one ends. The
    // same position serves the instructions and, further down, the terms of the equation.
    const int right = form.width - Margin - column;

    // The instructions in two columns.
    const int bottom = PlaceInstructionColumns(
        page, form,
        {"PRESS Escape to return to the Live Load Menu Screen.",
         "SELECT appropriate options for the 'Direction of Pipe' and 'Direction of Travel'.",
         "TYPE IN Wheel Load data and Distances."},
        {"To move from cell to cell, PRESS Tab or CLICK ON the cell you want to move to.",
         "CLICK ON 'Print Form' to print a copy of your Custom Live Load Data.", "When finished, CLICK ON Continue."},
        left, right, column);

    QLabel* item = page.Heading(QStringLiteral("Information on Custom Live Loads:"), Margin, bottom + 300, text);
    item = page.Body(QStringLiteral("The Custom Live Load option uses Holl's and Newmark's integration of the "
                                    "Boussinesq equation for determining Cs in the following equation."),
                     left, page.Below(item, 60), text - Indent + Margin);

    // The equation, and its terms at its right.
    const int top = page.Below(item, 180);
    // The fraction starts at 1440 and has to end before 4800, where its terms begin. Both start
    // from the same top, the terms standing beside the equation here and not beneath it as in
    // PlaceEquations.
    Fraction* wheel = page.AddFraction(Lhs, WheelNumerator, WheelDenominator, left + 960, top);
    item = page.Body(QString::fromUtf8(Where), right, top, column);
    // The terms are indented 240 twips from "Where:" and made narrower by the same amount, which
    // keeps the column's right edge at 8820.
    item = PlaceLines(page, page.Below(item, 15), {Wsc, Cs, P, F}, right + 240, column - 240, 15);

    // Five labels at the right against one fraction at the left: whichever ends lower sets the
    // height of the reference, so that it runs under neither.
    item = page.Body(QString::fromUtf8(ManualReference) + QString::fromUtf8(Manual), left,
                     std::max(page.Below(wheel), page.Below(item)) + 240, text - Indent + Margin);

    page.ReturnButton(QString::fromUtf8(form.returnCaption), (form.width - 1815) / 2, page.Below(item, 300), 1815, 375);
}

}  // namespace

std::span<const HelpPageForm> LoadHelpPages()
{
    // Static, so that the span returned stays valid after the call. Each row pairs a form's name,
    // title, size and caption with the function that fills it; the widths matter to the layout,
    // since the functions derive columns and centred buttons from form.width and fixed column
    // widths.
    static const HelpPageForm rows[] = {
        {"frmEarthLdParms_Help", "External Load Menu - HELP", 8115, 6330, "Return To Program", PlaceEarthLdParmsHelp},
        {"frmELoadInfo_Help", "External Load Conditions - HELP", 6225, 5655, "Return To Program", PlaceELoadInfoHelp},
        {"frmELoadInfo_Help2", "External Load Conditions - HELP (page 2)", 7365, 4590, "Return To Program",
         PlacePrismHelp},
        // "Help (page 2)", where the prism page has "HELP (page 2)": so on purpose, as the program has always had it.
        {"frmELoadInfo_Help3", "External Load Conditions - Help (page 2)", 7365, 4290, "Return To Program",
         PlaceTrenchHelp},
        {"frmMu_Help", "Backfill Material - HELP", 7725, 5520, "Return To Program", PlaceMuHelp},
        {"frmDepthX_Help", "Depth of Burial - HELP", 5250, 4995, "Return To Program", PlaceDepthXHelp},
        {"frmDIDH_Help", "Outside Diameters - HELP", 7365, 3735, "Return To Program", PlaceDIDHHelp},
        {"frmLiveMenu_Help", "Live Load Menu - HELP", 8370, 6045, "Return To Program", PlaceLiveMenuHelp},
        {"frmLiveMenu_Help2", "Live Load Menu - HELP (page 2)", 9195, 6510, "Return To Program", PlaceLoadTypesHelp},
        {"frmLiveMenu_Help3", "Live Load Menu - HELP (page 2)", 8445, 6405, "Return To Program", PlaceWheelLoadHelp},
        {"frmLiveMenu_Help4", "Live Load Menu - HELP (page 2)", 8655, 6330, "Return To Program", PlaceImpactHelp},
        {"frmImpact_Help", "Impact Factor - HELP", 8970, 6120, "Return To Program", PlaceImpactFactorHelp},
        {"frmCustom1_Help", "Custom Live Load Data - HELP", 9060, 5385, "Return To Program", PlaceCustom1Help},
        // The glossary's copies of two pages 2: the same size and layout.
        {"frmLiveMenu_Help2G", "Glossary", 9195, 6510, "Return To Glossary", PlaceLoadTypesHelp},
        {"frmLiveMenu_Help3G", "Glossary", 8445, 6405, "Return To Glossary", PlaceWheelLoadHelp},
    };
    // The array converts to a span over all its rows, so a new row needs no count to be changed.
    return rows;
}
