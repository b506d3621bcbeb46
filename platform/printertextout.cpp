#include "platform/printertextout.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPen>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <QUrl>
#include <QWidget>
#include <dlfcn.h>
#include <limits>
#include <netdb.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// ---------------------------------------------------------------------------
// The print system's client library (CUPS), taken at run time, so the build
// needs no CUPS headers and a machine without it still runs the program. Only
// calls that take our own connection are used: its waits are bounded by
// httpSetTimeout, which the library's own default connection is not.

struct Http;
struct Ipp;
struct IppAttribute;
using TimeoutCallback = int (*)(Http*, void*);

constexpr int kOpCupsGetDefault = 0x4001;
constexpr int kOpCupsGetPrinters = 0x4002;
constexpr int kOpGetPrinterAttributes = 0x000b;
constexpr int kTagUri = 0x45;
constexpr int kTagOperation = 0x01;
constexpr int kTagZero = 0x00;
constexpr int kTagKeyword = 0x44;
constexpr int kStatusNotFound = 0x0406;

struct CupsClient {
    const char* (*server)() = nullptr;
    int (*port)() = nullptr;
    int (*encryption)() = nullptr;
    void (*setServer)(const char*) = nullptr;
    Http* (*connect)(const char* host, int port, void* addresses, int family, int encryption, int blocking, int msec,
                     int* cancel) = nullptr;
    void (*setTimeout)(Http*, double seconds, TimeoutCallback, void* data) = nullptr;
    void (*close)(Http*) = nullptr;
    int (*error)(Http*) = nullptr;
    Ipp* (*newRequest)(int operation) = nullptr;
    IppAttribute* (*addStrings)(Ipp*, int group, int tag, const char* name, int count, const char* language,
                                const char* const* values) = nullptr;
    Ipp* (*doRequest)(Http*, Ipp* request, const char* resource) = nullptr;
    IppAttribute* (*find)(Ipp*, const char* name, int tag) = nullptr;
    IppAttribute* (*findNext)(Ipp*, const char* name, int tag) = nullptr;
    const char* (*string)(IppAttribute*, int element, const char** language) = nullptr;
    int (*status)(Ipp*) = nullptr;
    void (*remove)(Ipp*) = nullptr;
    int (*printFile)(Http*, const char* printer, const char* file, const char* title, int count,
                     void* options) = nullptr;
    int (*lastError)() = nullptr;
    const char* (*lastErrorString)() = nullptr;

    bool Usable() const
    {
        return server && port && encryption && setServer && connect && setTimeout && close && error && newRequest &&
               addStrings && doRequest && find && findNext && string && status && remove && printFile && lastError &&
               lastErrorString;
    }
};

template <typename F>
void Take(void* library, F& call, const char* name)
{
    call = reinterpret_cast<F>(dlsym(library, name));
}

const CupsClient& Cups()
{
    static const CupsClient client = [] {
        CupsClient c;
        void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library) return c;
        Take(library, c.server, "cupsServer");
        Take(library, c.port, "ippPort");
        Take(library, c.encryption, "cupsEncryption");
        Take(library, c.setServer, "cupsSetServer");
        Take(library, c.connect, "httpConnect2");
        Take(library, c.setTimeout, "httpSetTimeout");
        Take(library, c.close, "httpClose");
        Take(library, c.error, "httpError");
        Take(library, c.newRequest, "ippNewRequest");
        Take(library, c.addStrings, "ippAddStrings");
        Take(library, c.doRequest, "cupsDoRequest");
        Take(library, c.find, "ippFindAttribute");
        Take(library, c.findNext, "ippFindNextAttribute");
        Take(library, c.string, "ippGetString");
        Take(library, c.status, "ippGetStatusCode");
        Take(library, c.remove, "ippDelete");
        Take(library, c.printFile, "cupsPrintFile2");
        Take(library, c.lastError, "cupsLastError");
        Take(library, c.lastErrorString, "cupsLastErrorString");
        return c;
    }();
    return client;
}

constexpr double kPrintSystemWait = 5;  // seconds
double& WaitOverride()
{
    static double seconds = 0;
    return seconds;
}

