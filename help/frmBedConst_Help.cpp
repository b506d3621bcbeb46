/*
 * Lays out a help page from top to bottom: instructions, then background information, then a
 * reference to the report. Each text is placed below the label made before it, so the order of the
 * calls is the order on the page, and a text that wraps to more lines pushes down what follows.
 */
#include "help/frmBedConst_Help.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kWidth = 8490;
constexpr int kHeight = 5250;
constexpr int kHeadLeft = 240;
constexpr int kTextLeft = 480;
// 8490 - 480 - 240 = 7770, which leaves a right margin of 240. The headings start at 240 and are
// 8010 wide, so they end at the same edge, 8250.
constexpr int kTextWidth = kWidth - kTextLeft - 240;
}  // namespace

frmBedConst_Help::frmBedConst_Help(QWidget* parent)
    : HelpPage(QStringLiteral("frmBedConst_Help"), QStringLiteral("Pipe Bedding Constant (K) - HELP"), kWidth, kHeight,
               parent)
{
    QLabel* item = Heading(QStringLiteral("Program Instructions:"), kHeadLeft, 240, kWidth - 480);
    // Each pass hands its label on through item; without that the paragraphs would all be placed
    // below the heading and overlap.
    for (const QString& line :
         {QStringLiteral("PRESS Escape to return to the Modified Iowa Formula Screen."),
          QStringLiteral("SELECT one of the first seven options, which correspond to Bedding Angles 0 through 180, to "
                         "automatically set the Pipe Bedding Constant (K) to the value shown.   Then CLICK ON "
                         "Continue or PRESS Enter."),
          QStringLiteral("SELECT the eighth option to enter your own Pipe Bedding Constant (K).  TYPE IN your value "
                         "and then CLICK ON Continue or PRESS Enter.")})
        item = Body(line, kTextLeft, Below(item, 60), kTextWidth);

    // The wider gap of 240, against 60 within a section, sets the two sections apart.
    item =
        Heading(QStringLiteral("Information on the Pipe Bedding Constant:"), kHeadLeft, Below(item, 240), kWidth - 480);
    item = Body(QStringLiteral("The Pipe Bedding Constant (K) accounts for the response of the buried flexible pipe "
                               "to the equal and opposite reaction of the bedding under the pipe to the load on the "
                               "pipe.  K varies with the width and the angle of the bedding achieved in the "
                               "installation.  As a general rule, a K of 0.100 is assumed with the Modified Iowa "
                               "Formula."),
                kTextLeft, Below(item, 60), kTextWidth);
    // The label is not kept, since no further text is placed below it.
    Body(ReportReference(QStringLiteral("See pages 18 - 19 in the Velmora technical report, ")), kTextLeft,
         Below(item, 240), kTextWidth);

    FootReturnButton(QStringLiteral("Return to Program"), 1935, 495);
}

void ShowBedConstHelp(Activatable* opener, QWidget* parent) { ShowHelpPage<frmBedConst_Help>(opener, parent); }
