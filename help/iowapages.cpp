// The help pages of the main screen and its dialogs. All but the main
// screen's are text only: "Program Instructions:" with its lines, then the
// information section, and the button centred at the foot.
#include <QLabel>
#include <QPushButton>

#include "help/helppages.h"
#include "help/helptexts.h"

namespace {

constexpr int HeadLeft = 240;  // headings
constexpr int TextLeft = 480;  // lines and paragraphs, up to 240 twips from the right edge

// The 480 is twice HeadLeft, so a heading keeps 240 twips free on both sides. On the 7365-twip
// main page it is 6885 wide and ends at 7125.
int HeadWidth(const HelpPageForm& form) { return form.width - 480; }
// Lines end at the same right edge as the headings: 7365 - 480 - 240 is 6645, and 480 + 6645 is
// again 7125.
int TextWidth(const HelpPageForm& form) { return form.width - TextLeft - 240; }

// "Program Instructions:" and its lines, from the top; the last line.
QLabel* PlaceInstructions(HelpPage& page, const HelpPageForm& form, std::span<const char* const> lines)
{
    QLabel* item = page.Heading(QStringLiteral("Program Instructions:"), HeadLeft, 240, HeadWidth(form));
    // Each line is placed from the bottom of the label before it, so a taller line pushes the
    // later ones down. With no lines the heading itself is returned, and the caller can still
    // measure from it.
    for (const char* line : lines)
        item = page.Body(QString::fromUtf8(line), TextLeft, page.Below(item, 60), TextWidth(form));
    return item;
}

// A page of text: its instructions and its information section.
struct TextPage {
    // A span is a view and holds no text of its own, so the arrays behind a TextPage must outlive
    // it; the constexpr arrays at namespace scope below do.
    std::span<const char* const> instructions;
    InformationText information;
};

// The text is a template argument, not a parameter, so that each instance has the plain (page,
// form) signature that the rows of MainScreenHelpPages share with PlaceIowaMainHelp. The reference
// must bind to an object with static storage, which the constexpr pages below have.
template <const TextPage& Text>
void PlaceTextPage(HelpPage& page, const HelpPageForm& form)
{
    QLabel* item = PlaceInstructions(page, form, Text.instructions);
    const InformationText& information = Text.information;
    // The gap belongs to whatever comes next: 240 before the section, 60 between its heading and
    // the first paragraph, 120 between paragraphs. Without a title the first paragraph takes the
    // 240 itself, as on EarthLdPage.
    int gap = 240;
    if (information.title) {
        item = page.Heading(QString::fromUtf8(information.title), HeadLeft, page.Below(item, gap), HeadWidth(form));
        gap = 60;
    }
    for (const char* paragraph : information.paragraphs) {
        item = page.Body(QString::fromUtf8(paragraph), TextLeft, page.Below(item, gap), TextWidth(form));
        gap = 120;
    }
    // Null means that the page has no reference. The label is not kept in item, as nothing is
    // measured from it: the button after it is given a size but no position.
    if (information.referenceWords)
        page.Body(ReportReference(QString::fromUtf8(information.referenceWords)), TextLeft, page.Below(item, 240),
                  TextWidth(form));

    page.FootReturnButton(QString::fromUtf8(form.returnCaption), 1935, 495);
}

constexpr const char* LagFactInstructions[] = {
    "PRESS Escape to return to the Modified Iowa Formula Screen.",
    "To enter a new value, TYPE IN the value for the Deflection Lag Factor and CLICK ON Continue or PRESS Enter."};
constexpr TextPage LagFactPage{LagFactInstructions, LagFactorText::Information};

constexpr const char* BedConstInstructions[] = {
    "PRESS Escape to return to the Modified Iowa Formula Screen.",
    "SELECT one of the first seven options, which correspond to Bedding Angles 0 through 180, to automatically set "
    "the Pipe Bedding Constant (K) to the value shown.   Then CLICK ON Continue or PRESS Enter.",
    "SELECT the eighth option to enter your own Pipe Bedding Constant (K).  TYPE IN your value and then CLICK ON "
    "Continue or PRESS Enter."};
constexpr const char* BedConstParagraphs[] = {
    "The Pipe Bedding Constant (K) accounts for the response of the buried flexible pipe to the equal and opposite "
    "reaction of the bedding under the pipe to the load on the pipe.  K varies with the width and the angle of the "
    "bedding achieved in the installation.  As a general rule, a K of 0.100 is assumed with the Modified Iowa "
    "Formula."};
// The reference words end in a comma and a blank because they are not shown as they stand:
// PlaceTextPage passes them through ReportReference first.
constexpr TextPage BedConstPage{BedConstInstructions,
                                {"Information on the Pipe Bedding Constant:", BedConstParagraphs,
                                 "See pages 18 - 19 in the Velmora technical report, "}};

constexpr const char* PipeStiffInstructions[] = {
    "PRESS Escape to return to the Modified Iowa Formula Screen.",
    "SELECT the option button corresponding to the units you prefer.",
    "The two pull-down lists offer a quick means of entering a Pipe Stiffness.  First Step: CLICK ON the underscored "
    "arrow to pull-down the list.  Second Step: CLICK ON the Pipe Stiffness of your choice.  Third Step: CLICK ON "
    "Continue or PRESS Enter.",
    "To enter your own Pipe Stiffness, TYPE IN the value and CLICK ON Continue or PRESS Enter."};
constexpr TextPage PipeStiffPage{PipeStiffInstructions, PipeStiffnessText::Information};

constexpr const char* SoilModInstructions[] = {
    "PRESS Escape to return to the Modified Iowa Formula Screen.",
    "SELECT the option button corresponding to the units you prefer.",
    "To enter a new value, TYPE IN the value for the Modulus of Soil Reaction and CLICK ON Continue or PRESS Enter."};
constexpr TextPage SoilModPage{SoilModInstructions, SoilModulusText::Information};

constexpr const char* DefLimInstructions[] = {
    "PRESS Escape to return to the Modified Iowa Formula Screen.",
    "To enter a new value, TYPE IN the value for the Maximum Allowable Deflection and CLICK ON Continue or PRESS "
    "Enter."};
constexpr TextPage DefLimPage{DefLimInstructions, DeflLimitText::Information};

// The display options page has no information heading and no reference.
constexpr const char* EarthLdInstructions[] = {
    "PRESS Escape to return to the screen you came from: the Modified Iowa Formula Screen or the External Load Menu "
    "Screen.",
    "SELECT the option buttons corresponding to the units you prefer."};
// The options are quoted as the program has always quoted them, not letter for letter as their captions read.
constexpr const char* EarthLdParagraphs[] = {
    "Selecting the first option button, 'YES (Deflections are Displayed and, YES, External Loads are Displayed.)', "
    "will result in the Long-Term Deflections and the External Loads being calculated when 'C' or 'N' is chosen.  "
    "The calculated External Load is the sum of the Dead Load and the Live Load.",
    "Selecting the second option button, 'NO (Deflections are Displayed.  NO External Loads are Displayed.)', will "
    "result in only Long-Term Deflections being calculated when 'C' or 'N' is chosen.",
    "Selecting the third option button, 'ONLY (External Loads are ONLY Displayed)', will result in only the External "
    "Loads being calculated when 'C' or 'N' is chosen.  The calculated External Load is the sum of the Dead Load and "
    "the Live Load."};
constexpr TextPage EarthLdPage{EarthLdInstructions, {nullptr, EarthLdParagraphs}};

// The main screen's page: the Modified Iowa formula, what its symbols stand
// for, and the button beside the lower part of that list.
constexpr const char* IowaMainInstructions[] = {"To change a parameter, CLICK ON or TYPE the number of that parameter.",
                                                "To begin calculating, CLICK ON or TYPE the letter C.",
                                                "The pull-down menu offers other program operations."};

void PlaceIowaMainHelp(HelpPage& page, const HelpPageForm& form)
{
    using namespace IowaFormulaText;
    QLabel* item = PlaceInstructions(page, form, IowaMainInstructions);
    item = page.Heading(QString::fromUtf8(Title), HeadLeft, page.Below(item, 240), HeadWidth(form));
    item = page.Body(QString::fromUtf8(Intro), TextLeft, page.Below(item, 60), TextWidth(form));

    // The formula's width is known once it has been made, so it is placed at TextLeft first and
    // then centred. The centring works in pixels, not twips, and needs the page to have its final
    // width by now: on a page 491 pixels wide a formula of 301 goes to x = 95. Its y stays as
    // placed.
    Fraction* formula = page.AddFraction(Lhs, Numerator, Denominator, TextLeft, page.Below(item, 180));
    formula->move((page.width() - formula->width()) / 2, formula->y());

    item = page.Body(QString::fromUtf8(Where), TextLeft, page.Below(formula, 180), 1200);
    QLabel* firstOfLower = nullptr;
    int row = 0;
    // The terms follow "Where:" by 60 twips and one another by 30. The fourth is remembered for
    // the button, so Terms must hold at least four entries; with fewer, firstOfLower would still
    // be null when its y is read.
    for (const char* term : Terms) {
        item = page.Body(QString::fromUtf8(term), 960, page.Below(item, row == 0 ? 60 : 30), 3600);
        if (++row == 4) firstOfLower = item;
    }
    // A widget's y is in pixels and ReturnButton takes twips, 15 to the pixel. The button starts
    // at 7365 - 240 - 1935 = 5190, clear of the terms, which end at 960 + 3600 = 4560.
    page.ReturnButton(QString::fromUtf8(form.returnCaption), form.width - 240 - 1935, firstOfLower->y() * 15, 1935,
                      495);

    page.Body(ReportReference(QString::fromUtf8(ReferenceWords)), TextLeft, page.Below(item, 240), TextWidth(form));
}

}  // namespace

