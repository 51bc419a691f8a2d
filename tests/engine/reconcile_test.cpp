// A statement beside a plan: rows matched by date, number or order, the first differing
// row and column, the candidates a search tries and their names, and the search over a
// fake schedule builder whose rows depend on the terms.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/civil_days.h"
#include "engine/failures.h"
#include "engine/reconcile.h"
#include "engine/statement_reader.h"

namespace tarvello {
namespace {

// Amounts are whole cents, so a payment of 100.00 is passed as 10000.
ReconcilePlanRow PlanRow(std::int32_t period, std::optional<PlanDate> date, Cents payment,
                         Cents interest, Cents principal, Cents balance)
{
    // The values go in by position and the last four are all Cents, so a swapped pair would
    // compile and show up only as wrong comparisons.
    return {period, date, payment, interest, principal, balance};
}

// How the plan's rows are dated: not at all, to the day, or to the month only, written as day 0.
// Each kind makes the comparison pair rows in a different way.
enum class PlanDates { None, Days, MonthsOnly };

// Three plan rows, monthly from 2027-02-01 (or from February 2027, without days).
std::vector<ReconcilePlanRow> ThreePlanRows(PlanDates dates)
{
    std::vector<ReconcilePlanRow> rows;
    for (std::int32_t k = 1; k <= 3; ++k) {
        std::optional<PlanDate> date;
        // With None the date stays empty. The month is 1 + k, so it runs from 2 to 4 and never
        // leaves 2027.
        if (dates != PlanDates::None)
            date = PlanDate{2027, 1 + k, dates == PlanDates::Days ? 1 : 0};
        // Row 2, for example, has payment 100.00, interest 2.00, principal 98.00 and balance
        // 100.00. Row 3 ends at balance 0.00. The statements in kComparisons are written against
        // these numbers.
        rows.push_back(PlanRow(k, date, 10000, 100 * k, 10000 - 100 * k, 30000 - 10000 * k));
    }
    return rows;
}

// One statement with the plan dating to compare it against, and what the comparison must report.
struct ComparisonCase {
    const char* name;
    const char* statement;
    PlanDates planDates;
    // How many statement rows match from the top before the first one that differs or has no plan
    // row.
    std::int32_t leadingMatches;
    const char* firstDifference;  // empty: none
    // The plan period paired with each statement row, in the order of the compared rows; 0 where
    // the plan has no row for it.
    std::vector<std::int32_t> planPeriods;
};

class Comparison : public testing::TestWithParam<ComparisonCase> {};

TEST_P(Comparison, MatchesRowsAndNamesTheFirstDifference)
{
    const ComparisonCase& test = GetParam();
    const Statement statement = ReadStatement(test.statement);
    PlanRowList plan(ThreePlanRows(test.planDates));
    // The rows after the first difference are compared too, which is why planPeriods lists every
    // statement row.
    const StatementComparison comparison = CompareWithPlan(statement, plan);
    EXPECT_EQ(comparison.leadingMatches, test.leadingMatches);
    // A missing difference becomes an empty string, so one comparison covers both outcomes and
    // dereferences the optional only when it is filled.
    EXPECT_EQ(comparison.firstDifference
                  ? ReconcileDifferenceMessage(*comparison.firstDifference).English()
                  : std::string(),
              test.firstDifference);
    std::vector<std::int32_t> periods;
    for (const ReconcileRow& row : comparison.rows)
        periods.push_back(row.planPeriod);
    EXPECT_EQ(periods, test.planPeriods);

    // A row source hands out its rows one after another, so the second comparison gets a fresh
    // list that starts at period 1. MatchLeadingRows must agree with the full comparison on the
    // number of leading rows and on whether a difference exists.
    PlanRowList again(ThreePlanRows(test.planDates));
    const LeadingMatch leading = MatchLeadingRows(statement, again);
    EXPECT_EQ(leading.rows, test.leadingMatches);
    EXPECT_EQ(leading.firstDifference.has_value(), comparison.firstDifference.has_value());
}

// Rows pair by date if both sides have dates, else by number, else by order. A plan row the
// statement skips is no difference: 2027-02-01 and 2027-04-01 pair with periods 1 and 3. In
// InterestNamedBeforePayment row 2 has both payment 101 against 100 and interest 3 against 2, and
// the interest is the one named. In the last case the file's second line sorts to row 1, where
// principal 98.00 meets the plan's 99.00, so no row leads.
const ComparisonCase kComparisons[] = {
    {"ByOrder", "payment,interest,balance\n100,1,200\n100,2,100\n", PlanDates::None, 2, "", {1, 2}},
    {"ByDateSkippingAPlanRow", "date,payment,interest\n2027-02-01,100,1\n2027-04-01,100,3\n",
     PlanDates::Days, 2, "", {1, 3}},
    {"ByMonthForAPlanWithoutDays",
     "date,payment,interest\n2027-02-28,100,1\n2027-04-15,100,3\n2027-05-01,1,1\n",
     PlanDates::MonthsOnly, 2, "row 3: the plan has no payment on 2027-05-01", {1, 3, 0}},
    {"ByDateWithoutPlanRow", "date,payment,interest\n2027-02-01,100,1\n2027-02-15,100,2\n",
     PlanDates::Days, 1, "row 2: the plan has no payment on 2027-02-15", {1, 0}},
    {"DatesIgnoredForAnUndatedPlan", "date,payment,interest\n2030-01-01,100,1\n", PlanDates::None, 1,
     "", {1}},
    {"ByNumber", "no.,payment,interest\n2,100,2\n3,100,3\n", PlanDates::Days, 2, "", {2, 3}},
    {"NumberPastThePlan", "no.,payment,interest\n3,100,3\n4,100,4\n", PlanDates::None, 1,
     "row 2: the plan has no payment 4", {3, 0}},
    {"InterestNamedBeforePayment",
     "payment,balance,principal,interest\n100,200,99,1\n101,100,99,3\n100,0,97,3\n", PlanDates::None, 1,
     "row 2, interest 3.00 on the statement, 2.00 in the plan", {1, 2, 3}},
    {"BalanceAlone", "payment,balance\n100,200\n100,100\n100,0.01\n", PlanDates::None, 2,
     "row 3, balance 0.01 on the statement, 0.00 in the plan", {1, 2, 3}},
    {"SortedRowsNumberedAfterSorting",
     "date,payment,principal\n2027-03-01,100,98\n2027-02-01,100,98\n", PlanDates::Days, 0,
     "row 1, principal 98.00 on the statement, 99.00 in the plan", {1, 2}},
};

INSTANTIATE_TEST_SUITE_P(Reconcile, Comparison, testing::ValuesIn(kComparisons),
                         [](const testing::TestParamInfo<ComparisonCase>& param) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique within the table.
                             return std::string(param.param.name);
                         });

// The statement's 100.05 and 1.00 meet plan row 1 with 100.00 and 1.00. A difference is statement
// minus plan, here 5 cents.
TEST(Comparison, GivesEachCellsDifference)
{
    PlanRowList plan(ThreePlanRows(PlanDates::None));
    const StatementComparison comparison =
        CompareWithPlan(ReadStatement("payment,interest,balance\n100.05,1,\n"), plan);
    // Stops the test before rows[0] is read from an empty list.
    ASSERT_EQ(comparison.rows.size(), 1u);
    const ReconcileRow& row = comparison.rows[0];
    EXPECT_EQ(row.Cell(ReconcileColumn::Payment).Difference(), 5);
    EXPECT_EQ(row.Cell(ReconcileColumn::Interest).Difference(), 0);
    // The balance cell is empty and the principal column is absent, so neither counts as a
    // mismatch, although the plan has both amounts.
    EXPECT_FALSE(row.Cell(ReconcileColumn::Balance).Difference());
    EXPECT_FALSE(row.Cell(ReconcileColumn::Principal).Differs());
    EXPECT_EQ(comparison.firstDifference->column, ReconcileColumn::Payment);
}

// Terms left at their defaults still get named, while a funding day and a payment appear only when
// set. With rounding report the payment rounding is left out of the text, even though the terms
// carry a value for it.
TEST(LenderTermsNames, NameEveryTerm)
{
    using T = LenderTerms;
    const struct {
        LenderTerms terms;
        const char* text;
    } cases[] = {
        {{}, "rounding half-up, payment rounded to nearest, day count periodic"},
        {{T::Rounding::HalfEven, T::PaymentRounding::Up, T::DayCount::Actual365,
          PlanDate{2027, 1, 20}, std::nullopt},
         "rounding half-even, payment rounded up, day count actual/365, funded 2027-01-20"},
        {{T::Rounding::HalfUp, T::PaymentRounding::Nearest, T::DayCount::Thirty360European,
          PlanDate{2027, 1, 20}, 145000},
         "rounding half-up, payment rounded to nearest, day count 30e/360, funded "
         "2027-01-20, payment as on the statement (1450.00)"},
        {{T::Rounding::Report, T::PaymentRounding::Nearest, T::DayCount::Periodic,
          std::nullopt, 99},
         "rounding report, day count periodic, payment as on the statement (0.99)"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(LenderTermsMessage(test.terms).English(), test.text);
}

// Without a day in the first payment date no funding day can be counted back from it, so only the
// periodic count is tried.
TEST(LenderTermsToTry, CoversEveryRuleDayCountAndFundingDay)
{
    // No first payment day: the five rounding combinations with the periodic count.
    const std::vector<LenderTerms> periodic =
        LenderTermsToTry(PlanDate{2027, 3, 0}, std::nullopt, std::nullopt);
    ASSERT_EQ(periodic.size(), 5u);
    EXPECT_EQ(periodic[4].rounding, LenderTerms::Rounding::Report);
    for (const LenderTerms& terms : periodic)
        EXPECT_EQ(terms.dayCount, LenderTerms::DayCount::Periodic);

    // Every funding day from 366 days before the first payment to the day before it,
    // across the end of February of a leap year.
    const std::vector<LenderTerms> all =
        LenderTermsToTry(PlanDate{2028, 3, 1}, std::nullopt, 145000);
    // Each half holds 5 periodic candidates and 4 × 5 × 366 = 7320 with a funding day, 7325 in
    // all. The first half leaves the payment open and the second repeats the terms with the
    // statement's payment, which makes 14650.
    ASSERT_EQ(all.size(), 2u * (5 + 4 * 5 * 366));
    EXPECT_EQ(all[1].dayCount, LenderTerms::DayCount::Thirty360);
    // The funding days run upwards: indexes 1 to 366 cover 2027-03-01 to 2028-02-29 for one day
    // count, and index 367 starts the next.
    EXPECT_EQ(all[1].funded, (PlanDate{2027, 3, 1}));
    EXPECT_EQ(all[366].funded, (PlanDate{2028, 2, 29}));
    EXPECT_EQ(all[367].dayCount, LenderTerms::DayCount::Thirty360European);
    EXPECT_FALSE(all[0].payment);
    EXPECT_EQ(all[all.size() / 2].payment, 145000);
    EXPECT_EQ(all[all.size() / 2].rounding, all[0].rounding);

    // The plan's own funding date is the only one tried.
    EXPECT_EQ(LenderTermsToTry(PlanDate{2028, 3, 1}, PlanDate{2028, 1, 20}, std::nullopt).size(),
              5u + 4 * 5);
}

// Rows that pay interest alone are passed over. Principal is taken from its own column, from
// payment less interest, or from a fall in the balance: 100, 100, 90 first falls on the third row,
// so 70.00 is the answer. With no such row the result is empty.
TEST(StatementPayment, IsTheFirstPaymentThatRepaysPrincipal)
{
    EXPECT_EQ(StatementPayment(ReadStatement("payment,principal\n50,0\n1450,20\n9,9\n")), 145000);
    EXPECT_EQ(StatementPayment(ReadStatement("payment,interest\n50,50\n1450,20\n")), 145000);
    EXPECT_EQ(StatementPayment(ReadStatement("payment,balance\n50,100\n60,100\n70,90\n")), 7000);
    EXPECT_FALSE(StatementPayment(ReadStatement("payment,interest\n50,50\n")));
}

// A fake schedule: 360 monthly rows from 2027-02-01 whose interest is one cent more from
// a row that depends on the terms, except under the lender's own terms.
class FakeSchedule : public PlanRowSource {
public:
    // An offFrom of 0 means no row is off. The counter is held by reference, so it must outlive
    // the schedule, and several schedules can add to the same one.
    FakeSchedule(std::int32_t offFrom, std::int64_t& rowsRead)
        : offFrom_(offFrom), read_(rowsRead)
    {
    }
    bool Next(ReconcilePlanRow& row) override
    {
        if (period_ == 360)
            return false;
        ++period_;
        ++read_;
        row.period = period_;
        // Period 11 gives December 2027 and period 12 gives January 2028, because the division and
        // the remainder step over together.
        row.date = PlanDate{2027 + period_ / 12, 1 + period_ % 12, 1};
        // Period 17 has 50000 - 1700 = 48300 cents, or 483.00, and one cent more if it is off.
        row.interest = 50000 - 100 * period_ + (offFrom_ != 0 && period_ >= offFrom_ ? 1 : 0);
        row.payment = 150000;
        row.principal = row.payment - row.interest;
        // The balance does not follow from the principal, so an off row differs in interest and
        // principal but never in balance.
        row.balance = 10000000 - 1000 * period_;
        return true;
    }

private:
    std::int32_t period_ = 0;
    std::int32_t offFrom_;
    std::int64_t& read_;
};

// Writes the schedule that is never off as a German statement. A changedRow of 0 matches no period
// and leaves every row as it is.
std::string FakeStatement(std::int32_t changedRow)
{
    std::int64_t read = 0;
    FakeSchedule schedule(0, read);
    std::string text = "Datum;Rate;Zinsen;Tilgung;Restschuld\n";
    ReconcilePlanRow row;
    while (schedule.Next(row)) {
        // Only the written interest gains the cent. The principal stays as scheduled, so the
        // interest is the single difference in that row.
        const Cents interest = row.interest + (row.period == changedRow ? 1 : 0);
        char line[160];
        std::snprintf(line, sizeof line, "%02d.%02d.%04d;%s;%s;%s;%s\n", row.date->day,
                      row.date->month, row.date->year, CentsText(row.payment).c_str(),
                      CentsText(interest).c_str(), CentsText(row.principal).c_str(),
                      CentsText(row.balance).c_str());
        text += line;
    }
    return text;
}

class TermsSearch : public testing::Test {
protected:
    // These terms must be among the candidates: 2026-12-24 lies within the 366 days before the
    // first payment on 2027-02-01.
    const LenderTerms lenders_{LenderTerms::Rounding::HalfEven, LenderTerms::PaymentRounding::Up,
                               LenderTerms::DayCount::Actual360, PlanDate{2026, 12, 24},
                               std::nullopt};
    // GoogleTest makes a new fixture object for each test, so both counters start at zero every
    // time.
    std::int64_t rowsRead_ = 0;
    std::int32_t built_ = 0;

    PlanRowsUnderTerms Builder()
    {
        // The function captures the fixture by pointer, so it may be called only while the test is
        // running.
        return [this](const LenderTerms& terms) -> std::unique_ptr<PlanRowSource> {
            // Counted before the refusals below, so that candidates without a schedule are
            // included too.
            ++built_;
            if (terms.dayCount == LenderTerms::DayCount::ActualActual)
                return nullptr;  // as a builder says for terms the plan cannot take
            // A Failure for one candidate must not end the search; both tests expect it to go on
            // to the remaining terms.
            if (terms.dayCount == LenderTerms::DayCount::Thirty360)
                throw Failure("not with this frequency");
            // The lender's terms match every row; the others miss from a row that
            // depends on the funding day, at the latest from row 10.
            std::int32_t offFrom = 0;
            if (!(terms == lenders_))
                offFrom = terms.funded ? 1 + static_cast<std::int32_t>(
                                                 civil_days::DayNumber(*terms.funded) % 10)
                                       : 1;
            return std::make_unique<FakeSchedule>(offFrom, rowsRead_);
        };
    }
};

TEST_F(TermsSearch, FindsTheLendersTermsAmongAllCandidates)
{
    const Statement statement = ReadStatement(FakeStatement(0));
    const std::vector<LenderTerms> candidates =
        LenderTermsToTry(PlanDate{2027, 2, 1}, std::nullopt, StatementPayment(statement));
    const LenderTermsSearch search = SearchLenderTerms(statement, candidates, Builder());
    ASSERT_EQ(search.matches.size(), 1u);
    EXPECT_EQ(search.matches[0], lenders_);
    EXPECT_FALSE(search.closest);
    // Every candidate is offered to the builder, so the search does not stop at its first match.
    EXPECT_EQ(built_, static_cast<std::int32_t>(candidates.size()));
    // Each miss stops at its first differing row: far fewer rows than candidates × 360.
    EXPECT_LT(rowsRead_, static_cast<std::int64_t>(candidates.size()) * 10 + 360);
}

TEST_F(TermsSearch, OneChangedCentGivesTheClosestTermsAndTheirFirstMiss)
{
    const Statement statement = ReadStatement(FakeStatement(17));
    // The changed row 17 lies past row 10, where every other schedule has already missed. The
    // lender's terms therefore lead with 16 matching rows against at most 9.
    const LenderTermsSearch search = SearchLenderTerms(
        statement, LenderTermsToTry(PlanDate{2027, 2, 1}, std::nullopt, std::nullopt), Builder());
    EXPECT_TRUE(search.matches.empty());
    ASSERT_TRUE(search.closest);
    EXPECT_EQ(*search.closest, lenders_);
    EXPECT_EQ(search.closestMatch.rows, 16);
    ASSERT_TRUE(search.closestMatch.firstDifference);
    EXPECT_EQ(ReconcileDifferenceMessage(*search.closestMatch.firstDifference).English(),
              "row 17, interest 483.01 on the statement, 483.00 in the plan");
}

} // namespace
} // namespace tarvello
