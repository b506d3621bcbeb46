#include "iowa/frmBedConst.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "design/numtext.h"
#include "help/helppages.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/numberbox.h"
#include "platform/optionbutton.h"
#include "platform/qtext.h"
#include "platform/textbox.h"
#include "platform/twips.h"

namespace {

const char* const DataTitle = "Bedding Constant Data";
const char* const ValueName = "Bedding Constant";
constexpr int OwnRow = BeddingOwnK;

// Layout, in twips.
constexpr int FormWidth = 4560;
constexpr int Margin = 240;
constexpr int OptionLeft = 300;
constexpr int OptionWidth = 300;
constexpr int AngleLeft = 720;  // the angle column
constexpr int AngleWidth = 1200;
constexpr int ConstLeft = 2520;  // the constant column
constexpr int ConstWidth = 1560;
constexpr int RowTop = 1380;  // row 1
constexpr int RowPitch = 300;
constexpr int RowHeight = 285;
// 1380 + 7 * 300 + 60 = 3540. The buttons and the form's height are derived from this, giving
// ButtonTop 4290 and FormHeight 4965, so a change to the rows moves everything beneath them.
constexpr int OwnTop = RowTop + 7 * RowPitch + 60;  // row 8, two lines high
constexpr int OwnHeight = 450;
constexpr int ButtonTop = OwnTop + OwnHeight + 300;
constexpr int ButtonHeight = 435;
constexpr int FormHeight = ButtonTop + ButtonHeight + 240;

// One tabulated row as displayed: object names and texts only. The number used in the design comes
// from BeddingK, so a changed constant has to be changed in both places.
struct TableRow {
    const char* option;
    const char* angleName;
    const char* angle;
    const char* constName;
    const char* constant;
};

// Rows 1..7; the constants show BeddingK(1..7) with three decimals.
const TableRow Rows[] = {
    {"optZero", "Label4", "0°", "lblZero", "0.110"},
    {"optThirty", "Label6", "30°", "lblThirty", "0.108"},
    {"optSixty", "Label7", "60°", "lblSixty", "0.103"},
    {"optNinety", "Label8", "90°", "lblNinety", "0.096"},
    {"optOneTwenty", "Label9", "120°", "lblOneTwenty", "0.089"},
    {"optOneFifty", "Label10", "150°", "lblOneFifty", "0.085"},
    {"optOneEighty", "Label11", "180°", "lblOneEighty", "0.083"},
};

}  // namespace

frmBedConst::frmBedConst(IOWA& d, QWidget* parent)
    : Dialog(QStringLiteral("frmBedConst"), QStringLiteral("Pipe Bedding Constant (K)"), FormWidth, FormHeight,
             ShowBedConstHelp, parent),
      d_(d)
{
    Label1 = Instructions(
        QStringLiteral("Label1"),
        QStringLiteral("SELECT an option and then CLICK ON Continue or PRESS Enter.  PRESS F1 for Help."), Margin, 450);
    Label3 = MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("Bedding"), AngleLeft, 720, AngleWidth, 240,
                       Qt::AlignCenter);
    Label5 = MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("Angle"), AngleLeft, 960, AngleWidth, 240,
                       Qt::AlignCenter);
    Label2 = MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("Constant, K"), ConstLeft, 960, ConstWidth, 240,
                       Qt::AlignCenter);
    Line1 = MakeRule(this, QStringLiteral("Line1"), AngleLeft + 120, 1215, AngleWidth - 240, 2);
    Line2 = MakeRule(this, QStringLiteral("Line2"), ConstLeft + 120, 1215, ConstWidth - 240, 2);

    for (int k = 1; k <= 7; ++k) {
        const TableRow& r = Rows[k - 1];
        const int top = RowTop + (k - 1) * RowPitch;
        opt[k] = MakeOption(this, QString::fromLatin1(r.option), QString(), OptionLeft, top, OptionWidth, RowHeight);
        MakeLabel(this, QString::fromLatin1(r.angleName), QString::fromUtf8(r.angle), AngleLeft, top, AngleWidth,
                  RowHeight, Qt::AlignCenter);
        MakeLabel(this, QString::fromLatin1(r.constName), QString::fromLatin1(r.constant), ConstLeft, top, ConstWidth,
                  RowHeight, Qt::AlignCenter);
    }
    opt[OwnRow] =
        MakeOption(this, QStringLiteral("optYourValue"), QString(), OptionLeft, OwnTop + 75, OptionWidth, RowHeight);
    Label12 = MakeLabel(this, QStringLiteral("Label12"), QStringLiteral("Your Value"), AngleLeft + 240, OwnTop, 720,
                        OwnHeight, Qt::AlignCenter);
    Label12->setWordWrap(true);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    const QPixmap hand(QStringLiteral(":/assets/hand_right.png"));
    Image1->setPixmap(hand);
    Image1->setGeometry(TwipsToPixels(AngleLeft + 990),
                        TwipsToPixels(OwnTop) + (TwipsToPixels(OwnHeight) - hand.height()) / 2, hand.width(),
                        hand.height());
    txtPARM2 = MakeTextBox(this, QStringLiteral("txtPARM2"), ConstLeft + 180, OwnTop + 67, ConstWidth - 360, 315,
                           Qt::AlignCenter);
    btnContinue = MakeButton(this, QStringLiteral("btnContinue"), QStringLiteral("Continue"), (FormWidth - 1560) / 2,
                             ButtonTop, 1560, ButtonHeight);

    // The options are reached by Tab and the arrow keys; a click on one does
    // not take the focus from the box.
    for (int k = 1; k <= OwnRow; ++k) {
        opt[k]->setFocusPolicy(Qt::TabFocus);
        connect(opt[k], &OptionButton::Click, this, [this, k] { RowClick(k); });
    }
    setTabOrder(txtPARM2, btnContinue);
    setTabOrder(btnContinue, opt[1]);

    SetDefaultAndCancelButton(btnContinue);
    connect(txtPARM2, &TextBox::LostFocus, this, &frmBedConst::StoreBox);
    connect(btnContinue, &QPushButton::clicked, this, &frmBedConst::ContinueClick);

    // Load: the box, then the option of the row in force (whose Click finds
    // its row already in force and does nothing).
    const int row = d_.Opt(OptBedding);
    txtPARM2->setText(ToQString(FormatPattern(TableEntry(d_.BeddingK, row), 3)));
    if (row >= 1 && row <= OwnRow) opt[row]->Select();
}

