// "Prefs.Dat": reading at start-up, writing by Save Preferences, and what
// happens when the file is short, damaged, unreadable or cannot be written.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "design/iowa.h"
#include "iowa/prefs.h"
#include "platform/programfolder.h"
#include "testkit.h"

namespace {

using Options = QList<int>;  // options 1..16, in order

const Options kDefaults{1, 3, 1, 1, 1, 2, 8, 1, 3, 1, 2, 1, 5, 5, 1, 2};
// Every option off its default; the ninth (OptLiveLoadType) is 6, Custom.
const Options kAllSet{2, 9, 2, 2, 2, 3, 1, 5, 6, 3, 1, 2, 4, 4, 2, 1};

QByteArray FileOf(const QList<QByteArray>& lines, const QByteArray& end = "\r\n")
{
    QByteArray text;
    for (const QByteArray& line : lines) text += line + end;
    return text;
}

QList<QByteArray> LinesOf(const Options& options)
{
    QList<QByteArray> lines;
    for (int v : options) lines << " " + QByteArray::number(v);
    return lines;
}

// kAllSet with line k (1..16) replaced.
QByteArray AllSetWith(int k, const QByteArray& line)
{
    QList<QByteArray> lines = LinesOf(kAllSet);
    lines[k - 1] = line;
    return FileOf(lines);
}

Options With(Options options, int k, int value)
{
    options[k - 1] = value;
    return options;
}

Options OptionsOf(const IOWA& d)
{
    Options out;
    for (int k = 1; k <= NumOptions; ++k) out << d.Opt(k);
    return out;
}

IOWA WithOptions(const Options& options)
{
    IOWA d{};
    for (int k = 1; k <= NumOptions; ++k) d.Opt(k) = static_cast<int16_t>(options[k - 1]);
    return d;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What sits at the place of "Prefs.Dat".
enum class Place { File, None, Folder, Pipe, NoPermission };

// Who runs a case: the test process itself, or a child process that the case
// cannot harm (a file-size limit, a signal that would end it), which as root
// first becomes the unprivileged "nobody", so that permissions bind it.
enum class Runner { Here, Child, Unprivileged };

// Runs body(folder) with the program's folder set to folder, and fails the
// test unless body passes. A child gets a new folder of its own, made after it
// has dropped its privileges; it reports a failed check on the test's output
// and by its exit code, and a signal that ended it by the signal's name.
void RunCase(Runner runner, const QString& folder, const std::function<void(const QString&)>& body)
{
    if (runner == Runner::Here) {
        body(folder);
        return;
    }
    uid_t uid = 65534;
    gid_t gid = 65534;
    if (const passwd* nobody = getpwnam("nobody")) {
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
    }
    const bool drop = runner == Runner::Unprivileged && geteuid() == 0;
    std::fflush(nullptr);
    const pid_t pid = fork();
    QVERIFY2(pid >= 0, strerror(errno));
    if (pid == 0) {
        int code = 0;
        if (drop && (setgroups(0, nullptr) != 0 || setresgid(gid, gid, gid) != 0 || setresuid(uid, uid, uid) != 0)) {
            std::fprintf(stderr, "the child could not become nobody: %s\n", strerror(errno));
            code = 3;
        } else {
            QTemporaryDir own;
            if (!own.isValid()) {
                std::fprintf(stderr, "the child could not make a folder: %s\n", qPrintable(own.errorString()));
                code = 4;
            } else {
                SetProgramFolder(own.path());
                body(own.path());
                code = QTest::currentTestFailed() ? 1 : 0;
                chmod(QFile::encodeName(own.path()).constData(), 0700);
            }
        }
        std::fflush(nullptr);
        _exit(code);
    }
    int status = 0;
    QCOMPARE(waitpid(pid, &status, 0), pid);
    if (WIFSIGNALED(status)) QFAIL(qPrintable(QStringLiteral("the case died of %1").arg(strsignal(WTERMSIG(status)))));
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
             qPrintable(QStringLiteral("the case failed in its child (exit code %1)").arg(WEXITSTATUS(status))));
}

// The entries of a folder, sorted.
QStringList EntriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System | QDir::Hidden, QDir::Name);
}

}  // namespace

Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(Runner)

class PrefsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startupReadsOptions_data();
    void startupReadsOptions();
    void saveWritesSixteenLines();
    void savedFileReadsBack();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void saveRefusesWhatIsNoFile_data();
    void saveRefusesWhatIsNoFile();
    void saveThroughLinkToFile();

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

void PrefsTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    SetProgramFolder(dir_->path());
}

void PrefsTest::cleanup()
{
    SetProgramFolder(QString());
    if (dir_) {
        // Permissions back, so that the folder can be removed.
        chmod(QFile::encodeName(dir_->path()).constData(), 0700);
        QFile::setPermissions(dir_->filePath("Prefs.Dat"), QFile::ReadOwner | QFile::WriteOwner);
    }
    dir_.reset();
}

void PrefsTest::startupReadsOptions_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Options>("options");
    QTest::addColumn<int>("customLoadFlag");

    const QByteArray allSet = FileOf(LinesOf(kAllSet));
    QTest::newRow("no file") << Place::None << QByteArray() << kDefaults << 0;
    QTest::newRow("every option set, ninth 6") << Place::File << allSet << kAllSet << 1;
    QTest::newRow("ninth line 5") << Place::File << AllSetWith(9, " 5") << With(kAllSet, 9, 5) << 0;
    QTest::newRow("cut to 15 lines") << Place::File << FileOf(LinesOf(kAllSet).mid(0, 15)) << kDefaults << 0;
    QTest::newRow("empty file") << Place::File << QByteArray() << kDefaults << 0;
    QTest::newRow("line ends LF only") << Place::File << FileOf(LinesOf(kAllSet), "\n") << kAllSet << 1;
    QTest::newRow("no line end after the 16th") << Place::File << allSet.chopped(2) << kAllSet << 1;
    QTest::newRow("17 lines and more") << Place::File << allSet + FileOf({" 7", " 1", "junk"}) << kAllSet << 1;
    // What follows the sixteenth line is never read, however bad it is.
    QTest::newRow("a megabyte after the 16th line")
        << Place::File << allSet + QByteArray(1 << 20, '9') + "\r\n" + QByteArray(64, '\0') << kAllSet << 1;

    // The leading number of a line, floored: every one of these reads as 3.
    const QList<QByteArray> threes{"3", " 3 ", "3 word", "3.9", "\t3", "+3", "30e-1", " 3\r"};
    for (const QByteArray& text : threes) {
        QList<QByteArray> lines = LinesOf(kDefaults);
        lines[OptShowLoads - 1] = text;
        QTest::addRow("reads as 3: \"%s\"", text.constData())
            << Place::File << FileOf(lines) << With(kDefaults, OptShowLoads, 3) << 0;
    }
    QTest::newRow("2.7 floors to 2") << Place::File << AllSetWith(OptBedding, "2.7") << With(kAllSet, OptBedding, 2)
                                     << 1;

    // A value that is none of its option's codes falls back to that option's
    // default; every other option keeps the file's value.
    const QList<QByteArray> damaged{"", "0", "9", "-3", "-0.5", "99999", "65537", "1e999", "abc", "- 1"};
    for (const QByteArray& text : damaged) {
        QTest::addRow("bedding \"%s\" gives its default 8", text.constData())
            << Place::File << AllSetWith(OptBedding, text) << With(kAllSet, OptBedding, 8) << 1;
    }
    QTest::newRow("two-code option 7") << Place::File << AllSetWith(OptDepthUnits, " 7")
                                       << With(kAllSet, OptDepthUnits, 1) << 1;
    QTest::newRow("pipe stiffness unit 3")
        << Place::File << AllSetWith(OptPSUnits, " 3") << With(kAllSet, OptPSUnits, 5) << 1;
    QTest::newRow("live load type 9 is no Custom")
        << Place::File << AllSetWith(OptLiveLoadType, " 9") << With(kAllSet, OptLiveLoadType, 3) << 0;
    QTest::newRow("a line at the longest")
        << Place::File << AllSetWith(2, " 4" + QByteArray(PrefsMaxLineBytes - 2, ' ')) << With(kAllSet, 2, 4) << 1;

    // A file that cannot be read is no file.
    QTest::newRow("a line of a megabyte")
        << Place::File << AllSetWith(3, " 2" + QByteArray(1 << 20, ' ')) << kDefaults << 0;
    QTest::newRow("a line one byte too long")
        << Place::File << AllSetWith(2, " 4" + QByteArray(PrefsMaxLineBytes - 1, ' ')) << kDefaults << 0;
    QTest::newRow("binary bytes") << Place::File << AllSetWith(3, QByteArray(" 2\0\x01\x02", 5)) << kDefaults << 0;
    QTest::newRow("a folder of that name") << Place::Folder << QByteArray() << kDefaults << 0;
    QTest::newRow("a pipe of that name") << Place::Pipe << QByteArray() << kDefaults << 0;
    QTest::newRow("no read permission") << Place::NoPermission << allSet << kDefaults << 0;
}

