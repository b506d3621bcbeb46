/*
 * Gives the shared ResultScreen its load table and paging reset.
 */
#include "results/frmOutput2.h"

frmOutput2::frmOutput2(IOWA& d, QWidget* parent)
    : ResultScreen(d, parent, QStringLiteral("frmOutput2"), QStringLiteral("Calculated External Loads"),
                   ResultTable::Loads)
{
}

// LoadPageDepth lives in d, which outlasts the form, so ReturnClicked rewinds it here.
void frmOutput2::ResetPaging() { d_.LoadPageDepth = d_.DepthIn[1]; }

void ShowExternalLoads(IOWA& d, Activatable* opener, QWidget* parent)
{
    frmOutput2 form(d, parent);
    ShowModal(&form, opener);
}
