// The loan planner over random plans: whatever the inputs the entry checks accept, the
// rows add up to the summary to the cent. The plans mix principals near the size limit,
// rates near zero, every payments-a-year value and every option of the planner.

#include "engine/loan_plan.h"

#include "engine/failures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace tarvello {
namespace {

class RandomPlans {
public:
    explicit RandomPlans(std::uint64_t seed) : random_(seed) {}

    // The texts of a random plan, mostly one the checks accept.
    PlanEntryTexts Next()
    {
        PlanEntryTexts t;
        const std::int32_t perYear = Pick({1, 2, 4, 12, 24, 26, 52});
        // Months that make a whole number of payments.
        const std::int32_t step = perYear == 1 ? 12 : perYear == 2 || perYear == 26 ? 6
                                 : perYear == 4 || perYear == 52 ? 3 : 1;
        const std::int32_t months = step * Whole(1, std::max(1, (Chance(0.8) ? 120 : 480) / step));
        const std::int32_t periods = months * perYear / 12;
        if ((perYear == 12 || perYear == 24) && Chance(0.3)) {
            t.perMonth = std::to_string(perYear / 12);
        } else {
            t.perYear = perYear;
        }
        t.months = std::to_string(months);

        // Ordinary principals, large ones up to the limit of principal × periods, and a
        // few just past it.
        const double largest = std::min(kPlanLargestAmount, kPlanLargestAmount / periods);
        const double kind = Real(0, 1);
        double principal = kind < 0.35   ? Real(0.01, 500000)
                           : kind < 0.75 ? LogUniform(1e6, largest)
                           : kind < 0.95 ? largest * Real(0.97, 1)
                                         : largest * Real(1, 1.02);
        t.principal = Amount(std::max(principal, 0.01));
        t.rate = Rate();

        const bool accelerated = (perYear == 26 || perYear == 52) && Chance(0.3);
        t.accelerated = accelerated;
        if (Chance(0.25))
            t.compounding = std::to_string(Chance(0.5) ? Pick({1, 2, 4, 12, 26, 52, 365})
                                                        : Whole(1, 365));
        if (!accelerated && periods > 1 && Chance(0.15))
            t.interestOnly = std::to_string(Whole(0, periods - 1));
        if (periods > 1 && Chance(0.25)) {
            const std::int32_t count = Whole(1, 3);
            for (std::int32_t i = 0; i < count; ++i)
                t.rateChanges.push_back({std::to_string(Whole(2, periods + 1)), Rate()});
            t.keepPayment = accelerated || Chance(0.5);
        }
        if (Chance(0.15))
            t.termMonths = std::to_string(step * Whole(1, months / step));

        // The extra and the lump sums, together at most the largest amount: small ones
        // against the principal, and now and then most of what is left of the limit.
        double budget = kPlanLargestAmount;
        auto spend = [&](double bigChance) {
            const double value = Chance(bigChance)
                                     ? Real(0.5, 1) * budget
                                     : LogUniform(0.01, std::max(0.02, std::min(budget, principal)));
            budget = std::max(0.0, budget - value - 0.01);
            return Amount(std::max(value, 0.01));
        };
        if (Chance(0.4)) {
            t.extra = spend(0.1);
            const std::int32_t from = Chance(0.3) ? Whole(1, periods + 1) : 1;
            if (from != 1)
                t.extraFrom = std::to_string(from);
            if (Chance(0.4))
                t.extraUntil = std::to_string(Whole(from, periods + 1));
        }
        if (Chance(0.35)) {
            const std::int32_t count = Whole(1, 4);
            for (std::int32_t i = 0; i < count; ++i)
                t.lumps.push_back({std::to_string(Whole(1, periods + 1)), spend(0.15)});
        }
        if (Chance(0.2)) {
            const std::int32_t count = Whole(1, 2);
            for (std::int32_t i = 0; i < count; ++i)
                t.yearlyLumps.push_back({std::to_string(Whole(1, periods + 1)), spend(0.1)});
        }
        t.recast = !accelerated && Chance(0.3);
        if (Chance(0.15)) {
            char date[16];
            std::snprintf(date, sizeof date, "%04d-%02d-%02d", Whole(1990, 2060), Whole(1, 12),
                          Whole(1, perYear == 24 ? 15 : 28));
            t.start = date;
        }
        return t;
    }

private:
    bool Chance(double p) { return Real(0, 1) < p; }
    double Real(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    double LogUniform(double low, double high)
    {
        return std::pow(10.0, Real(std::log10(low), std::log10(high)));
    }
    std::int32_t Whole(std::int32_t low, std::int32_t high)
    {
        return std::uniform_int_distribution<std::int32_t>(low, high)(random_);
    }
    std::int32_t Pick(std::initializer_list<std::int32_t> values)
    {
        return values.begin()[Whole(0, static_cast<std::int32_t>(values.size()) - 1)];
    }
    static std::string Amount(double value)
    {
        char text[48];
        std::snprintf(text, sizeof text, "%.2f", value);
        return text;
    }
    std::string Rate()
    {
        char text[32];
        const double kind = Real(0, 1);
        const double rate = kind < 0.3    ? LogUniform(1e-15, 1e-6)   // paid as at rate 0
                            : kind < 0.35 ? -LogUniform(1e-15, 1e-6)
                            : kind < 0.4  ? 0
                            : kind < 0.9  ? Real(0.01, 30)
                                          : Real(30, 99.9);
        std::snprintf(text, sizeof text, "%.6g", rate);
        return text;
    }

    std::mt19937_64 random_;
};

// The plan as the options of `tarvello-calc plan`, to rerun one that fails.
std::string Describe(const PlanEntryTexts& t)
{
    std::string text;
    auto option = [&text](const char* name, const std::string& value) {
        if (!value.empty())
            text += std::string(name) + " " + value + " ";
    };
    option("--per-year", t.perYear != 0 ? std::to_string(t.perYear) : "");
    option("--compounding", t.compounding);
    for (const auto& change : t.rateChanges)
        option("--rate-change", change.period + ":" + change.rate);
    option("--interest-only", t.interestOnly);
    option("--term-months", t.termMonths);
    option("--extra", t.extra);
    option("--extra-from", t.extraFrom);
    option("--extra-until", t.extraUntil);
    for (const auto& lump : t.lumps)
        option("--lump", lump.period + ":" + lump.amount);
    for (const auto& lump : t.yearlyLumps)
        option("--lump-yearly", lump.period + ":" + lump.amount);
    option("--start", t.start);
    if (t.accelerated)
        text += "--accelerated ";
    if (t.keepPayment)
        text += "--keep-payment ";
    if (t.recast)
        text += "--recast ";
    return text + "-- " + t.principal + " " + t.rate + " " + t.months +
           (t.perYear == 0 ? " " + t.perMonth : "");
}

Cents CentsOf(double amount) { return std::llround(amount * 100); }

// Every figure the summary makes from the rows is their sum, in whole cents.
void ExpectRowsAddUpToTheSummary(const LoanPlan& plan)
{
    const PlanSummary& s = plan.Summary();
    std::vector<PlanRow> rows(static_cast<std::size_t>(plan.RowCount()));
    plan.ReadRows(0, plan.RowCount(), rows.data());
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(s.payments, plan.RowCount());

    Cents paid = 0, interest = 0, principal = 0, extra = 0;
    Cents balance = CentsOf(plan.Inputs().principal);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PlanRow& row = rows[i];
        SCOPED_TRACE("period " + std::to_string(i + 1));
        paid += CentsOf(row.payment);
        interest += CentsOf(row.interest);
        principal += CentsOf(row.principal);
        extra += CentsOf(row.extra);
        balance -= CentsOf(row.principal);
        ASSERT_EQ(CentsOf(row.payment), CentsOf(row.interest) + CentsOf(row.principal));
        ASSERT_EQ(row.interestToDate, interest);
        ASSERT_EQ(row.principalToDate, principal);
        ASSERT_GE(row.balance, 0);
        ASSERT_GE(row.extra, 0);
        ASSERT_EQ(CentsOf(row.balance), balance);
    }
    EXPECT_EQ(CentsOf(rows.back().balance), 0);
    EXPECT_EQ(s.totalPaid, paid);
    EXPECT_EQ(s.totalInterest, interest);
    EXPECT_EQ(s.totalInterest, rows.back().interestToDate);
    EXPECT_EQ(rows.back().principalToDate, CentsOf(plan.Inputs().principal));
    EXPECT_EQ(s.totalExtra, extra);
    EXPECT_EQ(s.lastPayment, rows.back().payment);
    EXPECT_EQ(s.interestSaved, s.baseTotalInterest - s.totalInterest);
    EXPECT_EQ(s.paymentsSaved, s.basePayments - s.payments);
    if (s.termEnd) {
        const auto term = static_cast<std::size_t>(s.termEnd->period);
        if (term <= rows.size()) {
            EXPECT_EQ(s.termEnd->interest, rows[term - 1].interestToDate);
            EXPECT_EQ(s.termEnd->balance, rows[term - 1].balance);
        } else {
            EXPECT_EQ(s.termEnd->interest, s.totalInterest);
        }
    }
}

using Int128 = __int128;

// A rate's decimal text ("5.125", "3.2e-07", "-1.5") in units of 1e-10 percent, rounded
// half away from zero past the tenth place: what the exact rules charge, worked out here
// from the digits.
Int128 RateUnits(const std::string& text)
{
    std::size_t i = 0;
    const bool negative = text[i] == '-';
    if (negative || text[i] == '+')
        ++i;
    Int128 mantissa = 0;
    std::int32_t exponent = 10;  // units of 1e-10
    bool point = false;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        mantissa = mantissa * 10 + (text[i] - '0');
        if (point)
            --exponent;
    }
    if (i < text.size())
        exponent += std::stoi(text.substr(i + 1));
    for (; exponent > 0; --exponent)
        mantissa *= 10;
    Int128 divisor = 1;
    for (; exponent < 0; ++exponent)
        divisor *= 10;
    const Int128 units = (2 * mantissa + divisor) / (2 * divisor);
    return negative ? -units : units;
}

