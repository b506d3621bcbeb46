// Print Results through the real print path: the CUPS client library talks to
// a CUPS scheduler that this test starts itself, with its own configuration,
// spool, log and state folders and a socket of its own. The scheduler keeps
// every job's document in its spool folder (PreserveJobFiles), where the test
// reads the jobs back with pdfinfo and pdftotext. The machine's own printers
// and scheduler are never asked: the client library is pointed at the test's
// socket, and at a client configuration of the test's own, before the
// program first asks the print system. A second scheduler asks for a valid
// user before it prints; small fake schedulers (fakescheduler.h) answer in
// chunks, slowly or not at all.
//
// When the scheduler cannot be started the tests are skipped with the reason.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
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
#include "fakescheduler.h"
#include "results/report.h"
#include "scheduler.h"
#include "testkit.h"

namespace {

// The jobs of one queue the scheduler in use has seen, done or not.
int JobsOf(const QString& queue)
{
    std::string out;
    RunTool({"lpstat", "-W", "all", "-o", queue.toStdString()}, &out);
    return static_cast<int>(QString::fromStdString(out).count(
        QRegularExpression(QStringLiteral("^%1-\\d+ ").arg(queue), QRegularExpression::MultilineOption)));
}

// The default destination as lpstat -d names it; empty when there is none.
QString LpstatDefault()
{
    std::string out;
    RunTool({"lpstat", "-d"}, &out);
    const auto m = QRegularExpression("system default destination: (\\S+)").match(QString::fromStdString(out));
    return m.hasMatch() ? m.captured(1) : QString();
}

bool WriteText(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// The files and folders in folder.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

}  // namespace

class CupsTest : public QObject {
    Q_OBJECT

    // The job documents that arrived since init().
    static QStringList NewDocuments() { return theScheduler->NewDocuments(); }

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