// A wait that ran out is not waited again.
int GiveUp(Http*, void*) { return 0; }

QString LibraryText(const char* text, const QString& otherwise)
{
    return text && *text ? QString::fromLocal8Bit(text) : otherwise;
}

// One connection to the scheduler, every wait on it bounded.
class Connection {
public:
    Connection() : cups_(Cups())
    {
        timer_.start();
        const char* host = cups_.server();
        server_ = LibraryText(host, QStringLiteral("localhost"));
        errno = 0;
        http_ = cups_.connect(host, cups_.port(), nullptr, 0, cups_.encryption(), 1,
                              static_cast<int>(PrintSystemWait() * 1000), nullptr);
        if (!http_) {
            const int code = errno;
            timedOut_ = code == ETIMEDOUT || timer_.elapsed() >= PrintSystemWait() * 1000 * 0.9;
            if (host && host[0] == '/' && !QFileInfo::exists(QFile::decodeName(host)))
                reason_ = QStringLiteral("there is no scheduler socket there");
            else if (code == 0 || code == EBADF) reason_ = QStringLiteral("no connection could be made");
            else reason_ = QString::fromLocal8Bit(std::strerror(code));
            return;
        }
        cups_.setTimeout(http_, PrintSystemWait(), GiveUp, nullptr);
    }
    ~Connection()
    {
        if (http_) cups_.close(http_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Http* Get() const { return http_; }
    QString Server() const { return server_; }
    QString Reason() const { return reason_; }

    // After a call on the connection failed: did it run out of time?
    bool TimedOut()
    {
        timedOut_ = timedOut_ || (http_ && cups_.error(http_) == ETIMEDOUT) ||
                    timer_.elapsed() >= PrintSystemWait() * 1000 * 0.9;
        return timedOut_;
    }
    // Starts the clock of the next question anew.
    void Restart() { timer_.restart(); }

private:
    const CupsClient& cups_;
    Http* http_ = nullptr;
    QString server_;
    QString reason_;
    bool timedOut_ = false;
    QElapsedTimer timer_;
};

// The paper of a self-describing media name ("na_letter_8.5x11in").
QPageSize PageOfMedia(const QString& media)
{
    static const QRegularExpression size(QStringLiteral("_(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)(in|mm)$"));
    const auto m = size.match(media);
    if (!m.hasMatch()) return QPageSize(QPageSize::Letter);
    const QPageSize page(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                         m.captured(3) == QStringLiteral("in") ? QPageSize::Inch : QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    return page.isValid() ? page : QPageSize(QPageSize::Letter);
}

// The default the user chose for this client: the environment, then the
// user's own printer options.
QString ClientDefault()
{
    for (const char* name : {"LPDEST", "PRINTER"}) {
        const QString value = qEnvironmentVariable(name).section(QLatin1Char('/'), 0, 0);
        if (!value.isEmpty() && !(value == QStringLiteral("lp") && qstrcmp(name, "PRINTER") == 0)) return value;
    }
    QFile options(QDir::homePath() + QStringLiteral("/.cups/lpoptions"));
    if (options.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : options.readAll().split('\n')) {
            const QString text = QString::fromLocal8Bit(line).trimmed();
            if (text.startsWith(QStringLiteral("Default "), Qt::CaseInsensitive))
                return text.section(QLatin1Char(' '), 1, 1, QString::SectionSkipEmpty).section(QLatin1Char('/'), 0, 0);
        }
    }
    return QString();
}

// A job sent by hand over one socket: an IPP Print-Job request in an HTTP
// POST, every connect, write and read waiting PrintSystemWait() at most. The
// client library's own job calls fall back on connections of their own with
// waits of a minute and more when the scheduler stops answering.
class JobSocket {
public:
    ~JobSocket()
    {
        if (fd_ >= 0) ::close(fd_);
    }

    enum class Result { Done, Failed, TimedOut };

    Result Connect(const QByteArray& host, int port, QString* why)
    {
        if (host.startsWith('/')) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (host.size() >= static_cast<int>(sizeof address.sun_path))
                return Error("the socket path is too long", why);
            std::memcpy(address.sun_path, host.constData(), static_cast<size_t>(host.size()));
            return Open(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), sizeof address, why);
        }
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const QByteArray service = QByteArray::number(port);
        if (getaddrinfo(host.constData(), service.constData(), &hints, &found) != 0 || !found)
            return Error("the server name is not known", why);
        Result result = Result::Failed;
        for (addrinfo* a = found; a; a = a->ai_next) {
            result = Open(a->ai_family, a->ai_addr, a->ai_addrlen, why);
            if (result != Result::Failed) break;
        }
        freeaddrinfo(found);
        return result;
    }

