// A text box that selects its whole text when it gets the focus (by Tab, by
// the mouse, from code, or as the first control of a window that opens) and
// clears the selection when it loses it. GotFocus and LostFocus are raised
// only for moves between controls of the same window: a message box, a help
// page or another window taking the focus is no LostFocus, and the focus
// coming back from it is no GotFocus.
#pragma once

#include <QLineEdit>

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

signals:
    void GotFocus();
    void LostFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool selectOnRelease_ = false;
    // The box is its window's focus control, also while another window is
    // active; a move to another control of the window ends it.
    bool holdsFocus_ = false;
};

// True for a focus change between controls of one window.
bool IsControlFocusMove(Qt::FocusReason reason);
