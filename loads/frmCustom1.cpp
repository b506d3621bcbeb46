/*
 * Lets the user edit the wheel loads, spacings and two directions of the design, writing each
 * change straight into d_ with no working copy to discard. The constructor builds the widgets,
 * connects them and ends in Load, which places and fills them. Loads are kept in pounds and
 * spacings in inches, so text is converted on the way in by StoreLoad and StoreSpacing and on the
 * way out by Load and ContinueClick. Leaving a box stores it silently; ContinueClick stores all
 * seven again, and only there are values refused and the form closed.
 */
#include "loads/frmCustom1.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "design/numtext.h"
#include "design/units.h"
#include "help/helppages.h"
#include "loads/customlayout.h"
#include "loads/frmCustomPrint.h"
#include "loads/wheelboxes.h"
#include "platform/controls.h"
#include "platform/numberbox.h"
#include "platform/optionbutton.h"
#include "platform/qtext.h"
#include "platform/textbox.h"
#include "platform/twips.h"

namespace {

// A picture of the dialog, held as the image it is: the plans are 8-bit
// images of four colours, a quarter of what a screen pixmap of them takes.
// Loaded by name into a pixmap, each would also stay in the pixmap cache,
// 1.6 MB a plan, long after the dialog has closed.
QPixmap Picture(const QString& resource) { return QPixmap::fromImage(QImage(resource), Qt::NoFormatConversion); }

// The form's grey, on which the plans are drawn.
const QColor FormGrey(192, 192, 192);

// The pipe direction frame and the travel direction frame.
constexpr int PipeFrameLeft = 4920;
constexpr int TravelFrameLeft = 6720;
constexpr int FrameTop = 2760;
constexpr int PipeFrameWidth = 1695;
constexpr int TravelFrameWidth = 1575;
constexpr int FrameHeight = 1215;
constexpr int OptionSize = 255;
constexpr int ArrowSize = 480;

}  // namespace

