#pragma once
// A period's interest and the regular payments of a loan in exact decimal arithmetic:
// each is an exact rational rounded once to the cent by the rounding rule, or rounded up
// with PaymentRounding::kUp, as many lenders round a payment.

#include <cstdint>

#include "day_count.h"
#include "exact_cents.h"

namespace tarvello::exact {

// The interest of a period: balance × rate / 100 × yearFraction, rounded by the rule
// (1 / P without a day count). Throws the overflow ArithmeticFailure when the product
// leaves 128 bits, far beyond the planner's amounts.
Cents PeriodInterest(Cents balance, ExactRate annualRate, Fraction yearFraction,
                     RoundingRule rule);

// The annuity payment that repays `balance` over `periods` payments at the annual rate
// with `perYear` payments a year: B·q / (1 − (1 + q)^−n) with q = rate / 100 / P, rounded
// by the rule (or up); at rate 0, balance / n. The value is worked out in the extended
// format; when it lies within 1e-6 cent of the point where the rounding turns (a half
// cent, or a whole cent for kUp), the side is settled exactly with big integers. Opens a
// FloatingPointScope. balance >= 0, periods >= 1, perYear >= 1, and the rate above
// −100 × P percent (else std::invalid_argument).
Cents AnnuityPayment(Cents balance, ExactRate annualRate, std::int32_t periods,
                     std::int32_t perYear, RoundingRule rule, PaymentRounding rounding);

// The accelerated payment: a half (26 a year) or a quarter (52 a year) of the monthly
// payment's exact cents, rounded by the rule (or up). std::invalid_argument for another
// frequency.
Cents AcceleratedPayment(Cents monthlyPayment, std::int32_t perYear, RoundingRule rule,
                         PaymentRounding rounding);

// The payment fixed by an initial repayment rate (German "anfängliche Tilgung"):
// principal × (rate + initialRepayment) / 100 / P, rounded by the rule (or up).
Cents InitialRepaymentPayment(Cents principal, ExactRate annualRate,
                              ExactRate initialRepayment, std::int32_t perYear,
                              RoundingRule rule, PaymentRounding rounding);

// The principal part of an equal-principal loan: balance / periods (the payments that
// repay principal, N − I), rounded by the rule (or up).
Cents EqualPrincipalPart(Cents balance, std::int32_t periods, RoundingRule rule,
                         PaymentRounding rounding);

} // namespace tarvello::exact
