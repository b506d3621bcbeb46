/*
 * Builds a white, read-only copy of the custom load screen, prints it as an image and closes it
 * again. The constructor makes the widgets and Load fills them from d_, using the same layout
 * table as the screen so that the values meet the plan. Activate does the printing, once, and
 * reports a failure only after the copy has closed. The design is only read.
 */
#include "loads/frmCustomPrint.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "design/numtext.h"
#include "design/units.h"
#include "loads/customlayout.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/printertextout.h"
#include "platform/qtext.h"
#include "platform/textbox.h"
#include "platform/twips.h"
#include "platform/waitcursor.h"

namespace {

const QString kTitle = QStringLiteral("Print Screen");

// Returns a reference so that SetCustomPrintOutputForTests can assign to it. The output is not
// owned here and must live as long as it is set; nullptr brings back the real printer.
PrinterTextOut*& TestOutput()
{
    static PrinterTextOut* out = nullptr;
    return out;
}

// The focus holder of the image: it takes the focus so that no value box
// shows a cursor or a selection, and draws nothing, so it never covers a value
// nor shows on paper.
class FocusHolder : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {}
};

// Prints the image of form on one page; the reason when it was not printed.
QString PrintImage(QWidget& form)
{
    // A test output is used before any search for printers, so a test needs none installed.
    if (PrinterTextOut* out = TestOutput()) {
        out->PrintForm(form);
        return out->Failure();
    }
    const PrintQueues queues = FindPrinters();
    const QString problem = PrinterProblem(queues, QStringLiteral("the custom live load data"));
    // In both this text and Failure, an empty string means that nothing went wrong; Activate
    // relies on that.
    if (!problem.isEmpty()) return problem;
    PrinterTextOut printer(PrinterTextOut::Printer{queues.printer, queues.page});
    printer.PrintForm(form);
    return printer.Failure();
}

}  // namespace

void SetCustomPrintOutputForTests(PrinterTextOut* out) { TestOutput() = out; }

frmCustomPrint::frmCustomPrint(const IOWA& d, QWidget* parent)
    : Dialog(QStringLiteral("frmCustomPrint"), QStringLiteral("Printing the Custom Live Load Data"), CustomFormWidth,
             CustomFormHeight, {}, parent),
      d_(d)
{
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // The size is given in pixels and turned into twips; the picture itself is chosen in Load.
    imgPipe = MakeLabel(this, QStringLiteral("imgPipe"), QString(), CustomPlanLeft, CustomPlanTop, 576 * TwipsPerPixel,
                        720 * TwipsPerPixel);
    LabelStyle onWhite;
    onWhite.fill = QColor(Qt::white);
    MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("CUSTOM LIVE LOAD:"), 240, 600, 2175, 255, onWhite);

    for (int k = 1; k <= 4; ++k) {
        txtDLL[k] = MakeTextBox(this, QStringLiteral("txtDLL_%1").arg(k), 0, 0, CustomLoadBoxWidth, CustomLoadBoxHeight,
                                Qt::AlignCenter);
        // No LostFocus is connected either, so nothing flows from these boxes back to the design.
        txtDLL[k]->setReadOnly(true);
        lblUnitsOfDLL[k] = MakeLabel(this, QStringLiteral("lblUnitsOfDLL_%1").arg(k), QString(), 0, 0, CustomUnitWidth,
                                     CustomUnitHeight, onWhite);
    }
    for (int k = 2; k <= 4; ++k) {
        txtDEL[k] = MakeTextBox(this, QStringLiteral("txtDEL_%1").arg(k), 0, 0, CustomSpacingWidth(k),
                                CustomLoadBoxHeight, Qt::AlignCenter);
        txtDEL[k]->setReadOnly(true);
        lblUnitsOfDEL[k] = MakeLabel(this, QStringLiteral("lblUnitsOfDEL_%1").arg(k), QString(), 0, 0, CustomUnitWidth,
                                     CustomUnitHeight, onWhite);
    }

    LabelStyle centred = onWhite;
    centred.align = Qt::AlignCenter;
    centred.wordWrap = true;
    MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("Direction of Pipe"), 4200, 3000, 975, 495, centred);
    MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Direction of Travel"), 6195, 3000, 855, 495, centred);
    const QPixmap vertical(QStringLiteral(":/assets/arrow_ns_print.png"));
    const QPixmap horizontal(QStringLiteral(":/assets/arrow_ew_print.png"));
    Image4 = MakeLabel(this, QStringLiteral("Image4"), QString(), 3960, 3000, 180, 465);
    Image5 = MakeLabel(this, QStringLiteral("Image5"), QString(), 4425, 3480, 510, 195);
    Image2 = MakeLabel(this, QStringLiteral("Image2"), QString(), 5880, 3000, 180, 465);
    Image3 = MakeLabel(this, QStringLiteral("Image3"), QString(), 6360, 3480, 510, 195);
    for (QLabel* arrow : {Image4, Image2}) arrow->setPixmap(vertical);
    for (QLabel* arrow : {Image5, Image3}) arrow->setPixmap(horizontal);
    for (QLabel* arrow : {Image4, Image5, Image2, Image3}) {
        arrow->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        arrow->hide();
    }

    // The focus holder stands where wheel 4's load box may be: beneath the
    // boxes, so it never hides a value.
    DummyButton = new FocusHolder(this);
    DummyButton->setObjectName(QStringLiteral("DummyButton"));
    DummyButton->setAutoDefault(false);
    // In the N-S layout wheel 4's box spans 5880 to 6735 across and 840 to 1125 down, so it partly
    // overlaps this spot; in the E-W layout it covers the spot whole.
    PlaceTwips(DummyButton, 6600, 1035, 108, 135);
    DummyButton->lower();
    // Lowered after the button, so the plan ends at the very bottom with the focus holder just
    // above it.
    imgPipe->lower();

    SetOuterSizeTwips(CustomFormWidth, CustomFormHeight);
    Load();
}

