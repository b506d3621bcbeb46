// The help page of the impact factor dialog.
#pragma once

#include "help/helppage.h"

// The opening of the page's information section; the glossary's copy shows
// it too, with the live load equations (help/frmLiveMenu_Help2.h).
namespace ImpactText {
inline constexpr const char* Title = "Information on Impact Factors:";
inline constexpr const char* Intro =
    "The Impact Factor, F', reflects the influence of dynamic loads caused by traffic at ground surface.  The "
    "influence of the Impact Factor on the Live Load is shown in the two equations below.";
}  // namespace ImpactText

class frmImpact_Help : public HelpPage {
    Q_OBJECT
public:
    explicit frmImpact_Help(QWidget* parent = nullptr);
};

// F1 on the impact factor dialog: the page, modal over it.
void ShowImpactFactorHelp(Form* opener);
