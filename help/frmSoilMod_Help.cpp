/*
 * Builds the soil modulus help: instructions, then an explanation of E' and a pointer to the
 * report. Changing kWidth reflows the text and recentres the button, and changing kHeight moves
 * only the button, since labels are placed from the top down.
 */
#include "help/frmSoilMod_Help.h"

#include <QLabel>
#include <QPushButton>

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

    item = Heading(QStringLiteral("Information on the Modulus of Soil Reaction:"), kHeadLeft, Below(item, 240),
                   kWidth - 480);
    item = Body(QStringLiteral("Soil stiffness, E', may be defined as the ability of the soil to resist deflection.  "
                               "The table of soil stiffnesses shown was developed at the U.S. Bureau of Reclamation; "
                               "it is the product of a substantial research effort into average E' values for "
                               "different types of soils and embedment materials at varying degrees of density."),
                kTextLeft, Below(item, 60), kTextWidth);
    // The sentence handed to ReportReference is left open, with a trailing space, so keep that
    // ending when rewording it.
    Body(ReportReference(QStringLiteral("For more information on Soil Stiffness, please see the discussion beginning "
                                        "on page 9 of the Velmora report entitled ")),
         kTextLeft, Below(item, 240), kTextWidth);

    // Starts at (7815 - 1935) / 2 = 2940 across and 4950 - 240 - 495 = 4215 down, which is the
    // lowest point the report paragraph can reach without being overlapped.
    ReturnButton(QStringLiteral("Return to Program"), (kWidth - 1935) / 2, kHeight - 240 - 495, 1935, 495);
}

// Opener and parent are separate arguments here, because an Activatable pointer cannot stand in
// for the widget the page needs as parent.
void ShowSoilModHelp(Activatable* opener, QWidget* parent) { ShowHelpPage<frmSoilMod_Help>(opener, parent); }
