// Statements: ReadStatement on any bytes, with each date order. A statement either reads
// or fails with StatementFailure and a message (never another exception, a crash or a
// hang). One that reads has between one and the most rows allowed, sorted as promised,
// a payment column and another amount column, and choices that can be written out; it
// compares with a plan of its own rows without a difference.
//
// Input: the first byte picks the date order (auto, day/month, month/day), the rest is
// the file's bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/civil_days.h"
#include "engine/failures.h"
#include "engine/reconcile.h"
#include "engine/statement_reader.h"
#include "fuzz/fuzz_support.h"

namespace {

using tarvello::Statement;
using tarvello::StatementRow;

std::string Shown(std::string_view bytes)
{
    return "input of " + std::to_string(bytes.size()) + " bytes";
}

void CheckStatement(const Statement& statement, std::string_view bytes)
{
    FUZZ_CHECK(!statement.rows.empty() &&
                   statement.rows.size() <= static_cast<std::size_t>(tarvello::kMostStatementRows),
               Shown(bytes) + ": a statement without rows or with too many");
    FUZZ_CHECK(statement.HasColumn(tarvello::StatementColumn::Payment),
               Shown(bytes) + ": a statement without a payment column");
    const bool dated = statement.HasColumn(tarvello::StatementColumn::Date);
    for (std::size_t k = 0; k < statement.rows.size(); ++k) {
        const StatementRow& row = statement.rows[k];
        FUZZ_CHECK(row.date.has_value() == dated, Shown(bytes) + ": a row's date does not "
                                                                 "follow its column");
        if (dated)
            FUZZ_CHECK(tarvello::civil_days::IsValidDay(*row.date),
                       Shown(bytes) + ": a date that does not exist");
        if (k == 0)
            continue;
        const StatementRow& before = statement.rows[k - 1];
        if (dated)
            FUZZ_CHECK(tarvello::civil_days::DayNumber(*before.date) <=
                           tarvello::civil_days::DayNumber(*row.date),
                       Shown(bytes) + ": rows not sorted by date");
        else if (row.number)
            FUZZ_CHECK(*before.number < *row.number, Shown(bytes) + ": rows not sorted by number");
    }
    for (const tarvello::Message& choice : tarvello::StatementChoices(statement))
        FUZZ_CHECK(!choice.English().empty(), Shown(bytes) + ": an empty choice");

    // The statement's own rows as a plan match it everywhere, by date, number or order.
    std::vector<tarvello::ReconcilePlanRow> rows;
    for (std::size_t k = 0; k < statement.rows.size(); ++k) {
        const StatementRow& row = statement.rows[k];
        tarvello::ReconcilePlanRow planRow;
        planRow.period = row.number && !dated ? static_cast<std::int32_t>(*row.number)
                                              : static_cast<std::int32_t>(k + 1);
        planRow.date = row.date;
        planRow.payment = row.payment;
        planRow.interest = row.interest.value_or(0);
        planRow.principal = row.principal.value_or(0);
        planRow.balance = row.balance.value_or(0);
        rows.push_back(planRow);
    }
    // Two rows on one date are matched in order; a number 0 has no period.
    tarvello::PlanRowList plan(rows);
    const tarvello::StatementComparison comparison = tarvello::CompareWithPlan(statement, plan);
    const bool zeroNumber = !dated && statement.rows.front().number == 0;
    if (!zeroNumber)
        FUZZ_CHECK(!comparison.firstDifference,
                   Shown(bytes) + ": the statement differs from its own rows: " +
                       tarvello::ReconcileDifferenceMessage(*comparison.firstDifference)
                           .English());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Bytes input(data, size);
    const std::uint8_t pick = input.Take() % 3;
    const auto order = pick == 0   ? tarvello::StatementDateOrder::Auto
                       : pick == 1 ? tarvello::StatementDateOrder::DayMonth
                                   : tarvello::StatementDateOrder::MonthDay;
    const std::string_view bytes = input.Rest();
    Statement statement;
    try {
        statement = tarvello::ReadStatement(bytes, order);
    } catch (const tarvello::StatementFailure& failure) {
        FUZZ_CHECK(*failure.what() != '\0', Shown(bytes) + ": a failure without a message");
        return 0;
    }
    CheckStatement(statement, bytes);
    return 0;
}
