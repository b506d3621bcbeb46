/*
 * Puts the instructions and the return button above a line across the window, and below it a
 * heading with two buttons that lead on to the prism and trench pages. The page is one chain of
 * Below calls, with the return button and the line as links in it. Each page button hands this
 * page to its Show function as the one to open over.
 */
#include "help/frmELoadInfo_Help.h"

#include <QLabel>
#include <QPushButton>

#include "help/frmELoadInfo_Help2.h"
#include "help/frmELoadInfo_Help3.h"

frmELoadInfo_Help::frmELoadInfo_Help(QWidget* parent)
    : HelpPage(QStringLiteral("frmELoadInfo_Help"), QStringLiteral("External Load Conditions - HELP"), 6225, 5655,
               parent)
{
    constexpr int margin = 240;
    constexpr int indent = 480;
    constexpr int text = 5745;

    QLabel* item = Heading(QStringLiteral("Program Instructions:"), margin, 180, text);
    for (const char* line :
         {"PRESS Escape to return to the External Load Menu Screen.",
          "SELECT the option button corresponding to the units you prefer.",
          "Selecting the first option button, 'Prism Load, Wp', will result in the Prism Load being used for the dead "
          "load in the calculations.",
          "Selecting the second option button, 'Trench Load, Wc', will result in the Trench Load (or the Marston Load "
          "Formula) being used for the dead load in the calculations.",
          "If the second option is selected, TYPE IN the information requested.",
          "When finished, CLICK ON Continue or PRESS Enter."})
        item = Body(QString::fromUtf8(line), indent, Below(item, 60), text - indent + margin);

    // Kept in ret because the line and all that follows are placed from this button.
    QPushButton* ret =
        ReturnButton(QStringLiteral("Return To Program"), (6225 - 1815) / 2, Below(item, 240), 1815, 375);
    QFrame* rule = Rule(0, Below(ret, 240), 6225, 2);

    item = Heading(QStringLiteral("Information on External Load Conditions:"), margin, Below(rule, 240), text);
    btnPrism = PageButton(QStringLiteral("btnPrism"), QStringLiteral("Click Here For Prism Loads"), margin,
                          Below(item, 240), 2655, 375);
    // Both buttons hang from the heading, not from each other, which keeps them on one row. The
    // left one ends at 240 + 2655 = 2895 and this one starts at 6225 - 240 - 2655 = 3330.
    btnTrench = PageButton(QStringLiteral("btnTrench"), QStringLiteral("Click Here For Trench Loads"),
                           6225 - margin - 2655, Below(item, 240), 2655, 375);
    connect(btnPrism, &QPushButton::clicked, this, [this] { ShowPrismHelp(this); });
    connect(btnTrench, &QPushButton::clicked, this, [this] { ShowTrenchHelp(this); });
}

void ShowELoadInfoHelp(Form* opener) { ShowHelpPage<frmELoadInfo_Help>(opener, opener); }
