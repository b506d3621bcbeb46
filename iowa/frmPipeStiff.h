// frmPipeStiff, "Pipe Stiffness (PS)": the pipe stiffness, typed in psi or kPa
// or taken from the lists of minimum stiffness by DR for solid-wall PVC of
// two moduli.
//
// PipeStiffness is kept in psi; the box shows it in the unit of OptPSUnits,
// which a unit option stores the moment it is clicked. A row chosen in a list
// is applied when the focus leaves the list for another control of the
// dialog: the row's value goes into the box with no decimals and is stored
// from the box's text. Text typed into a list is never read. Continue stores
// the box's value and closes the dialog only for a value that shows above 0
// with no decimals.
#pragma once

#include <array>

#include "design/iowa.h"
#include "platform/dialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class OptionButton;
class TextBox;
struct NumberBox;

class frmPipeStiff : public Dialog {
    Q_OBJECT
public:
    // Creates the dialog on the design data (the dialog's Load). boxText is
    // the box's text left by the last closing in this run; empty before the
    // first opening, when the box shows the stored value as plain text with a
    // leading blank.
    frmPipeStiff(IOWA& d, const QString& boxText, QWidget* parent = nullptr);

    // The minimum pipe stiffness in psi by DR row 1..15 (element 0 unused).
    std::array<float, 16> PSFourHundred{};
    std::array<float, 16> PSFiveHundred{};

    QLabel* Label1;
    QLabel* lblFourHundred;
    QComboBox* cboFourHundred;
    QLabel* lblFiveHundred;
    QComboBox* cboFiveHundred;
    QGroupBox* Frame1;
    OptionButton* optEnglish;
    OptionButton* optMetric;
    QLabel* lblPARM3;
    TextBox* txtPARM3;
    QPushButton* btnContinue;

    // The text of row k (1..15) of a list in a unit (LoadUnitPsi or
    // LoadUnitKPa), and the preset text a list shows after every filling.
    static QString RowText(bool fiveHundred, int unit, int k);
    static QString PresetText(bool fiveHundred, int unit);

protected:
    void Activate() override;

private:
    void SetCaptions(int unit);
    void FillLists(int unit);
    void ApplyRow(QComboBox* list, const std::array<float, 16>& table);
    void UnitSwitch(int newUnit, int otherUnit);
    NumberBox Entry() const;
    void ContinueClick();
    float Factor() const;

    IOWA& d_;
    bool pressedInForce_ = false;  // a unit option was pressed while in force
};

// Shows the dialog modally over owner and returns once Continue has closed
// it. The first opening of a run shows the stored value as plain text with a
// leading blank; every later one shows what the last closing left, the value
// with no decimals. The launcher keeps that text for the run.
void ChoosePipeStiffness(IOWA& d, QWidget* owner, Activatable* opener);

// Starts a new run of the program: the next opening is the first again.
void StartPipeStiffnessRun();
