#include "cli/compare_command.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>

#include "cli/arguments.h"
#include "cli/exit_codes.h"
#include "cli/io.h"
#include "cli/plan_json.h"
#include "cli/plan_summary.h"
#include "engine/failures.h"
#include "engine/loan_plan.h"
#include "engine/plan_file.h"

namespace tarvello::cli {

namespace {

constexpr std::size_t kFewestPlans = 2;
constexpr std::size_t kMostPlans = 4;
// The widest a plan's name is shown in the table's header (the CSV has it whole).
constexpr std::size_t kWidestName = 40;

struct UsageError {
    std::string reason;
};

struct CompareRequest {
    std::optional<char> decimal;
    bool csv = false;
    bool json = false;
    std::vector<std::string> files;
};

// Options may come before, between or after the files; "--" ends them.
CompareRequest ParseCompare(const std::vector<std::string_view>& arguments)
{
    CompareRequest request;
    bool options = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view arg = arguments[i];
        if (!options || arg.substr(0, 2) != "--") {
            request.files.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            options = false;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        if (name == "--csv" && equals == std::string_view::npos) {
            request.csv = true;
        } else if (name == "--json" && equals == std::string_view::npos) {
            request.json = true;
        } else if (name == "--decimal") {
            std::string_view value;
            if (equals != std::string_view::npos)
                value = arg.substr(equals + 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                throw UsageError{"--decimal needs a character"};
            if (std::string problem = SeparatorProblem(name, value, true); !problem.empty())
                throw UsageError{problem};
            request.decimal = value[0];
        } else {
            throw UsageError{"compare: unknown option '" + std::string(arg) + "'"};
        }
    }
    if (request.csv && request.json)
        throw UsageError{"--json and --csv do not go together"};
    if (request.files.size() < kFewestPlans || request.files.size() > kMostPlans)
        throw UsageError{"compare takes two to four plan files, not " +
                         std::to_string(request.files.size())};
    return request;
}

// Whether text[i] starts a character that can reorder or break what a terminal shows:
// the bidirectional marks, embeddings, overrides and isolates (U+200E, U+200F, U+202A
// to U+202E, U+2066 to U+2069) and the line and paragraph separators (U+2028, U+2029).
// Returns its length in bytes, or 0.
std::size_t LayoutControlLength(const std::string& text, std::size_t i)
{
    if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != 0xE2)
        return 0;
    const unsigned char second = static_cast<unsigned char>(text[i + 1]);
    const unsigned char third = static_cast<unsigned char>(text[i + 2]);
    const bool control = (second == 0x80 && (third == 0x8E || third == 0x8F ||
                                             (third >= 0xA8 && third <= 0xAE))) ||
                         (second == 0x81 && third >= 0xA6 && third <= 0xA9);
    return control ? 3 : 0;
}

// A plan name on a terminal or in a spreadsheet: UTF-8 as it is; control characters (C0,
// DEL and C1) and the characters that reorder or break lines written as \xHH, each of
// their bytes, so that a file cannot drive the terminal or disguise a name; and the
// backslash as \x5C, so that an escape in the output always stands for such a byte.
std::string Printable(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool c1 = c == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        std::size_t count = c < 0x20 || c == 0x7F || c == '\\' ? 1 : c1 ? 2 : 0;
        if (count == 0)
            count = LayoutControlLength(text, i);
        if (count == 0) {
            out += text[i];
            continue;
        }
        for (std::size_t k = 0; k < count; ++k) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(text[i + k]));
            out += hex;
        }
        i += count - 1;
    }
    return out;
}

