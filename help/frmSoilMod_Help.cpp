#include "help/frmSoilMod_Help.h"

#include <QLabel>
#include <QPushButton>

#include "help/helptexts.h"

namespace {
constexpr int kWidth = 7815;
constexpr int kHeight = 4950;
constexpr int kHeadLeft = 240;
constexpr int kTextLeft = 480;
// With these values 7815 - 480 - 240 = 7095, so the text runs from 480 to 7575 and keeps a right
// margin of 240.
constexpr int kTextWidth = kWidth - kTextLeft - 240;
}  // namespace

frmSoilMod_Help::frmSoilMod_Help(QWidget* parent)
    : HelpPage(QStringLiteral("frmSoilMod_Help"), QStringLiteral("Modulus of Soil Reaction, E' - HELP"), kWidth,
               kHeight, parent)
{
    QLabel* item = Heading(QStringLiteral("Program Instructions:"), kHeadLeft, 240, kWidth - 480);
    for (const QString& line :
         {QStringLiteral("PRESS Escape to return to the Modified Iowa Formula Screen."),
          QStringLiteral("SELECT the option button corresponding to the units you prefer."),
          QStringLiteral("To enter a new value, TYPE IN the value for the Modulus of Soil Reaction and CLICK ON "
                         "Continue or PRESS Enter.")})
        item = Body(line, kTextLeft, Below(item, 60), kTextWidth);

    item = Heading(QString::fromUtf8(SoilModulusText::Title), kHeadLeft, Below(item, 240), kWidth - 480);
    item = Body(QString::fromUtf8(SoilModulusText::Definition), kTextLeft, Below(item, 60), kTextWidth);
    Body(ReportReference(QString::fromUtf8(SoilModulusText::ReferenceWords)), kTextLeft, Below(item, 240), kTextWidth);

    FootReturnButton(QStringLiteral("Return to Program"), 1935, 495);
}

// Opener and parent are separate arguments here, because an Activatable pointer cannot stand in
// for the widget the page needs as parent.
void ShowSoilModHelp(Activatable* opener, QWidget* parent) { ShowHelpPage<frmSoilMod_Help>(opener, parent); }
