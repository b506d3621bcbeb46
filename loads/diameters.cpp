/*
 * Takes a Calculate command to the results, by way of the diameters dialog when NumDiams is 0, and
 * holds the registered menu that leaving the dialog may close.
 */
#include "loads/diameters.h"

#include <QPointer>

#include "loads/frmDIDH.h"
#include "platform/form.h"
#include "results/dispatch.h"

namespace {

QPointer<Form>& ExternalLoadMenu()
{
    // One menu at most: a later registration replaces the earlier one.
    static QPointer<Form> menu;
    return menu;
}

void CloseExternalLoadMenu()
{
    Form* menu = ExternalLoadMenu();
    if (menu && menu->isVisible()) menu->CloseForm();
}

}  // namespace

void RegisterExternalLoadMenu(Form* menu) { ExternalLoadMenu() = menu; }

void CalculateCommand(IOWA& d, Activatable* opener, QWidget* parent)
{
    if (d.NumDiams != 0) ShowResults(d, opener, parent);
    else ChooseDiametersMain(d, opener, parent);
}

void ChooseDiameters(IOWA& d, Activatable* opener, QWidget* parent)
{
    {
        // The block destroys the dialog before DiamExitCode is acted on, so it is gone when the
        // results open.
        frmDIDH dlg(d, parent);
        ShowModal(&dlg, opener);
    }
    switch (d.DiamExitCode) {
    case DiamExitMain:
        CloseExternalLoadMenu();
        break;
    case DiamExitCalculate:
        ShowResults(d, opener, parent);
        break;
    default:
        break;
    }
}

void ChooseDiametersMain(IOWA& d, Activatable* opener, QWidget* parent) { ChooseDiameters(d, opener, parent); }