// Characters on screen, counting each UTF-8 sequence once.
std::size_t Width(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// A name as a CSV cell: one that a spreadsheet would take for a formula (beginning with
// "=", "+", "-" or "@") is prefixed with "'", which spreadsheets read as "text".
std::string CsvNameField(const std::string& name)
{
    if (!name.empty() && (name[0] == '=' || name[0] == '+' || name[0] == '-' || name[0] == '@'))
        return CsvField("'" + name);
    return CsvField(name);
}

struct Column {
    std::string name;       // as shown, made printable
    std::string givenName;  // as the file has it, for JSON
    std::vector<SummaryLine> lines;
    LoanPlan plan;

    const std::string* Value(const char* key) const
    {
        for (const SummaryLine& line : lines)
            if (std::string_view(line.key) == key)
                return &line.value;
        return nullptr;
    }
};

std::string Table(const std::vector<Column>& columns)
{
    std::vector<const char*> keys;
    for (std::size_t k = 0; k < kPlanSummaryKeyCount; ++k) {
        const char* key = kPlanSummaryKeys[k];
        if (std::any_of(columns.begin(), columns.end(),
                        [key](const Column& c) { return c.Value(key) != nullptr; }))
            keys.push_back(key);
    }
    std::size_t keyWidth = 0;
    for (const char* key : keys)
        keyWidth = std::max(keyWidth, std::string_view(key).size());
    // A long name is shortened, so that it cannot widen every line of its column.
    std::vector<std::string> names;
    for (const Column& column : columns)
        names.push_back(Shortened(column.name, kWidestName));
    std::vector<std::size_t> widths;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const Column& column = columns[c];
        std::size_t width = Width(names[c]);
        for (const SummaryLine& line : column.lines)
            width = std::max(width, line.value.size());
        widths.push_back(width);
    }
    // The key column on the left, each plan's column right-aligned, two blanks between.
    const auto row = [&](const std::string& first, const auto& cell) {
        std::string line = first + std::string(keyWidth - first.size(), ' ');
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string text = cell(c);
            line += std::string(2 + widths[c] - Width(text), ' ') + text;
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        return line + "\n";
    };
    std::string text = row("", [&](std::size_t c) { return names[c]; });
    for (const char* key : keys)
        text += row(key, [&](std::size_t c) {
            const std::string* value = columns[c].Value(key);
            return value ? *value : std::string();
        });
    return text;
}

std::string Csv(const std::vector<Column>& columns)
{
    std::string csv = "measure";
    for (const Column& column : columns)
        csv += "," + CsvNameField(column.name);
    csv += "\r\n";
    for (std::size_t k = 0; k < kPlanSummaryKeyCount; ++k) {
        const char* key = kPlanSummaryKeys[k];
        if (std::none_of(columns.begin(), columns.end(),
                         [key](const Column& c) { return c.Value(key) != nullptr; }))
            continue;
        csv += key;
        for (const Column& column : columns) {
            const std::string* value = column.Value(key);
            csv += "," + (value ? CsvField(*value) : std::string());
        }
        csv += "\r\n";
    }
    return csv;
}

// A plan's standing on one measure of "best": lower is better. Empty where the measure
// does not compare the plans.
using Standing = std::optional<std::tuple<std::int64_t, std::int64_t, std::int64_t>>;

struct BestMeasure {
    const char* key;  // the summary key it is named after
    // Its standing for every plan, or nothing when the plans cannot be compared on it.
    std::vector<Standing> (*standings)(const std::vector<Column>& columns);
};

Cents CentsOf(double amount)
{
    return static_cast<Cents>(std::llround(amount * 100));
}

bool SamePaymentsAYear(const std::vector<Column>& columns)
{
    return std::all_of(columns.begin(), columns.end(), [&](const Column& c) {
        return c.plan.Inputs().perYear == columns.front().plan.Inputs().perYear;
    });
}

template <typename Value>
std::vector<Standing> EachPlan(const std::vector<Column>& columns, Value value)
{
    std::vector<Standing> standings;
    for (const Column& column : columns)
        standings.push_back(value(column.plan.Summary(), column.plan.Inputs()));
    return standings;
}

