#pragma once
// tarvello-calc plan: the loan planner's schedule with extra payments, lump sums and
// recast, printed as a summary or written as CSV on standard output.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/exit_codes.h"
#include "cli/plan_summary.h"
#include "engine/loan_plan.h"

namespace tarvello::cli {

// The key of the line --payoff-within puts before the summary.
inline constexpr const char* kExtraNeededKey = "extra needed";

// What one plan call gives before anything is printed: RunPlan prints it, a plan batch
// (plan_batch.h) answers a line with it.
struct PlanOutcome {
    int status = kExitComputed;
    std::string message;               // status other than 0: the line for standard error
    std::vector<SummaryLine> summary;  // status 0: "extra needed" when searched, then the
                                       // plan's summary lines
    LoanPlan plan;                     // status 0: the plan, for the CSV
    bool csv = false;                  // --csv was given
    bool json = false;                 // --json was given
};

// The plan of a command line, as RunPlan takes it, with its file saved (--save) but
// nothing printed. Thread-safe: a plan batch answers lines with it on several threads.
PlanOutcome AnswerPlan(const std::vector<std::string_view>& arguments, char readDecimal,
                       std::optional<char> givenDecimal);

// arguments: what follows the word "plan" on the command line. readDecimal is the
// decimal separator chosen for reading entries (--decimal before "plan", else the
// locale's); givenDecimal is the one given before "plan", if any. A --decimal after
// "plan" overrides both. The summary is written with "." unless a --decimal was given.
// Returns the exit status; messages go to standard error.
int RunPlan(const std::vector<std::string_view>& arguments, char readDecimal,
            std::optional<char> givenDecimal);

} // namespace tarvello::cli
