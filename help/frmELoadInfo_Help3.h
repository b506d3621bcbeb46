// The trench load page, a page 2 of the load condition dialog's help.
#pragma once

#include "help/helppage.h"

// The texts of the trench page; the glossary's copy of the page shows them
// too.
namespace TrenchLoadText {
inline constexpr const char* Title = "Information on Trench Loads:";
inline constexpr const char* Intro =
    "Marston's load theory gives two load formulas: one for rigid pipe and one for flexible pipe.  The formula for "
    "flexible pipe is shown below.";
inline constexpr const char* Formula = "Wc = Cd * w * Bd * Bc";
inline constexpr const char* Where = "Where:";
// The "Where:" lines: three in the left column, then two in the right.
inline constexpr const char* Terms[] = {"Wc = Trench Load, lbs / linear foot", "Cd = load coefficient",
                                        "w = unit weight of soil, lbs / ft^3", "Bc = pipe outside diameter, ft.",
                                        "Bd = trench width, ft."};
inline constexpr const char* Reference =
    "For more information on the Trench Load, please see the discussion starting on page 9 in the Velmora report "
    "\"Quarlen\".";
}  // namespace TrenchLoadText

class frmELoadInfo_Help3 : public HelpPage {
    Q_OBJECT
public:
    explicit frmELoadInfo_Help3(QWidget* parent = nullptr);
};

// "Click Here For Trench Loads": the trench page over page1; when it has
// closed, page1 closes too.
void ShowTrenchHelp(HelpPage* page1);
