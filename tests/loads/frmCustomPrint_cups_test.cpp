// Print Screen of the custom live load data through the real print path, to a
// CUPS scheduler that this test starts itself (tests/e2e/cups/scheduler.h):
// the job that arrives, also where printing needs a valid user, and the
// message when there is no queue to take it; and to small fake schedulers
// (tests/e2e/cups/fakescheduler.h) that answer in chunks, slowly or not at
// all.
//
// When the scheduler cannot be started the tests are skipped with the reason.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "design/iowa.h"
#include "loads/frmCustom1.h"
#include "platform/printertextout.h"
#include "testkit.h"
#include "tests/e2e/cups/fakescheduler.h"
#include "tests/e2e/cups/scheduler.h"

namespace {

class StandIn : public Form {
public:
    StandIn()
    {
        setObjectName("standIn");
        SetClientSizeTwips(9000, 6000);
    }
};

// Opens the dialog over a stand-in window, presses Print Screen and leaves;
// the focus after the print.
QString PrintScreen(IOWA& d)
{
    // Declared before the dialog is opened and destroyed only when this function returns, so the
    // window handed to ChooseCustomLoad outlives the dialog.
    StandIn opener;
    opener.show();
    QString focus;
    // Registered before ChooseCustomLoad, which opens the dialog. The handler fills focus by
    // reference, so the value returned is right only because ChooseCustomLoad comes back after the
    // dialog is closed. If the dialog never appears, focus stays empty and the callers' comparison
    // with "btnContinue" fails.
    WhenUp("frmCustom1", [&](QWidget* dlg) {
        QTest::mouseClick(Child<QPushButton>(dlg, "btnPrintScreen"), Qt::LeftButton);
        // Read before CloseModals(), since closing the dialog would move the focus elsewhere.
        focus = FocusedName();
        CloseModals();
    });
    ChooseCustomLoad(d, &opener);
    return focus;
}

// The input whose values the first test looks for in the printed text.
IOWA Record()
{
    IOWA d = StartRecord({10});
    d.Opt(OptPipeDir) = 2;
    d.Opt(OptTravelDir) = 1;
    d.WheelLoadLb = {0, 16000, 14000, 12000, 10000};
    // In inches, while the print shows feet: 72 / 12 = 6, 96 / 12 = 8 and 120 / 12 = 10. Those
    // three are searched for as whole words, so the 6 in 16000 or the 10 in 10000 does not count
    // as a match.
    d.WheelDistIn = {0, 36, 72, 96, 120};
    return d;
}

}  // namespace

// The tests share theScheduler and its queue, so one that alters the queue must put it back before
// its checks, and each counts only the documents that came after its own mark.
class CustomPrintCupsTest : public QObject {
    Q_OBJECT

    // The job documents that arrived since init().
    static QStringList NewDocuments() { return theScheduler->NewDocuments(); }

private slots:
    void initTestCase()
    {
        // QSKIP in initTestCase() skips every test of the class, so none of them runs against a
        // scheduler that did not start.
        if (!theScheduler->reason.isEmpty()) QSKIP(qPrintable(theScheduler->reason));
    }

    // Runs before each data row too, so a job printed by one row is not counted in the next.
    void init() { theScheduler->MarkDocuments(); }
    // Runs even when a failed check has left the test early, so printing goes back to the shared
    // scheduler after a test that used its own.
    void cleanup()
    {
        CloseModals();
        SetPrintSystemWaitForTests(0);
        theScheduler->Use();
    }

    void printScreenIsOneJobOfOnePage()
    {
        IOWA d = Record();
        MsgRecorder messages;
        QCOMPARE(PrintScreen(d), QString("btnContinue"));
        QVERIFY(messages.shown.empty());
        const QStringList jobs = NewDocuments();
        // A failed QCOMPARE returns from the test, which keeps jobs[0] below from being read on an
        // empty list.
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(Pages(jobs[0]), 1);
        const QString text = Tool("pdftotext", {"-layout", jobs[0], "-"});
        for (const char* expected : {"CUSTOM LIVE LOAD:", "16000", "14000", "12000", "10000", "Lb", "Ft"})
            QVERIFY2(text.contains(expected), expected);
        // Shown whole: 6, 8 and 10 Ft.
        for (const char* spacing : {"\\b6\\b", "\\b8\\b", "\\b10\\b"})
            QVERIFY2(text.contains(QRegularExpression(spacing)), spacing);
        // The titles of the two directions, each wrapped onto two lines.
        const QString words = text.simplified();
        for (const char* word : {"Direction", "Pipe", "Travel"}) QVERIFY2(words.contains(word), word);
        // One for each title. The words are counted singly because a wrapped title is not one
        // unbroken run of text.
        QCOMPARE(words.count("Direction"), 2);
        for (const char* absent : {"Continue", "Print Screen", "SELECT"}) QVERIFY2(!text.contains(absent), absent);
    }

    void withoutAQueueTheReasonIsShownAndNothingIsSent_data()
    {
        QTest::addColumn<bool>("anotherPrinter");
        QTest::addColumn<QString>("message");
        QTest::newRow("no printer") << false
                                    << "No printer is installed, so the custom live load data cannot be printed.";
        QTest::newRow("no default printer")
            << true << "No default printer is chosen, so the custom live load data cannot be printed.";
    }

