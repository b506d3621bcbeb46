// The prism load page, a page 2 of the load condition dialog's help.
#pragma once

#include "help/helppage.h"

// The texts of the prism page; the glossary's copy of the page shows them too.
namespace PrismLoadText {
inline constexpr const char* Title = "Information on Prism Load:";
inline constexpr const char* Intro =
    "The Prism Load, simply stated, is the weight of the column of soil directly over the pipe for the full height of "
    "the backfill.  The formula is given below.";
inline constexpr const char* Formula = "Wp = H * w * Bc";
inline constexpr const char* Where = "Where:";
// The "Where:" lines, left column first.
// "liner foot" is spelled so on purpose: the program's users know this text.
inline constexpr const char* Terms[] = {"Wp = Prism Load, lbs / liner foot", "H = Height of Cover, ft.",
                                        "w = unit weight of soil, lbs / ft^3", "Bc = pipe outside diameter, ft."};
inline constexpr const char* Closing =
    "In virtually all cases the Prism Load is the maximum load that the soil will impose on a flexible pipe, so "
    "designing with the Prism Load is a conservative approach.  For more information on the Prism Load, please see "
    "the discussion starting on page 9 of the Velmora technical report, \"Quarlen\".";
}  // namespace PrismLoadText

class frmELoadInfo_Help2 : public HelpPage {
    Q_OBJECT
public:
    explicit frmELoadInfo_Help2(QWidget* parent = nullptr);
};

// "Click Here For Prism Loads": the prism page over page1; when it has
// closed, page1 closes too.
void ShowPrismHelp(HelpPage* page1);
