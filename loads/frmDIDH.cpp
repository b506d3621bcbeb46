#include "loads/frmDIDH.h"

#include <QLabel>
#include <QPushButton>

#include "design/numtext.h"
#include "help/helppages.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/numberbox.h"
#include "platform/qtext.h"
#include "platform/textbox.h"

namespace {

const char* const NoDiamsText = "At least one outside diameter must be entered before the results may be calculated.";
const char* const DataTitle = "Outside Diameter Data";

// Layout, in twips.
constexpr int FormWidth = 6240;
constexpr int Margin = 240;
constexpr int RowTop = 1260;  // top of row 1
constexpr int RowStep = 360;  // rows 1..6 and the button steps
constexpr int CaptionLeft = 480;
constexpr int CaptionWidth = 2520;
constexpr int BoxLeft = 3120;
constexpr int BoxWidth = 1560;
constexpr int BoxHeight = 315;
constexpr int ButtonTop = RowTop + 6 * RowStep + 240;
constexpr int ButtonHeight = 495;
constexpr int LeftButtonWidth = 3240;
constexpr int CalcLeft = Margin + LeftButtonWidth + 240;
constexpr int CalcWidth = FormWidth - Margin - CalcLeft;
constexpr int FormHeight = ButtonTop + 2 * RowStep + ButtonHeight + 240;

// The name of the value in the too-large message.
const char* const DiameterWhat = "Diameter";

}  // namespace

frmDIDH::frmDIDH(IOWA& d, QWidget* parent)
    : Dialog(QStringLiteral("frmDIDH"), QStringLiteral("Outside Diameters"), FormWidth, FormHeight, ShowDIDHHelp,
             parent),
      d_(d)
{
    LabelStyle warning;
    warning.align = Qt::AlignCenter;
    warning.wordWrap = true;
    warning.color = QColor(255, 0, 0);
    lblNoDiams =
        MakeLabel(this, QStringLiteral("lblNoDiams"), QString(), Margin, 120, FormWidth - 2 * Margin, 450, warning);

    LabelStyle title;
    title.align = Qt::AlignCenter;
    title.wordWrap = true;
    // "CLICK ON on" stands so on purpose: the program's users know this text.
    lblDIDHTitle = MakeLabel(
        this, QStringLiteral("lblDIDHTitle"),
        QStringLiteral(
            "Enter up to six outside diameters and then CLICK ON on the button of your choice.  PRESS F1 for Help."),
        Margin, 660, FormWidth - 2 * Margin, 450, title);

    for (int k = 1; k <= 6; ++k) {
        const int top = RowTop + (k - 1) * RowStep;
        lblDescOfDIDH[k] = MakeLabel(this, QStringLiteral("lblDescOfDIDH%1").arg(k), QString(), CaptionLeft, top,
                                     CaptionWidth, BoxHeight, Qt::AlignRight | Qt::AlignVCenter);
        txtDIDH[k] =
            MakeTextBox(this, QStringLiteral("txtDIDH%1").arg(k), BoxLeft, top, BoxWidth, BoxHeight, Qt::AlignCenter);
        connect(txtDIDH[k], &TextBox::LostFocus, this, [this, k] { StoreBox(k); });
    }

    ButtonStyle button;
    button.autoDefault = true;
    btnGotoIowa = MakeButton(this, QStringLiteral("btnGotoIowa"), QStringLiteral("RETURN to &Iowa Formula Menu"),
                             Margin, ButtonTop, LeftButtonWidth, ButtonHeight, button);
    btnCalc = MakeButton(this, QStringLiteral("btnCalc"), QStringLiteral("Calculate"), CalcLeft, ButtonTop + RowStep,
                         CalcWidth, ButtonHeight, button);
    btnGotoEarth = MakeButton(this, QStringLiteral("btnGotoEarth"), QStringLiteral("RETURN to &External Load Menu"),
                              Margin, ButtonTop + 2 * RowStep, LeftButtonWidth, ButtonHeight, button);

    // Tab order: the six boxes, then the buttons top to bottom.
    setTabOrder(txtDIDH[6], btnGotoIowa);
    setTabOrder(btnGotoIowa, btnCalc);
    setTabOrder(btnCalc, btnGotoEarth);

    SetDefaultButton(btnCalc);
    SetCancelButton(btnGotoEarth);
    connect(btnCalc, &QPushButton::clicked, this, &frmDIDH::CalcClick);
    connect(btnGotoEarth, &QPushButton::clicked, this, &frmDIDH::GotoEarthClick);
    connect(btnGotoIowa, &QPushButton::clicked, this, &frmDIDH::GotoIowaClick);

    Load();
}