// With the focus in the box the user can type at once, and moving on afterwards gives StoreBox its
// LostFocus.
void frmBedConst::Activate() { txtPARM2->setFocus(Qt::OtherFocusReason); }

void frmBedConst::RowClick(int row)
{
    // Choosing the row already in force must not rewrite the box, which may hold text in another
    // form or a value being typed.
    if (d_.Opt(OptBedding) == row) return;
    d_.Opt(OptBedding) = static_cast<int16_t>(row);
    // Row 8 leaves the text alone: coming from row 3, the box still shows that row's constant, and
    // this becomes the own value unless the user types another.
    if (row != OwnRow) txtPARM2->setText(ToQString(PlainText(d_.BeddingK[row])));
    // A click on an option leaves the focus in the box; the box is then
    // selected as if it had just got the focus.
    if (txtPARM2->hasFocus()) txtPARM2->selectAll();
    else txtPARM2->setFocus(Qt::OtherFocusReason);
}

// The own value shows again with three decimals, on the main screen and here.
NumberBox frmBedConst::OwnValue() const
{
    return {.box = txtPARM2,
            .what = QString::fromLatin1(ValueName),
            .title = QString::fromLatin1(DataTitle),
            // "positve" is spelled so on purpose: the program's users know this message.
            .notPositive = QStringLiteral("The Bedding Constant value must be positve"),
            .shownDecimals = 3};
}

// The own value is stored only while its row is selected; a text whose value
// does not fit a float stores nothing (Continue refuses it).
void frmBedConst::StoreBox()
{
    if (d_.Opt(OptBedding) != OwnRow) return;
    const BoxReading r = ReadBox(OwnValue());
    if (r.number) d_.BeddingK[OwnRow] = r.value();
}

void frmBedConst::ContinueClick()
{
    if (d_.Opt(OptBedding) == OwnRow) {
        const BoxReading r = ReadBox(OwnValue());
        if (r.number) d_.BeddingK[OwnRow] = r.value();
        if (!r.accepted()) {
            // This dialog's refusal leaves the focus where it was.
            MsgBox(this, r.reason, QString::fromLatin1(DataTitle), MsgIcon::Error);
            return;
        }
    }
    CloseForm();
}

void ChooseBeddingK(IOWA& d, QWidget* owner, Activatable* opener)
{
    // The form lives on the stack for the length of the modal run; the result is whatever it has
    // left in d.
    frmBedConst form(d, owner);
    ShowModal(&form, opener);
}
