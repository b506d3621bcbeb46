// The number boxes of the wheel data, alike in the live load menu and on the
// custom live load screen: a wheel load, typed in the wheel unit
// (OptWheelUnits) and stored in pounds, and a distance between wheels or an
// effective length, typed in the depth unit (OptDepthUnits) and stored in
// inches. Neither takes a negative value.
#pragma once

#include <QString>

#include "design/iowa.h"
#include "platform/numberbox.h"

class TextBox;

NumberBox WheelLoadBox(const IOWA& d, TextBox* box);
// what names the distance in the too-large message ("Distance", "Effective
// Length").
NumberBox WheelDistanceBox(const IOWA& d, TextBox* box, const QString& what);
