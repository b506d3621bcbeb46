// The printed report: the deflection table and/or the external-load table.
#pragma once

#include "design/iowa.h"

class TextOut;

// Prints the report by OptShowLoads on the system's default printer and ends
// the print document. A printer that is missing or refuses the job is
// reported in a message box; the program goes on.
void PrintResults(IOWA& d);

// The same report on any text output (the tests use a recorder).
void PrintResultsTo(IOWA& d, TextOut& out);

// File > Print Results on a menu screen: refused with a message while no
// outside diameter exists, else PrintResults.
void PrintResultsCommand(IOWA& d);
