#include "results/dispatch.h"

// Placeholder until the dispatch is written.
void CalculateCommand(IOWA&, Activatable*, QWidget*) {}
void ShowResults(IOWA&, Activatable*, QWidget*) {}
void ChooseDiameters(IOWA&, Activatable*, QWidget*) {}
void ChooseDiametersMain(IOWA&, Activatable*, QWidget*) {}
