#include "help/frmSoilMod_HelpG.h"

#include <QLabel>

#include "help/helptexts.h"

frmSoilMod_HelpG::frmSoilMod_HelpG(QWidget* parent)
    : HelpPage(QStringLiteral("frmSoilMod_HelpG"), QStringLiteral("Glossary"), 4755, 3915, parent)
{
    using namespace HelpText;
    constexpr int left = 240;
    constexpr int width = 4755 - 2 * left;
    // The heading names E', and the table is the one this program shows.
    QLabel* heading = Heading(SoilMod::GlossaryHeading, left, 240, width);
    QLabel* body = Body(SoilMod::GlossaryBody, left, Below(heading, 120), width);
    Body(SoilMod::Reference, left, Below(body, 120), width);
    ReturnButton(QStringLiteral("Return to Glossary"), 1410, 3915 - 615, 1935, 375);
}
