#pragma once
// The interest rate of a loan, of a savings plan and of a withdrawal plan: the rate per
// period i > -1 at which N equal payments at the end of each period
//   - repay a principal:            payment * (1 - (1 + i)^-N) / i = principal,
//   - build up a final value:       deposit * ((1 + i)^N - 1) / i = final value,
// with both fractions taken as N at i = 0. The answer is the annual rate 100 * n * i in
// percent, n payments a year, rounded to six decimals (halfway away from zero).
//
// Each fraction is monotone in i, so the root is unique. It is found in the extended
// format by Newton steps inside a bracket that shrinks at every step, in the variable
// x = ln(1 + i), so a rate near -100 % per period or of thousands of percent is as
// accurate as one near zero, and the time does not depend on N. Where the root lies so
// close to a rounding boundary of the sixth decimal that the extended format cannot
// tell the side, the side is decided in exact integer arithmetic.

#include <cstdint>
#include <string_view>

#include "floating_point.h"
#include "translatable.h"

namespace tarvello {

inline constexpr const char* kLoanRateRefusal = TARVELLO_TRANSLATE_NOOP(
    "Messages", "Principal, payment, term and payments per year must be greater than 0");
inline constexpr const char* kDepositRateRefusal = TARVELLO_TRANSLATE_NOOP(
    "Messages", "Deposit, final value, term and deposits per year must be greater than 0");
inline constexpr const char* kDepositRateUnreachable =
    TARVELLO_TRANSLATE_NOOP("Messages", "No interest rate gives this final value");
inline constexpr const char* kWithdrawRateRefusal = TARVELLO_TRANSLATE_NOOP(
    "Messages", "Principal, withdrawal, term and withdrawals per year must be greater than 0");

// A rate formula's answer: the annual rate in percent, or the reason why there is none.
struct RateAnswer {
    // The exact root's rate rounded to six decimals, as the double nearest to that
    // decimal; written with six decimals it gives the rounded text exactly. From 2^33 %
    // (about 8.6e9 %) on, where doubles lie more than a millionth apart, it is the
    // double nearest the root's rate. Meaningful only when refusal is null.
    double rate = 0;
    const char* refusal = nullptr;  // the refusal message, or nullptr
};

// Each either answers or throws ArithmeticFailure ("Floating point overflow" for a rate
// beyond the double range). Each opens a FloatingPointScope.
RateAnswer LoanRate(double principal, double payment, std::int32_t N, std::int32_t n);
RateAnswer DepositRate(double deposit, double finalValue, std::int32_t N, std::int32_t n);
RateAnswer WithdrawRate(double principal, double withdrawal, std::int32_t N, std::int32_t n);

// The periodic root i itself, in the extended format, for inputs that the formulas
// above accept: positive amounts and N >= 1 for the present value, and N >= 2 with
// finalValue > deposit for the final value.
Extended PresentValueRoot(double principal, double payment, std::int32_t N);
Extended FinalValueRoot(double deposit, double finalValue, std::int32_t N);

} // namespace tarvello
