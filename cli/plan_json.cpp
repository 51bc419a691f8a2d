/*
 * Turns summary lines into JSON text: PlanJsonText has SummaryJson build the object and JsonText
 * write it out. A line's key both gives the member its name and decides whether the value is a
 * number or a string.
 */
#include "cli/plan_json.h"

#include <cstdint>

namespace tarvello::cli {

namespace {

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The summary keys whose values count payments.
constexpr std::string_view kCountKeys[] = {"payments", "base payments", "payments saved",
                                            "days in first period"};

} // namespace

std::string JsonMemberName(std::string_view key)
{
    std::string name;
    bool separator = false;
    for (const char c : key) {
        if (!IsNameCharacter(c)) {
            separator = true;
            continue;
        }
        // A "_" is added only once a later letter or digit arrives, so neither end of the name
        // gets one.
        if (separator && !name.empty())
            name += '_';
        separator = false;
        name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return name;
}

bool IsCountKey(std::string_view key)
{
    for (const std::string_view count : kCountKeys)
        if (key == count)
            return true;
    return false;
}

nlohmann::ordered_json SummaryJson(const std::vector<SummaryLine>& lines)
{
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const SummaryLine& line : lines) {
        nlohmann::ordered_json& member = object[JsonMemberName(line.key)];
        // std::stoll throws on text that does not start with a number, so a key in kCountKeys
        // needs a whole-number value; PlanSummaryLines writes those four with std::to_string.
        if (IsCountKey(line.key))
            member = std::stoll(line.value);
        else
            member = line.value;
    }
    return object;
}

std::string JsonText(const nlohmann::ordered_json& value, int indent)
{
    return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace) +
           '\n';
}

std::string PlanJsonText(const std::vector<SummaryLine>& lines)
{
    return JsonText(SummaryJson(lines), 2);
}

} // namespace tarvello::cli
