// From a Calculate command to the result screens, through the
// outside-diameters dialog when no diameter exists yet.
//
//   "C" on a menu screen --NumDiams 0--> ChooseDiameters(Main) --> frmDIDH
//                        \--otherwise--> ShowResults --> frmOutput, frmOutput2
//
// frmDIDH tells how it was left through DiamExitCode: 1 back to the main
// screen (the External Load Menu closes if it is open), 2 back to where the
// command came from, 3 ShowResults.
#pragma once

#include "design/iowa.h"

class Activatable;
class Form;
class QWidget;

// "C" on a menu screen: ShowResults when diameters exist, otherwise
// ChooseDiametersMain. opener is the calling screen (its Activate runs again
// when a screen opened from it closes), parent the window to show over.
void CalculateCommand(IOWA& d, Activatable* opener, QWidget* parent);

// Shows the outside-diameters dialog, then acts on DiamExitCode.
void ChooseDiameters(IOWA& d, Activatable* opener, QWidget* parent);
void ChooseDiametersMain(IOWA& d, Activatable* opener, QWidget* parent);

// The External Load Menu registers itself when it is created, so that leaving
// the outside-diameters dialog for the main screen can close it. The
// registration ends by itself when the menu is destroyed; nullptr ends it too.
// The menu counts as open while it is visible, and it is closed by CloseForm.
void RegisterExternalLoadMenu(Form* menu);
