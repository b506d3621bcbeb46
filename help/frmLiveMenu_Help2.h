// The page on the types of live load, a page 2 of the live load menu's help.
// The glossary shows the same page under a name and caption of its own.
#pragma once

#include "help/helppage.h"

// The live load equations and their terms, shown on this page and again on
// the impact and custom load pages.
namespace LiveLoadText {
// Wsc = (4 * Cs) * P * F' / L, for a single wheel and custom wheels.
inline constexpr const char* Lhs = "Wsc = ";
inline constexpr const char* WheelNumerator = "(4 * Cs) * P * F'";
inline constexpr const char* WheelDenominator = "L";
// Wsc = Cl * P * F', for two trucks passing.
inline constexpr const char* TrucksRight = "Cl * P * F'";
// How the impact and custom load pages introduce the two equations.
inline constexpr const char* WheelIntro =
    "The Single Wheel and Custom Live Loads are calculated using the equation shown below.";
inline constexpr const char* TrucksIntro =
    "The 2 Trucks Passing Live Load is calculated using the equation shown below.";
inline constexpr const char* Where = "Where:";
inline constexpr const char* Wsc = "Wsc = Calculated Live Load, lb / ft.";
inline constexpr const char* Cs = "Cs = Live Load Coefficient";
inline constexpr const char* P = "P = Concentrated Wheel Load, lb";
inline constexpr const char* Cl = "Cl = Live Load Coefficient for 2 Trucks Passing";
inline constexpr const char* F = "F' = Impact Factor";
// The sewer design manual, in quotation marks.
// The double blank after the comma is the program's own: keep it.
inline constexpr const char* Manual =
    "\"Gravity Sewer Design and Construction: ASCE Manual No. 60,  WPCF MOP No. FD-5.\"";
inline constexpr const char* ManualReference = "For more information, see the discussion starting on page 189 of ";
}  // namespace LiveLoadText

class frmLiveMenu_Help2 : public HelpPage {
    Q_OBJECT
public:
    explicit frmLiveMenu_Help2(QWidget* parent = nullptr);

protected:
    // The same page under another name, caption and return caption.
    frmLiveMenu_Help2(const QString& name, const QString& caption, const QString& returnCaption, QWidget* parent);
};

// "Types of Live Load": the page over page1; when it has closed, page1
// closes too.
void ShowLoadTypesHelp(HelpPage* page1);
