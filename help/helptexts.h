// The texts that a help page and its glossary definition page both show: the
// "Information" sections of the help pages, and the whole of the prism,
// trench, live-load-types and wheel-load pages. They are written once here and
// shown as plain text, blanks and spellings as they stand.
#pragma once

#include <QString>
#include <QStringList>

namespace HelpText {

// The title of the maker's technical report, in its quotation marks, that ends
// every reference to it.
inline const QString ReportTitle = QStringLiteral("\"Quarlen\"");

// The title of the sewer design manual that the live load pages refer to.
inline const QString SewerManualTitle =
    QStringLiteral("\"Gravity Sewer Design and Construction: ASCE Manual No. 60,  WPCF MOP No. FD-5.\"");

// The Modified Iowa formula: "% Deflection =" at the left of the fraction.
inline const QString IowaDeflectionSide = QStringLiteral("% Deflection =");
inline const QString IowaNumerator = QStringLiteral("(DLF * K * P  +  K * W') (100)");
inline const QString IowaDenominator = QStringLiteral("0.149 * PS  +  0.061 * E'");
inline const QStringList IowaWhere = {
    QStringLiteral("DLF = Deflection Lag Factor"), QStringLiteral("K = Bedding Constant"),
    QStringLiteral("P = Dead Load, psi"),          QStringLiteral("W' = Live Load, psi"),
    QStringLiteral("PS = Pipe Stiffness, psi"),    QStringLiteral("E' = Soil Modulus, psi"),
};
inline const QString IowaReference =
    QStringLiteral("For a complete theoretical discussion, please turn to page 16 in the Velmora report, ") +
    ReportTitle;

// The live load equations: "Wsc = " at the left of the single wheel fraction,
// and of the 2 trucks product on one line.
inline const QString WscSide = QStringLiteral("Wsc = ");
inline const QString SingleWheelNumerator = QStringLiteral("(4 * Cs) * P * F'");
inline const QString SingleWheelDenominator = QStringLiteral("L");
inline const QString TwoTrucksProduct = QStringLiteral("Cl * P * F'");
inline const QString WhereWsc = QStringLiteral("Wsc = Calculated Live Load, lb / ft.");
inline const QString WhereCs = QStringLiteral("Cs = Live Load Coefficient");
inline const QString WhereP = QStringLiteral("P = Concentrated Wheel Load, lb");
inline const QString WhereCl = QStringLiteral("Cl = Live Load Coefficient for 2 Trucks Passing");
inline const QString WhereF = QStringLiteral("F' = Impact Factor");
inline const QString SingleWheelEquationIntro =
    QStringLiteral("The Single Wheel and Custom Live Loads are calculated using the equation shown below.");
inline const QString TwoTrucksEquationIntro =
    QStringLiteral("The 2 Trucks Passing Live Load is calculated using the equation shown below.");
inline const QString SewerManualReference =
    QStringLiteral("For more information, see the discussion starting on page 189 of ") + SewerManualTitle;

inline const QString Where = QStringLiteral("Where:");

// The main screen's page.
namespace IowaMain {
inline const QString Heading = QStringLiteral("Information on the Modified Iowa Formula:");
inline const QString Body = QStringLiteral(
    "The Sorvane computer program may be used to calculate the long-term deflection of buried flexible pipes using "
    "the Modified Iowa Formula.  The Modified Iowa Formula is shown below:");
}  // namespace IowaMain

// The deflection lag factor's page.
namespace LagFact {
inline const QString Heading = QStringLiteral("Information on the Deflection Lag Factor:");
inline const QString Body1 = QStringLiteral(
    "The Deflection Lag Factor (DLF) accounts for the soil at the sides of the pipe, which goes on consolidating at "
    "an ever decreasing rate after the maximum load has reached the buried pipe, much as soil goes on settling with "
    "time under a building foundation.  A buried flexible pipe therefore goes on deflecting for a time after it is "
    "installed, until it reaches equilibrium.  A conservative DLF of 1.5 is often used in the Modified Iowa Equation "
    "when the load on the pipe (Wc) is computed with the TRENCH LOAD CONDITION (the Marston Load Formula).");
inline const QString Body2 = QStringLiteral(
    "Unless the final backfill is compacted to a high density, the full load does not come onto the pipe right after "
    "installation.  For a pipe with good flexibility the long-term load does not exceed the prism load.  Since the "
    "growth of the load with time contributes most to the growth of deflection, a design can use the prism load to "
    "cover the growing trench consolidation load and deflection: when deflection is calculated with the PRISM LOAD "
    "CONDITION, the DLF should be 1.0.");
inline const QString Reference = QStringLiteral("See pages 17 - 18 in the Velmora technical report, ") + ReportTitle;
}  // namespace LagFact

// The pipe stiffness page.
namespace PipeStiff {
inline const QString Heading = QStringLiteral("Information on Pipe Stiffness:");
inline const QString Body = QStringLiteral(
    "Pipe Stiffness, as a value for a specific flexible pipe, is the unit load required to produce deflection in "
    "parallel plate loading to an arbitrary datuum, usually 5%.");
inline const QString Reference =
    QStringLiteral(
        "For more information on Pipe Stiffness, please see the discussion starting on page 4 of the "
        "Velmora report, ") +
    ReportTitle;
}  // namespace PipeStiff

// The soil modulus page; the glossary's copy has a heading and a sentence of
// its own.
namespace SoilMod {
inline const QString Heading = QStringLiteral("Information on the Modulus of Soil Reaction:");
inline const QString GlossaryHeading = QStringLiteral("Information on the Modulus of Soil Reaction, E':");
inline const QString Body = QStringLiteral(
    "Soil stiffness, E', may be defined as the soil's ability to resist deflection.  The table of soil stiffnesses "
    "shown was developed at the U.S. Bureau of Reclamation; it is the product of a substantial research effort into "
    "average E' values for different types of soils and embedment materials at varying degrees of density.");
inline const QString GlossaryBody = QStringLiteral(
    "Soil stiffness, E', may be defined as the soil's ability to resist deflection.  The table of soil stiffnesses "
    "shown in this program was developed at the U.S. Bureau of Reclamation; it is the product of a substantial "
    "research effort into average E' values for different types of soils and embedment materials at varying degrees "
    "of density.");
inline const QString Reference =
    QStringLiteral(
        "For more information on Soil Stiffness, please see the discussion beginning on page 9 of the "
        "Velmora report entitled ") +
    ReportTitle;
}  // namespace SoilMod

// The maximum allowable deflection page.
namespace DefLim {
inline const QString Heading = QStringLiteral("Information on Maximum Allowable Deflection:");
inline const QString Body = QStringLiteral(
    "Deflection of buried flexible PVC pipe is essential to the proper performance of the product: it is necessary "
    "to transfer the overburden load to the side fill for support.  Nevertheless, deflection must be limited to "
    "ensure long-term performance.");
inline const QString Astm = QStringLiteral(
    "ASTM, through various product standards (e.g. D 3034, F679, F 949, etc.) , has recommended a Maximum Allowable "
    "Deflection Limit of 7.5%.");
inline const QString Reference =
    QStringLiteral(
        "For more information on Maximum Allowable Deflection, please see the discussion starting on page "
        "25 of the Velmora report, ") +
    ReportTitle;
}  // namespace DefLim

// The prism load page (page 2 of the load condition help).
namespace Prism {
inline const QString Heading = QStringLiteral("Information on Prism Load:");
inline const QString Body = QStringLiteral(
    "The Prism Load, simply stated, is the weight of the column of soil directly over the pipe for the full height of "
    "the backfill.  The formula is given below.");
inline const QString Formula = QStringLiteral("Wp = H * w * Bc");
// Two columns on the help page: the first two lines at the left.
inline const QStringList WhereLines = {
    QStringLiteral("Wp = Prism Load, lbs / liner foot"),
    QStringLiteral("H = Height of Cover, ft."),
    QStringLiteral("w = unit weight of soil, lbs / ft^3"),
    QStringLiteral("Bc = pipe outside diameter, ft."),
};
inline const QString Closing =
    QStringLiteral(
        "In virtually all cases the Prism Load is the maximum load that the soil will impose on a flexible pipe, so "
        "designing with it is a conservative approach.  For more information on the Prism Load, please see the "
        "discussion starting on page 9 of the Velmora technical report, ") +
    ReportTitle;
}  // namespace Prism

// The trench load page (page 2 of the load condition help).
namespace Trench {
inline const QString Heading = QStringLiteral("Information on Trench Loads:");
inline const QString Body = QStringLiteral(
    "Marston's load theory gives two load formulas: one for rigid pipe and one for flexible pipe.  The formula for "
    "flexible pipe is shown below.");
inline const QString Formula = QStringLiteral("Wc = Cd * w * Bd * Bc");
// Two columns on the help page: the first three lines at the left.
inline const QStringList WhereLines = {
    QStringLiteral("Wc = Trench Load, lbs / linear foot"),
    QStringLiteral("Cd = load coefficient"),
    QStringLiteral("w = unit weight of soil, lbs / ft^3"),
    QStringLiteral("Bc = pipe outside diameter, ft."),
    QStringLiteral("Bd = trench width, ft."),
};
inline const QString Reference =
    QStringLiteral(
        "For more information on the Trench Load, please see the discussion starting on page 9 in the "
        "Velmora report ") +
    ReportTitle;
}  // namespace Trench

// The backfill page.
namespace Mu {
inline const QString Heading = QStringLiteral("Information on Kappa-Mu:");
inline const QString Body =
    QStringLiteral(
        "The product kappa-mu is an input for the load coefficient, Cd, of the Trench Load.  The values "
        "listed are those of Figure 5 on page 12 of the Velmora report, ") +
    ReportTitle +
    QStringLiteral(
        ".  Cd is calculated with Equation 7 on page 11 of the report enclosed with this program; "
        "Equation 7 shows how kappa-mu influences Cd.  The report gives more information.");
}  // namespace Mu

// The impact factor page.
namespace Impact {
inline const QString Heading = QStringLiteral("Information on Impact Factors:");
inline const QString Body = QStringLiteral(
    "The Impact Factor, F', reflects the influence of dynamic loads caused by traffic at ground surface.  The "
    "influence of the Impact Factor on the Live Load is shown in the two equations below.");
}  // namespace Impact

// The types of live load page (page 2 of the live load help).
namespace LoadTypes {
inline const QString Heading = QStringLiteral("Information on Types Of Live Loads:");
inline const QString SingleWheel = QStringLiteral(
    "The Single Wheel and Custom options use Holl's and Newmark's integration of the Boussinesq equation for "
    "determining Cs in the following equation.");
inline const QString TwoTrucks = QStringLiteral(
    "The 2 Trucks Passing option assumes an Effective Length of 3 feet, a 6 foot axle, and 3 feet between the "
    "passing wheels.  The Live Load equation for this option is shown below.");
inline const QString H20 = QStringLiteral(
    "The H20 highway live load assumes two 16,000 pound concentrated loads, applied to two 18\" x 20\" areas: one "
    "over the point in question and the other 72\" away.");
inline const QString E80 = QStringLiteral(
    "The Cooper E-80 railway live load assumes 80,000 pounds applied to three 2' x 8' areas on 5' "
    "centers.");
inline const QString Airport = QStringLiteral(
    "The Airport live load assumes a 180,000 pound dual tandem gear assembly, with 26\" between tires and 66\" "
    "center-to-center between the fore and aft tires.");
inline const QString Reference =
    QStringLiteral(
        "For more information on H20, E80, or Airport live loads, please see the discussion starting on "
        "page 13 of the Velmora report, ") +
    ReportTitle;
}  // namespace LoadTypes

// The wheel load and effective length page (page 2 of the live load help).
namespace WheelLoad {
inline const QString Heading = QStringLiteral("Information on Wheel Load / Effective Length :");
inline const QString WheelHeading = QStringLiteral("Wheel Loads:");
inline const QString Wheel = QStringLiteral(
    "The standard H20 live load simulates a 20 ton truck.  Of its 40,000 pound load, 80% goes to the rear axle and "
    "20% to the front axle; the axles are 14 feet apart.  The 32,000 pound rear axle load is divided evenly into two "
    "16,000 pound wheel loads 6 feet apart, and the 8,000 pound front axle load into two 4,000 pound wheel loads 6 "
    "feet apart.");
inline const QString WheelReference = QStringLiteral(
    "For more information, please see Section 3.7 of AASHTO's Standard Specifications for Highway Bridges.");
inline const QString LengthHeading = QStringLiteral("Effective Length:");
inline const QString Length =
    QStringLiteral("The Single Wheel  and 2 Trucks Passing loads assume an Effective Length of 3 feet.");
inline const QString DefinitionIntro = QStringLiteral("The Effective Length is defined on page 189 of ") +
                                       SewerManualTitle + QStringLiteral(" as follows:");
inline const QString Definition = QStringLiteral(
    "\"the length over which the average load from surface traffic wheels produces nearly the same stress in the "
    "sewer pipe wall as does the actual wheel load, whose intensity varies from point to point.\"");
inline const QString Recommendation = QStringLiteral(
    "The manual recommends an Effective Length of 3 feet for sewer pipe longer than 3 feet, and the actual pipe "
    "length for shorter pipe.  For more information, please see the ASCE / WPCF Manual.");
}  // namespace WheelLoad

}  // namespace HelpText
