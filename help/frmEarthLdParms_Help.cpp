/*
 * Lays out the help page of the External Load Menu and opens it over that menu. The constructor
 * works from top to bottom: a block takes its top from Below applied to a block placed earlier, so
 * a longer text pushes down whatever hangs from it. The order of the calls is therefore the
 * layout, while the page size handed to HelpPage is fixed and has to leave room for the result.
 */
#include "help/frmEarthLdParms_Help.h"

#include <QLabel>

frmEarthLdParms_Help::frmEarthLdParms_Help(QWidget* parent)
    : HelpPage(QStringLiteral("frmEarthLdParms_Help"), QStringLiteral("External Load Menu - HELP"), 8115, 6330, parent)
{
    constexpr int margin = 240;
    constexpr int indent = 480;
    constexpr int text = 7395;  // the width of a paragraph

    QLabel* item = Heading(QStringLiteral("Program Instructions:"), margin, 180, text);
    // Paragraphs start 240 further in than the headings, so their width is cut to 7395 - 480 + 240
    // = 7155 and both end at 7635.
    for (const char* line : {"To change a parameter, CLICK ON or TYPE the number of that parameter.",
                             "To begin calculating, CLICK ON or TYPE the letter C or N.",
                             "The pull-down menu offers other program operations."})
        item = Body(QString::fromUtf8(line), indent, Below(item, 45), text - indent + margin);

    item = Heading(QStringLiteral("Information on the External Load Menu:"), margin, Below(item, 240), text);
    item = Body(QStringLiteral("The parameters on the External Load Menu are used as inputs for two of the Modified "
                               "Iowa Formula variables: P and W'.  (The Modified Iowa Formula is shown below for "
                               "reference.) The two variables, P and W', are shown in bold."),
                indent, Below(item, 45), text - indent + margin);

    // The formula, with the two variables this menu feeds in bold, and the
    // button beside it at the right.
    Fraction* formula = AddFraction(
        "% Deflection =", {Plain("(DLF * K * "), Bold("P"), Plain("  +  K * "), Bold("W'"), Plain(") (100)")},
        "0.149 * PS  +  0.061 * E'", 960, Below(item, 180));
    // item is still the paragraph above, since the formula went into its own variable; the button
    // thus shares the formula's row, 30 lower.
    ReturnButton(QStringLiteral("Return To Program"), 5940, Below(item, 180) + 30, 1815, 375);

    QLabel* where = Body(QStringLiteral("Where:"), indent, Below(formula, 180), 1200);
    // One top for both columns. The left one ends at 960 + 3240 = 4200, short of the 4320 where
    // the right one starts.
    const int columns = Below(where, 45);
    constexpr int left = 960;
    constexpr int right = 4320;
    item = Body(QStringLiteral("DLF = Deflection Lag Factor"), left, columns, 3240);
    item = Body(QStringLiteral("K = Bedding Constant"), left, Below(item, 15), 3240);
    // Kept apart from item, which goes on to the right column, so that the reference text can hang
    // from the foot of the left one.
    QLabel* last = Heading(QStringLiteral("P = Dead Load, psi"), left, Below(item, 15), 3240);
    item = Heading(QStringLiteral("W' = Live Load, psi"), right, columns, 3240);
    item = Body(QStringLiteral("PS = Pipe Stiffness, psi"), right, Below(item, 15), 3240);
    Body(QStringLiteral("E' = Soil Modulus, psi"), right, Below(item, 15), 3240);

    item = Body(ReportReference(QStringLiteral(
                    "For a complete theoretical discussion, please turn to page 16 in the Velmora report, ")),
                indent, Below(last, 180), text - indent + margin);

    // The rule runs from 0 over the full page width, so its 8115 has to change together with the
    // width given to HelpPage.
    QFrame* rule = Rule(0, Below(item, 180), 8115, 3);
    Body(QStringLiteral("The calculated External Load is the sum of the Dead Load and the Live Load.  In the case "
                        "where no Live Load is used, the External Load is simply the Dead Load."),
         margin, Below(rule, 180), text);
}

// The menu is passed twice because a Form serves both as the opener and as the parent widget.
void ShowEarthLdParmsHelp(Form* opener) { ShowHelpPage<frmEarthLdParms_Help>(opener, opener); }
