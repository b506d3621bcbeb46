#include "results/dispatch.h"

#include <QPointer>

#include "loads/frmDIDH.h"
#include "platform/form.h"
#include "results/frmOutput.h"
#include "results/frmOutput2.h"

namespace {

QPointer<Form>& ExternalLoadMenu()
{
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

void ShowResults(IOWA& d, Activatable* opener, QWidget* parent)
{
    switch (d.Opt(OptShowLoads)) {
    case 1:
        ShowDeflections(d, opener, parent);
        break;
    case 2:
        SetOutputReturnCaption(QStringLiteral("Display &External Loads"));
        ShowDeflections(d, opener, parent);
        ShowExternalLoads(d, opener, parent);
        // Still on the button at the next opening of the deflection screen.
        SetOutputReturnCaption(QStringLiteral("Return to Program"));
        break;
    case 3:
        ShowExternalLoads(d, opener, parent);
        break;
    default:
        break;
    }
}

void ChooseDiameters(IOWA& d, Activatable* opener, QWidget* parent)
{
    {
        frmDIDH dlg(d, parent);
        ShowModal(&dlg, opener);
    }
    switch (d.DiamExitCode) {
    case 1:
        CloseExternalLoadMenu();
        break;
    case 3:
        ShowResults(d, opener, parent);
        break;
    default:
        break;
    }
}

void ChooseDiametersMain(IOWA& d, Activatable* opener, QWidget* parent) { ChooseDiameters(d, opener, parent); }
