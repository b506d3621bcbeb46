/*
 * Lays out the live load types page in two columns, each with an introduction, an equation and its
 * terms, followed by full-width notes and the return button. The public constructor only supplies
 * strings; the protected one does the layout, so a derived page can show the same content under
 * other titles. The columns are built one after the other from the same heading, and the
 * full-width part starts under whichever ends lower.
 */
#include "help/frmLiveMenu_Help2.h"

#include <QLabel>
#include <algorithm>

// Delegates with the strings for use from the live load menu.
frmLiveMenu_Help2::frmLiveMenu_Help2(QWidget* parent)
    : frmLiveMenu_Help2(QStringLiteral("frmLiveMenu_Help2"), QStringLiteral("Live Load Menu - HELP (page 2)"),
                        QStringLiteral("Return To Program"), parent)
{
}

// Only the three strings vary; the page size is fixed here, so a derived page keeps these
// measurements.
frmLiveMenu_Help2::frmLiveMenu_Help2(const QString& name, const QString& caption, const QString& returnCaption,
                                     QWidget* parent)
    : HelpPage(name, caption, 9195, 6510, parent)
{
    using namespace LiveLoadText;
    constexpr int width = 9195;
    constexpr int margin = 240;
    constexpr int text = width - 2 * margin;
    constexpr int column = 4200;
    constexpr int left = margin;
    // The right column is set from the right margin: 9195 - 240 - 4200 = 4755. The left one ends
    // at 240 + 4200 = 4440, leaving 315 between them.
    constexpr int right = width - margin - column;
    constexpr int terms = 240;  // the indent of the "Where:" lines

    QLabel* heading = Heading(QStringLiteral("Information on Types Of Live Loads:"), margin, 180, text);

    // Left: the single wheel and custom equation.
    QLabel* item = Body(QStringLiteral("The Single Wheel and Custom options use Holl's and Newmark's integration of "
                                       "the Boussinesq equation for determining Cs in the following equation."),
                        left, Below(heading, 120), column);
    // Set in 960 from its column's edge, as is the equation on the right, so both sit alike in
    // their columns.
    Fraction* wheel = AddFraction(Lhs, WheelNumerator, WheelDenominator, left + 960, Below(item, 120));
    item = Body(QString::fromUtf8(Where), left, Below(wheel, 120), column);
    // The width is reduced by the same 240 that the terms are moved right, which keeps their right
    // edge on the column's edge.
    for (const char* term : {LiveLoadText::Wsc, Cs, P})
        item = Body(QString::fromUtf8(term), left + terms, Below(item, 15), column - terms);
    // Keeps the last label of the left column, since item is reused for the right one and this
    // position is needed again below.
    QLabel* leftEnd = item;

    // Right: the two trucks passing equation.
    item = Body(QStringLiteral("The 2 Trucks Passing option assumes an Effective Length of 3 feet, a 6 foot axle, and "
                               "3 feet between the passing wheels.  The Live Load equation for this option is shown "
                               "below."),
                right, Below(heading, 120), column);
    // FormulaLine() takes the place of a denominator, as this equation is written on one line.
    Fraction* trucks = AddFraction(Lhs, TrucksRight, FormulaLine(), right + 960, Below(item, 120));
    item = Body(QString::fromUtf8(F), right + terms, Below(trucks, 120), column - terms);
    item = Body(QString::fromUtf8(Cl), right + terms, Below(item, 15), column - terms);

    // Starts 180 below the lower of the two columns, so a longer text on either side cannot run
    // into it.
    item = Body(QString::fromUtf8(ManualReference) + QString::fromUtf8(Manual), margin,
                std::max(Below(leftEnd), Below(item)) + 180, text);

    QFrame* rule = Rule(0, Below(item, 180), width, 2);
    item = Body(QStringLiteral("The H20 highway live load assumes two 16,000 pound concentrated loads applied to two "
                               "18\" x 20\" areas, one over the point in question and the other 72\" away."),
                margin, Below(rule, 180), text);
    item = Body(QStringLiteral("The Cooper E-80 railway live load assumes 80,000 pounds applied to three 2' x 8' areas "
                               "on 5' centers."),
                margin, Below(item, 120), text);
    item = Body(QStringLiteral("The Airport live load assumes a 180,000 pound dual tandem gear assembly, with 26\" "
                               "between tires and 66\" center-to-center between the fore and aft tires."),
                margin, Below(item, 120), text);
    item = Body(ReportReference(QStringLiteral("For more information on H20, E80, or Airport live loads, please see "
                                               "the discussion starting on page 13 of the Velmora report, ")),
                margin, Below(item, 180), text);

    // Follows the text instead of the page's bottom edge, so added text pushes it down while the
    // page height stays 6510. Its left is (9195 - 1815) / 2 = 3690.
    ReturnButton(returnCaption, (width - 1815) / 2, Below(item, 240), 1815, 375);
}

void ShowLoadTypesHelp(HelpPage* page1) { ShowNextPage<frmLiveMenu_Help2>(page1); }
