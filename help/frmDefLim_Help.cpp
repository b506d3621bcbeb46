/*
 * Lays out a help page in one column, each text placed below the one before. The instructions are
 * written here, while the information section takes its texts from DeflLimitText, so a change to
 * those constants changes this page too.
 */
#include "help/frmDefLim_Help.h"

#include <QLabel>
#include <QPushButton>

#include "help/helptexts.h"

namespace {
constexpr int kWidth = 7365;
constexpr int kHeight = 5340;
constexpr int kHeadLeft = 240;
constexpr int kTextLeft = 480;
// 7365 - 480 - 240 = 6645, so the texts end at 7125, level with the headings, which start at 240
// and are 6885 wide.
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

    item = Heading(QString::fromUtf8(DeflLimitText::Title), kHeadLeft, Below(item, 240), kWidth - 480);
    item = Body(QString::fromUtf8(DeflLimitText::Purpose), kTextLeft, Below(item, 60), kTextWidth);
    item = Body(QString::fromUtf8(DeflLimitText::Astm), kTextLeft, Below(item, 120), kTextWidth);
    // Set off by 240 rather than 120, to part the reference from the information above it.
    Body(ReportReference(QString::fromUtf8(DeflLimitText::ReferenceWords)), kTextLeft, Below(item, 240), kTextWidth);

    FootReturnButton(QStringLiteral("Return To Program"), 1935, 495);
}

void ShowDefLimHelp(Activatable* opener, QWidget* parent) { ShowHelpPage<frmDefLim_Help>(opener, parent); }
