// The loan planner: its schedule rules against hand-checked schedules, the identity
// with the mortgage schedule, months and years, the entry checks and the CSV bytes.

#include "engine/loan_plan.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/failures.h"
#include "engine/mortgage.h"
#include "engine/number_text.h"
#include "tests/engine/plan_texts_support.h"

namespace tarvello {
namespace {

// The overload is picked by the argument's type: a double is an amount in whole units, a Cents
// value counts hundredths. Both give two decimals with a dot, so a plan's double fields and its
// Cents totals can be compared with the same literal strings. Keep expected arguments typed, as in
// Money(7020.0) further down.
std::string Money(double value) { return FormatFixed(value, 2, '.'); }
std::string Money(Cents cents) { return FormatCents(cents, '.'); }

// Goes through PlanOfMortgage so that the planner gets the loan in its own terms: the fourth
// member of MortgageTerms counts payments a month and becomes perYear, so 2 a month ends up as 24
// a year. Just the four loan fields are overwritten; extras, lump sums, recast and start set
// earlier or later by a test stay as they are.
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
    // Principal, yearly rate in percent, months, payments a month. {1000, 12, 12, 1} charges 1 % a
    // month, so the first interest is 10.00; {5000, 6, 12, 2} makes 24 payments at 0.25 %, so it
    // starts with 12.50.
    MortgageTerms loan;
    double extra;
    // Payment number, counted from 1, with which the extra begins. With 3, rows 0 and 1 show an
    // extra of 0.00 and row 2 is the first to show 100.00.
    std::int32_t extraFrom;
    // Pairs of payment number, counted from 1, and amount. Two entries may name the same payment;
    // their amounts are then added, as 100 and 50.5 become the 150.50 of payment 2.
    std::vector<LumpSum> lumps;
    // When true, a lump sum lowers the regular payment for the payments that remain instead of
    // ending the loan sooner.
    bool recast;
    const char* regularPayment;
    // The regular payment in force at the end. It differs from regularPayment in the recast cases,
    // for example 23.50 after 88.85, and equals it where recast is off.
    const char* finalRegularPayment;
    std::int32_t payments;
    const char* totalPaid;
    const char* totalInterest;
    // Payment count and interest of the same loan without extra and lump sums; the savings in the
    // summary are measured against these two.
    std::int32_t basePayments;
    const char* baseTotalInterest;
    // payment, extra, interest, principal, balance, interest and principal to date
    std::vector<const char*> rows;
};

// The last payment takes the balance plus its interest, and an extra or lump sum is cut to what is
// owed. In extra_from_3 the end is 108.88 + 1.09 = 109.97, so the extra shrinks from 100.00 to
// 21.12. In lump_beyond_balance, 841.51 + 8.42 = 849.93 leaves 761.08 of the 5000. In recast,
// 179.84 over the 8 payments left at 1 % gives 23.50. At rate 0, eleven payments of 83.33 make
// 916.63 and the twelfth is 83.37.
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

// The fixture holds no state; it exists to tie the test body to PlanCase, so a new schedule is
// tested by adding an entry to the table.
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

    // This has to be an ASSERT: the loop below indexes c.rows with the plan's own row count and
    // would read past the end of the vector if the plan had more rows than expected.
    ASSERT_EQ(plan.RowCount(), static_cast<std::int32_t>(c.rows.size()));
    // Rows are counted from 0 and payments from 1, hence the i + 1 in the failure text. The text
    // comparison covers the running totals as well, so one wrong cent shows in its own row and in
    // the totals of the rows after it.
    for (std::int32_t i = 0; i < plan.RowCount(); ++i)
        EXPECT_EQ(RowText(plan.Row(i)), c.rows[static_cast<std::size_t>(i)]) << "period " << i + 1;

    const PlanSummary& s = plan.Summary();
    EXPECT_EQ(Money(s.regularPayment), c.regularPayment);
    EXPECT_EQ(Money(s.finalRegularPayment), c.finalRegularPayment);
    EXPECT_EQ(s.payments, c.payments);
    // An exact comparison of two doubles from the plan itself: the summary must carry the very
    // value of the last row, not a second calculation that agrees to the cent.
    EXPECT_EQ(s.lastPayment, plan.Row(plan.RowCount() - 1).payment);
    EXPECT_EQ(Money(s.totalPaid), c.totalPaid);
    EXPECT_EQ(Money(s.totalInterest), c.totalInterest);
    EXPECT_EQ(s.basePayments, c.basePayments);
    EXPECT_EQ(Money(s.baseTotalInterest), c.baseTotalInterest);
    EXPECT_EQ(s.paymentsSaved, c.basePayments - c.payments);
    // The expected saving is derived from the two literal totals. Their difference as doubles may
    // carry a binary remainder, so it is formatted to two decimals before comparing: 66.19 less
    // 43.07 has to read 23.12.
    EXPECT_EQ(Money(s.interestSaved),
              Money(ConvertReal(c.baseTotalInterest, '.') - ConvertReal(c.totalInterest, '.')));
}

// The case name becomes part of the test's name, so GoogleTest needs it to be unique within this
// instantiation and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(LoanPlan, PlanRules, ::testing::ValuesIn(kPlanCases),
                         [](const auto& row) { return std::string(row.param.name); });

// With no extra and no lump sum (or with ones that never take effect) the rows are
// the mortgage schedule's, bit for bit.
struct IdentityCase {
    const char* name;
    MortgageTerms loan;
    // The extra, its first payment and the lump sums are there for changes that must have no
    // effect on the rows. A case whose change does take effect does not belong in this table.
    double extra;
    std::int32_t extraFrom;
    std::vector<LumpSum> lumps;
};

class MortgageIdentity : public ::testing::TestWithParam<IdentityCase> {};

// Builds the schedule twice, once with BuildMortgageSchedule and once with BuildLoanPlan, and
// compares the doubles by their bytes. Equal text would not be enough: a last-bit difference in a
// balance can turn a later interest amount the other way when it is rounded to cents.
TEST_P(MortgageIdentity, RowsAreTheMortgageRowsBitForBit)
{
    const IdentityCase& c = GetParam();
    const MortgageSchedule mortgage = BuildMortgageSchedule(c.loan);
    LoanPlanInputs inputs;
    SetLoan(inputs, c.loan);
    inputs.extra = c.extra;
    inputs.extraFrom = c.extraFrom;
    inputs.lumps = c.lumps;
    // Recast is switched on to show that it does nothing by itself. As no lump sum takes effect in
    // these cases, the regular payment must not be worked out again, which the check of
    // finalRegularPayment below confirms.
    inputs.recast = true;
    const LoanPlan plan = BuildLoanPlan(inputs);

    // memcmp is stricter than ==: it tells 0.0 from -0.0, and it would accept two NaNs of the same
    // bits, which == would not.
    auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // The loop indexes mortgage.rows by the plan's row count, so unequal lengths have to end the
    // test here.
    ASSERT_EQ(plan.RowCount(), static_cast<std::int32_t>(mortgage.rows.size()));
    for (std::int32_t i = 0; i < plan.RowCount(); ++i) {
        const PlanRow row = plan.Row(i);
        const MortgageRow& expected = mortgage.rows[static_cast<std::size_t>(i)];
        // Payment, interest, principal and balance are held to the bit. The running totals go
        // through Money instead, because the plan keeps them as Cents, so what can be compared is
        // their value in cents. An ASSERT stops at the first period that differs; the later ones
        // would mostly repeat the same difference.
        ASSERT_TRUE(same(row.payment, expected.payment) && same(row.interest, expected.interest) &&
                    same(row.principal, expected.amortized) &&
                    same(row.balance, expected.balance) &&
                    Money(row.interestToDate) == Money(expected.interestToDate) &&
                    Money(row.principalToDate) == Money(expected.amortizedToDate))
            << "period " << i + 1;
        // Checked apart from the bits above, since the mortgage row has no counterpart for it in
        // this comparison. It matters for the cases with a late extra or lump sum, where a change
        // wrongly carried into the schedule would show up here.
        EXPECT_EQ(row.extra, 0) << "period " << i + 1;
    }
    const PlanSummary& s = plan.Summary();
    EXPECT_TRUE(same(s.regularPayment, mortgage.regularPayment));
    EXPECT_TRUE(same(s.finalRegularPayment, mortgage.regularPayment));
    EXPECT_TRUE(same(s.lastPayment, mortgage.lastPayment));
    EXPECT_EQ(Money(s.totalPaid), Money(mortgage.totalPayments));
    // A plan without effective changes is its own base, so both counts agree and both savings are
    // exactly 0, not just 0.00 after formatting.
    EXPECT_EQ(s.basePayments, s.payments);
    EXPECT_EQ(s.paymentsSaved, 0);
    EXPECT_EQ(s.interestSaved, 0);
}

// EndsEarly works through cent rounding: at 2 % a month the first interest on 1700 is 34.00 and
// the payment of about 34.0273 is rounded to 34.03. The small surplus in each payment compounds,
// and the balance is gone before payment 360. LongTerm asks for 20000 months with two payments
// each, which is 40000 periods, so small differences have plenty of rows in which to appear.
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
    // 360 months at two payments a month make 720 payments before the changes. The extra starts at
    // 30, shortly before the first lump sum, so neighbouring rows differ in what has to be carried
    // from one to the next.
    LoanPlanInputs inputs;
    SetLoan(inputs, {100000, 6.5, 360, 2});
    inputs.extra = 20;
    inputs.extraFrom = 30;
    // The periods are bunched as 31, 32 and 64, 65, and period 32 has two entries that add up to
    // 750. Together with recast this changes the balance and the regular payment in adjacent rows,
    // which is where a row rebuilt from a stored state would go wrong first.
    inputs.lumps = {{31, 1000}, {32, 500}, {32, 250}, {64, 3000}, {65, 10}, {200, 7000}};
    inputs.recast = true;
    const LoanPlan plan = BuildLoanPlan(inputs);
    const std::int32_t count = plan.RowCount();
    // Guards the point of the test: with three intervals or fewer, the blocks and single reads
    // would cross too few checkpoints. If the interval is raised, the loan here has to become
    // longer.
    ASSERT_GT(count, 3 * kPlanCheckpointInterval);

    std::vector<PlanRow> onePass(static_cast<std::size_t>(count));
    plan.ReadRows(0, count, onePass.data());
    std::vector<PlanRow> blocks(static_cast<std::size_t>(count));
    // Blocks of 45 rows; the last one is cut to what is left, so that ReadRows is not asked for
    // rows past the end and does not write past the end of the vector.
    for (std::int32_t first = 0; first < count; first += 45)
        plan.ReadRows(first, std::min(45, count - first), blocks.data() + first);

    // Going backwards makes each single read ask for a row before the previous one, so an answer
    // cannot depend on state carried forward from the last call.
    for (std::int32_t i = count - 1; i >= 0; --i) {
        const PlanRow single = plan.Row(i);
        const auto at = static_cast<std::size_t>(i);
        // Compares the whole object, so each field counts to the last bit. This relies on PlanRow
        // having no padding bytes; a new field that introduces some would make equal rows compare
        // as different.
        EXPECT_EQ(std::memcmp(&single, &onePass[at], sizeof single), 0) << "period " << i + 1;
        EXPECT_EQ(std::memcmp(&single, &blocks[at], sizeof single), 0) << "period " << i + 1;
    }
    // The last row and the summary have to agree exactly: the final payment, the interest total,
    // and a balance of 0 with no remainder.
    EXPECT_EQ(onePass.back().payment, plan.Summary().lastPayment);
    EXPECT_EQ(onePass.back().interestToDate, plan.Summary().totalInterest);
    EXPECT_EQ(onePass.back().balance, 0);
    // The regular payment fell with each recast and the rows show it.
    EXPECT_LT(plan.Summary().finalRegularPayment, plan.Summary().regularPayment);
    // Index 199 is period 200, where the lump sum of 7000 meets the running extra of 20. The
    // literal is written as a double so that the overload for whole units is chosen.
    EXPECT_EQ(Money(onePass[199].extra), Money(7020.0));
}

