#include "iowa/frmPipeStiff.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "design/numtext.h"
#include "iowa/pressurebox.h"
#include "help/helppages.h"
#include "platform/controls.h"
#include "platform/numberbox.h"
#include "platform/optionbutton.h"
#include "platform/qtext.h"
#include "platform/textbox.h"
#include "platform/twips.h"

namespace {

const char* const DataTitle = "Pipe Stiffness Data";

// The DR of rows 1..15 and their stiffness: psi for the two moduli, and the
// kPa numbers of the row texts. The kPa numbers are the psi values in kPa
// rounded, except row 15 (6317 and 7895, where the products round to 6316 and
// 7894); a chosen row always puts the product into the box.
const char* const DR[16] = {"",   "64", "51", "42", "41", "35", "33.5", "32.5",
                            "28", "26", "25", "21", "18", "17", "14",   "13.5"};
constexpr float FourHundredPsi[16] = {0, 7, 14, 26, 28, 46, 52, 57, 91, 115, 129, 224, 364, 437, 815, 916};
constexpr float FiveHundredPsi[16] = {0, 9, 18, 32, 35, 57, 65, 71, 114, 144, 161, 279, 455, 546, 1019, 1145};
constexpr int FourHundredKPa[16] = {0, 48, 97, 179, 193, 317, 359, 393, 627, 793, 889, 1544, 2510, 3013, 5619, 6317};
constexpr int FiveHundredKPa[16] = {0, 62, 124, 221, 241, 393, 448, 490, 786, 993, 1110, 1924, 3137, 3765, 7026, 7895};

// Layout, in twips.
constexpr int FormWidth = 8445;
constexpr int FormHeight = 5460;
constexpr int Margin = 240;
constexpr int ListWidth = 5280;
constexpr int RightLeft = Margin + ListWidth + 300;
constexpr int RightWidth = FormWidth - Margin - RightLeft;

// A drop-down combo box whose LostFocus is raised only when the focus moves
// to another control of its window: not for its own pull-down list, a message
// box, a help page or another window.
class DropDownCombo : public QComboBox {
public:
    explicit DropDownCombo(QWidget* parent) : QComboBox(parent)
    {
        setEditable(true);
        // What is typed is never taken as a row, nor added as one.
        setInsertPolicy(QComboBox::NoInsert);
        setDuplicatesEnabled(true);
        setCompleter(nullptr);
        // Nor is a typed row's text taken as that row when the text part is
        // left or Enter is pressed in it.
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
        disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    }
    std::function<void()> LostFocus;

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        QComboBox::focusOutEvent(event);
        if (IsControlFocusMove(event->reason()) && LostFocus) LostFocus();
    }
};

// What the box shows when the dialog next opens in this run; empty before
// the first opening.
QString& NextBoxText()
{
    static QString text;
    return text;
}

QString Units(int unit) { return unit == LoadUnitKPa ? QStringLiteral("kPa") : QStringLiteral("psi"); }

}  // namespace

QString frmPipeStiff::RowText(bool fiveHundred, int unit, int k)
{
    const bool kPa = unit == LoadUnitKPa;
    const int number = kPa ? (fiveHundred ? FiveHundredKPa[k] : FourHundredKPa[k])
                           : static_cast<int>(fiveHundred ? FiveHundredPsi[k] : FourHundredPsi[k]);
    const int width = (!kPa && !fiveHundred) ? 3 : 4;
    return QStringLiteral("DR %1 has a stiffness of %2 %3")
        .arg(QString::fromLatin1(DR[k]), -4)
        .arg(number, width)
        .arg(Units(unit));
}

QString frmPipeStiff::PresetText(bool fiveHundred, int unit)
{
    const bool kPa = unit == LoadUnitKPa;
    const int number = kPa ? (fiveHundred ? 393 : 317) : (fiveHundred ? 57 : 46);
    return QStringLiteral("DR 35   has a stiffness of %1 %2").arg(number).arg(Units(unit));
}

