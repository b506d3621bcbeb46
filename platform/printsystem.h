// The print system (CUPS) through its client library: which printers there
// are, which one is the default, and print jobs sent from memory.
//
// Every question and every job goes over a connection of our own whose waits
// end at a deadline: PrintSystemWait() seconds for each question (the list of
// printers, the default printer, its paper) and PrintJobWait() for the whole
// of a job (connecting, sending the document, reading the answer). A deadline
// is a point in time, not an idle time: a scheduler that trickles its answer
// is given up at it as one that sends nothing is. A timeout is reported by
// what did not come.
//
// The default printer is the library's own: the LPDEST and PRINTER
// variables, the user's ~/.cups/lpoptions, the system's lpoptions and the
// scheduler's default, in that order, as lpstat -d shows it. Authentication
// (the peer credentials of the local socket) and encryption are the
// library's too.
#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <QStringList>

// Seconds that any one question to the print system may take.
double PrintSystemWait();
// Seconds that a whole print job may take.
double PrintJobWait();
// Tests: another bound for a question (a job gets three times as long); 0 or
// less restores the program's own.
void SetPrintSystemWaitForTests(double seconds);
// Tests: the scheduler asked from now on (a socket path or "host:port");
// empty goes back to the one the settings and the environment name.
void SetPrintServerForTests(const QString& server);

// The printers of the print system and its default one.
struct PrintQueues {
    enum class Outcome {
        Found,        // a default printer, in printer
        NoDefault,    // printers, but none is the default
        NoPrinters,   // the scheduler knows no printer
        Unreachable,  // no scheduler could be reached (reason says why)
        NoAnswer,     // the scheduler did not answer a question in time
    };
    Outcome outcome = Outcome::Unreachable;
    QString server;        // the scheduler asked (its socket or host)
    QString reason;        // why it could not be reached
    QString question;      // what it did not answer in time
    QString printer;       // the default printer's name
    QPageSize page;        // its default paper (Letter when it names none)
    QStringList printers;  // every printer's name
};

// Asks the print system for its printers and the default one.
PrintQueues FindPrinters();

// Why the default printer cannot be used for `what` (for instance "the
// results"), in one sentence; empty when it can.
QString PrinterProblem(const PrintQueues& queues, const QString& what);

// Sends document (a whole PDF) to printer as one job. Empty when the
// scheduler took the job, else the sentence for the user; a job that was not
// taken is never said to be printed.
QString SendPrintJob(const QString& printer, const QByteArray& document);
