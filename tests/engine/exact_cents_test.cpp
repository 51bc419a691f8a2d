// Exact decimal money: rounding an exact rational by the named rule, amounts and rates
// read from their decimal text, and the rate at another compounding made exact.

#include "engine/exact_cents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/failures.h"

namespace tarvello::exact {
namespace {

// Checks money and rates held as integers, so expected values are compared without a tolerance.
// Amounts are whole cents and rates count units of 1e-10 percent; both are read from decimal text
// without passing through a double, and quotients are rounded by the rule the caller names. The
// later tests convert such a rate to and from a double and to another compounding. This constant
// is the message handed to ReadExactCents for amounts out of range, and expected back from it.
constexpr const char* kTooLarge = "Invalid Extra Payment";

struct QuotientCase {
    long long numerator, denominator;
    Cents halfUp, halfEven, up;
};

class RoundQuotientTest : public ::testing::TestWithParam<QuotientCase> {};

TEST_P(RoundQuotientTest, RoundsByEachRule)
{
    const QuotientCase& c = GetParam();
    EXPECT_EQ(RoundQuotient(c.numerator, c.denominator, RoundingRule::kHalfUp), c.halfUp);
    EXPECT_EQ(RoundQuotient(c.numerator, c.denominator, RoundingRule::kHalfEven), c.halfEven);
    // Half-even is passed along with kUp to show that kUp wins: 1999999 / 4000000 is just under a
    // half, 0 by either half rule but 1 here.
    EXPECT_EQ(RoundPaymentQuotient(c.numerator, c.denominator, RoundingRule::kHalfEven,
                                   PaymentRounding::kUp),
              c.up);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundQuotientTest,
    ::testing::Values(
        // 97,691.00 × 0.5 % = 488.455 exactly: 9769100 × 5 / 1000 cents.
        QuotientCase{9769100LL * 5, 1000, 48846, 48846, 48846},
        QuotientCase{9769100LL * 5 - 1000, 1000, 48845, 48844, 48845},  // 488.445
        // 1,163.21 / 2 = 581.605 and 872.41 / 2 = 436.205: halves both ways.
        QuotientCase{116321, 2, 58161, 58160, 58161},
        QuotientCase{87241, 2, 43621, 43620, 43621},
        // Just off the half, and whole quotients that "up" leaves alone.
        QuotientCase{2000001, 4000000, 1, 1, 1}, QuotientCase{1999999, 4000000, 0, 0, 1},
        QuotientCase{600, 3, 200, 200, 200}, QuotientCase{0, 7, 0, 0, 0},
        // Negative values: half-up goes away from zero, up goes towards plus infinity.
        QuotientCase{-5, 2, -3, -2, -2}, QuotientCase{5, -2, -3, -2, -2},
        QuotientCase{-7, 4, -2, -2, -1}));

TEST(RoundQuotient, RefusesTheReportRuleAndAZeroDenominator)
{
    EXPECT_THROW(RoundQuotient(1, 2, RoundingRule::kReport), std::invalid_argument);
    EXPECT_THROW(RoundQuotient(1, 0, RoundingRule::kHalfUp), std::invalid_argument);
}

TEST(RoundQuotient, AQuotientBeyond64BitsIsTheOverflowFailure)
{
    // 2^100 / 3 is about 4.2e29, far beyond the 64-bit limit of about 9.2e18. The later quotient
    // uses equally wide operands but is only 3.5, which half-even takes to 4.
    const Int128 big = static_cast<Int128>(1) << 100;
    try {
        RoundQuotient(big, 3, RoundingRule::kHalfUp);
        FAIL() << "no failure";
    } catch (const ArithmeticFailure& failure) {
        EXPECT_EQ(failure.kind(), ArithmeticKind::Overflow);
    }
    // A wide numerator over a wide denominator is fine.
    EXPECT_EQ(RoundQuotient(big * 3 + (big >> 1), big, RoundingRule::kHalfEven), 4);
}

struct AmountCase {
    const char* text;
    char decimal;
    Cents halfUp, halfEven;
};

class ReadExactCentsTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(ReadExactCentsTest, ReadsTheDecimalExactly)
{
    const AmountCase& c = GetParam();
    EXPECT_EQ(ReadExactCents(c.text, c.decimal, RoundingRule::kHalfUp, kTooLarge), c.halfUp);
    EXPECT_EQ(ReadExactCents(c.text, c.decimal, RoundingRule::kHalfEven, kTooLarge), c.halfEven);
}

// The rules differ only at an exact half with an even cent below: 2.665 is 266.5 cents and gives
// 267 or 266, while 2.675 gives 268 by both. Every digit counts, so a 1 far behind 0.005 lifts it
// off the half. The range is checked after rounding, which is why -0.004 passes as 0 and
// 10000000000000.004 as the largest amount.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadExactCentsTest,
    ::testing::Values(
        AmountCase{"1.005", '.', 101, 100}, AmountCase{"1,015", ',', 102, 102},
        // 2.675 is below the half in binary; exactly the half as a decimal.
        AmountCase{"2.675", '.', 268, 268}, AmountCase{"2.665", '.', 267, 266},
        AmountCase{"  1e3 ", '.', 100000, 100000}, AmountCase{"1.0050e-1", '.', 10, 10},
        AmountCase{"5e-3", '.', 1, 0}, AmountCase{".", '.', 0, 0}, AmountCase{"+.5", '.', 50, 50},
        AmountCase{"0.00500000000000000000000000001", '.', 1, 1},
        AmountCase{"0.00499999999999999999999999999", '.', 0, 0},
        AmountCase{"000000000000000000000000000012.345", '.', 1235, 1234},
        AmountCase{"-0.004", '.', 0, 0}, AmountCase{"1e-999999999999999", '.', 0, 0},
        AmountCase{"10000000000000", '.', kLargestCents, kLargestCents},
        AmountCase{"10000000000000.004", '.', kLargestCents, kLargestCents}));

TEST(ReadExactCents, RefusesWhatIsNotANumberWithTheConversionMessage)
{
    for (const char* text : {"", " ", "-", "1.2.3", "1e", "1e+", "12a", "1,5", "e5"}) {
        try {
            ReadExactCents(text, '.', RoundingRule::kHalfUp, kTooLarge);
            // Unlike FAIL, this does not leave the test, so the remaining texts are still tried.
            ADD_FAILURE() << text;
        } catch (const ConversionFailure& failure) {
            EXPECT_EQ(std::string(failure.what()),
                      "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST(ReadExactCents, RefusesAmountsOutOfRangeWithTheGivenMessage)
{
    // Half-up takes 10000000000000.005 to one cent above the limit and -0.005 away from zero to -1
    // cent, so both are refused although their neighbours ending in 4 are accepted.
    for (const char* text : {"10000000000000.005", "1e14", "-0.005", "-1", "1e999999999999999",
                             "99999999999999999999999999"}) {
        try {
            ReadExactCents(text, '.', RoundingRule::kHalfUp, kTooLarge);
            // Stands before the handler for Failure so that a conversion failure is not taken
            // there: these texts are well-formed numbers and must fail for their size.
            ADD_FAILURE() << text;
        } catch (const ConversionFailure&) {
            ADD_FAILURE() << text << " read as no number";
        } catch (const Failure& failure) {
            EXPECT_STREQ(failure.what(), kTooLarge) << text;
        }
    }
    EXPECT_THROW(ReadExactCents("1", '.', RoundingRule::kReport, kTooLarge),
                 std::invalid_argument);
}

TEST(ReadExactRate, KeepsTenDecimalPlacesOfThePercent)
{
    // 0.00000000005 percent is half a unit and rounds up to 1; 0.000000000049999 is 0.49999 of a
    // unit and gives 0.
    const struct {
        const char* text;
        std::int64_t units;
    } cases[] = {
        {"5.125", 51'250'000'000},      {"0", 0},
        {"-0.25", -2'500'000'000},      {"0.00000000005", 1},
        {"0.000000000049999", 0},       {"99999.9999999999", 999'999'999'999'999},
        {"3.8e0", 38'000'000'000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadExactRate(c.text, '.', "Invalid Interest Rate").units, c.units) << c.text;
    // One unit above the largest rate accepted in the table.
    EXPECT_THROW(ReadExactRate("100000", '.', "Invalid Interest Rate"), Failure);
    EXPECT_THROW(ReadExactRate("x", '.', "Invalid Interest Rate"), ConversionFailure);
}

TEST(RateAsDouble, IsTheDoubleTheTextReadsAs)
{
    // Each text has at most ten decimals, so its units hold it exactly, and the comparison allows
    // not even a last-bit difference from std::stod.
    for (const char* text : {"5.125", "0.1", "7.3", "99.99", "4.9", "0.0000000001"})
        EXPECT_EQ(RateAsDouble(ReadExactRate(text, '.', "")), std::stod(text)) << text;
}

TEST(ExactRateOfDouble, RoundsTheBinaryValueHalfUpExactly)
{
    // 2^-11 percent is 4882812.5 units exactly.
    EXPECT_EQ(ExactRateOfDouble(std::ldexp(1.0, -11)).units, 4'882'813);
    // Half-up goes away from zero for rates too, so the sign does not change the size.
    EXPECT_EQ(ExactRateOfDouble(-std::ldexp(1.0, -11)).units, -4'882'813);
    // Just below that half.
    EXPECT_EQ(ExactRateOfDouble(std::nextafter(std::ldexp(1.0, -11), 0.0)).units, 4'882'812);
    EXPECT_EQ(ExactRateOfDouble(1e-300).units, 0);
    EXPECT_THROW(ExactRateOfDouble(1e5), ArithmeticFailure);
    // NaN compares false with every bound, so a check that only looks for values above the limit
    // would miss it.
    EXPECT_THROW(ExactRateOfDouble(NAN), ArithmeticFailure);
}

TEST(RateAtCompounding, IsTheEquivalentRateToTenDecimals)
{
    // Expected values from 50-digit decimal arithmetic of p((1 + r/100/c)^(c/p) - 1).
    const struct {
        const char* rate;
        // The c and p of the formula above. For 6 % compounded twice a year and paid monthly, 12 ×
        // (1.03^(1/6) - 1) is 5.926346... %. With c equal to p the exponent is 1 and the rate
        // returns unchanged; a compounding of 0 gives the same.
        std::int32_t compounding, perYear;
        std::int64_t units;
    } cases[] = {
        {"6", 2, 12, 59'263'464'374},   // 5.92634643743637...
        {"5", 2, 26, 49'432'156'823},   // 4.94321568225637...
        {"4.5", 365, 12, 45'081'696'402},
        {"7", 1, 52, 67'702'683'846},
        {"5.125", 0, 12, 51'250'000'000},   // with each payment: the rate itself
        {"5.125", 12, 12, 51'250'000'000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RateAtCompounding(ReadExactRate(c.rate, '.', ""), c.compounding, c.perYear).units,
                  c.units)
            << c.rate << " " << c.compounding << " " << c.perYear;
}

} // namespace
} // namespace tarvello::exact
