// The exact and wide arithmetic behind the rounding of the interest rates: carries
// across limbs, the limb bound, and the 256-bit numbers' products, sums and powers.

#include "engine/big_numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

namespace tarvello::big_numbers {
namespace {

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

Natural PowerOfTwo(unsigned exponent)
{
    Natural n(1);
    n.ShiftLeft(exponent);
    return n;
}

TEST(NaturalTest, CarriesAcrossLimbs)
{
    // (2^64 - 1)^2 + 2^65 = 2^128 + 1.
    Natural square(kAllOnes);
    square.Multiply(kAllOnes);
    EXPECT_LT(Compare(square, PowerOfTwo(128)), 0);
    square.Add(PowerOfTwo(65));
    Natural expected = PowerOfTwo(128);
    expected.Add(Natural(1));
    EXPECT_EQ(Compare(square, expected), 0);
    EXPECT_EQ(square.BitLength(), 129u);

    // A carry that runs through every limb: (2^640 - 1) + 1 = 2^640.
    Natural ones = PowerOfTwo(640);
    Natural below(kAllOnes);
    for (int i = 0; i < 9; ++i) {
        below.ShiftLeft(64);
        below.Add(Natural(kAllOnes));
    }
    EXPECT_LT(Compare(below, ones), 0);
    below.Add(Natural(1));
    EXPECT_EQ(Compare(below, ones), 0);
}

TEST(NaturalTest, ShiftsByAnyNumberOfBits)
{
    for (const unsigned bits : {0u, 1u, 63u, 64u, 65u, 127u, 1000u, 3000u}) {
        SCOPED_TRACE(bits);
        Natural three(3);
        three.ShiftLeft(bits);
        Natural expected = PowerOfTwo(bits + 1);
        expected.Add(PowerOfTwo(bits));
        EXPECT_EQ(Compare(three, expected), 0);
        EXPECT_EQ(three.BitLength(), bits + 2);
    }
    Natural zero(0);
    zero.ShiftLeft(5000);  // zero has no bits to lose
    EXPECT_TRUE(zero.IsZero());
    zero.Multiply(7);
    EXPECT_EQ(Compare(zero, Natural(0)), 0);
}

// The largest number fits; one bit more is refused, whichever operation makes it.
TEST(NaturalTest, RefusesToGrowPastItsLimbs)
{
    const unsigned top = Natural::kBits - 1;
    Natural largest = PowerOfTwo(top);
    EXPECT_EQ(largest.BitLength(), Natural::kBits);

    Natural shifted = PowerOfTwo(top);
    EXPECT_THROW(shifted.ShiftLeft(1), std::overflow_error);
    EXPECT_THROW(PowerOfTwo(top - 10).ShiftLeft(11), std::overflow_error);

    Natural doubled = PowerOfTwo(top);
    EXPECT_THROW(doubled.Multiply(2), std::overflow_error);

    Natural sum = PowerOfTwo(top);
    EXPECT_THROW(sum.Add(PowerOfTwo(top)), std::overflow_error);
}

bool Equal(const Wide& a, const Wide& b)
{
    return !ScaledBelow(a, 0, b) && !ScaledBelow(b, 0, a);
}

TEST(WideTest, ExactWhileTheResultFitsIn256Bits)
{
    const Wide three = Wide::FromInteger(3);
    EXPECT_TRUE(Equal(three * Wide::FromInteger(5), Wide::FromInteger(15)));
    // 3^40 = 12157665459056928801, below 2^64.
    EXPECT_TRUE(Equal(three.Power(40), Wide::FromInteger(12157665459056928801ull)));
    EXPECT_FALSE(Equal(three.Power(40), Wide::FromInteger(12157665459056928800ull)));
    // 2^63 + 2^63 = 2^64, a carry out of the top limb.
    const Wide half = Wide::FromInteger(std::uint64_t{1} << 63);
    EXPECT_TRUE(Equal(half + half, Wide::FromInteger(1, 64)));
    // Exponents far beyond a double's.
    EXPECT_TRUE(Equal(Wide::FromInteger(2).Power(5000), Wide::FromInteger(1, 5000)));
}

TEST(WideTest, DifferenceGivesItsSign)
{
    const Wide five = Wide::FromInteger(5);
    const Wide three = Wide::FromInteger(3);
    int sign = 0;
    EXPECT_TRUE(Equal(Difference(five, three, sign), Wide::FromInteger(2)));
    EXPECT_EQ(sign, 1);
    EXPECT_TRUE(Equal(Difference(three, five, sign), Wide::FromInteger(2)));
    EXPECT_EQ(sign, -1);
    EXPECT_TRUE(Difference(five, five, sign).IsZero());
    EXPECT_EQ(sign, 0);
    // A difference far below its operands keeps its own 256 bits: (2^200 + 1) - 2^200.
    const Wide big = Wide::FromInteger(1, 200);
    EXPECT_TRUE(Equal(Difference(big + Wide::FromInteger(1), big, sign), Wide::FromInteger(1)));
    EXPECT_EQ(sign, 1);
}

TEST(WideTest, ComparesScaledByPowersOfTwo)
{
    const Wide three = Wide::FromInteger(3);
    const Wide five = Wide::FromInteger(5);
    EXPECT_TRUE(ScaledBelow(three, 0, five));
    EXPECT_FALSE(ScaledBelow(three, 1, five));  // 6 < 5
    EXPECT_TRUE(ScaledBelow(five, -1, three));  // 2.5 < 3
    EXPECT_TRUE(ScaledBelow(Wide(), 0, three));
    EXPECT_FALSE(ScaledBelow(three, 0, Wide()));
}

// A product loses less than 2^-255 of itself: (2^128 + 1)^2 = 2^256 + 2^129 + 1 keeps
// all but its last bit.
TEST(WideTest, TruncatesProductsBelowTheirLastKeptBit)
{
    const Wide x = Wide::FromInteger(1, 128) + Wide::FromInteger(1);
    const Wide square = x * x;
    const Wide kept = Wide::FromInteger(1, 256) + Wide::FromInteger(1, 129);
    EXPECT_TRUE(Equal(square, kept));
}

} // namespace
} // namespace tarvello::big_numbers
