// Small pieces of text that the screen tables and the printed report share.
#pragma once

#include <QString>
#include <string>

#include "platform/qtext.h"
#include "platform/textout.h"

// The mark of a direction of the custom live load: "|" for north-south (1),
// an em dash for east-west.
inline QString DirectionMark(int code) { return code == 1 ? QStringLiteral("|") : QStringLiteral("\u2014"); }

// Prints a text of the design data, a literal or a QString at the print position.
inline void Say(TextOut& out, const std::string& text) { out.Print(ToQString(text)); }
inline void Say(TextOut& out, const char* text) { out.Print(QString::fromUtf8(text)); }
inline void Say(TextOut& out, const QString& text) { out.Print(text); }
