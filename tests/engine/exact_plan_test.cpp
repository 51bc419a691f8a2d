// The loan planner under the exact rounding rules: figures a lender's statement shows,
// worked out by hand, for each rule at an exact half cent, each day count, equal
// principal, the initial repayment rate, and the combinations the checks refuse.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loan_plan.h"
#include "engine/number_text.h"

namespace tarvello {
namespace {

std::string Money(double value) { return FormatFixed(value, 2, '.'); }
std::string Money(Cents cents) { return FormatCents(cents, '.'); }

// Entries as the command line gives them: options as (member text, value) pairs.
struct Entries {
    std::string principal, rate, months;
    std::int32_t perYear = 12;
    std::vector<std::pair<std::string PlanEntryTexts::*, std::string>> options;
    bool accelerated = false;
};

PlanEntryTexts Texts(const Entries& e)
{
    PlanEntryTexts texts;
    texts.principal = e.principal;
    texts.rate = e.rate;
    texts.months = e.months;
    texts.perYear = e.perYear;
    texts.accelerated = e.accelerated;
    for (const auto& [member, value] : e.options)
        texts.*member = value;
    return texts;
}

LoanPlan Plan(const Entries& e)
{
    const PlanEntryTexts texts = Texts(e);
    const PlanCheck check = CheckPlanEntries(texts, '.');
    EXPECT_TRUE(check.Passed()) << check.message.English();
    return BuildLoanPlan(ReadPlanEntries(texts, '.'));
}

using T = PlanEntryTexts;

// ---- Rounding rules at an exact half cent ------------------------------------------------

struct RuleCase {
    const char* name;
    Entries entries;
    const char* rule;
    const char* regular;      // the summary's regular payment
    const char* lastPayment;  // "" when not checked
    const char* totalInterest;
};

class RoundingRules : public testing::TestWithParam<RuleCase> {};

TEST_P(RoundingRules, SettleTheHalfCentByTheRule)
{
    Entries e = GetParam().entries;
    e.options.push_back({&T::rounding, GetParam().rule});
    const LoanPlan plan = Plan(e);
    const PlanSummary& s = plan.Summary();
    EXPECT_EQ(Money(s.regularPayment), GetParam().regular);
    if (*GetParam().lastPayment != '\0') {
        EXPECT_EQ(Money(s.lastPayment), GetParam().lastPayment);
    }
    if (*GetParam().totalInterest != '\0') {
        EXPECT_EQ(Money(s.totalInterest), GetParam().totalInterest);
    }
}

const Entries kMonthly{"100000", "6", "360", 12, {}, false};
// 401 over 2 months at 6 %: 202.005 exactly.
const Entries kHalfCentPayment{"401", "6", "2", 12, {}, false};
// Half of the monthly 872.41 is 436.205.
const Entries kAccelerated{"150000", "5", "300", 26,
                           {{&T::compounding, "2"}, {&T::start, "2027-01-15"}}, true};

INSTANTIATE_TEST_SUITE_P(
    Plans, RoundingRules,
    testing::Values(
        // Row 23's interest is 97691.00 × 0.5 % = 488.455 exactly.
        RuleCase{"halfUp", kMonthly, "half-up", "599.55", "600.00", "115838.45"},
        RuleCase{"emptyIsHalfUp", kMonthly, "", "599.55", "600.00", "115838.45"},
        RuleCase{"report", kMonthly, "report", "599.55", "599.97", "115838.42"},
        RuleCase{"paymentHalfUp", kHalfCentPayment, "half-up", "202.01", "", ""},
        RuleCase{"paymentHalfEven", kHalfCentPayment, "half-even", "202.00", "", ""},
        RuleCase{"acceleratedHalfUp", kAccelerated, "half-up", "436.21", "", ""},
        RuleCase{"acceleratedHalfEven", kAccelerated, "half-even", "436.20", "", ""},
        RuleCase{"acceleratedReport", kAccelerated, "report", "436.20", "", ""}),
    [](const testing::TestParamInfo<RuleCase>& c) { return c.param.name; });

TEST(ExactPlan, RowOfAnExactHalfCentAndTheExtraSaved)
{
    const LoanPlan plan = Plan(kMonthly);
    EXPECT_EQ(Money(plan.Row(22).interest), "488.46");
    EXPECT_EQ(Money(plan.Row(22).balance + plan.Row(22).principal), "97691.00");

    Entries extra = kMonthly;
    extra.options.push_back({&T::extra, "100"});
    EXPECT_EQ(Money(Plan(extra).Summary().interestSaved), "39900.41");
    extra.options.push_back({&T::rounding, "report"});
    EXPECT_EQ(Money(Plan(extra).Summary().interestSaved), "39900.40");
}

// A typed amount is rounded to cents from its decimal text, by the rule.
TEST(ExactPlan, TypedAmountsRoundFromTheirDecimals)
{
    for (const auto& [rule, cents] : {std::pair{"half-up", "1.01"}, {"half-even", "1.00"}}) {
        Entries e = kMonthly;
        e.options = {{&T::rounding, rule}, {&T::extra, "1.005"}};
        EXPECT_EQ(Money(ReadPlanEntries(Texts(e), '.').extra), cents) << rule;
        EXPECT_EQ(Money(Plan(e).Row(0).extra), cents) << rule;
    }
}

// Rounded up, every computed payment is the next cent; the last payment settles.
TEST(ExactPlan, PaymentsRoundedUp)
{
    Entries e = kHalfCentPayment;
    e.options = {{&T::rounding, "half-even"}, {&T::paymentRounding, "up"}};
    const LoanPlan plan = Plan(e);
    EXPECT_EQ(Money(plan.Summary().regularPayment), "202.01");
    // 401 over 24 periods at 0 %: 16.708... up to 16.71, the last 16.67.
    Entries zero{"401", "0", "24", 12, {}, false};
    zero.options = {{&T::paymentRounding, "up"}};
    const LoanPlan flat = Plan(zero);
    EXPECT_EQ(Money(flat.Summary().regularPayment), "16.71");
    EXPECT_EQ(Money(flat.Summary().lastPayment), "16.67");
}

// ---- Interest by the day -----------------------------------------------------------------

struct DayCase {
    const char* name;
    const char* dayCount;
    const char* start;
    const char* funded;    // "" for one period before the first payment
    std::int32_t perYear;
    std::int32_t days;     // days in the first period
    std::vector<const char*> interests;  // the first rows' interest
};

class DayCounts : public testing::TestWithParam<DayCase> {};

// 10000 at 7.5 % (a 12-payment loan, yearly or monthly): the interest of the first rows,
// worked out by hand from each convention's year fraction.
TEST_P(DayCounts, ChargeTheDaysOfEachPeriod)
{
    const DayCase& c = GetParam();
    Entries e{"10000", "7.5", "12", c.perYear, {{&T::dayCount, c.dayCount}, {&T::start, c.start}}};
    if (*c.funded != '\0')
        e.options.push_back({&T::funded, c.funded});
    const LoanPlan plan = Plan(e);
    EXPECT_EQ(plan.Summary().firstPeriodDays, c.days);
    for (std::size_t i = 0; i < c.interests.size(); ++i)
        EXPECT_EQ(Money(plan.Row(static_cast<std::int32_t>(i)).interest), c.interests[i]) << i;
    // The payment is the periodic one; the last payment settles the balance.
    EXPECT_EQ(plan.Row(plan.RowCount() - 1).balance, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Conventions, DayCounts,
    testing::Values(
        // 40 days: 10000 × 7.5 % × 40 / 365 = 82.1917...
        DayCase{"actual365Funded40DaysBefore", "actual/365", "2027-03-01", "2027-01-20", 12,
                40, {"82.19"}},
        // Funded 2027-02-01; March has 31 days: 28/360 of 10000 at 7.5 % = 58.33,
        // then on 9190.76 (10000 - (867.57 - 58.33)) × 7.5 % × 31 / 360 = 59.358...
        DayCase{"actual360MonthEnds", "actual/360", "2027-03-01", "", 12, 28,
                {"58.33", "59.36"}},
        // Leap year: February 2028 has 29 days; actual/actual 29/366.
        DayCase{"actualActualLeapDay", "actual/actual", "2028-03-01", "", 12, 29,
                {"59.43"}},
        // A year boundary: 2027-12-15 to 2028-01-15, 17 days of 2027 and 14 of 2028.
        DayCase{"actualActualYearBoundary", "actual/actual", "2028-01-15", "", 12, 31,
                {"63.62"}},
        // 30/360: a regular period is 30 days, the one from the end of February too.
        DayCase{"thirty360Regular", "30/360", "2027-03-31", "", 12, 31, {"62.50"}},
        // From the 20th of January to the 1st of March: 30/360 counts 60 - 19 = 41 days.
        DayCase{"thirty360OddFirst", "30/360", "2027-03-01", "2027-01-20", 12, 40,
                {"85.42"}},
        // 30E/360 from the 31st (as the 30th) to the 1st of March: 60 - 29 = 31 days.
        DayCase{"thirtyE360From31st", "30e/360", "2027-03-01", "2027-01-31", 12, 29,
                {"64.58"}},
        // Yearly, actual/365 over the leap year 2028: 366 days.
        DayCase{"actual365YearlyLeap", "actual/365", "2029-01-01", "", 1, 366,
                {"752.05"}}),
    [](const testing::TestParamInfo<DayCase>& c) { return c.param.name; });

// With the periodic count, the days before a regular first period are charged at
// funding and counted in the total interest.
TEST(ExactPlan, InterestAtFundingWithThePeriodicCount)
{
    Entries e{"200000", "6", "360", 12, {{&T::start, "2027-03-01"}, {&T::funded, "2027-01-17"}}};
    const LoanPlan plan = Plan(e);
    const PlanSummary& s = plan.Summary();
    // 2027-01-17 to 2027-02-01: 15 days; 200000 × 6 % × 15 / 365 = 493.150...
    EXPECT_EQ(Money(s.interestAtFunding), "493.15");
    EXPECT_EQ(s.firstPeriodDays, 43);
    EXPECT_EQ(Money(plan.Row(0).interest), "1000.00");
    Cents rows = 0;
    for (std::int32_t i = 0; i < plan.RowCount(); ++i)
        rows += AmountToCents(plan.Row(i).interest);
    EXPECT_EQ(s.totalInterest, rows + s.interestAtFunding);
}

// ---- Equal principal and the initial repayment rate -----------------------------------

TEST(ExactPlan, EqualPrincipal)
{
    Entries e{"120000", "6", "120", 12, {{&T::method, "equal-principal"}}};
    const LoanPlan plan = Plan(e);
    const PlanSummary& s = plan.Summary();
    EXPECT_EQ(Money(s.principalPart), "1000.00");
    EXPECT_EQ(Money(s.regularPayment), "1600.00");
    EXPECT_EQ(Money(s.lastPayment), "1005.00");
    EXPECT_EQ(Money(s.totalInterest), "36300.00");
    EXPECT_EQ(s.payments, 120);
}

// Interest-only payments first, an extra during them: the part is worked out on the
// balance when repayment starts, and the extra ends the loan early.
TEST(ExactPlan, EqualPrincipalAfterInterestOnlyWithAnExtra)
{
    Entries e{"12000", "12", "12", 12,
              {{&T::method, "equal-principal"}, {&T::interestOnly, "2"}, {&T::extra, "100"},
               {&T::extraUntil, "2"}}};
    const LoanPlan plan = Plan(e);
    // Rows 1, 2: interest 120.00 and 119.00, each with the extra of 100.
    EXPECT_EQ(Money(plan.Row(0).payment), "220.00");
    EXPECT_EQ(Money(plan.Row(1).interest), "119.00");
    // 11800 over 10 payments: 1180.00 a payment, plus 118.00 interest.
    EXPECT_EQ(Money(plan.Summary().principalPart), "1180.00");
    EXPECT_EQ(Money(plan.Summary().regularPayment), "1298.00");
    EXPECT_EQ(plan.Summary().payments, 12);

    // A lump sum shortens it: the parts repay the rest before period N.
    e.options = {{&T::method, "equal-principal"}};
    PlanEntryTexts texts = Texts(e);
    texts.lumps = {{"3", "3000"}};
    const LoanPlan early = BuildLoanPlan(ReadPlanEntries(texts, '.'));
    EXPECT_EQ(early.Summary().payments, 9);
    EXPECT_EQ(Money(early.Row(8).principal), "1000.00");
}

TEST(ExactPlan, InitialRepaymentWithABalloonAndATerm)
{
    const Entries e{"300000", "3.8", "360", 12,
                    {{&T::initialRepayment, "2"}, {&T::termMonths, "120"}, {&T::start, "2027-01"}}};
    const LoanPlan plan = Plan(e);
    const PlanSummary& s = plan.Summary();
    EXPECT_EQ(Money(s.regularPayment), "1450.00");
    ASSERT_TRUE(s.termEnd);
    EXPECT_EQ(Money(s.termEnd->balance), "227146.24");
    // Paid off before the 360 months: 1450 a month repays 300000 in about 26 years.
    EXPECT_LT(s.payments, 360);

    // A short longest term: the last payment repays the balance as a balloon (the
    // balance of 227874.64 after 119 payments and its month's interest).
    Entries shortTerm{"300000", "3.8", "120", 12, {{&T::initialRepayment, "2"}}};
    const LoanPlan balloon = Plan(shortTerm);
    EXPECT_EQ(balloon.Summary().payments, 120);
    EXPECT_EQ(Money(balloon.Summary().lastPayment), "228596.24");
}

// A rate change keeps the contract's payment.
TEST(ExactPlan, InitialRepaymentKeepsItsPaymentThroughARateChange)
{
    Entries e{"300000", "3.8", "360", 12, {{&T::initialRepayment, "2"}}};
    PlanEntryTexts texts = Texts(e);
    texts.rateChanges = {{"13", "5"}};
    const LoanPlan plan = BuildLoanPlan(ReadPlanEntries(texts, '.'));
    EXPECT_EQ(Money(plan.Row(12).payment), "1450.00");
    EXPECT_EQ(Money(plan.Summary().finalRegularPayment), "1450.00");
}

// ---- Refused combinations ---------------------------------------------------------------

struct RefusedCase {
    const char* name;
    Entries entries;
    PlanField field;
    CheckReason reason;
};

class RefusedCombinations : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCombinations, AtTheFieldWithTheReason)
{
    const PlanCheck check = CheckPlanEntries(Texts(GetParam().entries), '.');
    EXPECT_EQ(check.reason, GetParam().reason) << check.message.English();
    EXPECT_EQ(check.field, GetParam().field);
}

const std::pair<std::string T::*, std::string> kReport{&T::rounding, "report"};
const std::pair<std::string T::*, std::string> kDated{&T::start, "2027-03-01"};

INSTANTIATE_TEST_SUITE_P(
    Checks, RefusedCombinations,
    testing::Values(
        RefusedCase{"upWithReport", {"1000", "6", "12", 12, {kReport, {&T::paymentRounding, "up"}}},
                    PlanField::PaymentRounding, CheckReason::NeedsExactRounding},
        RefusedCase{"dayCountWithReport",
                    {"1000", "6", "12", 12, {kReport, kDated, {&T::dayCount, "actual/365"}}},
                    PlanField::DayCount, CheckReason::NeedsExactRounding},
        RefusedCase{"equalPrincipalWithReport",
                    {"1000", "6", "12", 12, {kReport, {&T::method, "equal-principal"}}},
                    PlanField::Method, CheckReason::NeedsExactRounding},
        RefusedCase{"initialWithReport",
                    {"1000", "6", "12", 12, {kReport, {&T::initialRepayment, "2"}}},
                    PlanField::InitialRepayment, CheckReason::NeedsExactRounding},
        RefusedCase{"dayCountWithoutDay",
                    {"1000", "6", "12", 12, {{&T::start, "2027-03"}, {&T::dayCount, "30/360"}}},
                    PlanField::DayCount, CheckReason::DayCountNeedsDay},
        RefusedCase{"dayCountWithCompounding",
                    {"1000", "6", "12", 12,
                     {kDated, {&T::dayCount, "actual/360"}, {&T::compounding, "2"}}},
                    PlanField::DayCount, CheckReason::DayCountWithCompounding},
        RefusedCase{"thirty360Weekly",
                    {"1000", "6", "12", 52,
                     {{&T::start, "2027-03-01"}, {&T::dayCount, "30e/360"}}},
                    PlanField::DayCount, CheckReason::DayCountFrequency},
        RefusedCase{"fundedWithoutStartDay",
                    {"1000", "6", "12", 12, {{&T::funded, "2027-01-20"}}},
                    PlanField::Funded, CheckReason::FundedNeedsDay},
        RefusedCase{"fundedOnFirstPayment",
                    {"1000", "6", "12", 12,
                     {kDated, {&T::dayCount, "actual/365"}, {&T::funded, "2027-03-01"}}},
                    PlanField::Funded, CheckReason::FundedNotBeforeFirstPayment},
        RefusedCase{"fundedTooEarly",
                    {"1000", "6", "12", 12,
                     {kDated, {&T::dayCount, "actual/365"}, {&T::funded, "2026-02-27"}}},
                    PlanField::Funded, CheckReason::FundedTooEarly},
        RefusedCase{"fundedLateWithPeriodic",
                    {"1000", "6", "12", 12, {kDated, {&T::funded, "2027-02-02"}}},
                    PlanField::Funded, CheckReason::FundedAfterOnePeriod},
        RefusedCase{"equalPrincipalAccelerated",
                    {"1000", "6", "12", 26,
                     {{&T::start, "2027-03-01"}, {&T::method, "equal-principal"}}, true},
                    PlanField::Method, CheckReason::EqualPrincipalWithAccelerated},
        RefusedCase{"initialWithEqualPrincipal",
                    {"1000", "6", "12", 12,
                     {{&T::method, "equal-principal"}, {&T::initialRepayment, "2"}}},
                    PlanField::InitialRepayment, CheckReason::InitialRepaymentWithEqualPrincipal},
        RefusedCase{"initialOutOfRange", {"1000", "6", "12", 12, {{&T::initialRepayment, "100"}}},
                    PlanField::InitialRepayment, CheckReason::InitialRepaymentOutOfRange},
        RefusedCase{"unknownDayCount", {"1000", "6", "12", 12, {{&T::dayCount, "act/365"}}},
                    PlanField::DayCount, CheckReason::InvalidDayCount}),
    [](const testing::TestParamInfo<RefusedCase>& c) { return c.param.name; });

// Keep payment and recast are flags, outside the table of texts above.
TEST(ExactPlan, EqualPrincipalRefusesKeepPaymentAndRecast)
{
    PlanEntryTexts texts = Texts({"1000", "6", "12", 12, {{&T::method, "equal-principal"}}});
    texts.keepPayment = true;
    EXPECT_EQ(CheckPlanEntries(texts, '.').reason, CheckReason::EqualPrincipalWithKeepPayment);
    texts.keepPayment = false;
    texts.recast = true;
    EXPECT_EQ(CheckPlanEntries(texts, '.').reason, CheckReason::EqualPrincipalWithRecast);
}

} // namespace
} // namespace tarvello