void PrefsTest::startupReadsOptions()
{
    QFETCH(Place, place);
    QFETCH(QByteArray, file);
    QFETCH(Options, options);
    QFETCH(int, customLoadFlag);

    const Runner runner = place == Place::NoPermission ? Runner::Unprivileged : Runner::Here;
    RunCase(runner, dir_->path(), [&](const QString&) {
        const QString path = PrefsPath();
        switch (place) {
        case Place::None:
            break;
        case Place::File:
            QVERIFY(WriteFile(path, file));
            break;
        case Place::Folder:
            QVERIFY(QDir().mkdir(path));
            break;
        case Place::Pipe:
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            break;
        case Place::NoPermission:
            QVERIFY(WriteFile(path, file));
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
            break;
        }

        // Options and flag start off every value the read may give.
        IOWA d = WithOptions(Options(16, 77));
        d.CustomLoadFlag = 5;
        ReadPreferences(d);
        QCOMPARE(OptionsOf(d), options);
        QCOMPARE(int(d.CustomLoadFlag), customLoadFlag);
    });
}

void PrefsTest::saveWritesSixteenLines()
{
    IOWA d{};
    LoadDefaultOptions(d);
    SavePreferences(d);
    const QByteArray expected(
        " 1\r\n 3\r\n 1\r\n 1\r\n 1\r\n 2\r\n 8\r\n 1\r\n"
        " 3\r\n 1\r\n 2\r\n 1\r\n 5\r\n 5\r\n 1\r\n 2\r\n");
    QCOMPARE(expected.size(), 64);
    QCOMPARE(ReadAll(PrefsPath()), expected);
    // Nothing else is left in the folder.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"Prefs.Dat"});

    // A negative value has its minus sign in place of the blank.
    d.Opt(3) = -4;
    QCOMPARE(PreferencesText(d).mid(4, 8), QByteArray(" 3\r\n-4\r\n"));
}

void PrefsTest::savedFileReadsBack()
{
    QVERIFY(WriteFile(PrefsPath(), QByteArray(500, 'x')));  // an old, longer file is replaced whole
    const IOWA saved = WithOptions(kAllSet);
    MsgRecorder messages;
    SavePreferences(saved);
    QVERIFY(messages.shown.empty());
    QCOMPARE(QFileInfo(PrefsPath()).size(), 64);
    IOWA read{};
    ReadPreferences(read);
    QCOMPARE(OptionsOf(read), kAllSet);
    QCOMPARE(int(read.CustomLoadFlag), 1);
}

