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
#include "scheduler.h"
#include "testkit.h"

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

int main(int argc, char** argv) { return RunWithScheduler<CupsTest>(argc, argv); }

#include "cups_test.moc"
