#include "iowa/frmLagFact.h"

#include <QLabel>
#include <QPushButton>

#include "design/numtext.h"
#include "help/helppages.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/numberbox.h"
#include "platform/qtext.h"
#include "platform/textbox.h"

namespace {

const char* const DataTitle = "Lag Factor Data";
const char* const ValueName = "Deflection Lag Factor";

// Layout, in twips.
constexpr int FormWidth = 5400;
constexpr int FormHeight = 2160;
constexpr int Margin = 240;

}  // namespace

frmLagFact::frmLagFact(float& LagFactor, QWidget* parent) : Form(parent), LagFactor_(LagFactor)
{
    setObjectName(QStringLiteral("frmLagFact"));
    setWindowTitle(QStringLiteral("Deflection Lag Factor (DLF)"));
    setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    Label1 = MakeLabel(this, QStringLiteral("Label1"),
                       QStringLiteral("Enter the value and CLICK ON Continue or PRESS Enter.  PRESS F1 for Help."),
                       Margin, 120, FormWidth - 2 * Margin, 450, Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label2 = MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("ENTER the Value for the Deflection Lag Factor:"),
                       Margin, 720, 3000, 450, Qt::AlignRight | Qt::AlignVCenter);
    Label2->setWordWrap(true);
    txtPARM1 = MakeTextBox(this, QStringLiteral("txtPARM1"), 3420, 780, 1500, 315, Qt::AlignCenter);
    btnContinue = MakeButton(this, QStringLiteral("btnContinue"), QStringLiteral("Continue"), (FormWidth - 1560) / 2,
                             1440, 1560, 435);

    SetDefaultButton(btnContinue);
    SetCancelButton(btnContinue);
    connect(txtPARM1, &TextBox::LostFocus, this, &frmLagFact::StoreBox);
    connect(btnContinue, &QPushButton::clicked, this, &frmLagFact::ContinueClick);

    SetClientSizeTwips(FormWidth, FormHeight);
    txtPARM1->setText(ToQString(FormatPattern(LagFactor_, 3)));
}

void frmLagFact::Activate() { txtPARM1->setFocus(Qt::OtherFocusReason); }

// A text whose value does not fit a float stores nothing here; Continue
// refuses it.
void frmLagFact::StoreBox()
{
    const auto value =
        ReadNumberBox(txtPARM1, QString::fromLatin1(ValueName), QString::fromLatin1(DataTitle), {}, {}, /*quiet=*/true);
    if (value) LagFactor_ = *value;
}

void frmLagFact::ContinueClick()
{
    const auto value = ReadNumberBox(txtPARM1, QString::fromLatin1(ValueName), QString::fromLatin1(DataTitle));
    if (!value) return;
    LagFactor_ = *value;
    if (LagFactor_ > 0) {
        CloseForm();
        return;
    }
    MsgBox(this, QStringLiteral("The Deflection Lag Factor value must be positive"), QString::fromLatin1(DataTitle),
           MsgIcon::Error);
    txtPARM1->setFocus(Qt::OtherFocusReason);
}

float ChooseLagFactor(float& LagFactor, QWidget* owner, Activatable* opener)
{
    frmLagFact form(LagFactor, owner);
    ShowModal(&form, opener);
    return LagFactor;
}

void frmLagFact::ShowHelp() { ShowLagFactHelp(this, this); }
