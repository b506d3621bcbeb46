// Print Results through the real print path: Qt's printer support and the
// CUPS client library talk to a CUPS scheduler that this test starts itself,
// with its own configuration, spool, log and state folders and a socket of
// its own. The scheduler keeps every job's document in its spool folder
// (PreserveJobFiles), where the test reads the jobs back with pdfinfo and
// pdftotext. The machine's own printers and scheduler are never asked: the
// client library is pointed at the test's socket, and at an empty client
// configuration, before anything of Qt's print support loads.
//
// When the scheduler cannot be started the tests are skipped with the reason.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <set>
#include <sys/resource.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "design/iowa.h"
#include "platform/printertextout.h"
#include "results/report.h"
#include "testkit.h"

namespace {

const char* const kQueue = "report-test";

// Runs a program to its end; returns its exit code (-1 when it could not be
// run) and its output (stdout and stderr).
int RunTool(const std::vector<std::string>& argv, std::string* output = nullptr)
{
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        dup2(pipeFds[1], 1);
        dup2(pipeFds[1], 2);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(pipeFds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (output) *output = out;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

QString FindProgram(const QString& name)
{
    for (const char* folder : {"/usr/sbin", "/usr/local/sbin", "/sbin"}) {
        const QString path = QString::fromLatin1(folder) + "/" + name;
        if (QFileInfo(path).isExecutable()) return path;
    }
    return QStandardPaths::findExecutable(name);
}

// Our own scheduler, from start to stop.
class Scheduler {
public:
    QString reason;  // why it is not running; empty when it is
    QString spool;

    bool Start()
    {
        if (!dir_.isValid()) return Fail("no temporary folder");
        const QString cupsd = FindProgram("cupsd");
        if (cupsd.isEmpty()) return Fail("cupsd is not installed (Debian package cups-daemon)");
        for (const char* tool : {"lpadmin", "lpstat", "cupsreject", "cupsaccept", "pdfinfo", "pdftotext"})
            if (FindProgram(tool).isEmpty())
                return Fail(QStringLiteral("%1 is not installed (cups-client, poppler-utils)").arg(tool));

        const QString root = dir_.filePath("root");
        spool = dir_.filePath("spool");
        for (const QString& sub : {root, spool, spool + "/tmp", dir_.filePath("state"), dir_.filePath("cache"),
                                   dir_.filePath("log"), dir_.filePath("client"), dir_.filePath("home")})
            QDir().mkpath(sub);
        socket_ = dir_.filePath("cups.sock");

        QString identity;
        if (geteuid() != 0) {
            // A scheduler run by a plain user runs its jobs as that user.
            const passwd* user = getpwuid(geteuid());
            const group* grp = getgrgid(getegid());
            if (user && grp)
                identity = QStringLiteral("User %1\nGroup %2\nSystemGroup %2\n")
                               .arg(QString::fromLocal8Bit(user->pw_name), QString::fromLocal8Bit(grp->gr_name));
        } else {
            identity = QStringLiteral("SystemGroup root\n");
        }
        const bool written =
            Write(root + "/cups-files.conf",
                  identity +
                      QStringLiteral("ServerRoot %1\nRequestRoot %2\nTempDir %2/tmp\nStateDir %3\nCacheDir %4\n"
                                     "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                     "AccessLog %5/access_log\nErrorLog %5/error_log\nPageLog %5/page_log\n"
                                     "FileDevice Yes\nSandboxing Relaxed\n")
                          .arg(root, spool, dir_.filePath("state"), dir_.filePath("cache"), dir_.filePath("log"))) &&
            Write(root + "/cupsd.conf",
                  QStringLiteral("Listen %1\nLogLevel info\nWebInterface No\nBrowsing No\nBrowseLocalProtocols none\n"
                                 "DefaultAuthType None\nPreserveJobFiles Yes\nPreserveJobHistory Yes\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n  </Limit>\n"
                                 "</Policy>\n")
                      .arg(socket_));
        if (!written) return Fail("its configuration could not be written");

        const std::string log = QFile::encodeName(dir_.filePath("log/cupsd.out")).toStdString();
        const std::string program = QFile::encodeName(cupsd).toStdString();
        const std::string conf = QFile::encodeName(root + "/cupsd.conf").toStdString();
        const std::string files = QFile::encodeName(root + "/cups-files.conf").toStdString();
        pid_ = fork();
        if (pid_ < 0) return Fail("fork failed");
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlives the test
            const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                dup2(fd, 1);
                dup2(fd, 2);
            }
            execl(program.c_str(), program.c_str(), "-f", "-c", conf.c_str(), "-s", files.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }

        // From here on every CUPS client, ours and the tools', asks only this
        // scheduler, with an empty client configuration and no default
        // destination from the environment.
        qputenv("CUPS_SERVER", QFile::encodeName(socket_));
        qputenv("CUPS_SERVERROOT", QFile::encodeName(dir_.filePath("client")));
        qputenv("HOME", QFile::encodeName(dir_.filePath("home")));
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");

        for (int i = 0;; ++i) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return Fail("cupsd ended at once: " + Log());
            }
            std::string out;
            if (RunTool({"lpstat", "-r"}, &out) == 0 && out.find("is running") != std::string::npos) break;
            if (i == 100) return Fail("cupsd did not answer within 10 s: " + Log());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::string out;
        if (RunTool({"lpadmin", "-p", kQueue, "-E", "-v", "file:///dev/null", "-m", "raw"}, &out) != 0)
            return Fail("a raw queue could not be added: " + QString::fromStdString(out));
        if (RunTool({"lpadmin", "-d", kQueue}, &out) != 0)
            return Fail("the queue could not be made the default: " + QString::fromStdString(out));
        return true;
    }

    void Stop()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

    ~Scheduler() { Stop(); }

    // Freezes the scheduler (it keeps its socket, so connections are still
    // taken, and answers nothing) or lets it go on.
    void Freeze(bool frozen)
    {
        if (pid_ > 0) kill(pid_, frozen ? SIGSTOP : SIGCONT);
    }

    // The job documents in the spool folder.
    QStringList Documents() const { return QDir(spool).entryList({"d*-001"}, QDir::Files, QDir::Name); }

private:
    bool Fail(const QString& why)
    {
        reason = "CUPS could not be started for the test: " + why;
        Stop();
        return false;
    }

    static bool Write(const QString& path, const QString& text)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
    }

