// "Prefs.Dat": the sixteen options, kept between runs in the program's folder.
//
// Sixteen lines, line k holding option k as its decimal text with a leading
// blank (a minus sign in its place for a negative value), each ending in
// CR LF: a file of sixteen one-digit codes is 64 bytes. Nothing else of the
// design data is ever written.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <string_view>

#include "design/iowa.h"

class QWidget;

// The longest line the start-up reads; a longer one makes the file unreadable.
constexpr int PrefsMaxLineBytes = 4096;

// The full path of "Prefs.Dat" in the program's folder.
QString PrefsPath();

// The option k that a line of the file gives: its leading number, floored.
// A value that is none of option k's codes (0 from an empty line, 7 for a
// two-code option, 65537) gives option k's default instead.
int16_t PrefsOptionValue(int k, std::string_view line);

// Sets d.OptionIndex(1..16) and d.CustomLoadFlag from "Prefs.Dat" in the
// program's folder. A missing file, one of fewer than sixteen lines, or one
// that cannot be read (not a regular file, no permission, control bytes, a
// line longer than PrefsMaxLineBytes) gives all the defaults and
// CustomLoadFlag 0. Lines after the sixteenth are never read.
void ReadPreferences(IOWA& d);
void ReadPreferencesFrom(const QString& path, IOWA& d);
// The same for the text of a file, read from in.
void ReadPreferencesFrom(QIODevice& in, IOWA& d);

// The bytes of the file for the options in d.
QByteArray PreferencesText(const IOWA& d);

// Writes the file through a temporary file in the same folder that is renamed
// over it, so a failed write leaves the old file whole. Only a regular file is
// ever replaced: a "Prefs.Dat" that is a link to a regular file is written as
// that file; one that is a folder, device, pipe or socket, or a link to one of
// those or to nothing, is left alone. A write beyond the file-size limit fails
// like any other. On failure returns false with the reason in *error.
bool WritePreferences(const IOWA& d, QString* error = nullptr);
bool WritePreferencesTo(const QString& path, const IOWA& d, QString* error = nullptr);

// File > Save Preferences, on either menu screen: writes the file; when that
// fails, says so in a message box over owner (the menu screen). The options in
// memory are left alone.
void SavePreferences(const IOWA& d, QWidget* owner = nullptr);
