/*
 * Builds the dialog for the load display and unit options and converts the stored inches into
 * display values. The constructor makes the controls, lets Load select the options in force, and
 * then connects the clicks. From there OptionClick writes an accepted choice straight into the
 * shared IOWA data, so there is no result to collect when the dialog closes. ChooseDisplayOptions
 * runs the dialog and afterwards calls ShowInDisplayUnits, which refills DepthDisp and DiamDisp
 * from DepthIn and DiamIn. A change to millimetres is first tested against the stored diameters,
 * so that this last step yields numbers a float can hold.
 */
#include "iowa/frmEarthLd.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "design/numtext.h"
#include "design/units.h"
#include "help/helppages.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/optionbutton.h"
#include "platform/twips.h"

namespace {

const char* const Caption = "External Load Values and Display Units";

// Layout, in twips of the client area.
constexpr int FormWidth = 8400;
constexpr int Margin = 240;
constexpr int OptionLeft = 240;  // options within their frame
constexpr int OptionHeight = 285;
constexpr int FrameTitle = 300;  // from a frame's top to its first option
constexpr int OptionPitch = 330;

constexpr int ShowTop = 540;  // the frame of the three show-load options
// Title, three option rows and 90 twips of foot: 300 + 990 + 90 = 1380. The positions below build
// on this sum, so another option here moves the rule, the unit frames and the form's lower edge.
constexpr int ShowHeight = FrameTitle + 3 * OptionPitch + 90;
constexpr int RuleY = ShowTop + ShowHeight + 180;  // the horizontal line
constexpr int UnitsHeadTop = RuleY + 150;          // "SELECT DISPLAY UNITS:"
constexpr int UnitsTop = UnitsHeadTop + 345;       // the two unit frames
constexpr int UnitsWidth = 2520;
constexpr int UnitsHeight = FrameTitle + 2 * OptionPitch + 90;
constexpr int DepthLeft = Margin + UnitsWidth + 240;
constexpr int DividerX = DepthLeft + UnitsWidth + 360;  // the vertical line
constexpr int ContinueWidth = 1560;
constexpr int ContinueHeight = 495;
// Centred between the vertical line and the right edge: 5880 + (8400 - 5880 - 1560) / 2 = 6360.
constexpr int ContinueLeft = DividerX + (FormWidth - DividerX - ContinueWidth) / 2;
constexpr int ContinueTop = UnitsTop + (UnitsHeight - ContinueHeight) / 2;
constexpr int UnitsBottom = UnitsTop + UnitsHeight;  // where the vertical line ends
constexpr int FormHeight = UnitsBottom + 240;

// Checked at compile time, since wider unit frames push the line towards the button; now 6360
// against a least value of 6000.
static_assert(ContinueLeft >= DividerX + 120, "Continue stands clear of the line");

// Places an option by its row within the frame, counted from 0: index 2 lies 300 + 2 * 330 = 960
// twips below the frame's top.
OptionButton* MakeFrameOption(QGroupBox* frame, const QString& name, const QString& caption, int index, int width)
{
    return MakeOption(frame, name, caption, OptionLeft, FrameTitle + index * OptionPitch, width, OptionHeight);
}

}  // namespace