    Result Write(const QByteArray& bytes, QString* why)
    {
        qint64 done = 0;
        while (done < bytes.size()) {
            if (!Wait(POLLOUT)) return Result::TimedOut;
            const ssize_t n =
                ::send(fd_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), MSG_NOSIGNAL);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n <= 0) return Error(nullptr, why);
            done += n;
        }
        return Result::Done;
    }

    // Reads the whole answer: its header and, by its length, its body.
    Result ReadAnswer(QByteArray* answer, QString* why)
    {
        qint64 wanted = -1;
        for (;;) {
            const int end = answer->indexOf("\r\n\r\n");
            if (end >= 0 && wanted < 0) {
                static const QRegularExpression length(QStringLiteral("\\r\\ncontent-length:\\s*(\\d+)"),
                                                       QRegularExpression::CaseInsensitiveOption);
                const auto m = length.match(QString::fromLatin1(answer->left(end + 2)));
                wanted = m.hasMatch() ? end + 4 + m.captured(1).toLongLong() : std::numeric_limits<qint64>::max();
            }
            if (wanted >= 0 && answer->size() >= wanted) return Result::Done;
            if (!Wait(POLLIN)) return Result::TimedOut;
            char buffer[4096];
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n < 0) return Error(nullptr, why);
            if (n == 0)
                return end >= 0 || answer->indexOf("\r\n\r\n") >= 0 ? Result::Done
                                                                    : Error("the connection was closed", why);
            answer->append(buffer, static_cast<qsizetype>(n));
        }
    }

private:
    Result Open(int family, const sockaddr* address, socklen_t size, QString* why)
    {
        if (fd_ >= 0) ::close(fd_);
        fd_ = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd_ < 0) return Error(nullptr, why);
        if (::connect(fd_, address, size) == 0) return Result::Done;
        if (errno != EINPROGRESS && errno != EAGAIN) return Error(nullptr, why);
        if (!Wait(POLLOUT)) return Result::TimedOut;
        int error = 0;
        socklen_t length = sizeof error;
        getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length);
        if (error == 0) return Result::Done;
        errno = error;
        return Error(nullptr, why);
    }

    bool Wait(short events) const
    {
        pollfd p{fd_, events, 0};
        const int ms = static_cast<int>(PrintSystemWait() * 1000);
        for (;;) {
            const int n = ::poll(&p, 1, ms);
            if (n < 0 && errno == EINTR) continue;
            return n > 0;
        }
    }

    static Result Error(const char* text, QString* why)
    {
        *why = text ? QString::fromUtf8(text) : QString::fromLocal8Bit(std::strerror(errno));
        return Result::Failed;
    }

    int fd_ = -1;
};

void AddAttribute(QByteArray& ipp, char tag, const QByteArray& name, const QByteArray& value)
{
    auto add16 = [&ipp](qsizetype n) {
        ipp.append(static_cast<char>((n >> 8) & 0xff));
        ipp.append(static_cast<char>(n & 0xff));
    };
    ipp.append(tag);
    add16(name.size());
    ipp.append(name);
    add16(value.size());
    ipp.append(value);
}

