#include "platform/form.h"

#include <algorithm>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "platform/twips.h"

KeyPreview::KeyPreview(QWidget* window, Handler keyDown, Handler keyUp, std::function<void()> help)
    : QObject(window), window_(window), keyDown_(std::move(keyDown)), keyUp_(std::move(keyUp)), help_(std::move(help))
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    if (delivering_ || !window_ || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_) return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus ? widget != focus : widget != window_) return false;

    auto* key = static_cast<QKeyEvent*>(event);
    QPointer<QWidget> target(widget);
    QPointer<KeyPreview> self(this);
    bool consumed = false;
    if (type == QEvent::KeyRelease && key->key() == Qt::Key_F1) {
        // The help page first; the control still receives the release (it
        // may redraw once the page has closed).
        if (!key->isAutoRepeat() && help_) help_();
    } else {
        const Handler& handler = type == QEvent::KeyPress ? keyDown_ : keyUp_;
        consumed = handler && handler(key);
    }
    if (consumed || !self) {
        event->accept();
        return true;
    }
    // The control gets the key after the form. It is delivered here, with the
    // form's preview off, so that a key the control ignores and Qt passes on to
    // the control's parents is not previewed a second time (the handler may
    // have opened a modal screen meanwhile and moved the focus).
    if (target) {
        delivering_ = true;
        QCoreApplication::sendEvent(target, event);
        if (self) delivering_ = false;
    }
    // Accepted, or Qt would pass the key on to the parents once more.
    event->accept();
    return true;
}

Form::Form(QWidget* parent) : QDialog(parent)
{
    // Fixed dialog border, caption only: no close box, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    SetKeyPreview(true);
    TakeKeyboardOnRestore(this);
}

void Form::SetKeyPreview(bool on)
{
    if (on && !preview_) {
        preview_ = new KeyPreview(
            this, [this](QKeyEvent* e) { return KeyDown(e); }, [this](QKeyEvent* e) { return KeyUp(e); },
            [this] { ShowHelp(); });
    } else if (!on && preview_) {
        delete preview_;
        preview_ = nullptr;
    }
}

void Form::RunActivate() { Activate(); }

void Form::SetDefaultButton(QPushButton* button)
{
    button->setAutoDefault(true);
    button->setDefault(true);
}

void Form::SetCancelButton(QPushButton* button) { cancel_ = button; }

void Form::CloseForm(int result)
{
    closing_ = true;
    done(result);
}

void Form::SetClientSizeTwips(int width, int height)
{
    outer_ = QSize();
    setFixedSize(TwipsToPixels(width), TwipsToPixels(height));
}

void Form::SetOuterSizeTwips(int width, int height)
{
    outer_ = QSize(TwipsToPixels(width), TwipsToPixels(height));
    setFixedSize(ClientSize(Frame()));
}

void Form::KeepAtFoot(QWidget* control, int gapTwips)
{
    feet_.push_back({control, TwipsToPixels(gapTwips)});
    control->move(control->x(), height() - feet_.back().gap - control->height());
}

void Form::resizeEvent(QResizeEvent* event)
{
    for (const Foot& foot : feet_) {
        if (foot.control) foot.control->move(foot.control->x(), height() - foot.gap - foot.control->height());
    }
    QDialog::resizeEvent(event);
}

namespace {

// The frame that the window manager put around the last fixed-size form it
// framed; none before that, or without a window manager.
QMargins& LearnedFrame()
{
    static QMargins frame;
    return frame;
}

bool IsFixedSize(const QWidget* widget) { return widget->minimumSize() == widget->maximumSize(); }

}  // namespace

QMargins Form::Frame() const
{
    if (const QWindow* window = windowHandle()) {
        const QMargins own = window->frameMargins();
        if (!own.isNull()) return own;
    }
    return LearnedFrame();
}

QSize Form::ClientSize(const QMargins& frame) const
{
    if (outer_.isEmpty()) return size();
    const QSize client = outer_.shrunkBy(frame);
    // A window the user may resize starts at that size.
    if (!IsFixedSize(this)) return client.expandedTo(minimumSize());
    // Every control the user works with stays whole (one kept at the foot
    // moves up with the bottom edge); a rule or a picture may run under the
    // frame.
    QSize need = client;
    for (const QWidget* control : findChildren<QWidget*>()) {
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(this)) continue;
        if (std::any_of(feet_.begin(), feet_.end(), [control](const Foot& f) { return f.control == control; }))
            continue;
        const QRect place(control->mapTo(this, QPoint()), control->size());
        need = need.expandedTo(QSize(place.right() + 1, place.bottom() + 1));
    }
    return need;
}

QRect Form::FrameRect() const { return isVisible() ? frameGeometry() : PlannedFrameRect(); }

