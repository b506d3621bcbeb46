#include "loads/frmEarthLdParms.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <memory>

#include "design/numtext.h"
#include "help/frmAbout.h"
#include "help/frmContents.h"
#include "help/frmGloss.h"
#include "help/helppages.h"
#include "platform/controls.h"
#include "platform/menurows.h"
#include "platform/menus.h"
#include "platform/twips.h"
#include "platform/qtext.h"
#include "loads/diameters.h"
#include "loads/frmDepthX.h"
#include "loads/frmELoadInfo.h"
#include "loads/frmLiveMenu.h"
#include "loads/frmMu.h"
#include "results/dispatch.h"
#include "results/report.h"

namespace {

// Columns and rows of the client area, in twips. The button and description
// columns are the main screen's; the value and unit columns stand further
// right, for the longer descriptions of this screen.
constexpr int kTextLeft = 360;  // the instruction lines
constexpr int kTextWidth = 8880;
constexpr int kButtonLeft = 1080;  // the row buttons
constexpr int kButtonSize = 495;
constexpr int kDescLeft = 1800;       // description labels
constexpr int kDescWidth = 3300;      // rows with a value
// These labels run from 1800 to 8100 twips, across the value and unit columns, so a row given this
// width must have neither a value nor a unit label.
constexpr int kLongDescWidth = 6300;  // rows 7, N and C, which have none
constexpr int kValueLeft = 5580;      // value labels, right-aligned
constexpr int kValueWidth = 1500;
// Starts just right of the descriptions, which end at 1800 + 3300 = 5100.
constexpr int kDepthLeft = 5160;  // lblXH, wider than the other values
constexpr int kUnitLeft = 7200;   // unit labels, left-aligned
constexpr int kUnitWidth = 1200;
constexpr int kFirstRowTop = 1320;
constexpr int kRowPitch = 555;
constexpr int kLineHeight = 255;    // the live-load line under row 3
// The next button starts 555 + 330 = 885 twips below row 3's. The button and the line under it
// take 495 + 255 = 750 of that, which leaves a gap of 135.
constexpr int kLiveLineStep = 330;  // what the line adds below row 3
constexpr int kCommandGap = 150;    // rows 7, N and C stand a little apart

// Rows count from 1, and the extra gaps add up going down. Row 3 is at 1320 + 2 * 555 = 2430, row
// 4 at 1320 + 3 * 555 + 330 = 3315, and row 9 at 1320 + 8 * 555 + 330 + 150 = 6240. Its button
// then ends at 6735, inside the 7200 twips of client height that Load sets.
int RowTop(int row)
{
    int top = kFirstRowTop + (row - 1) * kRowPitch;
    if (row > frmEarthLdParms::RowLiveLoad) top += kLiveLineStep;
    if (row >= frmEarthLdParms::RowIowaParms) top += kCommandGap;
    return top;
}

QString Text(const std::string& text) { return ToQString(text); }

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace

// The client area, as grey as a menu screen's client is made. Its colours are
// its class's, set once, not a palette of its own: the style keeps a picture
// of each button it draws, named by the palette it is drawn with, and a
// palette set on a widget is a new one for every menu made. Each opening
// then drew its row buttons anew into the style's picture cache, whose index
// keeps the name of every picture it lets go (some 2.5 KB an opening, for as
// long as the program runs). With one palette for every opening, the
// pictures drawn for the first serve them all.
class EarthLoadMenuClient : public QWidget {
    Q_OBJECT
public:
    explicit EarthLoadMenuClient(QWidget* parent) : QWidget(parent)
    {
        [[maybe_unused]] static const bool coloured = [] {
            const std::unique_ptr<QWidget> made(MakeMenuClient(nullptr));
            QPalette grey = made->palette();
            grey.setResolveMask(0);  // the class's own colours, not changes to another palette
            QApplication::setPalette(grey, staticMetaObject.className());
            return true;
        }();
        setObjectName(QStringLiteral("client"));
        setAutoFillBackground(true);
    }
};

ValueAndUnit LoadConditionTexts(const IOWA& d)
{
    return {Text(TableEntry(d.LoadConditionName, d.Opt(OptLoadCondition))),
            Text(TableEntry(d.LoadUnitName, d.Opt(OptLoadUnits)))};
}

ValueAndUnit BackfillTexts(const IOWA& d)
{
    const int unit = d.Opt(OptUnitWtUnits);
    // The conversion is for display only: the stored weight keeps its own unit, and the rounding
    // to a whole number happens in the text alone.
    const float shown = TableEntry(d.BackfillUnitWt, d.Opt(OptBackfill)) * TableEntry(d.UnitWtFactor, unit);
    return {Text(FormatPattern(shown, 0)), Text(TableEntry(d.UnitWtName, unit))};
}

LiveLoadTexts LiveLoadRowTexts(const IOWA& d)
{
    LiveLoadTexts t;
    t.yesNo = Text(TableEntry(d.YesNoName, d.Opt(OptLiveLoad)));
    if (d.Opt(OptLiveLoad) != LiveLoadYes) {
        t.description = QStringLiteral("Additional Live Load");
        return t;
    }
    const int type = d.Opt(OptLiveLoadType);
    t.description =
        QStringLiteral("Additional Live Load (") + Text(TableEntry(d.LiveLoadName, type)) + QStringLiteral(")");
    if (d.Opt(OptLoadMotion) == LoadMotionStatic) t.lineDescription = QStringLiteral("Static Live Load");
    else if (d.Opt(OptLoadMotion) == LoadMotionMoving) t.lineDescription = QStringLiteral("Moving Live Load");

    const bool standardLoading = type == LiveLoadH20 || type == LiveLoadE80 || type == LiveLoadAirport;
    const bool wheelLoad = type == LiveLoadSingleWheel || type == LiveLoadTwoTrucks || type == LiveLoadCustom;
    if (standardLoading) t.lineDescription = QStringLiteral("Moving Live Load");
    if (wheelLoad) {
        const int unit = d.Opt(OptWheelUnits);
        t.lineUnit = Text(TableEntry(d.WheelUnitName, unit));
        const double factor = TableEntry(d.WheelUnitFactor, unit);
        if (factor != 0) t.lineValue = Text(FormatPattern(d.WheelLoadLb[1] / factor, 0));
    }
    return t;
}

QString DiamUnitsText(const IOWA& d) { return Text(TableEntry(d.DiamUnitName, d.Opt(OptDiamUnits))); }

QString DepthUnitsText(const IOWA& d) { return Text(TableEntry(d.DepthUnitName, d.Opt(OptDepthUnits))); }

ValueAndUnit DepthRangeTexts(const IOWA& d)
{
    QStringList parts;
    // DepthDisp is used from index 1, in the order start, stop, increment. Depths of 2, 10 and 1
    // read "2.00 / 10.00 / 1.00".
    for (int k = 1; k <= 3; ++k) parts << Text(FormatPattern(d.DepthDisp[k], 2));
    return {parts.join(QStringLiteral(" / ")), DepthUnitsText(d)};
}

frmEarthLdParms::frmEarthLdParms(IOWA& d, ExternalLoadMenuCommands commands, QWidget* parent)
    : Dialog(QStringLiteral("frmEarthLdParms"), QStringLiteral("External Load Menu"), 9600, 7200, ShowEarthLdParmsHelp,
             parent),
      d_(d),
      commands_(std::move(commands))
{
    // The menu bar on top, the client area with the rows below it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(new QMenuBar(this));
    auto* client = new EarthLoadMenuClient(this);
    layout->addWidget(client);

    BuildRows(client);
    BuildMenus();
    RegisterExternalLoadMenu(this);
    Load();
}

void frmEarthLdParms::BuildRows(QWidget* client)
{
    const MenuColumns columns{kTextLeft,  kTextWidth,     kLineHeight, kButtonLeft, kButtonSize, kDescLeft,
                              kDescWidth, kLongDescWidth, kValueLeft,  kValueWidth, kUnitLeft,   kUnitWidth};
    const MenuLine lines[] = {
        {&Label1, "Label1", "Calculation of External Loads for use in the Modified Iowa Formula.", 210},
        {&Label3, "Label3", "To modify a parameter, CLICK ON or TYPE the number of that parameter.", 600},
        // The blank before the full stop is the program's own: keep it.
        {&Label4, "Label4", "To begin calculating, CLICK ON or TYPE the letter N or C .  PRESS F1 for Help.", 870},
    };
    const MenuRow rows[] = {
        {RowLoadCondition, &btnParam1, "btnParam1", "1", &lblDescOfParam1, "lblDescOfParam1",
         "External Load Conditions", &lblParam1, "lblParam1", &lblUnitsOfParam1, "lblUnitsOfParam1"},
        {RowBackfill, &btnNParam2, "btnNParam2", "2", &lblDescOfNParam2, "lblDescOfNParam2", "Weight of Backfill",
         &lblNParam2, "lblNParam2", &lblUnitsOfNParam2, "lblUnitsOfNParam2"},
        {RowLiveLoad, &btnParam3, "btnParam3", "3", &lblDescOfParam3, "lblDescOfParam3", "", &lblParam3, "lblParam3",
         nullptr, nullptr},
        {RowDiamUnits, &btnParam4, "btnParam4", "4", &lblDescOfParam4, "lblDescOfParam4", "Pipe Dimension Units",
         &lblParam4, "lblParam4", nullptr, nullptr},
        {RowDepthUnits, &btnParam5, "btnParam5", "5", &lblDescOfParam5, "lblDescOfParam5", "Burial Depth Units",
         &lblParam5, "lblParam5", nullptr, nullptr},
        // lblXH, wider than the other values, reaches further left to the same right edge.
        {RowDepthRange, &btnXH, "btnXH", "6", &lblDescOfXH, "lblDescOfXH", "Depth of Burial  (Start, Stop, Increment)",
         &lblXH, "lblXH", &lblUnitsOfXH, "lblUnitsOfXH", kDepthLeft},
        {RowIowaParms, &btnIowaParms, "btnIowaParms", "7", &lblDescOfIowaParms, "lblDescOfIowaParms",
         "Iowa Formula Parameters", nullptr, nullptr, nullptr, nullptr},
        {RowNewDiameters, &btnNewDiameters, "btnNewDiameters", " N", &lblDescOfNewDiameters, "lblDescOfNewDiameters",
         "Enter New Outside Diameters", nullptr, nullptr, nullptr, nullptr},
        {RowCalc, &btnCalcIowa, "btnCalcIowa", "C", &lblDescOfCalcIowa, "lblDescOfCalcIowa",
         "Execute with Entered Diameters", nullptr, nullptr, nullptr, nullptr},
    };
    BuildMenuRows(client, columns, lines, rows, RowTop, [this](int row) { RowAction(row); });

    // The live-load line, right under row 3 and in its columns.
    const int lineTop = RowTop(RowLiveLoad) + kButtonSize;
    lblDescOfDLL = MakeLabel(client, QStringLiteral("lblDescOfDLL"), QString(), kDescLeft, lineTop, kDescWidth,
                             kLineHeight, kLeft);
    lblDLL =
        MakeLabel(client, QStringLiteral("lblDLL"), QString(), kValueLeft, lineTop, kValueWidth, kLineHeight, kRight);
    lblUnitsOfDLL = MakeLabel(client, QStringLiteral("lblUnitsOfDLL"), QString(), kUnitLeft, lineTop, kUnitWidth,
                              kLineHeight, kLeft);
    KeepValueColumn(lblDLL, lblDescOfDLL, lblUnitsOfDLL, columns);

    // Tab order C, 1 .. 7, N: btnCalcIowa has the focus when the menu opens.
    SetMenuTabOrder(
        {btnCalcIowa, btnParam1, btnNParam2, btnParam3, btnParam4, btnParam5, btnXH, btnIowaParms, btnNewDiameters});
}

void frmEarthLdParms::BuildMenus()
{
    // The handlers look at commands_ when the item is chosen, not while the menus are being built.
    MenuHandlers handlers;
    handlers.save = [this] {
        if (commands_.savePreferences) commands_.savePreferences(this);
    };
    handlers.print = [this] { PrintResultsCommand(d_, this); };
    handlers.newPage = [this] { NewPageToggle(); };
    handlers.exit = [this] {
        if (commands_.endProgram) commands_.endProgram();
    };
    handlers.contents = [this] { ShowContents(this, this); };
    handlers.glossary = [this] { ShowGlossary(this, this); };
    handlers.about = [this] { ShowAbout(this, this); };

    const FileHelpMenus m =
        BuildFileHelpMenus(qobject_cast<QMenuBar*>(layout()->menuBar()), this, MenuNames{}, handlers);
    mnuFile = m.file;
    mnuFilSave = m.save;
    mnuFilHyp1 = m.fileSeparator1;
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

// The menu's Load: every row from the design data, in the order of the rows.
void frmEarthLdParms::Load()
{
    // The top left corner of the screen: the same place as the main screen,
    // whose size it has.
    move(0, 0);

    ShowLoadConditionRow();
    ShowBackfillRow();
    ShowLiveLoadRows();
    ShowUnitRows();
    ShowDepthRow();
    ShowNewPageMark();
}

// Load does not set the state of Print Results; it is set here, from the current number of
// diameters.
void frmEarthLdParms::Activate()
{
    mnuFilPrint->setEnabled(d_.NumDiams != 0);
    ShowNewPageMark();
}

void frmEarthLdParms::ShowLoadConditionRow()
{
    const ValueAndUnit t = LoadConditionTexts(d_);
    lblUnitsOfParam1->setText(t.unit);
    ShowRowValue(lblParam1, t.value);
}

void frmEarthLdParms::ShowBackfillRow()
{
    const ValueAndUnit t = BackfillTexts(d_);
    lblUnitsOfNParam2->setText(t.unit);
    ShowRowValue(lblNParam2, t.value);
}

void frmEarthLdParms::ShowLiveLoadRows()
{
    const LiveLoadTexts t = LiveLoadRowTexts(d_);
    lblDescOfParam3->setText(t.description);
    ShowRowValue(lblParam3, t.yesNo);
    lblDescOfDLL->setText(t.lineDescription);
    lblUnitsOfDLL->setText(t.lineUnit);
    ShowRowValue(lblDLL, t.lineValue);
}

void frmEarthLdParms::ShowUnitRows()
{
    ShowRowValue(lblParam4, DiamUnitsText(d_));
    ShowRowValue(lblParam5, DepthUnitsText(d_));
}

void frmEarthLdParms::ShowDepthRow()
{
    const ValueAndUnit t = DepthRangeTexts(d_);
    lblUnitsOfXH->setText(t.unit);
    ShowRowValue(lblXH, t.value);
}

void frmEarthLdParms::ShowNewPageMark() { mnuFilNew->setChecked(d_.NewPagePerTable != 0); }

void frmEarthLdParms::NewPageToggle()
{
    // Any value but 0 counts as on and turns to 0. The data changes before the mark is redrawn and
    // the opener is told, so both see the new value.
    d_.NewPagePerTable = d_.NewPagePerTable == 0 ? 1 : 0;
    ShowNewPageMark();
    if (commands_.newPageChanged) commands_.newPageChanged();
}

void frmEarthLdParms::FocusCalc()
{
    // isVisible is also false while a parent is hidden; the focus is then left alone.
    if (btnCalcIowa->isVisible()) btnCalcIowa->setFocus();
}

// These three only open their dialogs. RowAction rewrites the row afterwards, so a call from
// elsewhere has to do that itself.
void frmEarthLdParms::LoadConditionDialog() { ChooseLoadCondition(d_, this); }
void frmEarthLdParms::BackfillDialog() { ChooseBackfill(d_, this); }
void frmEarthLdParms::DepthRangeDialog() { ChooseDepthRange(d_, this); }

void frmEarthLdParms::DisplayOptionsDialog()
{
    // Passes the menu itself, so that the command can call its public Show methods. RowAction does
    // not refresh rows 4 and 5.
    if (commands_.displayOptions) commands_.displayOptions(*this);
}

void frmEarthLdParms::LiveLoadDialog() { ChooseLiveLoad(d_, this); }

void frmEarthLdParms::RowAction(int row)
{
    switch (row) {
    case RowLoadCondition:
        LoadConditionDialog();
        ShowLoadConditionRow();
        break;
    case RowBackfill:
        BackfillDialog();
        ShowBackfillRow();
        break;
    case RowLiveLoad:
        LiveLoadDialog();
        ShowLiveLoadRows();
        break;
    case RowDiamUnits:
    case RowDepthUnits:
        DisplayOptionsDialog();
        ShowUnitRows();
        ShowDepthRow();
        break;
    case RowDepthRange:
        DepthRangeDialog();
        ShowDepthRow();
        break;
    case RowIowaParms:
        FocusCalc();
        CloseForm();
        return;
    case RowNewDiameters:
        FocusCalc();
        d_.NewDiamFlag = 1;
        // Leaving the dialog for the main screen closes this menu: nothing of
        // it is touched after the dialog.
        ChooseDiameters(d_, this, this);
        return;
    case RowCalc:
        if (d_.NumDiams != 0) ShowResults(d_, this, this);
        else ChooseDiameters(d_, this, this);
        return;  // the focus stays where it is
    default:
        return;
    }
    FocusCalc();
}

bool frmEarthLdParms::KeyDown(QKeyEvent* event)
{
    // The row keys; the key goes on to the focused control all the same.
    if (const int row = MenuRowOfKey(event, RowCalc, RowNewDiameters)) RowAction(row);
    return false;
}

void ShowExternalLoadMenu(IOWA& d, const ExternalLoadMenuCommands& commands, Activatable* opener, QWidget* parent)
{
    frmEarthLdParms menu(d, commands, parent);
    ShowModal(&menu, opener);
}

#include "frmEarthLdParms.moc"
