/*
 * Lays out the impact factor page: two equations side by side with their terms beneath, then
 * paragraphs on static and moving loads, then the loads that need no factor. The equations and
 * terms are the LiveLoadText strings the live load types page uses. The left equation must exist
 * before the right one, which is aligned to it, and both columns must be finished before the
 * full-width text is placed.
 */
#include "help/frmLiveMenu_Help4.h"

#include <QLabel>
#include <algorithm>

#include "help/frmLiveMenu_Help2.h"

frmLiveMenu_Help4::frmLiveMenu_Help4(QWidget* parent)
    : HelpPage(QStringLiteral("frmLiveMenu_Help4"), QStringLiteral("Live Load Menu - HELP (page 2)"), 8655, 6330,
               parent)
{
    using namespace LiveLoadText;
    constexpr int width = 8655;
    constexpr int margin = 240;
    constexpr int indent = 480;
    constexpr int text = width - 2 * margin;
    constexpr int column = 3840;
    constexpr int left = indent;
    // Gives 8655 - 240 - 3840 = 4575. The left column runs from 480 to 4320, so 255 remains
    // between the two.
    constexpr int right = width - margin - column;
    constexpr int terms = 240;

    QLabel* item = Heading(QStringLiteral("Information on Impact Factor:"), margin, 180, text);
    // Kept in its own variable because both introductions hang from it while item moves on.
    QLabel* group = Heading(QStringLiteral("For Single Wheel, 2 Trucks Passing, or Custom Live Loads:"), margin,
                            Below(item, 180), text);

    // The two equations side by side.
    item = Body(QString::fromUtf8(WheelIntro), left, Below(group, 120), column);
    Fraction* wheel = AddFraction(Lhs, WheelNumerator, WheelDenominator, left + 960, Below(item, 120));
    item = Body(QString::fromUtf8(TrucksIntro), right, Below(group, 120), column);
    // The top given here is provisional, as the move that follows replaces it and keeps only x.
    // RuleRect is measured inside the fraction, so wheel's y is added: with y 100, a rule centre
    // at 20 and a height of 30 for trucks, the new top is 100 + 20 - 15 = 105.
    Fraction* trucks = AddFraction(Lhs, TrucksRight, FormulaLine(), right + 960, Below(item, 120));
    // The one-line equation at the height of the fraction's rule.
    trucks->move(trucks->x(), wheel->y() + wheel->RuleRect().center().y() - trucks->height() / 2);

    item = Body(QString::fromUtf8(Where), left, Below(wheel, 120), column);
    // One top for the first term of both columns, so the two lists start level even if the
    // introductions wrap differently.
    const int columns = Below(item, 15);
    item = Body(QString::fromUtf8(LiveLoadText::Wsc), left + terms, columns, column - terms);
    item = Body(QString::fromUtf8(Cs), left + terms, Below(item, 15), column - terms);
    // Remembered because the right-hand list takes over item, and the next paragraph has to clear
    // both lists.
    QLabel* leftEnd = Body(QString::fromUtf8(P), left + terms, Below(item, 15), column - terms);
    item = Body(QString::fromUtf8(Cl), right + terms, columns, column - terms);
    item = Body(QString::fromUtf8(F), right + terms, Below(item, 15), column - terms);

    item = Body(QStringLiteral("If the 'Static Load' option is selected, an Impact Factor, F', of 1.0 will be used in "
                               "these equations."),
                left, std::max(Below(leftEnd), Below(item)) + 180, text - indent + margin);
    // These depths and defaults are fixed text, not read from the program's settings, so they need
    // editing by hand if the defaults change.
    item = Body(QStringLiteral("If the 'Moving Load' option is selected, a default Impact Factor, F', of 1.35 will be "
                               "used for calculations for depths 1' to 2'; a default value of 1.15 for depths 2' to "
                               "3'; and a default value of 1.0 for depths greater than 3'.  These defaults may be "
                               "changed in the Impact Factor Screen."),
                left, Below(item, 120), text - indent + margin);

    item = Heading(QStringLiteral("For H20, E80, or Airport Live Loads:"), margin, Below(item, 240), text);
    item = Body(QStringLiteral("The H20, E80, and Airport Live Loads already account for impact."), left,
                Below(item, 60), text - indent + margin);

    // Centred at (8655 - 1815) / 2 = 3420; its top depends on how far the text above has run.
    ReturnButton(QStringLiteral("Return To Program"), (width - 1815) / 2, Below(item, 300), 1815, 375);
}

void ShowImpactHelp(HelpPage* page1) { ShowNextPage<frmLiveMenu_Help4>(page1); }
