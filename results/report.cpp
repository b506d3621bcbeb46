#include "results/report.h"

#include <QString>
#include <string>

#include "design/units.h"
#include "engine/engine.h"
#include "platform/msgbox.h"
#include "platform/printertextout.h"
#include "platform/textout.h"
#include "results/reportheaders.h"
#include "results/tabletext.h"

namespace {

const QString kTitle = QStringLiteral("Print Output");

TextOut*& TestOutput()
{
    static TextOut* out = nullptr;
    return out;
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
    if (PrintNumber(out, PercentColumn(c), pct)) out.Print(QStringLiteral(" %"));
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
    float H = d.DepthIn[1];
    const float end = d.DepthIn[2];
    const float step = d.DepthIn[3];
    int pageCounter = out.Page();
    const int columns = DiamCount(d);

    while (H <= end) {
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

        const float next = H + step;
        if (!(next > H)) break;  // the depth would stand still (or go back) for ever
        H = next;
    }

    out.Print(QStringLiteral(" "));
    out.EndLine();
    if (out.Page() <= pageCounter) out.Line(out.CurrentX(), out.CurrentY(), out.ScaleWidth(), out.CurrentY());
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
    out.EndDoc();
}

void PrintResults(IOWA& d, QWidget* owner)
{
    if (TextOut* out = TestOutput()) {
        PrintResultsTo(d, *out);
        if (auto* printer = dynamic_cast<PrinterTextOut*>(out); printer && printer->Failed())
            MsgBox(owner, printer->Failure(), kTitle, MsgIcon::Error);
        return;
    }

    // Every question to the print system is bounded in time, so a scheduler
    // that does not answer costs a few seconds and a message, no more.
    const PrintQueues queues = FindPrinters();
    const QString problem = PrinterProblem(queues, QStringLiteral("the results"));
    if (!problem.isEmpty()) {
        MsgBox(owner, problem, kTitle, MsgIcon::Error);
        return;
    }
    PrinterTextOut printer(PrinterTextOut::Printer{queues.printer, queues.page});
    PrintResultsTo(d, printer);
    if (printer.Failed()) MsgBox(owner, printer.Failure(), kTitle, MsgIcon::Error);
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
