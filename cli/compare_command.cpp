/*
 * Turns two to four plan files into one text, with a column for each plan and a row for each
 * summary measure. RunCompare parses the arguments into a CompareRequest, takes each file through
 * reading, checking and building, and keeps the result as a Column of finished strings; Table or
 * Csv then lays the columns out. Output is written once, after the last file has succeeded, so a
 * file that is refused leaves only a message and an exit status.
 */
#include "cli/compare_command.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/arguments.h"
#include "cli/exit_codes.h"
#include "cli/io.h"
#include "cli/plan_summary.h"
#include "engine/failures.h"
#include "engine/loan_plan.h"
#include "engine/plan_file.h"

namespace tarvello::cli {

namespace {

// The usage message in ParseCompare spells these limits out in words, so a change here needs a
// change there too.
constexpr std::size_t kFewestPlans = 2;
constexpr std::size_t kMostPlans = 4;
// The widest a plan's name is shown in the table's header (the CSV has it whole).
constexpr std::size_t kWidestName = 40;

// Thrown by ParseCompare and caught in RunCompare, which puts the program's name before the reason
// and returns kExitUsage. It does not derive from std::exception.
struct UsageError {
    std::string reason;
};

// An empty decimal means that none followed "compare", which lets RunCompare fall back to the one
// given before it.
struct CompareRequest {
    std::optional<char> decimal;
    bool csv = false;
    std::vector<std::string> files;
};

// Options may come before, between or after the files; "--" ends them.
CompareRequest ParseCompare(const std::vector<std::string_view>& arguments)
{
    CompareRequest request;
    bool options = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view arg = arguments[i];
        // A single dash does not make an option: "-" and "-x" are taken as file names, and so is
        // "--csv" once "--" has passed.
        if (!options || arg.substr(0, 2) != "--") {
            request.files.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            options = false;
            continue;
        }
        // Without '=' the position is npos and the name is the whole argument; "--decimal=,"
        // splits into "--decimal" and ",". "--csv=1" matches neither branch and is refused as
        // unknown.
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        if (name == "--csv" && equals == std::string_view::npos) {
            request.csv = true;
        } else if (name == "--decimal") {
            // The separate form consumes the next argument whatever it looks like, so in
            // "--decimal --csv" the value is "--csv". When the option is repeated, the last one
            // counts.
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
    if (request.files.size() < kFewestPlans || request.files.size() > kMostPlans)
        throw UsageError{"compare takes two to four plan files, not " +
                         std::to_string(request.files.size())};
    return request;
}

// A plan name on a terminal or in a spreadsheet: UTF-8 as it is, control characters
// (C0, DEL and C1) written as \xHH so that a file cannot drive the terminal.
std::string Printable(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // UTF-8 encodes C1 controls as C2 80 to C2 9F, so the lead byte alone does not decide: C2
        // 9B becomes \xC2\x9B, while C2 A0 passes through unchanged.
        const bool c1 = c == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (c < 0x20 || c == 0x7F || c1) {
            const std::size_t count = c1 ? 2 : 1;
            for (std::size_t k = 0; k < count; ++k) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(text[i + k]));
                out += hex;
            }
            // The loop's own ++i steps over the last byte, so only the extra byte of a C1 pair is
            // added here.
            i += count - 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Characters on screen, counting each UTF-8 sequence once.
std::size_t Width(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // Continuation bytes have the form 10xxxxxx and are not counted: C3 A9 counts as one.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: a "b" becomes "a ""b""".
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

struct Column {
    std::string name;
    std::vector<SummaryLine> lines;

    // Compares the text of the keys, not their addresses. The pointer leads into this column and
    // holds only while its lines stay unchanged; nullptr means the plan has no such measure.
    const std::string* Value(const char* key) const
    {
        for (const SummaryLine& line : lines)
            if (std::string_view(line.key) == key)
                return &line.value;
        return nullptr;
    }
};

// Rows follow the order of kPlanSummaryKeys, not that of the plans' lines. All widths are settled
// before the first row is built, because the padding subtracts from them.
std::string Table(const std::vector<Column>& columns)
{
    std::vector<const char*> keys;
    for (std::size_t k = 0; k < kPlanSummaryKeyCount; ++k) {
        const char* key = kPlanSummaryKeys[k];
        // One plan with the measure is enough to keep the row; the others get a blank cell.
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
        // Values are measured in bytes, which is never less than their Width, so the unsigned
        // padding in row cannot wrap around.
        for (const SummaryLine& line : column.lines)
            width = std::max(width, line.value.size());
        widths.push_back(width);
    }
    // The key column on the left, each plan's column right-aligned, two blanks between.
    const auto row = [&](const std::string& first, const auto& cell) {
        // The subtraction needs first to be no longer than keyWidth, which holds for the empty
        // header cell and for the kept keys.
        std::string line = first + std::string(keyWidth - first.size(), ' ');
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string text = cell(c);
            // With a column width of 10, the text "1200.50" gets 2 + 10 - 7 = 5 blanks before it.
            line += std::string(2 + widths[c] - Width(text), ' ') + text;
        }
        // An empty cell in the last column would otherwise leave its padding at the end of the
        // line.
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

// Picks the same rows as Table, but with names at full length and CR LF line ends.
std::string Csv(const std::vector<Column>& columns)
{
    std::string csv = "measure";
    for (const Column& column : columns)
        csv += "," + CsvField(column.name);
    csv += "\r\n";
    for (std::size_t k = 0; k < kPlanSummaryKeyCount; ++k) {
        const char* key = kPlanSummaryKeys[k];
        if (std::none_of(columns.begin(), columns.end(),
                         [key](const Column& c) { return c.Value(key) != nullptr; }))
            continue;
        // Keys are written without CsvField, so they must stay free of commas, quotes and line
        // breaks.
        csv += key;
        for (const Column& column : columns) {
            const std::string* value = column.Value(key);
            // A missing value still gets its comma, so later plans stay in their own columns:
            // "key,,5".
            csv += "," + (value ? CsvField(*value) : std::string());
        }
        csv += "\r\n";
    }
    return csv;
}

} // namespace

int RunCompare(const std::vector<std::string_view>& arguments, std::optional<char> givenDecimal)
{
    try {
        const CompareRequest request = ParseCompare(arguments);
        // CSV overrides both options. For the table, a --decimal after "compare" wins over one
        // before it, and "." is the last resort.
        const char decimal = request.csv ? '.' : request.decimal.value_or(givenDecimal.value_or('.'));
        std::vector<Column> columns;
        for (const std::string& file : request.files) {
            const PlanDocument document = ReadPlanFile(file);
            // File entries are read with "." whatever the output uses; the chosen decimal matters
            // only to PlanSummaryLines.
            const PlanCheck check = CheckPlanEntries(document.entries, '.');
            if (!check.Passed()) {
                PrintError(PlanFileRefusal(file, check));
                return kExitNotComputed;
            }
            LoanPlan plan;
            // Entries that pass the check can still be refused while the plan is built. Catching
            // that here, inside the loop, keeps the file's name at hand for the message.
            try {
                plan = BuildLoanPlan(ReadPlanEntries(document.entries, '.'));
            } catch (const PlanRefusal& refusal) {
                PrintError(file + ": " + refusal.what());
                return kExitNotComputed;
            }
            columns.push_back({Printable(PlanDisplayName(document, file)),
                               PlanSummaryLines(plan, decimal)});
        }
        WriteAll(STDOUT_FILENO, request.csv ? Csv(columns) : Table(columns), "standard output");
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
