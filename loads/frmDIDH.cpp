#include "loads/frmDIDH.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "design/numtext.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/qtext.h"
#include "platform/textbox.h"
#include "platform/twips.h"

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

// What a box holds: its leading number rounded to 32 bits, or nothing that
// a 32-bit field can keep (1e39, or a number beyond even a double, 1e999).
struct BoxEntry {
    float value = 0;
    bool storable = true;
};

BoxEntry ReadEntry(const QString& text)
{
    const LeadingNumber n = ScanLeadingNumber(ToStdString(text));
    if (n.outOfRange || !FitsFloat(n.value)) return {0.0f, false};
    return {static_cast<float>(n.value), true};
}

}  // namespace

QString frmDIDH::TooLargeMessage()
{
    return QStringLiteral("The Diameter is too large: it must not exceed 3.402823E+38");
}

frmDIDH::frmDIDH(IOWA& d, QWidget* parent) : Form(parent), d_(d)
{
    setObjectName(QStringLiteral("frmDIDH"));
    setWindowTitle(QStringLiteral("Outside Diameters"));
    setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    lblNoDiams = new QLabel(this);
    lblNoDiams->setObjectName(QStringLiteral("lblNoDiams"));
    lblNoDiams->setAlignment(Qt::AlignCenter);
    lblNoDiams->setWordWrap(true);
    QPalette red = lblNoDiams->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblNoDiams->setPalette(red);
    PlaceTwips(lblNoDiams, Margin, 120, FormWidth - 2 * Margin, 450);

    lblDIDHTitle = new QLabel(
        QStringLiteral(
            "Enter up to six outside diameters and then CLICK ON on the button of your choice.  PRESS F1 for Help."),
        this);
    lblDIDHTitle->setObjectName(QStringLiteral("lblDIDHTitle"));
    lblDIDHTitle->setAlignment(Qt::AlignCenter);
    lblDIDHTitle->setWordWrap(true);
    PlaceTwips(lblDIDHTitle, Margin, 660, FormWidth - 2 * Margin, 450);

    for (int k = 1; k <= 6; ++k) {
        const int top = RowTop + (k - 1) * RowStep;
        auto* caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("lblDescOfDIDH%1").arg(k));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceTwips(caption, CaptionLeft, top, CaptionWidth, BoxHeight);
        lblDescOfDIDH[k] = caption;

        auto* box = new TextBox(this);
        box->setObjectName(QStringLiteral("txtDIDH%1").arg(k));
        box->setAlignment(Qt::AlignCenter);
        PlaceTwips(box, BoxLeft, top, BoxWidth, BoxHeight);
        connect(box, &TextBox::LostFocus, this, [this, k] { StoreBox(k); });
        txtDIDH[k] = box;
    }

    btnGotoIowa = new QPushButton(QStringLiteral("RETURN to &Iowa Formula Menu"), this);
    btnGotoIowa->setObjectName(QStringLiteral("btnGotoIowa"));
    PlaceTwips(btnGotoIowa, Margin, ButtonTop, LeftButtonWidth, ButtonHeight);

    btnCalc = new QPushButton(QStringLiteral("Calculate"), this);
    btnCalc->setObjectName(QStringLiteral("btnCalc"));
    PlaceTwips(btnCalc, CalcLeft, ButtonTop + RowStep, CalcWidth, ButtonHeight);

    btnGotoEarth = new QPushButton(QStringLiteral("RETURN to &External Load Menu"), this);
    btnGotoEarth->setObjectName(QStringLiteral("btnGotoEarth"));
    PlaceTwips(btnGotoEarth, Margin, ButtonTop + 2 * RowStep, LeftButtonWidth, ButtonHeight);

    // Tab order: the six boxes, then the buttons top to bottom.
    setTabOrder(txtDIDH[6], btnGotoIowa);
    setTabOrder(btnGotoIowa, btnCalc);
    setTabOrder(btnCalc, btnGotoEarth);

    SetDefaultButton(btnCalc);
    SetCancelButton(btnGotoEarth);
    connect(btnCalc, &QPushButton::clicked, this, &frmDIDH::CalcClick);
    connect(btnGotoEarth, &QPushButton::clicked, this, &frmDIDH::GotoEarthClick);
    connect(btnGotoIowa, &QPushButton::clicked, this, &frmDIDH::GotoIowaClick);

    SetClientSizeTwips(FormWidth, FormHeight);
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

// LostFocus of box k. An entry too large for a 32-bit field is kept as 0
// here, like a text without a number; the buttons refuse it.
void frmDIDH::StoreBox(int k)
{
    const float factor = d_.DiamUnitFactor[d_.Opt(OptDiamUnits)];
    d_.DiamDisp[k] = ReadEntry(txtDIDH[k]->text()).value;
    d_.DiamIn[k] = d_.DiamDisp[k] / factor;
}

bool frmDIDH::StoreDiameters()
{
    const float factor = d_.DiamUnitFactor[d_.Opt(OptDiamUnits)];

    // Re-read every box; the values are stored before anything is checked.
    std::array<bool, 7> storable{};
    for (int k = 1; k <= 6; ++k) {
        const BoxEntry entry = ReadEntry(txtDIDH[k]->text());
        d_.DiamDisp[k] = entry.value;
        storable[k] = entry.storable;
    }
    for (int k = 1; k <= 6; ++k) d_.DiamIn[k] = d_.DiamDisp[k] / factor;

    // The first bad entry in row order is the one reported.
    for (int k = 1; k <= 6; ++k) {
        if (!storable[k]) {
            MsgBox(TooLargeMessage(), QString::fromLatin1(DataTitle), MsgIcon::Error);
        } else if (d_.DiamIn[k] < 0) {
            MsgBox(QStringLiteral("The Diameter must be a non-negative value"), QString::fromLatin1(DataTitle),
                   MsgIcon::Error);
        } else {
            continue;
        }
        txtDIDH[k]->setFocus(Qt::OtherFocusReason);
        return false;
    }

    // Pack the positive entries to the front, in box order, duplicates kept.
    int count = 0;
    for (int i = 1; i <= 6; ++i) {
        if (d_.DiamDisp[i] > 0) {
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
        MsgBox(QString::fromLatin1(NoDiamsText), QStringLiteral("Calculate"), MsgIcon::Information);
        txtDIDH[1]->setFocus(Qt::OtherFocusReason);
        return;
    }
    d_.DiamExitCode = 3;
    CloseForm();
}

void frmDIDH::GotoEarthClick()
{
    if (!StoreDiameters()) return;
    d_.DiamExitCode = 2;
    CloseForm();
}

void frmDIDH::GotoIowaClick()
{
    if (!StoreDiameters()) return;
    d_.DiamExitCode = 1;
    CloseForm();
}
