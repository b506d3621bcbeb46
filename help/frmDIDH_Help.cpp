/*
 * Places two columns of instructions under one heading and a centred button beneath them. The
 * label pointer item walks down one column at a time and starts again from the heading for the
 * second, so both begin at the same height.
 */
#include "help/frmDIDH_Help.h"

#include <QLabel>
#include <algorithm>

frmDIDH_Help::frmDIDH_Help(QWidget* parent)
    : HelpPage(QStringLiteral("frmDIDH_Help"), QStringLiteral("Outside Diameters - HELP"), 7365, 3735, parent)
{
    constexpr int margin = 240;
    constexpr int column = 3240;  // the width of each of the two columns
    constexpr int left = 480;
    // 480 + 3240 + 240 = 3960, so the right column ends at 7200, inside the window's width of
    // 7365.
    constexpr int right = left + column + 240;

    QLabel* heading = Heading(QStringLiteral("Program Instructions:"), margin, 180, 6885);
    QLabel* item = heading;
    for (const char* line :
         {"PRESS Escape to return to the External Load Menu Screen.", "TYPE IN the Outside Diameters.",
          "To move from cell to cell, PRESS Tab or CLICK ON the cell you want to move to.",
          "At least one Outside Diameter must be entered."})
        item = Body(QString::fromUtf8(line), left, Below(item, 60), column);
    QLabel* leftEnd = item;

    item = heading;
    for (const char* line : {"When finished, CLICK ON 'Return to Iowa Formula Menu' to go to that menu, OR -",
                             "CLICK ON 'Return to External Load Menu' to go to that menu, OR -",
                             "CLICK ON 'Calculate' to begin calculating."})
        item = Body(QString::fromUtf8(line), right, Below(item, 60), column);

    // The longer column sets the button's top; measured from one alone, the button could cover the
    // other's text.
    ReturnButton(QStringLiteral("Return To Program"), (7365 - 1815) / 2, std::max(Below(leftEnd), Below(item)) + 360,
                 1815, 375);
}

void ShowDIDHHelp(Form* opener) { ShowHelpPage<frmDIDH_Help>(opener, opener); }
