// The result screens of a calculation, by OptShowLoads. The Calculate
// commands that lead here, through the outside-diameters dialog when no
// diameter exists yet, are in loads/diameters.h.
#pragma once

#include "design/iowa.h"

class Activatable;
class QWidget;

// Opens the result screens by OptShowLoads: NO the deflections, YES the
// deflections and then the external loads, ONLY the external loads. opener
// is the calling screen (its Activate runs again when a result screen
// closes), parent the window to show over.
void ShowResults(IOWA& d, Activatable* opener, QWidget* parent);
