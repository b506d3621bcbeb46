// From a Calculate command to the result screens.
//
//   "C" on the main screen --NumDiams 0--> ChooseDiametersMain --> frmDIDH
//                          \--otherwise--> ShowResults --> frmOutput, frmOutput2
#pragma once

#include "design/iowa.h"

class Activatable;
class QWidget;

// "C" on the main screen: ShowResults when diameters exist, otherwise
// ChooseDiametersMain. opener is the calling screen (its Activate runs again
// when a screen opened from it closes), parent the window to show over.
void CalculateCommand(IOWA& d, Activatable* opener, QWidget* parent);

// Opens the result screens by OptShowLoads.
void ShowResults(IOWA& d, Activatable* opener, QWidget* parent);

// Shows the outside-diameters dialog, then acts on DiamExitCode.
void ChooseDiameters(IOWA& d, Activatable* opener, QWidget* parent);
void ChooseDiametersMain(IOWA& d, Activatable* opener, QWidget* parent);
