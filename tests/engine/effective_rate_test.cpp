// The effective annual rate of a nominal rate: (1 + r/100/n)^n - 1, worked out from the
// rate as the result field shows it and written with six decimals like the rate.

#include "engine/effective_rate.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/evaluation.h"
#include "engine/failures.h"
#include "engine/number_text.h"
#include "engine/transactions.h"

namespace tarvello {
namespace {

struct EffectiveCase {
    double nominal;
    std::int32_t periods;
    const char* shown;  // the effective rate with six decimals
};

class EffectiveRateTest : public ::testing::TestWithParam<EffectiveCase> {};

// Expected figures from 50-digit decimal arithmetic.
TEST_P(EffectiveRateTest, MatchesTheFormulaToSixDecimals)
{
    const EffectiveCase& c = GetParam();
    EXPECT_EQ(FormatRate(EffectiveAnnualRate(c.nominal, c.periods), {}), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, EffectiveRateTest,
    ::testing::Values(EffectiveCase{5.999992, 12, "6.167773"},   // the help's loan
                      EffectiveCase{18.157013, 12, "19.746902"},  // the help's card debt
                      EffectiveCase{12, 12, "12.682503"},
                      EffectiveCase{12, 1, "12.000000"},  // once a year: nominal = effective
                      EffectiveCase{8, 365, "8.327757"},
                      EffectiveCase{0, 12, "0.000000"},
                      EffectiveCase{-50, 1, "-50.000000"},
                      EffectiveCase{-99.999999, 1, "-99.999999"},
                      // the most periods a year: as good as continuous compounding, e^0.06
                      EffectiveCase{6, 2147483647, "6.183655"}));

TEST(EffectiveRateFailures, ReportBeyondRangeAndImpossibleInputs)
{
    try {
        EffectiveAnnualRate(1e300, 12);
        FAIL() << "no failure";
    } catch (const ArithmeticFailure& failure) {
        EXPECT_EQ(std::string_view(failure.what()), kOverflowMessage);
    }
    // -100 % a period leaves nothing to grow: the logarithm of 0.
    EXPECT_THROW(EffectiveAnnualRate(-1200, 12), ArithmeticFailure);
    EXPECT_THROW(EffectiveAnnualRate(6, 0), std::invalid_argument);
}

// Every transaction whose result is a rate names the entry with its periods a year.
TEST(EffectiveRateEntries, EveryRateResultHasItsPeriodsEntry)
{
    for (const TransactionInfo& row : TransactionTable) {
        const auto entry = PeriodsPerYearEntry(row.code);
        const bool rate = row.code != kMortgageCode &&
                          row.resultFormat == ResultFormat::RateFormat;
        ASSERT_EQ(entry.has_value(), rate) << "code " << row.code;
        if (rate) {
            const std::string label = row.entryLabels[*entry];
            EXPECT_NE(label.find(" year"), std::string::npos) << label;
            EXPECT_EQ(row.entryKinds[*entry], EntryKind::WholeNumber);
        }
    }
}

// From the texts the window and the command line show: the rate result as computed and
// written with the user's separators.
TEST(EffectiveRateEntries, WorksFromTheResultAsShown)
{
    const NumberSeparators comma{',', '.'};
    const EntryTexts loan = {"100000", "599,55", "360", "12"};
    const EvaluationOutcome outcome =
        EvaluateTransaction(15, loan[0], loan[1], loan[2], loan[3], comma);
    ASSERT_EQ(outcome.resultText, "5,999992");
    EXPECT_EQ(EffectiveRateOfResult(15, loan, outcome.resultText, comma), "6,167773");

    // Code 3 keeps its periods a year in the third entry: 1000 doubled over 12 months,
    // compounded quarterly, is 100 % a year effective.
    const EntryTexts investment = {"1000", "2000", "4", "12"};
    const EvaluationOutcome doubled = EvaluateTransaction(
        3, investment[0], investment[1], investment[2], investment[3], NumberSeparators{});
    EXPECT_EQ(EffectiveRateOfResult(3, investment, doubled.resultText, NumberSeparators{}),
              "100.000000");
}

} // namespace
} // namespace tarvello
