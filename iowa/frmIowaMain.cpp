/*
 * Builds the main screen, runs the start-up and sends each command to its dialog or calculation.
 * The constructor creates the rows before the menus and the key preview; Start then calls Load,
 * which fills the shared IOWA data and the row texts, and shows the window if the disclaimer lets
 * it. After that a row button or key reaches RowAction, whose row functions let a launcher work on
 * the data and, for rows 1 to 6, then rewrite the row from it. The labels do not follow the data
 * by themselves: a change appears once the matching Show function runs.
 */
#include "iowa/frmIowaMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "design/numtext.h"
#include "design/startvalues.h"
#include "design/units.h"
#include "help/frmAbout.h"
#include "help/frmContents.h"
#include "help/frmGloss.h"
#include "help/frmLogo.h"
#include "help/helppages.h"
#include "iowa/frmBedConst.h"
#include "iowa/frmDeflLim.h"
#include "iowa/frmEarthLd.h"
#include "iowa/frmLagFact.h"
#include "iowa/frmPipeStiff.h"
#include "iowa/frmSoilMod.h"
#include "iowa/prefs.h"
#include "platform/controls.h"
#include "loads/frmEarthLdParms.h"
#include "platform/fonts.h"
#include "platform/menurows.h"
#include "platform/menus.h"
#include "platform/qtext.h"
#include "platform/twips.h"
#include "loads/diameters.h"
#include "results/report.h"

namespace {

// Columns and rows of the screen, in twips.
constexpr int kTextLeft = 360;  // the instruction lines
constexpr int kTextWidth = 8880;
constexpr int kButtonLeft = 1080;  // the row buttons
constexpr int kButtonSize = 495;
constexpr int kDescLeft = 1800;       // description labels
constexpr int kDescWidth = 2700;      // rows 1 to 6
constexpr int kLongDescWidth = 6300;  // rows 7 and C, which have no value
constexpr int kValueLeft = 4650;      // value labels, right-aligned
constexpr int kValueWidth = 1200;
// The value column ends at 4650 + 1200 = 5850, so 120 twips part a number from its unit.
constexpr int kUnitLeft = 5970;  // unit labels, left-aligned
constexpr int kUnitWidth = 750;
constexpr int kFirstRowTop = 1440;
constexpr int kRowPitch = 570;
constexpr int kCommandGap = 150;  // rows 7 and C stand a little apart

// Rows count from 1 and share one pitch; rows 7 and C shift down by the gap. Row 1 lies at 1440,
// row 6 at 1440 + 5 * 570 = 4290, row 7 at 1440 + 6 * 570 + 150 = 5010 and row C, number 8, at
// 5580.
int RowTop(int row)
{
    const int index = row - 1;
    return kFirstRowTop + index * kRowPitch + (row >= frmIowaMain::RowExternalLoads ? kCommandGap : 0);
}

QString Pattern(float value, int decimals) { return ToQString(FormatPattern(value, decimals)); }

}  // namespace

// The design data is held by reference, so it must outlive the window.
frmIowaMain::frmIowaMain(IOWA& d, QWidget* parent) : QMainWindow(parent), d_(d)
{
    setObjectName(QStringLiteral("frmIowaMain"));
    setWindowTitle(QStringLiteral("Modified Iowa Formula"));
    // Resizable, with a minimise button and a close box but no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(ProgramIcon()));
    setFont(FormFont());

    // Must come before BuildRows, which places its controls on centralWidget().
    setCentralWidget(MakeMenuClient(this));

    BuildRows();
    BuildMenus();

    // The screen's key preview, owned by the screen.
    new KeyPreview(
        this, [this](QKeyEvent* e) { return KeyDown(e); }, nullptr, [this] { ShowHelp(); });
}

frmIowaMain::~frmIowaMain() = default;

