#pragma once
// Exact decimal money: amounts in whole cents, rates as exact decimals, and every
// rounding to the cent done on an exact rational value by a named rule, so that a
// half cent goes the way the lender's rule sends it and never by a binary neighbour.
//
// The report rule is the mortgage report's binary arithmetic; nothing here computes by
// it, and the functions below refuse it (std::invalid_argument: a caller's mistake).

#include <cstdint>
#include <string_view>

namespace tarvello::exact {

using Cents = std::int64_t;
using Int128 = __int128;

enum class RoundingRule {
    kReport,    // the binary steps of the mortgage report, as before
    kHalfUp,    // exact decimals, halves away from zero
    kHalfEven,  // exact decimals, halves to the even cent
};

enum class PaymentRounding {
    kNearest,  // by the rounding rule
    kUp,       // a computed payment is rounded up to the next cent
};

// Half-up and half-even: the rules the functions of exact decimal arithmetic take.
inline bool IsExactRule(RoundingRule rule)
{
    return rule == RoundingRule::kHalfUp || rule == RoundingRule::kHalfEven;
}

// The whole number nearest numerator / denominator (denominator not 0), a tie by the
// rule. Throws std::invalid_argument for the report rule or a zero denominator, and the
// overflow ArithmeticFailure for a result beyond 64 bits.
Cents RoundQuotient(Int128 numerator, Int128 denominator, RoundingRule rule);

// The quotient rounded by the rule, or with kUp the smallest whole number not below it
// (for a computed payment).
Cents RoundPaymentQuotient(Int128 numerator, Int128 denominator, RoundingRule rule,
                           PaymentRounding rounding);

// The largest amount the planner takes, in cents (10000000000000).
inline constexpr Cents kLargestCents = 1'000'000'000'000'000;

// Reads an amount typed in the planner's number grammar (blanks, sign, digits, the
// decimal separator, an exponent: "1.005", "1e3", ".5") as the exact decimal it writes
// and rounds it to whole cents by the rule: "1.005" is 101 under half-up and 100 under
// half-even. Throws ConversionFailure "'%1' is not a valid floating point value" for a
// text that is not a number, and Failure(outOfRange) when the amount in cents is below
// 0 or above kLargestCents.
Cents ReadExactCents(std::string_view text, char decimal, RoundingRule rule,
                     const char* outOfRange);

// An annual rate in percent as an exact decimal: units of 1e-10 percent, so "5.125" is
// 51250000000 (5125/1000). Rates are exact to ten decimal places of the percent.
struct ExactRate {
    std::int64_t units = 0;
    friend bool operator==(ExactRate a, ExactRate b) { return a.units == b.units; }
};
inline constexpr std::int64_t kRateUnitsPerPercent = 10'000'000'000;
inline constexpr std::int64_t kRateUnitsLimit = 100'000 * kRateUnitsPerPercent;

// Reads a rate typed in the planner's number grammar as an exact decimal; digits past
// the tenth decimal place round half-up. Throws ConversionFailure for a text that is not
// a number and Failure(outOfRange) for a rate whose size is 100000 percent or more (so
// that its units stay exact in a double's 53 bits).
ExactRate ReadExactRate(std::string_view text, char decimal, const char* outOfRange);

// The rate as the planner's binary arithmetic reads the same text: the double nearest
// to the decimal (a correctly rounded division of two exact doubles).
double RateAsDouble(ExactRate rate);

// A rate compounded `compounding` times a year (0: with each payment) as the annual
// rate of `perYear` payments: RateAtFrequency of the rate's double, rounded half-up to
// ten decimal places of the percent and exact from there. The rate itself when no
// conversion is needed.
ExactRate RateAtCompounding(ExactRate rate, std::int32_t compounding, std::int32_t perYear);

// A double rounded half-up to ten decimal places, exactly (from its binary value).
// Throws the overflow ArithmeticFailure for a size of 100000 percent or more.
ExactRate ExactRateOfDouble(double percent);

} // namespace tarvello::exact
