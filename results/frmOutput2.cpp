#include "results/frmOutput2.h"

// Placeholder until the result screen is written.
void ShowExternalLoads(IOWA&, Activatable*, QWidget*) {}