QRect Form::PlannedFrameRect() const
{
    const QMargins frame = Frame();
    const QSize size = ClientSize(frame).grownBy(frame);
    if (placeDecided_ ? keepsOwnPlace_ : testAttribute(Qt::WA_Moved)) return QRect(pos(), size);

    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(), size);
    QRect around = area;
    if (centre_ == Centre::OnOwner && owner) {
        const auto* form = qobject_cast<const Form*>(owner);
        around = form ? form->FrameRect() : owner->frameGeometry();
    }
    QRect place(around.topLeft() + QPoint((around.width() - size.width()) / 2, (around.height() - size.height()) / 2),
                size);
    // Never beyond the screen's right or lower edge, and never beyond its
    // left or upper edge, where the title bar would be out of reach.
    if (place.right() > area.right()) place.moveRight(area.right());
    if (place.bottom() > area.bottom()) place.moveBottom(area.bottom());
    if (place.left() < area.left()) place.moveLeft(area.left());
    if (place.top() < area.top()) place.moveTop(area.top());
    return place;
}

void Form::Place()
{
    placedWith_ = Frame();
    if (!outer_.isEmpty()) {
        if (IsFixedSize(this)) setFixedSize(ClientSize(placedWith_));
        else resize(ClientSize(placedWith_));
    }
    if (keepsOwnPlace_) return;
    // A top-level window moves by the top left corner of its frame.
    move(PlannedFrameRect().topLeft());
}

void Form::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        if (!placeDecided_) {
            keepsOwnPlace_ = testAttribute(Qt::WA_Moved);
            placeDecided_ = true;
        }
        Place();
    }
    QDialog::setVisible(visible);
}

bool Form::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        // The window manager has framed the window: size and place it again
        // when its frame is not the one it went by.
        if (placeDecided_ && isVisible() && windowHandle()) {
            const QMargins frame = windowHandle()->frameMargins();
            if (!frame.isNull() && frame != placedWith_) {
                if (IsFixedSize(this)) LearnedFrame() = frame;
                Place();
            }
        }
        break;
    default:
        break;
    }
    return QDialog::event(event);
}

void Form::showEvent(QShowEvent* event)
{
    closing_ = false;  // a form shown again takes Esc again
    QDialog::showEvent(event);
}

void Form::reject()
{
    if (closing_) return;
    if (cancel_ && cancel_->isVisible() && cancel_->isEnabled()) cancel_->click();
}

namespace {

// Ends a modal loop when its form is closed, however that happens. A form
// that is minimised is hidden spontaneously but stays visible: that is no
// close.
class EndOnHide : public QObject {
public:
    EndOnHide(QWidget* form, QEventLoop* loop) : QObject(form), loop_(loop) { form->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !static_cast<QWidget*>(watched)->isVisible()) loop_->quit();
        return false;
    }

private:
    QEventLoop* loop_;
};

// Gives its window the keyboard when it comes back from being minimised.
class RestoreTakesKeyboard : public QObject {
public:
    explicit RestoreTakesKeyboard(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::WindowStateChange) return false;
        auto* window = static_cast<QWidget*>(watched);
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if ((change->oldState() & Qt::WindowMinimized) && !window->isMinimized()) {
            // Once the restore has shown the window and its controls again.
            QMetaObject::invokeMethod(
                window,
                [window] {
                    if (window->isVisible() && !window->isMinimized()) window->activateWindow();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

// The main screen: the visible window that is not a dialog.
QWidget* MainScreen(const QWidget* closed)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != closed && window->isVisible() && window->windowType() == Qt::Window) return window;
    }
    return nullptr;
}

}  // namespace

void TakeKeyboardOnRestore(QWidget* window) { new RestoreTakesKeyboard(window); }

int ShowModal(Form* form, Activatable* opener)
{
    // What exec() does, with Activate run in between showing the form and
    // handling the first event: nothing queued before the show (a key, a
    // timer) can run ahead of it.
    QPointer<Form> guard(form);
    const bool wasShowModal = form->testAttribute(Qt::WA_ShowModal);
    form->setAttribute(Qt::WA_ShowModal, true);
    form->setResult(0);
    form->show();
    if (guard && guard->isVisible()) guard->RunActivate();
    if (guard && guard->isVisible()) {
        QEventLoop loop;
        auto* end = new EndOnHide(form, &loop);
        QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::DialogExec);
        if (guard) delete end;
    }
    int result = 0;
    if (guard) {
        result = guard->result();
        guard->setAttribute(Qt::WA_ShowModal, wasShowModal);
    }
    ActivateBeneath(guard);
    if (opener) opener->RunActivate();
    return result;
}

void ActivateBeneath(const QWidget* closed)
{
    QWidget* beneath = QApplication::activeModalWidget();
    if (beneath == closed || (beneath && !beneath->isVisible())) beneath = nullptr;
    if (!beneath) beneath = MainScreen(closed);
    if (beneath && !beneath->isMinimized()) beneath->activateWindow();
}
