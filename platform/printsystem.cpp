#include "platform/printsystem.h"

#include <QFile>
#include <QSizeF>
#include <QUrl>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <cups/cups.h>
#include <fcntl.h>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kPrintSystemWait = 5;  // seconds for one question
constexpr double kJobWaits = 3;         // a job may take three questions' time
// How often the library, while it waits, asks whether to go on.
constexpr double kWaitSlice = 0.1;  // seconds

double& WaitOverride()
{
    static double seconds = 0;
    return seconds;
}

QString Text(const char* text, const QString& otherwise)
{
    return text && *text ? QString::fromLocal8Bit(text) : otherwise;
}

QString ServerName() { return Text(cupsServer(), QStringLiteral("localhost")); }

// No password is ever asked for: the program has no place to ask it. The
// library authenticates a local user by the peer credentials of the socket.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// A socket's identity, so that a new socket in the place of an old one is
// told apart from it.
struct SocketId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const SocketId&) const = default;
};

SocketId IdOf(int fd)
{
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0) return {};
    return {info.st_dev, info.st_ino};
}

// One connection to the scheduler whose every wait ends at the deadline of
// the question (or job) under way.
//
// Two things hold the deadline. The library's own waits ask KeepWaiting every
// kWaitSlice seconds of silence whether to go on. A scheduler that sends a
// byte now and then is never silent for that long, so a watchdog thread also
// shuts the socket down at the deadline, which ends whatever read or write
// the library is in. The watchdog holds a copy of the socket's descriptor of
// its own, so it never touches a descriptor the library has closed and that
// may since stand for another file.
class Connection {
public:
    explicit Connection(double seconds)
    {
        static const bool once = [] {
            // A scheduler that closes its end while a job is written to it
            // must not end the program: the library writes without
            // MSG_NOSIGNAL.
            std::signal(SIGPIPE, SIG_IGN);
            return true;
        }();
        (void)once;
        cupsSetPasswordCB2(NoPassword, nullptr);
        server_ = ServerName();
        watchdog_ = std::thread([this] { Watch(); });
        Start(seconds);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        errno = 0;
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                             static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 1)), nullptr);
        if (!http_) {
            const int code = errno;
            if (code == ETIMEDOUT || Clock::now() >= deadline_) expired_ = true;
            const char* host = cupsServer();
            if (host && host[0] == '/' && !QFile::exists(QFile::decodeName(host)))
                reason_ = QStringLiteral("there is no scheduler socket there");
            else if (code == 0 || code == EBADF) reason_ = QStringLiteral("no connection could be made");
            else reason_ = QString::fromLocal8Bit(std::strerror(code));
            return;
        }
        httpSetTimeout(http_, kWaitSlice, KeepWaiting, this);
        Follow();
    }

    ~Connection()
    {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        watchdog_.join();
        if (watched_ >= 0) ::close(watched_);
        if (http_) httpClose(http_);
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* Get() const { return http_; }
    QString Server() const { return server_; }
    // Why no connection could be made.
    QString Reason() const { return reason_; }
    // True once the deadline has passed while the scheduler was waited for.
    bool Expired() const { return expired_; }

    // The question has its answer: no deadline runs until the next one.
    void Pause()
    {
        {
            std::lock_guard lock(mutex_);
            deadline_ = Clock::time_point();
        }
        wake_.notify_all();
    }

    // The next question begins: its deadline lies seconds from now.
    void Start(double seconds)
    {
        {
            std::lock_guard lock(mutex_);
            deadline_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(std::max(seconds, 0.0)));
            expired_ = false;
        }
        wake_.notify_all();
    }

    // Before each call of the library: the watchdog follows the socket the
    // connection has now (the library connects anew after authenticating).
    void Follow()
    {
        const int fd = http_ ? httpGetFd(http_) : -1;
        const SocketId id = IdOf(fd);
        std::lock_guard lock(mutex_);
        if (watched_ >= 0 && id == watchedId_) return;
        if (watched_ >= 0) ::close(watched_);
        watched_ = fd >= 0 ? fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
        watchedId_ = id;
    }

private:
    static int KeepWaiting(http_t*, void* data)
    {
        auto* self = static_cast<Connection*>(data);
        std::lock_guard lock(self->mutex_);
        if (Clock::now() < self->deadline_) return 1;
        self->expired_ = true;
        return 0;
    }

    void Watch()
    {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            const Clock::time_point deadline = deadline_;
            if (expired_ || deadline == Clock::time_point()) {
                wake_.wait(lock, [&] { return stop_ || (deadline_ != deadline && !expired_); });
                continue;
            }
            if (wake_.wait_until(lock, deadline, [&] { return stop_ || deadline_ != deadline; })) continue;
            expired_ = true;
            if (watched_ >= 0) ::shutdown(watched_, SHUT_RDWR);
        }
    }

    http_t* http_ = nullptr;
    QString server_;
    QString reason_;
    std::mutex mutex_;
    std::condition_variable wake_;
    Clock::time_point deadline_{};
    std::atomic<bool> expired_{false};
    bool stop_ = false;
    int watched_ = -1;
    SocketId watchedId_;
    std::thread watchdog_;
};