frmCustom1::frmCustom1(IOWA& d, QWidget* parent)
    : Dialog(QStringLiteral("frmCustom1"), QStringLiteral("Custom Live Load Data"), CustomFormWidth, CustomFormHeight,
             ShowCustom1Help, parent),
      d_(d)
{
    QPalette grey = palette();
    grey.setColor(QPalette::Window, FormGrey);
    grey.setColor(QPalette::Button, FormGrey);
    setPalette(grey);

    // The plan, at its natural size; the holders keep the two plans.
    const QPixmap planNS = Picture(QStringLiteral(":/assets/plan_ns.png"));
    const QPixmap planEW = Picture(QStringLiteral(":/assets/plan_ew.png"));
    // The label takes its size from the N-S plan, and ApplyLayout later changes its picture but
    // not its size, so the code relies on both plans being equally large.
    imgPipe = MakeLabel(this, QStringLiteral("imgPipe"), QString(), CustomPlanLeft, CustomPlanTop,
                        planNS.width() * TwipsPerPixel, planNS.height() * TwipsPerPixel);
    // The two holders are hidden and start at the form's right edge. They serve only as the store
    // from which ApplyLayout takes the plan, so switching direction loads no file.
    imgPipeNS = MakeLabel(this, QStringLiteral("imgPipeNS"), QString(), CustomFormWidth, 0,
                          planNS.width() * TwipsPerPixel, planNS.height() * TwipsPerPixel);
    imgPipeNS->setPixmap(planNS);
    imgPipeNS->hide();
    imgPipeEW = MakeLabel(this, QStringLiteral("imgPipeEW"), QString(), CustomFormWidth, 0,
                          planEW.width() * TwipsPerPixel, planEW.height() * TwipsPerPixel);
    imgPipeEW->setPixmap(planEW);
    imgPipeEW->hide();

    MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("CUSTOM LIVE LOAD:"), 240, 600, 2175, 255);
    LabelStyle wrapped;
    wrapped.align = Qt::AlignLeft | Qt::AlignTop;
    wrapped.wordWrap = true;
    MakeLabel(this, QStringLiteral("Label4"),
              QStringLiteral("Enter the applicable wheel loads and the distances between the loads. (Enter a load or "
                             "distance of 0 when they do not apply.)"),
              2760, 240, 5535, 495, wrapped);

    // The boxes and their units; the layout puts them in place.
    for (int k = 1; k <= 4; ++k) {
        // The index is the wheel number and element 0 stays null, so every loop over the loads
        // must start at 1. The 0, 0 position lasts only until Load calls ApplyLayout.
        txtDLL[k] = MakeTextBox(this, QStringLiteral("txtDLL_%1").arg(k), 0, 0, CustomLoadBoxWidth, CustomLoadBoxHeight,
                                Qt::AlignCenter);
        lblUnitsOfDLL[k] = MakeLabel(this, QStringLiteral("lblUnitsOfDLL_%1").arg(k), QString(), 0, 0, CustomUnitWidth,
                                     CustomUnitHeight);
        // The reading that StoreLoad returns is dropped here, so leaving a box with a bad value
        // shows no message; the user hears of it from ContinueClick.
        connect(txtDLL[k], &TextBox::LostFocus, this, [this, k] { StoreLoad(k); });
    }
    // Spacing k is the one stored in WheelDistIn[k]. Three spacings join four wheels, so the index
    // starts at 2 and elements 0 and 1 stay null.
    for (int k = 2; k <= 4; ++k) {
        txtDEL[k] = MakeTextBox(this, QStringLiteral("txtDEL_%1").arg(k), 0, 0, CustomSpacingWidth(k),
                                CustomLoadBoxHeight, Qt::AlignCenter);
        LabelStyle filled;
        // Of the unit labels only these get a fill, because ApplyLayout recolours it to match the
        // part of the plan behind them.
        filled.fill = FormGrey;
        lblUnitsOfDEL[k] = MakeLabel(this, QStringLiteral("lblUnitsOfDEL_%1").arg(k), QString(), 0, 0, CustomUnitWidth,
                                     CustomUnitHeight, filled);
        connect(txtDEL[k], &TextBox::LostFocus, this, [this, k] { StoreSpacing(k); });
    }

    ButtonStyle button;
    button.autoDefault = true;
    btnContinue =
        MakeButton(this, QStringLiteral("btnContinue"), QStringLiteral("Continue"), 3480, 2880, 1215, 495, button);
    btnPrintScreen = MakeButton(this, QStringLiteral("btnPrintScreen"), QStringLiteral("Print Screen"), 3480, 3480,
                                1215, 495, button);

    // The two direction groups: a frame without caption, its title, two
    // options without caption and an arrow beside each.
    const QPixmap vertical = Picture(QStringLiteral(":/assets/arrow_ns.png"));
    const QPixmap horizontal = Picture(QStringLiteral(":/assets/arrow_ew.png"));
    LabelStyle title;
    title.align = Qt::AlignLeft | Qt::AlignTop;
    title.wordWrap = true;
    // Children of a frame are placed from the frame's own corner, not the form's: optPipeEW at
    // 1320 stands at 4920 + 1320 = 6240 twips on the form. Moving a frame therefore moves its
    // whole group.
    auto* pipeFrame =
        MakeFrame(this, QStringLiteral("fraPipeDir"), QString(), PipeFrameLeft, FrameTop, PipeFrameWidth, FrameHeight);
    // The title fills the frame from 600 to 30 twips short of its right edge: 1695 - 600 - 30 =
    // 1065 wide here, and 1575 - 600 - 30 = 945 in the travel frame.
    MakeLabel(pipeFrame, QStringLiteral("Label2"), QStringLiteral("Direction of Pipe"), 600, 240,
              PipeFrameWidth - 600 - 30, 495, title);
    optPipeNS = MakeOption(pipeFrame, QStringLiteral("optPipeNS"), QString(), 240, 240, OptionSize, OptionSize);
    optPipeEW = MakeOption(pipeFrame, QStringLiteral("optPipeEW"), QString(), 1320, 720, OptionSize, OptionSize);
    MakeLabel(pipeFrame, QStringLiteral("Image4"), QString(), 120, 600, ArrowSize, ArrowSize)->setPixmap(vertical);
    MakeLabel(pipeFrame, QStringLiteral("Image5"), QString(), 720, 840, ArrowSize, ArrowSize)->setPixmap(horizontal);

    auto* travelFrame = MakeFrame(this, QStringLiteral("fraTravelDir"), QString(), TravelFrameLeft, FrameTop,
                                  TravelFrameWidth, FrameHeight);
    MakeLabel(travelFrame, QStringLiteral("Label1"), QStringLiteral("Direction of Travel"), 600, 240,
              TravelFrameWidth - 600 - 30, 495, title);
    optTravelNS = MakeOption(travelFrame, QStringLiteral("optTravelNS"), QString(), 240, 240, OptionSize, OptionSize);
    optTravelEW = MakeOption(travelFrame, QStringLiteral("optTravelEW"), QString(), 1200, 720, OptionSize, OptionSize);
    MakeLabel(travelFrame, QStringLiteral("Image2"), QString(), 120, 600, ArrowSize, ArrowSize)->setPixmap(vertical);
    MakeLabel(travelFrame, QStringLiteral("Image3"), QString(), 600, 840, ArrowSize, ArrowSize)->setPixmap(horizontal);
    // The options above their arrows, so a click on the option is its own.
    for (QWidget* option : {static_cast<QWidget*>(optPipeNS), static_cast<QWidget*>(optPipeEW),
                            static_cast<QWidget*>(optTravelNS), static_cast<QWidget*>(optTravelEW)})
        option->raise();

    MakeLabel(this, QStringLiteral("Label5"),
              QStringLiteral("SELECT options.  TYPE IN data. To move from cell to cell, PRESS Tab or CLICK ON the next "
                             "cell.  When finished, CLICK ON Continue.  PRESS F1 for Help."),
              720, 4440, 6975, 495, wrapped);

    // The boxes above the plan.
    for (int k = 1; k <= 4; ++k) {
        txtDLL[k]->raise();
        lblUnitsOfDLL[k]->raise();
    }
    for (int k = 2; k <= 4; ++k) {
        txtDEL[k]->raise();
        lblUnitsOfDEL[k]->raise();
    }

    // Tab order: the boxes from left to right along the plan, the options,
    // the buttons.
    const QList<QWidget*> order{txtDLL[2], txtDEL[2], txtDLL[1],   txtDEL[3],   txtDLL[3],   txtDEL[4],     txtDLL[4],
                                optPipeNS, optPipeEW, optTravelNS, optTravelEW, btnContinue, btnPrintScreen};
    // The pairs must be linked from front to back. setTabOrder moves its second widget to just
    // behind the first, so another sequence could undo links already made.
    for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);

    SetDefaultAndCancelButton(btnContinue);
    connect(btnContinue, &QPushButton::clicked, this, &frmCustom1::ContinueClick);
    connect(btnPrintScreen, &QPushButton::clicked, this, &frmCustom1::PrintScreenClick);
    connect(optPipeNS, &OptionButton::Click, this, [this] { PipeClick(1); });
    connect(optPipeEW, &OptionButton::Click, this, [this] { PipeClick(2); });
    connect(optTravelNS, &OptionButton::Click, this, [this] { TravelClick(1); });
    connect(optTravelEW, &OptionButton::Click, this, [this] { TravelClick(2); });

    SetOuterSizeTwips(CustomFormWidth, CustomFormHeight);
    // Comes last because Load writes to the boxes, labels and options made above, and its Select
    // calls reach PipeClick and TravelClick through the connections.
    Load();
}

