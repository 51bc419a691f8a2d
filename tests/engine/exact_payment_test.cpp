// A period's interest and the regular payments in exact decimal arithmetic: each rule at
// an exact half cent, values a hair from the half cent (or, rounded up, from the whole
// cent) whose side only the exact settlement knows, and the other payment kinds.

#include "engine/exact_payment.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

namespace tarvello::exact {
namespace {

constexpr std::int64_t kPercent = kRateUnitsPerPercent;

TEST(PeriodInterest, RoundsTheExactProductByTheRule)
{
    const struct {
        Cents balance;
        std::int64_t rateUnits;
        Fraction fraction;
        Cents halfUp, halfEven;
    } cases[] = {
        // 97,691.00 × 6 % / 12 = 488.455; 97,693.00 gives 488.465.
        {9'769'100, 6 * kPercent, {1, 12}, 48'846, 48'846},
        {9'769'300, 6 * kPercent, {1, 12}, 48'847, 48'846},
        // 5.125 % by actual/actual over a year boundary: 4347.3688...
        {100'000'000, 51'250'000'000, {11'332, 133'590}, 434'737, 434'737},
        {0, 6 * kPercent, {1, 12}, 0, 0},
        // A negative rate: the half goes away from zero under half-up.
        {9'769'100, -6 * kPercent, {1, 12}, -48'846, -48'846},
        {9'769'300, -6 * kPercent, {1, 12}, -48'847, -48'846},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PeriodInterest(c.balance, ExactRate{c.rateUnits}, c.fraction,
                                 RoundingRule::kHalfUp),
                  c.halfUp)
            << c.balance;
        EXPECT_EQ(PeriodInterest(c.balance, ExactRate{c.rateUnits}, c.fraction,
                                 RoundingRule::kHalfEven),
                  c.halfEven)
            << c.balance;
    }
}

struct AnnuityCase {
    Cents balance;
    std::int64_t rateUnits;
    std::int32_t periods, perYear;
    Cents halfUp, halfEven, up;
};

class AnnuityPaymentTest : public ::testing::TestWithParam<AnnuityCase> {};

TEST_P(AnnuityPaymentTest, RoundsTheExactPayment)
{
    const AnnuityCase& c = GetParam();
    const ExactRate rate{c.rateUnits};
    EXPECT_EQ(AnnuityPayment(c.balance, rate, c.periods, c.perYear, RoundingRule::kHalfUp,
                             PaymentRounding::kNearest),
              c.halfUp);
    EXPECT_EQ(AnnuityPayment(c.balance, rate, c.periods, c.perYear, RoundingRule::kHalfEven,
                             PaymentRounding::kNearest),
              c.halfEven);
    EXPECT_EQ(AnnuityPayment(c.balance, rate, c.periods, c.perYear, RoundingRule::kHalfEven,
                             PaymentRounding::kUp),
              c.up);
}

// The values a hair from the turning point were found by a search with exact rational
// arithmetic; their exact values are in the comments.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnnuityPaymentTest,
    ::testing::Values(
        // 401.00 over 2 months at 6 %: 202.005 exactly; twice that: 404.01 exactly.
        AnnuityCase{40'100, 6 * kPercent, 2, 12, 20'201, 20'200, 20'201},
        AnnuityCase{80'200, 6 * kPercent, 2, 12, 40'401, 40'401, 40'401},
        // -6 %: 199.005 exactly.
        AnnuityCase{39'900, -6 * kPercent, 2, 12, 19'801, 19'800, 19'801},
        AnnuityCase{40'100, -6 * kPercent, 2, 12, 19'900, 19'900, 19'900},  // 198.9975...
        AnnuityCase{10'000'000, 6 * kPercent, 360, 12, 59'955, 59'955, 59'956},
        AnnuityCase{1'000'000, 75 * kPercent / 10, 12, 12, 86'757, 86'757, 86'758},
        // Within 1e-6 cent of a half cent, over many periods.
        AnnuityCase{1'129'763, 6 * kPercent, 360, 12, 6'773, 6'773, 6'774},    // ...49999948
        AnnuityCase{1'396'296, 6 * kPercent, 360, 12, 8'372, 8'372, 8'372},    // ...50000069
        AnnuityCase{2'060'627, 6 * kPercent, 360, 12, 12'354, 12'354, 12'355}, // ...49999994
        AnnuityCase{1'199'794, 51'250'000'000, 300, 26, 5'301, 5'301, 5'302},  // ...4999997
        AnnuityCase{1'374'507, 51'250'000'000, 300, 26, 6'074, 6'074, 6'074},  // ...5000010
        // Within 1e-6 cent of a whole cent, which matters when rounding up.
        AnnuityCase{1'595'195, 6 * kPercent, 360, 12, 9'564, 9'564, 9'564},    // 9563.9999997
        AnnuityCase{1'861'728, 6 * kPercent, 360, 12, 11'162, 11'162, 11'163}, // 11162.0000009
        AnnuityCase{1'657'963, 51'250'000'000, 300, 26, 7'326, 7'326, 7'327},  // 7326.00000006
        // At 0 %: balance / n.
        AnnuityCase{100'000, 0, 3, 12, 33'333, 33'333, 33'334},
        AnnuityCase{100'001, 0, 2, 12, 50'001, 50'000, 50'001},
        AnnuityCase{0, 6 * kPercent, 12, 12, 0, 0, 0}));

TEST(AnnuityPayment, RefusesInputsWithoutAnAnnuity)
{
    const ExactRate rate{6 * kPercent};
    EXPECT_THROW(AnnuityPayment(-1, rate, 12, 12, RoundingRule::kHalfUp, PaymentRounding::kNearest),
                 std::invalid_argument);
    EXPECT_THROW(AnnuityPayment(100, rate, 0, 12, RoundingRule::kHalfUp, PaymentRounding::kNearest),
                 std::invalid_argument);
    // -1200 % a year paid monthly is -100 % a period.
    EXPECT_THROW(AnnuityPayment(100, ExactRate{-1200 * kPercent}, 12, 12, RoundingRule::kHalfUp,
                                PaymentRounding::kNearest),
                 std::invalid_argument);
    EXPECT_THROW(AnnuityPayment(100, rate, 12, 12, RoundingRule::kReport, PaymentRounding::kNearest),
                 std::invalid_argument);
}

TEST(OtherPayments, RoundTheirExactQuotients)
{
    using R = RoundingRule;
    using P = PaymentRounding;
    // Half of 1,163.21 and a quarter of 1,744.82 end in a half cent.
    EXPECT_EQ(AcceleratedPayment(116'321, 26, R::kHalfUp, P::kNearest), 58'161);
    EXPECT_EQ(AcceleratedPayment(116'321, 26, R::kHalfEven, P::kNearest), 58'160);
    EXPECT_EQ(AcceleratedPayment(174'482, 52, R::kHalfEven, P::kNearest), 43'620);
    EXPECT_EQ(AcceleratedPayment(174'481, 52, R::kHalfEven, P::kUp), 43'621);
    EXPECT_THROW(AcceleratedPayment(100, 12, R::kHalfUp, P::kNearest), std::invalid_argument);

    // 300,000 at 3.8 % with 2 % initial repayment: 1,450.00 a month.
    EXPECT_EQ(InitialRepaymentPayment(30'000'000, ExactRate{38 * kPercent / 10},
                                      ExactRate{2 * kPercent}, 12, R::kHalfUp, P::kNearest),
              145'000);
    // 0.50 at 1 % + 11 % a year, monthly: half a cent.
    for (const auto& [rule, rounding, cents] :
         {std::tuple{R::kHalfUp, P::kNearest, 1}, std::tuple{R::kHalfEven, P::kNearest, 0},
          std::tuple{R::kHalfEven, P::kUp, 1}})
        EXPECT_EQ(InitialRepaymentPayment(50, ExactRate{kPercent}, ExactRate{11 * kPercent}, 12,
                                          rule, rounding),
                  cents);

    EXPECT_EQ(EqualPrincipalPart(12'000'000, 120, R::kHalfUp, P::kNearest), 100'000);
    EXPECT_EQ(EqualPrincipalPart(1'000'001, 2, R::kHalfUp, P::kNearest), 500'001);
    EXPECT_EQ(EqualPrincipalPart(1'000'001, 2, R::kHalfEven, P::kNearest), 500'000);
    EXPECT_EQ(EqualPrincipalPart(1'000'001, 3, R::kHalfEven, P::kUp), 333'334);
    EXPECT_THROW(EqualPrincipalPart(100, 0, R::kHalfUp, P::kNearest), std::invalid_argument);
}

} // namespace
} // namespace tarvello::exact
