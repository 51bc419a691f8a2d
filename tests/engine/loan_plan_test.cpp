// The loan planner: its schedule rules against hand-checked schedules, the identity
// with the mortgage schedule, months and years, the entry checks and the CSV bytes.

#include "engine/loan_plan.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/failures.h"
#include "engine/mortgage.h"
#include "engine/number_text.h"

namespace tarvello {
namespace {

std::string Money(double value) { return FormatFixed(value, 2, '.'); }
std::string Money(Cents cents) { return FormatCents(cents, '.'); }

void SetLoan(LoanPlanInputs& inputs, const MortgageTerms& loan)
{
    const LoanPlanInputs plan = PlanOfMortgage(loan);
    inputs.principal = plan.principal;
    inputs.rate = plan.rate;
    inputs.months = plan.months;
    inputs.perYear = plan.perYear;
}

std::string RowText(const PlanRow& row)
{
    return Money(row.payment) + " " + Money(row.extra) + " " + Money(row.interest) + " " +
           Money(row.principal) + " " + Money(row.balance) + " " + Money(row.interestToDate) +
           " " + Money(row.principalToDate);
}

// Expected schedules worked out independently in exact decimal arithmetic.
struct PlanCase {
    const char* name;
    MortgageTerms loan;
    double extra;
    std::int32_t extraFrom;
    std::vector<LumpSum> lumps;
    bool recast;
    const char* regularPayment;
    const char* finalRegularPayment;
    std::int32_t payments;
    const char* totalPaid;
    const char* totalInterest;
    std::int32_t basePayments;
    const char* baseTotalInterest;
    // payment, extra, interest, principal, balance, interest and principal to date
    std::vector<const char*> rows;
};

const PlanCase kPlanCases[] = {
    {"extra_from_3", {1000, 12, 12, 1}, 100, 3, {}, false,
     "88.85", "88.85", 7, "1043.07", "43.07", 12, "66.19",
     {
         "88.85 0.00 10.00 78.85 921.15 10.00 78.85",
         "88.85 0.00 9.21 79.64 841.51 19.21 158.49",
         "188.85 100.00 8.42 180.43 661.08 27.63 338.92",
         "188.85 100.00 6.61 182.24 478.84 34.24 521.16",
         "188.85 100.00 4.79 184.06 294.78 39.03 705.22",
         "188.85 100.00 2.95 185.90 108.88 41.98 891.12",
         "109.97 21.12 1.09 108.88 0.00 43.07 1000.00",
     }},
    {"two_lumps_one_period", {1000, 12, 12, 1}, 0, 1, {{2, 100}, {2, 50.5}}, false,
     "88.85", "88.85", 11, "1051.20", "51.20", 12, "66.19",
     {
         "88.85 0.00 10.00 78.85 921.15 10.00 78.85",
         "239.35 150.50 9.21 230.14 691.01 19.21 308.99",
         "88.85 0.00 6.91 81.94 609.07 26.12 390.93",
         "88.85 0.00 6.09 82.76 526.31 32.21 473.69",
         "88.85 0.00 5.26 83.59 442.72 37.47 557.28",
         "88.85 0.00 4.43 84.42 358.30 41.90 641.70",
         "88.85 0.00 3.58 85.27 273.03 45.48 726.97",
         "88.85 0.00 2.73 86.12 186.91 48.21 813.09",
         "88.85 0.00 1.87 86.98 99.93 50.08 900.07",
         "88.85 0.00 1.00 87.85 12.08 51.08 987.92",
         "12.20 0.00 0.12 12.08 0.00 51.20 1000.00",
     }},
    {"lump_last_period", {1000, 12, 12, 1}, 0, 1, {{12, 500}}, false,
     "88.85", "88.85", 12, "1066.19", "66.19", 12, "66.19",
     {
         "88.85 0.00 10.00 78.85 921.15 10.00 78.85",
         "88.85 0.00 9.21 79.64 841.51 19.21 158.49",
         "88.85 0.00 8.42 80.43 761.08 27.63 238.92",
         "88.85 0.00 7.61 81.24 679.84 35.24 320.16",
         "88.85 0.00 6.80 82.05 597.79 42.04 402.21",
         "88.85 0.00 5.98 82.87 514.92 48.02 485.08",
         "88.85 0.00 5.15 83.70 431.22 53.17 568.78",
         "88.85 0.00 4.31 84.54 346.68 57.48 653.32",
         "88.85 0.00 3.47 85.38 261.30 60.95 738.70",
         "88.85 0.00 2.61 86.24 175.06 63.56 824.94",
         "88.85 0.00 1.75 87.10 87.96 65.31 912.04",
         "88.84 0.00 0.88 87.96 0.00 66.19 1000.00",
     }},
    {"lump_beyond_balance", {1000, 12, 12, 1}, 0, 1, {{3, 5000}}, false,
     "88.85", "88.85", 3, "1027.63", "27.63", 12, "66.19",
     {
         "88.85 0.00 10.00 78.85 921.15 10.00 78.85",
         "88.85 0.00 9.21 79.64 841.51 19.21 158.49",
         "849.93 761.08 8.42 841.51 0.00 27.63 1000.00",
     }},
    {"recast", {1000, 12, 12, 1}, 0, 1, {{4, 500}}, true,
     "88.85", "23.50", 12, "1043.42", "43.42", 12, "66.19",
     {
         "88.85 0.00 10.00 78.85 921.15 10.00 78.85",
         "88.85 0.00 9.21 79.64 841.51 19.21 158.49",
         "88.85 0.00 8.42 80.43 761.08 27.63 238.92",
         "588.85 500.00 7.61 581.24 179.84 35.24 820.16",
         "23.50 0.00 1.80 21.70 158.14 37.04 841.86",
         "23.50 0.00 1.58 21.92 136.22 38.62 863.78",
         "23.50 0.00 1.36 22.14 114.08 39.98 885.92",
         "23.50 0.00 1.14 22.36 91.72 41.12 908.28",
         "23.50 0.00 0.92 22.58 69.14 42.04 930.86",
         "23.50 0.00 0.69 22.81 46.33 42.73 953.67",
         "23.50 0.00 0.46 23.04 23.29 43.19 976.71",
         "23.52 0.00 0.23 23.29 0.00 43.42 1000.00",
     }},
    {"recast_rate0", {1000, 0, 12, 1}, 0, 1, {{4, 500.01}}, true,
     "83.33", "20.83", 12, "1000.00", "0.00", 12, "0.00",
     {
         "83.33 0.00 0.00 83.33 916.67 0.00 83.33",
         "83.33 0.00 0.00 83.33 833.34 0.00 166.66",
         "83.33 0.00 0.00 83.33 750.01 0.00 249.99",
         "583.34 500.01 0.00 583.34 166.67 0.00 833.33",
         "20.83 0.00 0.00 20.83 145.84 0.00 854.16",
         "20.83 0.00 0.00 20.83 125.01 0.00 874.99",
         "20.83 0.00 0.00 20.83 104.18 0.00 895.82",
         "20.83 0.00 0.00 20.83 83.35 0.00 916.65",
         "20.83 0.00 0.00 20.83 62.52 0.00 937.48",
         "20.83 0.00 0.00 20.83 41.69 0.00 958.31",
         "20.83 0.00 0.00 20.83 20.86 0.00 979.14",
         "20.86 0.00 0.00 20.86 0.00 0.00 1000.00",
     }},
    {"rate0", {1000, 0, 12, 1}, 0, 1, {}, false,
     "83.33", "83.33", 12, "1000.00", "0.00", 12, "0.00",
     {
         "83.33 0.00 0.00 83.33 916.67 0.00 83.33",
         "83.33 0.00 0.00 83.33 833.34 0.00 166.66",
         "83.33 0.00 0.00 83.33 750.01 0.00 249.99",
         "83.33 0.00 0.00 83.33 666.68 0.00 333.32",
         "83.33 0.00 0.00 83.33 583.35 0.00 416.65",
         "83.33 0.00 0.00 83.33 500.02 0.00 499.98",
         "83.33 0.00 0.00 83.33 416.69 0.00 583.31",
         "83.33 0.00 0.00 83.33 333.36 0.00 666.64",
         "83.33 0.00 0.00 83.33 250.03 0.00 749.97",
         "83.33 0.00 0.00 83.33 166.70 0.00 833.30",
         "83.33 0.00 0.00 83.33 83.37 0.00 916.63",
         "83.37 0.00 0.00 83.37 0.00 0.00 1000.00",
     }},
    {"rate0_extra_twice_a_month", {1000, 0, 6, 2}, 50, 1, {}, false,
     "83.33", "83.33", 8, "1000.00", "0.00", 12, "0.00",
     {
         "133.33 50.00 0.00 133.33 866.67 0.00 133.33",
         "133.33 50.00 0.00 133.33 733.34 0.00 266.66",
         "133.33 50.00 0.00 133.33 600.01 0.00 399.99",
         "133.33 50.00 0.00 133.33 466.68 0.00 533.32",
         "133.33 50.00 0.00 133.33 333.35 0.00 666.65",
         "133.33 50.00 0.00 133.33 200.02 0.00 799.98",
         "133.33 50.00 0.00 133.33 66.69 0.00 933.31",
         "66.69 0.00 0.00 66.69 0.00 0.00 1000.00",
     }},
    {"extra_twice_a_month", {5000, 6, 12, 2}, 25, 5, {}, false,
     "214.91", "214.91", 22, "5146.46", "146.46", 24, "157.75",
     {
         "214.91 0.00 12.50 202.41 4797.59 12.50 202.41",
         "214.91 0.00 11.99 202.92 4594.67 24.49 405.33",
         "214.91 0.00 11.49 203.42 4391.25 35.98 608.75",
         "214.91 0.00 10.98 203.93 4187.32 46.96 812.68",
         "239.91 25.00 10.47 229.44 3957.88 57.43 1042.12",
         "239.91 25.00 9.89 230.02 3727.86 67.32 1272.14",
         "239.91 25.00 9.32 230.59 3497.27 76.64 1502.73",
         "239.91 25.00 8.74 231.17 3266.10 85.38 1733.90",
         "239.91 25.00 8.17 231.74 3034.36 93.55 1965.64",
         "239.91 25.00 7.59 232.32 2802.04 101.14 2197.96",
         "239.91 25.00 7.01 232.90 2569.14 108.15 2430.86",
         "239.91 25.00 6.42 233.49 2335.65 114.57 2664.35",
         "239.91 25.00 5.84 234.07 2101.58 120.41 2898.42",
         "239.91 25.00 5.25 234.66 1866.92 125.66 3133.08",
         "239.91 25.00 4.67 235.24 1631.68 130.33 3368.32",
         "239.91 25.00 4.08 235.83 1395.85 134.41 3604.15",
         "239.91 25.00 3.49 236.42 1159.43 137.90 3840.57",
         "239.91 25.00 2.90 237.01 922.42 140.80 4077.58",
         "239.91 25.00 2.31 237.60 684.82 143.11 4315.18",
         "239.91 25.00 1.71 238.20 446.62 144.82 4553.38",
         "239.91 25.00 1.12 238.79 207.83 145.94 4792.17",
         "208.35 0.00 0.52 207.83 0.00 146.46 5000.00",
     }},
};

class PlanRules : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanRules, FollowsTheScheduleRules)
{
    const PlanCase& c = GetParam();
    LoanPlanInputs inputs;
    SetLoan(inputs, c.loan);
    inputs.extra = c.extra;
    inputs.extraFrom = c.extraFrom;
    inputs.lumps = c.lumps;
    inputs.recast = c.recast;
    const LoanPlan plan = BuildLoanPlan(inputs);

