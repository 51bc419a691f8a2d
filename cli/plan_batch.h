#pragma once
// tarvello-calc plan --batch: one plan a line on standard input (the arguments of one
// `plan` call, separated by tabs), one JSON answer line for each on standard output.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/plan_batch_line.h"
#include "cli/plan_command.h"

namespace tarvello::cli {

// The JSON answer line of line `number`: {"line":N,"status":"ok","summary":{...}} for a
// plan, else the status ("refused", "failed" or "usage") and the message.
void AppendPlanAnswerLine(std::string& out, std::uint64_t number, const PlanOutcome& outcome);
void AppendPlanUsageLine(std::string& out, std::uint64_t number, std::string_view why);

// The status name of an exit status of `plan`: "ok", "refused", "failed" or "usage".
const char* PlanStatusName(int exitStatus);

// Whether the arguments after "plan" ask for a batch (--batch before any "--").
bool IsPlanBatch(const std::vector<std::string_view>& arguments);

// `plan --batch` itself: `arguments` are what follows "plan" (--batch, and --jobs N if
// given; defaultJobs workers without it). The texts are read with readDecimal (as for
// RunPlan); the answers always write amounts with ".". Returns 0 when every line was
// read, whatever each plan gave, and 64 for wrong use; throws IoFailure as RunBatch.
int RunPlanBatch(const std::vector<std::string_view>& arguments, char readDecimal,
                 int defaultJobs);

} // namespace tarvello::cli
