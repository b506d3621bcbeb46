/*
 * Builds the help page for the external load display options and opens it on request. The
 * constructor stacks a heading, two instruction lines and three option paragraphs, setting each
 * item below the one before, and then puts the return button at a fixed place near the foot. All
 * positions and sizes are in the page's own units, from the constants below.
 */
#include "help/frmEarthLd_Help.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kWidth = 7905;
constexpr int kHeight = 4980;
constexpr int kHeadLeft = 240;
constexpr int kTextLeft = 480;
// Leaves a right margin of 240: 7905 - 480 - 240 = 7185.
constexpr int kTextWidth = kWidth - kTextLeft - 240;
}  // namespace

frmEarthLd_Help::frmEarthLd_Help(QWidget* parent)
    : HelpPage(QStringLiteral("frmEarthLd_Help"), QStringLiteral("External Load Values and Display Units - HELP"),
               kWidth, kHeight, parent)
{
    QLabel* item = Heading(QStringLiteral("Program Instructions:"), kHeadLeft, 240, kWidth - 480);
    // Reassigning item on each pass makes the next line start 60 below the one just placed,
    // however many rows that one wraps to.
    for (const QString& line :
         {QStringLiteral("PRESS Escape to return to the screen you came from: the Modified Iowa Formula Screen or the "
                         "External Load Menu Screen."),
          QStringLiteral("SELECT the option buttons corresponding to the units you prefer.")})
        item = Body(line, kTextLeft, Below(item, 60), kTextWidth);

    // The first option paragraph stands 240 clear of the instructions; the loop then drops the gap
    // to 120 between paragraphs.
    int gap = 240;
    // The options are quoted as the program has always quoted them, not letter for letter as their captions read.
    for (const QString& paragraph :
         {QStringLiteral("Selecting the first option button, 'YES (Deflections are Displayed and, YES, External Loads "
                         "are Displayed.)', will result in the Long-Term Deflections and the External Loads being "
                         "calculated when 'C' or 'N' is chosen.  The calculated External Load is the sum of the Dead "
                         "Load and the Live Load."),
          QStringLiteral("Selecting the second option button, 'NO (Deflections are Displayed.  NO External Loads are "
                         "Displayed.)', will result in only Long-Term Deflections being calculated when 'C' or 'N' is "
                         "chosen."),
          QStringLiteral(
              "Selecting the third option button, 'ONLY (External Loads are ONLY Displayed)', will result in "
              "only the External Loads being calculated when 'C' or 'N' is chosen.  The calculated "
              "External Load is the sum of the Dead Load and the Live Load.")}) {
        item = Body(paragraph, kTextLeft, Below(item, gap), kTextWidth);
        gap = 120;
    }

    // Centred at (7905 - 1935) / 2 = 2985, with its top at 4980 - 240 - 495 = 4245. This place
    // does not follow the text, so longer paragraphs need a larger kHeight.
    ReturnButton(QStringLiteral("Return to Program"), (kWidth - 1935) / 2, kHeight - 240 - 495, 1935, 495);
}

void ShowEarthLdHelp(Activatable* opener, QWidget* parent) { ShowHelpPage<frmEarthLd_Help>(opener, parent); }
