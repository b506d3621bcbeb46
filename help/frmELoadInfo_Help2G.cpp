#include "help/frmELoadInfo_Help2G.h"

#include <QLabel>

#include "help/helptexts.h"

frmELoadInfo_Help2G::frmELoadInfo_Help2G(QWidget* parent)
    : HelpPage(QStringLiteral("frmELoadInfo_Help2G"), QStringLiteral("Glossary"), 5370, 5595, parent)
{
    using namespace HelpText;
    constexpr int left = 240;
    constexpr int width = 5370 - 2 * left;
    QLabel* heading = Heading(Prism::Heading, left, 240, width);
    QLabel* body = Body(Prism::Body, left, Below(heading, 120), width);
    QLabel* last = Body(Prism::Formula, left + 240, Below(body, 180), width - 240);
    // The "Where:" lines one under another.
    last = Body(Where, left, Below(last, 180), width);
    for (const QString& line : Prism::WhereLines) last = Body(line, left + 240, Below(last), width - 240);
    Body(Prism::Closing, left, Below(last, 180), width);
    ReturnButton(QStringLiteral("Return To Glossary"), 1717, 5595 - 615, 1935, 375);
}