// The status code of an IPP answer and its status-message, if any.
int IppStatus(const QByteArray& body, QString* message)
{
    if (body.size() < 8) return -1;
    const auto byte = [&body](qsizetype i) { return static_cast<unsigned char>(body[i]); };
    const int status = byte(2) << 8 | byte(3);
    qsizetype i = 8;
    while (i < body.size() && byte(i) != 0x03) {
        const unsigned char tag = byte(i++);
        if (tag < 0x10) continue;  // a group begins
        if (i + 2 > body.size()) break;
        const int nameLength = byte(i) << 8 | byte(i + 1);
        i += 2;
        const QByteArray name = body.mid(i, nameLength);
        i += nameLength;
        if (i + 2 > body.size()) break;
        const int valueLength = byte(i) << 8 | byte(i + 1);
        i += 2;
        if (name == "status-message") *message = QString::fromUtf8(body.mid(i, valueLength));
        i += valueLength;
    }
    return status;
}

// Hands the file to the printer; false with the sentence for the user when
// the job was not taken.
bool SendJob(const QString& printer, const QString& file, QString* failure)
{
    const QString label = QStringLiteral("the printer \"%1\"").arg(printer);
    const CupsClient& cups = Cups();
    if (!cups.Usable()) {
        *failure = QStringLiteral(
                       "The print system could not be used (the CUPS client library libcups.so.2 is not "
                       "installed), so the job for %1 was not sent.")
                       .arg(label);
        return false;
    }
    QFile document(file);
    if (!document.open(QIODevice::ReadOnly)) {
        *failure = QStringLiteral("The report could not be prepared for %1: %2; nothing was printed.")
                       .arg(label, document.errorString());
        return false;
    }
    const QByteArray pdf = document.readAll();

    const QByteArray queue = QUrl::toPercentEncoding(printer.section(QLatin1Char('/'), 0, 0));
    const QByteArray resource = "/printers/" + queue;
    const char* host = cups.server();
    const QString server = LibraryText(host, QStringLiteral("localhost"));
    // A scheduler on a local socket is "localhost" to itself.
    const QByteArray authority =
        !host || host[0] == '/' ? QByteArray("localhost") : QByteArray(host) + ":" + QByteArray::number(cups.port());
    QByteArray ipp;
    ipp.append("\x02\x00\x00\x02\x00\x00\x00\x01\x01", 9);  // IPP 2.0, Print-Job, request 1, operation group
    AddAttribute(ipp, '\x47', "attributes-charset", "utf-8");
    AddAttribute(ipp, '\x48', "attributes-natural-language", "en");
    AddAttribute(ipp, '\x45', "printer-uri", "ipp://" + authority + resource);
    const passwd* user = getpwuid(geteuid());
    AddAttribute(ipp, '\x42', "requesting-user-name", user ? QByteArray(user->pw_name) : QByteArray("anonymous"));
    AddAttribute(ipp, '\x42', "job-name", "Sorvane Results");
    AddAttribute(ipp, '\x49', "document-format", "application/pdf");
    ipp.append('\x03');
    const QByteArray head =
        "POST " + resource + " HTTP/1.1\r\nHost: " + authority +
        "\r\nContent-Type: application/ipp\r\nContent-Length: " + QByteArray::number(ipp.size() + pdf.size()) +
        "\r\nConnection: close\r\n\r\n";

    JobSocket socket;
    QString why;
    JobSocket::Result result = socket.Connect(host ? QByteArray(host) : QByteArray("localhost"), cups.port(), &why);
    if (result == JobSocket::Result::Failed) {
        *failure = QStringLiteral("The print system could not be reached (%1: %2), so the job for %3 was not sent.")
                       .arg(server, why, label);
        return false;
    }
    if (result == JobSocket::Result::Done) result = socket.Write(head + ipp + pdf, &why);
    QByteArray answer;
    if (result == JobSocket::Result::Done) result = socket.ReadAnswer(&answer, &why);
    if (result == JobSocket::Result::TimedOut) {
        *failure = QStringLiteral(
                       "The print system stopped answering for more than %1 seconds while the job for %2 "
                       "was sent; the job may not have been printed.")
                       .arg(PrintSystemWait())
                       .arg(label);
        return false;
    }
    if (result == JobSocket::Result::Failed) {
        *failure = QStringLiteral(
                       "The connection to the print system (%1) broke while the job for %2 was sent (%3); "
                       "the job may not have been printed.")
                       .arg(server, label, why);
        return false;
    }
    const int end = answer.indexOf("\r\n\r\n");
    const QByteArray statusLine = answer.left(answer.indexOf("\r\n"));
    const int http = statusLine.split(' ').value(1).toInt();
    QString message;
    const int status = http == 200 ? IppStatus(answer.mid(end + 4), &message) : -1;
    if (http == 200 && status >= 0 && status <= 0xff) return true;
    QString reason = message;
    if (reason.isEmpty())
        reason = http != 200   ? QString::fromLatin1(statusLine.mid(statusLine.indexOf(' ') + 1)) + QStringLiteral(".")
                 : status >= 0 ? QStringLiteral("IPP status 0x%1.").arg(status, 4, 16, QLatin1Char('0'))
                               : QStringLiteral("no reason was given.");
    *failure = QStringLiteral("The printer \"%1\" refused the print job: %2").arg(printer, reason);
    return false;
}

}  // namespace

