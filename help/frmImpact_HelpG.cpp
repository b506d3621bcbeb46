#include "help/frmImpact_HelpG.h"

#include <QLabel>

#include "help/helptexts.h"

frmImpact_HelpG::frmImpact_HelpG(QWidget* parent)
    : HelpPage(QStringLiteral("frmImpact_HelpG"), QStringLiteral("Glossary"), 4995, 6330, parent)
{
    using namespace HelpText;
    constexpr int left = 240;
    constexpr int width = 4995 - 2 * left;
    QLabel* heading = Heading(Impact::Heading, left, 240, width);
    QWidget* last = Body(Impact::Body, left, Below(heading, 120), width);
    // One column: the single wheel equation, the 2 trucks equation, then
    // what their symbols stand for.
    last = Body(SingleWheelEquationIntro, left, Below(last, 120), width);
    last = AddFraction(WscSide, SingleWheelNumerator, SingleWheelDenominator, left + 240, Below(last, 90));
    last = Body(TwoTrucksEquationIntro, left, Below(last, 120), width);
    last = AddFraction(WscSide, TwoTrucksProduct, FormulaLine(), left + 240, Below(last, 90));
    last = Body(Where, left, Below(last, 120), width);
    for (const QString& line : {WhereWsc, WhereCs, WhereP, WhereCl, WhereF})
        last = Body(line, left + 240, Below(last), width - 240);
    ReturnButton(QStringLiteral("Return To Glossary"), 1530, 6330 - 615, 1935, 375);
}