void PrefsTest::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<Runner>("runner");
    QTest::newRow("the folder is a file") << "folder is a file" << Runner::Here;
    QTest::newRow("the disk fills half way") << "write fails" << Runner::Child;
    QTest::newRow("the file-size limit is below 64 bytes") << "size limit" << Runner::Child;
    QTest::newRow("read-only folder") << "read-only folder" << Runner::Unprivileged;
    QTest::newRow("read-only file in a read-only folder") << "read-only file" << Runner::Unprivileged;
}

// A write that fails leaves the old file whole and says why. The file-size
// rows run with SIGXFSZ at its default action, which would end the program.
void PrefsTest::failedSaveKeepsOldFile()
{
    QFETCH(QString, how);
    QFETCH(Runner, runner);
    RunCase(runner, dir_->path(), [&](const QString& folder) {
        const QByteArray old = FileOf(LinesOf(kAllSet));
        QString oldPath = PrefsPath();
        if (how == "folder is a file") {
            const QString file = QDir(folder).filePath("notafolder");
            QVERIFY(WriteFile(file, "x"));
            SetProgramFolder(file);
            oldPath.clear();
        } else if (how == "write fails" || how == "size limit") {
            QVERIFY(WriteFile(PrefsPath(), old));
            std::signal(SIGXFSZ, SIG_DFL);
            // Writes stop after 20 bytes (or at once), for root as well.
            struct rlimit limit {};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = how == "write fails" ? 20 : 0;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        } else {
            QVERIFY(WriteFile(PrefsPath(), old));
            if (how == "read-only file") QVERIFY(QFile::setPermissions(PrefsPath(), QFileDevice::ReadOwner));
            QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0500), 0);
        }

        IOWA d{};
        LoadDefaultOptions(d);
        MsgRecorder messages;
        SavePreferences(d);

        QCOMPARE(messages.shown.size(), size_t(1));
        const MsgRecord& shown = messages.shown.front();
        QCOMPARE(shown.title, QString("Save Preferences"));
        QCOMPARE(shown.icon, MsgIcon::Error);
        QVERIFY2(shown.text.startsWith("The preferences could not be saved to "), qPrintable(shown.text));
        QVERIFY2(shown.text.section("\n\n", 1).size() > 0, "the reason is given");
        QCOMPARE(OptionsOf(d), kDefaults);  // the options in memory are as they were
        if (!oldPath.isEmpty()) {
            QCOMPARE(ReadAll(oldPath), old);
            QCOMPARE(EntriesOf(folder), QStringList{"Prefs.Dat"});
        }
    });
}

void PrefsTest::saveRefusesWhatIsNoFile_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder") << "folder"
                              << "It is a folder, not a file, and was left as it is.";
    QTest::newRow("a pipe") << "pipe"
                            << "It is a pipe, not a file, and was left as it is.";
    QTest::newRow("a device") << "device"
                              << "It is a device, not a file, and was left as it is.";
    QTest::newRow("a link to a device elsewhere")
        << "link to device"
        << "It is a link to %1/other/null, which is a device, not a file, and was left as it is.";
    QTest::newRow("a link to a pipe elsewhere")
        << "link to pipe"
        << "It is a link to %1/other/pipe, which is a pipe, not a file, and was left as it is.";
    QTest::newRow("a link to a link to a pipe")
        << "link to link"
        << "It is a link to %1/other/pipe, which is a pipe, not a file, and was left as it is.";
    QTest::newRow("a link to a folder")
        << "link to folder"
        << "It is a link to %1/other, which is a folder, not a file, and was left as it is.";
    QTest::newRow("a link to nothing") << "link to nothing"
                                       << "It is a link to %1/other/gone, which leads to no file; nothing was written.";
    QTest::newRow("a link to itself") << "link loop"
                                      << "It is a link to %1/Prefs.Dat, which leads to no file; nothing was written.";
}

