#include "exact_payment.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "big_numbers.h"
#include "checked_arithmetic.h"

namespace tarvello::exact {

namespace {

using big_numbers::Natural;
using big_numbers::Wide;
using UInt128 = unsigned __int128;

Int128 CheckedProduct(Int128 a, Int128 b)
{
    Int128 product;
    if (__builtin_mul_overflow(a, b, &product))
        throw ArithmeticFailure(ArithmeticKind::Overflow);
    return product;
}

Natural NaturalOf(UInt128 v)
{
    Natural n(static_cast<std::uint64_t>(v >> 64));
    n.ShiftLeft(64);
    n.Add(Natural(static_cast<std::uint64_t>(v)));
    return n;
}

Wide WideOf(UInt128 v)
{
    return Wide::FromInteger(static_cast<std::uint64_t>(v >> 64), 64) +
           Wide::FromInteger(static_cast<std::uint64_t>(v));
}

// x · base^n, exactly.
Natural TimesPower(UInt128 x, std::uint64_t base, std::int32_t n)
{
    Natural result = NaturalOf(x);
    for (std::int32_t k = 0; k < n; ++k)
        result.Multiply(base);
    return result;
}

// The annuity payment in cents as the exact rational B·r·a^n / (b·(a^n − b^n)), where
// the periodic rate is q = r / b in lowest terms and a = b + r (r < 0 for a negative
// rate), and the side of m / 2 it lies on: +1 above, 0 equal, −1 below.
//
// Clearing the denominators, with X = 2·B·|r| and Y = m·b:
//   r > 0: value > m/2  <=>  X·a^n + Y·b^n > Y·a^n
//   r < 0: value > m/2  <=>  (X + Y)·a^n > Y·b^n
//
// The value can equal m / 2 only for small n: a^n and a^n − b^n (or b^n − a^n) have no
// common factor, so the difference of the powers must divide X, which is below 2^127;
// and that difference is at least c^(n−1) with c = max(a, b). So when
// (n − 1)·(bits(c) − 1) >= 127 no tie is possible, and 256-bit arithmetic, whose error
// (below 2^-240 of the sides even for n near 2^31) is far below any difference that
// matters, decides the side; the powers of the exact comparison then never exceed a few
// hundred bits. Should the sides still agree to 2^-200 of their size, the 256-bit
// comparison decides as it stands (no tie is possible; the side is what it shows).
int CompareWithHalf(UInt128 balance, std::uint64_t r, bool negative, std::uint64_t b,
                    std::int32_t n, UInt128 m)
{
    const std::uint64_t a = negative ? b - r : b + r;
    UInt128 x;
    // Below 2^127, which the argument below needs.
    if (__builtin_mul_overflow(2 * balance, static_cast<UInt128>(r), &x) ||
        x >= static_cast<UInt128>(1) << 127)
        throw ArithmeticFailure(ArithmeticKind::Overflow);
    const UInt128 y = m * b;
    const std::uint64_t c = a > b ? a : b;
    const auto bits = static_cast<std::int64_t>(64 - __builtin_clzll(c));
    if ((std::int64_t{n} - 1) * (bits - 1) < 127) {
        Natural left = negative ? TimesPower(x + y, a, n) : TimesPower(x, a, n);
        if (!negative)
            left.Add(TimesPower(y, b, n));
        const Natural right = negative ? TimesPower(y, b, n) : TimesPower(y, a, n);
        return Compare(left, right);
    }
    const auto power = static_cast<std::uint32_t>(n);
    const Wide aPower = Wide::FromInteger(a).Power(power);
    const Wide bPower = Wide::FromInteger(b).Power(power);
    const Wide left = negative ? WideOf(x + y) * aPower : WideOf(x) * aPower + WideOf(y) * bPower;
    const Wide right = WideOf(y) * (negative ? bPower : aPower);
    int sign = 0;
    Difference(left, right, sign);
    return sign;
}

} // namespace

Cents PeriodInterest(Cents balance, ExactRate annualRate, Fraction yearFraction,
                     RoundingRule rule)
{
    const Int128 numerator = CheckedProduct(
        CheckedProduct(balance, annualRate.units), yearFraction.numerator);
    const Int128 denominator =
        CheckedProduct(static_cast<Int128>(kRateUnitsPerPercent) * 100, yearFraction.denominator);
    return RoundQuotient(numerator, denominator, rule);
}

Cents AnnuityPayment(Cents balance, ExactRate annualRate, std::int32_t periods,
                     std::int32_t perYear, RoundingRule rule, PaymentRounding rounding)
{
    if (balance < 0 || periods < 1 || perYear < 1 || !IsExactRule(rule))
        throw std::invalid_argument("an annuity needs a balance, periods, payments a year and an "
                                    "exact rounding rule");
    if (annualRate.units == 0)
        return RoundPaymentQuotient(balance, periods, rule, rounding);

    // q = units / (10^12 · P) in lowest terms: r / b.
    const std::int64_t scale = kRateUnitsPerPercent * 100 * perYear;
    const bool negative = annualRate.units < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(annualRate.units)
                 : static_cast<std::uint64_t>(annualRate.units);
    const auto g = std::gcd(magnitude, static_cast<std::uint64_t>(scale));
    const std::uint64_t r = magnitude / g;
    const std::uint64_t b = static_cast<std::uint64_t>(scale) / g;
    if (negative && r >= b)
        throw std::invalid_argument("a periodic rate of -100 % or less");

    FloatingPointScope scope;
    const Extended q = fp::Div(static_cast<Extended>(annualRate.units), static_cast<Extended>(scale));
    // 1 − (1 + q)^−n, without the cancellation of 1 − V for a small q.
    const Extended discount = fp::Neg(fp::Expm1(fp::Mul(-static_cast<Extended>(periods), fp::Log1p(q))));
    const Extended value = fp::Div(fp::Mul(static_cast<Extended>(balance), q), discount);
    if (!(value >= 0 && value < 0x1p62L))
        throw ArithmeticFailure(ArithmeticKind::Overflow);

    const Extended whole = std::floor(value);
    const Extended fraction = value - whole;
    const auto below = static_cast<std::int64_t>(whole);
    constexpr Extended kNear = 1e-6L;
    const auto settle = [&](UInt128 m) {
        return CompareWithHalf(static_cast<UInt128>(balance), r, negative, b, periods, m);
    };
    if (rounding == PaymentRounding::kUp) {
        // The rounding turns at whole cents.
        if (fraction < kNear)
            return settle(2 * static_cast<UInt128>(below)) > 0 ? below + 1 : below;
        if (fraction > 1 - kNear)
            return settle(2 * static_cast<UInt128>(below + 1)) > 0 ? below + 2 : below + 1;
        return below + 1;
    }
    if (std::fabs(fraction - 0.5L) < kNear) {
        const int side = settle(2 * static_cast<UInt128>(below) + 1);
        if (side != 0)
            return side > 0 ? below + 1 : below;
        return rule == RoundingRule::kHalfUp || (below & 1) != 0 ? below + 1 : below;
    }
    return fraction > 0.5L ? below + 1 : below;
}

Cents AcceleratedPayment(Cents monthlyPayment, std::int32_t perYear, RoundingRule rule,
                         PaymentRounding rounding)
{
    if (perYear != 26 && perYear != 52)
        throw std::invalid_argument("accelerated payments are paid every two weeks or weekly");
    return RoundPaymentQuotient(monthlyPayment, perYear == 26 ? 2 : 4, rule, rounding);
}

Cents InitialRepaymentPayment(Cents principal, ExactRate annualRate,
                              ExactRate initialRepayment, std::int32_t perYear,
                              RoundingRule rule, PaymentRounding rounding)
{
    const Int128 numerator =
        CheckedProduct(principal, Int128{annualRate.units} + initialRepayment.units);
    return RoundPaymentQuotient(numerator, static_cast<Int128>(kRateUnitsPerPercent) * 100 * perYear,
                                rule, rounding);
}

Cents EqualPrincipalPart(Cents balance, std::int32_t periods, RoundingRule rule,
                         PaymentRounding rounding)
{
    if (periods < 1)
        throw std::invalid_argument("an equal principal part needs periods");
    return RoundPaymentQuotient(balance, periods, rule, rounding);
}

} // namespace tarvello::exact
