#pragma once
// Plan summaries as JSON for scripts: the members of `plan --json`, `compare --json` and
// the answers of `plan --batch`, written with nlohmann-json. The names are derived from
// the summary's keys and are part of the interface (docs/plan-summary.schema.json).

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/plan_summary.h"

namespace tarvello::cli {

// The JSON name of a summary key: lower-case, each run of other characters than
// letters and digits one "_", none at either end ("regular payment" -> "regular_payment").
std::string JsonMemberName(std::string_view key);

// Whether a summary key's value is a count, written as a JSON number; every other value
// (amounts, rates, dates) is a string as printed, so that no digit is lost.
bool IsCountKey(std::string_view key);

// The summary lines as one JSON object, members in the summary's order. The values must
// have been written with "." (any --decimal is ignored for JSON).
nlohmann::ordered_json SummaryJson(const std::vector<SummaryLine>& lines);

// A JSON value as text: compact on one line (indent < 0) or indented, and a line feed.
// Bytes that are not UTF-8 (a message quoting what was typed) become U+FFFD.
std::string JsonText(const nlohmann::ordered_json& value, int indent);

// The document `plan --json` prints.
std::string PlanJsonText(const std::vector<SummaryLine>& lines);

} // namespace tarvello::cli