frmPipeStiff::frmPipeStiff(IOWA& d, const QString& boxText, QWidget* parent)
    : Dialog(QStringLiteral("frmPipeStiff"), QStringLiteral("Pipe Stiffness (PS)"), FormWidth, FormHeight,
             ShowPipeStiffHelp, parent),
      d_(d)
{
    Label1 = Instructions(QStringLiteral("Label1"),
                          QStringLiteral("To enter a value, SELECT a stiffness from a pull down list or TYPE IN a "
                                         "stiffness.  Then, CLICK ON Continue or PRESS Enter.  PRESS F1 for Help."),
                          Margin, 450);

    // The row texts line up by their blanks, so the lists use a face whose
    // characters are all of one width.
    QFont listFont(QStringLiteral("Liberation Mono"));
    listFont.setPointSizeF(8.25);
    listFont.setBold(true);
    listFont.setStyleHint(QFont::Monospace);

    const auto makeList = [&](const QString& name, int top, const std::array<float, 16>& table) {
        auto* list = new DropDownCombo(this);
        list->setObjectName(name);
        list->setFont(listFont);
        list->view()->setFont(listFont);
        list->setMaxVisibleItems(15);
        PlaceTwips(list, Margin, top, ListWidth, 330);
        const std::array<float, 16>* rows = &table;
        list->LostFocus = [this, list, rows] { ApplyRow(list, *rows); };
        // A row chosen with the mouse or an arrow key: the focus goes to the
        // box, so the list applies the row at once.
        connect(list, &QComboBox::activated, this, [this] { txtPARM3->setFocus(Qt::OtherFocusReason); });
        return list;
    };
    lblFourHundred = MakeLabel(this, QStringLiteral("lblFourHundred"), QString(), Margin, 840, ListWidth, 450,
                               Qt::AlignLeft | Qt::AlignBottom);
    lblFourHundred->setWordWrap(true);
    cboFourHundred = makeList(QStringLiteral("cboFourHundred"), 1380, PSFourHundred);
    lblFiveHundred = MakeLabel(this, QStringLiteral("lblFiveHundred"), QString(), Margin, 2160, ListWidth, 450,
                               Qt::AlignLeft | Qt::AlignBottom);
    lblFiveHundred->setWordWrap(true);
    cboFiveHundred = makeList(QStringLiteral("cboFiveHundred"), 2700, PSFiveHundred);

    Frame1 = MakeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Show Pipe Stiffness Units In:"), RightLeft, 840,
                       RightWidth, 1020);
    optEnglish = MakeOption(Frame1, QStringLiteral("optEnglish"), QStringLiteral("psi"), 240, 330, 1200, 285);
    optMetric = MakeOption(Frame1, QStringLiteral("optMetric"), QStringLiteral("kPa"), 240, 630, 1200, 285);

    lblPARM3 = MakeLabel(this, QStringLiteral("lblPARM3"), QString(), RightLeft, 2160, RightWidth, 450,
                         Qt::AlignLeft | Qt::AlignBottom);
    lblPARM3->setWordWrap(true);
    txtPARM3 = MakeTextBox(this, QStringLiteral("txtPARM3"), RightLeft, 2700, RightWidth, 330, Qt::AlignCenter);
    btnContinue = MakeButton(this, QStringLiteral("btnContinue"), QStringLiteral("Continue"), FormWidth - Margin - 1560,
                             4560, 1560, 495);

    // Tab order: the box first, then Continue, the lists and the units.
    setTabOrder(txtPARM3, btnContinue);
    setTabOrder(btnContinue, cboFourHundred);
    setTabOrder(cboFourHundred, cboFiveHundred);
    setTabOrder(cboFiveHundred, optEnglish);
    setTabOrder(optEnglish, optMetric);

    SetDefaultAndCancelButton(btnContinue);
    connect(btnContinue, &QPushButton::clicked, this, &frmPipeStiff::ContinueClick);
    connect(optEnglish, &OptionButton::Click, this, [this] { UnitSwitch(LoadUnitPsi, LoadUnitKPa); });
    connect(optMetric, &OptionButton::Click, this, [this] { UnitSwitch(LoadUnitKPa, LoadUnitPsi); });
    // A click on the unit in force raises no Click, yet it rebuilds the
    // captions and the lists, which leaves no row chosen.
    for (OptionButton* option : {optEnglish, optMetric}) {
        connect(option, &QAbstractButton::pressed, this, [this, option] { pressedInForce_ = option->isChecked(); });
        connect(option, &QAbstractButton::clicked, this, [this, option] {
            if (!pressedInForce_) return;
            pressedInForce_ = false;
            if (option == optEnglish) UnitSwitch(LoadUnitPsi, LoadUnitKPa);
            else UnitSwitch(LoadUnitKPa, LoadUnitPsi);
        });
    }

    // Load. Selecting the option of the unit in force switches nothing; it
    // only sets the captions and fills the lists, as the opening does.
    const int unit = d_.Opt(OptPSUnits);
    if (boxText.isEmpty()) {
        const float shown = d_.PipeStiffness * Factor();
        txtPARM3->setText(ToQString(PlainTextBlank(shown)));
    } else {
        txtPARM3->setText(boxText);
    }
    if (unit == LoadUnitKPa) {
        SetCaptions(unit);
        optMetric->Select();
        FillLists(unit);
    } else {
        optEnglish->Select();
        SetCaptions(unit);
        FillLists(unit);
    }
    for (int k = 1; k <= 15; ++k) {
        PSFourHundred[k] = FourHundredPsi[k];
        PSFiveHundred[k] = FiveHundredPsi[k];
    }
}

