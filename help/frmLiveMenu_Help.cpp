/*
 * Builds the live load menu's help page: instructions in the upper part, then a rule and a row of
 * three buttons that lead on to further pages. Each button hands this page to the function that
 * shows the next one, and closing that page closes this one too, so the user lands back on the
 * menu. The text is stacked from the top, and the rule and buttons follow its end.
 */
#include "help/frmLiveMenu_Help.h"

#include <QLabel>
#include <QPushButton>

#include "help/frmLiveMenu_Help2.h"
#include "help/frmLiveMenu_Help3.h"
#include "help/frmLiveMenu_Help4.h"

frmLiveMenu_Help::frmLiveMenu_Help(QWidget* parent)
    : HelpPage(QStringLiteral("frmLiveMenu_Help"), QStringLiteral("Live Load Menu - HELP"), 8370, 6045, parent)
{
    constexpr int width = 8370;
    constexpr int margin = 240;
    constexpr int indent = 480;
    // The full text width is 8370 - 480 = 7890. Instruction lines are indented further and use
    // 7890 - 480 + 240 = 7650, which keeps the same right edge: 480 + 7650 = 8130.
    constexpr int text = width - 2 * margin;

    // Sits in the top right corner, from 8370 - 240 - 1815 = 6315. The heading beside it is held
    // to a width of 3000 and so ends at 3240, well clear of the button.
    ReturnButton(QStringLiteral("Return To Program"), width - margin - 1815, 120, 1815, 375);
    QLabel* item = Heading(QStringLiteral("Program Instructions:"), margin, 240, 3000);
    for (
        const char* line :
        {"PRESS Escape to return to the External Load Menu Screen.",
         "SELECT the option corresponding to the units you prefer.",
         "SELECT the option corresponding to the type of live load you desire.",
         "For Single Wheel, 2 Trucks Passing, and Custom Load options, SELECT the static load option or the moving "
         "load option.",
         "If requested, TYPE IN Maximum Wheel Load data and Effective Length data.",
         "Then, CLICK ON 'Add Live Load' to have the specified live load added to the dead load for the calculations.  "
         "CLICKING ON this button will also return you to the External Load Menu Screen.  OR -",
         // "calcalutions" is spelled so on purpose: the program's users know this text.
         "CLICK ON 'Cancel Live Load' to remove the specified live load.  Only the dead load will be used in the "
         "calcalutions.  CLICKING ON this button also returns you to the External Load Menu Screen.  OR -",
         "If you have selected the Single Wheel, 2 Trucks Passing, or Custom Load options, you may also CLICK ON the "
         "'Change Impact Factor' button to bring up the Impact Factor Screen.",
         "The first time the Custom Load option is selected, it brings up the Custom Live Load Data Screen.  To return "
         "to that screen, CLICK ON the 'See Custom Data' button."})
        item = Body(QString::fromUtf8(line), indent, Below(item, 60), text - indent + margin);

    // Starts at 0 and spans the whole page width, ignoring the margins the text keeps.
    QFrame* rule = Rule(0, Below(item, 240), width, 2);
    item = Heading(QStringLiteral("For more information on Live Loads, CLICK ON one of the following buttons:"), margin,
                   Below(rule, 240), text);

    // The three buttons in a row, spread evenly across the page.
    constexpr int buttonWidth = 2535;
    // Integer division drops the half: (7890 - 7605) / 2 = 142. The buttons start at 240, 2917 and
    // 5594, and the last ends at 8129, one short of the text's right edge. A wider button must
    // keep three widths within 7890, or the gap turns negative and they overlap.
    constexpr int gap = (text - 3 * buttonWidth) / 2;
    // Taken once from the heading so that the three buttons share one top edge.
    const int top = Below(item, 240);
    btnLoadTypes =
        PageButton(QStringLiteral("btnLoadTypes"), QStringLiteral("Types of Live Load"), margin, top, buttonWidth, 375);
    btnDataEntered = PageButton(QStringLiteral("btnDataEntered"), QStringLiteral("Wheel Load / Effective Length"),
                                margin + buttonWidth + gap, top, buttonWidth, 375);
    btnImpact = PageButton(QStringLiteral("btnImpact"), QStringLiteral("Impact Factor"),
                           margin + 2 * (buttonWidth + gap), top, buttonWidth, 375);
    // The handlers pass this page as page1, the one that closes after the page opened over it.
    connect(btnLoadTypes, &QPushButton::clicked, this, [this] { ShowLoadTypesHelp(this); });
    connect(btnDataEntered, &QPushButton::clicked, this, [this] { ShowWheelLoadHelp(this); });
    connect(btnImpact, &QPushButton::clicked, this, [this] { ShowImpactHelp(this); });
}

// The menu is passed twice because it plays both parts: the screen activated again afterwards and
// the parent widget.
void ShowLiveMenuHelp(Form* opener) { ShowHelpPage<frmLiveMenu_Help>(opener, opener); }
