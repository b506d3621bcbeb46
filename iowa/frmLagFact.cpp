/*
 * Edits one float, the deflection lag factor, in a modal dialog. The form holds a reference to the
 * caller's variable, so StoreBox and ContinueClick write straight into it. Both read the box
 * through Entry, which keeps the rules for reading and refusing in one place. ChooseLagFactor
 * shows the form and returns the variable after it closes.
 */
#include "iowa/frmLagFact.h"

#include <QLabel>
#include <QPushButton>

#include "design/numtext.h"
#include "help/helppages.h"
#include "platform/controls.h"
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

frmLagFact::frmLagFact(float& LagFactor, QWidget* parent)
    : Dialog(QStringLiteral("frmLagFact"), QStringLiteral("Deflection Lag Factor (DLF)"), FormWidth, FormHeight,
             ShowLagFactHelp, parent),
      LagFactor_(LagFactor)
{
    Label1 = Instructions(QStringLiteral("Label1"),
                          QStringLiteral("Enter the value and CLICK ON Continue or PRESS Enter.  PRESS F1 for Help."),
                          Margin, 450);
    Label2 = MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("ENTER the Value for the Deflection Lag Factor:"),
                       Margin, 720, 3000, 450, Qt::AlignRight | Qt::AlignVCenter);
    Label2->setWordWrap(true);
    txtPARM1 = MakeTextBox(this, QStringLiteral("txtPARM1"), 3420, 780, 1500, 315, Qt::AlignCenter);
    btnContinue = MakeButton(this, QStringLiteral("btnContinue"), QStringLiteral("Continue"), (FormWidth - 1560) / 2,
                             1440, 1560, 435);

    SetDefaultAndCancelButton(btnContinue);
    connect(txtPARM1, &TextBox::LostFocus, this, &frmLagFact::StoreBox);
    connect(btnContinue, &QPushButton::clicked, this, &frmLagFact::ContinueClick);

    txtPARM1->setText(ToQString(FormatPattern(LagFactor_, 3)));
}

void frmLagFact::Activate() { txtPARM1->setFocus(Qt::OtherFocusReason); }

// The value shows again with three decimals, on the main screen and here.
NumberBox frmLagFact::Entry() const
{
    // Holds a pointer to the box and not its text, so a reading takes what the box contains at
    // that moment.
    return {.box = txtPARM1,
            .what = QString::fromLatin1(ValueName),
            .title = QString::fromLatin1(DataTitle),
            .notPositive = QStringLiteral("The Deflection Lag Factor value must be positive"),
            .shownDecimals = 3};
}

// A text whose value does not fit a float stores nothing here; Continue
// refuses it.
void frmLagFact::StoreBox()
{
    const BoxReading r = ReadBox(Entry());
    if (r.number) LagFactor_ = r.value();
}

void frmLagFact::ContinueClick()
{
    // Read again here because Enter can run the default button without taking the focus from the
    // box, and then StoreBox has not seen the latest text.
    const BoxReading r = ReadBox(Entry());
    if (r.number) LagFactor_ = r.value();
    // Storing and accepting are separate tests. 0.0004 shows as 0.000 and is refused, so the
    // dialog stays open; 0.0006 shows as 0.001 and passes.
    if (!r.accepted()) {
        RefuseBox(Entry(), r.reason);
        return;
    }
    CloseForm();
}

float ChooseLagFactor(float& LagFactor, QWidget* owner, Activatable* opener)
{
    frmLagFact form(LagFactor, owner);
    ShowModal(&form, opener);
    // This is the variable the form wrote to, so the result equals what is already stored.
    return LagFactor;
}
