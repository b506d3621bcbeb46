/*
 * Builds the help page on the Deflection Lag Factor and opens it for a given screen. Instructions,
 * explanation and report reference form one chain, so lengthening a paragraph moves all the later
 * text down. The button does not follow the chain but is fixed to the bottom edge, which limits
 * how far the text may grow.
 */
#include "help/frmLagFact_Help.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kWidth = 9075;
constexpr int kHeight = 6210;
constexpr int kHeadLeft = 240;
constexpr int kTextLeft = 480;
// 9075 - 480 - 240 = 8355, so paragraphs end at 8835, level with the headings, which start at 240
// and are 8595 wide.
constexpr int kTextWidth = kWidth - kTextLeft - 240;
}  // namespace

frmLagFact_Help::frmLagFact_Help(QWidget* parent)
    : HelpPage(QStringLiteral("frmLagFact_Help"), QStringLiteral("Deflection Lag Factor (DLF) - HELP"), kWidth, kHeight,
               parent)
{
    QLabel* item = Heading(QStringLiteral("Program Instructions:"), kHeadLeft, 240, kWidth - 480);
    for (const QString& line :
         {QStringLiteral("PRESS Escape to return to the Modified Iowa Formula Screen."),
          QStringLiteral("To enter a new value, TYPE IN the value for the Deflection Lag Factor and CLICK ON Continue "
                         "or PRESS Enter.")})
        item = Body(line, kTextLeft, Below(item, 60), kTextWidth);

    item =
        Heading(QStringLiteral("Information on the Deflection Lag Factor:"), kHeadLeft, Below(item, 240), kWidth - 480);
    // This paragraph and the next belong together: they pair a factor of 1.5 with the trench load
    // and 1.0 with the prism load. A change to one value should be read against the other
    // paragraph.
    item = Body(QStringLiteral("The Deflection Lag Factor (DLF) allows for the soil at the sides of the pipe, which "
                               "goes on consolidating, at an ever decreasing rate, after the maximum load has reached "
                               "the buried pipe, much as soil settles with time under a building foundation.  A "
                               "buried flexible pipe therefore goes on deflecting for a time after installation, "
                               "until it reaches equilibrium.  A conservative DLF of 1.5 is often used in the "
                               "Modified Iowa Equation when the load on the pipe (Wc) is computed with the TRENCH "
                               "LOAD CONDITION (the Marston Load Formula)."),
                kTextLeft, Below(item, 60), kTextWidth);
    // Half the gap used before the reference, which keeps the two explanatory paragraphs together
    // as one block.
    item = Body(QStringLiteral("The full load does not come onto the pipe right after installation unless the final "
                               "backfill is compacted to a high density.  For a pipe with good flexibility, the "
                               "long-term load does not exceed the prism load.  Since the growth of the load with "
                               "time contributes most to the growth of deflection, a design may use the prism load to "
                               "cover the growing trench consolidation load and deflection.  When deflection is "
                               "calculated with the PRISM LOAD CONDITION, the DLF should be 1.0."),
                kTextLeft, Below(item, 120), kTextWidth);
    item = Body(ReportReference(QStringLiteral("See pages 17 - 18 in the Velmora technical report, ")), kTextLeft,
                Below(item, 240), kTextWidth);

    // Centred at (9075 - 1935) / 2 = 3570 with its top at 6210 - 240 - 495 = 5475, so the
    // reference text has to end above that.
    ReturnButton(QStringLiteral("Return to Program"), (kWidth - 1935) / 2, kHeight - 240 - 495, 1935, 495);
}

// The opener and the parent are separate arguments here, so the screen to be activated again need
// not be the widget the page is modal over.
void ShowLagFactHelp(Activatable* opener, QWidget* parent) { ShowHelpPage<frmLagFact_Help>(opener, parent); }
