// frmEarthLd, "External Load Values and Display Units": which result tables a
// calculation shows (OptShowLoads) and the units of pipe diameters
// (OptDiamUnits) and burial depths (OptDepthUnits).
//
//   opening        selects the option in force of each of the three groups;
//                  nothing else runs for these selections
//   option click   stores its code the moment it is clicked, and the focus
//                  goes to Continue; the option in force does nothing
//   Continue       (also Enter and Esc) closes; nothing is checked
//
// Every value stays stored in inches. ChooseDisplayOptions expresses the
// depth range and the diameters in the chosen units once the dialog has
// closed; the menu screens then rewrite their rows that show them.
#pragma once

#include "design/iowa.h"
#include "platform/form.h"

class QGroupBox;
class QLabel;
class QPaintEvent;
class QPushButton;
class OptionButton;

class frmEarthLd : public Form {
    Q_OBJECT
public:
    // Creates the dialog on the design data (the dialog's Load).
    explicit frmEarthLd(IOWA& d, QWidget* parent = nullptr);

    QLabel* Label2;
    QGroupBox* fraShowLoads;
    OptionButton* optYes;
    OptionButton* optNo;
    OptionButton* optOnly;
    QLabel* Label1;
    QGroupBox* fraDiamUnits;
    OptionButton* optEnglishDIDH;
    OptionButton* optMetricDIDH;
    QGroupBox* fraDepthUnits;
    OptionButton* optEnglishXH2;
    OptionButton* optMetricXH2;
    QPushButton* btnContinue;

protected:
    // F1: the screen's help page.
    void ShowHelp() override;
    // The two 3-pixel lines that part the groups and Continue.
    void paintEvent(QPaintEvent* event) override;

private:
    void Load();
    // A click of the option that stands for code of option k.
    void OptionClick(int k, int code);
    // The index of the first stored diameter that has no finite value in mm,
    // or 0 when every one has.
    int DiameterBeyondMillimetres() const;

    IOWA& d_;
};

// DepthDisp(1..3) and DiamDisp(1..6) from DepthIn and DiamIn, in the units of
// OptDepthUnits and OptDiamUnits, each one step in single precision: depths
// divided by DepthUnitFactor, diameters multiplied by DiamUnitFactor. Always
// from the inches, so switching a unit back and forth gives the same numbers.
void ShowInDisplayUnits(IOWA& d);

// Row 5 of the main screen and rows 4 and 5 of the External Load Menu: shows
// the dialog modally over owner, opened from opener, and, once it has closed,
// changed or not, expresses the depths and diameters in the units chosen. The
// callers rewrite what shows the choices: the main screen's row 5 every time,
// and the menu's rows 4, 5 and 6 when it is open. The caller moves its own
// focus.
//
// The depth, diameters, live load, impact factor and custom load screens are
// modal and opened only from the menu or its dialogs, so none of them is open
// here; each shows these units by its own opening.
void ChooseDisplayOptions(IOWA& d, QWidget* owner, Activatable* opener);