    ASSERT_EQ(plan.RowCount(), static_cast<std::int32_t>(c.rows.size()));
    for (std::int32_t i = 0; i < plan.RowCount(); ++i)
        EXPECT_EQ(RowText(plan.Row(i)), c.rows[static_cast<std::size_t>(i)]) << "period " << i + 1;

    const PlanSummary& s = plan.Summary();
    EXPECT_EQ(Money(s.regularPayment), c.regularPayment);
    EXPECT_EQ(Money(s.finalRegularPayment), c.finalRegularPayment);
    EXPECT_EQ(s.payments, c.payments);
    EXPECT_EQ(s.lastPayment, plan.Row(plan.RowCount() - 1).payment);
    EXPECT_EQ(Money(s.totalPaid), c.totalPaid);
    EXPECT_EQ(Money(s.totalInterest), c.totalInterest);
    EXPECT_EQ(s.basePayments, c.basePayments);
    EXPECT_EQ(Money(s.baseTotalInterest), c.baseTotalInterest);
    EXPECT_EQ(s.paymentsSaved, c.basePayments - c.payments);
    EXPECT_EQ(Money(s.interestSaved),
              Money(ConvertReal(c.baseTotalInterest, '.') - ConvertReal(c.totalInterest, '.')));
}

INSTANTIATE_TEST_SUITE_P(LoanPlan, PlanRules, ::testing::ValuesIn(kPlanCases),
                         [](const auto& row) { return std::string(row.param.name); });

// With no extra and no lump sum (or with ones that never take effect) the rows are
// the mortgage schedule's, bit for bit.
struct IdentityCase {
    const char* name;
    MortgageTerms loan;
    double extra;
    std::int32_t extraFrom;
    std::vector<LumpSum> lumps;
};

class MortgageIdentity : public ::testing::TestWithParam<IdentityCase> {};

TEST_P(MortgageIdentity, RowsAreTheMortgageRowsBitForBit)
{
    const IdentityCase& c = GetParam();
    const MortgageSchedule mortgage = BuildMortgageSchedule(c.loan);
    LoanPlanInputs inputs;
    SetLoan(inputs, c.loan);
    inputs.extra = c.extra;
    inputs.extraFrom = c.extraFrom;
    inputs.lumps = c.lumps;
    inputs.recast = true;
    const LoanPlan plan = BuildLoanPlan(inputs);

    auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    ASSERT_EQ(plan.RowCount(), static_cast<std::int32_t>(mortgage.rows.size()));
    for (std::int32_t i = 0; i < plan.RowCount(); ++i) {
        const PlanRow row = plan.Row(i);
        const MortgageRow& expected = mortgage.rows[static_cast<std::size_t>(i)];
        ASSERT_TRUE(same(row.payment, expected.payment) && same(row.interest, expected.interest) &&
                    same(row.principal, expected.amortized) &&
                    same(row.balance, expected.balance) &&
                    Money(row.interestToDate) == Money(expected.interestToDate) &&
                    Money(row.principalToDate) == Money(expected.amortizedToDate))
            << "period " << i + 1;
        EXPECT_EQ(row.extra, 0) << "period " << i + 1;
    }
    const PlanSummary& s = plan.Summary();
    EXPECT_TRUE(same(s.regularPayment, mortgage.regularPayment));
    EXPECT_TRUE(same(s.finalRegularPayment, mortgage.regularPayment));
    EXPECT_TRUE(same(s.lastPayment, mortgage.lastPayment));
    EXPECT_EQ(Money(s.totalPaid), Money(mortgage.totalPayments));
    EXPECT_EQ(s.basePayments, s.payments);
    EXPECT_EQ(s.paymentsSaved, 0);
    EXPECT_EQ(s.interestSaved, 0);
}

const IdentityCase kIdentityCases[] = {
    {"ThirtyYears", {100000, 6, 360, 1}, 0, 1, {}},
    {"LastPaymentBelowRegular", {1000, 12, 12, 1}, 0, 1, {}},
    {"EndsEarly", {1700, 24, 360, 1}, 0, 1, {}},
    {"TwiceAMonth", {200000, 5.5, 300, 2}, 0, 1, {}},
    {"NegativeRate", {100000, -3, 240, 1}, 0, 1, {}},
    {"LongTerm", {250000, 7.25, 20000, 2}, 0, 1, {}},
    // Changes that never take effect: an extra from after the end, a lump in period N
    // (which repays the balance and carries no extra) and one after the end.
    {"ExtraAfterTheEnd", {100000, 6, 360, 1}, 100, 361, {}},
    {"LumpsAtAndAfterTheEnd", {100000, 6, 360, 1}, 0, 1, {{360, 5000}, {400, 1}}},
};

INSTANTIATE_TEST_SUITE_P(LoanPlan, MortgageIdentity, ::testing::ValuesIn(kIdentityCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Rows are recomputed from checkpoints; reading them singly, in one pass and in blocks
// that straddle checkpoints must give the same bits, recasts and lump sums included.
TEST(LoanPlan, RowsReadAnyWayAreTheSame)
{
    LoanPlanInputs inputs;
    SetLoan(inputs, {100000, 6.5, 360, 2});
    inputs.extra = 20;
    inputs.extraFrom = 30;
    inputs.lumps = {{31, 1000}, {32, 500}, {32, 250}, {64, 3000}, {65, 10}, {200, 7000}};
    inputs.recast = true;
    const LoanPlan plan = BuildLoanPlan(inputs);
    const std::int32_t count = plan.RowCount();
    ASSERT_GT(count, 3 * kPlanCheckpointInterval);

    std::vector<PlanRow> onePass(static_cast<std::size_t>(count));
    plan.ReadRows(0, count, onePass.data());
    std::vector<PlanRow> blocks(static_cast<std::size_t>(count));
    for (std::int32_t first = 0; first < count; first += 45)
        plan.ReadRows(first, std::min(45, count - first), blocks.data() + first);

    for (std::int32_t i = count - 1; i >= 0; --i) {
        const PlanRow single = plan.Row(i);
        const auto at = static_cast<std::size_t>(i);
        EXPECT_EQ(std::memcmp(&single, &onePass[at], sizeof single), 0) << "period " << i + 1;
        EXPECT_EQ(std::memcmp(&single, &blocks[at], sizeof single), 0) << "period " << i + 1;
    }
    EXPECT_EQ(onePass.back().payment, plan.Summary().lastPayment);
    EXPECT_EQ(onePass.back().interestToDate, plan.Summary().totalInterest);
    EXPECT_EQ(onePass.back().balance, 0);
    // The regular payment fell with each recast and the rows show it.
    EXPECT_LT(plan.Summary().finalRegularPayment, plan.Summary().regularPayment);
    EXPECT_EQ(Money(onePass[199].extra), Money(7020.0));
}

TEST(LoanPlan, ExtraAndRecastExamples)
{
    LoanPlanInputs extra;
    SetLoan(extra, {100000, 6, 360, 1});
    extra.extra = 100;
    const PlanSummary s = BuildLoanPlan(extra).Summary();
    EXPECT_EQ(s.payments, 252);
    EXPECT_EQ(s.paymentsSaved, 108);
    EXPECT_EQ(Money(s.baseTotalInterest), "115838.42");
    EXPECT_EQ(Money(s.interestSaved), "39900.40");

    LoanPlanInputs recast;
    SetLoan(recast, {100000, 6, 360, 1});
    recast.lumps = {{12, 10000}};
    recast.recast = true;
    const PlanSummary r = BuildLoanPlan(recast).Summary();
    EXPECT_EQ(Money(r.regularPayment), "599.55");
    EXPECT_EQ(Money(r.finalRegularPayment), "538.85");
    EXPECT_EQ(r.payments, 360);
    EXPECT_EQ(Money(r.interestSaved), "11123.79");

    // Without recast the same lump shortens the term instead.
    recast.recast = false;
    const PlanSummary k = BuildLoanPlan(recast).Summary();
    EXPECT_EQ(Money(k.finalRegularPayment), "599.55");
    EXPECT_LT(k.payments, 360);
    EXPECT_GT(k.interestSaved, r.interestSaved);
}

TEST(LoanPlan, RoundsAmountsToWholeCents)
{
    LoanPlanInputs inputs;
    SetLoan(inputs, {1000, 12, 12, 1});
    inputs.extra = 100.004;
    inputs.extraFrom = 3;
    inputs.lumps = {{2, 100.005}};  // the double lies just below the half
    const LoanPlan plan = BuildLoanPlan(inputs);
    EXPECT_EQ(plan.Inputs().extra, 100.0);
    EXPECT_EQ(plan.Inputs().lumps[0].amount, 100.0);
    EXPECT_EQ(Money(plan.Row(1).extra), "100.00");
    EXPECT_EQ(RowText(plan.Row(2)), "188.85 100.00 7.42 181.43 560.08 26.63 439.92");
}

TEST(LoanPlan, MonthsAndCalendarYears)
{
    LoanPlanInputs inputs;
    SetLoan(inputs, {1000, 12, 12, 1});
    inputs.start = PlanDate{2026, 7, 0};
    const LoanPlan plan = BuildLoanPlan(inputs);
    EXPECT_EQ(*plan.RowDate(0), (PlanDate{2026, 7, 0}));
    EXPECT_EQ(*plan.RowDate(5), (PlanDate{2026, 12, 0}));
    EXPECT_EQ(*plan.RowDate(6), (PlanDate{2027, 1, 0}));
    EXPECT_EQ(*plan.Summary().payoffDate, (PlanDate{2027, 6, 0}));
    EXPECT_EQ(*plan.Summary().basePayoffDate, (PlanDate{2027, 6, 0}));

    const std::vector<PlanYear>& years = plan.Years();
    ASSERT_EQ(years.size(), 2u);
    EXPECT_EQ(years[0].year, 2026);
    EXPECT_EQ(years[0].firstPeriod, 1);
    EXPECT_EQ(years[0].lastPeriod, 6);
    EXPECT_EQ(Money(years[0].interest), "48.02");
    EXPECT_EQ(Money(years[0].principal), "485.08");
    EXPECT_EQ(Money(years[0].balance), "514.92");
    EXPECT_EQ(years[1].year, 2027);
    EXPECT_EQ(years[1].firstPeriod, 7);
    EXPECT_EQ(years[1].lastPeriod, 12);
    EXPECT_EQ(Money(years[1].interest), "18.17");
    EXPECT_EQ(Money(years[1].principal), "514.92");
    EXPECT_EQ(plan.YearOfRow(5), 0);
    EXPECT_EQ(plan.YearOfRow(6), 1);
    EXPECT_EQ(plan.BaseYears().size(), 2u);
}

TEST(LoanPlan, TwoPaymentsAMonthShareTheirMonthAndLoanYearsWithoutAStart)
{
    LoanPlanInputs inputs;
    SetLoan(inputs, {5000, 6, 12, 2});
    inputs.extra = 25;
    inputs.extraFrom = 5;
    inputs.start = PlanDate{2026, 12, 0};
    const LoanPlan dated = BuildLoanPlan(inputs);
    EXPECT_EQ(*dated.RowDate(0), (PlanDate{2026, 12, 0}));
    EXPECT_EQ(*dated.RowDate(1), (PlanDate{2026, 12, 0}));
    EXPECT_EQ(*dated.RowDate(2), (PlanDate{2027, 1, 0}));
    EXPECT_EQ(*dated.Summary().payoffDate, (PlanDate{2027, 10, 0}));   // 22 rows
    EXPECT_EQ(*dated.Summary().basePayoffDate, (PlanDate{2027, 11, 0}));
    ASSERT_EQ(dated.Years().size(), 2u);
    EXPECT_EQ(dated.Years()[0].lastPeriod, 2);
    EXPECT_EQ(dated.Years()[1].firstPeriod, 3);
    EXPECT_EQ(dated.YearOfRow(1), 0);
    EXPECT_EQ(dated.YearOfRow(2), 1);

    inputs.start.reset();
    const LoanPlan undated = BuildLoanPlan(inputs);
    EXPECT_FALSE(undated.RowDate(0));
    EXPECT_FALSE(undated.Summary().payoffDate);
    ASSERT_EQ(undated.Years().size(), 1u);
    EXPECT_EQ(undated.Years()[0].year, 1);
    EXPECT_EQ(undated.Years()[0].lastPeriod, 22);
    EXPECT_EQ(Money(undated.Years()[0].interest), "146.46");
    EXPECT_EQ(Money(undated.Years()[0].extra), "425.00");
}

TEST(LoanPlan, FailuresCarryTheirMessages)
{
    auto message = [](const LoanPlanInputs& inputs) -> std::string {
        try {
            BuildLoanPlan(inputs);
        } catch (const Failure& failure) {
            return failure.what();
        }
        return "built";
    };
    auto with = [](MortgageTerms loan) {
        LoanPlanInputs inputs;
        SetLoan(inputs, loan);
        return inputs;
    };
    EXPECT_EQ(message(with({1000, 0, 12, 1})), "built");
    EXPECT_EQ(message(with({1000, 6, 0, 1})), "Invalid Term of Loan");
    EXPECT_EQ(message(with({1000, 6, 500001, 1})), "Invalid Term of Loan");
    EXPECT_EQ(message(with({1000, 6, 12, 3})), kInvalidPaymentsPerYear);
    EXPECT_EQ(message(with({1000, -1200, 12, 1})), kDivisionByZeroMessage);
    // Amounts beyond the planner's range, at rate 0 as at any other.
    EXPECT_EQ(message(with({1e300, 0, 12, 1})), kInvalidPrincipal);
    EXPECT_EQ(message(with({1e300, 6, 12, 1})), kInvalidPrincipal);

    // The mortgage of these terms grows until its cents overflow; the planner refuses
    // it as too large to keep its cents.
    LoanPlanInputs growing = with({100929949995, 92, 1212, 2});
    EXPECT_EQ(message(growing), kPlanTooLarge);
    growing.extra = 1;
    EXPECT_EQ(message(growing), kPlanTooLarge);

    LoanPlanInputs bad = with({1000, 6, 12, 1});
    bad.extra = -1;
    EXPECT_EQ(message(bad), kInvalidExtraPayment);
    bad = with({1000, 6, 12, 1});
    bad.extraFrom = 0;
    EXPECT_EQ(message(bad), kInvalidExtraFrom);
    bad = with({1000, 6, 12, 1});
    bad.lumps = {{0, 10}};
    EXPECT_EQ(message(bad), kInvalidLumpPeriod);
    bad.lumps = {{1, 0}};
    EXPECT_EQ(message(bad), kInvalidLumpAmount);
    bad.lumps = {{1, 0.004}};  // 0 in whole cents
    EXPECT_EQ(message(bad), kInvalidLumpAmount);
    bad = with({1000, 6, 12, 1});
    bad.start = PlanDate{2026, 13, 0};
    EXPECT_EQ(message(bad), kInvalidStartDate);
}

TEST(LoanPlanEntries, ReadsAmountsToCentsAndMonths)
{
    EXPECT_EQ(ReadPlanAmount("100.005", '.'), 100.0);     // nearest double lies below the half
    EXPECT_EQ(ReadPlanAmount("0.125", '.'), 0.12);        // ties to even
    EXPECT_EQ(ReadPlanAmount("12,345", ','), 12.35);      // 12.345 lies just above the half
    EXPECT_THROW(ReadPlanAmount("ten", '.'), ConversionFailure);
    EXPECT_THROW(ReadPlanAmount("1e300", '.'), ArithmeticFailure);

    EXPECT_EQ(ParsePlanDate("2026-01"), (PlanDate{2026, 1, 0}));
    EXPECT_EQ(ParsePlanDate("9999-12"), (PlanDate{9999, 12, 0}));
    for (const char* bad : {"", "2026-1", "2026-00", "2026-13", "0000-05", "26-05", "2026/05",
                            " 2026-05", "2026-0a"})
        EXPECT_FALSE(ParsePlanDate(bad)) << bad;
    EXPECT_EQ(FormatPlanDate({2026, 3, 0}), "2026-03");
    EXPECT_EQ(FormatPlanDate({12025, 11, 0}), "12025-11");
}

struct EntryCase {
    PlanEntryTexts texts;
    PlanField field;
    std::int32_t row;
    const char* message;
};

PlanEntryTexts Entries(const char* principal, const char* rate, const char* months,
                       const char* perMonth, const char* extra = "", const char* extraFrom = "",
                       std::vector<PlanEntryTexts::Lump> lumps = {}, const char* start = "")
{
    PlanEntryTexts texts;
    texts.principal = principal;
    texts.rate = rate;
    texts.months = months;
    texts.perMonth = perMonth;
    texts.extra = extra;
    texts.extraFrom = extraFrom;
    texts.lumps = std::move(lumps);
    texts.start = start;
    return texts;
}

TEST(LoanPlanEntries, ChecksReportTheFirstFailingFieldWithItsMessage)
{
    const EntryCase cases[] = {
        {Entries("100000", "6", "360", "1"), PlanField::None, -1, ""},
        {Entries("100000", "0", "360", "1", "100", "2", {{"12", "5000"}, {"", ""}}, "2026-05"),
         PlanField::None, -1, ""},
        // The mortgage's checks and messages, then its conversions, field by field.
        {Entries("", "6", "360", "1"), PlanField::Principal, -1, "Invalid Principal Value"},
        {Entries("100000", "100", "360", "1"), PlanField::Rate, -1, "Invalid Interest Rate"},
        {Entries("100000", "6", "500001", "1"), PlanField::Months, -1, "Invalid Term of Loan"},
        {Entries("100000", "6", "360", "3"), PlanField::PerMonth, -1,
         "Number of payment per month should be 1 or 2"},
        {Entries("1x", "6", "360", "1"), PlanField::Principal, -1,
         "'1x' is not a valid floating point value"},
        {Entries("100000", "six", "360", "1"), PlanField::Rate, -1,
         "'six' is not a valid floating point value"},
        {Entries("100000", "6", "360", "one"), PlanField::PerMonth, -1,
         "'one' is not a valid integer value"},
        {Entries("100000", "6", "12.5", "1"), PlanField::Months, -1,
         "'12.5' is not a valid integer value"},
        {Entries("1e400", "6", "360", "1"), PlanField::Principal, -1, kInvalidPrincipal},
        // The planner's own entries.
        {Entries("100000", "6", "360", "1", "-1"), PlanField::Extra, -1, kInvalidExtraPayment},
        {Entries("100000", "6", "360", "1", "lots"), PlanField::Extra, -1,
         "'lots' is not a valid floating point value"},
        {Entries("100000", "6", "360", "1", "1e300"), PlanField::Extra, -1, kInvalidExtraPayment},
        {Entries("100000", "6", "360", "1", "", "0"), PlanField::ExtraFrom, -1, kInvalidExtraFrom},
        {Entries("100000", "6", "360", "1", "", "1.5"), PlanField::ExtraFrom, -1,
         "'1.5' is not a valid integer value"},
        {Entries("100000", "6", "360", "1", "", "", {{"1", "10"}, {"0", "10"}}),
         PlanField::LumpPeriod, 1, kInvalidLumpPeriod},
        {Entries("100000", "6", "360", "1", "", "", {{"", "10"}}), PlanField::LumpPeriod, 0,
         kInvalidLumpPeriod},
        {Entries("100000", "6", "360", "1", "", "", {{"3", ""}}), PlanField::LumpAmount, 0,
         kInvalidLumpAmount},
        {Entries("100000", "6", "360", "1", "", "", {{"3", "0.004"}}), PlanField::LumpAmount, 0,
         kInvalidLumpAmount},
        {Entries("100000", "6", "360", "1", "", "", {}, "2026-13"), PlanField::Start, -1,
         kStartDateDoesNotExist},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.message);
        const PlanCheck check = CheckPlanEntries(c.texts, '.');
        EXPECT_EQ(check.field, c.field);
        EXPECT_EQ(check.row, c.row);
        EXPECT_EQ(check.message, c.message);
    }
    EXPECT_EQ(CheckPlanEntries(Entries("", "6", "360", "1"), '.').kind, MessageKind::Information);

    const LoanPlanInputs inputs = ReadPlanEntries(
        Entries("1000,5", "6", "12", "2", "10,005", "3", {{"2", "1"}, {"", ""}, {"2", "2,5"}},
                "2026-05"),
        ',');
    EXPECT_EQ(inputs.principal, 1000.5);
    EXPECT_EQ(inputs.perYear, 24);
    EXPECT_EQ(inputs.extra, 10.01);  // 10.005 lies just above the half
    EXPECT_EQ(inputs.extraFrom, 3);
    ASSERT_EQ(inputs.lumps.size(), 2u);
    EXPECT_EQ(inputs.lumps[1].amount, 2.5);
    EXPECT_EQ(inputs.start, (PlanDate{2026, 5, 0}));
}

class StringSink : public ByteSink {
public:
    void Write(const char* data, std::size_t size) override { bytes.append(data, size); }
    std::string bytes;
};

TEST(LoanPlanCsv, WritesTheScheduleInBothDialects)
{
    LoanPlanInputs inputs;
    SetLoan(inputs, {1000, 12, 3, 1});
    inputs.lumps = {{2, 100}};
    inputs.start = PlanDate{2026, 12, 0};
    const LoanPlan plan = BuildLoanPlan(inputs);

    StringSink standard;
    WritePlanCsv(plan, CsvDialect::Standard, standard);
    EXPECT_EQ(standard.bytes,
              "period,date,payment,extra,interest,principal,balance,interest_to_date,"
              "principal_to_date\r\n"
              "1,2026-12,340.02,0.00,10.00,330.02,669.98,10.00,330.02\r\n"
              "2,2027-01,440.02,100.00,6.70,433.32,236.66,16.70,763.34\r\n"
              "3,2027-02,239.03,0.00,2.37,236.66,0.00,19.07,1000.00\r\n");

    StringSink semicolon;
    WritePlanCsv(plan, CsvDialect::Semicolon, semicolon);
    EXPECT_EQ(semicolon.bytes,
              "period;date;payment;extra;interest;principal;balance;interest_to_date;"
              "principal_to_date\r\n"
              "1;2026-12;340,02;0,00;10,00;330,02;669,98;10,00;330,02\r\n"
              "2;2027-01;440,02;100,00;6,70;433,32;236,66;16,70;763,34\r\n"
              "3;2027-02;239,03;0,00;2,37;236,66;0,00;19,07;1000,00\r\n");

    // Without a start month the date is empty.
    inputs.start.reset();
    StringSink undated;
    WritePlanCsv(BuildLoanPlan(inputs), CsvDialect::Standard, undated);
    EXPECT_NE(undated.bytes.find("\r\n1,,340.02,0.00,"), std::string::npos);
}

TEST(LoanPlanCsv, WritesANamedFileWhole)
{
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/tarvello-plan-csv-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    const std::string name = (folder / "plan.csv").string();
    {
        std::ofstream earlier(name, std::ios::binary);
        earlier << "an earlier, longer file that the plan replaces completely\n";
    }
    LoanPlanInputs inputs;
    SetLoan(inputs, {1000, 12, 3, 1});
    const LoanPlan plan = BuildLoanPlan(inputs);
    WritePlanCsvFile(plan, CsvDialect::Semicolon, name);

    StringSink expected;
    WritePlanCsv(plan, CsvDialect::Semicolon, expected);
    std::ifstream written(name, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(written)),
                            std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, expected.bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    try {
        WritePlanCsvFile(plan, CsvDialect::Standard, (folder / "missing" / "plan.csv").string());
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const FileFailure& failure) {
        EXPECT_EQ(std::string(failure.what()).rfind("Cannot write ", 0), 0u) << failure.what();
    }
    fs::remove_all(folder);
}

TEST(LoanPlanCsv, AmountsMatchTheFormatterAtHalvesAndSigns)
{
    // The writer formats amounts from their bits; over a long schedule its digits must
    // be FormatFixed's, row by row.
    LoanPlanInputs inputs;
    SetLoan(inputs, {123456.78, 7.125, 600, 2});
    inputs.extra = 33.33;
    const LoanPlan plan = BuildLoanPlan(inputs);
    StringSink sink;
    WritePlanCsv(plan, CsvDialect::Standard, sink);
    std::string expected = std::string(kPlanCsvHeader) + "\r\n";
    for (std::int32_t i = 0; i < plan.RowCount(); ++i) {
        const PlanRow r = plan.Row(i);
        expected += std::to_string(i + 1) + ",";
        for (double v : {r.payment, r.extra, r.interest, r.principal, r.balance})
            expected += "," + Money(v);
        for (Cents v : {r.interestToDate, r.principalToDate})
            expected += "," + Money(v);
        expected += "\r\n";
    }
    EXPECT_EQ(sink.bytes, expected);
}

} // namespace
} // namespace tarvello
