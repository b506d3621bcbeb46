/*
 * Lays out the glossary's page on the Modified Iowa formula: introduction, formula, terms and
 * report reference, each placed below the one before. The texts come from IowaFormulaText.
 */
#include "help/frmIowaMain_HelpG.h"

#include <QLabel>

#include "help/helptexts.h"

frmIowaMain_HelpG::frmIowaMain_HelpG(QWidget* parent)
    : HelpPage(QStringLiteral("frmIowaMain_HelpG"), QStringLiteral("Glossary"), 4920, 6030, parent)
{
    using namespace IowaFormulaText;
    constexpr int left = 240;
    constexpr int width = 4920 - 2 * left;
    constexpr int terms = 240;  // the indent of the "Where:" lines
    QLabel* item = Heading(QString::fromUtf8(Title), left, 240, width);
    item = Body(QString::fromUtf8(Intro), left, Below(item, 120), width);
    // Kept in its own variable, since a QLabel pointer cannot hold a Fraction; the "Where:" line
    // is then placed below it.
    Fraction* formula = AddFraction(Lhs, Numerator, Denominator, left, Below(item, 180));
    item = Body(QString::fromUtf8(Where), left, Below(formula, 180), width);
    // The indent is taken off the width as well, so the right edge stays at 240 + 4440 = 4680.
    for (const char* term : Terms) item = Body(QString::fromUtf8(term), left + terms, Below(item), width - terms);
    Body(ReportReference(QString::fromUtf8(ReferenceWords)), left, Below(item, 120), width);
    FootReturnButton(QStringLiteral("Return to Glossary"), 1935, 375);
}
