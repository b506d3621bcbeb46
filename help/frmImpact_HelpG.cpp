/*
 * Lays out the glossary's impact factor page as one column: the introduction, the two live load
 * equations and the meaning of their symbols. The wording comes from the text constants shared
 * with the help pages, so an edit there changes this page too.
 */
#include "help/frmImpact_HelpG.h"

#include <QLabel>

#include "help/frmImpact_Help.h"
#include "help/frmLiveMenu_Help2.h"

frmImpact_HelpG::frmImpact_HelpG(QWidget* parent)
    : HelpPage(QStringLiteral("frmImpact_HelpG"), QStringLiteral("Glossary"), 4995, 6330, parent)
{
    using namespace LiveLoadText;
    constexpr int left = 240;
    // Equal margins on both sides: 4995 - 2 * 240 = 4515.
    constexpr int width = 4995 - 2 * left;
    constexpr int terms = 240;  // the indent of the equations and the "Where:" lines
    // Held as a QWidget because the chain of Below calls runs through both labels and fractions.
    QWidget* item = Heading(QString::fromUtf8(ImpactText::Title), left, 240, width);
    item = Body(QString::fromUtf8(ImpactText::Intro), left, Below(item, 120), width);
    // One column: the single wheel equation, the 2 trucks equation, then
    // what their symbols stand for.
    item = Body(QString::fromUtf8(WheelIntro), left, Below(item, 120), width);
    item = AddFraction(Lhs, WheelNumerator, WheelDenominator, left + terms, Below(item, 90));
    item = Body(QString::fromUtf8(TrucksIntro), left, Below(item, 120), width);
    // This equation has no denominator; FormulaLine() takes that argument's place.
    item = AddFraction(Lhs, TrucksRight, FormulaLine(), left + terms, Below(item, 90));
    item = Body(QString::fromUtf8(Where), left, Below(item, 120), width);
    for (const char* term : {Wsc, Cs, P, Cl, F})
        item = Body(QString::fromUtf8(term), left + terms, Below(item), width - terms);
    FootReturnButton(QStringLiteral("Return To Glossary"), 1935, 375);
}