std::span<const HelpPageForm> MainScreenHelpPages()
{
    // The rows are static because the returned span refers to them after the function has ended.
    // The first number of a row is the width the placing functions read as form.width, the second
    // the height, both in twips.
    static const HelpPageForm rows[] = {
        {"frmIowaMain_Help", "MODIFIED IOWA FORMULA - HELP", 7365, 6600, "Return to Program", PlaceIowaMainHelp},
        {"frmLagFact_Help", "Deflection Lag Factor (DLF) - HELP", 9075, 6210, "Return to Program",
         PlaceTextPage<LagFactPage>},
        {"frmBedConst_Help", "Pipe Bedding Constant (K) - HELP", 8490, 5250, "Return to Program",
         PlaceTextPage<BedConstPage>},
        {"frmPipeStiff_Help", "Pipe Stiffness (PS) - HELP", 8265, 5310, "Return to Program",
         PlaceTextPage<PipeStiffPage>},
        {"frmSoilMod_Help", "Modulus of Soil Reaction, E' - HELP", 7815, 4950, "Return to Program",
         PlaceTextPage<SoilModPage>},
        {"frmDefLim_Help", "Maximum Allowable Deflection, % - HELP", 7365, 5340, "Return To Program",
         PlaceTextPage<DefLimPage>},
        {"frmEarthLd_Help", "External Load Values and Display Units - HELP", 7905, 4980, "Return to Program",
         PlaceTextPage<EarthLdPage>},
    };
    return rows;
}