TEST(LoanPlan, ExtraAndRecastExamples)
{
    LoanPlanInputs extra;
    SetLoan(extra, {100000, 6, 360, 1});
    // extraFrom is left at its default, and the extra counts from the start of the loan. The term
    // falls from 360 to 252 payments, which is the 108 saved.
    extra.extra = 100;
    const PlanSummary s = BuildLoanPlan(extra).Summary();
    EXPECT_EQ(s.payments, 252);
    EXPECT_EQ(s.paymentsSaved, 108);
    EXPECT_EQ(Money(s.baseTotalInterest), "115838.42");
    EXPECT_EQ(Money(s.interestSaved), "39900.40");

    LoanPlanInputs recast;
    SetLoan(recast, {100000, 6, 360, 1});
    // Payment 12 carries the lump sum, so 348 payments are left. Working the payment out again for
    // the remaining balance of 88771.99 at 0.5 % a month gives 538.85, and the loan still runs for
    // its full 360 payments.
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
    // Keeping the higher payment repays the balance faster than spreading the relief over the old
    // term, so it has to save more interest than the recast did.
    EXPECT_GT(k.interestSaved, r.interestSaved);
}

TEST(LoanPlan, RoundsAmountsToWholeCents)
{
    LoanPlanInputs inputs;
    SetLoan(inputs, {1000, 12, 12, 1});
    // Both amounts lose their fraction of a cent before the schedule is computed: 100.004 becomes
    // 100.00. Inputs() returns the rounded values, so what a caller reads back is what was used in
    // the rows.
    inputs.extra = 100.004;
    inputs.extraFrom = 3;
    inputs.lumps = {{2, 100.005}};  // the double lies just below the half
    const LoanPlan plan = BuildLoanPlan(inputs);
    EXPECT_EQ(plan.Inputs().extra, 100.0);
    EXPECT_EQ(plan.Inputs().lumps[0].amount, 100.0);
    // Row 1 is payment 2, with the lump sum; the extra begins at payment 3, so the two do not add
    // up here.
    EXPECT_EQ(Money(plan.Row(1).extra), "100.00");
    // Payment 2 leaves 741.51 (921.15 less 188.85 plus 9.21 interest). Interest on that is 7.42,
    // so 188.85 repays 181.43 and 560.08 remains. Unrounded amounts of 100.004 and 100.005 would
    // have shifted these figures by fractions of a cent.
    EXPECT_EQ(RowText(plan.Row(2)), "188.85 100.00 7.42 181.43 560.08 26.63 439.92");
}

TEST(LoanPlan, MonthsAndCalendarYears)
{
    LoanPlanInputs inputs;
    SetLoan(inputs, {1000, 12, 12, 1});
    // A day of 0 means that just the month is known. Dates then have no day either and advance by
    // whole months.
    inputs.start = PlanDate{2026, 7, 0};
    const LoanPlan plan = BuildLoanPlan(inputs);
    // RowDate gives an optional, empty without a start, so it can be dereferenced here because
    // start is set. It takes a row index from 0: row 0 is July, row 5 December, and row 6 the
    // first payment of the next year.
    EXPECT_EQ(*plan.RowDate(0), (PlanDate{2026, 7, 0}));
    EXPECT_EQ(*plan.RowDate(5), (PlanDate{2026, 12, 0}));
    EXPECT_EQ(*plan.RowDate(6), (PlanDate{2027, 1, 0}));
    EXPECT_EQ(*plan.Summary().payoffDate, (PlanDate{2027, 6, 0}));
    EXPECT_EQ(*plan.Summary().basePayoffDate, (PlanDate{2027, 6, 0}));

    const std::vector<PlanYear>& years = plan.Years();
    // An ASSERT, because years[0] and years[1] are read below. Six payments fall in 2026 and six
    // in 2027; firstPeriod and lastPeriod count payments from 1 and include both ends.
    ASSERT_EQ(years.size(), 2u);
    EXPECT_EQ(years[0].year, 2026);
    EXPECT_EQ(years[0].firstPeriod, 1);
    EXPECT_EQ(years[0].lastPeriod, 6);
    // Yearly amounts are sums over the year's own payments, and balance is what remains after its
    // last one. The first year's 48.02 and 18.17 in the second add up to the loan's 66.19, and the
    // second year repays exactly the 514.92 left by the first.
    EXPECT_EQ(Money(years[0].interest), "48.02");
    EXPECT_EQ(Money(years[0].principal), "485.08");
    EXPECT_EQ(Money(years[0].balance), "514.92");
    EXPECT_EQ(years[1].year, 2027);
    EXPECT_EQ(years[1].firstPeriod, 7);
    EXPECT_EQ(years[1].lastPeriod, 12);
    EXPECT_EQ(Money(years[1].interest), "18.17");
    EXPECT_EQ(Money(years[1].principal), "514.92");
    // YearOfRow maps a row index to an index into Years(), both from 0. It does not return the
    // calendar year.
    EXPECT_EQ(plan.YearOfRow(5), 0);
    EXPECT_EQ(plan.YearOfRow(6), 1);
    EXPECT_EQ(plan.BaseYears().size(), 2u);
}

TEST(LoanPlan, TwoPaymentsAMonthShareTheirMonthAndLoanYearsWithoutAStart)
{
    LoanPlanInputs inputs;
    // Without changes these are 24 payments; the extra of 25 from payment 5 shortens them to 22.
    // The plan and its base therefore end in different months, which lets the test tell payoffDate
    // from basePayoffDate.
    SetLoan(inputs, {5000, 6, 12, 2});
    inputs.extra = 25;
    inputs.extraFrom = 5;
    inputs.start = PlanDate{2026, 12, 0};
    const LoanPlan dated = BuildLoanPlan(inputs);
    EXPECT_EQ(*dated.RowDate(0), (PlanDate{2026, 12, 0}));
    EXPECT_EQ(*dated.RowDate(1), (PlanDate{2026, 12, 0}));
    EXPECT_EQ(*dated.RowDate(2), (PlanDate{2027, 1, 0}));
    // Two payments share a month, so 22 rows cover 11 months from December 2026 and end in October
    // 2027, while the 24 of the base cover 12 and end in November.
    EXPECT_EQ(*dated.Summary().payoffDate, (PlanDate{2027, 10, 0}));   // 22 rows
    EXPECT_EQ(*dated.Summary().basePayoffDate, (PlanDate{2027, 11, 0}));
    ASSERT_EQ(dated.Years().size(), 2u);
    EXPECT_EQ(dated.Years()[0].lastPeriod, 2);
    EXPECT_EQ(dated.Years()[1].firstPeriod, 3);
    EXPECT_EQ(dated.YearOfRow(1), 0);
    EXPECT_EQ(dated.YearOfRow(2), 1);

    // Without a start there are no calendar years. The schedule is then split into years of the
    // loan, numbered from 1, of 24 payments each at this frequency; 22 rows fit into a single one.
    inputs.start.reset();
    const LoanPlan undated = BuildLoanPlan(inputs);
    EXPECT_FALSE(undated.RowDate(0));
    EXPECT_FALSE(undated.Summary().payoffDate);
    ASSERT_EQ(undated.Years().size(), 1u);
    EXPECT_EQ(undated.Years()[0].year, 1);
    EXPECT_EQ(undated.Years()[0].lastPeriod, 22);
    EXPECT_EQ(Money(undated.Years()[0].interest), "146.46");
    // The extra runs from payment 5 to 21, which is 17 times 25. Payment 22 is just what is left
    // of the loan and contains no extra.
    EXPECT_EQ(Money(undated.Years()[0].extra), "425.00");
}

TEST(LoanPlan, FailuresCarryTheirMessages)
{
    // Returns the text of the Failure, or "built" when none is thrown, so accepted and refused
    // inputs can be checked with the same comparison. An exception of another kind is not caught
    // and fails the test.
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
    // -1200 % a year is -100 % a month, so one plus the rate per payment is exactly 0 and the
    // payment formula has to divide by it.
    EXPECT_EQ(message(with({1000, -1200, 12, 1})), kDivisionByZeroMessage);
    // Amounts beyond the planner's range, at rate 0 as at any other.
    EXPECT_EQ(message(with({1e300, 0, 12, 1})), kInvalidPrincipal);
    EXPECT_EQ(message(with({1e300, 6, 12, 1})), kInvalidPrincipal);

    // The mortgage of these terms grows until its cents overflow; the planner refuses
    // it as too large to keep its cents.
    LoanPlanInputs growing = with({100929949995, 92, 1212, 2});
    // 1212 months at two payments each are 2424 payments; times a principal of about 1.0e11 that
    // is about 2.4e14, well past the 1e13 that the size cases further down show as the limit.
    EXPECT_EQ(message(growing), kPlanTooLarge);
    // The answer must stay the same with an extra, even though an extra would shorten the loan:
    // the size is judged by the loan's terms.
    growing.extra = 1;
    EXPECT_EQ(message(growing), kPlanTooLarge);

    // The inputs are started afresh for a new kind of error, because a leftover bad value could be
    // reported in place of the one under test. The lump sum cases replace the whole list instead,
    // which has the same effect.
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
    // Text that is no number and a number beyond the range fail with different exception types, so
    // a caller can tell a typing error from an amount that is too large.
    EXPECT_THROW(ReadPlanAmount("ten", '.'), ConversionFailure);
    EXPECT_THROW(ReadPlanAmount("1e300", '.'), ArithmeticFailure);

    EXPECT_EQ(ParsePlanDate("2026-01"), (PlanDate{2026, 1, 0}));
    EXPECT_EQ(ParsePlanDate("9999-12"), (PlanDate{9999, 12, 0}));
    // Each text breaks the YYYY-MM shape or its ranges in one way: a month of one digit, month 00
    // or 13, year 0000, a short year, another separator, a leading space, a letter in the month.
    // The parser answers with an empty result instead of throwing.
    for (const char* bad : {"", "2026-1", "2026-00", "2026-13", "0000-05", "26-05", "2026/05",
                            " 2026-05", "2026-0a"})
        EXPECT_FALSE(ParsePlanDate(bad)) << bad;
    EXPECT_EQ(FormatPlanDate({2026, 3, 0}), "2026-03");
    // Month numbers are padded to two digits, while a year beyond 9999 is written out in full and
    // not cut to four digits.
    EXPECT_EQ(FormatPlanDate({12025, 11, 0}), "12025-11");
}