// The measures "best" names, each lower-is-better: the interest and the total paid; the
// yearly outlay of the regular payment (payment × payments a year, so that a biweekly
// payment is not better than a monthly one for being smaller); the payoff by date when
// every plan has dates, by the count of payments only when all pay equally often.
const BestMeasure kBestMeasures[] = {
    {"regular payment",
     [](const std::vector<Column>& columns) {
         return EachPlan(columns, [](const PlanSummary& s, const LoanPlanInputs& in) -> Standing {
             return std::make_tuple(CentsOf(s.regularPayment) * in.perYear, 0, 0);
         });
     }},
    {"payments",
     [](const std::vector<Column>& columns) {
         if (!SamePaymentsAYear(columns))
             return std::vector<Standing>(columns.size());
         return EachPlan(columns, [](const PlanSummary& s, const LoanPlanInputs&) -> Standing {
             return std::make_tuple(s.payments, 0, 0);
         });
     }},
    {"last payment date",
     [](const std::vector<Column>& columns) {
         return EachPlan(columns, [](const PlanSummary& s, const LoanPlanInputs&) -> Standing {
             if (!s.payoffDate)
                 return std::nullopt;
             return std::make_tuple(s.payoffDate->year, s.payoffDate->month, s.payoffDate->day);
         });
     }},
    {"total paid",
     [](const std::vector<Column>& columns) {
         return EachPlan(columns, [](const PlanSummary& s, const LoanPlanInputs&) -> Standing {
             return std::make_tuple(s.totalPaid, 0, 0);
         });
     }},
    {"total interest",
     [](const std::vector<Column>& columns) {
         return EachPlan(columns, [](const PlanSummary& s, const LoanPlanInputs&) -> Standing {
             return std::make_tuple(s.totalInterest, 0, 0);
         });
     }},
};

// The comparison as one JSON document: "plans", each plan's name and summary members,
// and "best", each measure's name mapped to the names of the plans best on it (ties
// included); a measure that does not compare these plans is left out.
std::string Json(const std::vector<Column>& columns)
{
    nlohmann::ordered_json document;
    nlohmann::ordered_json& plans = document["plans"] = nlohmann::ordered_json::array();
    for (const Column& column : columns) {
        nlohmann::ordered_json plan;
        plan["name"] = column.givenName;
        plan.update(SummaryJson(column.lines));
        plans.push_back(std::move(plan));
    }
    nlohmann::ordered_json& best = document["best"] = nlohmann::ordered_json::object();
    for (const BestMeasure& measure : kBestMeasures) {
        const std::vector<Standing> standings = measure.standings(columns);
        if (std::any_of(standings.begin(), standings.end(),
                        [](const Standing& s) { return !s; }))
            continue;
        const Standing lowest = *std::min_element(standings.begin(), standings.end());
        nlohmann::ordered_json& names = best[JsonMemberName(measure.key)];
        names = nlohmann::ordered_json::array();
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (standings[c] == lowest)
                names.push_back(columns[c].givenName);
    }
    return JsonText(document, 2);
}

} // namespace

int RunCompare(const std::vector<std::string_view>& arguments, std::optional<char> givenDecimal)
{
    try {
        const CompareRequest request = ParseCompare(arguments);
        const char decimal = request.csv || request.json
                                 ? '.'
                                 : request.decimal.value_or(givenDecimal.value_or('.'));
        std::vector<Column> columns;
        for (const std::string& file : request.files) {
            const PlanDocument document = ReadPlanFile(file);
            const PlanCheck check = CheckPlanEntries(document.entries, '.');
            if (!check.Passed()) {
                PrintError(PlanFileRefusal(file, check));
                return kExitNotComputed;
            }
            LoanPlan plan;
            try {
                plan = BuildLoanPlan(ReadPlanEntries(document.entries, '.'));
            } catch (const PlanRefusal& refusal) {
                PrintError(file + ": " + refusal.what());
                return kExitNotComputed;
            }
            const std::string name = PlanDisplayName(document, file);
            columns.push_back({Printable(name), name, PlanSummaryLines(plan, decimal), plan});
        }
        WriteAll(STDOUT_FILENO,
                 request.json ? Json(columns) : request.csv ? Csv(columns) : Table(columns),
                 "standard output");
        return kExitComputed;
    } catch (const UsageError& error) {
        PrintError("tarvello-calc: " + error.reason);
        return kExitUsage;
    } catch (const Failure& failure) {
        PrintError(FailureReportText(ShortEnglish(failure.message())));
        return kExitFailure;
    } catch (const IoFailure& failure) {
        PrintError(std::string("tarvello-calc: ") + failure.what());
        return kExitFailure;
    }
}

} // namespace tarvello::cli
