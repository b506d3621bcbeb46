#include "results/report.h"

#include <QString>
#include <string>

#include "design/numtext.h"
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

int Columns(const IOWA& d) { return d.NumDiams < 0 ? 0 : d.NumDiams > 6 ? 6 : d.NumDiams; }

// The depth in the depth unit shown: below 10 at column 6, 100 or more at
// column 4, else at column 5.
void DepthCell(IOWA& d, TextOut& out, float H)
{
    const float v = H / TableEntry(d.DepthUnitFactor, d.Opt(OptDepthUnits));
    const double r = RoundHalfEven(v, 2);
    out.Tab(r < 10 ? 6 : r >= 100 ? 4 : 5);
    Say(out, FormatPattern(v, 2));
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
        Say(out, "Over");
        return;
    }
    out.Tab(RoundHalfEven(pct, 2) >= 10 ? c - 2 : c - 1);
    Say(out, FormatPattern(pct, 2));
    Say(out, " %");
}

// Column of a load whose rounded value is r, for loads per length (one
// decimal) or pressures and kN / m (three decimals).
int LoadColumn(double r, int c, bool threeDecimals)
{
    const int shift = threeDecimals ? -2 : 0;
    if (r >= 100000) return c - 2 + shift;
    if (r >= 10000) return c - 1 + shift;
    if (r >= 1000) return c + shift;
    if (r >= 100) return c + 1 + shift;
    if (r >= 10) return c + 2 + shift;
    return c + 3 + shift;
}

void LoadCell(IOWA& d, TextOut& out, float H, int k, int c)
{
    d.CurDiamIn = d.DiamIn[k];
    CalcLoads(d, H);
    out.Tab(c - 7);
    out.ColumnBar();
    const double W = d.EarthLoad + d.LiveLoad;
    const int u = d.Opt(OptLoadUnits);
    const double factor = TableEntry(d.LoadUnitFactor, u);
    const double v = u <= 3 ? factor * W : W / d.CurDiamIn * factor;
    const int decimals = u == 1 || u == 2 ? 1 : 3;
    out.Tab(LoadColumn(RoundHalfEven(v, decimals), c, decimals == 3));
    Say(out, FormatPattern(v, decimals));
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
    const int columns = Columns(d);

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
    case 1:
        PrintDeflReport(d, out);
        break;
    case 2:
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
    case 3:
        PrintLoadReport(d, out);
        break;
    default:
        break;
    }
    out.EndDoc();
}

void PrintResults(IOWA& d)
{
    if (TextOut* out = TestOutput()) {
        PrintResultsTo(d, *out);
        if (auto* printer = dynamic_cast<PrinterTextOut*>(out); printer && printer->Failed())
            MsgBox(printer->Failure(), kTitle, MsgIcon::Error);
        return;
    }

    // Every question to the print system is bounded in time, so a scheduler
    // that does not answer costs a few seconds and a message, no more.
    const PrintQueues queues = FindPrinters();
    QString problem;
    switch (queues.outcome) {
    case PrintQueues::Outcome::Found:
        break;
    case PrintQueues::Outcome::NoDefault:
        problem = QStringLiteral("No default printer is chosen, so the results cannot be printed.");
        break;
    case PrintQueues::Outcome::NoPrinters:
        problem = QStringLiteral("No printer is installed, so the results cannot be printed.");
        break;
    case PrintQueues::Outcome::Unreachable:
        problem = QStringLiteral("No print system could be reached (%1), so the results cannot be printed.")
                      .arg(queues.reason);
        break;
    case PrintQueues::Outcome::NoAnswer:
        problem = QStringLiteral(
                      "The print system did not answer within %1 seconds (%2), so the results cannot be "
                      "printed.")
                      .arg(PrintSystemWait())
                      .arg(queues.reason);
        break;
    case PrintQueues::Outcome::NoClient:
        problem = QStringLiteral("The print system cannot be used (%1), so the results cannot be printed.")
                      .arg(queues.reason);
        break;
    }
    if (!problem.isEmpty()) {
        MsgBox(problem, kTitle, MsgIcon::Error);
        return;
    }
    PrinterTextOut printer(PrinterTextOut::Printer{queues.printer, queues.page});
    PrintResultsTo(d, printer);
    if (printer.Failed()) MsgBox(printer.Failure(), kTitle, MsgIcon::Error);
}

void PrintResultsCommand(IOWA& d)
{
    if (d.NumDiams == 0) {
        MsgBox(QStringLiteral("At least one outside diameter must be entered before the results may be printed.  "
                              "To enter outside diameters, choose N from the Earth Load Menu."),
               kTitle, MsgIcon::Information);
        return;
    }
    PrintResults(d);
}

void SetReportOutputForTests(TextOut* out) { TestOutput() = out; }
