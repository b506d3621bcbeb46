#include "results/report.h"

// Placeholder until the printed report is written.
void PrintResults(IOWA&) {}
void PrintResultsTo(IOWA&, TextOut&) {}
void PrintResultsCommand(IOWA&) {}
