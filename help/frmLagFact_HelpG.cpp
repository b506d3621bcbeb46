#include "help/frmLagFact_HelpG.h"

#include <QLabel>

#include "help/helptexts.h"

frmLagFact_HelpG::frmLagFact_HelpG(QWidget* parent)
    : HelpPage(QStringLiteral("frmLagFact_HelpG"), QStringLiteral("Glossary"), 5280, 6615, parent)
{
    using namespace HelpText;
    constexpr int left = 240;
    constexpr int width = 5280 - 2 * left;
    QLabel* heading = Heading(LagFact::Heading, left, 240, width);
    QLabel* first = Body(LagFact::Body1, left, Below(heading, 120), width);
    QLabel* second = Body(LagFact::Body2, left, Below(first, 120), width);
    Body(LagFact::Reference, left, Below(second, 120), width);
    ReturnButton(QStringLiteral("Return to Glossary"), 1672, 6615 - 615, 1935, 375);
}
