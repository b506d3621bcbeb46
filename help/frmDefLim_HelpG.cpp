#include "help/frmDefLim_HelpG.h"

#include <QLabel>

#include "help/helptexts.h"

frmDefLim_HelpG::frmDefLim_HelpG(QWidget* parent)
    : HelpPage(QStringLiteral("frmDefLim_HelpG"), QStringLiteral("Glossary"), 5160, 4785, parent)
{
    using namespace HelpText;
    constexpr int left = 240;
    constexpr int width = 5160 - 2 * left;
    QLabel* heading = Heading(DefLim::Heading, left, 240, width);
    QLabel* body = Body(DefLim::Body, left, Below(heading, 120), width);
    QLabel* astm = Body(DefLim::Astm, left, Below(body, 120), width);
    Body(DefLim::Reference, left, Below(astm, 120), width);
    ReturnButton(QStringLiteral("Return To Glossary"), 1612, 4785 - 615, 1935, 375);
}
