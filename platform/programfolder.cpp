/*
 * Works out the program's folder afresh on each call, so a changed override takes effect at the
 * next ProgramFolder().
 */
#include "platform/programfolder.h"

#include <QCoreApplication>

namespace {
QString& OverrideFolder()
{
    static QString folder;
    return folder;
}
}  // namespace

QString ProgramFolder()
{
    if (!OverrideFolder().isEmpty()) return OverrideFolder();
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder) { OverrideFolder() = folder; }
