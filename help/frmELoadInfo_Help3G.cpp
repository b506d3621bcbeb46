#include "help/frmELoadInfo_Help3G.h"

#include <QLabel>

#include "help/frmELoadInfo_Help3.h"

frmELoadInfo_Help3G::frmELoadInfo_Help3G(QWidget* parent)
    : HelpPage(QStringLiteral("frmELoadInfo_Help3G"), QStringLiteral("Glossary"), 4695, 5760, parent)
{
    using namespace TrenchLoadText;
    constexpr int left = 240;
    constexpr int width = 4695 - 2 * left;
    constexpr int terms = 240;  // the indent of the formula and the "Where:" lines
    QLabel* item = Heading(QString::fromUtf8(Title), left, 240, width);
    item = Body(QString::fromUtf8(Intro), left, Below(item, 120), width);
    item = Body(QString::fromUtf8(Formula), left + terms, Below(item, 180), width - terms);
    // The "Where:" lines one under another.
    item = Body(QString::fromUtf8(Where), left, Below(item, 180), width);
    for (const char* term : Terms) item = Body(QString::fromUtf8(term), left + terms, Below(item), width - terms);
    Body(QString::fromUtf8(Reference), left, Below(item, 180), width);
    ReturnButton(QStringLiteral("Return To Glossary"), (4695 - 1935) / 2, 5760 - 615, 1935, 375);
}