frmEarthLd::frmEarthLd(IOWA& d, QWidget* parent)
    : Dialog(QStringLiteral("frmEarthLd"), QString::fromLatin1(Caption), FormWidth, FormHeight, ShowEarthLdHelp,
             parent),
      d_(d)
{
    Label2 =
        Instructions(QStringLiteral("Label2"),
                     QStringLiteral("SELECT options and then CLICK ON Continue or PRESS Enter.  PRESS F1 for Help."),
                     Margin, 255, 150);

    const int showWidth = FormWidth - 2 * Margin;
    fraShowLoads = MakeFrame(this, QStringLiteral("fraShowLoads"), QStringLiteral("SHOW EXTERNAL LOAD VALUES"), Margin,
                             ShowTop, showWidth, ShowHeight);
    const int showOption = showWidth - 2 * OptionLeft;
    optYes = MakeFrameOption(fraShowLoads, QStringLiteral("optYes"),
                             QStringLiteral("&YES (Deflections are Displayed and, YES, External Loads are Displayed)"),
                             0, showOption);
    // "Diplayed" is spelled so on purpose: the program's users know this caption.
    optNo = MakeFrameOption(fraShowLoads, QStringLiteral("optNo"),
                            QStringLiteral("&NO (Deflections are Diplayed.  NO External Loads are Displayed.)"), 1,
                            showOption);
    optOnly = MakeFrameOption(fraShowLoads, QStringLiteral("optOnly"),
                              QStringLiteral("&ONLY (External Loads are ONLY Displayed)"), 2, showOption);

    Label1 = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("SELECT DISPLAY UNITS:"), Margin, UnitsHeadTop,
                       DividerX - 2 * Margin, 255);

    const int unitOption = UnitsWidth - 2 * OptionLeft;
    fraDiamUnits = MakeFrame(this, QStringLiteral("fraDiamUnits"), QStringLiteral("Pipe Diameter Units:"), Margin,
                             UnitsTop, UnitsWidth, UnitsHeight);
    optEnglishDIDH =
        MakeFrameOption(fraDiamUnits, QStringLiteral("optEnglishDIDH"), QStringLiteral("In"), 0, unitOption);
    optMetricDIDH = MakeFrameOption(fraDiamUnits, QStringLiteral("optMetricDIDH"), QStringLiteral("mm"), 1, unitOption);
    fraDepthUnits = MakeFrame(this, QStringLiteral("fraDepthUnits"), QStringLiteral("Burial Depth Units:"), DepthLeft,
                              UnitsTop, UnitsWidth, UnitsHeight);
    optEnglishXH2 =
        MakeFrameOption(fraDepthUnits, QStringLiteral("optEnglishXH2"), QStringLiteral("Ft"), 0, unitOption);
    optMetricXH2 = MakeFrameOption(fraDepthUnits, QStringLiteral("optMetricXH2"), QStringLiteral("m"), 1, unitOption);

    btnContinue = MakeButton(this, QStringLiteral("btnContinue"), QStringLiteral("Continue"), ContinueLeft, ContinueTop,
                             ContinueWidth, ContinueHeight);
    SetDefaultAndCancelButton(btnContinue);
    connect(btnContinue, &QPushButton::clicked, this, [this] { CloseForm(); });

    // Continue first, so that it has the focus when the dialog opens; then the
    // groups from the top.
    QWidget* order[] = {btnContinue,    optYes,        optNo,         optOnly,
                        optEnglishDIDH, optMetricDIDH, optEnglishXH2, optMetricXH2};
    // Links neighbours pair by pair from front to back, because setTabOrder puts its second widget
    // right after its first. The bound i + 1 keeps order[i + 1] inside the array: eight controls
    // give seven links.
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    // Load dereferences the option buttons and Continue, so it has to wait until they are made.
    Load();

    // Connected only now: the selections of the opening run nothing.
    const struct {
        OptionButton* option;
        int k;
        int code;
    } clicks[] = {
        {optNo, OptShowLoads, 1},          {optYes, OptShowLoads, 2},        {optOnly, OptShowLoads, 3},
        {optEnglishDIDH, OptDiamUnits, 1}, {optMetricDIDH, OptDiamUnits, 2}, {optEnglishXH2, OptDepthUnits, 1},
        {optMetricXH2, OptDepthUnits, 2},
    };
    // k and code are copied into the lambda, because the table is a local array that is gone once
    // the constructor returns, while the clicks come later.
    for (const auto& c : clicks) {
        const int k = c.k;
        const int code = c.code;
        connect(c.option, &OptionButton::Click, this, [this, k, code] { OptionClick(k, code); });
    }
}

