// Texts of the design data are UTF-8 std::strings; the screens speak QString.
#pragma once

#include <QString>
#include <string>

inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }
inline std::string ToStdString(const QString& text) { return text.toStdString(); }
