#include "results/report.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <memory>
#include <string>

#include "design/units.h"
#include "engine/engine.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/printertextout.h"
#include "platform/textout.h"
#include "platform/twips.h"
#include "platform/waitcursor.h"
#include "results/reportheaders.h"
#include "results/tabletext.h"

namespace {

const QString kTitle = QStringLiteral("Print Output");

TextOut*& TestOutput()
{
    static TextOut* out = nullptr;
    return out;
}

// The progress of a print on paper. A print that takes longer than about a
// second shows how far it is, pages drawn of the pages to come, in a window
// of its own with a Cancel button, modal over every screen; until then
// nothing is shown and no event is handled, as in any short command. The
// pages to come are reckoned from the rows still to print at the rows per
// page so far.
class PrintProgress {
public:
    PrintProgress(QWidget* owner, qint64 rows) : owner_(owner), rows_(std::max<qint64>(rows, 1)) { clock_.start(); }
    ~PrintProgress()
    {
        // Back to the wait cursor, for the sending.
        if (dialog_) QApplication::changeOverrideCursor(Qt::WaitCursor);
    }
    PrintProgress(const PrintProgress&) = delete;
    PrintProgress& operator=(const PrintProgress&) = delete;

    // A row has been drawn on out; false once the print is cancelled.
    bool RowDrawn(const TextOut& out)
    {
        ++done_;
        if (out.Page() != page_) {
            sheets_ += out.Page() > page_ ? out.Page() - page_ : 1;  // a new document begins at page 1
            page_ = out.Page();
        }
        const qint64 now = clock_.elapsed();
        if (!dialog_) {
            // Shown once the print has taken half a second and will take a
            // second in all, or has taken a second.
            if (now < 500 || (now < 1000 && now * rows_ / done_ < 1000)) return true;
            Show();
        } else if (now - shown_ < 50) {
            return !cancelled_;
        }
        shown_ = now;
        const qint64 pages = std::max<qint64>(sheets_, (sheets_ * rows_ + done_ - 1) / done_);
        lblProgress_->setText(QStringLiteral("Drawing page %1 of %2 of the report.").arg(sheets_).arg(pages));
        barProgress_->setRange(0, static_cast<int>(std::min<qint64>(pages, 1 << 30)));
        barProgress_->setValue(static_cast<int>(std::min<qint64>(sheets_, 1 << 30)));
        QApplication::processEvents();
        return !cancelled_;
    }

    bool Cancelled() const { return cancelled_; }

private:
    void Show()
    {
        dialog_ = std::make_unique<QDialog>(owner_);
        dialog_->setObjectName(QStringLiteral("dlgPrintProgress"));
        dialog_->setWindowTitle(kTitle);
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setFont(FormFont(false));
        dialog_->setFixedSize(TwipsToPixels(4800), TwipsToPixels(1620));
        lblProgress_ = MakeLabel(dialog_.get(), QStringLiteral("lblProgress"), QString(), 240, 120, 4320, 375);
        barProgress_ = new QProgressBar(dialog_.get());
        barProgress_->setObjectName(QStringLiteral("barProgress"));
        barProgress_->setTextVisible(false);
        PlaceTwips(barProgress_, 240, 555, 4320, 300);
        QPushButton* cancel =
            MakeButton(dialog_.get(), QStringLiteral("btnCancel"), QStringLiteral("Cancel"), 1800, 1035, 1215, 375);
        cancel->setDefault(true);
        QObject::connect(cancel, &QPushButton::clicked, dialog_.get(), [this] { cancelled_ = true; });
        // Esc and the close box cancel as the button does.
        QObject::connect(dialog_.get(), &QDialog::rejected, dialog_.get(), [this] { cancelled_ = true; });
        dialog_->show();
        // The pointer aims at Cancel while the progress shows.
        QApplication::changeOverrideCursor(Qt::ArrowCursor);
    }