void frmPipeStiff::Activate() { txtPARM3->setFocus(Qt::OtherFocusReason); }

float frmPipeStiff::Factor() const { return TableEntry(d_.LoadUnitFactor, d_.Opt(OptPSUnits)); }

void frmPipeStiff::SetCaptions(int unit)
{
    const QString name = Units(unit);
    lblPARM3->setText(QStringLiteral("ENTER the Value for Pipe Stiffness in %1:").arg(name));
    lblFourHundred->setText(
        QStringLiteral("Minimum Pipe Stiffness for Solid Wall PVC with a modulus of 400,000 %1 measured in %1:")
            .arg(name));
    lblFiveHundred->setText(
        QStringLiteral("Minimum Pipe Stiffness for Solid Wall PVC with a modulus of 500,000 %1 measured in %1:")
            .arg(name));
}

void frmPipeStiff::FillLists(int unit)
{
    for (QComboBox* list : {cboFourHundred, cboFiveHundred}) {
        const bool fiveHundred = list == cboFiveHundred;
        list->clear();
        for (int k = 1; k <= 15; ++k) list->addItem(RowText(fiveHundred, unit, k));
        // No row is chosen; the text part shows the preset text, which is no row.
        list->setCurrentIndex(-1);
        list->setEditText(PresetText(fiveHundred, unit));
    }
}

void frmPipeStiff::ApplyRow(QComboBox* list, const std::array<float, 16>& table)
{
    const int k = list->currentIndex() + 1;
    if (k < 1 || k > 15) return;
    const float factor = Factor();
    const float shown = table[k] * factor;
    txtPARM3->setText(ToQString(FormatPattern(shown, 0)));
    d_.PipeStiffness = ReadBox(Entry()).value() / factor;
}

void frmPipeStiff::UnitSwitch(int newUnit, int otherUnit)
{
    cboFourHundred->clear();
    cboFiveHundred->clear();
    if (d_.Opt(OptPSUnits) == otherUnit) {
        d_.Opt(OptPSUnits) = static_cast<int16_t>(newUnit);
        const float shown = d_.PipeStiffness * Factor();
        txtPARM3->setText(ToQString(FormatPattern(shown, 0)));
        txtPARM3->setFocus(Qt::OtherFocusReason);
    }
    SetCaptions(newUnit);
    FillLists(newUnit);
}

NumberBox frmPipeStiff::Entry() const
{
    // The trailing blank of the message is the program's own: keep it.
    return PressureBox(d_, d_.Opt(OptPSUnits), txtPARM3, QStringLiteral("Pipe Stiffness"),
                       QString::fromLatin1(DataTitle), QStringLiteral("The Pipe Stiffness value must be positive "));
}

void frmPipeStiff::ContinueClick()
{
    if (StorePressure(d_, d_.Opt(OptPSUnits), Entry(), d_.PipeStiffness)) CloseForm();
}

void ChoosePipeStiffness(IOWA& d, QWidget* owner, Activatable* opener)
{
    {
        frmPipeStiff form(d, NextBoxText(), owner);
        ShowModal(&form, opener);
    }
    const float shown = d.PipeStiffness * TableEntry(d.LoadUnitFactor, d.Opt(OptPSUnits));
    NextBoxText() = ToQString(FormatPattern(shown, 0));
}

void StartPipeStiffnessRun() { NextBoxText().clear(); }
