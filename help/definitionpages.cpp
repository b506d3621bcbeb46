// The glossary's definition pages: the texts of help pages without their
// instructions, in one column with 240-twip margins and the button centred at
// the foot. The two that are a live load page 2 under another name stand with
// that page (help/loadpages.cpp).
#include <QLabel>

#include "help/helppages.h"
#include "help/helptexts.h"

namespace {

constexpr int Left = 240;
constexpr int Indent = 240;  // the indent of formulas and "Where:" lines

int Width(const HelpPageForm& form) { return form.width - 2 * Left; }

void PlaceReturnButton(HelpPage& page, const HelpPageForm& form)
{
    page.FootReturnButton(QString::fromUtf8(form.returnCaption), 1935, 375);
}

// A page of text: an information section.
template <const InformationText& Text>
void PlaceTextPage(HelpPage& page, const HelpPageForm& form)
{
    QLabel* item = page.Heading(QString::fromUtf8(Text.title), Left, 240, Width(form));
    for (const char* paragraph : Text.paragraphs)
        item = page.Body(QString::fromUtf8(paragraph), Left, page.Below(item, 120), Width(form));
    if (Text.referenceWords)
        page.Body(ReportReference(QString::fromUtf8(Text.referenceWords)), Left, page.Below(item, 120), Width(form));
    PlaceReturnButton(page, form);
}

// The prism and the trench load: a title, an introduction, the formula, the
// "Where:" lines one under another and a last paragraph.
struct LoadDefinitionText {
    const char* title;
    const char* intro;
    const char* formula;
    const char* where;
    std::span<const char* const> terms;
    const char* last;  // the closing paragraph or the reference
};

constexpr LoadDefinitionText PrismText{PrismLoadText::Title, PrismLoadText::Intro, PrismLoadText::Formula,
                                       PrismLoadText::Where, PrismLoadText::Terms, PrismLoadText::Closing};
constexpr LoadDefinitionText TrenchText{TrenchLoadText::Title, TrenchLoadText::Intro, TrenchLoadText::Formula,
                                        TrenchLoadText::Where, TrenchLoadText::Terms, TrenchLoadText::Reference};

template <const LoadDefinitionText& Text>
void PlaceLoadPage(HelpPage& page, const HelpPageForm& form)
{
    const int width = Width(form);
    QLabel* item = page.Heading(QString::fromUtf8(Text.title), Left, 240, width);
    item = page.Body(QString::fromUtf8(Text.intro), Left, page.Below(item, 120), width);
    item = page.Body(QString::fromUtf8(Text.formula), Left + Indent, page.Below(item, 180), width - Indent);
    item = page.Body(QString::fromUtf8(Text.where), Left, page.Below(item, 180), width);
    for (const char* term : Text.terms)
        item = page.Body(QString::fromUtf8(term), Left + Indent, page.Below(item), width - Indent);
    page.Body(QString::fromUtf8(Text.last), Left, page.Below(item, 180), width);
    PlaceReturnButton(page, form);
}

// The Modified Iowa formula.
void PlaceIowaFormulaPage(HelpPage& page, const HelpPageForm& form)
{
    using namespace IowaFormulaText;
    const int width = Width(form);
    QLabel* item = page.Heading(QString::fromUtf8(Title), Left, 240, width);
    item = page.Body(QString::fromUtf8(Intro), Left, page.Below(item, 120), width);
    Fraction* formula = page.AddFraction(Lhs, Numerator, Denominator, Left, page.Below(item, 180));
    item = page.Body(QString::fromUtf8(Where), Left, page.Below(formula, 180), width);
    for (const char* term : Terms)
        item = page.Body(QString::fromUtf8(term), Left + Indent, page.Below(item), width - Indent);
    page.Body(ReportReference(QString::fromUtf8(ReferenceWords)), Left, page.Below(item, 120), width);
    PlaceReturnButton(page, form);
}

// The impact factor: the single wheel equation, the 2 trucks equation, then
// what their symbols stand for.
void PlaceImpactPage(HelpPage& page, const HelpPageForm& form)
{
    using namespace LiveLoadText;
    const int width = Width(form);
    QWidget* item = page.Heading(QString::fromUtf8(ImpactText::Title), Left, 240, width);
    item = page.Body(QString::fromUtf8(ImpactText::Intro), Left, page.Below(item, 120), width);
    item = page.Body(QString::fromUtf8(WheelIntro), Left, page.Below(item, 120), width);
    item = page.AddFraction(Lhs, WheelNumerator, WheelDenominator, Left + Indent, page.Below(item, 90));
    item = page.Body(QString::fromUtf8(TrucksIntro), Left, page.Below(item, 120), width);
    item = page.AddFraction(Lhs, TrucksRight, FormulaLine(), Left + Indent, page.Below(item, 90));
    item = page.Body(QString::fromUtf8(Where), Left, page.Below(item, 120), width);
    for (const char* term : {Wsc, Cs, P, Cl, F})
        item = page.Body(QString::fromUtf8(term), Left + Indent, page.Below(item), width - Indent);
    PlaceReturnButton(page, form);
}

}  // namespace

std::span<const HelpPageForm> DefinitionPages()
{
    static const HelpPageForm rows[] = {
        {"frmDefLim_HelpG", "Glossary", 5160, 4785, "Return To Glossary", PlaceTextPage<DeflLimitText::Information>},
        {"frmELoadInfo_Help2G", "Glossary", 5370, 5595, "Return To Glossary", PlaceLoadPage<PrismText>},
        {"frmELoadInfo_Help3G", "Glossary", 4695, 5760, "Return To Glossary", PlaceLoadPage<TrenchText>},
        {"frmImpact_HelpG", "Glossary", 4995, 6330, "Return To Glossary", PlaceImpactPage},
        {"frmIowaMain_HelpG", "Glossary", 4920, 6030, "Return to Glossary", PlaceIowaFormulaPage},
        {"frmLagFact_HelpG", "Glossary", 5280, 6615, "Return to Glossary", PlaceTextPage<LagFactorText::Information>},
        {"frmMu_HelpG", "Glossary", 4185, 4110, "Return To Glossary", PlaceTextPage<KappaMuText::Information>},
        {"frmPipeStiff_HelpG", "Glossary", 4155, 3585, "Return to Glossary",
         PlaceTextPage<PipeStiffnessText::Information>},
        {"frmSoilMod_HelpG", "Glossary", 4755, 3915, "Return to Glossary",
         PlaceTextPage<SoilModulusText::GlossaryInformation>},
    };
    return rows;
}
