#pragma once
// tarvello-calc plan: the loan planner's schedule with extra payments, lump sums and
// recast, printed as a summary or written as CSV on standard output.

#include <optional>
#include <string_view>
#include <vector>

namespace tarvello::cli {

// arguments: what follows the word "plan" on the command line. readDecimal is the
// decimal separator chosen for reading entries (--decimal before "plan", else the
// locale's); givenDecimal is the one given before "plan", if any. A --decimal after
// "plan" overrides both. The summary is written with "." unless a --decimal was given.
// Returns the exit status; messages go to standard error.
int RunPlan(const std::vector<std::string_view>& arguments, char readDecimal,
            std::optional<char> givenDecimal);

} // namespace tarvello::cli