void frmEarthLd::Load()
{
    switch (d_.Opt(OptShowLoads)) {
    case ShowLoadsNo:
        optNo->Select();
        break;
    case ShowLoadsYes:
        optYes->Select();
        break;
    case ShowLoadsOnly:
        optOnly->Select();
        break;
    // A stored value outside the three codes selects no option here; the two unit groups below
    // treat an unknown code the same way.
    default:
        break;
    }
    if (d_.Opt(OptDiamUnits) == DiamUnitIns) optEnglishDIDH->Select();
    else if (d_.Opt(OptDiamUnits) == DiamUnitMm) optMetricDIDH->Select();
    if (d_.Opt(OptDepthUnits) == DepthUnitFt) optEnglishXH2->Select();
    else if (d_.Opt(OptDepthUnits) == DepthUnitM) optMetricXH2->Select();
    // Last, so that Continue ends up with the focus whatever the selections above did to it.
    btnContinue->setFocus();
}

void frmEarthLd::OptionClick(int k, int code)
{
    // A click on the option in force ends here, so it neither repeats the millimetre test nor
    // moves the focus.
    if (d_.Opt(k) == code) return;
    // Millimetres are 25.4 times the inches: a diameter near the top of the
    // float range would show as no number in mm, and the diameters dialog
    // would then drop it. The unit stays inches.
    if (k == OptDiamUnits && code == DiamUnitMm) {
        // The result is an index counted from 1, so 0 counts as false, and another value both
        // enters the branch and names the diameter in the message.
        if (const int far = DiameterBeyondMillimetres()) {
            MsgBox(this,
                   QStringLiteral("Outside Diameter #%1 is too large to be shown in mm.  The diameters stay in inches.")
                       .arg(far),
                   QString::fromLatin1(Caption), MsgIcon::Error);
            optEnglishDIDH->Select();  // the inches are in force: nothing runs
            optEnglishDIDH->setFocus(Qt::OtherFocusReason);
            // Leaves before the store below, so OptDiamUnits still says inches and agrees with the
            // selected button.
            return;
        }
    }
    // The codes run from 1 to 3, so the cast to int16_t loses nothing.
    d_.Opt(k) = static_cast<int16_t>(code);
    btnContinue->setFocus(Qt::OtherFocusReason);
}

int frmEarthLd::DiameterBeyondMillimetres() const
{
    // The product is formed in double, where it cannot overflow, and is then tested against the
    // float range. With a factor of 25.4, a diameter of 2e37 inches gives 5.08e38, above the float
    // limit of about 3.4e38, so its index is returned; 1e37 gives 2.54e38 and passes.
    const double factor = TableEntry(d_.DiamUnitFactor, 2);
    for (int k = 1; k <= 6; ++k)
        if (!FitsFloat(factor * static_cast<double>(d_.DiamIn[k]))) return k;
    return 0;
}

void frmEarthLd::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the lines drawn below lie on top of its output.
    Form::paintEvent(event);
    QPainter painter(this);
    QPen pen(Qt::black, 3);
    // A flat cap ends a line at its end point; Qt's default square cap would add half the pen
    // width at both ends.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const int rule = TwipsToPixels(RuleY);
    painter.drawLine(TwipsToPixels(Margin), rule, TwipsToPixels(FormWidth - Margin), rule);
    const int divider = TwipsToPixels(DividerX);
    // Starts at the height of the horizontal rule, so the two lines join.
    painter.drawLine(divider, rule, divider, TwipsToPixels(UnitsBottom));
}

void ShowInDisplayUnits(IOWA& d)
{
    // The results match the options only until an option or a stored inch value changes; then this
    // must run again. Both arrays are filled from index 1.
    const int depthUnit = d.Opt(OptDepthUnits);
    for (int k = 1; k <= 3; ++k) d.DepthDisp[k] = DepthShown(d, depthUnit, d.DepthIn[k]);
    const int diamUnit = d.Opt(OptDiamUnits);
    for (int k = 1; k <= 6; ++k) d.DiamDisp[k] = DiamShown(d, diamUnit, d.DiamIn[k]);
}

void ChooseDisplayOptions(IOWA& d, QWidget* owner, Activatable* opener)
{
    {
        // The inner block destroys the dialog before the conversion starts. Nothing is lost with
        // it, because the choices already stand in d.
        frmEarthLd dlg(d, owner);
        ShowModal(&dlg, opener);
    }
    // Every time, whether or not an option changed.
    ShowInDisplayUnits(d);
}
