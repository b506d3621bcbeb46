#include "help/frmIowaMain_HelpG.h"

#include <QLabel>

#include "help/helptexts.h"

frmIowaMain_HelpG::frmIowaMain_HelpG(QWidget* parent)
    : HelpPage(QStringLiteral("frmIowaMain_HelpG"), QStringLiteral("Glossary"), 4920, 6030, parent)
{
    using namespace HelpText;
    constexpr int left = 240;
    constexpr int width = 4920 - 2 * left;
    QLabel* heading = Heading(IowaMain::Heading, left, 240, width);
    QLabel* body = Body(IowaMain::Body, left, Below(heading, 120), width);
    QWidget* last = AddFraction(IowaDeflectionSide, IowaNumerator, IowaDenominator, left, Below(body, 180));
    last = Body(Where, left, Below(last, 180), width);
    for (const QString& line : IowaWhere) last = Body(line, left + 240, Below(last), width - 240);
    Body(IowaReference, left, Below(last, 120), width);
    ReturnButton(QStringLiteral("Return to Glossary"), 1492, 6030 - 615, 1935, 375);
}
