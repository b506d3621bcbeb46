#include "loads/frmDepthX.h"

#include <QLabel>
#include <QPushButton>

#include "design/numtext.h"
#include "help/helppages.h"
#include "platform/controls.h"
#include "platform/numberbox.h"
#include "platform/qtext.h"
#include "platform/textbox.h"
#include "platform/twips.h"

namespace {

const QString DataTitle = QStringLiteral("Burial Depth Data");

// Slot 0 is a filler, so that the texts share the index 1 to 3 with the boxes and the stored
// depths.
const char* const Alphas[4] = {"", "A =", "B =", "C ="};
const char* const Descriptions[4] = {
    "",
    "The Depth Where The Calculations are to Begin:",
    "The Depth Where The Calculations are to Stop:",
    "The Increment by which the Depth is to be increased for each Calculation:",
};
// The name of each box's value in the too-large message.
const char* const Whats[4] = {"", "Starting Burial Depth", "Ending Burial Depth", "Incremental Depth value"};

// Layout, in twips.
constexpr int FormWidth = 7800;
constexpr int Margin = 240;
constexpr int RowTop = 1140;
constexpr int RowStep = 600;
constexpr int AlphaWidth = 480;
constexpr int DescLeft = Margin + AlphaWidth + 60;
constexpr int BoxWidth = 1440;
constexpr int BoxLeft = FormWidth - Margin - BoxWidth;
// The description fills what the other columns leave: the box starts at 7800 - 240 - 1440 = 6120,
// the text at 240 + 480 + 60 = 780, so its width is 6120 - 180 - 780 = 5160.
constexpr int DescWidth = BoxLeft - 180 - DescLeft;
constexpr int BoxHeight = 315;
constexpr int ButtonHeight = 495;
constexpr int ButtonTop = RowTop + 3 * RowStep + 60;
constexpr int FormHeight = ButtonTop + ButtonHeight + 240;

}  // namespace

frmDepthX::frmDepthX(IOWA& d, QWidget* parent)
    : Dialog(QStringLiteral("frmDepthX"), QStringLiteral("Depth of Burial"), FormWidth, FormHeight, ShowDepthXHelp,
             parent),
      d_(d)
{
    Instructions(QStringLiteral("Label1"),
                 QStringLiteral("Enter values and then CLICK ON Continue or PRESS Enter.  PRESS F1 for Help."), Margin,
                 300);
    lblDepthXTitle = MakeLabel(this, QStringLiteral("lblDepthXTitle"), QString(), Margin, 600, FormWidth - 2 * Margin,
                               300, Qt::AlignCenter);

    for (int k = 1; k <= 3; ++k) {
        const int top = RowTop + (k - 1) * RowStep;
        MakeLabel(this, QStringLiteral("lblAlphaXH%1").arg(k), QString::fromLatin1(Alphas[k]), Margin, top, AlphaWidth,
                  BoxHeight);
        QLabel* desc = MakeLabel(this, QStringLiteral("lblDescOfXH%1").arg(k), QString::fromLatin1(Descriptions[k]),
                                 DescLeft, top - 90, DescWidth, 495, Qt::AlignLeft | Qt::AlignVCenter);
        desc->setWordWrap(true);
        txtXH[k] =
            MakeTextBox(this, QStringLiteral("txtXH%1").arg(k), BoxLeft, top, BoxWidth, BoxHeight, Qt::AlignCenter);
    }
    btnContinue = MakeButton(this, QStringLiteral("btnContinue"), QStringLiteral("Continue"), BoxLeft, ButtonTop,
                             BoxWidth, ButtonHeight);

    setTabOrder(txtXH[1], txtXH[2]);
    setTabOrder(txtXH[2], txtXH[3]);
    setTabOrder(txtXH[3], btnContinue);

    SetDefaultAndCancelButton(btnContinue);
    connect(btnContinue, &QPushButton::clicked, this, &frmDepthX::ContinueClick);
    Load();
}

void frmDepthX::Load()
{
    lblDepthXTitle->setText(QStringLiteral("Depth of burial, ") +
                            ToQString(TableEntry(d_.DepthUnitName, d_.Opt(OptDepthUnits))));
    for (int k = 1; k <= 3; ++k) txtXH[k]->setText(ToQString(PlainText(d_.DepthDisp[k])));
    txtXH[1]->setFocus();
    txtXH[1]->selectAll();
}

float frmDepthX::Factor() const { return TableEntry(d_.DepthUnitFactor, d_.Opt(OptDepthUnits)); }

// A depth is shown again in either depth unit (the unit can change while the
// range stays), a smaller number than its inches, and the tables run half an
// inch beyond the end.
NumberBox frmDepthX::Depth(int k) const
{
    NumberBox depth = ScaledBox(txtXH[k], QString::fromLatin1(Whats[k]), DataTitle,
                                ToQString(TableEntry(d_.DepthUnitName, d_.Opt(OptDepthUnits))), Factor());
    depth.elsewhere = [](float in) { return in + 0.5f; };
    // A start or end below 0 fails its own check: that check's message is the
    // box's message for a negative value.
    if (k == 1) {
        depth.negative = d_.Opt(OptDepthUnits) == DepthUnitM
                             ? QStringLiteral("Starting Burial Depth must be at least 0.31 m deep.")
                             : QStringLiteral("Starting Burial Depth must be at least one foot deep.");
    }
    if (k == 2)
        depth.negative = QStringLiteral("Ending Burial Depth must be at least as deep as the Starting Burial Depth");
    // The increment shows again as plain number text.
    // "positve" is spelled so on purpose: the program's users know this message.
    if (k == 3) depth.notPositive = QStringLiteral("Incremental Depth value must be positve");
    return depth;
}

void frmDepthX::ContinueClick()
{
    // Every box must hold a float before anything is stored. A value below
    // any float is stored as 0, which fails the same check as any value
    // below 0 in its box.
    std::array<BoxReading, 4> typed{};
    for (int k = 1; k <= 3; ++k) {
        typed[k] = ReadBox(Depth(k));
        if (!typed[k].number && !typed[k].tooNegative) {
            RefuseBox(Depth(k), typed[k].reason);
            return;
        }
    }
    for (int k = 1; k <= 3; ++k) {
        d_.DepthDisp[k] = typed[k].value();
        d_.DepthIn[k] = Factor() * d_.DepthDisp[k];
    }

    if (d_.DepthIn[1] < 12) {
        RefuseBox(Depth(1), Depth(1).negative);
        return;
    }
    if (d_.DepthIn[2] < d_.DepthIn[1]) {
        RefuseBox(Depth(2), Depth(2).negative);
        return;
    }
    if (!typed[3].accepted()) {
        RefuseBox(Depth(3), typed[3].reason);
        return;
    }
    // An increment that cannot move the last depth would repeat it forever.
    if (!StepMovesFloat(d_.DepthIn[2] + 0.5f, d_.DepthIn[3])) {
        RefuseBox(Depth(3), QStringLiteral("Incremental Depth value is too small to advance the depths of this range"));
        return;
    }
    txtXH[1]->setFocus(Qt::OtherFocusReason);
    CloseForm();
}

void ChooseDepthRange(IOWA& d, Form* opener)
{
    // The dialog is a local object, destroyed on return and so before its parent. The result comes
    // back through d alone.
    frmDepthX dlg(d, opener);
    ShowModal(&dlg, opener);
}
