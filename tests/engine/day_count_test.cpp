// Interest by the day: the date one period before the first payment, the year fraction
// of a period under each day count (month ends, leap days, a year boundary), the 30/360
// rules of an odd first period, the interest at funding and the funding date's checks.

#include "engine/day_count.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/exact_payment.h"

namespace tarvello::exact {
namespace {

// Checks the calendar and day-count arithmetic against dates, fractions and cents worked out by
// hand. Two table-driven suites share FractionCase: one counts a period between payments, the
// other a first period that starts at the funding date. The interest tests build on this, one
// passing such a fraction to PeriodInterest, the other letting InterestAtFunding find the days
// itself. The last test looks at which funding dates and payment frequencies are refused, and with
// which message. The tests share no changing state, so they can run in any order.
PlanDate D(std::int32_t y, std::int32_t m, std::int32_t d) { return PlanDate{y, m, d}; }

std::string Text(const PlanDate& date) { return FormatPlanDate(date); }

TEST(PaymentDateBefore, FollowsThePlansDateRuleBack)
{
    // At 12, 4, 2 and 1 payments a year the rule steps back whole months and cuts the day to the
    // month's length: 31 May 2027 less three months is 28 February. At 24 it moves half a month,
    // so 10 March goes back to 25 February, and 14 March would reach the 29th and is cut to the
    // 28th. At 26 and 52 it steps back exactly 14 and 7 days, through the leap day in 2024.
    const struct {
        PlanDate first;
        std::int32_t perYear;
        PlanDate before;
    } cases[] = {
        {D(2027, 3, 31), 12, D(2027, 2, 28)},  {D(2024, 3, 31), 12, D(2024, 2, 29)},
        {D(2027, 1, 15), 12, D(2026, 12, 15)}, {D(2027, 5, 31), 4, D(2027, 2, 28)},
        {D(2027, 8, 31), 2, D(2027, 2, 28)},   {D(2028, 2, 29), 1, D(2027, 2, 28)},
        {D(2027, 3, 14), 24, D(2027, 2, 28)},  {D(2027, 3, 10), 24, D(2027, 2, 25)},
        {D(2027, 1, 1), 24, D(2026, 12, 16)},  {D(2027, 1, 5), 26, D(2026, 12, 22)},
        {D(2027, 1, 5), 52, D(2026, 12, 29)},  {D(2024, 3, 1), 52, D(2024, 2, 23)},
    };
    // Comparing the formatted dates makes a failed case print both as readable text.
    for (const auto& c : cases)
        EXPECT_EQ(Text(PaymentDateBefore(c.first, c.perYear)), Text(c.before))
            << Text(c.first) << " " << c.perYear;
    // Day 0 is no calendar date, and 6 is not an accepted frequency although it divides the year
    // into whole months.
    EXPECT_THROW(PaymentDateBefore(D(2027, 3, 0), 12), std::invalid_argument);
    EXPECT_THROW(PaymentDateBefore(D(2027, 3, 1), 6), std::invalid_argument);
}

TEST(Calendar, DayNumbersRoundTripAcrossLeapDaysAndCenturies)
{
    // A round trip alone would still pass if both directions made the same leap-year mistake, so
    // the differences below pin the calendar itself.
    for (const PlanDate& date : {D(1970, 1, 1), D(2000, 2, 29), D(2100, 3, 1), D(1, 1, 1),
                                 D(9999, 12, 31), D(2024, 12, 31)})
        EXPECT_EQ(Text(DateOfDayNumber(DayNumber(date))), Text(date));
    EXPECT_EQ(DaysBetween(D(2100, 2, 28), D(2100, 3, 1)), 1);  // 2100 is no leap year
    EXPECT_EQ(DaysBetween(D(2000, 2, 28), D(2000, 3, 1)), 2);
    // 11 days to 31 January, 28 through February and 1 more make 40, the count the funding cases
    // below rely on.
    EXPECT_EQ(DaysBetween(D(2027, 1, 20), D(2027, 3, 1)), 40);
}

// The initializers are positional, so a new field has to go in the same place in every case. The
// numerator and denominator are the expected result.
struct FractionCase {
    DayCount count;
    PlanDate from, to;
    std::int32_t perYear;
    std::int64_t numerator, denominator;
};

// The fixture is empty and serves only to give the suite its own name and parameter type.
class PeriodYearFractionTest : public ::testing::TestWithParam<FractionCase> {};

TEST_P(PeriodYearFractionTest, CountsThePeriodsDays)
{
    const FractionCase& c = GetParam();
    const Fraction f = PeriodYearFraction(c.count, c.from, c.to, c.perYear);
    // Braces do not shield commas from the preprocessor; the outer parentheses keep the expected
    // Fraction a single macro argument.
    EXPECT_EQ(f, (Fraction{c.numerator, c.denominator}))
        << f.numerator << "/" << f.denominator;
}

// The first day of a period counts and the last does not. From 15 December 2023 that gives 17 days
// to the year's end, then 14 in January: 17/365 + 14/366 = 11332/133590. For the same reason the
// single day from 31 December 2024 falls wholly in the leap year.
INSTANTIATE_TEST_SUITE_P(
    Cases, PeriodYearFractionTest,
    ::testing::Values(
        // Regular periods: the periodic and the 30/360 counts ignore the calendar.
        FractionCase{DayCount::kPeriodic, D(2024, 1, 31), D(2024, 2, 29), 12, 1, 12},
        FractionCase{DayCount::k30_360, D(2024, 1, 31), D(2024, 2, 29), 12, 1, 12},
        FractionCase{DayCount::k30E_360, D(2027, 2, 28), D(2027, 3, 31), 12, 1, 12},
        FractionCase{DayCount::k30_360, D(2027, 1, 10), D(2027, 1, 25), 24, 1, 24},
        FractionCase{DayCount::kActual365, D(2024, 1, 31), D(2024, 2, 29), 12, 29, 365},
        FractionCase{DayCount::kActual360, D(2024, 1, 31), D(2024, 2, 29), 12, 29, 360},
        FractionCase{DayCount::kActual365, D(2026, 12, 22), D(2027, 1, 5), 26, 14, 365},
        // Actual/actual: a leap February, an ordinary one, and a year boundary where
        // 17 days of 2023 count 1/365 and 14 days of 2024 count 1/366.
        FractionCase{DayCount::kActualActual, D(2024, 2, 15), D(2024, 3, 15), 12, 29, 366},
        FractionCase{DayCount::kActualActual, D(2023, 2, 28), D(2023, 3, 31), 12, 31, 365},
        FractionCase{DayCount::kActualActual, D(2023, 12, 15), D(2024, 1, 15), 12,
                     17 * 366 + 14 * 365, 365 * 366},
        FractionCase{DayCount::kActualActual, D(2024, 12, 31), D(2025, 1, 1), 52, 1, 366}));

// Here the start may lie anywhere before the payment, so 30/360 has to count days instead of
// taking one period.
class FirstPeriodYearFractionTest : public ::testing::TestWithParam<FractionCase> {};

TEST_P(FirstPeriodYearFractionTest, CountsFromTheFundingDate)
{
    const FractionCase& c = GetParam();
    const Fraction f = FirstPeriodYearFraction(c.count, c.from, c.to, c.perYear);
    EXPECT_EQ(f, (Fraction{c.numerator, c.denominator}))
        << f.numerator << "/" << f.denominator;
}

// Days in 30/360 are 30 × months + D2 - D1. From 20 January to 1 March that is 60 + 1 - 20 = 41.
// From 28 February to 30 April, 30/360 raises D1 to 30 and gets 60, while 30E/360 keeps 28 and
// gets 62.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstPeriodYearFractionTest,
    ::testing::Values(
        // Exactly one period before: a regular period.
        FractionCase{DayCount::k30_360, D(2027, 2, 1), D(2027, 3, 1), 12, 30, 360},
        FractionCase{DayCount::k30_360, D(2027, 2, 28), D(2027, 3, 31), 12, 30, 360},
        // 40 days of calendar: 41 days of 30/360 (January counts 30).
        FractionCase{DayCount::k30_360, D(2027, 1, 20), D(2027, 3, 1), 12, 41, 360},
        FractionCase{DayCount::k30E_360, D(2027, 1, 20), D(2027, 3, 1), 12, 41, 360},
        FractionCase{DayCount::kActual365, D(2027, 1, 20), D(2027, 3, 1), 12, 40, 365},
        FractionCase{DayCount::kPeriodic, D(2027, 1, 20), D(2027, 3, 1), 12, 1, 12},
        // A D1 of 31 is 30 in both.
        FractionCase{DayCount::k30_360, D(2027, 1, 31), D(2027, 3, 15), 12, 45, 360},
        FractionCase{DayCount::k30E_360, D(2027, 1, 31), D(2027, 3, 15), 12, 45, 360},
        // The last day of February is 30 in 30/360 only; a D2 of 31 follows it.
        FractionCase{DayCount::k30_360, D(2027, 2, 28), D(2027, 4, 30), 12, 60, 360},
        FractionCase{DayCount::k30E_360, D(2027, 2, 28), D(2027, 4, 30), 12, 62, 360},
        FractionCase{DayCount::k30_360, D(2024, 2, 29), D(2024, 4, 15), 12, 45, 360},
        FractionCase{DayCount::k30E_360, D(2024, 2, 29), D(2024, 4, 15), 12, 46, 360},
        FractionCase{DayCount::k30_360, D(2027, 2, 28), D(2027, 5, 31), 4, 90, 360},
        // A D2 of 31 stays in 30/360 when D1 is below 30; 30E/360 makes it 30.
        FractionCase{DayCount::k30_360, D(2027, 1, 15), D(2027, 3, 31), 12, 76, 360},
        FractionCase{DayCount::k30E_360, D(2027, 1, 15), D(2027, 3, 31), 12, 75, 360},
        // Across a year boundary.
        FractionCase{DayCount::k30_360, D(2026, 12, 31), D(2027, 2, 15), 12, 45, 360},
        FractionCase{DayCount::kActualActual, D(2023, 12, 1), D(2024, 1, 15), 12,
                     31 * 366 + 14 * 365, 365 * 366}));

TEST(InterestByTheDay, FortyDaysFromFundingAtActual365)
{
    // 10,000 at 7.5 % from 2027-01-20 to 2027-03-01: 40 days, 82.19.
    const Fraction days =
        FirstPeriodYearFraction(DayCount::kActual365, D(2027, 1, 20), D(2027, 3, 1), 12);
    // Amounts are in cents: 1,000,000 × 0.075 × 40 / 365 = 8219.178, rounded to 8219.
    EXPECT_EQ(PeriodInterest(1'000'000, ExactRate{75'000'000'000}, days, RoundingRule::kHalfUp),
              8219);
}

TEST(InterestAtFunding, ChargesTheDaysBeforeARegularFirstPeriod)
{
    // The rate is scaled so that 10,000,000,000 is 1 %. The half-cent case below works out as
    // 18,250 × 0.01 × 1 / 365 = 0.5 cents, the tie on which the two rounding rules part.
    const ExactRate rate{75'000'000'000};  // 7.5 %
    // 12 days from 2027-01-20 to 2027-02-01: 10,000 × 7.5 % × 12 / 365 = 24.657...
    EXPECT_EQ(InterestAtFunding(1'000'000, rate, D(2027, 1, 20), D(2027, 3, 1), 12,
                                RoundingRule::kHalfUp),
              2466);
    // Funded one period before, or later: nothing at funding.
    EXPECT_EQ(InterestAtFunding(1'000'000, rate, D(2027, 2, 1), D(2027, 3, 1), 12,
                                RoundingRule::kHalfUp),
              0);
    // 182.50 × 1 % × 1 / 365 = half a cent exactly.
    for (const auto& [rule, cents] : {std::pair{RoundingRule::kHalfUp, 1},
                                      std::pair{RoundingRule::kHalfEven, 0}})
        EXPECT_EQ(InterestAtFunding(18'250, ExactRate{10'000'000'000}, D(2027, 1, 31),
                                    D(2027, 3, 1), 12, rule),
                  cents);
}

TEST(CheckFunding, RefusesFundingDatesOutsideTheRules)
{
    // Each limit is tried on both sides, against a first payment on 1 March 2027. The periodic
    // count accepts funding up to one period before, which is 1 February at 12 a year and 16
    // February at 24. Counts by the day also allow a shorter first period, but not funding on the
    // payment date itself.
    const struct {
        DayCount count;
        PlanDate funded;
        std::int32_t perYear;
        const char* message;  // empty: accepted
    } cases[] = {
        {DayCount::kPeriodic, D(2027, 2, 1), 12, ""},
        {DayCount::kPeriodic, D(2027, 1, 20), 12, ""},
        {DayCount::kPeriodic, D(2027, 2, 2), 12, kFundedAfterOnePeriod},
        {DayCount::kPeriodic, D(2027, 2, 16), 24, ""},
        {DayCount::kPeriodic, D(2027, 2, 17), 24, kFundedAfterOnePeriod},
        {DayCount::kActual365, D(2027, 2, 2), 12, ""},
        {DayCount::kActual365, D(2027, 3, 1), 12, kFundedNotBeforeFirstPayment},
        {DayCount::kActual360, D(2027, 3, 2), 12, kFundedNotBeforeFirstPayment},
        {DayCount::k30_360, D(2026, 2, 28), 12, ""},  // 366 days before
        {DayCount::k30_360, D(2026, 2, 27), 12, kFundedTooEarly},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckFunding(c.count, c.funded, D(2027, 3, 1), c.perYear).English(),
                  c.message)
            << Text(c.funded);

    // Periods of 14 or 7 days are no whole fraction of a month, so both 30/360 counts refuse them,
    // while an actual count takes them.
    EXPECT_EQ(CheckDayCount(DayCount::k30_360, 26).English(), kDayCountNeeds30360Frequency);
    EXPECT_EQ(CheckDayCount(DayCount::k30E_360, 52).English(), kDayCountNeeds30360Frequency);
    for (std::int32_t perYear : {1, 2, 4, 12, 24})
        EXPECT_TRUE(CheckDayCount(DayCount::k30E_360, perYear).Empty());
    EXPECT_TRUE(CheckDayCount(DayCount::kActual365, 52).Empty());
}

} // namespace
} // namespace tarvello::exact
