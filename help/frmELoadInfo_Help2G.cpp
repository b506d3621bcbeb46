#include "help/frmELoadInfo_Help2G.h"

#include <QLabel>

#include "help/frmELoadInfo_Help2.h"

frmELoadInfo_Help2G::frmELoadInfo_Help2G(QWidget* parent)
    : HelpPage(QStringLiteral("frmELoadInfo_Help2G"), QStringLiteral("Glossary"), 5370, 5595, parent)
{
    using namespace PrismLoadText;
    constexpr int left = 240;
    constexpr int width = 5370 - 2 * left;
    constexpr int terms = 240;  // the indent of the formula and the "Where:" lines
    QLabel* item = Heading(QString::fromUtf8(Title), left, 240, width);
    item = Body(QString::fromUtf8(Intro), left, Below(item, 120), width);
    item = Body(QString::fromUtf8(Formula), left + terms, Below(item, 180), width - terms);
    // The "Where:" lines one under another.
    item = Body(QString::fromUtf8(Where), left, Below(item, 180), width);
    for (const char* term : Terms) item = Body(QString::fromUtf8(term), left + terms, Below(item), width - terms);
    Body(QString::fromUtf8(Closing), left, Below(item, 180), width);
    ReturnButton(QStringLiteral("Return To Glossary"), (5370 - 1935) / 2, 5595 - 615, 1935, 375);
}
