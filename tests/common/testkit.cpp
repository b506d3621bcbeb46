#include "testkit.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <QtTest>

#include "design/startvalues.h"

namespace {

// No screen test reaches the machine's printers: before main runs, the print
// system is pointed at a scheduler that does not exist, so a Print button
// pressed in a test finds no printer and says so. A test that prints on
// purpose sets its own (the PDF seam, or a private scheduler it starts).
[[maybe_unused]] const bool NoRealPrinters = [] {
    qputenv("CUPS_SERVER", "/nonexistent/sorvane-tests/no-scheduler.sock");
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    return true;
}();

}  // namespace

MsgRecorder::MsgRecorder()
{
    previous_ = SetMsgSink([this](const MsgRecord& record) {
        shown.push_back(record);
        if (onShow) onShow(record);
    });
}

MsgRecorder::~MsgRecorder() { SetMsgSink(previous_); }

QWidget* ActiveModal() { return QApplication::activeModalWidget(); }

namespace {

// The test that is running now, by function and data row.
QString CurrentTest()
{
    const char* function = QTest::currentTestFunction();
    const char* tag = QTest::currentDataTag();
    return QString::fromLatin1(function ? function : "") + QLatin1Char('/') + QString::fromLatin1(tag ? tag : "");
}

// A polling timer tied to the test that started it: it stops at once when
// it finds another test running (or none).
QTimer* TestTimer(std::function<bool()> tick)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    const QString test = CurrentTest();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, test, tick = std::move(tick)] {
        if (CurrentTest() != test || tick()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
    return timer;
}

// After a failure: every modal window of this test closes as it comes up.
void CloseModalsUntilTheTestEnds()
{
    CloseModals();
    TestTimer([] {
        CloseModals();
        return false;
    });
}

}  // namespace

void CloseModals()
{
    // Innermost first; a closed dialog's loop returns once control is back
    // in it.
    for (int guard = 0; guard < 16; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(0);
        else modal->hide();
    }
}

namespace {

void WhenModalIs(std::function<bool(QWidget*)> wanted, std::function<void(QWidget*)> action, int timeoutMs,
                 const QString& what)
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    TestTimer([=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && modal->isActiveWindow() && wanted(modal)) {
            action(modal);
            if (QTest::currentTestFailed()) CloseModalsUntilTheTestEnds();
            return true;
        }
        if (clock->elapsed() <= timeoutMs) return false;
        QTest::qFail(qPrintable(what + QStringLiteral(" did not become active")), __FILE__, __LINE__);
        CloseModalsUntilTheTestEnds();
        return true;
    });
}

}  // namespace

void WhenModal(std::function<void(QWidget*)> action, QWidget* below, int timeoutMs)
{
    QPointer<QWidget> under(below);
    WhenModalIs([under, below](QWidget* modal) { return modal != below || !under; }, std::move(action), timeoutMs,
                QStringLiteral("WhenModal: no modal window"));
}

void WhenUp(const QString& name, std::function<void(QWidget*)> action, int timeoutMs)
{
    WhenModalIs([name](QWidget* modal) { return modal->objectName() == name; }, std::move(action), timeoutMs,
                QStringLiteral("WhenUp: ") + name);
}

ShowWatch::ShowWatch(std::function<void(QWidget*)> onShow) : onShow_(std::move(onShow))
{
    qApp->installEventFilter(this);
}

ShowWatch::~ShowWatch() { qApp->removeEventFilter(this); }

bool ShowWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched)) onShow_(static_cast<QWidget*>(watched));
    return false;
}

void DrainEvents()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

void KeyTo(QWidget* window, const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = Child<QWidget>(window, name);
    QVERIFY2(target, qPrintable(QStringLiteral("no control named %1").arg(name)));
    QTest::keyClick(target, key, modifiers);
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

void VerifyValueStandsClear(QLabel* value, QLabel* desc)
{
    const int descEnd = desc->x() + QFontMetrics(desc->font()).horizontalAdvance(desc->text());
    QVERIFY2(value->x() >= descEnd, qPrintable(value->objectName() + " covers " + desc->objectName()));
    for (QWidget* other : value->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == value || other == desc || !other->isVisible()) continue;
        QVERIFY2(!value->geometry().intersects(other->geometry()),
                 qPrintable(value->objectName() + " covers " + other->objectName()));
    }
}

void Shoot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("SORVANE_SHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    w->grab().save(QDir(dir).filePath(name));
}

QString FocusedName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}
