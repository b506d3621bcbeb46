// "Prefs.Dat": reading at start-up, writing by Save Preferences, and what
// happens when the file is short, damaged, unreadable or cannot be written.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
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

}  // namespace

Q_DECLARE_METATYPE(Place)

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
        if (geteuid() == 0) QSKIP("root reads a file whatever its permissions");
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
    QTest::newRow("the folder is a file") << "folder is a file";
    QTest::newRow("Prefs.Dat is a folder") << "target is a folder";
    QTest::newRow("the disk fills half way") << "write fails";
    QTest::newRow("read-only folder") << "read-only folder";
}

void PrefsTest::failedSaveKeepsOldFile()
{
    QFETCH(QString, how);
    const QByteArray old = FileOf(LinesOf(kAllSet));
    QString oldPath = PrefsPath();
    struct rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t softLimit = limit.rlim_cur;

    if (how == "folder is a file") {
        const QString file = dir_->filePath("notafolder");
        QVERIFY(WriteFile(file, "x"));
        SetProgramFolder(file);
        oldPath.clear();
    } else if (how == "target is a folder") {
        QVERIFY(QDir().mkdir(PrefsPath()));
        oldPath.clear();
    } else if (how == "write fails") {
        QVERIFY(WriteFile(PrefsPath(), old));
        // Writes stop after 20 bytes, for root as well.
        std::signal(SIGXFSZ, SIG_IGN);
        limit.rlim_cur = 20;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    } else {
        if (geteuid() == 0) QSKIP("root writes into a read-only folder; the other rows fail the save for root");
        QVERIFY(WriteFile(PrefsPath(), old));
        QCOMPARE(chmod(QFile::encodeName(dir_->path()).constData(), 0500), 0);
    }

    IOWA d{};
    LoadDefaultOptions(d);
    MsgRecorder messages;
    SavePreferences(d);
    limit.rlim_cur = softLimit;
    setrlimit(RLIMIT_FSIZE, &limit);

    QCOMPARE(messages.shown.size(), size_t(1));
    const MsgRecord& shown = messages.shown.front();
    QCOMPARE(shown.title, QString("Save Preferences"));
    QCOMPARE(shown.icon, MsgIcon::Error);
    QVERIFY2(shown.text.startsWith("The preferences could not be saved to "), qPrintable(shown.text));
    QVERIFY2(shown.text.section("\n\n", 1).size() > 0, "the reason is given");
    QCOMPARE(OptionsOf(d), kDefaults);  // the options in memory are as they were
    if (!oldPath.isEmpty()) {
        QCOMPARE(ReadAll(oldPath), old);
        QCOMPARE(QDir(dir_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"Prefs.Dat"});
    }
}

QTEST_MAIN(PrefsTest)
#include "prefs_test.moc"
