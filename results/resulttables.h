// The tables of the two result screens: the heading block that opens every
// page and one page of rows, drawn as text at character columns on any
// TextOut (the screen's surface, or a recorder in the tests).
//
//   column:  4       10   16   20 (c)        31   35 (c)        46  ...  95 (c)
//            Depth, Ft    |    Outside Diameters, ins.
//                  2.00   |      12.000       |      24.000       |  ...   36.000
//
// Diameter column k has its base column c = 20 + 15 (k - 1) and its bar at
// c + 11; the sixth column has no bar after it. A number starts further left
// the more integer digits it has, so that the numbers of one column end in
// the same character column: depths end in column 10, diameters and loads in
// c + 5, deflections (with their " %") in c + 6.
//
// Sections are parted by a rule, 59 em dashes in "Arial"; the column bars are
// thin black "|"s, whatever the colour of the text around them. A value that
// is not a number is written "N/A", and a deflection beyond every number
// "Over", in red.
//
// A row is one line whatever its cells hold, so that a page keeps its 19
// rows above the screen's buttons: a cell wider than its column pushes the
// rest of its row along the line, and a text that would run past the right
// edge gives way to an ellipsis (LineRule::OnLine).
//
// Every cell is computed by the engine while its row is drawn; nothing is
// kept. The page loop, shared by both tables, draws at most 19 rows a page
// from the table's page depth on, up to the last depth plus half an inch.
#pragma once

#include <cstdint>

#include "design/iowa.h"

class TextOut;

// What a page of rows tells the screen it is drawn on.
class ResultPageEvents {
public:
    virtual ~ResultPageEvents() = default;
    // The page is full and rows follow: "Show Next Page" shows, with the focus.
    virtual void MoreRowsFollow() = 0;
    // The table ends on this page: "Show Next Page" hides.
    virtual void TableEnds() = 0;
    // A deflection cell reached the allowable deflection (it is drawn red).
    virtual void DeflectionAtLimit() {}
};

// Rows on one page at most.
constexpr int RowsPerPage = 19;

// The two tables.
enum class ResultTable { Deflections, Loads };

// A page of a result screen: the drawing cleared, then the table's heading
// block and one page of its rows.
void ShowResultPage(IOWA& d, TextOut& out, ResultPageEvents& events, ResultTable table);

// The heading blocks, from the top of a cleared drawing.
void ShowDeflHeader(IOWA& d, TextOut& out);
void ShowLoadHeader(IOWA& d, TextOut& out);

// One page of rows: deflections in percent (page depth DeflPageDepth) or
// external loads in the unit of OptLoadUnits (page depth LoadPageDepth).
// Starts at DepthIn(1) when PageFlag is 0, else at the page depth; sets
// PageFlag to 1 when a further page follows. Writes CurDiamIn before each
// engine call. Ends with a line end and the rule.
void ShowDeflRows(IOWA& d, TextOut& out, ResultPageEvents& events);
void ShowLoadRows(IOWA& d, TextOut& out, ResultPageEvents& events);

// Base column of diameter column k (1..6).
constexpr int DiamBaseColumn(int k) { return 20 + 15 * (k - 1); }
