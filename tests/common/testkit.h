// Helpers for the screen tests: recorded message boxes and acting on a modal
// window once it is up. A test linked with the kit never reaches the
// machine's printers: the print system is pointed at a scheduler that does
// not exist before main runs.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

#include "design/iowa.h"
#include "platform/msgbox.h"

// Records every message box while it lives, instead of showing it.
class MsgRecorder {
public:
    MsgRecorder();
    ~MsgRecorder();
    std::vector<MsgRecord> shown;
    // An action to run inside the message box call (for instance to look at
    // the focus while the box would be up).
    std::function<void(const MsgRecord&)> onShow;

private:
    MsgSink previous_;
};

// Runs action(window) as soon as a modal window other than `below` is up and
// is the active window, from inside its event loop. Use it before a call that
// blocks in a modal show.
//
// A test that fails never hangs on a modal window: when a check inside the
// action fails, or no modal window comes within timeoutMs, the test is failed
// and every modal window is closed, as are any that open later in the same
// test. The timers belong to the running test: they stop when it ends, and one
// left over from an earlier test does nothing.
void WhenModal(std::function<void(QWidget*)> action, QWidget* below = nullptr, int timeoutMs = 10000);

// The same for the modal window whose objectName is name: action(window)
// runs once it is up and active, and the test fails when it does not come.
void WhenUp(const QString& name, std::function<void(QWidget*)> action, int timeoutMs = 10000);

// Calls onShow for every dialog that is shown while it lives, as it is shown
// (before its modal loop runs). A test that must see that no screen opens, or
// count screens, closes them from onShow with a zero-time timer.
class ShowWatch : public QObject {
public:
    explicit ShowWatch(std::function<void(QWidget*)> onShow);
    ~ShowWatch() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QWidget*)> onShow_;
};

// Runs the event loop until everything queued so far has run (a zero-time
// timer), in place of waiting for a while.
void DrainEvents();

// Sends a key click to the child of window named name, failing the test when
// there is none.
void KeyTo(QWidget* window, const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Closes every modal window that is up (a dialog is left with result 0).
void CloseModals();

// The modal window that is up now, or nullptr.
QWidget* ActiveModal();

// A child of a window by object name, or nullptr.
template <typename T = QWidget>
T* Child(QWidget* window, const QString& name)
{
    return window ? window->findChild<T*>(name) : nullptr;
}

// The start values with the default options and the given outside diameters
// (inches, shown in inches).
IOWA StartRecord(std::initializer_list<float> diametersIn = {12, 24, 36});

// Fails the running test when a visible label of window is too small for its
// text or reaches out of the window.
void VerifyNoLabelClips(QWidget* window);

// Fails the running test when the value label of a menu row covers the text
// of its description, or any other control beside it.
void VerifyValueStandsClear(QLabel* value, QLabel* desc);

// Saves a picture of w as name into the folder $SORVANE_SHOTS, when it is set.
void Shoot(QWidget* w, const QString& name);

// The object name of the control that has the focus; empty when none has it.
QString FocusedName();
