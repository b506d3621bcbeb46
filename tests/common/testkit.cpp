#include "testkit.h"

#include <QElapsedTimer>
#include <QTimer>

MsgRecorder::MsgRecorder()
{
    previous_ = SetMsgSink([this](const MsgRecord& record) {
        shown.push_back(record);
        if (onShow) onShow(record);
    });
}

MsgRecorder::~MsgRecorder() { SetMsgSink(previous_); }

QWidget* ActiveModal() { return QApplication::activeModalWidget(); }

void WhenModal(std::function<void(QWidget*)> action, QWidget* below, int timeoutMs)
{
    auto* timer = new QTimer(qApp);
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [=]() {
        QWidget* modal = QApplication::activeModalWidget();
        const bool ready = modal && modal != below && modal->isVisible();
        if (!ready && clock->elapsed() <= timeoutMs) return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (ready) action(modal);
        else qWarning("WhenModal: no modal window appeared");
    });
    timer->start();
}
