// Text output on paper: the pages of a document are drawn as a PDF, which is
// handed to the system's print system (CUPS, platform/printsystem.h) as one
// job or, for tests and benchmarks, written to PDF files.
//
// Coordinates are dots (device pixels, 600 per inch) of the printable area,
// font sizes are points. A document (a print job) begins with the first
// output after construction or after the previous EndDoc; EndDoc hands it
// over and the next output begins a new one whose page number starts at 1. A
// text that would run below the printable area goes to the top of a new page.
//
// A document is drawn in memory and goes from there to the print system (or
// to its file in one piece); no file is written for a job. It is handed over
// only when it came out whole. A job is never sent in part: when it cannot
// be begun, a page cannot be started or the document did not come out whole,
// nothing of it reaches the printer. The first failure is kept (Failed,
// Failure) and every later output of this object is dropped, so one report
// gives one message at most.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QColor>
#include <QList>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/fonts.h"
#include "platform/printsystem.h"
#include "platform/textout.h"

class QWidget;

class PrinterTextOut : public TextOut {
public:
    // Jobs for the print system's printer name, on paper of size page.
    struct Printer {
        QString name;
        QPageSize page = QPageSize(QPageSize::Letter);
    };
    explicit PrinterTextOut(const Printer& printer);
    // Documents written as PDF files: the first into pdfPath, every further
    // one next to it with "-2", "-3", ... before the suffix.
    struct PdfFile {
        QString path;
    };
    explicit PrinterTextOut(const PdfFile& pdf);
    ~PrinterTextOut() override;

    PrinterTextOut(const PrinterTextOut&) = delete;
    PrinterTextOut& operator=(const PrinterTextOut&) = delete;

    // Hands the document over; false when it failed (now or earlier).
    bool EndDoc() override;

    // From now on a document that EndDoc finished waits in memory, and only
    // SendHeld hands the documents over, in their order: a print that is
    // given up before its end (the object destroyed first) sends nothing.
    void HoldDocuments() { hold_ = true; }
    // Hands over the documents held; false when one of them failed (now or
    // earlier); those after it are not sent.
    bool SendHeld();
    // Gives up the document being drawn and the documents held: nothing of
    // them is sent, and the next output begins a new document.
    void DropDocuments();

    // The image of a form's client area, at its true size (its pixels at the
    // screen's dots per inch, shrunk only where the printable area is
    // smaller), at the top left of the printable area of a page of its own,
    // then the document is handed over as by EndDoc. The form is drawn as it
    // is, controls and all, with its texts as text. False when it failed (now
    // or earlier); Failure says why, and nothing of the page was sent.
    bool PrintForm(QWidget& form);

    double ScaleWidth() const override;
    double PageHeight() const override;
    double AverageCharWidth() const override;
    double LineHeight() const override;
    double TextWidth(const QString& text) const override;

    // Dots per inch of the coordinates.
    int Resolution() const;

    // True once something failed; Failure says what, in one sentence.
    bool Failed() const { return !failure_.isEmpty(); }
    QString Failure() const { return failure_; }

    // Documents handed over so far, and the pages of the last of them.
    int DocumentsHandedOver() const { return documents_; }
    int LastDocumentPages() const { return lastPages_; }
    // The PDF files written so far (PDF output only).
    QStringList PdfFiles() const { return pdfFiles_; }

protected:
    double DrawText(double x, double y, const QString& text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    double DrawColumnBar(double x, double y, const QString& bar) override;
    void BeginNewPage() override;
    void FontChanged() override;

    // Starts the next sheet of the job; false when the printer cannot.
    virtual bool StartNextSheet();

private:
    enum class State { Idle, Printing, Failed };

    void Setup(QPdfWriter& writer) const;
    // The printable area and the first font, measured once.
    void Measure();
    bool EnsureJob();
    void Fail(const QString& sentence);
    void AbortJob(const QString& sentence);
    void Discard();
    bool WriteDocument(const QByteArray& bytes, QString* why);
    bool HandOver(const QByteArray& bytes, int pages);
    QString DocumentPath() const;
    QString PrinterLabel() const;
    void PutInk();

    const bool toPrinter_;
    QString printerName_;
    QString pdfPath_;
    QPageLayout layout_;
    // Measures for the metrics; never drawn on.
    QBuffer measureBuffer_;
    QPdfWriter measure_;
    // The document being drawn, and its file (PDF output only).
    std::unique_ptr<QBuffer> pages_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QFile> file_;
    // Documents finished and held back, with their pages.
    bool hold_ = false;
    std::vector<std::pair<QByteArray, int>> held_;
    QPainter painter_;
    State state_ = State::Idle;
    QString failure_;
    int documents_ = 0;
    int lastPages_ = 0;
    int sheets_ = 0;
    QStringList pdfFiles_;
    QString currentFile_;
    double scaleWidth_ = 0;
    double pageHeight_ = 0;
    DeviceFonts fonts_{&measure_};
    DeviceFont* font_ = nullptr;  // the current font

    // The ink of the page drawn since the last change of colour or font,
    // gathered and put on the page in two calls (PutInk): the strokes of the
    // column bars, then the glyphs of the texts. The texts keep their order,
    // and the page holds them in a few text objects instead of one for
    // every item.
    struct Ink {
        QColor color;
        QList<QRectF> fills;
        QRawFont font;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    // Makes the ink gathered so far of color (and font, for glyphs); ink of
    // another goes onto the page first.
    void Gather(const QColor& color, const QRawFont* font);
    Ink ink_;
};
