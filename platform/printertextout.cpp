/*
 * Turns text, bars, lines and whole forms into PDF documents, built in memory and delivered one at
 * a time. The first drawing call reaches EnsureJob, which opens the buffer, writer and painter;
 * text and bars then collect in ink_ until PutInk paints them, and EndDoc closes the painter,
 * checks the bytes and delivers or holds them. Layout figures come from a second writer, measure_,
 * so they are available before a document exists. state_ steers it all: Idle goes to Printing and
 * back with each document, while Failed is final and makes EnsureJob refuse further drawing.
 */
#include "platform/printertextout.h"

#include <QFileInfo>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPen>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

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
    // Resolution and page layout must be set before Measure reads the width and height, which
    // depend on both.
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

// Applied to the measuring writer and to each document's writer alike, so positions worked out
// from measure_ land in the same place on the drawn page. A setting that affects size belongs
// here, not in one of the callers.
void PrinterTextOut::Setup(QPdfWriter& writer) const
{
    writer.setResolution(kResolution);
    writer.setPageLayout(layout_);
    writer.setTitle(QStringLiteral("Sorvane Results"));
    writer.setCreator(QStringLiteral("Sorvane"));
}

int PrinterTextOut::Resolution() const { return measure_.resolution(); }

// The size is that of the area inside the margins: Letter with half-inch margins leaves 7.5 x 10
// inches, so about 4500 x 6000 dots. FontChanged gives font_ its first value here; the metric
// methods dereference it without a test.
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

// The number follows documents_, which grows only after a delivery that succeeded. With the path
// "out/a.b.pdf" the first document goes to that path and the second, when documents_ is 1, to
// "out/a.b-2.pdf": only the last suffix is split off.
QString PrinterTextOut::DocumentPath() const
{
    const int number = documents_ + 1;
    if (number == 1) return pdfPath_;
    const QFileInfo info(pdfPath_);
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    return info.path() + QStringLiteral("/") + info.completeBaseName() + QStringLiteral("-%1").arg(number) + suffix;
}

// Keeps the first sentence even when later steps fail too. No method sets the state back from
// Failed.
void PrinterTextOut::Fail(const QString& sentence)
{
    if (failure_.isEmpty()) failure_ = sentence;
    state_ = State::Failed;
}

// Each drawing method calls this before it touches painter_ or writer_, which exist only while
// Printing. It returns at once when a document is already open, so repeated calls cost little.
bool PrinterTextOut::EnsureJob()
{
    if (state_ == State::Printing) return true;
    if (state_ == State::Failed) return false;
    if (!toPrinter_) {
        currentFile_ = DocumentPath();
        // The file is opened first, so that a document that has nowhere to
        // go is not drawn at all.
        file_ = std::make_unique<QFile>(currentFile_);
        if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            file_.reset();
            Fail(QStringLiteral("The print job could not be begun on %1; nothing was printed.").arg(PrinterLabel()));
            return false;
        }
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
    // Beginning the painter already provides the first sheet, so the count starts at 1 and
    // StartNextSheet is only for those after it.
    state_ = State::Printing;
    sheets_ = 1;
    return true;
}

// The order matters: the painter ends while its writer lives, and the writer goes before the
// buffer it writes to. Clearing the ink keeps marks of the abandoned document off the next one.
// Parts that are already gone are skipped, so EndDoc can call this after it has released the
// writer and buffer itself.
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

// An empty sentence means the document was given up on purpose: the state returns to Idle and a
// new document may begin. With a sentence the object is failed for good.
void PrinterTextOut::AbortJob(const QString& sentence)
{
    // The pages are only in memory; a file that was to take them goes.
    Discard();
    if (sentence.isEmpty()) state_ = State::Idle;
    else Fail(sentence);
}

bool PrinterTextOut::StartNextSheet() { return writer_->newPage(); }

