#include "help/frmPipeStiff_Help.h"

#include <QLabel>
#include <QPushButton>

#include "help/helptexts.h"

namespace {
// Private to this source file, so the soil modulus page can use the same names with other values.
constexpr int kWidth = 8265;
constexpr int kHeight = 5310;
constexpr int kHeadLeft = 240;
constexpr int kTextLeft = 480;
// Gives 8265 - 480 - 240 = 7545, so indented text ends at 8025, where the headings, starting at
// 240 and 7785 wide, end too.
constexpr int kTextWidth = kWidth - kTextLeft - 240;
}  // namespace

frmPipeStiff_Help::frmPipeStiff_Help(QWidget* parent)
    : HelpPage(QStringLiteral("frmPipeStiff_Help"), QStringLiteral("Pipe Stiffness (PS) - HELP"), kWidth, kHeight,
               parent)
{
    QLabel* item = Heading(QStringLiteral("Program Instructions:"), kHeadLeft, 240, kWidth - 480);
    for (const QString& line :
         {QStringLiteral("PRESS Escape to return to the Modified Iowa Formula Screen."),
          QStringLiteral("SELECT the option button corresponding to the units you prefer."),
          QStringLiteral("The two pull-down lists offer a quick means of entering a Pipe Stiffness.  First Step: "
                         "CLICK ON the underscored arrow to pull-down the list.  Second Step: CLICK ON the Pipe "
                         "Stiffness of your choice.  Third Step: CLICK ON Continue or PRESS Enter."),
          QStringLiteral("To enter your own Pipe Stiffness, TYPE IN the value and CLICK ON Continue or PRESS Enter.")})
        item = Body(line, kTextLeft, Below(item, 60), kTextWidth);

    item = Heading(QString::fromUtf8(PipeStiffnessText::Title), kHeadLeft, Below(item, 240), kWidth - 480);
    item = Body(QString::fromUtf8(PipeStiffnessText::Definition), kTextLeft, Below(item, 60), kTextWidth);
    Body(ReportReference(QString::fromUtf8(PipeStiffnessText::ReferenceWords)), kTextLeft, Below(item, 240),
         kTextWidth);

    FootReturnButton(QStringLiteral("Return to Program"), 1935, 495);
}

void ShowPipeStiffHelp(Activatable* opener, QWidget* parent) { ShowHelpPage<frmPipeStiff_Help>(opener, parent); }
