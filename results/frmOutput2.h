// The external-load result screen "Calculated External Loads".
#pragma once

#include "design/iowa.h"

class Activatable;
class QWidget;

// Shows frmOutput2 modally over parent and returns when it has closed.
void ShowExternalLoads(IOWA& d, Activatable* opener, QWidget* parent);
