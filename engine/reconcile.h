#pragma once
// A lender's statement laid beside a plan: the rows matched (by date when both have
// dates, else by the statement's numbers, else in order), each column's difference, the
// first differing row, and the search for the lender's terms under which every row of
// the statement matches to the cent.
//
// The comparison does not build schedules: a plan comes as a PlanRowSource, which gives
// its rows one at a time, and the search asks a caller's function for the rows of each
// candidate's plan. It stops reading a plan at its first differing row, so a candidate
// that misses early costs only the rows built until then.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "loan_plan.h"  // PlanDate, Cents
#include "message.h"
#include "statement_reader.h"

namespace tarvello {

// One row of a plan as the comparison reads it.
struct ReconcilePlanRow {
    std::int32_t period = 0;  // 1 for the first payment
    std::optional<PlanDate> date;
    Cents payment = 0;
    Cents interest = 0;
    Cents principal = 0;
    Cents balance = 0;
};

// A plan's rows in period order, one at a time.
class PlanRowSource {
public:
    virtual ~PlanRowSource() = default;
    // The next row into `row` and true, or false after the last row.
    virtual bool Next(ReconcilePlanRow& row) = 0;
};

// The rows of a plan already built.
class PlanRowList : public PlanRowSource {
public:
    explicit PlanRowList(std::vector<ReconcilePlanRow> rows) : rows_(std::move(rows)) {}
    bool Next(ReconcilePlanRow& row) override;

private:
    std::vector<ReconcilePlanRow> rows_;
    std::size_t next_ = 0;
};

// The compared columns, in the order in which the first difference of a row is named.
enum class ReconcileColumn { Interest, Principal, Payment, Balance };
inline constexpr std::array<ReconcileColumn, 4> kReconcileColumns = {
    ReconcileColumn::Interest, ReconcileColumn::Principal, ReconcileColumn::Payment,
    ReconcileColumn::Balance};

// "interest", "principal", "payment", "balance".
Message ReconcileColumnName(ReconcileColumn column);

struct ReconcileCell {
    std::optional<Cents> statement;  // none: the statement does not give it
    std::optional<Cents> plan;       // none: no plan row matches
    bool Differs() const { return statement && (!plan || *statement != *plan); }
    // statement − plan, when both are there.
    std::optional<Cents> Difference() const;
};

struct ReconcileRow {
    std::int32_t row = 0;   // the statement's row, from 1, in the statement's (sorted) order
    std::int32_t line = 0;  // its line in the file
    std::optional<PlanDate> date;
    std::optional<std::int64_t> number;
    std::int32_t planPeriod = 0;  // the plan's row matched, 0 for none
    std::array<ReconcileCell, 4> cells;  // in the order of ReconcileColumn

    const ReconcileCell& Cell(ReconcileColumn column) const
    {
        return cells[static_cast<std::size_t>(column)];
    }
    bool Matches() const;
};

// The first row that differs, with its first differing column.
struct ReconcileDifference {
    std::int32_t row = 0;
    std::optional<ReconcileColumn> column;  // none: no plan row matches the row
    ReconcileCell cell;                     // the column's cell
    std::optional<PlanDate> date;           // the statement row's date
    std::int32_t period = 0;                // without a date: the plan's period looked for
};

// "row 17, interest 412.33 on the statement, 412.34 in the plan";
// "row 3: the plan has no payment on 2027-04-01"; "row 3: the plan has no payment 40".
Message ReconcileDifferenceMessage(const ReconcileDifference& difference);

struct StatementComparison {
    std::vector<ReconcileRow> rows;  // one for each statement row
    std::int32_t leadingMatches = 0;
    std::optional<ReconcileDifference> firstDifference;
};

// Every row of the statement beside the plan's.
StatementComparison CompareWithPlan(const Statement& statement, PlanRowSource& plan);

// The rows from the first that match, reading the plan only up to the first difference.
struct LeadingMatch {
    std::int32_t rows = 0;
    std::optional<ReconcileDifference> firstDifference;  // none: every row matches
};
LeadingMatch MatchLeadingRows(const Statement& statement, PlanRowSource& plan);

// The terms a lender may have used, besides the plan's own principal, rate, term,
// frequency, extras and options.
struct LenderTerms {
    enum class Rounding { HalfUp, HalfEven, Report };
    enum class PaymentRounding { Nearest, Up };
    enum class DayCount { Periodic, Thirty360, Thirty360European, Actual365, Actual360,
                          ActualActual };
    Rounding rounding = Rounding::HalfUp;
    PaymentRounding paymentRounding = PaymentRounding::Nearest;  // not with Report
    DayCount dayCount = DayCount::Periodic;
    // With a day count: the day interest starts. None: the plan's own.
    std::optional<PlanDate> funded;
    // The regular payment as on the statement instead of the one computed.
    std::optional<Cents> payment;

    friend bool operator==(const LenderTerms& a, const LenderTerms& b)
    {
        return a.rounding == b.rounding && a.paymentRounding == b.paymentRounding &&
               a.dayCount == b.dayCount && a.funded == b.funded && a.payment == b.payment;
    }
};

// "rounding half-up, payment rounded to nearest, day count actual/365, funded 2027-01-20,
// payment as on the statement (1450.00)"; with report: "rounding report, day count
// periodic".
Message LenderTermsMessage(const LenderTerms& terms);

// The payment of the statement's first row that repays principal (its principal above
// 0, else its payment above its interest, else its balance below the row before's); none
// when no row shows that.
std::optional<Cents> StatementPayment(const Statement& statement);

// Every combination to try, in this order: half-up and half-even each with the payment
// rounded to nearest and up, then report; each with the periodic count, and (except
// report, and only when the first payment date has a day) with each of the five day
// counts, funded on `funded` or, without it, on every day from 366 days before the
// first payment to the day before it. With the statement's payment, the same list again
// with that payment.
std::vector<LenderTerms> LenderTermsToTry(const std::optional<PlanDate>& firstPayment,
                                          const std::optional<PlanDate>& funded,
                                          const std::optional<Cents>& statementPayment);

// The plan's rows under the given terms; null when the terms do not apply to the plan.
// A Failure thrown by the function or the rows counts as "do not apply" too.
using PlanRowsUnderTerms = std::function<std::unique_ptr<PlanRowSource>(const LenderTerms&)>;

struct LenderTermsSearch {
    std::vector<LenderTerms> matches;  // every candidate under which every row matches
    // When none matches: the first candidate with the most leading matching rows.
    std::optional<LenderTerms> closest;
    LeadingMatch closestMatch;
};

LenderTermsSearch SearchLenderTerms(const Statement& statement,
                                    const std::vector<LenderTerms>& candidates,
                                    const PlanRowsUnderTerms& planRows);

} // namespace tarvello
