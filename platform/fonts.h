// The faces the screens and the report name, mapped to installed ones.
//
// "MS Sans Serif" and "Arial" become Liberation Sans, a face with Arial's
// metrics. "Symbol" is the face in which the letters k and m show as the Greek
// kappa and mu: we draw the Greek letters themselves from the same Unicode face.
#pragma once

#include <QFont>
#include <QString>

// The installed family that stands in for a named face.
QString InstalledFamily(const QString& face);

// A font for a named face, size in points and boldness.
QFont MakeFont(const QString& face, double points, bool bold);

// The font of the forms: "MS Sans Serif" 8.25, bold unless told otherwise
// (the help pages and the menu bars have it regular).
QFont FormFont(bool bold = true);

// True for the "Symbol" face.
bool IsSymbolFace(const QString& face);

// The text as it shows in the "Symbol" face: Latin letters become the Greek
// letters of that face ("km" gives "κμ"); everything else is left alone.
QString SymbolText(const QString& text);