void frmCustomPrint::Load()
{
    // The wait cursor set here stays until Activate calls unsetCursor.
    setCursor(Qt::WaitCursor);

    const int pipeDir = d_.Opt(OptPipeDir);
    const CustomLoadPlaces& places = CustomLoadLayout(pipeDir);
    // The plan is chosen by the same test as the places in CustomLoadLayout, so the boxes always
    // stand over the plan they were laid out for.
    imgPipe->setPixmap(QPixmap(pipeDir == DirectionEW ? QStringLiteral(":/assets/plan_ew_print.png")
                                                      : QStringLiteral(":/assets/plan_ns_print.png")));
    const int wheelUnit = d_.Opt(OptWheelUnits);
    const QString wheelName = ToQString(TableEntry(d_.WheelUnitName, wheelUnit));
    for (int k = 1; k <= 4; ++k) {
        PlaceTwips(txtDLL[k], places.load[k].x(), places.load[k].y(), CustomLoadBoxWidth, CustomLoadBoxHeight);
        PlaceTwips(lblUnitsOfDLL[k], places.loadUnit[k].x(), places.loadUnit[k].y(), CustomUnitWidth, CustomUnitHeight);
        // Uses the same pattern without decimals as frmCustom1::Load, whatever text the screen's
        // own box shows at the moment.
        txtDLL[k]->setText(ToQString(FormatPattern(WheelLoadShown(d_, wheelUnit, d_.WheelLoadLb[k]), 0)));
        lblUnitsOfDLL[k]->setText(wheelName);
    }
    const int depthUnit = d_.Opt(OptDepthUnits);
    const QString depthName = ToQString(TableEntry(d_.DepthUnitName, depthUnit));
    for (int k = 2; k <= 4; ++k) {
        PlaceTwips(txtDEL[k], places.spacing[k].x(), places.spacing[k].y(), CustomSpacingWidth(k), CustomLoadBoxHeight);
        PlaceTwips(lblUnitsOfDEL[k], places.spacingUnit[k].x(), places.spacingUnit[k].y(), CustomUnitWidth,
                   CustomUnitHeight);
        txtDEL[k]->setText(ToQString(FormatPattern(DepthShown(d_, depthUnit, d_.WheelDistIn[k]), 0)));
        lblUnitsOfDEL[k]->setText(depthName);
    }
    // One arrow of each kind.
    Image4->setVisible(pipeDir == DirectionNS);
    Image5->setVisible(pipeDir != DirectionNS);
    // The two tests are exact opposites, so one travel arrow shows whatever the code is.
    Image2->setVisible(d_.Opt(OptTravelDir) == DirectionNS);
    Image3->setVisible(d_.Opt(OptTravelDir) != DirectionNS);
}

void frmCustomPrint::Activate()
{
    // Printed on the first activation only.
    if (printed_) return;
    // Set before the work starts, so that another activation during printing returns at once
    // instead of printing a second page.
    printed_ = true;
    // Must come before PrintImage, or a value box could be printed with its cursor or selection.
    DummyButton->setFocus(Qt::OtherFocusReason);
    QString failure;
    {
        // The block ends the wait cursor before any message is shown.
        const WaitCursor wait;
        failure = PrintImage(*this);
    }
    unsetCursor();
    // The parent is the window the message goes over, because this form is closed by then.
    QWidget* dialog = parentWidget();
    CloseForm();
    if (!failure.isEmpty()) MsgBox(dialog, failure, kTitle, MsgIcon::Error);
}