// Moves the boxes and unit labels, then sets the fill and the plan, without touching d_ or any
// text, so it can be repeated for the same direction. Switching from N-S to E-W, for example,
// takes wheel 1's box from 3600, 960 to 3840, 1200.
void frmCustom1::ApplyLayout(int pipeDir)
{
    const CustomLoadPlaces& places = CustomLoadLayout(pipeDir);
    for (int k = 1; k <= 4; ++k) {
        PlaceTwips(txtDLL[k], places.load[k].x(), places.load[k].y(), CustomLoadBoxWidth, CustomLoadBoxHeight);
        PlaceTwips(lblUnitsOfDLL[k], places.loadUnit[k].x(), places.loadUnit[k].y(), CustomUnitWidth, CustomUnitHeight);
    }
    // The spacing units sit on the white pipe band in the E-W plan.
    const QColor fill = pipeDir == DirectionEW ? QColor(Qt::white) : FormGrey;
    for (int k = 2; k <= 4; ++k) {
        PlaceTwips(txtDEL[k], places.spacing[k].x(), places.spacing[k].y(), CustomSpacingWidth(k), CustomLoadBoxHeight);
        PlaceTwips(lblUnitsOfDEL[k], places.spacingUnit[k].x(), places.spacingUnit[k].y(), CustomUnitWidth,
                   CustomUnitHeight);
        // The palette is copied, changed and set back, so the label keeps its other colours.
        QPalette colours = lblUnitsOfDEL[k]->palette();
        colours.setColor(QPalette::Window, fill);
        lblUnitsOfDEL[k]->setPalette(colours);
    }
    // This test, the one for the fill and the one in CustomLoadLayout agree: any code other than
    // DirectionEW gets the N-S form of all three.
    imgPipe->setPixmap(pipeDir == DirectionEW ? imgPipeEW->pixmap() : imgPipeNS->pixmap());
}