double PrintSystemWait() { return WaitOverride() > 0 ? WaitOverride() : kPrintSystemWait; }

void SetPrintSystemWaitForTests(double seconds) { WaitOverride() = seconds; }

void SetPrintServerForTests(const QString& server)
{
    const CupsClient& cups = Cups();
    if (!cups.Usable()) return;
    const QByteArray name = QFile::encodeName(server);
    cups.setServer(server.isEmpty() ? nullptr : name.constData());
}

namespace {

// Asks one question on the connection; nullptr when it failed, with found
// filled in as the failure. A "not found" answer is an answer.
Ipp* Ask(Connection& connection, int operation, const char* const* attributes, int count, const QByteArray& uri,
         PrintQueues& found)
{
    const CupsClient& cups = Cups();
    connection.Restart();
    Ipp* request = cups.newRequest(operation);
    if (!uri.isEmpty()) {
        const char* const value[] = {uri.constData()};
        cups.addStrings(request, kTagOperation, kTagUri, "printer-uri", 1, nullptr, value);
    }
    cups.addStrings(request, kTagOperation, kTagKeyword, "requested-attributes", count, nullptr, attributes);
    Ipp* answer = cups.doRequest(connection.Get(), request, "/");
    if (answer && (cups.status(answer) <= 0xff || cups.status(answer) == kStatusNotFound)) return answer;
    if (connection.TimedOut()) {
        found.outcome = PrintQueues::Outcome::NoAnswer;
        found.reason = connection.Server();
    } else {
        found.outcome = PrintQueues::Outcome::Unreachable;
        found.reason = QStringLiteral("%1: %2").arg(
            connection.Server(), LibraryText(cups.lastErrorString(), QStringLiteral("no reason was given")));
    }
    if (answer) cups.remove(answer);
    return nullptr;
}

}  // namespace

PrintQueues FindPrinters()
{
    PrintQueues found;
    const CupsClient& cups = Cups();
    if (!cups.Usable()) {
        found.reason = QStringLiteral("the CUPS client library (libcups.so.2) is not installed");
        return found;
    }
    Connection connection;
    if (!connection.Get()) {
        const bool late = connection.TimedOut();
        found.outcome = late ? PrintQueues::Outcome::NoAnswer : PrintQueues::Outcome::Unreachable;
        found.reason =
            late ? connection.Server() : QStringLiteral("%1: %2").arg(connection.Server(), connection.Reason());
        return found;
    }

    // Every printer.
    const char* const names[] = {"printer-name"};
    Ipp* answer = Ask(connection, kOpCupsGetPrinters, names, 1, QByteArray(), found);
    if (!answer) return found;
    for (IppAttribute* a = cups.find(answer, "printer-name", kTagZero); a;
         a = cups.findNext(answer, "printer-name", kTagZero))
        found.printers << QString::fromUtf8(cups.string(a, 0, nullptr));
    cups.remove(answer);
    if (found.printers.isEmpty()) {
        found.outcome = PrintQueues::Outcome::NoPrinters;
        return found;
    }

    // The default: the client's own choice, else the scheduler's.
    QString name = ClientDefault();
    if (name.isEmpty()) {
        answer = Ask(connection, kOpCupsGetDefault, names, 1, QByteArray(), found);
        if (!answer) return found;
        if (cups.status(answer) <= 0xff)
            if (IppAttribute* a = cups.find(answer, "printer-name", kTagZero))
                name = QString::fromUtf8(cups.string(a, 0, nullptr));
        cups.remove(answer);
    }
    if (!found.printers.contains(name)) {
        found.outcome = PrintQueues::Outcome::NoDefault;
        return found;
    }

    // Its paper.
    const char* const media[] = {"media-default"};
    const QByteArray uri = "ipp://localhost/printers/" + QUrl::toPercentEncoding(name);
    answer = Ask(connection, kOpGetPrinterAttributes, media, 1, uri, found);
    if (!answer) return found;
    IppAttribute* a = cups.status(answer) <= 0xff ? cups.find(answer, "media-default", kTagZero) : nullptr;
    found.page = PageOfMedia(a ? QString::fromUtf8(cups.string(a, 0, nullptr)) : QString());
    cups.remove(answer);
    found.outcome = PrintQueues::Outcome::Found;
    found.printer = name;
    return found;
}