    QWidget* owner_;
    const qint64 rows_;
    qint64 done_ = 0;
    qint64 sheets_ = 1;
    int page_ = 1;
    QElapsedTimer clock_;
    qint64 shown_ = 0;
    std::unique_ptr<QDialog> dialog_;
    QLabel* lblProgress_ = nullptr;
    QProgressBar* barProgress_ = nullptr;
    bool cancelled_ = false;
};

// The progress of the print under way in PrintResults; nullptr otherwise.
PrintProgress*& Progress()
{
    static PrintProgress* progress = nullptr;
    return progress;
}

bool Cancelled() { return Progress() && Progress()->Cancelled(); }

// Calls row(H) for every depth of the range, from DepthIn(1) to DepthIn(2)
// by DepthIn(3), until it returns false. An increment that is not positive,
// or too small to move a single-precision depth on, ends the range after the
// depth it stands at.
template <typename Row>
void ForEachDepth(const IOWA& d, Row row)
{
    float H = d.DepthIn[1];
    const float end = d.DepthIn[2];
    const float step = d.DepthIn[3];
    while (H <= end) {
        if (!row(H)) return;
        const float next = H + step;
        if (!(next > H)) return;  // the depth would stand still (or go back) for ever
        H = next;
    }
}

// The rows of the whole report, every table.
qint64 ReportRows(const IOWA& d)
{
    qint64 rows = 0;
    ForEachDepth(d, [&rows](float) {
        ++rows;
        return true;
    });
    return d.Opt(OptShowLoads) == ShowLoadsYes ? 2 * rows : rows;
}

// Where the numbers of a column end (c = 5 + 15 k), and how far their start
// moves left: depths end in column 9, percentages with their " %" in c + 4,
// loads in c + 5.
constexpr NumberColumn kDepthColumn{9, 2, 3};
NumberColumn PercentColumn(int c) { return {c + 4, 2, 2, 2}; }
NumberColumn LoadColumn(int c, int decimals) { return {c + 5, decimals, 6}; }

// The depth in the depth unit shown.
void DepthCell(IOWA& d, TextOut& out, float H)
{
    PrintNumber(out, kDepthColumn, DepthShown(d, d.Opt(OptDepthUnits), H));
}

void DeflectionCell(IOWA& d, TextOut& out, float H, int k, int c)
{
    d.CurDiamIn = d.DiamIn[k];
    IowaDeflection(d, H);
    const float pct = d.DeflRatio * 100;
    out.Tab(c - 7);
    out.ColumnBar();
    if (pct >= d.MaxDeflection) {
        out.Tab(c);
        out.Print(QStringLiteral("Over"));
        return;
    }
    if (PrintNumber(out, PercentColumn(c), pct)) PrintText(out, QStringLiteral(" %"));
}

void LoadCell(IOWA& d, TextOut& out, float H, int k, int c)
{
    d.CurDiamIn = d.DiamIn[k];
    CalcLoads(d, H);
    out.Tab(c - 7);
    out.ColumnBar();
    const double W = d.EarthLoad + d.LiveLoad;
    const int u = d.Opt(OptLoadUnits);
    PrintNumber(out, LoadColumn(c, LoadDecimals(u)), LoadShown(d, u, W, d.CurDiamIn));
}

using Header = void (*)(IOWA&, TextOut&);
using Cell = void (*)(IOWA&, TextOut&, float, int, int);

void PrintRows(IOWA& d, TextOut& out, Header header, Cell cell)
{
    const double size = out.FontSize();
    out.SetFontSize(8.25);
    int pageCounter = out.Page();
    const int columns = DiamCount(d);

    ForEachDepth(d, [&](float H) {
        // Room for the row and one line more? Two blank lines tell: when they
        // run onto a new page the heading block goes there, else they are
        // taken back.
        const double x = out.CurrentX();
        const double y = out.CurrentY();
        out.Print(QStringLiteral(" "));
        out.EndLine();
        out.Print(QStringLiteral(" "));
        out.EndLine();
        if (out.Page() > pageCounter) {
            header(d, out);
            ++pageCounter;
        } else {
            out.SetCurrentX(x);
            out.SetCurrentY(y);
        }

        DepthCell(d, out, H);
        for (int k = 1; k <= columns; ++k) cell(d, out, H, k, 5 + 15 * k);
        return !Progress() || Progress()->RowDrawn(out);
    });
    if (!Cancelled()) {
        out.Print(QStringLiteral(" "));
        out.EndLine();
        if (out.Page() <= pageCounter) out.Line(out.CurrentX(), out.CurrentY(), out.ScaleWidth(), out.CurrentY());
    }
    out.SetFontSize(size);
}

}  // namespace

