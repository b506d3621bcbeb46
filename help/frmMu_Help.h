// The help page of the backfill material dialog.
#pragma once

#include "help/helppage.h"

// The information section of the page; the glossary's copy shows it too.
namespace KappaMuText {
inline constexpr const char* Title = "Information on Kappa-Mu:";
inline constexpr const char* Paragraph =
    "The product kappa-mu is an input for the load coefficient, Cd, of the Trench Load.  The values listed are those "
    "of Figure 5 on page 12 of the Velmora report, \"Quarlen\".  Cd is calculated with Equation 7 on page 11 of the "
    "report enclosed with this program; Equation 7 shows how kappa-mu influences Cd.  Please see the report for more "
    "information.";
}  // namespace KappaMuText

class frmMu_Help : public HelpPage {
    Q_OBJECT
public:
    explicit frmMu_Help(QWidget* parent = nullptr);
};

// F1 on the backfill material dialog: the page, modal over it.
void ShowMuHelp(Form* opener);