// ---------------------------------------------------------------------------

namespace {

constexpr int kResolution = 600;

}  // namespace

PrinterTextOut::PrinterTextOut(const Printer& printer)
    : toPrinter_(true),
      printerName_(printer.name),
      layout_(printer.page.isValid() ? printer.page : QPageSize(QPageSize::Letter), QPageLayout::Portrait,
              QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch),
      measure_(&measureBuffer_)
{
    Setup(measure_);
    Measure();
}

PrinterTextOut::PrinterTextOut(const PdfFile& pdf)
    : toPrinter_(false),
      pdfPath_(pdf.path),
      layout_(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch),
      measure_(&measureBuffer_)
{
    Setup(measure_);
    Measure();
}

PrinterTextOut::~PrinterTextOut()
{
    // A document that was never ended is not handed over.
    if (state_ == State::Printing) AbortJob(QString());
}

void PrinterTextOut::Setup(QPdfWriter& writer) const
{
    writer.setResolution(kResolution);
    writer.setPageLayout(layout_);
    writer.setTitle(QStringLiteral("Sorvane Results"));
    writer.setCreator(QStringLiteral("Sorvane"));
}

int PrinterTextOut::Resolution() const { return measure_.resolution(); }

void PrinterTextOut::Measure()
{
    scaleWidth_ = measure_.width();
    pageHeight_ = measure_.height();
    FontChanged();
}

double PrinterTextOut::ScaleWidth() const { return scaleWidth_; }
double PrinterTextOut::PageHeight() const { return pageHeight_; }
double PrinterTextOut::AverageCharWidth() const { return font_->AverageCharWidth(); }
double PrinterTextOut::LineHeight() const { return font_->Height(); }
double PrinterTextOut::TextWidth(const QString& text) const { return font_->Width(text); }

// The writer of the document and the one that measures have the same
// resolution, so the fonts resolved for the one serve the other.
void PrinterTextOut::FontChanged() { font_ = &fonts_.Get(FontName(), FontSize(), FontBold()); }

QString PrinterTextOut::PrinterLabel() const
{
    if (toPrinter_) return QStringLiteral("the printer \"%1\"").arg(printerName_);
    return QStringLiteral("the file \"%1\"").arg(DocumentPath());
}

QString PrinterTextOut::DocumentPath() const
{
    const int number = documents_ + 1;
    if (toPrinter_) return spool_->filePath(QStringLiteral("document-%1.pdf").arg(number));
    if (number == 1) return pdfPath_;
    const QFileInfo info(pdfPath_);
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    return info.path() + QStringLiteral("/") + info.completeBaseName() + QStringLiteral("-%1").arg(number) + suffix;
}

void PrinterTextOut::Fail(const QString& sentence)
{
    if (failure_.isEmpty()) failure_ = sentence;
    state_ = State::Failed;
}