// numerator / denominator (denominator above 0) to the nearest whole number, a tie by
// the rule.
Int128 Rounded(Int128 numerator, Int128 denominator, bool halfEven)
{
    const bool negative = numerator < 0;
    const Int128 size = negative ? -numerator : numerator;
    Int128 whole = size / denominator;
    const Int128 twice = 2 * (size % denominator);
    if (twice > denominator || (twice == denominator && (!halfEven || whole % 2 == 1)))
        ++whole;
    return negative ? -whole : whole;
}

// Under an exact rule, each row's interest is the balance before it times the rate in
// effect over the payments a year, rounded once by the rule: checked with integers from
// the typed texts (plans that compound apart from the payments convert the rate first
// and are left out).
void ExpectExactInterest(const LoanPlan& plan, const PlanEntryTexts& texts, bool halfEven)
{
    const LoanPlanInputs& in = plan.Inputs();
    if (in.compounding != 0 && in.compounding != in.perYear)
        return;
    std::vector<std::pair<std::int32_t, Int128>> changes;
    for (const auto& change : texts.rateChanges)
        changes.push_back({std::stoi(change.period), RateUnits(change.rate)});
    std::sort(changes.begin(), changes.end());
    Int128 units = RateUnits(texts.rate);
    Int128 balance = CentsOf(in.principal);
    std::size_t next = 0;
    for (std::int32_t k = 1; k <= plan.RowCount(); ++k) {
        for (; next < changes.size() && changes[next].first <= k; ++next)
            if (changes[next].first == k)
                units = changes[next].second;
        const PlanRow row = plan.Row(k - 1);
        const Int128 expected = Rounded(balance * units, Int128{100} * 10'000'000'000 * in.perYear,
                                        halfEven);
        ASSERT_EQ(static_cast<std::int64_t>(expected), CentsOf(row.interest)) << "period " << k;
        balance = CentsOf(row.balance);
    }
}

