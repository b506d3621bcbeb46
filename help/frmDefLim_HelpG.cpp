/*
 * Stacks a title, two paragraphs and a reference from DeflLimitText in one narrow column, each
 * placed below the label before it.
 */
#include "help/frmDefLim_HelpG.h"

#include <QLabel>

#include "help/helptexts.h"

frmDefLim_HelpG::frmDefLim_HelpG(QWidget* parent)
    : HelpPage(QStringLiteral("frmDefLim_HelpG"), QStringLiteral("Glossary"), 5160, 4785, parent)
{
    using namespace DeflLimitText;
    constexpr int left = 240;
    // 5160 - 480 = 4680, which leaves equal margins of 240 on both sides.
    constexpr int width = 5160 - 2 * left;
    QLabel* item = Heading(QString::fromUtf8(Title), left, 240, width);
    item = Body(QString::fromUtf8(Purpose), left, Below(item, 120), width);
    item = Body(QString::fromUtf8(Astm), left, Below(item, 120), width);
    Body(ReportReference(QString::fromUtf8(ReferenceWords)), left, Below(item, 120), width);
    FootReturnButton(QStringLiteral("Return To Glossary"), 1935, 375);
}