bool PrinterTextOut::EnsureJob()
{
    if (state_ == State::Printing) return true;
    if (state_ == State::Failed) return false;
    if (toPrinter_ && !spool_) spool_ = std::make_unique<QTemporaryDir>();
    if (toPrinter_ && !spool_->isValid()) {
        Fail(QStringLiteral("The report could not be prepared for %1: no temporary folder could be made for it "
                            "(%2); nothing was printed.")
                 .arg(PrinterLabel(), spool_->errorString()));
        return false;
    }
    currentFile_ = DocumentPath();
    // The file is opened first, so that a document that has nowhere to go is
    // not drawn at all.
    file_ = std::make_unique<QFile>(currentFile_);
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        file_.reset();
        Fail(QStringLiteral("The print job could not be begun on %1; nothing was printed.").arg(PrinterLabel()));
        return false;
    }
    pages_ = std::make_unique<QBuffer>();
    pages_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(pages_.get());
    Setup(*writer_);
    if (!painter_.begin(writer_.get())) {
        Discard();
        Fail(QStringLiteral("The print job could not be begun on %1; nothing was printed.").arg(PrinterLabel()));
        return false;
    }
    state_ = State::Printing;
    sheets_ = 1;
    return true;
}

void PrinterTextOut::Discard()
{
    ink_ = Ink();
    if (painter_.isActive()) painter_.end();
    writer_.reset();
    pages_.reset();
    if (file_) {
        // Only a plain file of ours goes; a device or a pipe named as the
        // output is left as it is.
        file_->close();
        if (QFileInfo(currentFile_).isFile()) file_->remove();
        file_.reset();
    }
}

void PrinterTextOut::AbortJob(const QString& sentence)
{
    // The pages are only in memory; the file that was to take them goes.
    Discard();
    if (sentence.isEmpty()) state_ = State::Idle;
    else Fail(sentence);
}

bool PrinterTextOut::StartNextSheet() { return writer_->newPage(); }

void PrinterTextOut::BeginNewPage()
{
    if (!EnsureJob()) return;
    PutInk();
    if (!StartNextSheet()) {
        AbortJob(QStringLiteral("Page %1 could not be started on %2; the print job was cancelled and nothing of it "
                                "was printed.")
                     .arg(sheets_ + 1)
                     .arg(PrinterLabel()));
        return;
    }
    ++sheets_;
}

void PrinterTextOut::Gather(const QColor& color, const QRawFont* font)
{
    const bool empty = ink_.fills.isEmpty() && ink_.glyphs.isEmpty();
    if (!empty && (ink_.color != color || (font && !ink_.glyphs.isEmpty() && !(ink_.font == *font)))) PutInk();
    ink_.color = color;
    if (font) ink_.font = *font;
}

double PrinterTextOut::DrawText(double x, double y, const QString& text)
{
    const ShapedText& shaped = font_->Shaped(text);
    if (!EnsureJob()) return shaped.width;
    const QPointF at(x, y);
    for (const QGlyphRun& run : shaped.runs) {
        const QRawFont font = run.rawFont();
        Gather(ForeColor(), &font);
        ink_.glyphs += run.glyphIndexes();
        for (const QPointF& position : run.positions()) ink_.positions.push_back(at + position);
    }
    return shaped.width;
}

double PrinterTextOut::DrawColumnBar(double x, double y, const QString& bar)
{
    if (EnsureJob()) {
        // The stroke fills the whole height of its line, so the bars of
        // successive lines join into one rule. The mark is still drawn, for
        // readers of the text.
        const QRectF ink = font_->TightInk(bar);
        Gather(ForeColor(), nullptr);
        ink_.fills.push_back(QRectF(x + ink.left(), y, ink.width(), LineHeight()));
    }
    return DrawText(x, y, bar);
}

void PrinterTextOut::PutInk()
{
    if (ink_.fills.isEmpty() && ink_.glyphs.isEmpty()) return;
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ink_.color);
    // A fill for each bar, as each was always filled: a reader that smooths
    // edges shows bars filled together otherwise where they meet.
    for (const QRectF& rect : std::as_const(ink_.fills)) painter_.drawRect(rect);
    if (!ink_.glyphs.isEmpty()) {
        QGlyphRun run;
        run.setRawFont(ink_.font);
        run.setGlyphIndexes(ink_.glyphs);
        run.setPositions(ink_.positions);
        painter_.setBrush(Qt::NoBrush);
        painter_.setPen(ink_.color);
        painter_.drawGlyphRun(QPointF(), run);
    }
    painter_.restore();
    ink_.fills.clear();
    ink_.glyphs.clear();
    ink_.positions.clear();
}

