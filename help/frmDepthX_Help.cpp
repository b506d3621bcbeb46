/*
 * Stacks the instructions in one column, then shows an example with three values at the left and
 * their result at the right. The two sides share a top, and the button goes below the longer one.
 */
#include "help/frmDepthX_Help.h"

#include <QLabel>
#include <algorithm>

frmDepthX_Help::frmDepthX_Help(QWidget* parent)
    : HelpPage(QStringLiteral("frmDepthX_Help"), QStringLiteral("Depth of Burial - HELP"), 5250, 4995, parent)
{
    constexpr int margin = 240;
    constexpr int indent = 480;
    constexpr int text = 4770;

    QLabel* item = Heading(QStringLiteral("Program Instructions:"), margin, 180, text);
    for (const char* line : {"PRESS Escape to return to the External Load Menu Screen.", "TYPE IN Burial Depth data.",
                             "To move from cell to cell, PRESS Tab or CLICK ON the cell you want to move to.",
                             "When finished, PRESS Enter or CLICK ON Continue to return to the External Load Menu "
                             "Screen."})
        item = Body(QString::fromUtf8(line), indent, Below(item, 60), text - indent + margin);

    item = Heading(QStringLiteral("An Example:"), margin, Below(item, 300), text);
    // The three values one under another, and at their right what they do.
    const int top = Below(item, 60);
    // A is the first depth, B the last and C the step: from 3 to 10 feet by 1 gives the eight
    // depths named in the result. Changing a value here means changing that text too.
    item = Body(QStringLiteral("A = 3 Ft."), indent, top, 1080);
    item = Body(QStringLiteral("B = 10 Ft."), indent, Below(item, 15), 1080);
    QLabel* last = Body(QStringLiteral("C = 1 Ft."), indent, Below(item, 15), 1080);
    // The values end at 480 + 1080 = 1560, 120 short of this text, whose width of 5250 - 240 -
    // 1680 = 3330 keeps the right margin.
    QLabel* result = Body(QStringLiteral("These values will result in the deflections and/or external loads being "
                                         "calculated at burial depths of 3, 4, 5, 6, 7, 8, 9 and 10 feet."),
                          1680, top, 5250 - margin - 1680);
    ReturnButton(QStringLiteral("Return To Program"), (5250 - 1815) / 2, std::max(Below(last), Below(result)) + 360,
                 1815, 375);
}

void ShowDepthXHelp(Form* opener) { ShowHelpPage<frmDepthX_Help>(opener, opener); }
