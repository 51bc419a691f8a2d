#include "exact_cents.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "checked_arithmetic.h"
#include "failures.h"
#include "loan_plan.h"
#include "translatable.h"

namespace tarvello::exact {

namespace {

using UInt128 = unsigned __int128;

void RequireExactRule(RoundingRule rule)
{
    if (!IsExactRule(rule))
        throw std::invalid_argument("exact rounding needs the half-up or half-even rule");
}

UInt128 Magnitude(Int128 v)
{
    return v < 0 ? UInt128{0} - static_cast<UInt128>(v) : static_cast<UInt128>(v);
}

Cents SignedCents(UInt128 magnitude, bool negative)
{
    if (magnitude > static_cast<UInt128>(INT64_MAX))
        throw ArithmeticFailure(ArithmeticKind::Overflow);
    const auto value = static_cast<Cents>(magnitude);
    return negative ? -value : value;
}

// Whether a magnitude rounded down by `below` (-1 below half, 0 exactly half, +1
// above) goes up to the next whole number.
bool RoundsUp(int againstHalf, bool remainderNonZero, UInt128 truncated, RoundingRule rule,
              PaymentRounding rounding, bool negative)
{
    if (rounding == PaymentRounding::kUp)
        // Towards plus infinity: a positive value with a remainder goes up.
        return remainderNonZero && !negative;
    if (againstHalf != 0)
        return againstHalf > 0;
    return rule == RoundingRule::kHalfUp || (truncated & 1) != 0;
}

Cents Round(Int128 numerator, Int128 denominator, RoundingRule rule, PaymentRounding rounding)
{
    RequireExactRule(rule);
    if (denominator == 0)
        throw std::invalid_argument("rounding a quotient with a zero denominator");
    const bool negative = (numerator < 0) != (denominator < 0) && numerator != 0;
    const UInt128 n = Magnitude(numerator);
    const UInt128 d = Magnitude(denominator);
    UInt128 q = n / d;
    const UInt128 r = n % d;
    // r < d <= 2^127, so 2r fits.
    const UInt128 twice = 2 * r;
    const int againstHalf = twice < d ? -1 : twice == d ? 0 : 1;
    if (r != 0 && RoundsUp(againstHalf, r != 0, q, rule, rounding, negative))
        ++q;
    return SignedCents(q, negative);
}

// ---- Exact decimal texts -------------------------------------------------------------

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number text of the planner's grammar (number_text_read.cpp) as its digits without
// leading zeros and a power of ten: the value is digits × 10^exponent.
struct DecimalText {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

bool ParseDecimal(std::string_view text, char decimal, DecimalText& out)
{
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ')
        ++i;
    if (i < size && (text[i] == '+' || text[i] == '-'))
        out.negative = text[i++] == '-';
    bool any = false;
    std::int64_t fractionDigits = 0;
    for (; i < size && IsDigit(text[i]); ++i) {
        any = true;
        if (!(out.digits.empty() && text[i] == '0'))
            out.digits += text[i];
    }
    if (i < size && text[i] == decimal) {
        any = true;
        for (++i; i < size && IsDigit(text[i]); ++i) {
            ++fractionDigits;
            if (!(out.digits.empty() && text[i] == '0'))
                out.digits += text[i];
        }
    }
    if (!any)
        return false;
    std::int64_t exponent = 0;
    if (i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < size && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        const std::size_t start = i;
        // Saturates far beyond any exponent that can matter, so it cannot overflow.
        for (; i < size && IsDigit(text[i]); ++i)
            exponent = std::min<std::int64_t>(exponent * 10 + (text[i] - '0'), 1'000'000'000);
        if (i == start)
            return false;
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < size && text[i] == ' ')
        ++i;
    if (i != size)
        return false;
    out.exponent = exponent - fractionDigits;
    return true;
}

// The decimal × 10^scale rounded to a whole number by the rule (half-up rounds
// halves away from zero); false when its magnitude is above `limit`.
bool ScaledWhole(const DecimalText& number, int scale, RoundingRule rule, std::int64_t limit,
                 std::int64_t& out)
{
    out = 0;
    if (number.digits.empty())
        return true;
    const std::int64_t length = static_cast<std::int64_t>(number.digits.size());
    const std::int64_t e = number.exponent + scale;
    // The whole part has length + e digits; more than 19 is beyond every limit.
    const std::int64_t wholeDigits = length + e;
    if (wholeDigits > 19)
        return false;
    UInt128 whole = 0;
    for (std::int64_t k = 0; k < wholeDigits; ++k)
        whole = whole * 10 + (k < length ? static_cast<UInt128>(number.digits[k] - '0') : 0);
    int againstHalf = -1;
    if (wholeDigits >= 0 && wholeDigits < length) {
        const char first = number.digits[static_cast<std::size_t>(wholeDigits)];
        bool rest = false;
        for (std::size_t k = static_cast<std::size_t>(wholeDigits) + 1; k < number.digits.size(); ++k)
            rest = rest || number.digits[k] != '0';
        againstHalf = first > '5' || (first == '5' && rest) ? 1 : first == '5' ? 0 : -1;
    }
    if (againstHalf > 0 || (againstHalf == 0 && (rule == RoundingRule::kHalfUp || (whole & 1))))
        ++whole;
    if (whole > static_cast<UInt128>(limit))
        return false;
    out = number.negative ? -static_cast<std::int64_t>(whole) : static_cast<std::int64_t>(whole);
    return true;
}

[[noreturn]] void ThrowNotReal(std::string_view text)
{
    // The conversion's own message, as the binary reading gives it.
    throw ConversionFailure(Message(
        TARVELLO_TRANSLATE_NOOP("Messages", "'%1' is not a valid floating point value"), {text}));
}

} // namespace

Cents RoundQuotient(Int128 numerator, Int128 denominator, RoundingRule rule)
{
    return Round(numerator, denominator, rule, PaymentRounding::kNearest);
}

Cents RoundPaymentQuotient(Int128 numerator, Int128 denominator, RoundingRule rule,
                           PaymentRounding rounding)
{
    return Round(numerator, denominator, rule, rounding);
}

Cents ReadExactCents(std::string_view text, char decimal, RoundingRule rule,
                     const char* outOfRange)
{
    RequireExactRule(rule);
    DecimalText number;
    if (!ParseDecimal(text, decimal, number))
        ThrowNotReal(text);
    std::int64_t cents = 0;
    if (!ScaledWhole(number, 2, rule, kLargestCents, cents) || cents < 0)
        throw Failure(outOfRange);
    return cents;
}

ExactRate ReadExactRate(std::string_view text, char decimal, const char* outOfRange)
{
    DecimalText number;
    if (!ParseDecimal(text, decimal, number))
        ThrowNotReal(text);
    std::int64_t units = 0;
    if (!ScaledWhole(number, 10, RoundingRule::kHalfUp, kRateUnitsLimit - 1, units))
        throw Failure(outOfRange);
    return ExactRate{units};
}

double RateAsDouble(ExactRate rate)
{
    // Both operands are exact doubles (|units| < 2^53), so the one division rounds the
    // exact quotient once, as reading the decimal text does.
    const volatile double units = static_cast<double>(rate.units);
    return units / static_cast<double>(kRateUnitsPerPercent);
}

ExactRate ExactRateOfDouble(double percent)
{
    if (!(std::fabs(percent) < 100000.0))
        throw ArithmeticFailure(ArithmeticKind::Overflow);
    if (percent == 0)
        return ExactRate{0};
    int binaryExponent = 0;
    const double fraction = std::frexp(percent, &binaryExponent);
    // percent = mantissa × 2^(binaryExponent - 53), the mantissa a whole number.
    const auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - binaryExponent;  // above 0: |percent| < 2^17 < 2^53
    const Int128 numerator = static_cast<Int128>(mantissa) * kRateUnitsPerPercent;
    if (shift >= 126)
        // Below 2^-73 percent: far less than half a unit.
        return ExactRate{0};
    const Int128 denominator = static_cast<Int128>(1) << shift;
    return ExactRate{RoundQuotient(numerator, denominator, RoundingRule::kHalfUp)};
}

ExactRate RateAtCompounding(ExactRate rate, std::int32_t compounding, std::int32_t perYear)
{
    if (compounding == 0 || compounding == perYear)
        return rate;
    return ExactRateOfDouble(RateAtFrequency(RateAsDouble(rate), compounding, perYear));
}

} // namespace tarvello::exact
