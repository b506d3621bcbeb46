#include "platform/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "platform/twips.h"

KeyPreviewFilter::KeyPreviewFilter(QWidget* window, Handler keyDown, Handler keyUp)
    : QObject(window), window_(window), keyDown_(std::move(keyDown)), keyUp_(std::move(keyUp))
{
    qApp->installEventFilter(this);
}

KeyPreviewFilter::~KeyPreviewFilter() { qApp->removeEventFilter(this); }

bool KeyPreviewFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    if (delivering_ || !window_ || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_) return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus ? widget != focus : widget != window_) return false;

    auto* key = static_cast<QKeyEvent*>(event);
    const Handler& handler = type == QEvent::KeyPress ? keyDown_ : keyUp_;
    QPointer<QWidget> target(widget);
    QPointer<KeyPreviewFilter> self(this);
    if ((handler && handler(key)) || !self) {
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
        preview_ = new KeyPreviewFilter(
            this, [this](QKeyEvent* e) { return KeyDown(e); }, [this](QKeyEvent* e) { return PreviewKeyUp(e); });
    } else if (!on && preview_) {
        delete preview_;
        preview_ = nullptr;
    }
}

bool Form::PreviewKeyUp(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && !event->isAutoRepeat()) {
        ShowHelp();
        return true;
    }
    return KeyUp(event);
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

int ShowModal(Form* form, Activatable* opener)
{
    QPointer<Form> guard(form);
    RunSoon(form, [guard] {
        if (guard && guard->isVisible()) guard->RunActivate();
    });
    const int result = form->exec();
    if (opener) opener->RunActivate();
    return result;
}

void RunSoon(QObject* context, std::function<void()> fn) { QTimer::singleShot(0, context, std::move(fn)); }
