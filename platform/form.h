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
//  - A modal form ends only by its own close. Minimising it (a window manager
//    hides it spontaneously) keeps it open with everything it holds, and when
//    it is restored it takes the keyboard again.
//  - Place and size: a form is centred on its owner or on the screen, the
//    window with its frame; a form that moves itself before it is first shown
//    keeps that place (the top left corner of its frame). Its size is that of
//    its client area, or of the whole window with its frame. The frame is
//    known only once a window manager has framed a window: until then the
//    form goes by the frame of an earlier form, and it is sized and placed
//    again as soon as its own frame is known.
#pragma once

#include <QDialog>
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <functional>
#include <vector>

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

    // The client area in twips.
    void SetClientSizeTwips(int width, int height);
    // The window with its frame in twips; without a frame (no window manager)
    // the client area has this size. The client area still holds every
    // control whole where the frame would leave it too small for them.
    void SetOuterSizeTwips(int width, int height);

    // Keeps control gapTwips above the bottom edge of the client area,
    // whatever part of the outer size the frame takes.
    void KeepAtFoot(QWidget* control, int gapTwips);

    // Where the form stands when it is shown: centred on its owner (the
    // window of its parent; the screen when it has none), or on the screen its
    // owner stands on.
    enum class Centre { OnOwner, OnScreen };
    void SetCentre(Centre centre) { centre_ = centre; }

    // The place of the window with its frame: where it stands once shown, and
    // before that where it will stand (a form opened while its owner is still
    // loading is centred on where the owner will be).
    QRect FrameRect() const;

    void setVisible(bool visible) override;

    // Turns key preview on (it is on by default for every form).
    void SetKeyPreview(bool on);

    // Esc and close requests land here: they press the cancel button if there
    // is one, and otherwise do nothing.
    void reject() override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    virtual void Activate() {}
    // Keys seen before the focused control; return true to consume. The
    // release of F1 goes to ShowHelp, not to KeyUp.
    virtual bool KeyDown(QKeyEvent*) { return false; }
    virtual bool KeyUp(QKeyEvent*) { return false; }
    // F1 on key release.
    virtual void ShowHelp() {}

private:
    // The frame around the client area: the form's own once known, else the
    // one learned from an earlier form.
    QMargins Frame() const;
    QSize ClientSize(const QMargins& frame) const;
    // Where the window with its frame goes when it is placed now.
    QRect PlannedFrameRect() const;
    // Sizes and places the window by the frame it has or is expected to have.
    void Place();

    KeyPreview* preview_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool closing_ = false;
    QSize outer_;  // in pixels; empty when the client area is what is sized
    Centre centre_ = Centre::OnOwner;
    bool placeDecided_ = false;
    bool keepsOwnPlace_ = false;
    QMargins placedWith_;  // the frame the last Place went by
    struct Foot {
        QPointer<QWidget> control;
        int gap;  // pixels
    };
    std::vector<Foot> feet_;
};

// Shows form modally and returns its result once it has closed. The form's
// Activate runs right after it is shown, before the modal loop handles any
// event; when it has closed, the Activate of the opener (the window it was
// opened from) runs again.
int ShowModal(Form* form, Activatable* opener);

// Gives the keyboard to the window beneath a modal window that has just
// closed: the top of the modal windows still up, else the main screen (the
// visible modeless window). Window managers do this themselves; without one
// nothing else does, and the next key would be lost.
void ActivateBeneath(const QWidget* closed);

// Makes window take the keyboard whenever it is restored after having been
// minimised. Forms do it by themselves; message boxes use it too.
void TakeKeyboardOnRestore(QWidget* window);