void PrinterTextOut::BeginNewPage()
{
    if (!EnsureJob()) return;
    // Ink still gathered belongs to the sheet being left; put after the page change it would
    // appear on the new one.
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

// Decides whether new marks can share the batch. A change of colour puts the old ink first; a
// change of font does so only when glyphs are waiting, since fills have no font. A bar passes no
// font and so leaves the one of waiting glyphs alone.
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
    // The width is returned even when nothing can be drawn, so the caller gets the same figure
    // after a failure.
    if (!EnsureJob()) return shaped.width;
    const QPointF at(x, y);
    for (const QGlyphRun& run : shaped.runs) {
        const QRawFont font = run.rawFont();
        Gather(ForeColor(), &font);
        ink_.glyphs += run.glyphIndexes();
        // Positions are stored relative to the page, not the text, so runs of different texts can
        // be joined into one and drawn from the origin in PutInk.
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

// Fills go first, so the glyphs of a batch lie on top of them. Pen and brush are restored
// afterwards; the lists are emptied, or the next call would paint the same ink again.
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
        // A form of 960 x 480 pixels at 96 dpi starts at scale 6.25 and measures 6000 x 3000 dots.
        // On a width of 4500 the smaller ratio, 0.75, brings the scale to 4.6875 and the size to
        // 4500 x 2250, keeping the proportions.
        if (size.width() > ScaleWidth() || size.height() > PageHeight())
            scale *= std::min(ScaleWidth() / size.width(), PageHeight() / size.height());
        painter_.save();
        painter_.scale(scale, scale);
        form.render(&painter_, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter_.restore();
    }
    return EndDoc();
}

// Returns true only when the whole document was taken; otherwise why holds the reason and EndDoc
// discards the file. The descriptor is written directly, which fits the unbuffered opening in
// EnsureJob: no data waits in the QFile itself.
bool PrinterTextOut::WriteDocument(const QByteArray& bytes, QString* why)
{
    // Written straight to the file, so that a short write tells its reason.
    const int fd = file_->handle();
    qint64 done = 0;
    // One write may take only part: if 4096 of 10000 bytes go, the next starts at 4096 and asks
    // for 5904. An interrupted call is repeated from the same place, and a result of 0 counts as a
    // failure, so the loop cannot spin without progress.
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
    // The size comparison below means something only for a plain file; a device or pipe does not
    // keep the bytes to be counted.
    if (!QFileInfo(currentFile_).isFile()) return true;
    if (QFileInfo(currentFile_).size() != bytes.size()) {
        *why =
            QStringLiteral("its file holds %1 of its %2 bytes").arg(QFileInfo(currentFile_).size()).arg(bytes.size());
        return false;
    }
    return true;
}

bool PrinterTextOut::HandOver(const QByteArray& bytes, int pages)
{
    const QString failure = SendPrintJob(printerName_, bytes);
    if (!failure.isEmpty()) {
        Fail(failure);
        return false;
    }
    ++documents_;
    lastPages_ = pages;
    return true;
}

// With no document open this delivers nothing and returns true, unless an earlier failure stands.
bool PrinterTextOut::EndDoc()
{
    bool ok = state_ != State::Failed;
    if (state_ == State::Printing) {
        const QString label = PrinterLabel();
        QString why;
        PutInk();
        // Ending the painter makes the writer complete the PDF, so the buffer is read only after
        // this.
        if (!painter_.end()) {
            Discard();
            Fail(QStringLiteral("The print job for %1 could not be finished; nothing was printed.").arg(label));
            ok = false;
        } else {
            // The byte array keeps the data on its own, so the writer and buffer can be released
            // before delivery.
            const QByteArray bytes = pages_->data();
            writer_.reset();
            pages_.reset();
            // A PDF that came out whole ends with its end-of-file mark.
            if (bytes.isEmpty() || !bytes.trimmed().endsWith("%%EOF")) {
                why = QStringLiteral("its pages came out incomplete");
                ok = false;
            } else if (!toPrinter_) {
                ok = WriteDocument(bytes, &why);
            }
            if (!ok) {
                Discard();
                Fail(QStringLiteral("The report could not be prepared for %1: %2; nothing was printed.")
                         .arg(label, why));
            } else if (!toPrinter_) {
                file_.reset();
                pdfFiles_ << currentFile_;
                ++documents_;
                // The hold applies to printer jobs alone; a PDF file is written and counted at
                // once.
                lastPages_ = sheets_;
            } else if (hold_) {
                // A held document is not yet counted in documents_; HandOver does that when
                // SendHeld sends it.
                held_.emplace_back(bytes, sheets_);
            } else {
                ok = HandOver(bytes, sheets_);
            }
            if (ok) state_ = State::Idle;
        }
    }
    TextOut::EndDoc();
    return ok;
}

// The list is emptied before sending, so a second call cannot send a document twice. If the second
// of three fails, the first stays sent and counted, and the third is dropped.
bool PrinterTextOut::SendHeld()
{
    std::vector<std::pair<QByteArray, int>> documents;
    documents.swap(held_);
    for (const auto& [bytes, pages] : documents)
        if (state_ == State::Failed || !HandOver(bytes, pages)) return false;
    return state_ != State::Failed;
}

// A failed object stays failed: only an open document is brought back to Idle.
void PrinterTextOut::DropDocuments()
{
    held_.clear();
    if (state_ == State::Printing) AbortJob(QString());
    TextOut::EndDoc();
}
