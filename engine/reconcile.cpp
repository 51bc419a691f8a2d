/*
 * Lays a statement's rows beside a plan's and searches candidate terms for those that reproduce
 * the statement. CompareWithPlan and MatchLeadingRows both drive a RowMatcher, which pulls the
 * plan through PlanRowSource::Next in one forward pass, so statement rows must be asked for in
 * ascending order and each comparison needs a fresh source. CompareWithPlan goes through the whole
 * statement, while MatchLeadingRows stops at the first difference, which keeps SearchLenderTerms
 * affordable over thousands of candidates. A planPeriod of 0 marks a statement row for which no
 * plan row was found.
 */
#include "reconcile.h"

#include <utility>

#include "civil_days.h"
#include "failures.h"
#include "translatable.h"

namespace tarvello {

namespace {

// Finds the plan's row for each statement row in turn, reading the plan forward only:
// the statement's rows are sorted by date (or number), and so are the plan's.
class RowMatcher {
public:
    // Keeps references, so both arguments must outlive the matcher. The first plan row is read at
    // once because the way of matching depends on whether it has a date.
    RowMatcher(const Statement& statement, PlanRowSource& plan)
        : statement_(statement), plan_(plan)
    {
        hasRow_ = plan_.Next(row_);
        byDate_ = statement.HasColumn(StatementColumn::Date) && hasRow_ && row_.date;
        // A plan started in a month without a day has dates without days: a statement
        // row then matches the plan's row of its month.
        byMonth_ = byDate_ && row_.date->day == 0;
        byNumber_ = !byDate_ && statement.HasColumn(StatementColumn::Number);
    }

    // The comparison of statement row `index` (from 0); rows are asked for in order.
    ReconcileRow Compare(std::size_t index)
    {
        const StatementRow& source = statement_.rows[index];
        ReconcileRow row;
        row.row = static_cast<std::int32_t>(index + 1);
        row.line = source.line;
        row.date = source.date;
        row.number = source.number;
        row.cells[0].statement = source.interest;
        row.cells[1].statement = source.principal;
        row.cells[2].statement = source.payment;
        row.cells[3].statement = source.balance;
        if (byDate_) {
            // Matching by date needs a date in each statement row, just as matching by number
            // needs a number.
            const std::int64_t day = DateKey(*source.date);
            while (hasRow_ && (!row_.date || DateKey(*row_.date) < day))
                hasRow_ = plan_.Next(row_);
            // On a miss the plan row stays in row_ for a later statement row: 15 April leaves a
            // plan row of 1 May waiting.
            if (!hasRow_ || !row_.date || DateKey(*row_.date) != day)
                return row;
        } else {
            // The same walk by period: statement numbers 3 and then 5 pass over the plan's periods
            // 1, 2 and 4.
            const std::int64_t period =
                byNumber_ ? *source.number : static_cast<std::int64_t>(index + 1);
            while (hasRow_ && row_.period < period)
                hasRow_ = plan_.Next(row_);
            if (!hasRow_ || row_.period != period)
                return row;
        }
        // All four plan cells are filled together with planPeriod; ReconcileDifferenceMessage
        // relies on this when it dereferences a cell's plan amount.
        row.planPeriod = row_.period;
        row.cells[0].plan = row_.interest;
        row.cells[1].plan = row_.principal;
        row.cells[2].plan = row_.payment;
        row.cells[3].plan = row_.balance;
        // A plan row matches one statement row only.
        hasRow_ = plan_.Next(row_);
        // The plan has moved on, so a second statement row with the same key stays unmatched
        // unless the plan's next row has that key too.
        return row;
    }

    // The period looked for by a statement row without a date match.
    std::int32_t PeriodLookedFor(std::size_t index) const
    {
        // 0 makes ReconcileDifferenceMessage name the date instead of a period.
        if (byDate_)
            return 0;
        return static_cast<std::int32_t>(byNumber_ ? *statement_.rows[index].number
                                                   : static_cast<std::int64_t>(index + 1));
    }

private:
    // Maps a date to an integer that grows with time. By month, December 2027 gives 2027 * 12 + 12
    // = 24336 and January 2028 gives 24337; the day is left out, so 15 April meets a plan row
    // dated April.
    std::int64_t DateKey(const PlanDate& date) const
    {
        return byMonth_ ? std::int64_t{date.year} * 12 + date.month
                        : civil_days::DayNumber(date);
    }

