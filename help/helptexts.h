// The texts that more than one page shows: the "Information" sections of the
// help pages, which the glossary's definition pages show again, the prism and
// trench load pages, which the glossary shows in one column, and the live load
// equations, which four pages show. Each text is written once here; a
// reference to the maker's report is kept as the words that lead to it,
// completed by ReportReference (help/helppage.h).
#pragma once

#include <span>

// An "Information" section: its heading, its paragraphs, and the words that
// lead to the reference to the report (none where there is no reference of
// its own).
struct InformationText {
    const char* title;
    std::span<const char* const> paragraphs;
    const char* referenceWords = nullptr;
};

// The Modified Iowa formula (the main screen's page).
namespace IowaFormulaText {
inline constexpr const char* Title = "Information on the Modified Iowa Formula:";
inline constexpr const char* Intro =
    "The Sorvane computer program may be used to calculate the long-term deflection of buried flexible pipes using "
    "the Modified Iowa Formula.  The Modified Iowa Formula is shown below:";
inline constexpr const char* Lhs = "% Deflection =";
inline constexpr const char* Numerator = "(DLF * K * P  +  K * W') (100)";
inline constexpr const char* Denominator = "0.149 * PS  +  0.061 * E'";
inline constexpr const char* Where = "Where:";
inline constexpr const char* Terms[] = {"DLF = Deflection Lag Factor", "K = Bedding Constant",
                                        "P = Dead Load, psi",          "W' = Live Load, psi",
                                        "PS = Pipe Stiffness, psi",    "E' = Soil Modulus, psi"};
inline constexpr const char* ReferenceWords =
    "For a complete theoretical discussion, please turn to page 16 in the Velmora report, ";
}  // namespace IowaFormulaText

// The deflection lag factor.
namespace LagFactorText {
inline constexpr const char* Title = "Information on the Deflection Lag Factor:";
inline constexpr const char* Paragraphs[] = {
    "The Deflection Lag Factor (DLF) allows for the soil at the sides of the pipe, which goes on consolidating, at an "
    "ever decreasing rate, after the maximum load has reached the buried pipe, much as soil settles with time under a "
    "building foundation.  A buried flexible pipe therefore goes on deflecting for a time after installation, until "
    "it reaches equilibrium.  A conservative DLF of 1.5 is often used in the Modified Iowa Equation when the load on "
    "the pipe (Wc) is computed with the TRENCH LOAD CONDITION (the Marston Load Formula).",
    "The full load does not come onto the pipe right after installation unless the final backfill is compacted to a "
    "high density.  For a pipe with good flexibility, the long-term load does not exceed the prism load.  Since the "
    "growth of the load with time contributes most to the growth of deflection, a design may use the prism load to "
    "cover the growing trench consolidation load and deflection.  When deflection is calculated with the PRISM LOAD "
    "CONDITION, the DLF should be 1.0."};
inline constexpr const char* ReferenceWords = "See pages 17 - 18 in the Velmora technical report, ";
inline constexpr InformationText Information{Title, Paragraphs, ReferenceWords};
}  // namespace LagFactorText

// Pipe stiffness.
namespace PipeStiffnessText {
inline constexpr const char* Title = "Information on Pipe Stiffness:";
// "datuum" is spelled so on purpose: the program's users know this text.
inline constexpr const char* Paragraphs[] = {
    "Pipe Stiffness, as a value for a specific flexible pipe, is the unit load required to produce deflection in "
    "parallel plate loading to an arbitrary datuum, usually 5%."};
inline constexpr const char* ReferenceWords =
    "For more information on Pipe Stiffness, please see the discussion starting on page 4 of the Velmora report, ";
inline constexpr InformationText Information{Title, Paragraphs, ReferenceWords};
}  // namespace PipeStiffnessText

