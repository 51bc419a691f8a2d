// Goal seek: the extra FindExtraForPayoff finds pays the plan off within the payments
// asked for, and a cent less does not, on plans of every kind.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/loan_plan.h"
#include "engine/payoff_search.h"

namespace tarvello {
namespace {

// Checks the goal seek by building plans with the extra it returns. Each table case runs
// FindExtraForPayoff, turns the result into whole cents and rebuilds the plan twice, with those
// cents and with one fewer; the first must fit the limit and the second must miss it. Loan and
// With put the inputs together and Case names them. A separate test covers the outcomes where no
// extra is needed or none can help.
LoanPlanInputs Loan(double principal, double rate, std::int32_t months, std::int32_t perYear)
{
    LoanPlanInputs inputs;
    inputs.principal = principal;
    inputs.rate = rate;
    inputs.months = months;
    inputs.perYear = perYear;
    return inputs;
}

// The inputs are taken by value, so the case stays unchanged, and an extra already in them is
// replaced.
std::int32_t PaymentsWith(LoanPlanInputs inputs, std::int64_t extraCents)
{
    inputs.extra = static_cast<double>(extraCents) / 100;
    return BuildLoanPlan(inputs).Summary().payments;
}

struct SearchCase {
    // Also becomes the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* what;
    LoanPlanInputs inputs;
    std::int32_t within;
};

class PayoffSearchTest : public testing::TestWithParam<SearchCase> {};

TEST_P(PayoffSearchTest, FindsTheSmallestWholeCentExtra)
{
    const SearchCase& c = GetParam();
    const PayoffSearchResult result = FindExtraForPayoff(c.inputs, c.within);
    // Fatal, because the checks below make sense only for a found extra.
    ASSERT_EQ(result.outcome, PayoffSearchResult::Outcome::Found);
    // Rounded, not truncated: 0.29 * 100 is 28.999999999999996 in double and would be cut to 28.
    const std::int64_t cents = std::llround(result.extra * 100);
    EXPECT_EQ(static_cast<double>(cents) / 100, result.extra) << "not whole cents";
    EXPECT_LE(PaymentsWith(c.inputs, cents), c.within);
    EXPECT_GT(PaymentsWith(c.inputs, cents - 1), c.within);
}

SearchCase Case(const char* what, LoanPlanInputs inputs, std::int32_t within)
{
    return SearchCase{what, std::move(inputs), within};
}

// The change is a plain function pointer, so a lambda passed here cannot capture anything.
LoanPlanInputs With(LoanPlanInputs inputs, void (*change)(LoanPlanInputs&))
{
    change(inputs);
    return inputs;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PayoffSearchTest,
    testing::Values(
        Case("plain", Loan(100000, 6, 360, 12), 240),
        Case("oneCent", Loan(100000, 6, 360, 12), 359),
        Case("firstPayment", Loan(1000, 12, 12, 12), 1),
        Case("rateZero", Loan(1200, 0, 12, 12), 6),
        Case("ignoresItsOwnExtra",
             With(Loan(100000, 6, 360, 12), [](LoanPlanInputs& i) { i.extra = 5000; }), 200),
        Case("extraFromAndUntil",
             With(Loan(100000, 6, 360, 12),
                  [](LoanPlanInputs& i) {
                      // The extra ends long before payment 300, so what it saved has to carry
                      // through to the limit.
                      i.extraFrom = 25;
                      i.extraUntil = 120;
                  }),
             300),
        Case("lumps",
             With(Loan(100000, 6, 360, 12),
                  [](LoanPlanInputs& i) {
                      // Two lump sums fall on the same payment.
                      i.lumps = {{12, 10000}, {12, 500}};
                      i.yearlyLumps = {{24, 2000}};
                  }),
             150),
        Case("recast",
             With(Loan(100000, 6, 360, 12),
                  [](LoanPlanInputs& i) {
                      i.lumps = {{12, 10000}};
                      i.recast = true;
                  }),
             200),
        Case("rateChanges",
             With(Loan(100000, 6, 360, 12),
                  [](LoanPlanInputs& i) { i.rateChanges = {{61, 8}, {121, 3.5}}; }),
             240),
        Case("balloon",
             With(Loan(100000, 6, 360, 12),
                  [](LoanPlanInputs& i) {
                      i.rateChanges = {{61, 8}};
                      i.keepPayment = true;
                  }),
             330),
        Case("interestOnly",
             With(Loan(100000, 6, 360, 12), [](LoanPlanInputs& i) { i.interestOnly = 24; }),
             200),
        Case("accelerated",
             With(Loan(100000, 5, 300, 26),
                  [](LoanPlanInputs& i) {
                      i.accelerated = true;
                      i.compounding = 2;
                  }),
             400),
        Case("weekly", Loan(200000, 6, 360, 52), 1000)),
    [](const testing::TestParamInfo<SearchCase>& row) { return row.param.what; });

TEST(PayoffSearchOutcomeTest, NoneNeededAndImpossible)
{
    const LoanPlanInputs loan = Loan(100000, 6, 360, 12);
    // 360 is exactly the plan's own length; the largest 32-bit value checks that a huge limit does
    // no harm.
    for (const std::int32_t within : {360, 361, 2147483647}) {
        const PayoffSearchResult none = FindExtraForPayoff(loan, within);
        EXPECT_EQ(none.outcome, PayoffSearchResult::Outcome::NoneNeeded);
        EXPECT_EQ(none.extra, 0);
    }
    // A lump sum alone does it.
    LoanPlanInputs lump = loan;
    // The lump is ten times the principal, so the loan ends at payment 100, the limit itself.
    lump.lumps = {{100, 1000000}};
    EXPECT_EQ(FindExtraForPayoff(lump, 100).outcome, PayoffSearchResult::Outcome::NoneNeeded);

    LoanPlanInputs late = loan;
    // An extra that starts one payment after the limit cannot help; starting on payment 240 itself
    // is enough to clear the balance there.
    late.extraFrom = 241;
    EXPECT_EQ(FindExtraForPayoff(late, 240).outcome, PayoffSearchResult::Outcome::Impossible);
    late.extraFrom = 240;
    EXPECT_EQ(FindExtraForPayoff(late, 240).outcome, PayoffSearchResult::Outcome::Found);
    EXPECT_EQ(FindExtraForPayoff(loan, 0).outcome, PayoffSearchResult::Outcome::Impossible);
}

} // namespace
} // namespace tarvello
