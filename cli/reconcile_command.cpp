/*
 * Compares a statement file with a saved plan and prints the result as a summary, CSV or JSON.
 * RunReconcile parses the arguments, reads and checks the plan, reads the statement, and gets one
 * ReconcileReport from ReconcileWithPlan. Summary, ComparisonCsv and ReconcileJson only format
 * that report and return the whole text, so nothing reaches standard output before the comparison
 * is done. Problems on the way are mostly thrown, and RunReconcile turns them into a message and
 * an exit status.
 */
#include "cli/reconcile_command.h"

#include <unistd.h>

#include <optional>
#include <string>

#include "cli/exit_codes.h"
#include "cli/io.h"
#include "cli/plan_json.h"
#include "cli/plan_summary.h"
#include "engine/civil_days.h"
#include "engine/failures.h"
#include "engine/loan_plan.h"
#include "engine/plan_file.h"
#include "engine/reconcile_plan.h"
#include "engine/statement_reader.h"

namespace tarvello::cli {

namespace {

// Thrown by ParseReconcile and caught in RunReconcile, which puts the program's name before the
// reason and returns kExitUsage.
struct UsageError {
    std::string reason;
};

// ParseReconcile never returns one with both csv and json set; with neither, the summary is
// printed.
struct ReconcileRequest {
    std::string plan;
    std::string statement;
    StatementDateOrder order = StatementDateOrder::Auto;
    bool csv = false;
    bool json = false;
};

// Options may come before, between or after the two files; "--" ends them.
ReconcileRequest ParseReconcile(const std::vector<std::string_view>& arguments)
{
    ReconcileRequest request;
    std::vector<std::string> files;
    bool options = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view arg = arguments[i];
        // Only a leading "--" marks an option, so "-x" counts as a file. After a bare "--" every
        // word is a file, which lets a name such as "--may.csv" be given.
        if (!options || arg.substr(0, 2) != "--") {
            files.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            options = false;
            continue;
        }
        // For "--date-order=dmy" equals is 12, which leaves "--date-order" as the name and "dmy"
        // as the value. Without "=" it is npos, and substr then takes the whole word.
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        // With a value attached, as in "--csv=x", the flag falls through to the unknown option
        // message.
        if (name == "--csv" && equals == std::string_view::npos) {
            request.csv = true;
        } else if (name == "--json" && equals == std::string_view::npos) {
            request.json = true;
        } else if (name == "--date-order") {
            std::string_view value;
            if (equals != std::string_view::npos)
                value = arg.substr(equals + 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                throw UsageError{"--date-order needs dmy or mdy"};
            if (value == "dmy")
                request.order = StatementDateOrder::DayMonth;
            else if (value == "mdy")
                request.order = StatementDateOrder::MonthDay;
            else
                throw UsageError{"--date-order takes dmy or mdy, not '" +
                                 QuoteUnprintable(value) + "'"};
        } else {
            throw UsageError{"reconcile: unknown option '" + QuoteUnprintable(arg) + "'"};
        }
    }
    if (request.csv && request.json)
        throw UsageError{"reconcile: --csv and --json do not go together"};
    // Checked after the loop because options may follow the files. Position alone tells the files
    // apart: the plan first, the statement second.
    if (files.size() != 2)
        throw UsageError{"reconcile takes a plan file and a statement file, not " +
                         std::to_string(files.size()) + " files"};
    request.plan = files[0];
    request.statement = files[1];
    return request;
}

std::string Summary(const ReconcileReport& report)
{
    std::string text = "statement rows: " + std::to_string(report.statementRows) + "\n";
    text += "matching rows with the plan's terms: " +
            std::to_string(report.comparison.leadingMatches) + " of " +
            std::to_string(report.statementRows) + "\n";
    if (report.comparison.firstDifference)
        text += "first difference: " +
                ReconcileDifferenceMessage(*report.comparison.firstDifference).English() + "\n";
    const LenderTermsSearch& search = report.search;
    // Exactly one of three endings is written: the matching terms, the closest terms, or a bare
    // line when the search has neither.
    if (!search.matches.empty()) {
        text += "terms that match every row:\n";
        for (const LenderTerms& terms : search.matches)
            text += "  " + LenderTermsMessage(terms).English() + "\n";
    } else if (search.closest) {
        // closestMatch.rows counts from the first row, so 7 reads "(rows 1 to 7)"; 0 would make an
        // empty range and reads "(no rows)".
        text += "no terms match every row; closest: " + LenderTermsMessage(*search.closest).English() +
                (search.closestMatch.rows > 0
                     ? " (rows 1 to " + std::to_string(search.closestMatch.rows) + ")"
                     : std::string(" (no rows)")) +
                "\n";
        if (search.closestMatch.firstDifference)
            text += "closest terms miss: " +
                    ReconcileDifferenceMessage(*search.closestMatch.firstDifference).English() +
                    "\n";
    } else {
        text += "no terms match every row\n";
    }
    for (const Message& choice : report.choices)
        text += "read: " + choice.English() + "\n";
    return text;
}

// A missing amount gives an empty cell, so that it is not taken for an amount of zero.
std::string OptionalCents(const std::optional<Cents>& cents)
{
    return cents ? CentsText(*cents) : std::string();
}

// Every cell of every statement row: row,date,column,statement,plan,difference.
std::string ComparisonCsv(const ReconcileReport& report)
{
    std::string csv = "row,date,column,statement,plan,difference\r\n";
    for (const ReconcileRow& row : report.comparison.rows) {
        // The row number and date are repeated on the line of each column. An undated row 3 starts
        // with "3,,", which keeps the later cells in their places.
        const std::string lead =
            std::to_string(row.row) + "," +
            (row.date ? civil_days::IsoDateText(*row.date) : std::string()) + ",";
        for (const ReconcileColumn column : kReconcileColumns) {
            const ReconcileCell& cell = row.Cell(column);
            csv += lead + ReconcileColumnName(column).English() + "," +
                   OptionalCents(cell.statement) + "," + OptionalCents(cell.plan) + "," +
                   OptionalCents(cell.Difference()) + "\r\n";
        }
    }
    return csv;
}

// A default-constructed ordered_json is null, so a missing amount is written as null and not as an
// empty string.
nlohmann::ordered_json CentsJson(const std::optional<Cents>& cents)
{
    return cents ? nlohmann::ordered_json(CentsText(*cents)) : nlohmann::ordered_json();
}

nlohmann::ordered_json DifferenceJson(const std::optional<ReconcileDifference>& difference)
{
    if (!difference)
        return nullptr;
    nlohmann::ordered_json json;
    json["row"] = difference->row;
    // A difference need not belong to one column; its column is then null, while the cell's two
    // amounts are still written.
    json["column"] = difference->column
                         ? nlohmann::ordered_json(ReconcileColumnName(*difference->column).English())
                         : nlohmann::ordered_json();
    json["statement"] = CentsJson(difference->cell.statement);
    json["plan"] = CentsJson(difference->cell.plan);
    json["text"] = ReconcileDifferenceMessage(*difference).English();
    return json;
}

// The report as one JSON document: the same facts as the summary and the CSV, with
// amounts as strings with "." so that no digit is lost.
std::string ReconcileJson(const ReconcileReport& report)
{
    nlohmann::ordered_json json;
    json["statement_rows"] = report.statementRows;
    json["matching_rows"] = report.comparison.leadingMatches;
    json["first_difference"] = DifferenceJson(report.comparison.firstDifference);
    nlohmann::ordered_json terms = nlohmann::ordered_json::array();
    for (const LenderTerms& match : report.search.matches)
        terms.push_back(LenderTermsMessage(match).English());
    json["matching_terms"] = terms;
    // "closest" is left out when some terms match or the search has none, so a reader must test
    // for it; "matching_terms" is always there, if only as an empty array.
    if (report.search.matches.empty() && report.search.closest) {
        nlohmann::ordered_json closest;
        closest["terms"] = LenderTermsMessage(*report.search.closest).English();
        closest["rows"] = report.search.closestMatch.rows;
        closest["first_difference"] = DifferenceJson(report.search.closestMatch.firstDifference);
        json["closest"] = closest;
    }
    nlohmann::ordered_json choices = nlohmann::ordered_json::array();
    for (const Message& choice : report.choices)
        choices.push_back(choice.English());
    json["choices"] = choices;
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const ReconcileRow& row : report.comparison.rows) {
        nlohmann::ordered_json item;
        item["row"] = row.row;
        item["date"] = row.date ? nlohmann::ordered_json(civil_days::IsoDateText(*row.date))
                                : nlohmann::ordered_json();
        for (const ReconcileColumn column : kReconcileColumns) {
            const ReconcileCell& cell = row.Cell(column);
            // nlohmann-json reads a braced list of pairs that each begin with a string as an
            // object, so this gives three named members and not an array.
            item[ReconcileColumnName(column).English()] = {
                {"statement", CentsJson(cell.statement)},
                {"plan", CentsJson(cell.plan)},
                {"difference", CentsJson(cell.Difference())}};
        }
        rows.push_back(item);
    }
    json["rows"] = rows;
    return JsonText(json, 2);
}

} // namespace

