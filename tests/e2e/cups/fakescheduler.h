// A small scheduler of a test's own, on a local socket: it answers the
// questions a print client asks (the printers, the default printer, a
// printer's attributes) and takes Print-Job, each in the way the test plans:
// at once, in chunks (Transfer-Encoding: chunked), one byte at a time, or not
// at all. It speaks just enough HTTP and IPP for that; the IPP messages are
// read and written by the print system's client library.
//
// It notes the jobs whose document it read whole, and the mouse pointer the
// program showed while it was asked: the program waits in the library then,
// so its cursor stands still.
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QGuiApplication>
#include <QMetaType>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstring>
#include <cups/cups.h>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/printsystem.h"

class FakeScheduler {
public:
    // How an answer is sent.
    enum class Way {
        AtOnce,       // with its Content-Length
        Chunked,      // Transfer-Encoding: chunked, in pieces of 50 bytes
        Trickle,      // one byte every 0.7 s
        FastTrickle,  // one byte every 20 ms
        Never,        // nothing, not even "100 Continue"
    };
    struct Plan {
        Way questions = Way::AtOnce;  // every request but Print-Job
        Way job = Way::AtOnce;        // Print-Job
    };

    static constexpr const char* kPrinter = "fake";

    explicit FakeScheduler(Plan plan) : plan_(plan) {}
    ~FakeScheduler() { Stop(); }
    FakeScheduler(const FakeScheduler&) = delete;
    FakeScheduler& operator=(const FakeScheduler&) = delete;

    // Listens on a socket of its own; false when it cannot.
    bool Start()
    {
        if (!dir_.isValid() || pipe2(stop_, O_CLOEXEC) != 0) return false;
        path_ = dir_.filePath(QStringLiteral("fake.sock"));
        listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = path_.toLocal8Bit();
        if (listener_ < 0 || name.size() >= static_cast<int>(sizeof address.sun_path)) return false;
        std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 16) != 0)
            return false;
        acceptor_ = std::thread([this] { Accept(); });
        return true;
    }

    QString Socket() const { return path_; }

    // The program asks this scheduler from now on, with a bound of 1 s a
    // question (and so 3 s a job): the byte-at-a-time answers are timed
    // for it.
    void Use() const
    {
        SetPrintServerForTests(path_);
        SetPrintSystemWaitForTests(1);
    }
    // Whether the program gets as far as the job, and the milliseconds after
    // which it must give up the print.
    bool ReachesTheJob() const { return plan_.questions == Way::AtOnce || plan_.questions == Way::Chunked; }
    double Deadline() const { return (ReachesTheJob() ? PrintJobWait() : PrintSystemWait()) * 1000; }

    // Print-Job requests whose document came whole, and the last document.
    int Jobs() const { return jobs_; }
    QByteArray LastDocument() const
    {
        std::lock_guard lock(mutex_);
        return document_;
    }
    // The override cursor of the program when it last asked a question and
    // when it sent the last job (-1: none was set).
    int QuestionCursor() const { return questionCursor_; }
    int JobCursor() const { return jobCursor_; }

    void Stop()
    {
        if (stop_[1] >= 0) {
            const char byte = 0;
            [[maybe_unused]] const ssize_t n = write(stop_[1], &byte, 1);
        }
        if (acceptor_.joinable()) acceptor_.join();
        for (std::thread& t : connections_) t.join();
        connections_.clear();
        for (int* fd : {&listener_, &stop_[0], &stop_[1]}) {
            if (*fd >= 0) close(*fd);
            *fd = -1;
        }
    }

