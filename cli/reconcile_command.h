#pragma once
// tarvello-calc reconcile: a lender's statement laid beside a saved plan, row by row, and
// the lender's terms under which every row of the statement matches to the cent.

#include <string_view>
#include <vector>

namespace tarvello::cli {

// arguments: what follows the word "reconcile". Returns the exit status: 0 when some
// terms match every row, 1 when none do (or the plan's entries are refused), 2 for a
// file that cannot be read, 64 for wrong use. Messages go to standard error.
int RunReconcile(const std::vector<std::string_view>& arguments);

} // namespace tarvello::cli
