#include "help/frmSoilMod_HelpG.h"

#include <QLabel>

#include "help/helptexts.h"

frmSoilMod_HelpG::frmSoilMod_HelpG(QWidget* parent)
    : HelpPage(QStringLiteral("frmSoilMod_HelpG"), QStringLiteral("Glossary"), 4755, 3915, parent)
{
    using namespace SoilModulusText;
    constexpr int left = 240;
    constexpr int width = 4755 - 2 * left;
    // The heading names E', and the table is the one this program shows.
    QLabel* item = Heading(QString::fromUtf8(GlossaryTitle), left, 240, width);
    item = Body(QString::fromUtf8(GlossaryDefinition), left, Below(item, 120), width);
    Body(ReportReference(QString::fromUtf8(ReferenceWords)), left, Below(item, 120), width);
    FootReturnButton(QStringLiteral("Return to Glossary"), 1935, 375);
}