// The modulus of soil reaction. The glossary's copy names E' in its heading
// and says that the table is the one this program shows.
namespace SoilModulusText {
inline constexpr const char* Title = "Information on the Modulus of Soil Reaction:";
inline constexpr const char* GlossaryTitle = "Information on the Modulus of Soil Reaction, E':";
inline constexpr const char* Paragraphs[] = {
    "Soil stiffness, E', may be defined as the ability of the soil to resist deflection.  The table of soil "
    "stiffnesses shown was developed at the U.S. Bureau of Reclamation; it is the product of a substantial research "
    "effort into average E' values for different types of soils and embedment materials at varying degrees of "
    "density."};
inline constexpr const char* GlossaryParagraphs[] = {
    "Soil stiffness, E', may be defined as the ability of the soil to resist deflection.  The table of soil "
    "stiffnesses shown in this program was developed at the U.S. Bureau of Reclamation; it is the product of a "
    "substantial research effort into average E' values for different types of soils and embedment materials at "
    "varying degrees of density."};
inline constexpr const char* ReferenceWords =
    "For more information on Soil Stiffness, please see the discussion beginning on page 9 of the Velmora report "
    "entitled ";
inline constexpr InformationText Information{Title, Paragraphs, ReferenceWords};
inline constexpr InformationText GlossaryInformation{GlossaryTitle, GlossaryParagraphs, ReferenceWords};
}  // namespace SoilModulusText

// The maximum allowable deflection.
namespace DeflLimitText {
inline constexpr const char* Title = "Information on Maximum Allowable Deflection:";
inline constexpr const char* Paragraphs[] = {
    "Deflection of buried flexible PVC pipe is essential to the proper performance of the product: it is necessary "
    "to transfer the overburden load to the side fill for support.  Nevertheless, the deflection must be limited to "
    "ensure long-term performance.",
    // "F679" beside "F 949" and the blank before the comma are the program's own: keep them.
    "ASTM, through various product standards (e.g. D 3034, F679, F 949, etc.) , has recommended a Maximum Allowable "
    "Deflection Limit of 7.5%."};
inline constexpr const char* ReferenceWords =
    "For more information on Maximum Allowable Deflection, please see the discussion starting on page 25 of the "
    "Velmora report, ";
inline constexpr InformationText Information{Title, Paragraphs, ReferenceWords};
}  // namespace DeflLimitText

// Kappa-mu (the backfill material page).
namespace KappaMuText {
inline constexpr const char* Title = "Information on Kappa-Mu:";
inline constexpr const char* Paragraphs[] = {
    "The product kappa-mu is an input for the load coefficient, Cd, of the Trench Load.  The values listed are those "
    "of Figure 5 on page 12 of the Velmora report, \"Quarlen\".  Cd is calculated with Equation 7 on page 11 of the "
    "report enclosed with this program; Equation 7 shows how kappa-mu influences Cd.  Please see the report for more "
    "information."};
inline constexpr InformationText Information{Title, Paragraphs};
}  // namespace KappaMuText

// The prism load (a page 2 of the load condition page).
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

// The trench load (a page 2 of the load condition page).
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

// The opening of the impact factor page's information section; the glossary's
// copy shows it too, with the live load equations below.
namespace ImpactText {
inline constexpr const char* Title = "Information on Impact Factors:";
inline constexpr const char* Intro =
    "The Impact Factor, F', reflects the influence of dynamic loads caused by traffic at ground surface.  The "
    "influence of the Impact Factor on the Live Load is shown in the two equations below.";
}  // namespace ImpactText

// The live load equations and their terms, shown on the page of the types of
// live load and again on the impact and custom load pages.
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
inline constexpr const char* Manual =
    // The double blank after the comma is the program's own: keep it.
    "\"Gravity Sewer Design and Construction: ASCE Manual No. 60,  WPCF MOP No. FD-5.\"";
inline constexpr const char* ManualReference = "For more information, see the discussion starting on page 189 of ";
}  // namespace LiveLoadText
