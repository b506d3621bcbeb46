/*
 * Runs the result screens one after another, each call returning only once its screen has closed.
 */
#include "results/dispatch.h"

#include "results/frmOutput.h"
#include "results/frmOutput2.h"

void ShowResults(IOWA& d, Activatable* opener, QWidget* parent)
{
    switch (d.Opt(OptShowLoads)) {
    case ShowLoadsNo:
        ShowDeflections(d, opener, parent);
        break;
    case ShowLoadsYes:
        // Must come before the screen is built: the frmOutput constructor reads this caption and
        // clears it.
        SetOutputReturnCaption(QStringLiteral("Display &External Loads"));
        ShowDeflections(d, opener, parent);
        ShowExternalLoads(d, opener, parent);
        // Still on the button at the next opening of the deflection screen.
        SetOutputReturnCaption(QStringLiteral("Return to Program"));
        break;
    case ShowLoadsOnly:
        ShowExternalLoads(d, opener, parent);
        break;
    default:
        break;
    }
}