    const Statement& statement_;
    PlanRowSource& plan_;
    // The plan row read ahead and not yet matched; it counts only while hasRow_ is true.
    ReconcilePlanRow row_;
    bool hasRow_ = false;
    bool byDate_ = false;
    bool byMonth_ = false;
    bool byNumber_ = false;
};

// Expects a row whose Matches() is false. Without a plan row the column stays empty; a row off in
// both interest and balance is named by its interest.
ReconcileDifference DifferenceOf(const ReconcileRow& row, std::int32_t periodLookedFor)
{
    ReconcileDifference difference;
    difference.row = row.row;
    difference.date = row.date;
    difference.period = periodLookedFor;
    if (row.planPeriod == 0)
        return difference;
    for (const ReconcileColumn column : kReconcileColumns)
        if (row.Cell(column).Differs()) {
            difference.column = column;
            difference.cell = row.Cell(column);
            break;
        }
    return difference;
}

Message RoundingName(LenderTerms::Rounding rounding)
{
    switch (rounding) {
    case LenderTerms::Rounding::HalfUp:
        return TARVELLO_TRANSLATE_NOOP("Messages", "half-up");
    case LenderTerms::Rounding::HalfEven:
        return TARVELLO_TRANSLATE_NOOP("Messages", "half-even");
    case LenderTerms::Rounding::Report:
        return TARVELLO_TRANSLATE_NOOP("Messages", "report");
    }
    return Message();
}

Message DayCountName(LenderTerms::DayCount dayCount)
{
    switch (dayCount) {
    case LenderTerms::DayCount::Periodic:
        return TARVELLO_TRANSLATE_NOOP("Messages", "periodic");
    // The 30/360 names are notation and bypass the translation marker; names with a word in them
    // go through it.
    case LenderTerms::DayCount::Thirty360:
        return Message("30/360");
    case LenderTerms::DayCount::Thirty360European:
        return Message("30e/360");
    case LenderTerms::DayCount::Actual365:
        return TARVELLO_TRANSLATE_NOOP("Messages", "actual/365");
    case LenderTerms::DayCount::Actual360:
        return TARVELLO_TRANSLATE_NOOP("Messages", "actual/360");
    case LenderTerms::DayCount::ActualActual:
        return TARVELLO_TRANSLATE_NOOP("Messages", "actual/actual");
    }
    return Message();
}

} // namespace

// At the end `row` is left as it was and later calls keep returning false. Nothing resets next_,
// so a list serves one pass.
bool PlanRowList::Next(ReconcilePlanRow& row)
{
    if (next_ >= rows_.size())
        return false;
    row = rows_[next_++];
    return true;
}

Message ReconcileColumnName(ReconcileColumn column)
{
    switch (column) {
    case ReconcileColumn::Interest:
        return TARVELLO_TRANSLATE_NOOP("Messages", "interest");
    case ReconcileColumn::Principal:
        return TARVELLO_TRANSLATE_NOOP("Messages", "principal");
    case ReconcileColumn::Payment:
        return TARVELLO_TRANSLATE_NOOP("Messages", "payment");
    case ReconcileColumn::Balance:
        return TARVELLO_TRANSLATE_NOOP("Messages", "balance");
    }
    return Message();
}

std::optional<Cents> ReconcileCell::Difference() const
{
    // Differs() also counts a missing plan amount, so a cell can differ and still give no
    // difference here.
    if (!statement || !plan)
        return std::nullopt;
    return *statement - *plan;
}

bool ReconcileRow::Matches() const
{
    // Tested before the cells: a statement row without amounts has no differing cell and would
    // otherwise match with no plan row.
    if (planPeriod == 0)
        return false;
    for (const ReconcileCell& cell : cells)
        if (cell.Differs())
            return false;
    return true;
}

Message ReconcileDifferenceMessage(const ReconcileDifference& difference)
{
    const std::string row = std::to_string(difference.row);
    if (difference.column)
        return Message(TARVELLO_TRANSLATE_NOOP(
                           "Messages", "row %1, %2 %3 on the statement, %4 in the plan"),
                       {row, ReconcileColumnName(*difference.column),
                        CentsText(*difference.cell.statement), CentsText(*difference.cell.plan)});
    // Both conditions are needed: when the statement has dates but the plan has none, the row was
    // looked for by number or order, so the period is named.
    if (difference.date && difference.period == 0)
        return Message(TARVELLO_TRANSLATE_NOOP("Messages", "row %1: the plan has no payment on %2"),
                       {row, civil_days::IsoDateText(*difference.date)});
    return Message(TARVELLO_TRANSLATE_NOOP("Messages", "row %1: the plan has no payment %2"),
                   {row, std::to_string(difference.period)});
}

// Goes on after the first difference so that each statement row is compared, but leadingMatches
// stops there: rows 1 and 2 equal, 3 off and 4 equal give 2. Plan rows after the statement's last
// do not count as differences.
StatementComparison CompareWithPlan(const Statement& statement, PlanRowSource& plan)
{
    StatementComparison comparison;
    RowMatcher matcher(statement, plan);
    comparison.rows.reserve(statement.rows.size());
    for (std::size_t k = 0; k < statement.rows.size(); ++k) {
        comparison.rows.push_back(matcher.Compare(k));
        const ReconcileRow& row = comparison.rows.back();
        if (comparison.firstDifference)
            continue;
        if (row.Matches())
            ++comparison.leadingMatches;
        else
            comparison.firstDifference = DifferenceOf(row, matcher.PeriodLookedFor(k));
    }
    return comparison;
}

LeadingMatch MatchLeadingRows(const Statement& statement, PlanRowSource& plan)
{
    LeadingMatch match;
    RowMatcher matcher(statement, plan);
    for (std::size_t k = 0; k < statement.rows.size(); ++k) {
        const ReconcileRow row = matcher.Compare(k);
        if (!row.Matches()) {
            match.firstDifference = DifferenceOf(row, matcher.PeriodLookedFor(k));
            // Stopping here spares a source that computes its rows on demand. A statement without
            // rows never gets here and counts as a full match.
            break;
        }
        ++match.rows;
    }
    return match;
}

Message LenderTermsMessage(const LenderTerms& terms)
{
    Message text =
        terms.rounding == LenderTerms::Rounding::Report
            ? Message(TARVELLO_TRANSLATE_NOOP("Messages", "rounding %1, day count %2"),
                      {RoundingName(terms.rounding), DayCountName(terms.dayCount)})
            : Message(TARVELLO_TRANSLATE_NOOP("Messages",
                                              "rounding %1, payment rounded %2, day count %3"),
                      {RoundingName(terms.rounding),
                       terms.paymentRounding == LenderTerms::PaymentRounding::Up
                           ? Message(TARVELLO_TRANSLATE_NOOP("Messages", "up"))
                           : Message(TARVELLO_TRANSLATE_NOOP("Messages", "to nearest")),
                       DayCountName(terms.dayCount)});
    // Each optional part wraps the text so far as %1, so a translation can place the parts in its
    // own order.
    if (terms.funded)
        text = Message(TARVELLO_TRANSLATE_NOOP("Messages", "%1, funded %2"),
                       {std::move(text), civil_days::IsoDateText(*terms.funded)});
    if (terms.payment)
        text = Message(TARVELLO_TRANSLATE_NOOP("Messages",
                                               "%1, payment as on the statement (%2)"),
                       {std::move(text), CentsText(*terms.payment)});
    return text;
}

std::optional<Cents> StatementPayment(const Statement& statement)
{
    for (std::size_t k = 0; k < statement.rows.size(); ++k) {
        const StatementRow& row = statement.rows[k];
        // The first column present decides alone: a principal of 0 means no repayment, whatever
        // the interest or balance. Without a principal, payment 1450.00 against interest 412.33
        // repays. The balance test needs a row before, so the first row fails it.
        const bool repays =
            row.principal ? *row.principal > 0
            : row.interest ? row.payment > *row.interest
            : k > 0 && row.balance && statement.rows[k - 1].balance &&
                  *row.balance < *statement.rows[k - 1].balance;
        if (repays)
            return row.payment;
    }
    return std::nullopt;
}

std::vector<LenderTerms> LenderTermsToTry(const std::optional<PlanDate>& firstPayment,
                                          const std::optional<PlanDate>& funded,
                                          const std::optional<Cents>& statementPayment)
{
    using Terms = LenderTerms;
    std::vector<PlanDate> fundingDays;
    if (funded) {
        fundingDays.push_back(*funded);
    } else if (firstPayment && civil_days::IsValidDay(*firstPayment)) {
        // A first payment on 2027-03-01 gives the 366 days from 2026-02-28 to 2027-02-28.
        const std::int64_t first = civil_days::DayNumber(*firstPayment);
        for (std::int64_t day = first - 366; day < first; ++day)
            fundingDays.push_back(civil_days::DateOfDay(day));
    }
    const bool dayCounts = firstPayment && firstPayment->day != 0 && !fundingDays.empty();
    std::vector<Terms> terms;
    // Adds the periodic candidate, then each day count with each funding day: 1 + 5 = 6 candidates
    // for one day, 1 + 5 * 366 = 1831 for the whole span. Four such calls and the single report
    // candidate make 25 or 7325.
    const auto add = [&](Terms::Rounding rounding, Terms::PaymentRounding paymentRounding) {
        Terms candidate;
        candidate.rounding = rounding;
        candidate.paymentRounding = paymentRounding;
        terms.push_back(candidate);
        if (rounding == Terms::Rounding::Report || !dayCounts)
            return;
        for (const Terms::DayCount dayCount :
             {Terms::DayCount::Thirty360, Terms::DayCount::Thirty360European,
              Terms::DayCount::Actual365, Terms::DayCount::Actual360,
              Terms::DayCount::ActualActual}) {
            candidate.dayCount = dayCount;
            for (const PlanDate& day : fundingDays) {
                candidate.funded = day;
                terms.push_back(candidate);
            }
        }
    };
    for (const Terms::Rounding rounding : {Terms::Rounding::HalfUp, Terms::Rounding::HalfEven})
        for (const Terms::PaymentRounding paymentRounding :
             {Terms::PaymentRounding::Nearest, Terms::PaymentRounding::Up})
            add(rounding, paymentRounding);
    add(Terms::Rounding::Report, Terms::PaymentRounding::Nearest);
    if (statementPayment) {
        // The size is taken before the loop because the loop appends to the same vector and would
        // otherwise not end. Copies with the statement's payment follow all the others, so 7325
        // become 14650.
        const std::size_t computed = terms.size();
        for (std::size_t k = 0; k < computed; ++k) {
            terms.push_back(terms[k]);
            terms.back().payment = statementPayment;
        }
    }
    return terms;
}

LenderTermsSearch SearchLenderTerms(const Statement& statement,
                                    const std::vector<LenderTerms>& candidates,
                                    const PlanRowsUnderTerms& planRows)
{
    LenderTermsSearch search;
    for (const LenderTerms& terms : candidates) {
        LeadingMatch match;
        // The try covers reading as well as building, since a source may fail at a later row.
        // Exceptions other than Failure pass to the caller.
        try {
            const std::unique_ptr<PlanRowSource> rows = planRows(terms);
            if (!rows)
                continue;
            match = MatchLeadingRows(statement, *rows);
        } catch (const Failure&) {
            continue;  // the plan cannot be built under these terms
        }
        // Only strictly more leading rows replace the closest, so a tie keeps the earlier
        // candidate; the test for an empty closest admits one with 0 matching rows.
        if (!match.firstDifference)
            search.matches.push_back(terms);
        else if (search.matches.empty() &&
                 (!search.closest || match.rows > search.closestMatch.rows)) {
            search.closest = terms;
            search.closestMatch = match;
        }
    }
    // A closest candidate may have been recorded before the first full match, so it is cleared: a
    // result holds matches or a closest, not both.
    if (!search.matches.empty()) {
        search.closest.reset();
        search.closestMatch = LeadingMatch();
    }
    return search;
}

} // namespace tarvello
