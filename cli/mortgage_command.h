#pragma once
// tarvello-calc 14: the mortgage analysis, written to MORTGAGE.TXT in the current
// directory as the window writes it.

#include "cli/request.h"

namespace tarvello::cli {

// Checks the entries, builds the schedule and writes the report. Returns the exit
// status; messages go to standard error.
int RunMortgage(const EntryTexts& texts, char decimal);

} // namespace tarvello::cli
