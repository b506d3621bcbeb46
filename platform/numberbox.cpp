/*
 * Turns box text into a float or refuses it with an error box. ReadNumberBox chains the others:
 * TypedFloat parses, the conversions are tried, and RefuseBox reports a failure.
 */
#include "platform/numberbox.h"

#include <cmath>

#include "design/numtext.h"
#include "platform/msgbox.h"
#include "platform/qtext.h"
#include "platform/textbox.h"

std::optional<float> TypedFloat(const QString& text)
{
    const LeadingNumber n = ScanLeadingNumber(ToStdString(text));
    // The range is tested before the cast, since converting a double beyond float's range is
    // undefined behaviour.
    if (n.outOfRange || !FitsFloat(n.value)) return std::nullopt;
    return static_cast<float>(n.value);
}

QString TooLargeMessage(const QString& what)
{
    return QStringLiteral("The %1 is too large: it must not exceed 3.402823E+38").arg(what);
}

void RefuseBox(TextBox* box, const QString& message, const QString& title)
{
    MsgBox(box ? box->window() : nullptr, message, title, MsgIcon::Error);
    if (!box) return;
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

std::optional<float> ReadNumberBox(TextBox* box, const QString& what, const QString& title,
                                   const FloatConversion& toStored, const FloatConversion& toShown, bool quiet)
{
    std::optional<float> typed = TypedFloat(box->text());
    if (typed) {
        const float stored = toStored ? toStored(*typed) : *typed;
        const float shownAgain = toShown ? toShown(stored) : stored;
        // A value finite as typed can still become infinite in either conversion; resetting it
        // sends it down the same refusal path.
        if (!std::isfinite(stored) || !std::isfinite(shownAgain)) typed.reset();
    }
    if (!typed && !quiet) RefuseBox(box, TooLargeMessage(what), title);
    return typed;
}
