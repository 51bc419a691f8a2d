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

} // namespace tarvello::cli
