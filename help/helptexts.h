// The "Information" sections of the help pages of the main screen and its
// dialogs, which the glossary's definition pages show again. Each text is
// written once here; a reference to the maker's report is kept as the words
// that lead to it, completed by ReportReference (help/helppage.h).
//
// The texts of the load dialogs' pages live beside those pages
// (PrismLoadText, TrenchLoadText, KappaMuText, ImpactText, LiveLoadText).
#pragma once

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
inline constexpr const char* Consolidation =
    "The Deflection Lag Factor (DLF) allows for the soil at the sides of the pipe, which goes on consolidating, at an "
    "ever decreasing rate, after the maximum load has reached the buried pipe, much as soil settles with time under a "
    "building foundation.  A buried flexible pipe therefore goes on deflecting for a time after installation, until "
    "it reaches equilibrium.  A conservative DLF of 1.5 is often used in the Modified Iowa Equation when the load on "
    "the pipe (Wc) is computed with the TRENCH LOAD CONDITION (the Marston Load Formula).";
inline constexpr const char* PrismLoad =
    "The full load does not come onto the pipe right after installation unless the final backfill is compacted to a "
    "high density.  For a pipe with good flexibility, the long-term load does not exceed the prism load.  Since the "
    "growth of the load with time contributes most to the growth of deflection, a design may use the prism load to "
    "cover the growing trench consolidation load and deflection.  When deflection is calculated with the PRISM LOAD "
    "CONDITION, the DLF should be 1.0.";
inline constexpr const char* ReferenceWords = "See pages 17 - 18 in the Velmora technical report, ";
}  // namespace LagFactorText

// Pipe stiffness.
namespace PipeStiffnessText {
inline constexpr const char* Title = "Information on Pipe Stiffness:";
// "datuum" is spelled so on purpose: the program's users know this text.
inline constexpr const char* Definition =
    "Pipe Stiffness, as a value for a specific flexible pipe, is the unit load required to produce deflection in "
    "parallel plate loading to an arbitrary datuum, usually 5%.";
inline constexpr const char* ReferenceWords =
    "For more information on Pipe Stiffness, please see the discussion starting on page 4 of the Velmora report, ";
}  // namespace PipeStiffnessText

// The modulus of soil reaction. The glossary's copy names E' in its heading
// and says that the table is the one this program shows.
namespace SoilModulusText {
inline constexpr const char* Title = "Information on the Modulus of Soil Reaction:";
inline constexpr const char* GlossaryTitle = "Information on the Modulus of Soil Reaction, E':";
inline constexpr const char* Definition =
    "Soil stiffness, E', may be defined as the ability of the soil to resist deflection.  The table of soil "
    "stiffnesses shown was developed at the U.S. Bureau of Reclamation; it is the product of a substantial research "
    "effort into average E' values for different types of soils and embedment materials at varying degrees of "
    "density.";
inline constexpr const char* GlossaryDefinition =
    "Soil stiffness, E', may be defined as the ability of the soil to resist deflection.  The table of soil "
    "stiffnesses shown in this program was developed at the U.S. Bureau of Reclamation; it is the product of a "
    "substantial research effort into average E' values for different types of soils and embedment materials at "
    "varying degrees of density.";
inline constexpr const char* ReferenceWords =
    "For more information on Soil Stiffness, please see the discussion beginning on page 9 of the Velmora report "
    "entitled ";
}  // namespace SoilModulusText

// The maximum allowable deflection.
namespace DeflLimitText {
inline constexpr const char* Title = "Information on Maximum Allowable Deflection:";
inline constexpr const char* Purpose =
    "Deflection of buried flexible PVC pipe is essential to the proper performance of the product: it is necessary "
    "to transfer the overburden load to the side fill for support.  Nevertheless, the deflection must be limited to "
    "ensure long-term performance.";
// "F679" beside "F 949" and the blank before the comma are the program's own: keep them.
inline constexpr const char* Astm =
    "ASTM, through various product standards (e.g. D 3034, F679, F 949, etc.) , has recommended a Maximum Allowable "
    "Deflection Limit of 7.5%.";
inline constexpr const char* ReferenceWords =
    "For more information on Maximum Allowable Deflection, please see the discussion starting on page 25 of the "
    "Velmora report, ";
}  // namespace DeflLimitText
