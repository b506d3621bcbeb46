#include "platform/textbox.h"

#include <QFocusEvent>
#include <QMouseEvent>

bool IsControlFocusMove(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    default:
        return false;
    }
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A window that becomes active gives its focus control the focus again;
    // that is a GotFocus only when the box did not hold it before (the window
    // has just opened with the box first in its tab order).
    const bool held = holdsFocus_;
    holdsFocus_ = true;
    if (!IsControlFocusMove(event->reason()) && held) return;
    selectAll();
    // The press that gave the focus would put the cursor at the click; the
    // selection is made again when the button is released.
    selectOnRelease_ = event->reason() == Qt::MouseFocusReason;
    emit GotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!IsControlFocusMove(event->reason())) return;
    holdsFocus_ = false;
    selectOnRelease_ = false;
    deselect();
    setCursorPosition(0);
    emit LostFocus();
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (selectOnRelease_) selectAll();
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (selectOnRelease_) {
        selectOnRelease_ = false;
        selectAll();
    }
}
