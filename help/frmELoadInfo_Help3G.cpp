#include "help/frmELoadInfo_Help3G.h"

#include <QLabel>

#include "help/helptexts.h"

frmELoadInfo_Help3G::frmELoadInfo_Help3G(QWidget* parent)
    : HelpPage(QStringLiteral("frmELoadInfo_Help3G"), QStringLiteral("Glossary"), 4695, 5760, parent)
{
    using namespace HelpText;
    constexpr int left = 240;
    constexpr int width = 4695 - 2 * left;
    QLabel* heading = Heading(Trench::Heading, left, 240, width);
    QLabel* body = Body(Trench::Body, left, Below(heading, 120), width);
    QLabel* last = Body(Trench::Formula, left + 240, Below(body, 180), width - 240);
    // The "Where:" lines one under another.
    last = Body(Where, left, Below(last, 180), width);
    for (const QString& line : Trench::WhereLines) last = Body(line, left + 240, Below(last), width - 240);
    Body(Trench::Reference, left, Below(last, 180), width);
    ReturnButton(QStringLiteral("Return To Glossary"), 1380, 5760 - 615, 1935, 375);
}