private:
    // Waits until fd is ready for events, or the stop; false on the stop.
    bool Wait(int fd, short events, int ms = -1) const
    {
        pollfd fds[2] = {{fd, events, 0}, {stop_[0], POLLIN, 0}};
        const int n = poll(fds, 2, ms);
        return n != 0 ? !(fds[1].revents & POLLIN) : ms >= 0;
    }

    void Accept()
    {
        while (Wait(listener_, POLLIN)) {
            const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) connections_.emplace_back([this, fd] { Serve(fd); });
        }
    }

    bool Send(int fd, const QByteArray& bytes) const
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            if (!Wait(fd, POLLOUT)) return false;
            const ssize_t n =
                send(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), MSG_NOSIGNAL);
            if (n <= 0) return false;
            done += n;
        }
        return true;
    }

    // Reads until buffer holds at least size bytes; false at the end.
    bool Fill(int fd, QByteArray& buffer, qsizetype size) const
    {
        char piece[65536];
        while (buffer.size() < size) {
            if (!Wait(fd, POLLIN)) return false;
            const ssize_t n = recv(fd, piece, sizeof piece, 0);
            if (n <= 0) return false;
            buffer.append(piece, n);
        }
        return true;
    }

    static int Cursor()
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor ? cursor->shape() : -1;
    }

    void Serve(int fd)
    {
        QByteArray buffer;
        for (;;) {
            // The header.
            qsizetype end;
            while ((end = buffer.indexOf("\r\n\r\n")) < 0)
                if (!Fill(fd, buffer, buffer.size() + 1)) return Close(fd);
            const QByteArray head = buffer.left(end).toLower();
            buffer.remove(0, end + 4);
            const qsizetype at = head.indexOf("content-length:");
            const qsizetype length =
                at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toLongLong();
            // A job goes to its printer, a question to the scheduler.
            const bool job = head.startsWith("post /printers/");
            const Way way = job ? plan_.job : plan_.questions;
            if (head.contains("expect: 100-continue") && way != Way::Never &&
                !Send(fd, "HTTP/1.1 100 Continue\r\n\r\n"))
                return Close(fd);
            // The body: an IPP request, and a job's document.
            if (!Fill(fd, buffer, length)) return Close(fd);
            const QByteArray body = buffer.left(length);
            buffer.remove(0, length);
            const QByteArray answer = Answer(body);
            if (!Reply(fd, answer, way)) return Close(fd);
        }
    }

    void Close(int fd) const { close(fd); }

    struct Reader {
        const QByteArray* bytes;
        qsizetype at = 0;
    };
    static ssize_t Read(void* context, ipp_uchar_t* buffer, size_t size)
    {
        auto* r = static_cast<Reader*>(context);
        const qsizetype n = std::min<qsizetype>(static_cast<qsizetype>(size), r->bytes->size() - r->at);
        std::memcpy(buffer, r->bytes->constData() + r->at, static_cast<size_t>(n));
        r->at += n;
        return n;
    }
    static ssize_t Write(void* context, ipp_uchar_t* buffer, size_t size)
    {
        static_cast<QByteArray*>(context)->append(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
        return static_cast<ssize_t>(size);
    }

    // The IPP answer to the request in body.
    QByteArray Answer(const QByteArray& body)
    {
        Reader reader{&body};
        ipp_t* request = ippNew();
        ipp_t* response = nullptr;
        if (ippReadIO(&reader, Read, 1, nullptr, request) == IPP_STATE_DATA) {
            response = ippNewResponse(request);
            const QByteArray uri = QByteArray("ipp://localhost/printers/") + kPrinter;
            switch (ippGetOperation(request)) {
            case IPP_OP_CUPS_GET_PRINTERS:
            case IPP_OP_CUPS_GET_DEFAULT:
            case IPP_OP_GET_PRINTER_ATTRIBUTES:
                questionCursor_ = Cursor();
                ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, kPrinter);
                ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr, uri.constData());
                ippAddInteger(response, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
                ippAddInteger(response, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-type", CUPS_PRINTER_LOCAL);
                ippAddBoolean(response, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
                ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-default", nullptr,
                             "na_letter_8.5x11in");
                break;
            case IPP_OP_PRINT_JOB: {
                jobCursor_ = Cursor();
                {
                    std::lock_guard lock(mutex_);
                    document_ = body.mid(reader.at);
                }
                ++jobs_;
                ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", jobs_);
                ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state", IPP_JSTATE_PENDING);
                break;
            }
            default:
                ippSetStatusCode(response, IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED);
            }
        } else {
            response = ippNew();
            ippSetVersion(response, 2, 0);
            ippSetStatusCode(response, IPP_STATUS_ERROR_BAD_REQUEST);
        }
        QByteArray answer;
        ippSetState(response, IPP_STATE_IDLE);
        ippWriteIO(&answer, Write, 1, nullptr, response);
        ippDelete(request);
        ippDelete(response);
        return answer;
    }

    bool Reply(int fd, const QByteArray& ipp, Way way) const
    {
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n";
        switch (way) {
        case Way::AtOnce:
            return Send(fd, head + "Content-Length: " + QByteArray::number(ipp.size()) + "\r\n\r\n" + ipp);
        case Way::Chunked: {
            QByteArray bytes = head + "Transfer-Encoding: chunked\r\n\r\n";
            for (qsizetype at = 0; at < ipp.size(); at += 50) {
                const QByteArray piece = ipp.mid(at, 50);
                bytes += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
            }
            return Send(fd, bytes + "0\r\n\r\n");
        }
        case Way::Trickle:
        case Way::FastTrickle: {
            // A byte at a time, for 15 s at most.
            const QByteArray bytes = head + "Content-Length: " + QByteArray::number(ipp.size()) + "\r\n\r\n" + ipp;
            const int gap = way == Way::Trickle ? 700 : 20;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
            for (qsizetype at = 0; at < bytes.size() && std::chrono::steady_clock::now() < until; ++at) {
                if (!Send(fd, bytes.mid(at, 1))) return false;
                // The stop, or the program's end of the connection, ends it.
                pollfd hangup{fd, POLLRDHUP, 0};
                if (!Wait(fd, POLLRDHUP, gap) || (poll(&hangup, 1, 0) > 0 && (hangup.revents & POLLRDHUP)))
                    return false;
            }
            return false;
        }
        case Way::Never:
            // Held open, unanswered, until the program or the test ends it.
            while (Wait(fd, POLLIN)) {
                char piece[4096];
                if (recv(fd, piece, sizeof piece, 0) <= 0) return false;
            }
            return false;
        }
        return false;
    }

    const Plan plan_;
    QTemporaryDir dir_;
    QString path_;
    int listener_ = -1;
    int stop_[2] = {-1, -1};
    std::thread acceptor_;
    std::vector<std::thread> connections_;
    mutable std::mutex mutex_;
    QByteArray document_;
    std::atomic<int> jobs_{0};
    std::atomic<int> questionCursor_{-2};
    std::atomic<int> jobCursor_{-2};
};

Q_DECLARE_METATYPE(FakeScheduler::Plan)
