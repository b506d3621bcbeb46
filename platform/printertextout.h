// Text output on paper: a QPainter on a QPrinter, for the system's default
// printer or, for tests and benchmarks, onto PDF files.
//
// Coordinates are printer dots (device pixels) of the printable area, font
// sizes are points. A document (a print job) begins with the first output
// after construction or after the previous EndDoc; EndDoc hands it over and
// the next output begins a new one whose page number starts at 1. A text that
// would run below the printable area goes to the top of a new page.
//
// On a printer the pages are drawn into a PDF file of our own, which EndDoc
// hands to the print system (CUPS) as one job. A job is never sent in part:
// when it cannot be begun, or a page cannot be started, nothing of it reaches
// the printer. The first failure is kept (Failed, Failure) and every later
// output of this object is dropped, so one report gives one message at most.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/textout.h"

class QTemporaryDir;

class PrinterTextOut : public TextOut {
public:
    // Jobs for this printer.
    explicit PrinterTextOut(const QPrinterInfo& printer);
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
    void DrawText(double x, double y, const QString& text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void BeginNewPage() override;
    void FontChanged() override;

    // Starts the next sheet of the job; false when the printer cannot.
    virtual bool StartNextSheet();

private:
    enum class State { Idle, Printing, Failed };

    void Setup();
    bool EnsureJob();
    void Fail(const QString& sentence);
    void AbortJob(const QString& sentence);
    QString DocumentPath() const;
    QString PrinterLabel() const;

    const bool toPrinter_;
    QString printerName_;
    QString pdfPath_;
    std::unique_ptr<QTemporaryDir> spool_;
    QPrinter printer_;
    QPainter painter_;
    State state_ = State::Idle;
    QString failure_;
    int documents_ = 0;
    int lastPages_ = 0;
    int sheets_ = 0;
    QStringList pdfFiles_;
    QString currentFile_;
    QFont font_;
    QFontMetricsF metrics_;
};
