#include "platform/printertextout.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPen>
#include <QTemporaryDir>
#include <dlfcn.h>

namespace {

// The two calls of the CUPS client library that hand a finished document to
// the scheduler. Qt's printer plugin already has the library loaded; we take
// the calls from it at run time, so the build needs no CUPS headers.
struct CupsClient {
    int (*printFile)(const char* printer, const char* file, const char* title, int numOptions, void* options) = nullptr;
    const char* (*lastErrorString)() = nullptr;
    bool Usable() const { return printFile && lastErrorString; }
};

const CupsClient& Cups()
{
    static const CupsClient client = [] {
        CupsClient c;
        void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library) return c;
        c.printFile = reinterpret_cast<decltype(c.printFile)>(dlsym(library, "cupsPrintFile"));
        c.lastErrorString = reinterpret_cast<decltype(c.lastErrorString)>(dlsym(library, "cupsLastErrorString"));
        return c;
    }();
    return client;
}

// Coordinates finer than this are what a printer of 600 dots per inch gives;
// a queue that reports less (a raw queue says 72) gets 600.
constexpr int kLeastResolution = 300;
constexpr int kFallbackResolution = 600;

}  // namespace

PrinterTextOut::PrinterTextOut(const QPrinterInfo& printer)
    : toPrinter_(true),
      printerName_(printer.printerName()),
      spool_(std::make_unique<QTemporaryDir>()),
      printer_(printer, QPrinter::PrinterResolution),
      metrics_(QFont())
{
    if (printer_.resolution() < kLeastResolution) printer_.setResolution(kFallbackResolution);
    Setup();
}

PrinterTextOut::PrinterTextOut(const PdfFile& pdf)
    : toPrinter_(false), pdfPath_(pdf.path), printer_(QPrinter::HighResolution), metrics_(QFont())
{
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setResolution(kFallbackResolution);
    printer_.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                       QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
    Setup();
}

PrinterTextOut::~PrinterTextOut()
{
    // A document that was never ended is not handed over.
    if (state_ == State::Printing) AbortJob(QString());
}

void PrinterTextOut::Setup()
{
    printer_.setDocName(QStringLiteral("Sorvane Results"));
    printer_.setFullPage(false);
    FontChanged();
}

int PrinterTextOut::Resolution() const { return printer_.resolution(); }

double PrinterTextOut::ScaleWidth() const { return printer_.width(); }
double PrinterTextOut::PageHeight() const { return printer_.height(); }
double PrinterTextOut::AverageCharWidth() const { return metrics_.averageCharWidth(); }
double PrinterTextOut::LineHeight() const { return metrics_.height(); }
double PrinterTextOut::TextWidth(const QString& text) const { return metrics_.horizontalAdvance(text); }

void PrinterTextOut::FontChanged()
{
    font_ = CurrentFont();
    metrics_ = QFontMetricsF(font_, &printer_);
    if (state_ == State::Printing) painter_.setFont(font_);
}

QString PrinterTextOut::PrinterLabel() const
{
    if (toPrinter_) return QStringLiteral("the printer \"%1\"").arg(printerName_);
    return QStringLiteral("the file \"%1\"").arg(DocumentPath());
}

QString PrinterTextOut::DocumentPath() const
{
    const int number = documents_ + 1;
    if (toPrinter_)
        // No ".pdf" suffix: with one, Qt would leave the printer's own settings.
        return spool_->filePath(QStringLiteral("document-%1").arg(number));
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
    if (toPrinter_ && !spool_->isValid()) {
        Fail(QStringLiteral("The print job could not be begun on %1: no temporary folder for it; nothing was printed.")
                 .arg(PrinterLabel()));
        return false;
    }
    currentFile_ = DocumentPath();
    printer_.setOutputFileName(currentFile_);
    if (!painter_.begin(&printer_)) {
        Fail(QStringLiteral("The print job could not be begun on %1; nothing was printed.").arg(PrinterLabel()));
        QFile::remove(currentFile_);
        return false;
    }
    painter_.setFont(font_);
    state_ = State::Printing;
    sheets_ = 1;
    return true;
}

void PrinterTextOut::AbortJob(const QString& sentence)
{
    // Qt's PDF-based engines cannot abort (abort() returns false) and would
    // write the pages drawn so far when the painter ends; the file is ours, so
    // it is removed before anybody sees it.
    printer_.abort();
    if (painter_.isActive()) painter_.end();
    QFile::remove(currentFile_);
    if (sentence.isEmpty()) state_ = State::Idle;
    else Fail(sentence);
}

bool PrinterTextOut::StartNextSheet() { return printer_.newPage(); }

void PrinterTextOut::BeginNewPage()
{
    if (!EnsureJob()) return;
    if (!StartNextSheet()) {
        AbortJob(QStringLiteral("Page %1 could not be started on %2; the print job was cancelled and nothing of it "
                                "was printed.")
                     .arg(sheets_ + 1)
                     .arg(PrinterLabel()));
        return;
    }
    ++sheets_;
}

void PrinterTextOut::DrawText(double x, double y, const QString& text)
{
    if (!EnsureJob()) return;
    if (text == QStringLiteral("|")) {
        // A lone bar is a column rule of a table: it fills the whole height of
        // its line, so the bars of successive lines join into one rule. The
        // glyph is still drawn, for readers of the text.
        const QRectF ink = metrics_.tightBoundingRect(text);
        painter_.fillRect(QRectF(x + ink.left(), y, ink.width(), LineHeight()), ForeColor());
    }
    painter_.setPen(ForeColor());
    painter_.drawText(QPointF(x, y + metrics_.ascent()), text);
}

void PrinterTextOut::DrawLine(double x1, double y1, double x2, double y2)
{
    if (!EnsureJob()) return;
    painter_.setPen(QPen(ForeColor(), DrawWidth(), Qt::SolidLine, Qt::FlatCap));
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

bool PrinterTextOut::EndDoc()
{
    bool ok = state_ != State::Failed;
    if (state_ == State::Printing) {
        const QString label = PrinterLabel();
        if (!painter_.end()) {
            QFile::remove(currentFile_);
            Fail(QStringLiteral("The print job for %1 could not be finished; nothing was printed.").arg(label));
            ok = false;
        } else if (toPrinter_) {
            const CupsClient& cups = Cups();
            const QByteArray destination = printerName_.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
            if (!cups.Usable()) {
                Fail(QStringLiteral("The print system could not be reached, so the job for %1 was not sent.")
                         .arg(label));
                ok = false;
            } else if (cups.printFile(destination.constData(), QFile::encodeName(currentFile_).constData(),
                                      printer_.docName().toLocal8Bit().constData(), 0, nullptr) == 0) {
                // The library may have no text for the error.
                const char* reason = cups.lastErrorString();
                const QString why =
                    reason && *reason ? QString::fromLocal8Bit(reason) : QStringLiteral("no reason was given.");
                Fail(QStringLiteral("The printer \"%1\" refused the print job: %2").arg(printerName_, why));
                ok = false;
            }
            QFile::remove(currentFile_);
        } else {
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
