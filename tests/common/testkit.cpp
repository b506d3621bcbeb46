#include "testkit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <memory>
#include <QtTest>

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
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [=]() {
        QWidget* modal = QApplication::activeModalWidget();
        const bool ready = modal && modal != below && modal->isVisible();
        if (!ready && clock->elapsed() <= timeoutMs) return;
        timer->stop();
        timer->deleteLater();
        if (ready) action(modal);
        else qWarning("WhenModal: no modal window appeared");
    });
    timer->start();
}

IOWA StartRecord(std::initializer_list<float> diametersIn)
{
    IOWA d{};
    LoadDefaultOptions(d);
    SetStartValues(d);
    for (float od : diametersIn) {
        ++d.NumDiams;
        d.DiamIn[d.NumDiams] = od;
        d.DiamDisp[d.NumDiams] = od;
    }
    return d;
}

void VerifyNoLabelClips(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisible()) continue;
        const QRect room = label->contentsRect();
        const QFontMetrics fm(label->font());
        const QRect need =
            fm.boundingRect(room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
        QVERIFY2(need.width() <= room.width() && need.height() <= room.height(),
                 qPrintable(QStringLiteral("%1 \"%2\" needs %3 x %4, has %5 x %6")
                                .arg(label->objectName(), label->text())
                                .arg(need.width())
                                .arg(need.height())
                                .arg(room.width())
                                .arg(room.height())));
        // Nor does it reach out of the window.
        const QRect inWindow(label->mapTo(window, QPoint(0, 0)), label->size());
        QVERIFY2(window->rect().contains(inWindow), qPrintable(label->objectName()));
    }
}

void Shoot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("SORVANE_SHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    w->grab().save(QDir(dir).filePath(name));
}