// The paper of a PWG media name ("na_letter_8.5x11in"); Letter when it names
// none the library knows.
QPageSize PageOfMedia(const char* media)
{
    const pwg_media_t* size = media && *media ? pwgMediaForPWG(media) : nullptr;
    if (!size || size->width <= 0 || size->length <= 0) return QPageSize(QPageSize::Letter);
    const QPageSize page(QSizeF(size->width / 100.0, size->length / 100.0), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    return page.isValid() ? page : QPageSize(QPageSize::Letter);
}

QByteArray PrinterUri(const QString& printer) { return "ipp://localhost/printers/" + QUrl::toPercentEncoding(printer); }

// Asks one question on the connection; nullptr when it got no usable
// answer, with found filled in as the failure. A "not found" answer is an
// answer.
ipp_t* Ask(Connection& connection, ipp_t* request, const QString& question, PrintQueues& found)
{
    connection.Start(PrintSystemWait());
    connection.Follow();
    ipp_t* answer = cupsDoRequest(connection.Get(), request, "/");
    connection.Pause();
    if (answer && (ippGetStatusCode(answer) <= IPP_STATUS_OK_EVENTS_COMPLETE ||
                   ippGetStatusCode(answer) == IPP_STATUS_ERROR_NOT_FOUND))
        return answer;
    if (connection.Expired()) {
        found.outcome = PrintQueues::Outcome::NoAnswer;
        found.question = question;
    } else {
        found.outcome = PrintQueues::Outcome::Unreachable;
        found.reason = Text(cupsLastErrorString(), QStringLiteral("no reason was given"));
    }
    ippDelete(answer);
    return nullptr;
}

}  // namespace

double PrintSystemWait() { return WaitOverride() > 0 ? WaitOverride() : kPrintSystemWait; }

double PrintJobWait() { return kJobWaits * PrintSystemWait(); }

void SetPrintSystemWaitForTests(double seconds) { WaitOverride() = seconds; }

void SetPrintServerForTests(const QString& server)
{
    const QByteArray name = QFile::encodeName(server);
    cupsSetServer(server.isEmpty() ? nullptr : name.constData());
}

PrintQueues FindPrinters()
{
    PrintQueues found;
    Connection connection(PrintSystemWait());
    found.server = connection.Server();
    if (!connection.Get()) {
        if (connection.Expired()) {
            found.outcome = PrintQueues::Outcome::NoAnswer;
            found.question = QStringLiteral("a connection");
        } else {
            found.reason = connection.Reason();
        }
        return found;
    }

    // Every printer.
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ipp_t* answer = Ask(connection, request, QStringLiteral("its printers"), found);
    if (!answer) return found;
    for (ipp_attribute_t* a = ippFindAttribute(answer, "printer-name", IPP_TAG_ZERO); a;
         a = ippFindNextAttribute(answer, "printer-name", IPP_TAG_ZERO))
        found.printers << QString::fromUtf8(ippGetString(a, 0, nullptr));
    ippDelete(answer);
    if (found.printers.isEmpty()) {
        found.outcome = PrintQueues::Outcome::NoPrinters;
        return found;
    }

    // The default, by the library's own rule.
    connection.Start(PrintSystemWait());
    connection.Follow();
    cups_dest_t* dest = cupsGetNamedDest(connection.Get(), nullptr, nullptr);
    connection.Pause();
    if (!dest) {
        if (connection.Expired()) {
            found.outcome = PrintQueues::Outcome::NoAnswer;
            found.question = QStringLiteral("its default printer");
        } else if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE || cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
            found.outcome = PrintQueues::Outcome::NoDefault;
        } else {
            found.reason = Text(cupsLastErrorString(), QStringLiteral("no reason was given"));
        }
        return found;
    }
    const QString name = QString::fromUtf8(dest->name);
    cupsFreeDests(1, dest);

    // Its paper.
    request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, PrinterUri(name).constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "media-default");
    answer = Ask(connection, request, QStringLiteral("the paper of the printer \"%1\"").arg(name), found);
    if (!answer) return found;
    ipp_attribute_t* media = ippGetStatusCode(answer) <= IPP_STATUS_OK_EVENTS_COMPLETE
                                 ? ippFindAttribute(answer, "media-default", IPP_TAG_ZERO)
                                 : nullptr;
    found.page = PageOfMedia(media ? ippGetString(media, 0, nullptr) : nullptr);
    ippDelete(answer);
    found.outcome = PrintQueues::Outcome::Found;
    found.printer = name;
    return found;
}

