// "Printing the Custom Live Load Data": a white copy of the plan of the custom
// live load dialog with the stored loads, spacings, units and both
// directions, which prints itself and closes.
//
//   Load      the wait cursor; the layout and plan of OptPipeDir; the values
//             in pattern "0"; one pipe arrow and one travel arrow by
//             direction.
//   Activate  (once) the focus to the dummy button, the image of the client
//             area on one page of the default printer, the cursor back, the
//             form closed; a print that failed is then reported ("Print
//             Screen") over the dialog.
//
// It is shown only through ShowModal, whose Activate does the printing; it has
// no way out of its own.
#pragma once

#include <array>

#include "design/iowa.h"
#include "platform/dialog.h"

class QLabel;
class QPushButton;
class PrinterTextOut;
class TextBox;

class frmCustomPrint : public Dialog {
    Q_OBJECT
public:
    // Creates the image and fills it from d (the form's Load).
    frmCustomPrint(const IOWA& d, QWidget* parent = nullptr);

protected:
    void Activate() override;

private:
    void Load();

    const IOWA& d_;
    bool printed_ = false;
    QLabel* imgPipe = nullptr;
    std::array<TextBox*, 5> txtDLL{};        // 1..4
    std::array<QLabel*, 5> lblUnitsOfDLL{};  // 1..4
    std::array<TextBox*, 5> txtDEL{};        // 2..4
    std::array<QLabel*, 5> lblUnitsOfDEL{};  // 2..4
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Image5 = nullptr;
    QPushButton* DummyButton = nullptr;
};

// Tests: the image prints on this output in place of the system's default
// printer (a PrinterTextOut on a PDF file); nullptr restores the printer.
// Its failures are reported as the printer's are.
void SetCustomPrintOutputForTests(PrinterTextOut* out);
