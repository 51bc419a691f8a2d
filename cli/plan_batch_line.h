#pragma once
// A line of tarvello-calc plan --batch split into the arguments of one `plan` call.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarvello::cli {

// Lines longer than this are answered with "usage" without being looked at, as the
// calculator's batch does.
inline constexpr std::size_t kMaxPlanBatchLineBytes = 64 * 1024;

// Splits a plan line (without its line feed; a CR before it is dropped) at its tabs into
// the arguments of one `plan` call. False when the line is no plan: `usage` then holds
// the reason (an empty line, a NUL character, or, before any "--", an option a batch
// does not take: --csv, --save, --open, --json and --decimal). The arguments point into
// the line.
bool ParsePlanBatchLine(std::string_view line, std::vector<std::string_view>& arguments,
                        std::string& usage);

} // namespace tarvello::cli
