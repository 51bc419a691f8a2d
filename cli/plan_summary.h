#pragma once
// The summary of a loan plan as tarvello-calc prints it: "key: value" lines in a fixed
// order, shared by `plan` and `compare`.

#include <string>
#include <vector>

#include "engine/loan_plan.h"

namespace tarvello::cli {

struct SummaryLine {
    const char* key;
    std::string value;
};

// Every key a summary can have, in the order printed.
extern const char* const kPlanSummaryKeys[];
extern const std::size_t kPlanSummaryKeyCount;

// The plan's summary lines, each only when it applies, amounts with `decimal`; totals
// are written from whole cents, exactly.
std::vector<SummaryLine> PlanSummaryLines(const LoanPlan& plan, char decimal);

// The lines as text, "key: value\n" each.
std::string PlanSummaryText(const std::vector<SummaryLine>& lines);

// A text of at most `most` characters (UTF-8 sequences counted once): a longer one is
// cut to its first `most` - 1 characters and "…".
std::string Shortened(const std::string& text, std::size_t most);

// The message's English text with each long value (a text typed or read from a file,
// which may run to a megabyte) shortened: its start, "…", and how long it was, such as
// "12345678901234567890…(900000 characters)".
std::string ShortEnglish(const Message& message);

// A plan file's entries refused: "FILE: member: message", with the list item
// ("FILE: lumpSums item 2: message") and long values shortened.
std::string PlanFileRefusal(const std::string& file, const PlanCheck& check);

} // namespace tarvello::cli
