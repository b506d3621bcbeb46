/*
 * Sets out the PrismLoadText wording: title, introduction, formula, two columns of two terms each,
 * then the closing paragraph and the button. The terms are picked by index, so their order in
 * Terms decides where each line stands.
 */
#include "help/frmELoadInfo_Help2.h"

#include <QLabel>

frmELoadInfo_Help2::frmELoadInfo_Help2(QWidget* parent)
    : HelpPage(QStringLiteral("frmELoadInfo_Help2"), QStringLiteral("External Load Conditions - HELP (page 2)"), 7365,
               4590, parent)
{
    using namespace PrismLoadText;
    constexpr int margin = 240;
    constexpr int indent = 480;
    constexpr int text = 6885;

    QLabel* item = Heading(QString::fromUtf8(Title), margin, 180, text);
    item = Body(QString::fromUtf8(Intro), indent, Below(item, 60), text - indent + margin);
    QLabel* formula = Body(QString::fromUtf8(Formula), 1440, Below(item, 240), 3000);
    item = Body(QString::fromUtf8(Where), indent, Below(formula, 240), 1200);

    const int columns = Below(item, 45);
    constexpr int left = 960;
    constexpr int right = 4080;
    item = Body(QString::fromUtf8(Terms[0]), left, columns, 3000);
    QLabel* last = Body(QString::fromUtf8(Terms[1]), left, Below(item, 15), 3000);
    item = Body(QString::fromUtf8(Terms[2]), right, columns, 3000);
    Body(QString::fromUtf8(Terms[3]), right, Below(item, 15), 3000);

    // Placed from the left column's second term only. Both columns have two lines, but a term that
    // wraps at the right would not push this paragraph down.
    item = Body(QString::fromUtf8(Closing), indent, Below(last, 240), text - indent + margin);
    ReturnButton(QStringLiteral("Return To Program"), (7365 - 1815) / 2, Below(item, 240), 1815, 375);
}

void ShowPrismHelp(HelpPage* page1) { ShowNextPage<frmELoadInfo_Help2>(page1); }
