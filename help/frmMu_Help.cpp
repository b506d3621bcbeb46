/*
 * Stacks the instructions and the kappa-mu section in one column, with item carrying the position
 * from label to label down to the button. The section's text comes from KappaMuText, so editing it
 * there changes the glossary's copy as well.
 */
#include "help/frmMu_Help.h"

#include <QLabel>

frmMu_Help::frmMu_Help(QWidget* parent)
    : HelpPage(QStringLiteral("frmMu_Help"), QStringLiteral("Backfill Material - HELP"), 7725, 5520, parent)
{
    constexpr int margin = 240;
    constexpr int indent = 480;
    // Equals 7725 - 2 * 240, written out, so it must change with the page width. Indented text is
    // 7245 - 480 + 240 = 7005 wide and ends at 7485.
    constexpr int text = 7245;

    QLabel* item = Heading(QStringLiteral("Program Instructions:"), margin, 180, text);
    for (const char* line :
         {"PRESS Escape to return to the External Load Menu Screen.",
          "SELECT the option button corresponding to the units you prefer.",
          "SELECT one of the first eight options, which correspond to the backfill material shown, to automatically "
          "set the unit weight and kappa-mu to the values shown.   Then CLICK ON Continue or PRESS Enter.",
          "SELECT the ninth option to enter your own unit weight and kappa-mu.  TYPE IN your values and then CLICK ON "
          "Continue or PRESS Enter."})
        item = Body(QString::fromUtf8(line), indent, Below(item, 60), text - indent + margin);

    item = Heading(QString::fromUtf8(KappaMuText::Title), margin, Below(item, 300), text);
    item = Body(QString::fromUtf8(KappaMuText::Paragraph), indent, Below(item, 60), text - indent + margin);
    ReturnButton(QStringLiteral("Return To Program"), (7725 - 1815) / 2, Below(item, 360), 1815, 375);
}

void ShowMuHelp(Form* opener) { ShowHelpPage<frmMu_Help>(opener, opener); }