void PrintDeflRows(IOWA& d, TextOut& out) { PrintRows(d, out, PrintDeflHeader, DeflectionCell); }
void PrintLoadRows(IOWA& d, TextOut& out) { PrintRows(d, out, PrintLoadHeader, LoadCell); }

void PrintDeflReport(IOWA& d, TextOut& out)
{
    PrintDeflHeader(d, out);
    PrintDeflRows(d, out);
}

void PrintLoadReport(IOWA& d, TextOut& out)
{
    PrintLoadHeader(d, out);
    PrintLoadRows(d, out);
}

void PrintResultsTo(IOWA& d, TextOut& out)
{
    switch (d.Opt(OptShowLoads)) {
    case ShowLoadsNo:
        PrintDeflReport(d, out);
        break;
    case ShowLoadsYes:
        PrintDeflReport(d, out);
        if (Cancelled()) return;
        if (d.NewPagePerTable == 1) {
            out.EndDoc();
        } else {
            for (int i = 0; i < 5; ++i) {
                out.Print(QStringLiteral(" "));
                out.EndLine();
            }
        }
        PrintLoadReport(d, out);
        break;
    case ShowLoadsOnly:
        PrintLoadReport(d, out);
        break;
    default:
        break;
    }
    if (!Cancelled()) out.EndDoc();
}

namespace {

// What a print has to tell once it is over; nothing when it went well.
struct PrintOutcome {
    QString text;
    MsgIcon icon = MsgIcon::Error;
};

// Prints the report under the wait cursor: the print system is asked, the
// report drawn and sent. Every question to the print system is bounded in
// time, so a scheduler that does not answer costs a few seconds and a
// message, no more.
PrintOutcome PrintWaiting(IOWA& d, QWidget* owner)
{
    const WaitCursor wait;
    TextOut* out = TestOutput();
    std::unique_ptr<PrinterTextOut> printer;
    if (!out) {
        const PrintQueues queues = FindPrinters();
        const QString problem = PrinterProblem(queues, QStringLiteral("the results"));
        if (!problem.isEmpty()) return {problem};
        printer = std::make_unique<PrinterTextOut>(PrinterTextOut::Printer{queues.printer, queues.page});
        out = printer.get();
    }
    // Both documents of a report go once the whole report is drawn, so that
    // a print cancelled in its second table sends nothing either.
    auto* paper = dynamic_cast<PrinterTextOut*>(out);
    if (paper) paper->HoldDocuments();
    bool cancelled = false;
    {
        PrintProgress progress(owner, ReportRows(d));
        Progress() = &progress;
        PrintResultsTo(d, *out);
        Progress() = nullptr;
        cancelled = progress.Cancelled();
    }
    if (cancelled) {
        if (paper) paper->DropDocuments();
        return {QStringLiteral("The print was cancelled; nothing was printed."), MsgIcon::Information};
    }
    if (paper) paper->SendHeld();
    if (paper && paper->Failed()) return {paper->Failure()};
    return {};
}

}  // namespace

void PrintResults(IOWA& d, QWidget* owner)
{
    // The message, if any, once the wait cursor has gone.
    const PrintOutcome outcome = PrintWaiting(d, owner);
    if (!outcome.text.isEmpty()) MsgBox(owner, outcome.text, kTitle, outcome.icon);
}

void PrintResultsCommand(IOWA& d, QWidget* owner)
{
    if (d.NumDiams == 0) {
        MsgBox(owner,
               QStringLiteral("At least one outside diameter must be entered before the results may be printed.  "
                              "To enter outside diameters, choose N from the Earth Load Menu."),
               kTitle, MsgIcon::Information);
        return;
    }
    PrintResults(d, owner);
}

void SetReportOutputForTests(TextOut* out) { TestOutput() = out; }
