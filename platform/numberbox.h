// Reading the numbers typed into boxes, the same way in every dialog.
//
// A dialog describes each of its number boxes once (NumberBox): the box, what
// it holds, the dialog's title, how a typed value is stored and shown again,
// and whether it must be positive. ReadBox reads the box's leading number and
// says whether the box takes it; RefuseBox shows why it does not.
//
// A value is too large when it does not fit a single-precision float: as
// typed, in the unit it is stored in, or shown again (a stiffness typed in
// psi can overflow when it is shown in kPa, a depth in feet when it is stored
// in inches). The refusal names the largest value the box takes, in the unit
// it was typed in. A value that must be positive is positive only where the
// text it shows again in reads above 0, so that nothing accepted once is
// refused at the next opening. A value below 0 that no float holds is not
// too large in a box that takes no negative value (its notPositive or
// negative is set): it is refused with that message, as any negative value
// there is.
#pragma once

#include <QString>
#include <cfloat>
#include <functional>
#include <optional>

class TextBox;

// A conversion of a value in one unit to another, in the single-precision
// steps of its formula. An empty one leaves the value as it is.
using FloatConversion = std::function<float(float)>;

// One number box of a dialog. The conversions are only called with finite
// values.
struct NumberBox {
    TextBox* box = nullptr;
    QString what{};               // the value's name in the too-large message ("Pipe Stiffness")
    QString title{};              // the dialog's own title for its error boxes
    QString unit{};               // the unit the value is typed in ("psi"), named after the limit; empty for none
    FloatConversion toStored{};   // a typed value in the unit it is stored in
    FloatConversion toShown{};    // a stored value as this box shows it again
    FloatConversion elsewhere{};  // a stored value at its largest elsewhere: in another unit, or a table's end
    // A value that must be positive: the box's own message, and the pattern
    // of the text it shows again in (0..4 decimals, -1 for plain number text).
    QString notPositive{};
    int shownDecimals = -1;
    // A value that must not be negative: the box's own message for a negative
    // one. The dialog refuses a negative value that it has stored; ReadBox
    // gives the message for one that no float holds.
    QString negative{};
    // The value is kept as typed in a 64-bit field (no conversion), and shows
    // again from that number.
    bool wide = false;
};

// What a box holds.
struct BoxReading {
    std::optional<double> number{};  // the leading number of its text, when it fits wherever it goes
    QString reason{};                // why the box is refused; empty when it takes its value
    // A value below 0 that no float holds (as typed, stored or shown again),
    // in a box that takes no negative value: the reason is the box's own
    // message for it. Nothing may be stored, yet the dialog refuses the box
    // where it would refuse any negative value.
    bool tooNegative = false;

    bool accepted() const { return reason.isEmpty(); }
    // The number rounded to a float, 0 without one.
    float value() const { return number ? static_cast<float>(*number) : 0.0f; }
};

// A box typed in a unit that holds factor stored units (12 in to the foot,
// 224.81 lb to the kN): stored as typed x factor, shown again as stored /
// factor.
NumberBox ScaledBox(TextBox* box, const QString& what, const QString& title, const QString& unit, float factor);

// Reads a box. Without a number, nothing may be stored and the reason says
// why; with one, the number may be stored (a dialog stores a value before it
// tests it) and the reason, when there is one, is the box's notPositive.
// A box that takes no negative value refuses one below any float with its
// notPositive or negative message (tooNegative).
BoxReading ReadBox(const NumberBox& box);

// Shows the reason in an error box with the dialog's title, then gives the
// focus back to the box and selects its text; a hidden box does not take the
// focus.
void RefuseBox(const NumberBox& box, const QString& reason);

// "The <what> is too large: it must not exceed <limit>", the limit written
// with seven significant digits, rounded down (3.402823E+38), and followed by
// the unit when there is one.
QString TooLargeMessage(const QString& what, float limit = FLT_MAX, const QString& unit = {});
