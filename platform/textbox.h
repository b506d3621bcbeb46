// A text box that selects its whole text when it gets the focus (by Tab or by
// the mouse) and clears the selection when it loses it. GotFocus and LostFocus
// are raised only for moves between controls of the same window: a message
// box, a help page or another window taking the focus is no LostFocus.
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
};

// True for a focus change between controls of one window.
bool IsControlFocusMove(Qt::FocusReason reason);