void frmCustom1::Load()
{
    ApplyLayout(d_.Opt(OptPipeDir));

    // The dialog never changes the wheel or depth unit, so the names and numbers set here stay in
    // step with the units that StoreLoad and StoreSpacing convert from.
    const int wheelUnit = d_.Opt(OptWheelUnits);
    const QString wheelName = ToQString(TableEntry(d_.WheelUnitName, wheelUnit));
    for (int k = 1; k <= 4; ++k) {
        txtDLL[k]->setText(ToQString(FormatPattern(WheelLoadShown(d_, wheelUnit, d_.WheelLoadLb[k]), 0)));
        lblUnitsOfDLL[k]->setText(wheelName);
    }
    const int depthUnit = d_.Opt(OptDepthUnits);
    const QString depthName = ToQString(TableEntry(d_.DepthUnitName, depthUnit));
    for (int k = 2; k <= 4; ++k) {
        txtDEL[k]->setText(ToQString(FormatPattern(DepthShown(d_, depthUnit, d_.WheelDistIn[k]), 0)));
        lblUnitsOfDEL[k]->setText(depthName);
    }

    // The options already hold these values: their Clicks store nothing.
    if (d_.Opt(OptPipeDir) == DirectionNS) optPipeNS->Select();
    // A code that is neither direction selects no option, although ApplyLayout has then shown the
    // N-S plan.
    if (d_.Opt(OptPipeDir) == DirectionEW) optPipeEW->Select();
    if (d_.Opt(OptTravelDir) == DirectionNS) optTravelNS->Select();
    if (d_.Opt(OptTravelDir) == DirectionEW) optTravelEW->Select();

    // The form is not yet visible; Qt keeps this as its focus widget until the window becomes
    // active. With the text selected, typing replaces the old load.
    txtDLL[2]->setFocus();
    txtDLL[2]->selectAll();
}

void frmCustom1::PipeClick(int pipeDir)
{
    // Laid out before the comparison, so the plan is right even when the option already holds this
    // direction, as when Load selects it. The early return then leaves the focus where it is.
    ApplyLayout(pipeDir);
    if (d_.Opt(OptPipeDir) == pipeDir) return;
    d_.Opt(OptPipeDir) = static_cast<int16_t>(pipeDir);
    txtDLL[1]->setFocus(Qt::OtherFocusReason);
}

void frmCustom1::TravelClick(int travelDir)
{
    // The travel direction has no part in the layout, so there is nothing to redraw.
    if (d_.Opt(OptTravelDir) == travelDir) return;
    d_.Opt(OptTravelDir) = static_cast<int16_t>(travelDir);
    txtDLL[1]->setFocus(Qt::OtherFocusReason);
}

// The description is built afresh from d_ at each call, so no copy of it has to be kept up to
// date.
NumberBox frmCustom1::LoadBox(int k) const { return WheelLoadBox(d_, txtDLL[k]); }