void frmIowaMain::BuildRows()
{
    const MenuColumns columns{kTextLeft,  kTextWidth,     255,        kButtonLeft, kButtonSize, kDescLeft,
                              kDescWidth, kLongDescWidth, kValueLeft, kValueWidth, kUnitLeft,   kUnitWidth};
    const MenuLine lines[] = {
        {&lblIowaMainTitle1, "lblIowaMainTitle1",
         "Calculation of the Long-Term Deflection of buried flexible pipe using the Modified Iowa Formula.", 210},
        {&lblIowaMainFooter1, "lblIowaMainFooter1",
         "To modify a parameter, CLICK ON or TYPE the number of that parameter.", 600},
        {&lblIowaMainFooter2, "lblIowaMainFooter2",
         "To begin calculating, CLICK ON or TYPE the letter C.  PRESS F1 for Help.", 870},
    };
    // An entry gives the row's number, its button, its description and then its value and unit
    // labels. The members are passed by address so that BuildMenuRows can fill them in; they have
    // no usable value before that. Where a row has no value or no unit, null stands for both the
    // pointer and the name.
    const MenuRow rows[] = {
        {RowLagFactor, &btnPARM1, "btnPARM1", "1", &lblDescOfPARM1, "lblDescOfPARM1", "Deflection Lag Factor (DLF)",
         &lblPARM1, "lblPARM1", nullptr, nullptr},
        {RowBeddingK, &btnPARM2, "btnPARM2", "2", &lblDescOfPARM2, "lblDescOfPARM2", "Bedding Constant (K)", &lblPARM2,
         "lblPARM2", nullptr, nullptr},
        {RowPipeStiffness, &btnPARM3, "btnPARM3", "3", &lblDescOfPARM3, "lblDescOfPARM3", "Pipe Stiffness (PS)",
         &lblPARM3, "lblPARM3", &lblUnitsOfPARM3, "lblUnitsOfPARM3"},
        {RowSoilModulus, &btnPARM4, "btnPARM4", "4", &lblDescOfPARM4, "lblDescOfPARM4", "Soil Modulus (E')", &lblPARM4,
         "lblPARM4", &lblUnitsOfPARM4, "lblUnitsOfPARM4"},
        {RowDisplayOptions, &btnPARM5, "btnPARM5", "5", &lblDescOfPARM5, "lblDescOfPARM5", "Show External Load Values",
         &lblPARM5, "lblPARM5", nullptr, nullptr},
        {RowDeflLimit, &btnPARM6, "btnPARM6", "6", &lblDescOfPARM6, "lblDescOfPARM6", "Maximum Allowable Deflection",
         &lblPARM6, "lblPARM6", &lblUnitsOfPARM6, "lblUnitsOfPARM6"},
        {RowExternalLoads, &btnEarthLdParms, "btnEarthLdParms", "7", &lblDescOfEarthLdParms, "lblDescOfEarthLdParms",
         "External Load Parameters", nullptr, nullptr, nullptr, nullptr},
        {RowCalc, &btnCalcIowa, "btnCalcIowa", "C", &lblDescOfCalcIowa, "lblDescOfCalcIowa",
         "Execute Modified Iowa Formula with Entered External Loads", nullptr, nullptr, nullptr, nullptr},
    };
    BuildMenuRows(centralWidget(), columns, lines, rows, RowTop, [this](int row) { RowAction(row); });
    // Set once here because the percent sign depends on no option; ShowPipeStiffness and
    // ShowSoilModulus rewrite the units of rows 3 and 4.
    lblUnitsOfPARM6->setText(QStringLiteral("%"));

    // Tab order C, 1 .. 7: btnCalcIowa has the focus when the screen opens.
    SetMenuTabOrder({btnCalcIowa, btnPARM1, btnPARM2, btnPARM3, btnPARM4, btnPARM5, btnPARM6, btnEarthLdParms});
}

