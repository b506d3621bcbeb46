// frmSoilMod, "Modulus of Soil Reaction, E'": the soil modulus, typed in psi
// or kPa, with a table of E' by soil class and degree of compaction to read
// it from.
//
// SoilModulus is kept in psi; the box and the table show it in the unit of
// OptEUnits, which a unit option stores the moment it is clicked. Nothing is
// stored when the box loses the focus; Continue stores the box's value and
// closes the dialog only for a value that shows above 0 with no decimals.
#pragma once

#include <array>

#include "design/iowa.h"
#include "platform/dialog.h"

class QGroupBox;
class QLabel;
class QPushButton;
class OptionButton;
class TextBox;
struct NumberBox;

class frmSoilMod : public Dialog {
    Q_OBJECT
public:
    // Creates the dialog on the design data (the dialog's Load).
    explicit frmSoilMod(IOWA& d, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* lblTable;
    // The table cells by row (0 E, 1 D, 2 C, 3 B) and column (0 Dumped,
    // 1 Slight, 2 Moderate, 3 High): lblDumpedE .. lblHighB.
    std::array<std::array<QLabel*, 4>, 4> cells{};
    QLabel* Label2;
    QGroupBox* Frame1;
    OptionButton* optEnglish;
    OptionButton* optMetric;
    QLabel* lblParm4;
    TextBox* txtPARM4;
    QPushButton* btnContinue;

protected:
    void Activate() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowTable();
    void UnitSwitch(int newUnit, int otherUnit);
    NumberBox Entry() const;
    void ContinueClick();
    float Factor() const;

    IOWA& d_;
};

// Shows the dialog modally over owner; returns once Continue has closed it.
void ChooseSoilModulus(IOWA& d, QWidget* owner, Activatable* opener);
