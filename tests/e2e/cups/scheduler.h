// A CUPS scheduler of a test's own: its own configuration, spool, log and
// state folders and a socket of its own, with one raw queue (kQueue) as the
// default printer. Every job's document is kept in its spool folder
// (PreserveJobFiles), where the test reads it back with pdfinfo and
// pdftotext. Start() points every CUPS client of the process, ours and the
// tools', at that socket, at a client configuration folder of its own
// (CUPS_SERVERROOT, empty but for what a test writes there, its lpoptions) and
// at a home folder of its own (HOME, for the user's ~/.cups/lpoptions), so
// the machine's own printers and scheduler are never asked; call it before
// QApplication, before the program first asks the print system.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/printsystem.h"

// The queue the scheduler serves, the default printer of the test.
inline const char* const kQueue = "report-test";

// Runs a program to its end; returns its exit code (-1 when it could not be
// run) and its output (stdout and stderr).
inline int RunTool(const std::vector<std::string>& argv, std::string* output = nullptr)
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

inline QString FindProgram(const QString& name)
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
    // Who may print there.
    enum class Policy {
        Anyone,
        // Print-Job (and lp's Create-Job and Send-Document) ask for a valid
        // user: AuthType Default (Basic, and the peer credentials of the
        // local socket), Require valid-user.
        ValidUser,
    };

    explicit Scheduler(Policy policy = Policy::Anyone) : policy_(policy) {}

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
                                 "DefaultAuthType %2\nPreserveJobFiles Yes\nPreserveJobHistory Yes\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Policy default>\n%3  <Limit All>\n    Order deny,allow\n    Allow all\n  </Limit>\n"
                                 "</Policy>\n")
                      .arg(socket_, policy_ == Policy::ValidUser ? QStringLiteral("Basic") : QStringLiteral("None"),
                           policy_ == Policy::ValidUser
                               ? QStringLiteral("  <Limit Create-Job Print-Job Send-Document>\n    AuthType Default\n"
                                                "    Require valid-user\n    Order deny,allow\n  </Limit>\n")
                               : QString()));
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

        Use();

        // Up once it says it is running; a scheduler that ends at once or
        // does not answer within 10 s fails the start.
        bool ended = false;
        const bool running = QTest::qWaitFor(
            [&] {
                int status = 0;
                if (waitpid(pid_, &status, WNOHANG) == pid_) {
                    ended = true;
                    return true;
                }
                std::string out;
                return RunTool({"lpstat", "-r"}, &out) == 0 && out.find("is running") != std::string::npos;
            },
            10000);
        if (ended) {
            pid_ = -1;
            return Fail("cupsd ended at once: " + Log());
        }
        if (!running) return Fail("cupsd did not answer within 10 s: " + Log());
        const QString queueFault = AddDefaultQueue();
        if (!queueFault.isEmpty()) return Fail(queueFault);
        return true;
    }

    // Adds kQueue, a raw queue that takes jobs, and makes it the default
    // printer; what went wrong, or nothing.
    static QString AddDefaultQueue()
    {
        std::string out;
        if (RunTool({"lpadmin", "-p", kQueue, "-E", "-v", "file:///dev/null", "-m", "raw"}, &out) != 0)
            return "a raw queue could not be added: " + QString::fromStdString(out);
        if (RunTool({"lpadmin", "-d", kQueue}, &out) != 0)
            return "the queue could not be made the default: " + QString::fromStdString(out);
        return QString();
    }

    // From here on every CUPS client, ours and the tools', asks only this
    // scheduler, with its client configuration and home folder and no
    // default destination from the environment. (The program reads the
    // client configuration folder and the home folder once, when it first
    // asks the print system; they stay those of the first scheduler.)
    void Use()
    {
        qputenv("CUPS_SERVER", QFile::encodeName(socket_));
        qputenv("CUPS_SERVERROOT", QFile::encodeName(ClientFolder()));
        qputenv("HOME", QFile::encodeName(HomeFolder()));
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        SetPrintServerForTests(socket_);
    }

    QString ClientFolder() const { return dir_.filePath("client"); }
    QString HomeFolder() const { return dir_.filePath("home"); }

    // The requests of the access log, one a line.
    QString AccessLog() const
    {
        QFile log(dir_.filePath("log/access_log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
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

    // Marks the documents there are now: NewDocuments() gives the paths of
    // the ones that arrived since.
    void MarkDocuments() { marked_ = Documents(); }
    QStringList NewDocuments() const
    {
        QStringList fresh;
        for (const QString& name : Documents())
            if (!marked_.contains(name)) fresh << spool + "/" + name;
        return fresh;
    }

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

    const Policy policy_;
    QTemporaryDir dir_;
    QString socket_;
    QStringList marked_;
    pid_t pid_ = -1;
};

inline QString Tool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int Pages(const QString& file)
{
    const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(Tool("pdfinfo", {file}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The scheduler of the running test, set by RunWithScheduler.
inline Scheduler* theScheduler = nullptr;

// The main function of a test on the scheduler: it starts the scheduler (its
// reason says why not, for the test to skip on), and only then the
// application and the test object, so that the client settings that point at
// the scheduler are in force before the program first asks the print system.
template <class TestObject>
int RunWithScheduler(int argc, char** argv)
{
    Scheduler scheduler;
    scheduler.Start();
    theScheduler = &scheduler;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int result;
    {
        QApplication app(argc, argv);
        TestObject test;
        result = QTest::qExec(&test, argc, argv);
    }
    scheduler.Stop();
    theScheduler = nullptr;
    return result;
}