void PrinterTextOut::DrawLine(double x1, double y1, double x2, double y2)
{
    if (!EnsureJob()) return;
    // What was drawn before the line stays beneath it.
    PutInk();
    painter_.setPen(QPen(ForeColor(), DrawWidth(), Qt::SolidLine, Qt::FlatCap));
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

bool PrinterTextOut::PrintForm(QWidget& form)
{
    // A page of its own: after output of a document begun, a new sheet.
    if (state_ == State::Printing) BeginNewPage();
    if (EnsureJob()) {
        PutInk();
        const double dpi = form.logicalDpiX() > 0 ? form.logicalDpiX() : 96.0;
        double scale = Resolution() / dpi;
        const QSizeF size = QSizeF(form.size()) * scale;
        if (size.width() > ScaleWidth() || size.height() > PageHeight())
            scale *= std::min(ScaleWidth() / size.width(), PageHeight() / size.height());
        painter_.save();
        painter_.scale(scale, scale);
        form.render(&painter_, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter_.restore();
    }
    return EndDoc();
}

bool PrinterTextOut::WriteDocument(QString* why)
{
    const QByteArray& bytes = pages_->data();
    // A PDF that came out whole ends with its end-of-file mark.
    if (bytes.isEmpty() || !bytes.trimmed().endsWith("%%EOF")) {
        *why = QStringLiteral("its pages came out incomplete");
        return false;
    }
    // Written straight to the file, so that a short write tells its reason.
    const int fd = file_->handle();
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            *why = n < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("its file took no more");
            file_->close();
            return false;
        }
        done += n;
    }
    // A plain file must reach the disk; a device or pipe cannot be synced.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        file_->close();
        return false;
    }
    file_->close();
    if (file_->error() != QFileDevice::NoError) {
        *why = file_->errorString();
        return false;
    }
    if (!QFileInfo(currentFile_).isFile()) return true;
    if (QFileInfo(currentFile_).size() != bytes.size()) {
        *why =
            QStringLiteral("its file holds %1 of its %2 bytes").arg(QFileInfo(currentFile_).size()).arg(bytes.size());
        return false;
    }
    return true;
}

bool PrinterTextOut::EndDoc()
{
    bool ok = state_ != State::Failed;
    if (state_ == State::Printing) {
        const QString label = PrinterLabel();
        QString why;
        PutInk();
        if (!painter_.end()) {
            Discard();
            Fail(QStringLiteral("The print job for %1 could not be finished; nothing was printed.").arg(label));
            ok = false;
        } else if (!WriteDocument(&why)) {
            Discard();
            Fail(QStringLiteral("The report could not be prepared for %1: %2; nothing was printed.").arg(label, why));
            ok = false;
        } else if (toPrinter_) {
            writer_.reset();
            pages_.reset();
            file_.reset();
            QString failure;
            if (!SendJob(printerName_, currentFile_, &failure)) {
                Fail(failure);
                ok = false;
            }
            QFile::remove(currentFile_);
        } else {
            writer_.reset();
            pages_.reset();
            file_.reset();
            pdfFiles_ << currentFile_;
        }
        if (ok) {
            ++documents_;
            lastPages_ = sheets_;
            state_ = State::Idle;
        }
    }
    TextOut::EndDoc();
    return ok;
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
        return QStringLiteral("No print system could be reached (%1), so %2 cannot be printed.")
            .arg(queues.reason, what);
    case PrintQueues::Outcome::NoAnswer:
        return QStringLiteral("The print system did not answer within %1 seconds (%2), so %3 cannot be printed.")
            .arg(PrintSystemWait())
            .arg(queues.reason, what);
    case PrintQueues::Outcome::NoClient:
        return QStringLiteral("The print system cannot be used (%1), so %2 cannot be printed.")
            .arg(queues.reason, what);
    }
    return QString();
}
