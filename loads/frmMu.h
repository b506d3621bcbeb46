// "Backfill Material": the backfill row (its unit weight and kappa-mu for
// the earth-load formulas), row 9 being the user's own pair, and the unit
// that unit weights are shown in.
//
// The dialog keeps nothing of its own:
//   a row click       stores OptBackfill and shows the row's pair in the two
//                     row-9 boxes; "Your Values" takes over what the boxes
//                     show into row 9;
//   a unit click      stores OptUnitWtUnits and rewrites the weights shown;
//   Continue          (also Enter and Esc, the only way out) with row 9
//                     refuses a value too large for a float, stores both,
//                     and closes only for a weight not below 0 and a
//                     kappa-mu that shows positive.
#pragma once

#include <array>
#include <optional>

#include "design/iowa.h"
#include "platform/numberbox.h"
#include "platform/dialog.h"

class QLabel;
class QPushButton;
class OptionButton;
class TextBox;

class frmMu : public Dialog {
    Q_OBJECT
public:
    // Creates the dialog and fills it from d (the dialog's Load).
    explicit frmMu(IOWA& d, QWidget* parent = nullptr);

protected:
    void Activate() override;

private:
    void Load();
    void WriteWeights();
    void ShowRowInBoxes(int row);
    NumberBox Weight() const;
    NumberBox Mu() const;
    // Row 9 takes over what its boxes show: both are stored and shown again;
    // a value no float holds is refused and nothing stored (nullopt). The
    // kappa-mu's reading says whether it is positive.
    std::optional<BoxReading> StoreYourValues();
    void RowClick(int row);
    void UnitClick(int code);
    void ContinueClick();
    float Factor() const;

    IOWA& d_;
    QLabel* lblUnitsOfWtNP2 = nullptr;
    std::array<OptionButton*, 10> optNP2{};  // 1..9
    std::array<QLabel*, 9> lblWtNP2{};       // 1..8
    std::array<QLabel*, 9> lblMuNP2{};       // 1..8
    TextBox* txtWtNP2_9 = nullptr;
    TextBox* txtMuNP2_9 = nullptr;
    OptionButton* optEnglish = nullptr;
    OptionButton* optMetric = nullptr;
    QPushButton* btnContinue = nullptr;
};

// Shows the backfill dialog modally over opener and returns when it has
// closed; the caller rewrites its own row.
void ChooseBackfill(IOWA& d, Form* opener);
