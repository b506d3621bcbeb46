#include "iowa/prefs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>

#include "design/numtext.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"

namespace {

const QString kPrefsName = QStringLiteral("Prefs.Dat");

// Control bytes have no place in a text of numbers; tab and a CR before the
// line end are the only ones a text editor leaves there.
bool HasControlBytes(std::string_view line)
{
    for (const char ch : line) {
        const auto byte = static_cast<unsigned char>(ch);
        if ((byte < 0x20 && byte != '\t' && byte != '\r') || byte == 0x7f) return true;
    }
    return false;
}

enum class LineRead { Line, End, Unreadable };

// Reads one line of at most PrefsMaxLineBytes (its LF and a CR before it
// dropped) into buffer, never more than that from the file.
LineRead ReadLine(QIODevice& file, QByteArray& buffer, std::string_view& line)
{
    // Room for the longest line, its CR LF and one byte more to tell a line
    // that is too long; readLine adds a terminating NUL.
    buffer.resize(PrefsMaxLineBytes + 4);
    const qint64 got = file.readLine(buffer.data(), buffer.size());
    if (got < 0) return file.atEnd() ? LineRead::End : LineRead::Unreadable;
    if (got == 0) return LineRead::End;
    size_t length = static_cast<size_t>(got);
    const bool ended = buffer[got - 1] == '\n';
    if (!ended && !file.atEnd()) return LineRead::Unreadable;  // longer than the buffer
    if (ended) --length;
    if (length > 0 && buffer[static_cast<qsizetype>(length) - 1] == '\r') --length;
    if (length > static_cast<size_t>(PrefsMaxLineBytes)) return LineRead::Unreadable;
    line = std::string_view(buffer.constData(), length);
    return HasControlBytes(line) ? LineRead::Unreadable : LineRead::Line;
}

// What a file-system entry other than a regular file is, for a message.
QString KindOf(mode_t mode)
{
    if (S_ISDIR(mode)) return QStringLiteral("a folder");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
    if (S_ISFIFO(mode)) return QStringLiteral("a pipe");
    if (S_ISSOCK(mode)) return QStringLiteral("a socket");
    return QStringLiteral("an entry of an unknown kind");
}

// Where the text of the file may go. "Prefs.Dat" itself when it does not exist
// yet or is a regular file; when it is a link, the regular file the link leads
// to, which is then written as that file. A folder, device, pipe or socket of
// that name, or a link to one or to nothing, is never replaced: false, with the
// reason in why.
bool SaveTarget(const QString& path, QString& target, QString& why)
{
    target = path;
    struct stat entry {};
    if (lstat(QFile::encodeName(path).constData(), &entry) != 0) {
        // Not there (or its folder cannot be searched): the write itself
        // creates it or says why it cannot.
        return true;
    }
    if (S_ISREG(entry.st_mode)) return true;
    if (!S_ISLNK(entry.st_mode)) {
        why = QStringLiteral("It is %1, not a file, and was left as it is.").arg(KindOf(entry.st_mode));
        return false;
    }
    // Every link of the chain followed; no result for a link to nothing or
    // a loop of links.
    char* real = realpath(QFile::encodeName(path).constData(), nullptr);
    const QString resolved = real ? QFile::decodeName(real) : QString();
    std::free(real);
    struct stat reached {};
    if (resolved.isEmpty() || lstat(QFile::encodeName(resolved).constData(), &reached) != 0 ||
        S_ISLNK(reached.st_mode)) {
        why = QStringLiteral("It is a link to %1, which leads to no file; nothing was written.")
                  .arg(QDir::toNativeSeparators(QFileInfo(path).symLinkTarget()));
        return false;
    }
    if (!S_ISREG(reached.st_mode)) {
        why = QStringLiteral("It is a link to %1, which is %2, not a file, and was left as it is.")
                  .arg(QDir::toNativeSeparators(resolved), KindOf(reached.st_mode));
        return false;
    }
    target = resolved;
    return true;
}

// While it lives, a write beyond the process's file-size limit fails with
// EFBIG like any other failed write, instead of raising SIGXFSZ, whose default
// action ends the program.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        restore_ = sigaction(SIGXFSZ, &ignore, &previous_) == 0;
    }
    ~FileSizeSignalIgnored()
    {
        if (restore_) sigaction(SIGXFSZ, &previous_, nullptr);
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction previous_ {};
    bool restore_ = false;
};