class RandomPlansUnderEachRule : public testing::TestWithParam<const char*> {};

TEST_P(RandomPlansUnderEachRule, AddUpToTheirSummaryToTheCent)
{
    const std::string rule = GetParam();
    RandomPlans plans(20261216);
    std::int32_t built = 0, refused = 0, grown = 0;
    for (std::int32_t i = 0; i < 1000; ++i) {
        PlanEntryTexts texts = plans.Next();
        texts.rounding = rule;
        const PlanCheck check = CheckPlanEntries(texts, '.');
        if (check.field != PlanField::None) {
            ++refused;
            continue;
        }
        SCOPED_TRACE("plan " + std::to_string(i) + ": --rounding " + rule + " " + Describe(texts));
        LoanPlan plan;
        try {
            plan = BuildLoanPlan(ReadPlanEntries(texts, '.'));
        } catch (const Failure& failure) {
            // A kept payment below the interest: the balance grew past the limit.
            ASSERT_STREQ(failure.what(), kPlanBalanceTooLarge);
            ++grown;
            continue;
        }
        ExpectRowsAddUpToTheSummary(plan);
        if (rule != "report")
            ExpectExactInterest(plan, texts, rule == "half-even");
        if (HasFatalFailure() || HasNonfatalFailure())
            break;
        ++built;
    }
    // Most plans pass the checks; the refused ones are those past a limit.
    EXPECT_GE(built, 800);
    EXPECT_GT(refused, 0);
    EXPECT_GT(grown, 0);
}

