#pragma once
// The printed loan plan: a first page with the entries, the comparison and both charts,
// then the schedule, as many pages as it needs, each with the column titles at its top
// and its page number at its foot.

#include <QString>

#include <functional>

#include "engine/loan_plan.h"
#include "engine/number_text.h"

class QPrinter;

namespace tarvello::ui {

class PlanTableModel;

// Told how many schedule rows are printed out of how many; false stops the printing.
using PrintProgress = std::function<bool(int done, int total)>;

// The most pages a print preview shows: a preview holds its pages in memory, so that of
// a very long schedule shows the first pages and says how many printing gives.
inline constexpr int kPlanPreviewPages = 20;

// Prints the plan of the table (with its yearly subtotal rows when the table shows them)
// on the printer, a page at a time. On a print preview's printer only the first
// kPlanPreviewPages pages are drawn, the last of them saying how many pages there are. Returns false when progress stopped it; the pages printed so far are
// then thrown away where the printer can (a PDF file is removed). Throws
// tarvello::Failure "I/O error while printing: ..." when the printer fails.
bool PrintPlan(QPrinter& printer, const PlanTableModel& table,
               const NumberSeparators& separators, const PrintProgress& progress);

// The number of pages PrintPlan gives on this printer.
int PlanPageCount(QPrinter& printer, const PlanTableModel& table);

} // namespace tarvello::ui