QString PrinterProblem(const PrintQueues& queues, const QString& what)
{
    switch (queues.outcome) {
    case PrintQueues::Outcome::Found:
        return QString();
    case PrintQueues::Outcome::NoDefault:
        return QStringLiteral("No default printer is chosen, so %1 cannot be printed.").arg(what);
    case PrintQueues::Outcome::NoPrinters:
        return QStringLiteral("No printer is installed, so %1 cannot be printed.").arg(what);
    case PrintQueues::Outcome::Unreachable:
        return QStringLiteral("No print system could be reached (%1: %2), so %3 cannot be printed.")
            .arg(queues.server, queues.reason, what);
    case PrintQueues::Outcome::NoAnswer:
        return QStringLiteral("The print system (%1) did not answer when asked for %2, so %3 cannot be printed.")
            .arg(queues.server, queues.question, what);
    }
    return QString();
}

namespace {

// The reason of an answer that refused the job: its status message, or its
// status code.
QString Refusal(ipp_t* answer)
{
    ipp_attribute_t* message = ippFindAttribute(answer, "status-message", IPP_TAG_TEXT);
    if (message && ippGetString(message, 0, nullptr) && *ippGetString(message, 0, nullptr))
        return QString::fromUtf8(ippGetString(message, 0, nullptr));
    return QStringLiteral("IPP status 0x%1.").arg(static_cast<int>(ippGetStatusCode(answer)), 4, 16, QLatin1Char('0'));
}

QString HttpRefusal(http_status_t status)
{
    if (status == HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED) status = HTTP_STATUS_UNAUTHORIZED;
    return QStringLiteral("%1 %2.").arg(static_cast<int>(status)).arg(QString::fromUtf8(httpStatus(status)));
}

ipp_t* PrintJobRequest(const QString& printer)
{
    ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, PrinterUri(printer).constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "Sorvane Results");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, "application/pdf");
    return request;
}

}  // namespace

QString SendPrintJob(const QString& printer, const QByteArray& document)
{
    const QString label = QStringLiteral("the printer \"%1\"").arg(printer);
    // One deadline for all of the job, from the connection to the answer.
    Connection connection(PrintJobWait());
    if (!connection.Get()) {
        if (connection.Expired())
            return QStringLiteral(
                       "The print system (%1) did not answer when asked for a connection, so the job for "
                       "%2 was not sent.")
                .arg(connection.Server(), label);
        return QStringLiteral("The print system could not be reached (%1: %2), so the job for %3 was not sent.")
            .arg(connection.Server(), connection.Reason(), label);
    }
    http_t* http = connection.Get();
    const QByteArray resource = "/printers/" + QUrl::toPercentEncoding(printer);
    constexpr qsizetype kPiece = 64 * 1024;

    // A scheduler that asks for authentication (or encryption) first makes
    // the library do it and connect anew; the job is then sent once more.
    for (int attempt = 1;; ++attempt) {
        ipp_t* request = PrintJobRequest(printer);
        connection.Follow();
        http_status_t status = cupsSendRequest(http, request, resource.constData(),
                                               ippLength(request) + static_cast<size_t>(document.size()));
        qsizetype sent = 0;
        while (status == HTTP_STATUS_CONTINUE && sent < document.size()) {
            const qsizetype piece = std::min(kPiece, document.size() - sent);
            connection.Follow();
            status = cupsWriteRequestData(http, document.constData() + sent, static_cast<size_t>(piece));
            if (status == HTTP_STATUS_CONTINUE) sent += piece;
        }
        const bool whole = sent == document.size();
        ipp_t* answer = nullptr;
        if (whole && (status == HTTP_STATUS_CONTINUE || status == HTTP_STATUS_OK)) {
            connection.Follow();
            answer = cupsGetResponse(http, resource.constData());
            status = httpGetStatus(http);
        }
        ippDelete(request);

        if (answer) {
            const ipp_status_t result = ippGetStatusCode(answer);
            const QString reason = Refusal(answer);
            ippDelete(answer);
            if (result <= IPP_STATUS_OK_EVENTS_COMPLETE) return QString();
            return QStringLiteral("The printer \"%1\" refused the print job: %2").arg(printer, reason);
        }
        if (connection.Expired()) {
            if (!whole)
                return QStringLiteral(
                           "The print system (%1) stopped taking the job for %2 before all of it was "
                           "sent; nothing was printed.")
                    .arg(connection.Server(), label);
            return QStringLiteral(
                       "The print system (%1) did not answer once the job for %2 was sent; the job may "
                       "not have been printed.")
                .arg(connection.Server(), label);
        }
        if ((status == HTTP_STATUS_UNAUTHORIZED || status == HTTP_STATUS_UPGRADE_REQUIRED) && attempt < 3) continue;
        if (status >= HTTP_STATUS_MULTIPLE_CHOICES)
            return QStringLiteral("The printer \"%1\" refused the print job: %2").arg(printer, HttpRefusal(status));
        const int code = httpError(http);
        const QString why = code ? QString::fromLocal8Bit(std::strerror(code))
                                 : Text(cupsLastErrorString(), QStringLiteral("no reason was given"));
        return QStringLiteral(
                   "The connection to the print system (%1) broke while the job for %2 was sent (%3); "
                   "the job may not have been printed.")
            .arg(connection.Server(), label, why);
    }
}
