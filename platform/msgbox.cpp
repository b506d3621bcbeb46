/*
 * Hands each message to the installed sink if there is one, and otherwise shows a modal box;
 * SetMsgSink swaps the single sink that MsgBox reads.
 */
#include "platform/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "platform/form.h"

namespace {
MsgSink& Sink()
{
    static MsgSink sink;
    return sink;
}
}  // namespace

void MsgBox(QWidget* owner, const QString& text, const QString& title, MsgIcon icon)
{
    if (Sink()) {
        Sink()(MsgRecord{text, title, icon});
        return;
    }
    QMessageBox::Icon qtIcon = QMessageBox::Information;
    if (icon == MsgIcon::Error) qtIcon = QMessageBox::Critical;
    if (icon == MsgIcon::Warning) qtIcon = QMessageBox::Warning;
    // Noted before the box opens and becomes the active window. The QPointer turns null if that
    // window is destroyed while exec() runs.
    const QPointer<QWidget> beneath(owner ? owner->window() : QApplication::activeWindow());
    QMessageBox box(qtIcon, title, text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("MsgBox"));
    box.exec();
    ActivateBeneath(beneath);
}

MsgSink SetMsgSink(MsgSink sink)
{
    MsgSink old = std::move(Sink());
    Sink() = std::move(sink);
    return old;
}
