#include "help/frmLiveMenu_Help2G.h"

#include <QLabel>
#include <algorithm>

#include "help/helptexts.h"

frmLiveMenu_Help2G::frmLiveMenu_Help2G(QWidget* parent)
    : HelpPage(QStringLiteral("frmLiveMenu_Help2G"), QStringLiteral("Glossary"), 9195, 6510, parent)
{
    using namespace HelpText;
    constexpr int left = 240;
    constexpr int width = 9195 - 2 * left;
    constexpr int column = 4230;            // the width of each of the two columns
    constexpr int right = 9195 - 240 - column;  // where the right column begins
    QLabel* heading = Heading(LoadTypes::Heading, left, 240, width);
    const int top = Below(heading, 120);

    // Left: the single wheel and custom loads.
    QWidget* l = Body(LoadTypes::SingleWheel, left, top, column);
    l = AddFraction(WscSide, SingleWheelNumerator, SingleWheelDenominator, left + 240, Below(l, 90));
    l = Body(Where, left, Below(l, 90), column);
    for (const QString& line : {WhereWsc, WhereCs, WhereP}) l = Body(line, left + 240, Below(l), column - 240);

    // Right: two trucks passing.
    QWidget* r = Body(LoadTypes::TwoTrucks, right, top, column);
    r = AddFraction(WscSide, TwoTrucksProduct, FormulaLine(), right + 240, Below(r, 90));
    r = Body(WhereF, right + 240, Below(r, 90), column - 240);
    r = Body(WhereCl, right + 240, Below(r), column - 240);

    QLabel* manual = Body(SewerManualReference, left, std::max(Below(l), Below(r)) + 120, width);
    QFrame* rule = Rule(0, Below(manual, 120), 9195, 2);
    QLabel* h20 = Body(LoadTypes::H20, left, Below(rule, 120), width);
    QLabel* e80 = Body(LoadTypes::E80, left, Below(h20, 90), width);
    QLabel* airport = Body(LoadTypes::Airport, left, Below(e80, 90), width);
    Body(LoadTypes::Reference, left, Below(airport, 120), width);
    ReturnButton(QStringLiteral("Return To Glossary"), 3630, 6510 - 615, 1935, 375);
}