void frmDIDH::Load()
{
    const QString unit = ToQString(d_.DiamUnitName[d_.Opt(OptDiamUnits)]);
    for (int k = 1; k <= 6; ++k) lblDescOfDIDH[k]->setText(QStringLiteral("Enter OD #%1 in ").arg(k) + unit);

    const bool warn = d_.NumDiams == 0 && d_.NewDiamFlag == 0;
    lblNoDiams->setText(warn ? QString::fromLatin1(NoDiamsText) : QString());
    d_.NewDiamFlag = 0;

    for (int k = 1; k <= 6; ++k) {
        if (d_.DiamDisp[k] != 0) txtDIDH[k]->setText(ToQString(PlainText(d_.DiamDisp[k])));
    }
    // Box 1 has the focus when the dialog opens, with its text selected.
    txtDIDH[1]->setFocus();
    txtDIDH[1]->selectAll();
}

float frmDIDH::Factor() const { return d_.DiamUnitFactor[d_.Opt(OptDiamUnits)]; }

NumberBox frmDIDH::Diameter(int k) const
{
    const float factor = Factor();
    return {.box = txtDIDH[k],
            .what = QString::fromLatin1(DiameterWhat),
            .title = QString::fromLatin1(DataTitle),
            .unit = ToQString(d_.DiamUnitName[d_.Opt(OptDiamUnits)]),
            .toStored = [factor](float shown) { return shown / factor; },
            .toShown = [factor](float inches) { return inches * factor; },
            .negative = QStringLiteral("The Diameter must be a non-negative value")};
}

// LostFocus of box k. An entry too large for a 32-bit field is kept as 0
// here, like a text without a number; the buttons refuse it.
void frmDIDH::StoreBox(int k)
{
    d_.DiamDisp[k] = ReadBox(Diameter(k)).value();
    d_.DiamIn[k] = d_.DiamDisp[k] / Factor();
}

bool frmDIDH::StoreDiameters()
{
    const float factor = Factor();

    // Re-read every box; the values are stored before anything is checked.
    std::array<BoxReading, 7> entry{};
    for (int k = 1; k <= 6; ++k) {
        entry[k] = ReadBox(Diameter(k));
        d_.DiamDisp[k] = entry[k].value();
    }
    for (int k = 1; k <= 6; ++k) d_.DiamIn[k] = d_.DiamDisp[k] / factor;

    // The first bad entry in row order is the one reported.
    for (int k = 1; k <= 6; ++k) {
        if (!entry[k].number) {
            RefuseBox(Diameter(k), entry[k].reason);
            return false;
        }
        if (d_.DiamIn[k] < 0) {
            RefuseBox(Diameter(k), Diameter(k).negative);
            return false;
        }
    }

    // Pack the positive entries to the front, in box order, duplicates kept.
    // An entry counts only when it is positive in inches too: a value so small
    // in mm that it comes to 0 inches drops out as 0 does, for every load cell
    // divides by the diameter in inches.
    int count = 0;
    for (int i = 1; i <= 6; ++i) {
        if (d_.DiamDisp[i] > 0 && d_.DiamDisp[i] / factor > 0) {
            ++count;
            d_.DiamDisp[count] = d_.DiamDisp[i];
            d_.DiamIn[count] = d_.DiamDisp[count] / factor;
        }
    }
    for (int j = 6; j >= count + 1; --j) {
        d_.DiamDisp[j] = 0;
        d_.DiamIn[j] = 0;
    }
    d_.NumDiams = static_cast<int16_t>(count);
    return true;
}

void frmDIDH::CalcClick()
{
    if (!StoreDiameters()) return;
    if (d_.NumDiams == 0) {
        MsgBox(this, QString::fromLatin1(NoDiamsText), QStringLiteral("Calculate"), MsgIcon::Information);
        txtDIDH[1]->setFocus(Qt::OtherFocusReason);
        return;
    }
    d_.DiamExitCode = DiamExitCalculate;
    CloseForm();
}

void frmDIDH::GotoEarthClick()
{
    if (!StoreDiameters()) return;
    d_.DiamExitCode = DiamExitMenu;
    CloseForm();
}

void frmDIDH::GotoIowaClick()
{
    if (!StoreDiameters()) return;
    d_.DiamExitCode = DiamExitMain;
    CloseForm();
}
