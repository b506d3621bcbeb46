// The program's own folder: the folder of the executable, where "Prefs.Dat"
// is kept.
#pragma once

#include <QString>

QString ProgramFolder();

// Points ProgramFolder() at another folder (tests use a temporary one); an
// empty text goes back to the executable's folder.
void SetProgramFolder(const QString& folder);