    QString Log() const
    {
        QFile log(dir_.filePath("log/cupsd.out"));
        QString text = log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()).trimmed() : QString();
        QFile errors(dir_.filePath("log/error_log"));
        if (errors.open(QIODevice::ReadOnly)) text += " " + QString::fromLocal8Bit(errors.readAll().right(600));
        return text.isEmpty() ? QStringLiteral("(no log)") : text;
    }

    QTemporaryDir dir_;
    QString socket_;
    pid_t pid_ = -1;
};

Scheduler* theScheduler = nullptr;

QString Tool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int Pages(const QString& file)
{
    const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(Tool("pdfinfo", {file}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace

class CupsTest : public QObject {
    Q_OBJECT

    QStringList before_;

    // The job documents that arrived since init().
    QStringList NewDocuments() const
    {
        QStringList fresh;
        for (const QString& name : theScheduler->Documents())
            if (!before_.contains(name)) fresh << theScheduler->spool + "/" + name;
        return fresh;
    }

private slots:
    void initTestCase()
    {
        if (!theScheduler->reason.isEmpty()) QSKIP(qPrintable(theScheduler->reason));
        // The program sees our queue as the default printer.
        const PrintQueues queues = FindPrinters();
        QCOMPARE(int(queues.outcome), int(PrintQueues::Outcome::Found));
        QCOMPARE(queues.printer, QString::fromLatin1(kQueue));
        QCOMPARE(queues.printers, QStringList{QString::fromLatin1(kQueue)});
    }

    void init() { before_ = theScheduler->Documents(); }
    void cleanup()
    {
        SetReportOutputForTests(nullptr);
        SetPrintSystemWaitForTests(0);
        theScheduler->Freeze(false);
    }

    void oneReportIsOneJob()
    {
        IOWA d = StartRecord({12, 24, 36});
        MsgRecorder messages;
        PrintResults(d);
        QVERIFY(messages.shown.empty());
        // cupsPrintFile returns once the scheduler holds the document.
        const QStringList jobs = NewDocuments();
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(Pages(jobs[0]), 1);
        const QString text = Tool("pdftotext", {"-layout", jobs[0], "-"});
        QVERIFY(text.trimmed().startsWith("PIPE DEFLECTION, %"));
        QVERIFY(text.contains("EXTERNAL LOAD, Lb / Ft"));
        QVERIFY(text.contains(
            QRegularExpression("\\n\\s*2\\.00\\s+\\|\\s+0\\.25 %\\s+\\|\\s+0\\.25 %\\s+\\|\\s+0\\.25 %")));
        QVERIFY(text.contains(
            QRegularExpression("\\n\\s*30\\.00\\s+\\|\\s+3600\\.0\\s+\\|\\s+7200\\.0\\s+\\|\\s+10800\\.0")));
    }

    void newPagePerTableGivesTwoJobs()
    {
        IOWA d = StartRecord({12, 24});
        d.NewPagePerTable = 1;
        d.DepthIn = {0, 12, 1200, 12};  // 1 to 100 Ft: more than a page each
        MsgRecorder messages;
        PrintResults(d);
        QVERIFY(messages.shown.empty());
        const QStringList jobs = NewDocuments();
        QCOMPARE(jobs.size(), 2);
        const QString deflection = Tool("pdftotext", {"-layout", jobs[0], "-"});
        const QString load = Tool("pdftotext", {"-layout", jobs[1], "-"});
        QVERIFY(deflection.trimmed().startsWith("PIPE DEFLECTION, %"));
        QVERIFY(!deflection.contains("EXTERNAL LOAD"));
        QVERIFY(load.trimmed().startsWith("EXTERNAL LOAD, Lb / Ft"));
        QVERIFY(!load.contains("PIPE DEFLECTION"));
        // Each job's pages each begin with the heading block of its table.
        const int deflectionPages = Pages(jobs[0]);
        const int loadPages = Pages(jobs[1]);
        QVERIFY(deflectionPages >= 2);
        QCOMPARE(deflection.count("PIPE DEFLECTION, %"), deflectionPages);
        QCOMPARE(load.count("EXTERNAL LOAD, Lb / Ft"), loadPages);
        QVERIFY(load.contains(QRegularExpression("\\n\\s*100\\.00\\s+\\|\\s+12000\\.0\\s+\\|\\s+24000\\.0")));
    }

    void refusalWithoutDiametersSendsNothing()
    {
        IOWA d = StartRecord({});
        MsgRecorder messages;
        PrintResultsCommand(d);
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Information);
        QVERIFY(NewDocuments().isEmpty());
    }

    void refusedJobIsReported()
    {
        QCOMPARE(RunTool({"cupsreject", kQueue}), 0);
        IOWA d = StartRecord({12});
        MsgRecorder messages;
        PrintResults(d);
        RunTool({"cupsaccept", kQueue});
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].title, QStringLiteral("Print Output"));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Error);
        QVERIFY2(
            messages.shown[0].text.startsWith(QStringLiteral("The printer \"%1\" refused the print job: ").arg(kQueue)),
            qPrintable(messages.shown[0].text));
        QVERIFY(NewDocuments().isEmpty());

        // The program goes on: the next print is a job again.
        PrintResults(d);
        QCOMPARE(NewDocuments().size(), 1);
    }

    void jobFailingMidwayIsNotSent()
    {
        class FailingSecondSheet : public PrinterTextOut {
        public:
            using PrinterTextOut::PrinterTextOut;

        protected:
            bool StartNextSheet() override { return false; }
        };
        FailingSecondSheet printer(PrinterTextOut::Printer{QString::fromLatin1(kQueue)});
        SetReportOutputForTests(&printer);
        IOWA d = StartRecord({12});
        d.DepthIn = {0, 12, 1200, 12};
        MsgRecorder messages;
        PrintResults(d);
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("Page 2 could not be started on the printer \"%1\"; the print job was cancelled and "
                                "nothing of it was printed.")
                     .arg(kQueue));
        QVERIFY(NewDocuments().isEmpty());
    }

    void frozenSchedulerIsReportedInTime_data()
    {
        // Where the scheduler stops answering: before the printers are
        // known, or once the job is on its way.
        QTest::addColumn<bool>("whileSending");
        QTest::addColumn<QString>("message");
        QTest::newRow("finding the printer")
            << false << QStringLiteral("The print system did not answer within 2 seconds (");
        QTest::newRow("sending the job")
            << true
            << QStringLiteral(
                   "The print system stopped answering for more than 2 seconds while the job for the "
                   "printer \"%1\" was sent; the job may not have been printed.")
                   .arg(kQueue);
    }

    void frozenSchedulerIsReportedInTime()
    {
        QFETCH(bool, whileSending);
        QFETCH(QString, message);
        SetPrintSystemWaitForTests(2);
        std::unique_ptr<PrinterTextOut> printer;
        if (whileSending) {
            printer = std::make_unique<PrinterTextOut>(PrinterTextOut::Printer{QString::fromLatin1(kQueue)});
            SetReportOutputForTests(printer.get());
        }
        IOWA d = StartRecord({12, 24});
        MsgRecorder messages;
        theScheduler->Freeze(true);
        QElapsedTimer clock;
        clock.start();
        PrintResults(d);
        const qint64 took = clock.elapsed();
        theScheduler->Freeze(false);

        QVERIFY2(took < 8000, qPrintable(QString::number(took)));  // a few waits of 2 s at most
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].title, QStringLiteral("Print Output"));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Error);
        QVERIFY2(messages.shown[0].text.startsWith(message), qPrintable(messages.shown[0].text));
        if (printer) QCOMPARE(printer->DocumentsHandedOver(), 0);

        // The scheduler, going on, serves the next print. (The job it was
        // sent while frozen may come in too: it had been written whole.)
        SetReportOutputForTests(nullptr);
        const QStringList before = NewDocuments();
        PrintResults(d);
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QTRY_VERIFY(NewDocuments().size() > before.size());
    }

    void reportThatCannotBeWrittenIsNotSent()
    {
        // The temporary folder takes only part of the report.
        PrinterTextOut printer(PrinterTextOut::Printer{QString::fromLatin1(kQueue)});
        SetReportOutputForTests(&printer);
        IOWA d = StartRecord({12, 24, 36});
        MsgRecorder messages;
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        limit.rlim_cur = 3000;
        void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        PrintResults(d);
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);

        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("The report could not be prepared for the printer \"%1\": %2; nothing was printed.")
                     .arg(kQueue, QString::fromLocal8Bit(std::strerror(EFBIG))));
        QCOMPARE(printer.DocumentsHandedOver(), 0);
        QVERIFY(NewDocuments().isEmpty());
    }

    void noTemporaryFolderIsSaidSo()
    {
        // A file where the temporary folder should be.
        const QByteArray before = qgetenv("TMPDIR");
        QTemporaryDir dir;
        QFile notAFolder(dir.filePath("tmp"));
        QVERIFY(notAFolder.open(QIODevice::WriteOnly));
        notAFolder.close();
        qputenv("TMPDIR", QFile::encodeName(notAFolder.fileName()));
        PrinterTextOut printer(PrinterTextOut::Printer{QString::fromLatin1(kQueue)});
        SetReportOutputForTests(&printer);
        IOWA d = StartRecord({12});
        MsgRecorder messages;
        PrintResults(d);
        if (before.isNull()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", before);

        QCOMPARE(messages.shown.size(), std::size_t(1));
        QVERIFY2(messages.shown[0].text.startsWith(
                     QStringLiteral("The report could not be prepared for the printer \"%1\": no temporary folder "
                                    "could be made for it (")
                         .arg(kQueue)),
                 qPrintable(messages.shown[0].text));
        QVERIFY(messages.shown[0].text.endsWith(QStringLiteral("); nothing was printed.")));
        QVERIFY(NewDocuments().isEmpty());
    }
};

int main(int argc, char** argv)
{
    // The scheduler, and the client settings that point at it, come before
    // QApplication and before Qt's print support reads them.
    Scheduler scheduler;
    scheduler.Start();
    theScheduler = &scheduler;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int result;
    {
        QApplication app(argc, argv);
        CupsTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    scheduler.Stop();
    return result;
}

#include "cups_test.moc"
