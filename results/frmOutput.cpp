#include "results/frmOutput.h"

// Placeholder until the result screen is written.
void ShowDeflections(IOWA&, Activatable*, QWidget*) {}
void SetOutputReturnCaption(const QString&) {}