    void init() { theScheduler->MarkDocuments(); }
    void cleanup()
    {
        SetReportOutputForTests(nullptr);
        SetPrintSystemWaitForTests(0);
        theScheduler->Freeze(false);
        theScheduler->Use();
        CloseModals();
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

    void jobIsTakenWherePrintingNeedsAValidUser()
    {
        // The scheduler asks for a valid user before it takes Print-Job; lp
        // gets through by the peer credentials of the local socket, and so
        // must the program.
        Scheduler guarded(Scheduler::Policy::ValidUser);
        QVERIFY2(guarded.Start(), qPrintable(guarded.reason));
        guarded.MarkDocuments();
        IOWA d = StartRecord({12, 24});
        MsgRecorder messages;
        PrintResults(d);
        QVERIFY2(messages.shown.empty(), qPrintable(messages.shown.empty() ? QString() : messages.shown[0].text));
        const QStringList jobs = guarded.NewDocuments();
        QCOMPARE(jobs.size(), 1);
        QVERIFY(Tool("pdftotext", {"-layout", jobs[0], "-"}).trimmed().startsWith("PIPE DEFLECTION, %"));
        // It did ask: a refusal for want of a user, then the job taken.
        QVERIFY2(guarded.AccessLog().contains(QRegularExpression("\" 401 \\d+ Print-Job")),
                 qPrintable(guarded.AccessLog()));
        QVERIFY(guarded.AccessLog().contains(QRegularExpression("\" 200 \\d+ Print-Job successful-ok")));

        // As lp's job is.
        QTemporaryDir dir;
        QVERIFY(WriteText(dir.filePath("note.txt"), "lp\n"));
        QCOMPARE(RunTool({"lp", "-d", kQueue, QFile::encodeName(dir.filePath("note.txt")).toStdString()}), 0);
        QTRY_COMPARE(guarded.NewDocuments().size(), 2);
    }

    void defaultPrinterIsTheOneLpstatNames_data()
    {
        // Two more queues: ALPHA the scheduler's default, BETA the one that
        // a client setting may name.
        QTest::addColumn<QString>("systemOptions");  // Default line of the system's lpoptions
        QTest::addColumn<QString>("userOptions");    // of ~/.cups/lpoptions
        QTest::addColumn<QString>("lpdest");
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the scheduler's") << ""
                                         << ""
                                         << ""
                                         << ""
                                         << "ALPHA";
        QTest::newRow("the system's option file") << "Default BETA\n"
                                                  << ""
                                                  << ""
                                                  << ""
                                                  << "BETA";
        QTest::newRow("the user's option file") << ""
                                                << "Default BETA\n"
                                                << ""
                                                << ""
                                                << "BETA";
        QTest::newRow("the user's over the system's") << "Default BETA\n"
                                                      << "Default ALPHA\n"
                                                      << ""
                                                      << ""
                                                      << "ALPHA";
        QTest::newRow("PRINTER") << "Default ALPHA\n"
                                 << "Default ALPHA\n"
                                 << ""
                                 << "BETA"
                                 << "BETA";
        QTest::newRow("LPDEST over PRINTER") << ""
                                             << "Default ALPHA\n"
                                             << "BETA"
                                             << "ALPHA"
                                             << "BETA";
    }

    void defaultPrinterIsTheOneLpstatNames()
    {
        QFETCH(QString, systemOptions);
        QFETCH(QString, userOptions);
        QFETCH(QString, lpdest);
        QFETCH(QString, printer);
        QFETCH(QString, expected);
        for (const char* queue : {"ALPHA", "BETA"})
            QCOMPARE(RunTool({"lpadmin", "-p", queue, "-E", "-v", "file:///dev/null", "-m", "raw"}), 0);
        QCOMPARE(RunTool({"lpadmin", "-d", "ALPHA"}), 0);
        const QString systemFile = theScheduler->ClientFolder() + "/lpoptions";
        const QString userFile = theScheduler->HomeFolder() + "/.cups/lpoptions";
        QVERIFY(WriteText(systemFile, systemOptions));
        QVERIFY(WriteText(userFile, userOptions));
        if (!lpdest.isEmpty()) qputenv("LPDEST", lpdest.toUtf8());
        if (!printer.isEmpty()) qputenv("PRINTER", printer.toUtf8());
        const int before = JobsOf(expected);

        const QString lpstat = LpstatDefault();
        const PrintQueues queues = FindPrinters();
        IOWA d = StartRecord({12});
        MsgRecorder messages;
        PrintResults(d);

        const int after = JobsOf(expected);
        QFile::remove(systemFile);
        QFile::remove(userFile);
        theScheduler->Use();  // the environment as it was
        for (const char* queue : {"ALPHA", "BETA"}) RunTool({"lpadmin", "-x", queue});
        QCOMPARE(Scheduler::AddDefaultQueue(), QString());

        QCOMPARE(lpstat, expected);
        QCOMPARE(int(queues.outcome), int(PrintQueues::Outcome::Found));
        QCOMPARE(queues.printer, expected);
        QVERIFY(messages.shown.empty());
        QCOMPARE(after, before + 1);
    }

    void slowSchedulerIsGivenUpAtItsDeadline_data()
    {
        QTest::addColumn<FakeScheduler::Plan>("plan");
        QTest::addColumn<QString>("message");  // %1: the scheduler's socket
        const QString question = QStringLiteral(
            "The print system (%1) did not answer when asked for its printers, so the results cannot "
            "be printed.");
        const QString job = QStringLiteral(
            "The print system (%1) did not answer once the job for the printer \"fake\" was sent; the job may not "
            "have been printed.");
        using Way = FakeScheduler::Way;
        using Plan = FakeScheduler::Plan;
        QTest::newRow("no answer to a question") << Plan{Way::Never, Way::AtOnce} << question;
        QTest::newRow("a question answered a byte at a time") << Plan{Way::Trickle, Way::AtOnce} << question;
        QTest::newRow("a question answered a byte at a time, fast") << Plan{Way::FastTrickle, Way::AtOnce} << question;
        QTest::newRow("no answer to the job") << Plan{Way::AtOnce, Way::Never} << job;
        QTest::newRow("the job answered a byte at a time") << Plan{Way::AtOnce, Way::Trickle} << job;
    }

    void slowSchedulerIsGivenUpAtItsDeadline()
    {
        QFETCH(FakeScheduler::Plan, plan);
        QFETCH(QString, message);
        FakeScheduler fake(plan);
        QVERIFY(fake.Start());
        fake.Use();

        IOWA d = StartRecord({12, 24});
        MsgRecorder messages;
        bool waitCursorOverMessage = false;
        messages.onShow = [&](const MsgRecord&) { waitCursorOverMessage = QApplication::overrideCursor() != nullptr; };
        QElapsedTimer clock;
        clock.start();
        PrintResults(d);
        const qint64 took = clock.elapsed();

        // Free again at the deadline, not before and not much later.
        QVERIFY2(took >= fake.Deadline() * 0.9 && took < fake.Deadline() + 1500, qPrintable(QString::number(took)));
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].text, message.arg(fake.Socket()));
        QCOMPARE(messages.shown[0].title, QStringLiteral("Print Output"));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Error);
        QCOMPARE(fake.Jobs(), fake.ReachesTheJob() ? 1 : 0);
        // The wait cursor while the print system was waited for.
        QCOMPARE(fake.QuestionCursor(), int(Qt::WaitCursor));
        if (fake.ReachesTheJob()) QCOMPARE(fake.JobCursor(), int(Qt::WaitCursor));
        // The message comes once the wait is over, under the ordinary pointer.
        QVERIFY(!waitCursorOverMessage);
    }

    void chunkedAnswersAreRead()
    {
        FakeScheduler fake({FakeScheduler::Way::Chunked, FakeScheduler::Way::Chunked});
        QVERIFY(fake.Start());
        fake.Use();
        IOWA d = StartRecord({12, 24});
        MsgRecorder messages;
        PrintResults(d);
        QVERIFY2(messages.shown.empty(), qPrintable(messages.shown.empty() ? QString() : messages.shown[0].text));
        QCOMPARE(fake.Jobs(), 1);
        const QByteArray document = fake.LastDocument();
        QVERIFY(document.startsWith("%PDF-"));
        QVERIFY(document.trimmed().endsWith("%%EOF"));
        QCOMPARE(fake.JobCursor(), int(Qt::WaitCursor));
    }

    void longPrintShowsItsProgressAndCancels()
    {
        // 1 to 100 000 Ft by 1: some 3000 pages. Nothing of it may be kept
        // in a file on the way, so an end from outside leaves nothing.
        QTemporaryDir temp;
        const QByteArray tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        IOWA d = StartRecord({12, 24, 36});
        d.DepthIn = {0, 12, 1200000, 12};
        const qsizetype jobsAsked = theScheduler->AccessLog().count("Print-Job");
        MsgRecorder messages;
        QElapsedTimer clock;
        qint64 shownAt = -1;
        qint64 cancelledAt = -1;
        QString progress;
        QStringList inTemp{"(not looked at)"};
        WhenUp(
            "dlgPrintProgress",
            [&](QWidget* window) {
                shownAt = clock.elapsed();
                progress = Child<QLabel>(window, "lblProgress")->text();
                Shoot(window, "print-progress.png");
                inTemp = Entries(temp.path());
                QTest::mouseClick(Child<QPushButton>(window, "btnCancel"), Qt::LeftButton);
                cancelledAt = clock.elapsed();
            },
            30000);
        clock.start();
        PrintResults(d);
        const qint64 took = clock.elapsed();
        if (tmpdir.isNull()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", tmpdir);

        QVERIFY2(shownAt >= 0 && shownAt < 2500, qPrintable(QString::number(shownAt)));
        QVERIFY2(took - cancelledAt < 1000, qPrintable(QString::number(took - cancelledAt)));
        const auto m = QRegularExpression("^Drawing page (\\d+) of (\\d+) of the report\\.$").match(progress);
        QVERIFY2(m.hasMatch(), qPrintable(progress));
        QVERIFY(m.captured(1).toInt() >= 1);
        QVERIFY2(m.captured(2).toInt() > 2000 && m.captured(2).toInt() < 4500, qPrintable(progress));
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].text, QStringLiteral("The print was cancelled; nothing was printed."));
        QCOMPARE(messages.shown[0].title, QStringLiteral("Print Output"));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Information);
        QVERIFY2(inTemp.isEmpty(), qPrintable(inTemp.join(", ")));
        QVERIFY(Entries(temp.path()).isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QApplication::overrideCursor());
        // Nothing reached the scheduler.
        QVERIFY(NewDocuments().isEmpty());
        QCOMPARE(theScheduler->AccessLog().count("Print-Job"), jobsAsked);
    }

    void frozenSchedulerIsReportedInTime_data()
    {
        // Where the scheduler stops answering: before the printers are
        // known, once a job is on its way, or half-way through a job too
        // long for the socket to hold.
        QTest::addColumn<bool>("whileSending");
        QTest::addColumn<int>("feet");         // depths 1 to this, by 1 Ft
        QTest::addColumn<QString>("message");  // %1: the scheduler's socket, %2: the printer
        QTest::newRow("finding the printer")
            << false << 30
            << QStringLiteral(
                   "The print system (%1) did not answer when asked for its printers, so the results "
                   "cannot be printed.%2");
        QTest::newRow("sending the job") << true << 30
                                         << QStringLiteral(
                                                "The print system (%1) did not answer once the job for the printer "
                                                "\"%2\" was sent; the job may not have been printed.");
        QTest::newRow("half-way through the job")
            << true << 5000
            << QStringLiteral(
                   "The print system (%1) stopped taking the job for the printer \"%2\" before all of it "
                   "was sent; nothing was printed.");
    }

    void frozenSchedulerIsReportedInTime()
    {
        QFETCH(bool, whileSending);
        QFETCH(int, feet);
        QFETCH(QString, message);
        SetPrintSystemWaitForTests(1);
        std::unique_ptr<PrinterTextOut> printer;
        if (whileSending) {
            printer = std::make_unique<PrinterTextOut>(PrinterTextOut::Printer{QString::fromLatin1(kQueue)});
            SetReportOutputForTests(printer.get());
        }
        IOWA d = StartRecord({12, 24});
        d.DepthIn = {0, 12, 12.0f * feet, 12};
        MsgRecorder messages;
        theScheduler->Freeze(true);
        QElapsedTimer clock;
        clock.start();
        PrintResults(d);
        const qint64 took = clock.elapsed();
        theScheduler->Freeze(false);

        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].title, QStringLiteral("Print Output"));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Error);
        QCOMPARE(messages.shown[0].text,
                 message.arg(QString::fromLocal8Bit(qgetenv("CUPS_SERVER")), whileSending ? kQueue : ""));
        if (printer) QCOMPARE(printer->DocumentsHandedOver(), 0);
        // Drawing 5000 depths takes its time before the job's deadline
        // begins.
        if (feet < 100) QVERIFY2(took < PrintJobWait() * 1000 + 1500, qPrintable(QString::number(took)));

        // The scheduler, going on, serves the next print. The job it was
        // sent whole while frozen may come in too; one it was sent in part
        // never does.
        SetReportOutputForTests(nullptr);
        const QStringList before = NewDocuments();
        d.DepthIn = {0, 12, 360, 12};
        PrintResults(d);
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QTRY_VERIFY(NewDocuments().size() > before.size());
        if (feet > 100) {
            for (const QString& job : NewDocuments()) QVERIFY(Pages(job) < 10);
        }
    }

    void aPrintNeedsNoFile()
    {
        // The temporary folder is a file and no file of this process may
        // hold more than a few bytes: the job goes from memory all the same.
        QTemporaryDir dir;
        QFile notAFolder(dir.filePath("tmp"));
        QVERIFY(notAFolder.open(QIODevice::WriteOnly));
        notAFolder.close();
        const QByteArray tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(notAFolder.fileName()));
        IOWA d = StartRecord({12, 24, 36});
        MsgRecorder messages;
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        limit.rlim_cur = 16;
        void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        PrintResults(d);
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
        if (tmpdir.isNull()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", tmpdir);

        QVERIFY2(messages.shown.empty(), qPrintable(messages.shown.empty() ? QString() : messages.shown[0].text));
        QTRY_COMPARE(NewDocuments().size(), 1);
        QVERIFY(Tool("pdftotext", {"-layout", NewDocuments()[0], "-"}).contains("EXTERNAL LOAD, Lb / Ft"));
    }
};

int main(int argc, char** argv) { return RunWithScheduler<CupsTest>(argc, argv); }

#include "cups_test.moc"
