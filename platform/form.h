// Form conventions shared by every screen.
//
//  - Key preview: the form sees every key before the control that has the
//    focus, which still receives it unless the form consumes it.
//  - F1, on key release and whatever the shift state, opens the form's help;
//    the focused control then receives the release as well.
//  - Default and cancel buttons: Enter presses the default button (or the
//    command button that has the focus), Esc presses the cancel button; a
//    dialog without a cancel button ignores Esc and its close requests.
//  - Activate runs when a form is shown, and again each time a form opened
//    from it closes. ShowModal is the one place that runs it: at once after
//    the form is shown, before any input waiting in the queue.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QPushButton;

// A window that has an Activate event.
class Activatable {
public:
    virtual ~Activatable() = default;
    virtual void RunActivate() = 0;
};

// The key preview of one window: the window sees every key before the control
// that has the focus, which still receives it unless a handler consumes it. A
// key counts once, at the control that has the focus. The release of F1,
// whatever the shift state, opens the window's help; the control receives
// that release once the help page has been shown. Installed on the
// application, owned by the window; dialogs and the main screen use it alike.
class KeyPreview : public QObject {
public:
    // Return true from a handler to consume the key.
    using Handler = std::function<bool(QKeyEvent*)>;

    KeyPreview(QWidget* window, Handler keyDown, Handler keyUp, std::function<void()> help);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    Handler keyDown_;
    Handler keyUp_;
    std::function<void()> help_;
    bool delivering_ = false;
};

class Form : public QDialog, public Activatable {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // Runs Activate(); ShowModal calls it.
    void RunActivate() override;

    // The button that Enter presses; also the one that gets the dialog's
    // default role.
    void SetDefaultButton(QPushButton* button);
    // The button that Esc presses.
    void SetCancelButton(QPushButton* button);
    QPushButton* CancelButton() const { return cancel_; }

    // Closes the form; its modal show returns.
    void CloseForm(int result = 0);

    // The client area in twips, and its place on the screen.
    void SetClientSizeTwips(int width, int height);

    // Turns key preview on (it is on by default for every form).
    void SetKeyPreview(bool on);

    // Esc and close requests land here: they press the cancel button if there
    // is one, and otherwise do nothing.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    virtual void Activate() {}
    // Keys seen before the focused control; return true to consume. The
    // release of F1 goes to ShowHelp, not to KeyUp.
    virtual bool KeyDown(QKeyEvent*) { return false; }
    virtual bool KeyUp(QKeyEvent*) { return false; }
    // F1 on key release.
    virtual void ShowHelp() {}

private:
    KeyPreview* preview_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool closing_ = false;
};

// Shows form modally and returns its result once it has closed. The form's
// Activate runs right after it is shown, before the modal loop handles any
// event; when it has closed, the Activate of the opener (the window it was
// opened from) runs again.
int ShowModal(Form* form, Activatable* opener);

// Gives the keyboard back to beneath, the window that was active under a
// modal window that has just closed, unless another modal window is up.
// Window managers do this themselves; without one nothing else does, and the
// next key would be lost.
void ActivateBeneath(QWidget* beneath);