struct EntryCase {
    PlanEntryTexts texts;
    PlanField field;
    // Position in the list of lump sums, counted from 0, or -1 for a field that is not part of a
    // list. An entry form can use it to find the line at fault.
    std::int32_t row;
    const char* message;
};

// Takes the entries as typed text, with empty strings for what is left blank. perYear keeps its
// default, and the frequency comes from perMonth, as the refusal of "3" below shows.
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
    // The message serves as the trace, since these cases have no name. Field, line and text are
    // checked separately, because several cases share a message and differ just in where it
    // belongs.
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.message);
        const PlanCheck check = CheckPlanEntries(c.texts, '.');
        EXPECT_EQ(check.field, c.field);
        EXPECT_EQ(check.row, c.row);
        EXPECT_EQ(check.message.English(), c.message);
    }
    // A failed check also has a kind. An empty principal is reported as information, which
    // EntryCase has no column for.
    EXPECT_EQ(CheckPlanEntries(Entries("", "6", "360", "1"), '.').kind, MessageKind::Information);

    // The separator is passed in, so "1000,5" is read as 1000.5. The blank second line is dropped:
    // "2,5" is typed on the third line but lands at lumps[1]. Two lump sums for payment 2 stay
    // separate entries and are not merged while reading.
    const LoanPlanInputs inputs = ReadPlanEntries(
        Entries("1000,5", "6", "12", "2", "10,005", "3", {{"2", "1"}, {"", ""}, {"2", "2,5"}},
                "2026-05"),
        ',');
    EXPECT_EQ(inputs.principal, 1000.5);
    // Two payments a month are turned into 24 a year, the form in which the planner keeps the
    // frequency.
    EXPECT_EQ(inputs.perYear, 24);
    EXPECT_EQ(inputs.extra, 10.01);  // 10.005 lies just above the half
    EXPECT_EQ(inputs.extraFrom, 3);
    ASSERT_EQ(inputs.lumps.size(), 2u);
    EXPECT_EQ(inputs.lumps[1].amount, 2.5);
    EXPECT_EQ(inputs.start, (PlanDate{2026, 5, 0}));
}

// Collects the output in memory. Write appends, so it does not matter whether the writer hands
// over its bytes in one piece or in many.
class StringSink : public ByteSink {
public:
    void Write(const char* data, std::size_t size) override { bytes.append(data, size); }
    std::string bytes;
};

TEST(LoanPlanCsv, WritesTheScheduleInBothDialects)
{
    LoanPlanInputs inputs;
    // Small enough to check by hand: the payment is 340.02, the lump sum makes the second one
    // 440.02, and the third is the remaining 236.66 plus 2.37 interest, 239.03. Starting in
    // December puts a change of year into the date column.
    SetLoan(inputs, {1000, 12, 3, 1});
    inputs.lumps = {{2, 100}};
    inputs.start = PlanDate{2026, 12, 0};
    const LoanPlan plan = BuildLoanPlan(inputs);

    StringSink standard;
    WritePlanCsv(plan, CsvDialect::Standard, standard);
    // The full text is compared, so the line endings, the header and the final line break are
    // fixed too. The semicolon dialect below also writes a decimal comma, which is why its columns
    // cannot be separated by commas; the digits are the same in both.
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
    // The date column stays in place as an empty field between two commas, so the other columns
    // keep their positions with and without a start.
    EXPECT_NE(undated.bytes.find("\r\n1,,340.02,0.00,"), std::string::npos);
}

TEST(LoanPlanCsv, WritesANamedFileWhole)
{
    namespace fs = std::filesystem;
    // mkdtemp replaces the six X in place with the name it has chosen, so this has to be a
    // writable array and not a pointer to a literal.
    char pattern[] = "/tmp/tarvello-plan-csv-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    const std::string name = (folder / "plan.csv").string();
    {
        // The inner block closes the stream, and so writes the old contents out, before the plan
        // replaces the file. The text is there so that a writer that appended or kept old bytes
        // would give a different file.
        std::ofstream earlier(name, std::ios::binary);
        earlier << "an earlier, longer file that the plan replaces completely\n";
    }
    LoanPlanInputs inputs;
    SetLoan(inputs, {1000, 12, 3, 1});
    const LoanPlan plan = BuildLoanPlan(inputs);
    WritePlanCsvFile(plan, CsvDialect::Semicolon, name);

    StringSink expected;
    // The in-memory writer gives the expected bytes, so this test is about the file alone; the
    // contents are checked against literals in the test above.
    WritePlanCsv(plan, CsvDialect::Semicolon, expected);
    // Binary mode keeps the \r\n line ends from being translated on reading, so the bytes can be
    // compared one to one.
    std::ifstream written(name, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(written)),
                            std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, expected.bytes);
    // Counts the entries of the folder: the finished file must be the sole one, with no temporary
    // file left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    try {
        // The parent folder does not exist, so the write has to throw; ADD_FAILURE catches the
        // case in which it returns normally.
        WritePlanCsvFile(plan, CsvDialect::Standard, (folder / "missing" / "plan.csv").string());
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const FileFailure& failure) {
        // rfind with position 0 can match just at the start of the text, so 0 means that the
        // message begins with "Cannot write ". What follows depends on the path and the system and
        // is not compared.
        EXPECT_EQ(std::string(failure.what()).rfind("Cannot write ", 0), 0u) << failure.what();
    }
    fs::remove_all(folder);
}

TEST(LoanPlanCsv, AmountsMatchTheFormatterAtHalvesAndSigns)
{
    // The writer formats amounts from their bits; over a long schedule its digits must
    // be FormatFixed's, row by row.
    LoanPlanInputs inputs;
    // 600 months at two payments each, shortened by the extra, give a long run of varied amounts.
    // No start is set, so the date column is empty.
    SetLoan(inputs, {123456.78, 7.125, 600, 2});
    inputs.extra = 33.33;
    const LoanPlan plan = BuildLoanPlan(inputs);
    StringSink sink;
    WritePlanCsv(plan, CsvDialect::Standard, sink);
    std::string expected = std::string(kPlanCsvHeader) + "\r\n";
    for (std::int32_t i = 0; i < plan.RowCount(); ++i) {
        const PlanRow r = plan.Row(i);
        // The comma after the period and the comma put before the payment enclose the empty date
        // field, so the line starts "1,,".
        expected += std::to_string(i + 1) + ",";
        // Amounts and running totals are handled in two loops because they have different types,
        // and Money formats a double and a Cents value differently.
        for (double v : {r.payment, r.extra, r.interest, r.principal, r.balance})
            expected += "," + Money(v);
        for (Cents v : {r.interestToDate, r.principalToDate})
            expected += "," + Money(v);
        expected += "\r\n";
    }
    EXPECT_EQ(sink.bytes, expected);
}


// ---- Real loans: frequencies, compounding, acceleration, rate changes, terms ----------
//
// The figures below were worked out independently, with a decimal model of the same
// steps that rounds each one as the engine stores it (to the extended format, then to
// a double, then to cents).

LoanPlanInputs Loan(double principal, double rate, std::int32_t months, std::int32_t perYear = 12,
                    std::int32_t compounding = 0)
{
    // Sets the five loan terms and leaves the rest at its defaults, with no extra, lump sum, rate
    // change or start. A compounding of 0 means that interest is compounded with each payment.
    LoanPlanInputs inputs;
    inputs.principal = principal;
    inputs.rate = rate;
    inputs.months = months;
    inputs.perYear = perYear;
    inputs.compounding = compounding;
    return inputs;
}

// The running totals of the rows are the sums of their whole-cent amounts, and the
// summary's totals and years are those sums.
void ExpectTotalsAreSumsOfRows(const LoanPlan& plan)
{
    // Reads the schedule in one pass and adds it up again in whole cents. A failing ASSERT in this
    // helper leaves the helper but not the test that called it, so checks after the call still
    // run.
    std::vector<PlanRow> rows(static_cast<std::size_t>(plan.RowCount()));
    plan.ReadRows(0, plan.RowCount(), rows.data());
    // A double such as 88.85 is not exactly that amount, so times 100 it may land beside a whole
    // number; llrint takes the nearest. Cutting off the fraction instead could lose a cent.
    auto cents = [](double amount) { return static_cast<Cents>(std::llrint(static_cast<long double>(amount) * 100)); };
    Cents paid = 0, interest = 0, principal = 0, extra = 0;
    for (const PlanRow& row : rows) {
        paid += cents(row.payment);
        interest += cents(row.interest);
        principal += cents(row.principal);
        extra += cents(row.extra);
        // The running totals are compared in each row and not just at the end, so the failure
        // appears at the first row that drifts.
        ASSERT_EQ(row.interestToDate, interest);
        ASSERT_EQ(row.principalToDate, principal);
        // Holds in cents for a negative principal too: where a payment does not cover the
        // interest, the interest is larger than the payment and the principal makes up the
        // difference.
        ASSERT_EQ(cents(row.payment), cents(row.interest) + cents(row.principal));
    }
    const PlanSummary& s = plan.Summary();
    EXPECT_EQ(s.totalPaid, paid);
    EXPECT_EQ(s.totalInterest, interest);
    EXPECT_EQ(s.totalExtra, extra);
    EXPECT_EQ(paid, interest + principal);
    // The years are added up independently of the rows. If a payment were missing from the years
    // or counted in two of them, the sums would differ from the totals taken from the rows.
    Cents yearsPaid = 0, yearsInterest = 0, yearsPrincipal = 0, yearsExtra = 0;
    for (const PlanYear& year : plan.Years()) {
        yearsPaid += year.payment;
        yearsInterest += year.interest;
        yearsPrincipal += year.principal;
        yearsExtra += year.extra;
    }
    EXPECT_EQ(yearsPaid, paid);
    EXPECT_EQ(yearsInterest, interest);
    EXPECT_EQ(yearsPrincipal, principal);
    EXPECT_EQ(yearsExtra, extra);
}

struct RateCase {
    double rate;
    // How many times a year interest is compounded and how many times a year it is paid. A
    // compounding of 0 stands for the payment frequency itself.
    std::int32_t compounding, perYear;
    const char* expected;  // ten decimals
};

