/*
 * Stacks two headings and their paragraphs by handing each label to Below to find the top of the
 * next. The gaps show the grouping: 60 under a heading or between instructions, 120 between the
 * two information paragraphs, 240 before the second heading and the report reference. The button
 * stands apart from this chain and is measured from the window's bottom.
 */
#include "help/frmDefLim_Help.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kWidth = 7365;
constexpr int kHeight = 5340;
constexpr int kHeadLeft = 240;
constexpr int kTextLeft = 480;
// 7365 - 480 - 240 = 6645, so paragraphs end at 7125, the same right edge as the headings.
constexpr int kTextWidth = kWidth - kTextLeft - 240;
}  // namespace

frmDefLim_Help::frmDefLim_Help(QWidget* parent)
    : HelpPage(QStringLiteral("frmDefLim_Help"), QStringLiteral("Maximum Allowable Deflection, % - HELP"), kWidth,
               kHeight, parent)
{
    QLabel* item = Heading(QStringLiteral("Program Instructions:"), kHeadLeft, 240, kWidth - 480);
    for (const QString& line :
         {QStringLiteral("PRESS Escape to return to the Modified Iowa Formula Screen."),
          QStringLiteral("To enter a new value, TYPE IN the value for the Maximum Allowable Deflection and CLICK ON "
                         "Continue or PRESS Enter.")})
        item = Body(line, kTextLeft, Below(item, 60), kTextWidth);

    item = Heading(QStringLiteral("Information on Maximum Allowable Deflection:"), kHeadLeft, Below(item, 240),
                   kWidth - 480);
    item = Body(QStringLiteral("Deflection of buried flexible PVC pipe is essential to the proper performance of the "
                               "product: it is necessary to transfer the overburden load to the side fill for "
                               "support.  Nevertheless, the deflection must be limited to ensure long-term "
                               "performance."),
                kTextLeft, Below(item, 60), kTextWidth);
    item = Body(QStringLiteral("ASTM, through various product standards (e.g. D 3034, F679, F 949, etc.) , has "
                               "recommended a Maximum Allowable Deflection Limit of 7.5%."),
                kTextLeft, Below(item, 120), kTextWidth);
    Body(ReportReference(QStringLiteral("For more information on Maximum Allowable Deflection, please see the "
                                        "discussion starting on page 25 of the Velmora report, ")),
         kTextLeft, Below(item, 240), kTextWidth);

    // At 5340 - 240 - 495 = 4605 the button leaves 240 below it. Text that grows past that height
    // would meet the button unless kHeight grows too.
    ReturnButton(QStringLiteral("Return To Program"), (kWidth - 1935) / 2, kHeight - 240 - 495, 1935, 495);
}

void ShowDefLimHelp(Activatable* opener, QWidget* parent) { ShowHelpPage<frmDefLim_Help>(opener, parent); }