NumberBox frmCustom1::SpacingBox(int k) const { return WheelDistanceBox(d_, txtDEL[k], QStringLiteral("Distance")); }

// The fields are double precision: the typed number itself is stored, in the
// field's unit; the float test only refuses what no float could hold.
BoxReading frmCustom1::StoreLoad(int k)
{
    const BoxReading r = ReadBox(LoadBox(k));
    // The number is stored whatever its sign, since a negative one is judged only in
    // ContinueClick. When the box gives no number, the field keeps its earlier value.
    if (r.number) d_.WheelLoadLb[k] = WheelLoadPounds(d_, d_.Opt(OptWheelUnits), *r.number);
    return r;
}

BoxReading frmCustom1::StoreSpacing(int k)
{
    const BoxReading r = ReadBox(SpacingBox(k));
    if (r.number) d_.WheelDistIn[k] = DepthInches(d_, d_.Opt(OptDepthUnits), *r.number);
    return r;
}

// Works in three passes: store everything, show what was stored, then check. Since storing comes
// first, a refusal of one box never keeps the others from being stored.
void frmCustom1::ContinueClick()
{
    // Store every box (the one with the focus may not have stored yet): the
    // spacings, then the loads.
    std::array<BoxReading, 5> spacing{};
    // Indexed like the boxes; the unused leading elements are never read.
    std::array<BoxReading, 5> load{};
    for (int k = 2; k <= 4; ++k) spacing[k] = StoreSpacing(k);
    for (int k = 1; k <= 4; ++k) load[k] = StoreLoad(k);

    // Show what was stored; a refused box keeps what was typed.
    const int depthUnit = d_.Opt(OptDepthUnits);
    const int wheelUnit = d_.Opt(OptWheelUnits);
    // A negative value was stored too, so it is also rewritten here before it is refused below.
    // Only the leading number counts: 12abc comes back without its letters.
    for (int k = 2; k <= 4; ++k)
        if (spacing[k].number) txtDEL[k]->setText(ToQString(PlainText(DepthShown(d_, depthUnit, d_.WheelDistIn[k]))));
    for (int k = 1; k <= 4; ++k)
        if (load[k].number) txtDLL[k]->setText(ToQString(PlainText(WheelLoadShown(d_, wheelUnit, d_.WheelLoadLb[k]))));

    // The first failure, spacings before loads, is the one reported.
    for (int k = 2; k <= 4; ++k) {
        // The missing number must be tested before the sign. Without a number WheelDistIn[k] still
        // holds an earlier value, and the sign test would judge that instead of what was typed.
        if (!spacing[k].number) {
            RefuseBox(SpacingBox(k), spacing[k].reason);
            return;
        }
        if (d_.WheelDistIn[k] < 0) {
            // Returning at once gives one message per click. With spacing 3 at -1 and load 2
            // unreadable, spacing 3 is reported now and load 2 on the next Continue.
            RefuseBox(SpacingBox(k), SpacingBox(k).negative);
            return;
        }
    }
    // Loads are checked by wheel number, not from left to right: wheel 1 comes before wheel 2,
    // which stands leftmost.
    for (int k = 1; k <= 4; ++k) {
        if (!load[k].number) {
            RefuseBox(LoadBox(k), load[k].reason);
            return;
        }
        // Zero passes, as it stands for a wheel that does not apply.
        if (d_.WheelLoadLb[k] < 0) {
            RefuseBox(LoadBox(k), LoadBox(k).negative);
            return;
        }
    }
    CloseForm();
}

void frmCustom1::PrintScreenClick()
{
    {
        // The copy is filled from d_, not from the boxes, so typed text counts only once it has
        // been stored. The block destroys the copy before the focus moves on.
        frmCustomPrint image(d_, this);
        ShowModal(&image, this);
    }
    btnContinue->setFocus(Qt::OtherFocusReason);
}

void ChooseCustomLoad(IOWA& d, Form* opener)
{
    // No result has to be handed back, because the dialog works on the caller's d itself.
    frmCustom1 dlg(d, opener);
    ShowModal(&dlg, opener);
}
