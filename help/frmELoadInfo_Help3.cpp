/*
 * Lays out the trench load page from TrenchLoadText: title, introduction and formula in one
 * column, the terms in two, then the reference and the button.
 */
#include "help/frmELoadInfo_Help3.h"

#include <QLabel>

// "Help (page 2)", where the prism page has "HELP (page 2)": so on purpose, as the program has always had it.
frmELoadInfo_Help3::frmELoadInfo_Help3(QWidget* parent)
    : HelpPage(QStringLiteral("frmELoadInfo_Help3"), QStringLiteral("External Load Conditions - Help (page 2)"), 7365,
               4290, parent)
{
    using namespace TrenchLoadText;
    constexpr int margin = 240;
    constexpr int indent = 480;
    constexpr int text = 6885;

    QLabel* item = Heading(QString::fromUtf8(Title), margin, 180, text);
    item = Body(QString::fromUtf8(Intro), indent, Below(item, 60), text - indent + margin);
    item = Body(QString::fromUtf8(Formula), 1440, Below(item, 240), 3000);
    item = Body(QString::fromUtf8(Where), indent, Below(item, 240), 1200);

    // Both columns start from this height, so it is taken before item moves on.
    const int columns = Below(item, 45);
    constexpr int left = 960;
    constexpr int right = 4320;
    item = Body(QString::fromUtf8(Terms[0]), left, columns, 3240);
    item = Body(QString::fromUtf8(Terms[1]), left, Below(item, 15), 3240);
    // Kept apart because item goes on to the right column. The left one has three terms against
    // two, and the reference is placed below its last.
    QLabel* last = Body(QString::fromUtf8(Terms[2]), left, Below(item, 15), 3240);
    item = Body(QString::fromUtf8(Terms[3]), right, columns, 2800);
    Body(QString::fromUtf8(Terms[4]), right, Below(item, 15), 2800);

    item = Body(QString::fromUtf8(Reference), indent, Below(last, 240), text - indent + margin);
    // Centred: (7365 - 1815) / 2 = 2775. Its height follows the reference, so longer texts push it
    // down.
    ReturnButton(QStringLiteral("Return To Program"), (7365 - 1815) / 2, Below(item, 240), 1815, 375);
}

void ShowTrenchHelp(HelpPage* page1) { ShowNextPage<frmELoadInfo_Help3>(page1); }
