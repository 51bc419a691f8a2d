// The US annual percentage rate and the EU annual percentage rate of charge: the worked
// figures of a 10,000 loan with a 200 fee, the times of the payments for each payment
// frequency with a funding date one period before the first payment (f = 0) and between
// periods (f > 0), roots checked against their equations by independent arithmetic, and
// the refusals.

#include "engine/annual_percentage_rate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/failures.h"
#include "engine/number_text.h"

namespace tarvello::exact {
namespace {

PlanDate D(std::int32_t y, std::int32_t m, std::int32_t d) { return PlanDate{y, m, d}; }

std::vector<PaymentRun> Runs(const std::vector<Cents>& amounts)
{
    std::vector<PaymentRun> runs;
    for (std::size_t k = 0; k < amounts.size(); ++k)
        AddPayment(runs, static_cast<std::int32_t>(k + 1), amounts[k]);
    return runs;
}

std::vector<Cents> LoanOfTenThousand(Cents last)
{
    std::vector<Cents> amounts(12, 86'757);
    amounts.back() = last;
    return amounts;
}

std::string Shown(Extended rate) { return FormatFixed(rate, 4, '.'); }

TEST(AnnualPercentageRate, MatchesTheWorkedFiguresOfALoanWithAFee)
{
    // 10,000 at 7.5 % over 12 months with a fee of 200: 867.57 a month, the last
    // payment 867.62 (periodic) or 891.01 (actual/365 from 2027-01-20 to 2027-03-01,
    // whose first period takes 40 days of interest). The borrower receives 9,800.
    CreditCost periodic{980'000, Runs(LoanOfTenThousand(86'762)), 12, std::nullopt, std::nullopt};
    EXPECT_EQ(Shown(AnnualPercentageRate(periodic)), "11.3135");
    EXPECT_EQ(Shown(AnnualPercentageRateOfCharge(periodic)), "11.9190");

    CreditCost byDay{980'000, Runs(LoanOfTenThousand(89'101)), 12, D(2027, 3, 1), D(2027, 1, 20)};
    EXPECT_EQ(Shown(AnnualPercentageRate(byDay)), "11.0227");
    EXPECT_EQ(Shown(AnnualPercentageRateOfCharge(byDay)), "11.6088");
}

TEST(AddPayment, MergesEqualPaymentsOfConsecutivePeriods)
{
    std::vector<PaymentRun> runs;
    for (std::int32_t k = 1; k <= 5; ++k)
        AddPayment(runs, k, k == 3 ? 500 : 100);
    AddPayment(runs, 7, 100);  // a gap starts a new run
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].count, 2);
    EXPECT_EQ(runs[1].amount, 500);
    EXPECT_EQ(runs[2].firstPeriod, 4);
    EXPECT_EQ(runs[2].count, 2);
    EXPECT_EQ(runs[3].firstPeriod, 7);
}

// A plan of 12 payments with an extra in period 3 and a small last payment, funded on
// a date that gives the APR's whole periods and rest days and the APRC's first times as
// worked out by hand.
struct TimesCase {
    std::int32_t perYear;
    std::optional<PlanDate> funded;  // the first payment is 2027-03-01
    std::int32_t whole;              // APR: t1
    std::int64_t restDays;           // APR: f × unit days
    std::int32_t unitDays;
    Extended t1, t2;                 // APRC: years of payments 1 and 2
};

class PaymentTimesTest : public ::testing::TestWithParam<TimesCase> {};

