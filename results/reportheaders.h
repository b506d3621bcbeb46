// Heading blocks of the two tables of the printed report.
//
// A block prints at the current print position: the table's title with the
// live load, the deflection parameters (deflection table only), the load
// condition and backfill weight, the trench line in the trench condition, and
// the column headings with the outside diameters, sections separated by rules
// across the printable width. It leaves bold on and the line width at 2
// pixels, and puts the font size back as it found it.
#pragma once

#include "design/iowa.h"

class TextOut;

void PrintDeflHeader(IOWA& d, TextOut& out);
void PrintLoadHeader(IOWA& d, TextOut& out);