int RunReconcile(const std::vector<std::string_view>& arguments)
{
    try {
        const ReconcileRequest request = ParseReconcile(arguments);
        const PlanDocument document = ReadPlanFile(request.plan);
        // The check comes first because it can name the member and list item at fault;
        // ReadPlanEntries runs only on entries that passed. Both read with "." whatever the
        // locale.
        const PlanCheck check = CheckPlanEntries(document.entries, '.');
        if (!check.Passed()) {
            PrintError(PlanFileRefusal(request.plan, check));
            return kExitNotComputed;
        }
        const LoanPlanInputs inputs = ReadPlanEntries(document.entries, '.');
        Statement statement;
        // Caught here, where the message can begin with the statement's file name. The status is
        // kExitFailure, unlike a refused plan, which gives kExitNotComputed.
        try {
            statement = ReadStatementFile(request.statement, request.order);
        } catch (const StatementFailure& failure) {
            PrintError(request.statement + ": " + ShortEnglish(failure.message()));
            return kExitFailure;
        }
        ReconcileReport report;
        try {
            report = ReconcileWithPlan(inputs, statement);
        } catch (const PlanRefusal& refusal) {
            PrintError(request.plan + ": " + refusal.what());
            return kExitNotComputed;
        }
        WriteAll(STDOUT_FILENO,
                 request.csv    ? ComparisonCsv(report)
                 : request.json ? ReconcileJson(report)
                                : Summary(report),
                 "standard output");
        // The status follows the search, not the plan's own terms: a statement that differs from
        // the plan still gives kExitComputed if some terms match every row. The report is printed
        // in either case.
        return report.search.matches.empty() ? kExitNotComputed : kExitComputed;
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
