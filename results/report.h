// The printed report: the deflection table and/or the external-load table.
//
// Every cell is computed by the engine as it is printed. A table prints all
// its rows in one pass, starting at the first depth of the range; the page
// depths of the result screens and their paging flag are left alone, so a
// result screen's next page continues where it stood after a print.
#pragma once

#include "design/iowa.h"

class QWidget;
class TextOut;

// Prints the report by OptShowLoads on the system's default printer and ends
// the print document, under the wait cursor. A print that takes longer than
// about a second shows its progress with a Cancel button; a cancelled print
// sends nothing and says so. A print system that cannot be reached or does
// not answer in time, a printer that is missing or refuses the job, and a
// report that could not be prepared are reported in a message box over
// owner; the program goes on.
void PrintResults(IOWA& d, QWidget* owner = nullptr);

// The same report on any text output (the tests use a recorder).
void PrintResultsTo(IOWA& d, TextOut& out);

// File > Print Results on a menu screen: refused with a message while no
// outside diameter exists, else PrintResults; owner is the menu screen.
void PrintResultsCommand(IOWA& d, QWidget* owner = nullptr);

// One table: its heading block, then its rows; neither ends the document.
void PrintDeflReport(IOWA& d, TextOut& out);
void PrintLoadReport(IOWA& d, TextOut& out);

// The rows of one table at the current print position, from DepthIn(1) to
// DepthIn(2) by DepthIn(3), the heading block again after a page break, and
// the closing rule. An increment that is not positive, or too small to move a
// single-precision depth on, ends the rows after the depth it stands at.
void PrintDeflRows(IOWA& d, TextOut& out);
void PrintLoadRows(IOWA& d, TextOut& out);

// Tests: PrintResults prints on this output in place of the system's default
// printer; nullptr restores the printer. A PrinterTextOut given here holds
// its documents and reports its failures as the printer does.
void SetReportOutputForTests(TextOut* out);
