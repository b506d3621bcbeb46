// Reading the numbers typed into boxes, the same way in every dialog.
//
// A box's value is the leading number of its text rounded to a float. It is
// refused when it does not fit a single-precision float: as typed, in the
// unit it is stored in, or shown again in its unit after the round trip
// (a large value typed in kPa can overflow when converted back). The refusal
// is an error box with the dialog's own title, the focus back in the box and
// its text selected; nothing is stored.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class TextBox;

// The leading number of a text rounded to a float, or nothing when it does not
// fit one (1e39, or 1e999 which is beyond even a double). Never casts an
// out-of-range double to float.
std::optional<float> TypedFloat(const QString& text);

// The message for a value too large for a float: "The <what> is too large: it
// must not exceed 3.402823E+38".
QString TooLargeMessage(const QString& what);

// Shows the error box with the dialog's title, gives the focus back to the
// box and selects its text.
void RefuseBox(TextBox* box, const QString& message, const QString& title);

// A conversion of a value in one unit to another, in the single-precision
// steps of its formula. An empty one leaves the value as it is.
using FloatConversion = std::function<float(float)>;

// The typed value of a box (in the unit it is shown in), when it, its stored
// form toStored(v) and its shown-again form toShown(toStored(v)) are all
// finite floats. Otherwise nothing, and with quiet false the refusal has been
// shown (TooLargeMessage(what), title). With quiet true nothing is shown:
// LostFocus handlers use it to store nothing for such text.
std::optional<float> ReadNumberBox(TextBox* box, const QString& what, const QString& title,
                                   const FloatConversion& toStored = {}, const FloatConversion& toShown = {},
                                   bool quiet = false);
