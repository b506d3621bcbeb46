// The entry box of a pressure that is kept in psi and typed in psi or kPa:
// the pipe stiffness and the soil modulus.
#pragma once

#include <QString>

#include "design/iowa.h"
#include "platform/numberbox.h"

// The box of a pressure typed in the LoadUnitCode unit (4 kPa, 5 psi). It
// shows again with no decimals in that unit, must also show in kPa (the
// larger number) without overflowing, and must be positive.
NumberBox PressureBox(const IOWA& d, int unit, TextBox* box, const QString& what, const QString& title,
                      const QString& notPositive);

// Continue of a pressure dialog: stores the box's value in psi, also one
// refused as not positive, and returns true when the dialog may close;
// otherwise the refusal has been shown.
bool StorePressure(const IOWA& d, int unit, const NumberBox& box, float& psi);
