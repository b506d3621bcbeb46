/*
 * Builds the help page of the Modified Iowa Formula screen and opens it for a given screen. The
 * blocks are chained downwards, but two placements depend on finished widgets: the formula is
 * centred once its width is known, and the button takes its height from a line of the symbol list.
 * Both read positions in pixels, while the layout helpers take twips.
 */
#include "help/frmIowaMain_Help.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kWidth = 7365;
constexpr int kHeight = 6600;
constexpr int kHeadLeft = 240;
constexpr int kTextLeft = 480;
constexpr int kTextWidth = kWidth - kTextLeft - 240;
}  // namespace

frmIowaMain_Help::frmIowaMain_Help(QWidget* parent)
    : HelpPage(QStringLiteral("frmIowaMain_Help"), QStringLiteral("MODIFIED IOWA FORMULA - HELP"), kWidth, kHeight,
               parent)
{
    QLabel* item = Heading(QStringLiteral("Program Instructions:"), kHeadLeft, 240, kWidth - 480);
    for (const QString& line : {QStringLiteral("To change a parameter, CLICK ON or TYPE the number of that parameter."),
                                QStringLiteral("To begin calculating, CLICK ON or TYPE the letter C."),
                                QStringLiteral("The pull-down menu offers other program operations.")})
        item = Body(line, kTextLeft, Below(item, 60), kTextWidth);

    item =
        Heading(QStringLiteral("Information on the Modified Iowa Formula:"), kHeadLeft, Below(item, 240), kWidth - 480);
    item = Body(QStringLiteral("The Sorvane computer program may be used to calculate the long-term deflection of "
                               "buried flexible pipes using the Modified Iowa Formula.  The Modified Iowa Formula is "
                               "shown below:"),
                kTextLeft, Below(item, 60), kTextWidth);

    Fraction* formula = AddFraction("% Deflection =", "(DLF * K * P  +  K * W') (100)", "0.149 * PS  +  0.061 * E'",
                                    kTextLeft, Below(item, 180));
    // Moves the formula sideways only, so Below(formula) stays valid. A page 491 pixels wide and a
    // formula of 291 give x = 100.
    formula->move((width() - formula->width()) / 2, formula->y());

    item = Body(QStringLiteral("Where:"), kTextLeft, Below(formula, 180), 1200);
    const int listLeft = 960;
    // Set in the loop at the fourth line. The button code uses it without a check, so the list
    // must keep at least four lines.
    QLabel* firstOfLower = nullptr;
    int row = 0;
    for (const QString& line : {QStringLiteral("DLF = Deflection Lag Factor"), QStringLiteral("K = Bedding Constant"),
                                QStringLiteral("P = Dead Load, psi"), QStringLiteral("W' = Live Load, psi"),
                                QStringLiteral("PS = Pipe Stiffness, psi"), QStringLiteral("E' = Soil Modulus, psi")}) {
        item = Body(line, listLeft, Below(item, row == 0 ? 60 : 30), 3600);
        // row is raised after the line is placed, so it counts finished lines here, while the gap
        // above still sees 0 for the first.
        if (++row == 4) firstOfLower = item;
    }
    // The button at the right, beside the lower part of the list.
    ReturnButton(QStringLiteral("Return to Program"), kWidth - 240 - 1935, firstOfLower->y() * 15, 1935, 495);

    Body(ReportReference(QStringLiteral("For a complete theoretical discussion, please turn to page 16 in the Velmora "
                                        "report, ")),
         kTextLeft, Below(item, 240), kTextWidth);
}

void ShowIowaMainHelp(Activatable* opener, QWidget* parent) { ShowHelpPage<frmIowaMain_Help>(opener, parent); }
