/*
 * Lays out the page in bands: two columns of instructions, an introduction across the width, an
 * equation with its terms beside it, then the reference and the button. Where two parts stand side
 * by side, the next band starts below whichever ends lower, so either may grow without running
 * into what follows.
 */
#include "help/frmCustom1_Help.h"

#include <QLabel>
#include <algorithm>

#include "help/frmLiveMenu_Help2.h"

frmCustom1_Help::frmCustom1_Help(QWidget* parent)
    : HelpPage(QStringLiteral("frmCustom1_Help"), QStringLiteral("Custom Live Load Data - HELP"), 9060, 5385, parent)
{
    using namespace LiveLoadText;
    constexpr int width = 9060;
    constexpr int margin = 240;
    constexpr int indent = 480;
    constexpr int text = width - 2 * margin;
    constexpr int column = 4020;
    constexpr int left = indent;
    // 9060 - 240 - 4020 = 4800, which leaves 300 between the columns, as the left one ends at 480
    // + 4020 = 4500.
    constexpr int right = width - margin - column;

    // The instructions in two columns.
    QLabel* heading = Heading(QStringLiteral("Program Instructions:"), margin, 180, text);
    QLabel* item = heading;
    for (const char* line : {"PRESS Escape to return to the Live Load Menu Screen.",
                             "SELECT appropriate options for the 'Direction of Pipe' and 'Direction of Travel'.",
                             "TYPE IN Wheel Load data and Distances."})
        item = Body(QString::fromUtf8(line), left, Below(item, 60), column);
    // The left column's last label is kept here, since item starts again from the heading for the
    // right column.
    QLabel* leftEnd = item;
    item = heading;
    for (const char* line :
         {"To move from cell to cell, PRESS Tab or CLICK ON the cell you want to move to.",
          "CLICK ON 'Print Form' to print a copy of your Custom Live Load Data.", "When finished, CLICK ON Continue."})
        item = Body(QString::fromUtf8(line), right, Below(item, 60), column);

    item = Heading(QStringLiteral("Information on Custom Live Loads:"), margin,
                   std::max(Below(leftEnd), Below(item)) + 300, text);
    // The width is 8580 - 480 + 240 = 8340, so the indented text ends at 8820, level with the
    // headings.
    item = Body(QStringLiteral("The Custom Live Load option uses Holl's and Newmark's integration of the Boussinesq "
                               "equation for determining Cs in the following equation."),
                left, Below(item, 60), text - indent + margin);

    // The equation, and its terms at its right.
    const int top = Below(item, 180);
    // The fraction is kept in wheel because the terms beside it may end higher or lower, and the
    // reference has to clear both.
    Fraction* wheel = AddFraction(Lhs, WheelNumerator, WheelDenominator, left + 960, top);
    item = Body(QString::fromUtf8(Where), right, top, column);
    for (const char* term : {LiveLoadText::Wsc, Cs, P, F})
        item = Body(QString::fromUtf8(term), right + 240, Below(item, 15), column - 240);

    item = Body(QString::fromUtf8(ManualReference) + QString::fromUtf8(Manual), left,
                std::max(Below(wheel), Below(item)) + 240, text - indent + margin);

    ReturnButton(QStringLiteral("Return To Program"), (width - 1815) / 2, Below(item, 300), 1815, 375);
}

void ShowCustom1Help(Form* opener) { ShowHelpPage<frmCustom1_Help>(opener, opener); }
