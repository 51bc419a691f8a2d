#pragma once
// tarvello-calc compare: two to four plan files side by side, as a table or as CSV.

#include <optional>
#include <string_view>
#include <vector>

namespace tarvello::cli {

// arguments: what follows the word "compare". The table's amounts use "." unless a
// --decimal was given (before "compare", givenDecimal, or after it); the CSV always
// uses ".". Returns the exit status; messages go to standard error.
int RunCompare(const std::vector<std::string_view>& arguments, std::optional<char> givenDecimal);

} // namespace tarvello::cli