// The converted rate gives the same growth over a year: with c compoundings and P payments it is P
// × ((1 + r/c)^(c/P) − 1). For 8 % four times a year, paid yearly, 1.02 to the fourth less 1 is
// 8.243216 %. For 5 % twice a year, paid monthly, the sixth root of 1.025 gives 4.9486985582 %.
TEST(LoanPlanRates, RateAtAFrequencyIsTheEquivalentRate)
{
    const RateCase cases[] = {
        {5, 0, 12, "5.0000000000"},    // compounded with each payment: the rate itself
        {5, 12, 12, "5.0000000000"},   // the same frequency: the rate itself
        {5, 2, 12, "4.9486985582"},    // Canada: twice a year, paid monthly
        {5, 2, 26, "4.9432156823"},
        {5, 2, 52, "4.9408683572"},
        {6, 365, 12, "6.0145294631"},  // daily, paid monthly
        {6, 12, 26, "5.9919437215"},
        {6, 1, 12, "5.8410606784"},
        {8, 4, 1, "8.2432160000"},     // quarterly, paid yearly
        {3.5, 2, 24, "3.4722370031"},
        {-2, 2, 12, "-2.0083846228"},
        {99, 365, 52, "99.8118208861"},
        {0, 2, 12, "0.0000000000"},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " " + std::to_string(c.compounding) + " " +
                     std::to_string(c.perYear));
        EXPECT_EQ(FormatFixed(RateAtFrequency(c.rate, c.compounding, c.perYear), 10, '.'),
                  c.expected);
    }
    // Compared as doubles and not as text: when the frequencies agree, a detour through logarithm
    // and power could change the last bit, and then the plan would no longer match the mortgage
    // rows bit for bit.
    EXPECT_EQ(RateAtFrequency(5, 0, 12), 5.0);  // bit for bit
    EXPECT_EQ(RateAtFrequency(5, 12, 12), 5.0);

    // Each step is checked: ln(1 + b) of 0 and of a negative number.
    auto message = [](double rate) -> std::string {
        try {
            RateAtFrequency(rate, 2, 12);
        } catch (const Failure& failure) {
            return failure.what();
        }
        return "converted";
    };
    // Compounded twice a year, -200 % is -100 % a half-year, so the logarithm is taken of 0; -300
    // % makes it the logarithm of -0.5. The two cases must report different messages.
    EXPECT_EQ(message(-200), kDivisionByZeroMessage);
    EXPECT_EQ(message(-300), kInvalidOperationMessage);
}

struct SummaryCase {
    const char* name;
    LoanPlanInputs inputs;
    std::int32_t payments;
    // Expected amounts as text with two decimals: the regular payment, the last payment and the
    // total interest. baseInterest is the interest of the same loan without extras, lump sums or
    // acceleration.
    const char* regular;
    const char* last;
    const char* interest;
    std::int32_t basePayments;
    const char* baseInterest;
};

class PlanSummaries : public ::testing::TestWithParam<SummaryCase> {};

// Shared by the frequency and the acceleration tables. Besides the literal figures it checks what
// must hold for any plan in them: the saving is the exact difference of the two interest totals,
// the last balance is 0, and the totals are the sums of the rows.
TEST_P(PlanSummaries, MatchTheWorkedFigures)
{
    const SummaryCase& c = GetParam();
    const LoanPlan plan = BuildLoanPlan(c.inputs);
    const PlanSummary& s = plan.Summary();
    EXPECT_EQ(s.payments, c.payments);
    EXPECT_EQ(Money(s.regularPayment), c.regular);
    EXPECT_EQ(Money(s.lastPayment), c.last);
    EXPECT_EQ(Money(s.totalInterest), c.interest);
    EXPECT_EQ(s.basePayments, c.basePayments);
    EXPECT_EQ(Money(s.baseTotalInterest), c.baseInterest);
    EXPECT_EQ(s.interestSaved, s.baseTotalInterest - s.totalInterest);
    EXPECT_EQ(plan.Row(plan.RowCount() - 1).balance, 0);
    ExpectTotalsAreSumsOfRows(plan);
}

// Used with 26 or 52 payments a year; the entry checks below refuse acceleration at 12 or 24. The
// term stays given in months and is the term of the monthly loan whose payment is divided.
LoanPlanInputs Accelerated(double principal, double rate, std::int32_t months,
                           std::int32_t perYear, std::int32_t compounding = 0)
{
    LoanPlanInputs inputs = Loan(principal, rate, months, perYear, compounding);
    inputs.accelerated = true;
    return inputs;
}

// 100000 at 6 % over ten years at each frequency, compounded with each payment, twice a
// year and daily.
const SummaryCase kFrequencyCases[] = {
    {"Yearly", Loan(100000, 6, 120, 1), 10, "13586.80", "13586.74", "35867.94", 10, "35867.94"},
    {"YearlyTwiceCompounded", Loan(100000, 6, 120, 1, 2), 10, "13644.79", "13644.78", "36447.89",
     10, "36447.89"},
    {"YearlyDaily", Loan(100000, 6, 120, 1, 365), 10, "13704.92", "13704.97", "37049.25", 10,
     "37049.25"},
    {"TwiceAYear", Loan(100000, 6, 120, 2), 20, "6721.57", "6721.60", "34431.43", 20, "34431.43"},
    {"TwiceAYearCompoundedSo", Loan(100000, 6, 120, 2, 2), 20, "6721.57", "6721.60", "34431.43",
     20, "34431.43"},
    {"TwiceAYearDaily", Loan(100000, 6, 120, 2, 365), 20, "6749.69", "6749.71", "34993.82", 20,
     "34993.82"},
    {"Quarterly", Loan(100000, 6, 120, 4), 40, "3342.71", "3342.69", "33708.38", 40, "33708.38"},
    {"QuarterlyTwiceCompounded", Loan(100000, 6, 120, 4, 2), 40, "3335.95", "3335.96",
     "33438.01", 40, "33438.01"},
    {"QuarterlyDaily", Loan(100000, 6, 120, 4, 365), 40, "3349.54", "3349.36", "33981.42", 40,
     "33981.42"},
    {"Monthly", Loan(100000, 6, 120, 12), 120, "1110.21", "1109.34", "33224.33", 120, "33224.33"},
    {"MonthlyTwiceCompounded", Loan(100000, 6, 120, 12, 2), 120, "1106.51", "1106.48", "32781.17",
     120, "32781.17"},
    {"MonthlyDaily", Loan(100000, 6, 120, 12, 365), 120, "1110.93", "1111.71", "33312.38", 120,
     "33312.38"},
    {"TwiceAMonth", Loan(100000, 6, 120, 24), 240, "554.60", "553.84", "33103.24", 240,
     "33103.24"},
    {"TwiceAMonthTwiceCompounded", Loan(100000, 6, 120, 24, 2), 240, "552.57", "553.76",
     "32617.99", 240, "32617.99"},
    {"TwiceAMonthDaily", Loan(100000, 6, 120, 24, 365), 240, "554.77", "555.84", "33145.87", 240,
     "33145.87"},
    {"EveryTwoWeeks", Loan(100000, 6, 120, 26), 260, "511.90", "511.94", "33094.04", 260,
     "33094.04"},
    {"EveryTwoWeeksTwiceCompounded", Loan(100000, 6, 120, 26, 2), 260, "510.02", "509.92",
     "32605.10", 260, "32605.10"},
    {"EveryTwoWeeksDaily", Loan(100000, 6, 120, 26, 365), 260, "512.05", "511.74", "33132.69",
     260, "33132.69"},
    {"Weekly", Loan(100000, 6, 120, 52), 520, "255.84", "257.56", "33038.52", 520, "33038.52"},
    {"WeeklyTwiceCompounded", Loan(100000, 6, 120, 52, 2), 520, "254.86", "258.29", "32530.63",
     520, "32530.63"},
    {"WeeklyDaily", Loan(100000, 6, 120, 52, 365), 520, "255.88", "253.55", "33055.27", 520,
     "33055.27"},
    // Canada: 100000 at 5 % over 25 years, compounded twice a year.
    {"Canadian", Loan(100000, 5, 300, 12, 2), 300, "581.60", "584.56", "74482.96", 300,
     "74482.96"},
};