INSTANTIATE_TEST_SUITE_P(Rules, RandomPlansUnderEachRule,
                         testing::Values("report", "half-up", "half-even"),
                         [](const testing::TestParamInfo<const char*>& c) {
                             return std::string(c.param) == "report"      ? std::string("report")
                                    : std::string(c.param) == "half-up" ? std::string("halfUp")
                                                                          : std::string("halfEven");
                         });

// Plans the sweep of the command line (fuzz/plan_sweep.py) found not adding up.
TEST(LoanPlanProperties, APrincipalWithAFractionOfACentIsRoundedToCents)
{
    // 0.125 paid in one period: the row showed 0.13 (halves away from zero) where the
    // total paid and principal to date were 0.12 (halves to even).
    LoanPlanInputs inputs;
    inputs.principal = 0.125;
    inputs.rate = 0;
    inputs.months = 1;
    const LoanPlan plan = BuildLoanPlan(inputs);
    EXPECT_EQ(plan.Inputs().principal, 0.12);
    EXPECT_EQ(plan.Row(0).payment, 0.12);
    EXPECT_EQ(plan.Summary().totalPaid, 12);
    ExpectRowsAddUpToTheSummary(plan);

    // A recast and an extra on a principal a fraction of a cent above or below its
    // cents: the balance kept the fraction and showed a cent off the principal to date.
    for (const double principal : {289009.085, 325958.525, 1109539.285}) {
        SCOPED_TRACE(principal);
        inputs.principal = principal;
        inputs.rate = 11.5053;
        inputs.months = 126;
        inputs.perYear = 2;
        inputs.recast = true;
        inputs.lumps = {{3, 1000}};
        ExpectRowsAddUpToTheSummary(BuildLoanPlan(inputs));
    }
}

TEST(LoanPlanProperties, AGrowingBalanceIsHeldToTheSizeLimit)
{
    // A kept payment far below the interest after a rate change: the balance grows
    // until balance times payments passes the limit, where its cents would drift.
    struct Case {
        double principal;
        std::int32_t months;
        bool refused;
    };
    for (const Case& c : {Case{100000, 360, false}, Case{3000000, 360, false},
                          Case{1000000000, 360, true}, Case{334515.55, 2661, true}}) {
        SCOPED_TRACE(c.principal);
        LoanPlanInputs inputs;
        inputs.principal = c.principal;
        inputs.rate = 6;
        inputs.months = c.months;
        inputs.rateChanges = {{2, 20}};
        inputs.keepPayment = true;
        inputs.extra = 10;  // the base schedule grows as well
        if (c.refused) {
            try {
                BuildLoanPlan(inputs);
                ADD_FAILURE() << "built";
            } catch (const Failure& failure) {
                EXPECT_STREQ(failure.what(), kPlanBalanceTooLarge);
            }
        } else {
            const LoanPlan plan = BuildLoanPlan(inputs);
            EXPECT_GT(plan.Summary().uncoveredFrom, 0);
            ExpectRowsAddUpToTheSummary(plan);
        }
    }
}

} // namespace
} // namespace tarvello