void UseDefaults(IOWA& d)
{
    LoadDefaultOptions(d);
    d.CustomLoadFlag = 0;
}

}  // namespace

QString PrefsPath() { return QDir(ProgramFolder()).filePath(kPrefsName); }

int16_t PrefsOptionValue(int k, std::string_view line)
{
    const LeadingNumber number = ScanLeadingNumber(line);
    const double floored = std::floor(number.value);
    // Range-checked as a double: 65537 must not wrap round to the code 1.
    if (number.outOfRange || !(floored >= -32768.0 && floored <= 32767.0)) return OptionDefault(k);
    const int code = static_cast<int>(floored);
    return OptionCodeValid(k, code) ? static_cast<int16_t>(code) : OptionDefault(k);
}

void ReadPreferences(IOWA& d) { ReadPreferencesFrom(PrefsPath(), d); }

void ReadPreferencesFrom(const QString& path, IOWA& d)
{
    // Only a regular file: a folder of that name, or a pipe that would block
    // the start-up, counts as no file.
    if (!QFileInfo(path).isFile()) {
        UseDefaults(d);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        UseDefaults(d);
        return;
    }
    ReadPreferencesFrom(file, d);
}

void ReadPreferencesFrom(QIODevice& in, IOWA& d)
{
    std::array<int16_t, 17> options{};
    QByteArray buffer;
    for (int k = 1; k <= NumOptions; ++k) {
        std::string_view line;
        if (ReadLine(in, buffer, line) != LineRead::Line) {
            UseDefaults(d);
            return;
        }
        options[k] = PrefsOptionValue(k, line);
    }

    for (int k = 1; k <= NumOptions; ++k) d.OptionIndex[k] = options[k];
    d.CustomLoadFlag = d.Opt(OptLiveLoadType) == LiveLoadCustom ? 1 : 0;
}

QByteArray PreferencesText(const IOWA& d)
{
    QByteArray text;
    for (int k = 1; k <= NumOptions; ++k) {
        const int16_t value = d.Opt(k);
        if (value >= 0) text += ' ';
        text += QByteArray::number(value);
        text += "\r\n";
    }
    return text;
}

bool WritePreferences(const IOWA& d, QString* error) { return WritePreferencesTo(PrefsPath(), d, error); }

bool WritePreferencesTo(const QString& path, const IOWA& d, QString* error)
{
    QString target;
    QString why;
    if (!SaveTarget(path, target, why)) {
        if (error) *error = why;
        return false;
    }
    const FileSizeSignalIgnored noSignal;
    QSaveFile file(target);
    // Never fall back to writing the old file in place: a failure half way
    // would leave it truncated.
    file.setDirectWriteFallback(false);
    const QByteArray text = PreferencesText(d);
    // Unbuffered, so that a short write (a full disk) shows in what write
    // returns; a buffered flush would not report it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error) *error = file.errorString();
        return false;
    }
    const qint64 written = file.write(text);
    if (written != text.size()) {
        if (error) {
            *error = written < 0 ? file.errorString()
                                 : QStringLiteral(
                                       "Only %1 of the %2 bytes could be written; the disk may be full, or the "
                                       "size of files limited.")
                                       .arg(written)
                                       .arg(text.size());
        }
        file.cancelWriting();
        file.commit();  // removes the temporary file
        return false;
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

void SavePreferences(const IOWA& d, QWidget* owner)
{
    QString reason;
    if (WritePreferences(d, &reason)) return;
    MsgBox(owner,
           QStringLiteral("The preferences could not be saved to %1.\n\n%2")
               .arg(QDir::toNativeSeparators(PrefsPath()), reason),
           QStringLiteral("Save Preferences"), MsgIcon::Error);
}
