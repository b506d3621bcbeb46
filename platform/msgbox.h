// Every message box of the program goes through MsgBox. Tests replace the
// sink and read back what would have been shown.
#pragma once

#include <QString>
#include <functional>

class QWidget;

enum class MsgIcon { Information, Error, Warning };

struct MsgRecord {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::Information;
};

using MsgSink = std::function<void(const MsgRecord&)>;

// Shows a message box with an OK button, modal over owner (the form the
// message belongs to; nullptr for none), and returns when it has been closed.
void MsgBox(QWidget* owner, const QString& text, const QString& title, MsgIcon icon);

// Replaces where message boxes go; an empty sink restores the real boxes.
// Returns the sink that was in force.
MsgSink SetMsgSink(MsgSink sink);