// The prefixes Frequencies and Accelerated keep the two instantiations apart. Both tables have
// cases named Weekly and EveryTwoWeeks, which would clash under one prefix.
INSTANTIATE_TEST_SUITE_P(Frequencies, PlanSummaries, ::testing::ValuesIn(kFrequencyCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Half the monthly payment every two weeks, a quarter of it every week, against the same
// loan paid every two weeks or every week without acceleration.
const SummaryCase kAcceleratedCases[] = {
    {"EveryTwoWeeks", Accelerated(200000, 6, 360, 26), 638, "599.55", "139.59", "182052.94", 780,
     "231464.06"},
    {"EveryTwoWeeksCanadian", Accelerated(100000, 5, 300, 26, 2), 559, "290.80", "129.06",
     "62395.46", 650, "74285.22"},
    {"EveryTwoWeeksRate0", Accelerated(100000, 0, 120, 26), 240, "416.67", "415.87", "0.00", 260,
     "0.00"},
    {"Weekly", Accelerated(200000, 6, 360, 52), 1274, "299.77", "233.68", "181840.89", 1560,
     "231370.30"},
    {"WeeklyCanadian", Accelerated(100000, 5, 300, 52, 2), 1116, "145.40", "137.32", "62258.32",
     1300, "74210.73"},
    {"WeeklyRate0", Accelerated(100000, 0, 120, 52), 481, "208.33", "1.60", "0.00", 520, "0.00"},
};

// The monthly payment is rounded to cents before it is divided. For 200000 at 6 % it is 1199.10;
// half is 599.55 and a quarter 299.775, which becomes 299.77. From the unrounded 1199.1011 the
// quarter would be 299.7753 and round to 299.78. The base counts are 360 months × 26 / 12 = 780
// and, every week, 1560.
INSTANTIATE_TEST_SUITE_P(Accelerated, PlanSummaries, ::testing::ValuesIn(kAcceleratedCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(LoanPlanRules, AnExtraThatStops)
{
    LoanPlanInputs inputs = Loan(100000, 6, 360);
    inputs.extra = 100;
    inputs.extraFrom = 13;
    // extraUntil is the last payment that still has the extra, so 13 to 60 are 48 payments and
    // 4800.00 in total. Rows 11 and 12 show the switch on, rows 59 and 60 the switch off, after
    // which the payment is the plain 599.55 again.
    inputs.extraUntil = 60;
    const LoanPlan plan = BuildLoanPlan(inputs);
    EXPECT_EQ(plan.Row(11).extra, 0);
    EXPECT_EQ(Money(plan.Row(12).extra), "100.00");
    EXPECT_EQ(Money(plan.Row(59).extra), "100.00");
    EXPECT_EQ(plan.Row(60).extra, 0);
    EXPECT_EQ(Money(plan.Row(60).payment), "599.55");
    const PlanSummary& s = plan.Summary();
    EXPECT_EQ(s.payments, 324);
    EXPECT_EQ(Money(s.totalInterest), "98577.72");
    EXPECT_EQ(Money(s.totalExtra), "4800.00");
    ExpectTotalsAreSumsOfRows(plan);
}

// Checks payments that carry a yearly lump sum and their neighbours that must not. The step
// between two of them is the number of payments a year, here 26, counted from the first one given
// and not from the start of the loan.
TEST(LoanPlanRules, YearlyLumpSumsComeBackEveryYear)
{
    // Every two weeks: 1000 with payment 10, 36, 62, ... and 500 with payment 3, 29, ...
    LoanPlanInputs inputs = Loan(100000, 6, 120, 26);
    inputs.yearlyLumps = {{10, 1000}, {3, 500}};
    const LoanPlan plan = BuildLoanPlan(inputs);
    for (const std::int32_t period : {3, 29, 55, 211})
        EXPECT_EQ(Money(plan.Row(period - 1).extra), "500.00") << period;
    for (const std::int32_t period : {10, 36, 62, 218})
        EXPECT_EQ(Money(plan.Row(period - 1).extra), "1000.00") << period;
    for (const std::int32_t period : {1, 2, 4, 9, 11, 28, 30, 35, 37})
        EXPECT_EQ(plan.Row(period - 1).extra, 0) << period;
    const PlanSummary& s = plan.Summary();
    EXPECT_EQ(s.payments, 224);
    EXPECT_EQ(Money(s.totalInterest), "28129.34");
    // Within the 224 payments the 1000 falls due nine times, from 10 to 218, and the 500 nine
    // times, from 3 to 211: 9000 + 4500 = 13500.
    EXPECT_EQ(Money(s.totalExtra), "13500.00");
    EXPECT_TRUE(plan.HasChanges());
    ExpectTotalsAreSumsOfRows(plan);

    // One-off and yearly lump sums of one period add up.
    inputs.lumps = {{29, 250}};
    // Row 28 is payment 29, where the yearly 500 that began at 3 meets the one-off 250.
    EXPECT_EQ(Money(BuildLoanPlan(inputs).Row(28).extra), "750.00");
}

// A yearly lump sum is the one-off lump sums of its periods: the rows are the same bit
// for bit, read in one pass or one by one.
TEST(LoanPlanRules, YearlyLumpSumsAreTheirOneOffLumpSums)
{
    LoanPlanInputs yearly = Loan(100000, 3, 120, 26);
    yearly.extra = 5;
    yearly.extraUntil = 100;
    yearly.recast = true;
    yearly.lumps = {{29, 250}};
    // The entries overlap on purpose: 3 is named twice, and the series from 3 passes through 29
    // and 55, where others begin. Payment 29 gathers 250 + 500 + 100 + 0.01 = 850.01 before the
    // extra of 5, and recast works the payment out again from the balance this leaves.
    yearly.yearlyLumps = {{10, 1000}, {3, 500}, {29, 100}, {3, 0.01}, {55, 7}};
    // Copied before the yearly list is cleared, so the two inputs agree in everything else and a
    // difference in the rows can come just from the lump sums.
    LoanPlanInputs oneOff = yearly;
    oneOff.yearlyLumps.clear();
    // 120 months at 26 payments a year make 260, the longest this loan can run, so the expansion
    // reaches as far as the plan can need. The first condition keeps a series from starting before
    // its own first payment.
    for (std::int32_t period = 1; period <= 260; ++period)
        for (const LumpSum& lump : yearly.yearlyLumps)
            if (period >= lump.period && (period - lump.period) % 26 == 0)
                oneOff.lumps.push_back({period, lump.amount});

    const LoanPlan a = BuildLoanPlan(yearly);
    const LoanPlan b = BuildLoanPlan(oneOff);
    ASSERT_EQ(a.RowCount(), b.RowCount());
    std::vector<PlanRow> rows(static_cast<std::size_t>(a.RowCount()));
    a.ReadRows(0, a.RowCount(), rows.data());
    // The yearly plan is read in two ways, singly from the end and in one pass, and both must
    // match the expanded plan. A yearly entry has to be found again from any row, not just when
    // the schedule is walked from the start.
    for (std::int32_t i = a.RowCount() - 1; i >= 0; --i) {
        const PlanRow single = a.Row(i);
        const PlanRow expected = b.Row(i);
        EXPECT_EQ(std::memcmp(&single, &expected, sizeof single), 0) << "period " << i + 1;
        EXPECT_EQ(std::memcmp(&rows[static_cast<std::size_t>(i)], &expected, sizeof single), 0)
            << "period " << i + 1;
    }
    EXPECT_EQ(a.Summary().finalRegularPayment, b.Summary().finalRegularPayment);
    EXPECT_EQ(a.Summary().totalInterest, b.Summary().totalInterest);
}

struct RateChangeCase {
    const char* name;
    // Decides what a rate change does: false works the payment out again for the payments left,
    // true keeps it and lets the length of the loan change.
    bool keepPayment;
    std::int32_t payments;
    const char* finalRegular;
    const char* last;
    const char* interest;
    // The first payment that does not cover its interest, counted from 1, or 0 when there is none.
    std::int32_t uncoveredFrom;
};

TEST(LoanPlanRules, RateChangesWithAndWithoutKeepingThePayment)
{
    const RateChangeCase cases[] = {
        // The payment is worked out afresh at each change.
        {"afresh", false, 360, "394.50", "394.86", "82669.16", 0},
        // The payment stays; at 8 % it no longer covers the interest, the balance grows
        // until 4.5 % and 0 % bring it down, and the loan ends early.
        {"kept", true, 311, "599.55", "200.71", "86061.21", 61},
    };
    for (const RateChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoanPlanInputs inputs = Loan(100000, 6, 360);
        // At payment 61 the balance is 93054.36 and a month at 8 % costs 620.36. The kept payment
        // of 599.55 falls short of that, so uncoveredFrom is 61; worked out afresh, the payment
        // rises to 718.21 and covers it.
        inputs.rateChanges = {{121, 4.5}, {61, 8}, {181, 0}};  // any order
        inputs.keepPayment = c.keepPayment;
        const LoanPlan plan = BuildLoanPlan(inputs);
        const PlanSummary& s = plan.Summary();
        EXPECT_EQ(s.payments, c.payments);
        EXPECT_EQ(Money(s.regularPayment), "599.55");
        EXPECT_EQ(Money(s.finalRegularPayment), c.finalRegular);
        EXPECT_EQ(Money(s.lastPayment), c.last);
        EXPECT_EQ(Money(s.totalInterest), c.interest);
        EXPECT_EQ(s.uncoveredFrom, c.uncoveredFrom);
        // Rate changes belong to the loan itself: they do not count as changes in the sense of
        // HasChanges, unlike the lump sums in the test above.
        EXPECT_FALSE(plan.HasChanges());
        ExpectTotalsAreSumsOfRows(plan);
        if (!c.keepPayment) {
            // Rows 60, 120 and 180 are the first payments at 8, 4.5 and 0 %. The new payment
            // applies from the very payment named in the change, and at 0 % the interest is
            // exactly 0.
            EXPECT_EQ(Money(plan.Row(60).payment), "718.21");
            EXPECT_EQ(Money(plan.Row(120).payment), "543.22");
            EXPECT_EQ(Money(plan.Row(180).payment), "394.50");
            EXPECT_EQ(plan.Row(180).interest, 0);
        }
    }
}

// With no later cut in the rate the balance keeps growing to the end. The term is not extended:
// payment 360 has to take the whole debt, 113447.01, although the regular payment is still 599.55.
TEST(LoanPlanRules, ABalloonWhenTheKeptPaymentStopsCoveringTheInterest)
{
    LoanPlanInputs inputs = Loan(100000, 6, 360);
    inputs.rateChanges = {{61, 8}};
    inputs.keepPayment = true;
    const LoanPlan plan = BuildLoanPlan(inputs);
    const PlanSummary& s = plan.Summary();
    EXPECT_EQ(s.uncoveredFrom, 61);
    EXPECT_EQ(s.payments, 360);
    EXPECT_EQ(Money(s.lastPayment), "113447.01");
    EXPECT_GT(plan.Row(100).balance, plan.Row(60).balance);
    // Row 60 is payment 61: 599.55 less 620.36 interest is -20.81, which is added to the balance.
    EXPECT_LT(plan.Row(60).principal, 0);  // the payment adds to the debt
    ExpectTotalsAreSumsOfRows(plan);
}

TEST(LoanPlanRules, InterestOnlyPaymentsThenTheRegularPayment)
{
    // A lump sum inside the interest-only payments lowers the balance the regular
    // payment is worked out for.
    LoanPlanInputs inputs = Loan(100000, 6, 360);
    // Payments 1 to 24 consist of interest alone, 100000 × 0.5 % = 500.00, so the balance does not
    // move until the lump sum in payment 12. That one becomes 10500.00, and from the next on the
    // interest is 450.00 on 90000.
    inputs.interestOnly = 24;
    inputs.lumps = {{12, 10000}};
    const LoanPlan plan = BuildLoanPlan(inputs);
    for (std::int32_t period = 1; period <= 11; ++period) {
        EXPECT_EQ(Money(plan.Row(period - 1).payment), "500.00") << period;
        EXPECT_EQ(plan.Row(period - 1).balance, 100000) << period;
    }
    EXPECT_EQ(RowText(plan.Row(11)), "10500.00 10000.00 500.00 10000.00 90000.00 6000.00 10000.00");
    // Twelve times 500 and twelve times 450 make the 11400.00 of interest to date. The 10000.00 of
    // principal is the lump sum alone.
    EXPECT_EQ(RowText(plan.Row(23)), "450.00 0.00 450.00 0.00 90000.00 11400.00 10000.00");
    EXPECT_EQ(Money(plan.Row(24).payment), "553.61");
    const PlanSummary& s = plan.Summary();
    // The summary names the payment that starts after the interest-only part, 90000 spread over
    // the 336 payments left, and not the 500.00 of the first row.
    EXPECT_EQ(Money(s.regularPayment), "553.61");
    EXPECT_EQ(s.payments, 360);
    EXPECT_EQ(Money(s.totalInterest), "107414.42");
    ExpectTotalsAreSumsOfRows(plan);

    // A rate change inside the interest-only payments: the regular payment afterwards
    // follows the new rate.
    LoanPlanInputs changed = Loan(100000, 6, 360);
    changed.interestOnly = 24;
    // The change falls in payment 13, so the interest-only payment itself moves from 500.00 to
    // 583.33. The regular payment of 679.61 is worked out at 7 % when repayment begins at payment
    // 25.
    changed.rateChanges = {{13, 7}};
    const LoanPlan changedPlan = BuildLoanPlan(changed);
    EXPECT_EQ(Money(changedPlan.Row(11).payment), "500.00");
    EXPECT_EQ(Money(changedPlan.Row(12).payment), "583.33");
    EXPECT_EQ(Money(changedPlan.Summary().regularPayment), "679.61");
    EXPECT_EQ(Money(changedPlan.Summary().totalInterest), "141347.61");
}

TEST(LoanPlanRules, TheBalanceAtTheEndOfTheTerm)
{
    // Canadian accelerated payments every two weeks with a five-year renewal term.
    LoanPlanInputs inputs = Accelerated(100000, 5, 300, 26, 2);
    // The term is given in months and turned into payments: 60 × 26 / 12 = 130. termEnd tells what
    // is still owed after that payment and the interest paid up to it; the schedule itself runs on
    // to the end of the loan.
    inputs.termMonths = 60;
    const PlanSummary s = BuildLoanPlan(inputs).Summary();
    ASSERT_TRUE(s.termEnd);
    EXPECT_EQ(s.termEnd->period, 130);
    EXPECT_EQ(Money(s.termEnd->balance), "85168.66");
    EXPECT_EQ(Money(s.termEnd->interest), "22972.66");

    // Paid off before the term ends: nothing owed, and the interest is the total.
    LoanPlanInputs early = Loan(100000, 6, 360);
    // The loan is gone after 43 payments, yet termEnd keeps its period of 120. A caller must
    // therefore not use that period as a row index without comparing it with the payment count.
    early.extra = 2000;
    early.termMonths = 120;
    const PlanSummary e = BuildLoanPlan(early).Summary();
    EXPECT_EQ(e.payments, 43);
    ASSERT_TRUE(e.termEnd);
    EXPECT_EQ(e.termEnd->period, 120);
    EXPECT_EQ(e.termEnd->balance, 0);
    EXPECT_EQ(e.termEnd->interest, e.totalInterest);
    EXPECT_EQ(Money(e.totalInterest), "11339.07");

    // Without a term the optional is empty, which is different from a term that ends with a
    // balance of 0.
    EXPECT_FALSE(BuildLoanPlan(Loan(100000, 6, 360)).Summary().termEnd);
}

// The examples of tarvello-calc plan, at the engine.
TEST(LoanPlanRules, TheCommandLineExamples)
{
    {
        const PlanSummary s = BuildLoanPlan(Loan(100000, 5, 300, 12, 2)).Summary();
        EXPECT_EQ(Money(s.regularPayment), "581.60");
        EXPECT_EQ(Money(s.totalInterest), "74482.96");
    }
    {
        LoanPlanInputs inputs = Accelerated(100000, 5, 300, 26, 2);
        // Payments every two weeks are counted in days, so the start needs a day. The last one,
        // number 559, falls 558 × 14 = 7812 days later, on 2048-06-05.
        inputs.start = PlanDate{2027, 1, 15};
        const PlanSummary s = BuildLoanPlan(inputs).Summary();
        EXPECT_EQ(Money(s.regularPayment), "290.80");
        EXPECT_EQ(s.payments, 559);
        EXPECT_EQ(FormatPlanDate(*s.payoffDate), "2048-06-05");
        EXPECT_EQ(Money(s.interestSaved), "11889.76");
    }
    {
        const PlanSummary s = BuildLoanPlan(Accelerated(200000, 6, 360, 26)).Summary();
        EXPECT_EQ(Money(s.regularPayment), "599.55");
        EXPECT_EQ(s.payments, 638);
        EXPECT_EQ(s.basePayments, 780);
        EXPECT_EQ(Money(s.interestSaved), "49411.12");
    }
    {
        LoanPlanInputs inputs = Loan(100000, 6, 360);
        // The change takes effect with the payment after the term, so the figures at its end are
        // still those at 6 %: 60 × 599.55 = 35973.00 less 29027.36 interest repays 6945.64 and
        // leaves 93054.36.
        inputs.rateChanges = {{61, 8}};
        inputs.termMonths = 60;
        const PlanSummary s = BuildLoanPlan(inputs).Summary();
        EXPECT_EQ(Money(s.finalRegularPayment), "718.21");
        EXPECT_EQ(Money(s.termEnd->balance), "93054.36");
        EXPECT_EQ(Money(s.termEnd->interest), "29027.36");
    }
    {
        LoanPlanInputs inputs = Loan(100000, 6, 360);
        inputs.interestOnly = 24;
        // 360 payments from March 2027 end 359 months later, in February 2057. The interest-only
        // part is contained in that term and does not lengthen it.
        inputs.start = PlanDate{2027, 3, 0};
        const PlanSummary s = BuildLoanPlan(inputs).Summary();
        EXPECT_EQ(Money(s.regularPayment), "615.12");
        EXPECT_EQ(FormatPlanDate(*s.payoffDate), "2057-02");
    }
    {
        LoanPlanInputs inputs = Loan(300000, 6.5, 360);
        // A yearly lump sum with payment 12, 24 and so on, next to an extra that stops after 60,
        // bring the loan down to 221 payments; 220 months after January 2027 is May 2045.
        inputs.yearlyLumps = {{12, 5000}};
        inputs.extra = 100;
        inputs.extraUntil = 60;
        inputs.start = PlanDate{2027, 1, 0};
        const LoanPlan plan = BuildLoanPlan(inputs);
        const PlanSummary& s = plan.Summary();
        EXPECT_EQ(s.payments, 221);
        EXPECT_EQ(FormatPlanDate(*s.payoffDate), "2045-05");
        EXPECT_EQ(Money(s.interestSaved), "169238.15");
        ExpectTotalsAreSumsOfRows(plan);
    }
}

// ---- Dates ---------------------------------------------------------------------------

struct DateCase {
    // A day of 0 asks for a result with a month and no day. period counts payments from 1, and
    // period 1 is the start itself.
    PlanDate start;
    std::int32_t perYear, period;
    const char* expected;
};

// Dates are reckoned from the start and the payment number, not from the date before, so a short
// month does not pull later ones down. Up to 12 a year the step is 12 / perYear months; at 24 a
// pair of payments shares a month; at 26 and 52 it is 14 and 7 days.
TEST(LoanPlanDates, EachPaymentFallsOnItsDay)
{
    const DateCase cases[] = {
        // A start month: months apart, no day.
        {{2027, 3, 0}, 12, 13, "2028-03"},
        {{2027, 11, 0}, 1, 3, "2029-11"},
        {{2027, 11, 0}, 2, 2, "2028-05"},
        {{2027, 11, 0}, 4, 2, "2028-02"},
        {{2027, 12, 0}, 24, 1, "2027-12"},   // two payments a month share their month
        {{2027, 12, 0}, 24, 2, "2027-12"},
        {{2027, 12, 0}, 24, 3, "2028-01"},
        // The day of the month, or its last day when it has fewer days.
        {{2027, 1, 31}, 12, 2, "2027-02-28"},
        {{2028, 1, 31}, 12, 2, "2028-02-29"},
        {{2027, 1, 31}, 12, 3, "2027-03-31"},  // back to the 31st, not the 28th
        {{2027, 1, 30}, 12, 4, "2027-04-30"},
        {{2024, 2, 29}, 1, 2, "2025-02-28"},
        {{2024, 2, 29}, 1, 5, "2028-02-29"},
        {{2100, 1, 31}, 12, 2, "2100-02-28"},  // not a leap year
        {{2400, 1, 31}, 12, 2, "2400-02-29"},  // a leap year
        {{2027, 11, 30}, 4, 2, "2028-02-29"},
        {{2027, 8, 31}, 2, 2, "2028-02-29"},
        // Twice a month: day D and day D + 15, or the month's last day.
        {{2027, 3, 15}, 24, 2, "2027-03-30"},
        {{2027, 3, 15}, 24, 3, "2027-04-15"},
        {{2027, 2, 15}, 24, 2, "2027-02-28"},
        {{2028, 2, 14}, 24, 2, "2028-02-29"},
        {{2027, 1, 1}, 24, 2, "2027-01-16"},
        // Every two weeks and every week from the start.
        {{2027, 1, 15}, 26, 2, "2027-01-29"},
        {{2027, 12, 24}, 26, 2, "2028-01-07"},
        {{2028, 2, 22}, 52, 2, "2028-02-29"},
        {{2028, 2, 22}, 52, 3, "2028-03-07"},
        {{2027, 1, 15}, 26, 559, "2048-06-05"},
        // Past the year 9999 (the checks refuse such a last payment).
        {{9999, 12, 31}, 52, 2, "10000-01-07"},
        {{9999, 12, 0}, 12, 2, "10000-01"},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(FormatPlanDate(c.start) + " " + std::to_string(c.perYear) + " " +
                     std::to_string(c.period));
        EXPECT_EQ(FormatPlanDate(DateOfPeriod(c.start, c.perYear, c.period)), c.expected);
    }
}

TEST(LoanPlanDates, YearsAreCalendarYearsOfThePaymentDates)
{
    // Weekly from 2027-12-24: two payments in 2027, then 52 or 53 a year.
    LoanPlanInputs inputs = Loan(10000, 6, 36, 52);
    inputs.start = PlanDate{2027, 12, 24};
    const LoanPlan plan = BuildLoanPlan(inputs);
    const std::vector<PlanYear>& years = plan.Years();
    ASSERT_EQ(years.size(), 4u);
    EXPECT_EQ(years[0].year, 2027);
    EXPECT_EQ(years[0].lastPeriod, 2);
    EXPECT_EQ(years[1].year, 2028);
    EXPECT_EQ(years[1].firstPeriod, 3);
    EXPECT_EQ(years[1].lastPeriod, 54);  // 2028-01-07 to 2028-12-29
    EXPECT_EQ(years[2].year, 2029);
    EXPECT_EQ(years[3].year, 2030);
    EXPECT_EQ(years[3].lastPeriod, 156);
    // Tests both ends of each year, since a year assigned wrongly would show first at a boundary.
    // RowDate, YearOfRow and the stored range must agree there; the - 1 turns a payment number
    // into a row index.
    for (std::size_t y = 0; y < years.size(); ++y) {
        for (const std::int32_t period : {years[y].firstPeriod, years[y].lastPeriod}) {
            EXPECT_EQ(plan.RowDate(period - 1)->year, years[y].year);
            EXPECT_EQ(plan.YearOfRow(period - 1), static_cast<std::int32_t>(y));
        }
    }
    EXPECT_EQ(FormatPlanDate(*plan.RowDate(2)), "2028-01-07");
    EXPECT_EQ(FormatPlanDate(*plan.Summary().payoffDate), FormatPlanDate(*plan.RowDate(155)));

    // Without a start: years of the loan of P payments each.
    inputs.start.reset();
    // Every two weeks the 36 months are 78 payments, which split into three loan years of 26. Row
    // 25 is the last of the first and row 26 begins the second.
    inputs.perYear = 26;
    const LoanPlan undated = BuildLoanPlan(inputs);
    ASSERT_EQ(undated.Years().size(), 3u);
    EXPECT_EQ(undated.Years()[0].year, 1);
    EXPECT_EQ(undated.Years()[0].lastPeriod, 26);
    EXPECT_EQ(undated.Years()[1].firstPeriod, 27);
    EXPECT_EQ(undated.YearOfRow(25), 0);
    EXPECT_EQ(undated.YearOfRow(26), 1);
    EXPECT_FALSE(undated.RowDate(0));
}

TEST(LoanPlanDates, TheCsvDateColumnCarriesTheDay)
{
    // One month at 24 payments a year gives two rows. Both fall in February 2028: the 14th, and 15
    // days later the 29th.
    LoanPlanInputs inputs = Loan(1000, 12, 1, 24);
    inputs.start = PlanDate{2028, 2, 14};
    StringSink sink;
    WritePlanCsv(BuildLoanPlan(inputs), CsvDialect::Standard, sink);
    EXPECT_NE(sink.bytes.find("\r\n1,2028-02-14,"), std::string::npos) << sink.bytes;
    EXPECT_NE(sink.bytes.find("\r\n2,2028-02-29,"), std::string::npos) << sink.bytes;
}

// ---- Entry rules ---------------------------------------------------------------------

using test::Texts;
using test::With;

struct RuleCase {
    const char* name;
    PlanEntryTexts texts;
    PlanField field;
    std::int32_t row;
    std::string message;
};

// Where an entry breaks several rules, the order decides what is reported: option values, then
// combinations of options, then the loan's entries, then the checks that need the whole loan. The
// cases named "option before entry" and "combination before entry" hold two errors to fix that
// order.
TEST(LoanPlanEntries, EachRuleAndRefusedCombinationInOrder)
{
    using T = PlanEntryTexts;
    // With alters a set of texts through a small function, so a case shows just what differs. Some
    // limits in numbers: one month at 26 a year is 2.17 payments and therefore no valid term;
    // monthly from 9999-01, the twelfth payment is still in 9999 and the thirteenth is not.
    const RuleCase cases[] = {
        {"fine", Texts(), PlanField::None, -1, ""},
        {"every new entry", With([](T& t) {
             t.perYear = 26;
             t.compounding = "2";
             t.accelerated = true;
             t.rateChanges = {{"61", "8"}, {"", ""}, {"121", "0"}};
             // Needed for this case to pass: rate changes on an accelerated loan are accepted when
             // the payment is kept, and refused at this field when it is not.
             t.keepPayment = true;
             t.termMonths = "60";
             t.extra = "100";
             t.extraFrom = "2";
             t.extraUntil = "60";
             t.lumps = {{"12", "5000"}};
             t.yearlyLumps = {{"26", "1000"}};
             t.start = "2027-01-15";
         }), PlanField::None, -1, ""},
        // Option values, each on its own.
        {"payments a year", With([](T& t) { t.perYear = 3; }), PlanField::PerYear, -1,
         kInvalidPaymentsPerYear},
        {"compounding 0", With([](T& t) { t.compounding = "0"; }), PlanField::Compounding, -1,
         kInvalidCompounding},
        {"compounding 366", With([](T& t) { t.compounding = "366"; }), PlanField::Compounding, -1,
         kInvalidCompounding},
        {"compounding not whole", With([](T& t) { t.compounding = "2.5"; }),
         PlanField::Compounding, -1, "'2.5' is not a valid integer value"},
        {"rate change at payment 1", With([](T& t) { t.rateChanges = {{"1", "5"}}; }),
         PlanField::RateChangePeriod, 0, kInvalidRateChangePeriod},
        {"two rate changes at one payment",
         With([](T& t) { t.rateChanges = {{"61", "5"}, {"", ""}, {"61", "7"}}; }),
         PlanField::RateChangePeriod, 2, kInvalidRateChangePeriod},
        {"rate change to 100", With([](T& t) { t.rateChanges = {{"61", "100"}}; }),
         PlanField::RateChangeRate, 0, kInvalidRateChangeRate},
        {"rate change without a rate", With([](T& t) { t.rateChanges = {{"61", ""}}; }),
         PlanField::RateChangeRate, 0, kInvalidRateChangeRate},
        {"interest-only below 0", With([](T& t) { t.interestOnly = "-1"; }),
         PlanField::InterestOnly, -1, kInvalidInterestOnly},
        {"term below 0", With([](T& t) { t.termMonths = "-12"; }), PlanField::TermMonths, -1,
         kInvalidTermMonths},
        {"extra until before its first", With([](T& t) {
             t.extra = "100";
             t.extraFrom = "13";
             // The extra would end one payment before it begins, at 13. The end is the field
             // reported, not the beginning.
             t.extraUntil = "12";
         }), PlanField::ExtraUntil, -1, kInvalidExtraUntil},
        {"yearly lump at payment 0", With([](T& t) { t.yearlyLumps = {{"0", "100"}}; }),
         PlanField::YearlyLumpPeriod, 0, kInvalidLumpPeriod},
        {"yearly lump of 0", With([](T& t) { t.yearlyLumps = {{"", ""}, {"12", "0"}}; }),
         PlanField::YearlyLumpAmount, 1, kInvalidLumpAmount},
        {"a date that does not exist", With([](T& t) { t.start = "2027-02-29"; }),
         PlanField::Start, -1, kStartDateDoesNotExist},
        {"not a date", With([](T& t) { t.start = "2027-2-1"; }), PlanField::Start, -1,
         kInvalidStartDate},
        // The option values come first: before the combinations and the loan's entries.
        {"option before entry", With([](T& t) { t.compounding = "400"; }, Texts("", "6", "360")),
         PlanField::Compounding, -1, kInvalidCompounding},
        // The combinations.
        {"accelerated monthly", With([](T& t) { t.accelerated = true; }), PlanField::Accelerated,
         -1, kInvalidAccelerated},
        {"accelerated by the payments a month",
         With([](T& t) { t.accelerated = true; t.perYear = 0; t.perMonth = "2"; }),
         PlanField::Accelerated, -1, kInvalidAccelerated},
        {"accelerated with recast",
         With([](T& t) { t.perYear = 26; t.accelerated = true; t.recast = true; }),
         PlanField::Recast, -1, kAcceleratedWithRecast},
        {"accelerated with interest-only",
         With([](T& t) { t.perYear = 52; t.accelerated = true; t.interestOnly = "12"; }),
         PlanField::InterestOnly, -1, kAcceleratedWithInterestOnly},
        {"accelerated with a rate change",
         With([](T& t) { t.perYear = 26; t.accelerated = true; t.rateChanges = {{"61", "8"}}; }),
         PlanField::KeepPayment, -1, kAcceleratedWithRateChange},
        {"combination before entry",
         With([](T& t) { t.accelerated = true; }, Texts("100000", "100")), PlanField::Accelerated,
         -1, kInvalidAccelerated},
        // The loan's entries: the mortgage's checks, then the planner's principal range.
        {"rate 100", Texts("100000", "100"), PlanField::Rate, -1, "Invalid Interest Rate"},
        {"principal range", Texts("10000000000000.01"), PlanField::Principal, -1,
         kInvalidPrincipal},
        {"payments a month left out with payments a year",
         With([](T& t) { t.perMonth = "7"; }), PlanField::None, -1, ""},
        // The checks after the entries, in order.
        {"not a whole number of payments", Texts("100000", "6", "1", 26), PlanField::Months, -1,
         kInvalidTerm},
        {"too large", Texts("100000000000", "6", "360"), PlanField::Principal, -1, kPlanTooLarge},
        {"interest-only all along", With([](T& t) { t.interestOnly = "360"; }),
         PlanField::InterestOnly, -1, kInvalidInterestOnly},
        {"term beyond the loan", With([](T& t) { t.termMonths = "361"; }), PlanField::TermMonths,
         -1, kInvalidTermMonths},
        {"term not whole payments", With([](T& t) { t.termMonths = "1"; }, Texts("100000", "6", "360", 26)),
         PlanField::TermMonths, -1, kInvalidTermMonths},
        {"every two weeks without a day",
         With([](T& t) { t.start = "2027-01"; }, Texts("100000", "6", "360", 26)),
         PlanField::Start, -1, kStartNeedsDay},
        {"twice a month from the 16th",
         With([](T& t) { t.start = "2027-01-16"; }, Texts("100000", "6", "360", 24)),
         PlanField::Start, -1, kStartDayTwiceMonthly},
        {"twice a month from the 15th",
         With([](T& t) { t.start = "2027-01-15"; }, Texts("100000", "6", "360", 24)),
         PlanField::None, -1, ""},
        {"past 9999", With([](T& t) { t.start = "9999-01"; }, Texts("100000", "6", "13")),
         PlanField::Start, -1, kPlanTooLong},
        {"up to 9999-12", With([](T& t) { t.start = "9999-01"; }, Texts("100000", "6", "12")),
         PlanField::None, -1, ""},
        {"weekly past 9999", With([](T& t) { t.start = "9999-12-01"; }, Texts("1000", "6", "3", 52)),
         PlanField::Start, -1, kPlanTooLong},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanCheck check = CheckPlanEntries(c.texts, '.');
        EXPECT_EQ(check.field, c.field);
        EXPECT_EQ(check.row, c.row);
        EXPECT_EQ(check.message.English(), c.message);
        // The texts and the built inputs are checked by separate calls, so this makes sure that
        // nothing accepted as text is refused when the plan is built.
        if (check.field == PlanField::None) {
            // What passes reads and builds; BuildLoanPlan runs the same checks.
            EXPECT_NO_THROW(BuildLoanPlan(ReadPlanEntries(c.texts, '.')));
        }
    }
    // CheckPlanOptions is the first step alone: it sees no entry of the loan.
    EXPECT_EQ(CheckPlanOptions(Texts(""), '.').field, PlanField::None);
    // The empty principal above passes because this step looks at the options alone, while a
    // compounding of 0 is found without the loan being read.
    EXPECT_EQ(CheckPlanOptions(With([](T& t) { t.compounding = "0"; }), '.').field,
              PlanField::Compounding);
}

TEST(LoanPlanEntries, BuildingRefusesWhatTheChecksRefuse)
{
    auto message = [](const LoanPlanInputs& inputs) -> std::string {
        try {
            BuildLoanPlan(inputs);
        } catch (const Failure& failure) {
            return failure.what();
        }
        return "built";
    };
    // Inputs can reach BuildLoanPlan without passing through the text entries, so it has to refuse
    // them itself. The inputs are set anew before each case, so that one error at a time is
    // present.
    LoanPlanInputs inputs = Loan(100000, 6, 360, 26);
    inputs.accelerated = true;
    inputs.recast = true;
    EXPECT_EQ(message(inputs), kAcceleratedWithRecast);
    inputs = Loan(100000, 6, 360);
    inputs.rateChanges = {{1, 5}};
    EXPECT_EQ(message(inputs), kInvalidRateChangePeriod);
    inputs = Loan(100000, 6, 360, 52);
    inputs.start = PlanDate{2027, 1, 0};
    EXPECT_EQ(message(inputs), kStartNeedsDay);
    inputs = Loan(100000, 6, 360);
    inputs.start = PlanDate{2027, 2, 30};
    // A PlanDate that does not exist gives the general message for a start date here; as text, a
    // well-formed date of that kind gets kStartDateDoesNotExist.
    EXPECT_EQ(message(inputs), kInvalidStartDate);
    inputs = Loan(100000, 6, 360);
    inputs.compounding = 366;
    EXPECT_EQ(message(inputs), kInvalidCompounding);
}

// ---- Amount limits -------------------------------------------------------------------

struct LimitCase {
    const char* name;
    PlanEntryTexts texts;
    PlanField field;  // None: accepted
    std::string message;
};

// Each limit is tried on both sides. A single amount may reach 10000000000000 and not a cent more,
// and principal times payments has the same bound: 27777777777.77 × 360 is just below it, one cent
// more goes over. 499998 months every week are 2166658 payments, so there 5000000 is already too
// much.
TEST(LoanPlanLimits, AmountsAtJustBelowAndJustAboveEachLimit)
{
    using T = PlanEntryTexts;
    const LimitCase cases[] = {
        {"principal at the top", Texts("10000000000000", "6", "1"), PlanField::None, ""},
        {"principal just below it", Texts("9999999999999.99", "6", "1"), PlanField::None, ""},
        {"principal above it", Texts("10000000000000.01", "6", "1"), PlanField::Principal,
         kInvalidPrincipal},
        {"principal of half a cent", Texts("0.005", "6", "1"), PlanField::None, ""},
        {"principal below half a cent", Texts("0.0049", "6", "1"), PlanField::Principal,
         kInvalidPrincipal},
        {"principal far beyond", Texts("1e400", "6", "1"), PlanField::Principal,
         kInvalidPrincipal},
        // Principal times payments: 27 billion over 30 years still fits.
        {"size at the limit", Texts("27777777777.77", "6", "360"), PlanField::None, ""},
        {"size just above", Texts("27777777777.78", "6", "360"), PlanField::Principal,
         kPlanTooLarge},
        {"size by the payments", Texts("5000000", "6", "499998", 52), PlanField::Principal,
         kPlanTooLarge},
        {"extra at the top", With([](T& t) { t.extra = "10000000000000"; }), PlanField::None, ""},
        {"extra above it", With([](T& t) { t.extra = "10000000000000.01"; }), PlanField::Extra,
         kInvalidExtraPayment},
        {"extra overflowing", With([](T& t) { t.extra = "1e309"; }), PlanField::Extra,
         kInvalidExtraPayment},
        {"lump at the top", With([](T& t) { t.lumps = {{"3", "10000000000000"}}; }),
         PlanField::None, ""},
        {"lump above it", With([](T& t) { t.lumps = {{"3", "10000000000000.01"}}; }),
         PlanField::LumpAmount, kInvalidLumpAmount},
        {"yearly lump above it", With([](T& t) { t.yearlyLumps = {{"3", "1e14"}}; }),
         PlanField::YearlyLumpAmount, kInvalidLumpAmount},
        {"together at the top", With([](T& t) {
             // Each of the three amounts is allowed on its own, and together they make exactly
             // 10000000000000. A cent more on the yearly lump sum exceeds the limit for the sum,
             // which has its own message and is reported at that entry.
             t.extra = "4000000000000";
             t.lumps = {{"3", "3000000000000"}};
             t.yearlyLumps = {{"12", "3000000000000"}};
         }), PlanField::None, ""},
        {"together just above", With([](T& t) {
             t.extra = "4000000000000";
             t.lumps = {{"3", "3000000000000"}};
             t.yearlyLumps = {{"12", "3000000000000.01"}};
         }), PlanField::YearlyLumpAmount, kPlanAmountsTooLarge},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanCheck check = CheckPlanEntries(c.texts, '.');
        EXPECT_EQ(check.field, c.field);
        EXPECT_EQ(check.message.English(), c.message);
        if (check.field == PlanField::None) {
            // What is accepted right at a limit must also build, and its totals must still be
            // exact to the cent.
            const LoanPlan plan = BuildLoanPlan(ReadPlanEntries(c.texts, '.'));
            ExpectTotalsAreSumsOfRows(plan);
        }
    }
}

TEST(LoanPlanLimits, TotalsOfLargePlansAreTheSumsOfTheirRows)
{
    // The largest monthly loan over 30 years, and one with a large extra and lump sums.
    const LoanPlan largest = BuildLoanPlan(Loan(27777777777.77, 6, 360));
    EXPECT_EQ(Money(largest.Summary().regularPayment), "166541812.54");
    EXPECT_EQ(Money(largest.Summary().totalInterest), "32177274738.99");
    // The two totals differ by the principal to the cent: 59955052516.76 less 32177274738.99 is
    // 27777777777.77.
    EXPECT_EQ(Money(largest.Summary().totalPaid), "59955052516.76");
    ExpectTotalsAreSumsOfRows(largest);

    LoanPlanInputs inputs = Loan(27777777777.77, 12, 360);
    inputs.extra = 123456789.01;
    // The two lump sums of payment 5 make a round 1000000000.00, so a cent lost while adding a
    // large and a very small amount would show in the totals.
    inputs.lumps = {{5, 999999999.99}, {5, 0.01}, {200, 5000000000}};
    inputs.yearlyLumps = {{7, 333333333.33}};
    ExpectTotalsAreSumsOfRows(BuildLoanPlan(inputs));

    // The two plans whose totals drifted before are now refused as too large.
    auto message = [](const LoanPlanInputs& in) -> std::string {
        try {
            BuildLoanPlan(in);
        } catch (const Failure& failure) {
            return failure.what();
        }
        return "built";
    };
    // 600 months twice a month are 1200 payments, which makes the size about 1.1e14; the second
    // loan has 3.6e15. Both are over the limit of 1e13, although each principal is allowed on its
    // own.
    EXPECT_EQ(message(Loan(93748600670.98, 12, 600, 24)), kPlanTooLarge);
    EXPECT_EQ(message(Loan(1e13, 6, 360)), kPlanTooLarge);
}

TEST(LoanPlanLimits, RatesNearZeroPayAsAtRateZero)
{
    // The formula's 1 - V cancels: the mortgage keeps it, the planner pays as at rate 0.
    const PlanSummary tiny = BuildLoanPlan(Loan(100000, 1e-15, 360)).Summary();
    // 100000 / 360 is 277.78, and 359 of these leave 276.98 for the last payment. The mortgage
    // formula gives 250.20 for the same terms, which leaves 10178.20 to the end. The planner and
    // the mortgage differ on purpose here, so the bit-for-bit rule does not cover such rates.
    EXPECT_EQ(Money(tiny.regularPayment), "277.78");
    EXPECT_EQ(Money(tiny.lastPayment), "276.98");
    const MortgageSchedule mortgage = BuildMortgageSchedule({100000, 1e-15, 360, 1});
    EXPECT_EQ(Money(mortgage.regularPayment), "250.20");
    EXPECT_EQ(Money(mortgage.lastPayment), "10178.20");

    // The bound: N × |rate| / 100 / P below 1e-8. Over 12 monthly payments that is a
    // rate below 1e-6 %, of either sign; at and above it the formula.
    for (const double rate : {9.9e-7, -9.9e-7, 1e-300}) {
        SCOPED_TRACE(rate);
        EXPECT_EQ(BuildLoanPlan(Loan(1000, rate, 12)).Summary().regularPayment, 83.33);
    }
    for (const double rate : {1.01e-6, 0.5}) {
        SCOPED_TRACE(rate);
        EXPECT_EQ(BuildLoanPlan(Loan(1000, rate, 12)).Summary().regularPayment,
                  BuildMortgageSchedule({1000, rate, 12, 1}).regularPayment);
    }
    // Accelerated: the monthly payment's own periods and 12 a year decide.
    const PlanSummary accelerated = BuildLoanPlan(Accelerated(100000, 1e-15, 360, 26)).Summary();
    // Half of the 277.78 that the monthly loan pays as at rate 0.
    EXPECT_EQ(Money(accelerated.regularPayment), "138.89");
    // Interest is still computed with the rate: a large balance at a small rate.
    LoanPlanInputs small = Loan(10000000000, 1e-7, 12);
    const LoanPlan plan = BuildLoanPlan(small);
    EXPECT_EQ(Money(plan.Summary().regularPayment), "833333333.33");
    // 10000000000 at 1e-7 % is 10.00 a year and 0.83 a month. Dropping the interest along with the
    // formula would lose it.
    EXPECT_EQ(Money(plan.Row(0).interest), "0.83");
}

TEST(LoanPlan, ReadingRowsOutsideThePlanGivesEmptyRows)
{
#ifdef NDEBUG
    const LoanPlan plan = BuildLoanPlan(Loan(1000, 12, 12));
    PlanRow rows[4];
    // Marks the first and last element with a value that is neither a row of the plan nor empty,
    // so the checks below prove that ReadRows has written them. Entries outside the plan are
    // filled and not left untouched.
    rows[0].payment = rows[3].payment = 1;
    plan.ReadRows(10, 4, rows);  // rows 10 and 11, then two past the end
    const PlanRow eleventh = plan.Row(10);
    EXPECT_EQ(std::memcmp(&rows[0], &eleventh, sizeof(PlanRow)), 0);
    EXPECT_EQ(rows[3].payment, 0);
    // Asks for rows -2, -1 and 0: two empty ones, then the first real row at index 2. Rows keep
    // their place in the output when the range begins before the plan.
    plan.ReadRows(-2, 3, rows);
    EXPECT_EQ(rows[0].payment, 0);
    EXPECT_EQ(rows[2].payment, plan.Row(0).payment);
    EXPECT_EQ(plan.Row(12).payment, 0);
    // A plan that was not built has no rows, so row 0 is already outside it and comes back empty.
    LoanPlan empty;
    EXPECT_EQ(empty.Row(0).payment, 0);
#else
    // The reads above are out of range on purpose and would stop a debug build at its assertion,
    // so there the test is reported as skipped instead of passed.
    GTEST_SKIP() << "debug builds assert on a range outside the rows";
#endif
}

// The planner's new inputs at values that change nothing keep the rows bit for bit.
TEST(LoanPlan, NeutralNewInputsKeepTheRowsBitForBit)
{
    for (const MortgageTerms& terms : {MortgageTerms{100000, 6, 360, 1},
                                       MortgageTerms{200000, 5.5, 300, 2},
                                       MortgageTerms{1700, 24, 360, 1}}) {
        SCOPED_TRACE(terms.principal);
        const MortgageSchedule mortgage = BuildMortgageSchedule(terms);
        LoanPlanInputs inputs;
        SetLoan(inputs, terms);
        // Taken from the inputs because it must equal the payment frequency of these terms: 12 for
        // one payment a month and 24 for two. Any other value would convert the rate and change
        // the rows.
        inputs.compounding = inputs.perYear;           // compounded with each payment
        inputs.rateChanges = {{100000, 9}};            // after the end
        inputs.termMonths = terms.months;
        inputs.extraUntil = 5;                         // no extra to stop
        // The day has to be 15 or earlier, since one of the loans pays twice a month. A start
        // gives the rows dates but must not touch the amounts.
        inputs.start = PlanDate{2027, 1, 10};
        const LoanPlan plan = BuildLoanPlan(inputs);
        ASSERT_EQ(plan.RowCount(), static_cast<std::int32_t>(mortgage.rows.size()));
        for (std::int32_t i = 0; i < plan.RowCount(); ++i) {
            const PlanRow row = plan.Row(i);
            const MortgageRow& m = mortgage.rows[static_cast<std::size_t>(i)];
            // Gathers the four amounts in the same order on both sides, so one memcmp compares
            // them bit for bit. The names differ: the plan's principal is the mortgage's
            // amortized.
            const double mine[4] = {row.payment, row.interest, row.principal, row.balance};
            const double theirs[4] = {m.payment, m.interest, m.amortized, m.balance};
            ASSERT_EQ(std::memcmp(mine, theirs, sizeof mine), 0) << "period " << i + 1;
        }
        // Inputs that are set but have no effect must not be reported as changes, neither the term
        // and the start nor an end given for an extra of 0.
        EXPECT_FALSE(plan.HasChanges());
    }
}

} // namespace
} // namespace tarvello
