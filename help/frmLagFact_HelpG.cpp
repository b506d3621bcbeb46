/*
 * Lays out the glossary's lag factor page from the shared LagFactorText strings, in a single
 * column narrower than the dialog's help.
 */
#include "help/frmLagFact_HelpG.h"

#include <QLabel>

#include "help/helptexts.h"

frmLagFact_HelpG::frmLagFact_HelpG(QWidget* parent)
    : HelpPage(QStringLiteral("frmLagFact_HelpG"), QStringLiteral("Glossary"), 5280, 6615, parent)
{
    using namespace LagFactorText;
    constexpr int left = 240;
    // Equal margins on both sides: 5280 - 2 * 240 = 4800.
    constexpr int width = 5280 - 2 * left;
    QLabel* item = Heading(QString::fromUtf8(Title), left, 240, width);
    item = Body(QString::fromUtf8(Consolidation), left, Below(item, 120), width);
    item = Body(QString::fromUtf8(PrismLoad), left, Below(item, 120), width);
    Body(ReportReference(QString::fromUtf8(ReferenceWords)), left, Below(item, 120), width);
    FootReturnButton(QStringLiteral("Return to Glossary"), 1935, 375);
}