// Only a regular file is ever replaced. Whatever else has the name is refused
// with the reason, and neither it nor what a link leads to is touched.
void PrefsTest::saveRefusesWhatIsNoFile()
{
    QFETCH(QString, what);
    QFETCH(QString, reason);
    const QString folder = dir_->path();
    const QString path = PrefsPath();
    const QString other = QDir(folder).filePath("other");
    QVERIFY(QDir().mkdir(other));
    const auto node = [](const QString& at, bool device) {
        const QByteArray name = QFile::encodeName(at);
        // A private null device, so that nothing outside the test folder is at stake.
        return device ? mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) : mkfifo(name.constData(), 0600);
    };
    if (what == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (what == "pipe") {
        QCOMPARE(node(path, false), 0);
    } else if (what == "device" || what == "link to device") {
        const QString at = what == "device" ? path : other + "/null";
        if (node(at, true) != 0) QSKIP("no device node can be made here");
        if (what != "device") QVERIFY(QFile::link(at, path));
    } else if (what == "link to pipe") {
        QCOMPARE(node(other + "/pipe", false), 0);
        QVERIFY(QFile::link(other + "/pipe", path));
    } else if (what == "link to link") {
        QCOMPARE(node(other + "/pipe", false), 0);
        QVERIFY(QFile::link(other + "/pipe", other + "/link"));
        QVERIFY(QFile::link(other + "/link", path));
    } else if (what == "link to folder") {
        QVERIFY(QFile::link(other, path));
    } else if (what == "link to nothing") {
        QVERIFY(QFile::link(other + "/gone", path));
    } else {
        QCOMPARE(symlink("Prefs.Dat", QFile::encodeName(path).constData()), 0);
    }
    const auto state = [&] {
        QStringList out;
        for (const QString& at : {folder, other}) {
            for (const QString& name : EntriesOf(at)) {
                const QFileInfo info(QDir(at).filePath(name));
                struct stat entry {};
                lstat(QFile::encodeName(info.filePath()).constData(), &entry);
                out << QStringLiteral("%1 mode %2 inode %3 -> %4")
                           .arg(info.filePath())
                           .arg(entry.st_mode, 0, 8)
                           .arg(entry.st_ino)
                           .arg(info.isSymLink() ? info.symLinkTarget() : QString());
            }
        }
        return out;
    };
    const QStringList before = state();

    IOWA d{};
    LoadDefaultOptions(d);
    MsgRecorder messages;
    SavePreferences(d);

    QCOMPARE(messages.shown.size(), size_t(1));
    QCOMPARE(messages.shown.front().title, QString("Save Preferences"));
    QCOMPARE(messages.shown.front().icon, MsgIcon::Error);
    QCOMPARE(messages.shown.front().text, QStringLiteral("The preferences could not be saved to %1.\n\n%2")
                                              .arg(path, reason.contains("%1") ? reason.arg(folder) : reason));
    QCOMPARE(state(), before);
}

// A link to a regular file, here in another folder, is written as that file:
// through a temporary file beside it, the link left as it was.
void PrefsTest::saveThroughLinkToFile()
{
    const QString other = QDir(dir_->path()).filePath("other");
    QVERIFY(QDir().mkdir(other));
    const QString real = other + "/kept.dat";
    QVERIFY(WriteFile(real, QByteArray(500, 'x')));
    QCOMPARE(symlink("other/kept.dat", QFile::encodeName(PrefsPath()).constData()), 0);

    MsgRecorder messages;
    SavePreferences(WithOptions(kAllSet));
    QVERIFY(messages.shown.empty());
    QCOMPARE(ReadAll(real), FileOf(LinesOf(kAllSet)));
    QVERIFY(QFileInfo(PrefsPath()).isSymLink());
    QCOMPARE(QFileInfo(PrefsPath()).symLinkTarget(), real);
    QCOMPARE(EntriesOf(dir_->path()), (QStringList{"Prefs.Dat", "other"}));
    QCOMPARE(EntriesOf(other), QStringList{"kept.dat"});
    IOWA read{};
    ReadPreferences(read);
    QCOMPARE(OptionsOf(read), kAllSet);
}

QTEST_MAIN(PrefsTest)
#include "prefs_test.moc"
