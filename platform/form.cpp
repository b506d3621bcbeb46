#include "platform/form.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>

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

void Form::SetClientSizeTwips(int width, int height) { setFixedSize(TwipsToPixels(width), TwipsToPixels(height)); }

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

// Ends a modal loop when its form is hidden, however that happens.
class EndOnHide : public QObject {
public:
    EndOnHide(QWidget* form, QEventLoop* loop) : QObject(form), loop_(loop) { form->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) loop_->quit();
        return false;
    }

private:
    QEventLoop* loop_;
};

}  // namespace

int ShowModal(Form* form, Activatable* opener)
{
    // What exec() does, with Activate run in between showing the form and
    // handling the first event: nothing queued before the show (a key, a
    // timer) can run ahead of it.
    QPointer<Form> guard(form);
    const QPointer<QWidget> beneath(QApplication::activeWindow());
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
    if (beneath != form) ActivateBeneath(beneath);
    if (opener) opener->RunActivate();
    return result;
}

void ActivateBeneath(QWidget* beneath)
{
    if (!beneath || !beneath->isVisible()) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != beneath) return;
    beneath->activateWindow();
}
