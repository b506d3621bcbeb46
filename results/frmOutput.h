// The deflection result screen "Calculated Deflections".
#pragma once

#include <QString>

#include "design/iowa.h"

class Activatable;
class QWidget;

// Shows frmOutput modally over parent and returns when it has closed; opener's
// Activate runs again then.
void ShowDeflections(IOWA& d, Activatable* opener, QWidget* parent);

// The caption that btnReturn of the next frmOutput to open shows; an empty
// text gives the designed caption "&Return To Program". It is used by one
// opening only.
void SetOutputReturnCaption(const QString& caption);
