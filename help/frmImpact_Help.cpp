/*
 * Builds the help page of the impact factor dialog in two columns and opens it over the dialog.
 * Text that spans both columns, and the button at the end, is placed under whichever column
 * reaches lower. The wording of the equations and of the introduction comes from shared constants,
 * so a change to those also shows on the glossary's page.
 */
#include "help/frmImpact_Help.h"

#include <QLabel>
#include <algorithm>

#include "help/frmLiveMenu_Help2.h"

frmImpact_Help::frmImpact_Help(QWidget* parent)
    : HelpPage(QStringLiteral("frmImpact_Help"), QStringLiteral("Impact Factor - HELP"), 8970, 6120, parent)
{
    using namespace LiveLoadText;
    constexpr int width = 8970;
    constexpr int margin = 240;
    constexpr int indent = 480;
    constexpr int text = width - 2 * margin;
    constexpr int column = 3960;
    constexpr int left = indent;
    // Works out at 8970 - 240 - 3960 = 4770; the left column ends at 480 + 3960 = 4440, which
    // leaves 330 between them.
    constexpr int right = width - margin - column;
    constexpr int terms = 240;

    // The instructions in two columns.
    QLabel* heading = Heading(QStringLiteral("Program Instructions:"), margin, 180, text);
    QLabel* item =
        Body(QStringLiteral("PRESS Escape to return to the Live Load Menu Screen."), left, Below(heading, 60), column);
    // Holds the foot of the left column while item goes on to the right one.
    QLabel* leftEnd = Body(QStringLiteral("TYPE IN Impact Factor values."), left, Below(item, 60), column);
    item = Body(QStringLiteral("To move from cell to cell, PRESS Tab or CLICK ON the cell you want to move to."), right,
                Below(heading, 60), column);
    item = Body(QStringLiteral("When finished, PRESS Enter or CLICK ON Continue to return to the Live Load Menu "
                               "Screen."),
                right, Below(item, 60), column);

    // Either column may wrap to more lines, so the lower end of the two decides.
    item = Heading(QString::fromUtf8(ImpactText::Title), margin, std::max(Below(leftEnd), Below(item)) + 300, text);
    QLabel* intro = Body(QString::fromUtf8(ImpactText::Intro), left, Below(item, 60), text - indent + margin);

    // The two equations side by side.
    item = Body(QString::fromUtf8(WheelIntro), left, Below(intro, 180), column);
    Fraction* wheel = AddFraction(Lhs, WheelNumerator, WheelDenominator, left + 960, Below(item, 120));
    item = Body(QString::fromUtf8(TrucksIntro), right, Below(intro, 180), column);
    Fraction* trucks = AddFraction(Lhs, TrucksRight, FormulaLine(), right + 960, Below(item, 120));
    // The one-line equation at the height of the fraction's rule.
    trucks->move(trucks->x(), wheel->y() + wheel->RuleRect().center().y() - trucks->height() / 2);

    // Both term columns hang from the fraction, not from the one-line equation beside it.
    item = Body(QString::fromUtf8(Where), left, Below(wheel, 120), column);
    const int columns = Below(item, 15);
    item = Body(QString::fromUtf8(LiveLoadText::Wsc), left + terms, columns, column - terms);
    item = Body(QString::fromUtf8(Cs), left + terms, Below(item, 15), column - terms);
    leftEnd = Body(QString::fromUtf8(P), left + terms, Below(item, 15), column - terms);
    item = Body(QString::fromUtf8(Cl), right + terms, columns, column - terms);
    item = Body(QString::fromUtf8(F), right + terms, Below(item, 15), column - terms);

    // Three terms stand at the left and two at the right, yet wrapping can make the right side
    // longer, hence the maximum again.
    ReturnButton(QStringLiteral("Return To Program"), (width - 1815) / 2, std::max(Below(leftEnd), Below(item)) + 360,
                 1815, 375);
}

void ShowImpactFactorHelp(Form* opener) { ShowHelpPage<frmImpact_Help>(opener, opener); }