TEST_P(PaymentTimesTest, RootsSatisfyTheirEquations)
{
    const TimesCase& c = GetParam();
    const PlanDate first = D(2027, 3, 1);
    const std::vector<Cents> amounts = {9000, 9000, 15'000, 9000, 9000, 9000,
                                        9000, 9000, 9000,   9000, 9000, 5000};
    const Cents financed = 100'000;
    CreditCost cost{financed, Runs(amounts), c.perYear,
                    c.funded ? std::optional<PlanDate>(first) : std::nullopt, c.funded};

    if (c.funded) {
        const UnitPeriods unit = CountUnitPeriods(*c.funded, first, c.perYear);
        EXPECT_EQ(unit.whole, c.whole);
        EXPECT_EQ(unit.restDays, c.restDays);
        EXPECT_EQ(unit.unitDays, c.unitDays);
        const std::int32_t day2 = c.perYear == 24 ? 16 : 1;
        EXPECT_NEAR(YearsFromFunding(*c.funded, first, 1, c.perYear), c.t1, 1e-15L);
        EXPECT_NEAR(YearsFromFunding(*c.funded, DateOfPeriod(first, c.perYear, 2), day2,
                                     c.perYear),
                    c.t2, 1e-15L);
    }

    // The equations summed term by term with powl.
    const long double i = AnnualPercentageRate(cost) / 100 / c.perYear;
    const long double f = static_cast<long double>(c.restDays) / c.unitDays;
    long double usSum = 0;
    for (std::size_t k = 0; k < amounts.size(); ++k)
        usSum += amounts[k] / ((1 + f * i) * std::pow(1 + i, static_cast<long double>(c.whole + k)));
    EXPECT_NEAR(usSum, financed, 1e-9 * financed);
    EXPECT_GT(i, 0);

    const long double x = AnnualPercentageRateOfCharge(cost) / 100;
    long double euSum = 0;
    for (std::size_t k = 0; k < amounts.size(); ++k) {
        // Months or weeks on from payment 1 (or, with 24 a year, payment 2).
        const bool second = c.perYear == 24 && k % 2 == 1;
        const long double step = c.perYear == 24 ? (k / 2) / 12.0L : k / static_cast<long double>(c.perYear);
        const long double t = (second ? c.t2 : c.t1) + step;
        euSum += amounts[k] * std::pow(1 + x, -t);
    }
    EXPECT_NEAR(euSum, financed, 1e-9 * financed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaymentTimesTest,
    ::testing::Values(
        TimesCase{12, std::nullopt, 1, 0, 30, 1 / 12.0L, 2 / 12.0L},
        TimesCase{52, std::nullopt, 1, 0, 7, 1 / 52.0L, 2 / 52.0L},
        // Monthly: one period before, and 12 days (Jan 20 to Feb 1) before that.
        TimesCase{12, D(2027, 2, 1), 1, 0, 30, 1 / 12.0L, 2 / 12.0L},
        TimesCase{12, D(2027, 1, 20), 1, 12, 30, 1 / 12.0L + 12 / 365.0L, 2 / 12.0L + 12 / 365.0L},
        TimesCase{12, D(2026, 12, 20), 2, 12, 30, 2 / 12.0L + 12 / 365.0L, 3 / 12.0L + 12 / 365.0L},
        // Funded later than one period before: no whole period.
        TimesCase{12, D(2027, 2, 10), 0, 19, 30, 19 / 365.0L, 1 / 12.0L + 19 / 365.0L},
        // Twice a month, days 1 and 16: Feb 16 is one half month before.
        TimesCase{24, D(2027, 2, 16), 1, 0, 15, 13 / 365.0L, 1 / 12.0L},
        TimesCase{24, D(2027, 2, 10), 1, 6, 15, 19 / 365.0L, 1 / 12.0L + 6 / 365.0L},
        // Every two weeks and weekly.
        TimesCase{26, D(2027, 2, 15), 1, 0, 14, 2 / 52.0L, 4 / 52.0L},
        TimesCase{26, D(2027, 2, 10), 1, 5, 14, 2 / 52.0L + 5 / 365.0L, 4 / 52.0L + 5 / 365.0L},
        TimesCase{52, D(2027, 2, 22), 1, 0, 7, 1 / 52.0L, 2 / 52.0L},
        TimesCase{52, D(2027, 2, 20), 1, 2, 7, 1 / 52.0L + 2 / 365.0L, 2 / 52.0L + 2 / 365.0L},
        // Quarterly, across a year boundary.
        TimesCase{4, D(2026, 12, 1), 1, 0, 90, 3 / 12.0L, 6 / 12.0L},
        TimesCase{4, D(2026, 11, 15), 1, 16, 90, 3 / 12.0L + 16 / 365.0L,
                  6 / 12.0L + 16 / 365.0L}));

TEST(YearsFromFunding, CountsALeapDayInTheRestDays)
{
    // Feb 20 to Mar 1, 2028 holds Feb 29: 10 days over 366.
    EXPECT_NEAR(YearsFromFunding(D(2028, 2, 20), D(2028, 4, 1), 1, 12), 1 / 12.0L + 10 / 366.0L,
                1e-15L);
    EXPECT_NEAR(YearsFromFunding(D(2028, 2, 28), D(2028, 3, 8), 8, 52), 1 / 52.0L + 2 / 366.0L,
                1e-15L);
    EXPECT_NEAR(YearsFromFunding(D(2028, 3, 1), D(2028, 3, 10), 10, 52), 1 / 52.0L + 2 / 365.0L,
                1e-15L);
}

TEST(AnnualPercentageRate, IsZeroWhenThePaymentsRepayExactlyAndAboveWithAFee)
{
    // A loan of 1,200 at 0 %: 12 × 100. Without a fee the rates are 0; with a fee of 20
    // (1,180 financed) both are above 0.
    CreditCost cost{120'000, Runs(std::vector<Cents>(12, 10'000)), 12, std::nullopt, std::nullopt};
    EXPECT_EQ(AnnualPercentageRate(cost), 0);
    EXPECT_EQ(AnnualPercentageRateOfCharge(cost), 0);
    cost.financed = 118'000;
    EXPECT_GT(AnnualPercentageRate(cost), 3);
    EXPECT_GT(AnnualPercentageRateOfCharge(cost), 3);
}

TEST(AnnualPercentageRate, RefusesPlansWithoutARate)
{
    const struct {
        Cents financed;
        std::vector<Cents> amounts;
        const char* message;
    } cases[] = {
        {120'001, std::vector<Cents>(12, 10'000), kNoAnnualPercentageRate},
        {100, std::vector<Cents>(12, 10'000), kAnnualPercentageRateTooHigh},
    };
    for (const auto& c : cases) {
        const CreditCost cost{c.financed, Runs(c.amounts), 12, std::nullopt, std::nullopt};
        for (auto rate : {AnnualPercentageRate, AnnualPercentageRateOfCharge}) {
            try {
                rate(cost);
                ADD_FAILURE() << c.message;
            } catch (const Failure& failure) {
                EXPECT_STREQ(failure.what(), c.message);
            }
        }
    }
    EXPECT_THROW(AnnualPercentageRate(CreditCost{0, {}, 12, std::nullopt, std::nullopt}),
                 std::invalid_argument);
}

} // namespace
} // namespace tarvello::exact