void frmIowaMain::BuildMenus()
{
    MenuNames names;
    names.file = QStringLiteral("mnuFilE");
    names.fileSeparator1 = QStringLiteral("mnuHyp1");
    MenuHandlers handlers;
    handlers.save = [this] { SavePreferences(d_, this); };
    handlers.print = [this] { PrintResultsCommand(d_, this); };
    handlers.newPage = [this] { NewPageToggle(); };
    // EndProgram is virtual and looked up when the command runs, so an override in a derived class
    // takes effect here too.
    handlers.exit = [this] { EndProgram(); };
    handlers.contents = [this] { ShowContents(this, this); };
    handlers.glossary = [this] { ShowGlossary(this, this); };
    handlers.about = [this] { ShowAbout(this, this); };

    // The returned actions are kept because later code changes two of them: RunActivate enables
    // mnuFilPrint and ShowNewPageMark sets the check of mnuFilNew. Both functions therefore need
    // BuildMenus to have run.
    const FileHelpMenus m = BuildFileHelpMenus(menuBar(), this, names, handlers);
    mnuFilE = m.file;
    mnuFilSave = m.save;
    mnuHyp1 = m.fileSeparator1;
    mnuFilPrint = m.print;
    mnuFilNew = m.newPage;
    mnuFilHyp2 = m.fileSeparator2;
    mnuFilExit = m.exit;
    mnuHelp = m.help;
    mnuHelCont = m.contents;
    mnuHelGloss = m.glossary;
    mnuHelHyp = m.helpSeparator;
    mnuHelAbout = m.about;
}

bool frmIowaMain::Start()
{
    if (!Load()) return false;
    show();
    // The screen takes the keyboard at once, also where no window manager
    // hands it over once the disclaimer has closed.
    activateWindow();
    btnCalcIowa->setFocus();
    // Called directly this first time, which sets the state of Print Results before the user can
    // open the menu.
    RunActivate();
    return true;
}

bool frmIowaMain::Load()
{
    // The top left corner of the screen, 9600 x 7200 twips.
    move(0, 0);
    resize(TwipsToPixels(9600), TwipsToPixels(7200));

    // The options must be in place before the rows are shown, because several texts are looked up
    // by them: row 2, for one, takes the table entry that OptBedding names.
    ReadPreferences(d_);
    SetStartValues(d_);
    // Two decimals here and three after row 1 has run: a factor of 1.5 reads 1.50 at first and
    // 1.500 later.
    ShowLagFactor(2);
    ShowBeddingK();
    ShowPipeStiffness();
    ShowSoilModulus();
    ShowLoadsChoice();
    ShowMaxDeflection();
    ShowNewPageMark();

    // Comes last, so the rows are complete when the answer decides whether Start shows the window.
    return ShowDisclaimer();
}

// Reads both values afresh, since a screen opened from here works on the same data and may have
// changed the number of diameters or the new-page setting.
void frmIowaMain::RunActivate()
{
    mnuFilPrint->setEnabled(d_.NumDiams != 0);
    ShowNewPageMark();
}

void frmIowaMain::ShowLagFactor(int decimals) { ShowRowValue(lblPARM1, Pattern(d_.LagFactor, decimals)); }

// OptBedding is an index into the table BeddingK, not the constant itself; the entry it selects is
// shown with three decimals.
void frmIowaMain::ShowBeddingK() { ShowRowValue(lblPARM2, Pattern(TableEntry(d_.BeddingK, d_.Opt(OptBedding)), 3)); }

void frmIowaMain::ShowPipeStiffness()
{
    // Unit and number are rewritten together, so that the label cannot keep the unit of an earlier
    // choice. Row 3 follows OptPSUnits and row 4 follows OptEUnits, so the two rows may show
    // different units.
    lblUnitsOfPARM3->setText(ToQString(TableEntry(d_.LoadUnitName, d_.Opt(OptPSUnits))));
    ShowRowValue(lblPARM3, Pattern(ShownPipeStiffness(d_), 0));
}

void frmIowaMain::ShowSoilModulus()
{
    lblUnitsOfPARM4->setText(ToQString(TableEntry(d_.LoadUnitName, d_.Opt(OptEUnits))));
    ShowRowValue(lblPARM4, Pattern(ShownSoilModulus(d_), 0));
}

void frmIowaMain::ShowLoadsChoice()
{
    ShowRowValue(lblPARM5, ToQString(TableEntry(d_.ShowLoadsName, d_.Opt(OptShowLoads))));
}

void frmIowaMain::ShowMaxDeflection() { ShowRowValue(lblPARM6, Pattern(d_.MaxDeflection, 1)); }

// Zero means off and any other value on. NewPageToggle keeps the same rule: a stored 2 counts as
// on and turns to 0.
void frmIowaMain::ShowNewPageMark() { mnuFilNew->setChecked(d_.NewPagePerTable != 0); }

