#pragma once
// The fixed texts of tarvello-calc: usage, help and the list of transactions.

#include <string>
#include <string_view>

namespace tarvello::cli {

// The synopsis, shown after a usage error and at the top of the help.
std::string UsageText();
std::string HelpText();
// The transactions with their codes, menu captions and entry labels.
std::string ListText();

} // namespace tarvello::cli
