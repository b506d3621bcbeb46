/*
 * Builds the lag factor dialog's help page and opens it on request. Instructions specific to the
 * dialog come first, followed by background text taken from LagFactorText.
 */
#include "help/frmLagFact_Help.h"

#include <QLabel>
#include <QPushButton>

#include "help/helptexts.h"

namespace {
constexpr int kWidth = 9075;
constexpr int kHeight = 6210;
constexpr int kHeadLeft = 240;
constexpr int kTextLeft = 480;
// Text starts at 480 and ends 240 short of the page edge: 9075 - 480 - 240 = 8355.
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

    // From here on the wording is shared with the glossary's lag factor page, so edits belong in
    // LagFactorText and must suit both widths.
    item = Heading(QString::fromUtf8(LagFactorText::Title), kHeadLeft, Below(item, 240), kWidth - 480);
    item = Body(QString::fromUtf8(LagFactorText::Consolidation), kTextLeft, Below(item, 60), kTextWidth);
    item = Body(QString::fromUtf8(LagFactorText::PrismLoad), kTextLeft, Below(item, 120), kTextWidth);
    item = Body(ReportReference(QString::fromUtf8(LagFactorText::ReferenceWords)), kTextLeft, Below(item, 240),
                kTextWidth);

    // Only a width and a height are passed; the position is left to FootReturnButton.
    FootReturnButton(QStringLiteral("Return to Program"), 1935, 495);
}

void ShowLagFactHelp(Activatable* opener, QWidget* parent) { ShowHelpPage<frmLagFact_Help>(opener, parent); }