void frmIowaMain::NewPageToggle()
{
    d_.NewPagePerTable = d_.NewPagePerTable == 0 ? 1 : 0;
    // Sets the mark from the stored value, so it agrees with the data even if the click has
    // already flipped it.
    ShowNewPageMark();
}

// A row function that opens a dialog returns after the dialog has closed, so the focus moves at
// the end and not while the dialog is open. An unknown number returns without any effect.
void frmIowaMain::RowAction(int row)
{
    switch (row) {
    case RowLagFactor:
        LagFactorRow();
        break;
    case RowBeddingK:
        BeddingKRow();
        break;
    case RowPipeStiffness:
        PipeStiffnessRow();
        break;
    case RowSoilModulus:
        SoilModulusRow();
        break;
    case RowDisplayOptions:
        DisplayOptionsRow();
        break;
    case RowDeflLimit:
        DeflLimitRow();
        break;
    case RowExternalLoads:
        ExternalLoadsRow();
        break;
    case RowCalc:
        CalculateRow();
        return;  // the focus stays where it is
    default:
        return;
    }
    if (btnCalcIowa->isVisible()) btnCalcIowa->setFocus();
}

// Each row function opens its dialog through its launcher and then rewrites
// its row.
void frmIowaMain::LagFactorRow()
{
    // The launcher edits LagFactor through a reference and also returns it, so this assignment
    // writes back the value already stored.
    d_.LagFactor = ChooseLagFactor(d_.LagFactor, this, this);
    ShowLagFactor(3);
}

void frmIowaMain::BeddingKRow()
{
    ChooseBeddingK(d_, this, this);
    ShowBeddingK();
}

void frmIowaMain::PipeStiffnessRow()
{
    ChoosePipeStiffness(d_, this, this);
    ShowPipeStiffness();
}

void frmIowaMain::SoilModulusRow()
{
    ChooseSoilModulus(d_, this, this);
    ShowSoilModulus();
}

void frmIowaMain::DisplayOptionsRow()
{
    // The launcher also recomputes the depths and diameters in the chosen units, but this screen
    // shows none of them, so row 5 is the one text to renew.
    ChooseDisplayOptions(d_, this, this);
    ShowLoadsChoice();
}

void frmIowaMain::DeflLimitRow()
{
    d_.MaxDeflection = ChooseDeflLimit(d_.MaxDeflection, this, this);
    ShowMaxDeflection();
}

// Row 7: the External Load Menu, with the file commands that live here.
void frmIowaMain::ExternalLoadsRow()
{
    ExternalLoadMenuCommands commands;
    commands.savePreferences = [this](QWidget* owner) { SavePreferences(d_, owner); };
    commands.endProgram = [this] { EndProgram(); };
    // The menu works on the same d_; this command lets a change of NewPagePerTable made there
    // reach the check mark here while the menu is still open.
    commands.newPageChanged = [this] { ShowNewPageMark(); };
    // The menu shows its own rows again; this screen's row 5 changes at once,
    // under the menu.
    commands.displayOptions = [this](frmEarthLdParms& menu) {
        // The menu is both owner and opener, so the dialog opens over it and not over this screen.
        // Row 5 needs its own call afterwards, because RunActivate renews only Print Results and
        // the new-page mark.
        ChooseDisplayOptions(d_, &menu, &menu);
        ShowLoadsChoice();
    };
    ShowExternalLoadMenu(d_, commands, this, this);
}

void frmIowaMain::CalculateRow() { CalculateCommand(d_, this, this); }

// A key that belongs to no row gives 0 from MenuRowOfKey, which skips RowAction.
bool frmIowaMain::KeyDown(QKeyEvent* event)
{
    // The row keys; the key goes on to the focused control all the same.
    if (const int row = MenuRowOfKey(event, RowCalc)) RowAction(row);
    return false;
}

void frmIowaMain::ShowHelp() { ShowIowaMainHelp(this, this); }

// The exit call returns to its caller: the event loop ends once control is back in it, so code
// that follows a call of EndProgram still runs.
void frmIowaMain::EndProgram()
{
    // Leaves the event loop: main returns, and nothing is saved on the way.
    QCoreApplication::exit(0);
}

// Closing this window ends the whole program, even if another window is still open.
void frmIowaMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    EndProgram();
}