    void withoutAQueueTheReasonIsShownAndNothingIsSent()
    {
        QFETCH(bool, anotherPrinter);
        QFETCH(QString, message);
        // A second queue that is not made the default: once kQueue is deleted, a printer exists
        // but none is chosen. Its device is /dev/null, so it could print nowhere.
        if (anotherPrinter)
            QCOMPARE(RunTool({"lpadmin", "-p", "other", "-E", "-v", "file:///dev/null", "-m", "raw"}), 0);
        QCOMPARE(RunTool({"lpadmin", "-x", kQueue}), 0);
        IOWA d = Record();
        MsgRecorder messages;
        const QString focus = PrintScreen(d);
        // The queue back as the default, for the tests that follow.
        if (anotherPrinter) RunTool({"lpadmin", "-x", "other"});
        // Done before the messages are checked: a failing check returns at once and would leave
        // later tests without a queue.
        QCOMPARE(Scheduler::AddDefaultQueue(), QString());

        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].text, message);
        QCOMPARE(messages.shown[0].title, QString("Print Screen"));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Error);
        QCOMPARE(focus, QString("btnContinue"));
        QVERIFY(NewDocuments().isEmpty());
    }

    void refusedJobIsReportedAndNothingIsSent()
    {
        // The queue stays in place as the default but takes no new jobs, so the failure comes from
        // sending the job and not from finding a printer.
        QCOMPARE(RunTool({"cupsreject", kQueue}), 0);
        IOWA d = Record();
        MsgRecorder messages;
        const QString focus = PrintScreen(d);
        RunTool({"cupsaccept", kQueue});
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].title, QString("Print Screen"));
        // Only the start is compared; the text after the colon is left open.
        QVERIFY2(messages.shown[0].text.startsWith(QString("The printer \"%1\" refused the print job: ").arg(kQueue)),
                 qPrintable(messages.shown[0].text));
        QCOMPARE(focus, QString("btnContinue"));
        QVERIFY(NewDocuments().isEmpty());
    }

    void printScreenIsTakenWherePrintingNeedsAValidUser()
    {
        Scheduler guarded(Scheduler::Policy::ValidUser);
        QVERIFY2(guarded.Start(), qPrintable(guarded.reason));
        // init() marked only the shared scheduler, so this one needs its own mark.
        guarded.MarkDocuments();
        IOWA d = Record();
        MsgRecorder messages;
        QCOMPARE(PrintScreen(d), QString("btnContinue"));
        QVERIFY2(messages.shown.empty(), qPrintable(messages.shown.empty() ? QString() : messages.shown[0].text));
        const QStringList jobs = guarded.NewDocuments();
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(Pages(jobs[0]), 1);
        QVERIFY(Tool("pdftotext", {"-layout", jobs[0], "-"}).contains("CUSTOM LIVE LOAD:"));
        // Shows that the scheduler really asked for a user: a Print-Job request was answered with
        // 401 first, and still exactly one job arrived. Without this check the test would also
        // pass on a scheduler that lets anyone print.
        QVERIFY2(guarded.AccessLog().contains(QRegularExpression("\" 401 \\d+ Print-Job")),
                 qPrintable(guarded.AccessLog()));
    }

    void printScreenThroughAFakeScheduler_data()
    {
        using Way = FakeScheduler::Way;
        using Plan = FakeScheduler::Plan;
        QTest::addColumn<Plan>("plan");
        QTest::addColumn<QString>("message");  // %1: the scheduler's socket; empty: printed
        QTest::newRow("answers in chunks") << Plan{Way::Chunked, Way::Chunked} << QString();
        // The wait ends at the question, so the job half of this plan does not come into play.
        QTest::newRow("no answer to a question")
            << Plan{Way::Never, Way::AtOnce}
            << "The print system (%1) did not answer when asked for its printers, so the custom live load data "
               "cannot be printed.";
        // Bytes keep arriving here, so a time limit restarted by each byte would not end the wait;
        // the limit has to cover the whole answer.
        QTest::newRow("the job answered a byte at a time")
            << Plan{Way::AtOnce, Way::Trickle}
            << "The print system (%1) did not answer once the job for the printer \"fake\" was sent; the job may "
               "not have been printed.";
    }

    void printScreenThroughAFakeScheduler()
    {
        QFETCH(FakeScheduler::Plan, plan);
        QFETCH(QString, message);
        FakeScheduler fake(plan);
        QVERIFY(fake.Start());
        fake.Use();
        IOWA d = Record();
        MsgRecorder messages;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(PrintScreen(d), QString("btnContinue"));
        const qint64 took = clock.elapsed();

        // The trickled row expects 1 as well: the job did arrive, which is why its message says
        // only that it may not have been printed.
        QCOMPARE(fake.Jobs(), fake.ReachesTheJob() ? 1 : 0);
        QCOMPARE(fake.QuestionCursor(), int(Qt::WaitCursor));
        if (fake.ReachesTheJob()) QCOMPARE(fake.JobCursor(), int(Qt::WaitCursor));
        if (message.isEmpty()) {
            QVERIFY2(messages.shown.empty(), qPrintable(messages.shown.empty() ? QString() : messages.shown[0].text));
            // "%%EOF" closes a PDF, so finding it last shows that the document was not cut short;
            // trimmed() allows for a line end after it.
            QVERIFY(fake.LastDocument().trimmed().endsWith("%%EOF"));
            return;
        }
        // Both in milliseconds. With a deadline of 1000 the print must take at least 900 and less
        // than 3000: it neither gives up early nor hangs.
        QVERIFY2(took >= fake.Deadline() * 0.9 && took < fake.Deadline() + 2000, qPrintable(QString::number(took)));
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].text, message.arg(fake.Socket()));
        QCOMPARE(messages.shown[0].title, QString("Print Screen"));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Error);
    }
};

// The slots use theScheduler without a null check, so it has to be set before the first of them
// runs.
int main(int argc, char** argv) { return RunWithScheduler<CustomPrintCupsTest>(argc, argv); }

#include "frmCustomPrint_cups_test.moc"
