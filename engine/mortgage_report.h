#pragma once
// The plain-text report MORTGAGE.TXT: single-byte text, CR LF after every line.

#include "atomic_file.h"
#include "mortgage.h"

namespace tarvello {

inline constexpr const char* kMortgageReportFileName = "MORTGAGE.TXT";

// Where the report's bytes go; a seam for tests and for writing to memory.
using ReportSink = ByteSink;

// Writes the report's lines to the sink. decimal is the locale's decimal separator;
// numbers are not grouped.
void WriteMortgageReport(const MortgageTerms& terms, const MortgageSchedule& schedule,
                         char decimal, ReportSink& sink);

// Writes the report to MORTGAGE.TXT in the current directory through ReplaceFile, so
// an interrupted or failed write leaves an earlier report as it was. Throws
// FileFailure naming MORTGAGE.TXT and the system's reason.
void WriteMortgageReport(const MortgageTerms& terms, const MortgageSchedule& schedule,
                         char decimal);

} // namespace tarvello
