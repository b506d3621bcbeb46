/*
 * Runs the glossary: a list of terms, a lookup from the chosen term to its definition page, and
 * the modal dialog that ties them together. The list box is filled from the term table in table
 * order, so a row number in the box is also an index into the table. Choosing a row builds the
 * page named there, shows it over the glossary and destroys it when it closes.
 */
#include "help/frmGloss.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <utility>

#include "help/helppage.h"
#include "help/helppages.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/twips.h"

// The table is built on the first call and shared by later ones, so the returned reference stays
// valid while the program runs.
const std::vector<GlossaryTerm>& GlossaryTerms()
{
    // Row order matters: row 2, "Allowable Deflection", must remain terms[2] for the click to open
    // frmDefLim_HelpG. Sorting the list box on its own would open wrong pages. Each page name has
    // to be one that FindHelpPage knows, or choosing the term does nothing.
    static const std::vector<GlossaryTerm> terms = {
        {QStringLiteral("2 Trucks Passing Live Load"), QStringLiteral("frmLiveMenu_Help2G")},
        {QStringLiteral("Airport Live Load"), QStringLiteral("frmLiveMenu_Help2G")},
        {QStringLiteral("Allowable Deflection"), QStringLiteral("frmDefLim_HelpG")},
        {QStringLiteral("Custom Live Load"), QStringLiteral("frmLiveMenu_Help2G")},
        {QStringLiteral("Deflection Lag Factor"), QStringLiteral("frmLagFact_HelpG")},
        {QStringLiteral("Deflection Limit"), QStringLiteral("frmDefLim_HelpG")},
        {QStringLiteral("E'"), QStringLiteral("frmSoilMod_HelpG")},
        {QStringLiteral("E80 Railway Loading"), QStringLiteral("frmLiveMenu_Help2G")},
        {QStringLiteral("Effective Length"), QStringLiteral("frmLiveMenu_Help3G")},
        {QStringLiteral("H20 Highway Loading"), QStringLiteral("frmLiveMenu_Help2G")},
        {QStringLiteral("Impact Factor"), QStringLiteral("frmImpact_HelpG")},
        {QStringLiteral("Iowa Formula"), QStringLiteral("frmIowaMain_HelpG")},
        {QStringLiteral("Kappa-Mu"), QStringLiteral("frmMu_HelpG")},
        {QStringLiteral("Lag Factor"), QStringLiteral("frmLagFact_HelpG")},
        {QStringLiteral("Marston's Load Formula"), QStringLiteral("frmELoadInfo_Help3G")},
        {QStringLiteral("Maximum Allowable Deflection"), QStringLiteral("frmDefLim_HelpG")},
        {QStringLiteral("Modified Iowa Formula"), QStringLiteral("frmIowaMain_HelpG")},
        {QStringLiteral("Modulus of Soil Reaction, E'"), QStringLiteral("frmSoilMod_HelpG")},
        {QStringLiteral("Pipe Stiffness"), QStringLiteral("frmPipeStiff_HelpG")},
        {QStringLiteral("Prism Load, Wp"), QStringLiteral("frmELoadInfo_Help2G")},
        {QStringLiteral("Single Wheel Live Load"), QStringLiteral("frmLiveMenu_Help2G")},
        {QStringLiteral("Soil Stiffness, E'"), QStringLiteral("frmSoilMod_HelpG")},
        {QStringLiteral("Trench Load, Wc"), QStringLiteral("frmELoadInfo_Help3G")},
        {QStringLiteral("Wc, Trench Load"), QStringLiteral("frmELoadInfo_Help3G")},
        {QStringLiteral("Wheel Loads"), QStringLiteral("frmLiveMenu_Help3G")},
        {QStringLiteral("Wp, Prism Load"), QStringLiteral("frmELoadInfo_Help2G")},
    };
    return terms;
}

std::unique_ptr<Form> MakeDefinitionPage(const QString& page, QWidget* parent)
{
    // The UTF-8 bytes are a temporary that lasts only until this statement ends, so the pointer
    // must not be kept beyond the lookup.
    const HelpPageForm* form = FindHelpPage(page.toUtf8().constData());
    if (!form) return nullptr;
    return std::make_unique<HelpPage>(*form, parent);
}

frmGloss::frmGloss(QWidget* parent)
    : Dialog(QStringLiteral("frmGloss"), QStringLiteral("Glossary"), 3855, 5895, {}, parent)
{
    FillBackground(QColor(255, 255, 128));
    SetOuterSizeTwips(3855, 5895);
    // At 165, 1065 twips from the top left corner of the screen.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Without a screen the corner falls back to (0, 0). Adding the screen's own corner keeps the
    // dialog on the parent's monitor when that is not the primary one.
    const QPoint corner = screen ? screen->geometry().topLeft() : QPoint();
    move(corner + QPoint(TwipsToPixels(165), TwipsToPixels(1065)));

    LabelStyle plain;
    plain.align = Qt::AlignLeft | Qt::AlignTop;
    plain.wordWrap = true;
    plain.font = FormFont(false);
    Label1 = MakeLabel(this, QStringLiteral("Label1"),
                       QStringLiteral("CLICK ON the term you would like more information about.  When finished with "
                                      "the Glossary, CLICK on 'Return To Program.'"),
                       240, 240, 3255, 615, plain);

    ButtonStyle pressedByEnter;
    pressedByEnter.autoDefault = true;  // Enter presses it while it has the focus
    btnReturn = MakeButton(this, QStringLiteral("btnReturn"), QStringLiteral("Return To Program"), 960, 5040, 1935, 615,
                           pressedByEnter);
    // Makes Esc act as this button, so both ways out run the same CloseForm.
    SetCancelButton(btnReturn);
    connect(btnReturn, &QPushButton::clicked, this, [this] { CloseForm(); });

    lstGlossary = new SimpleComboBox(this);
    lstGlossary->setObjectName(QStringLiteral("lstGlossary"));
    PlaceTwips(lstGlossary, 240, 1200, 3255, 3495);
    // Mouse or arrow selection and Enter share one handler. Enter is needed as well because it can
    // reopen the entry already selected, where the selection does not change.
    lstGlossary->Click = [this] { ShowSelectedTerm(); };
    lstGlossary->EnterPressed = [this] { ShowSelectedTerm(); };

    setTabOrder(btnReturn, lstGlossary);
    // Focus starts on the button, so Enter pressed straight after opening leaves the glossary
    // instead of opening a term.
    btnReturn->setFocus();

    // Load
    for (const GlossaryTerm& entry : GlossaryTerms()) lstGlossary->AddItem(entry.term);
}

void frmGloss::ShowSelectedTerm()
{
    // A negative index means that no entry is selected. The upper check keeps the table access in
    // range should the box ever hold more rows than the table.
    const int index = lstGlossary->ListIndex();
    const auto& terms = GlossaryTerms();
    if (index < 0 || index >= int(terms.size())) return;
    // The unique_ptr owns the page although the glossary is its Qt parent: deleting a child
    // removes it from its parent, so it is not deleted twice. The page must outlive ShowModal,
    // which only borrows it.
    const std::unique_ptr<Form> page = MakeDefinitionPage(terms[size_t(index)].page, this);
    if (!page) return;
    ShowModal(page.get(), this);
    ReturnFocusTo(this);
}

void ShowGlossary(Activatable* opener, QWidget* parent)
{
    {
        // The inner block destroys the glossary before focus is handed back to the parent below.
        frmGloss glossary(parent);
        ShowModal(&glossary, opener);
    }
    ReturnFocusTo(parent);
}
