#include "platform/msgbox.h"

#include <QMessageBox>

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
    QMessageBox box(qtIcon, title, text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("MsgBox"));
    TakeKeyboardOnRestore(&box);
    box.exec();
    ActivateBeneath(&box);
}

MsgSink SetMsgSink(MsgSink sink)
{
    MsgSink old = std::move(Sink());
    Sink() = std::move(sink);
    return old;
}
