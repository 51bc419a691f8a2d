#pragma once
// The time-value formulas of the calculator transactions and their two helpers.
// Amounts and rates are doubles, counts 32-bit integers; the arithmetic runs in the
// 80-bit extended format under the engine's floating-point settings (each function
// opens a FloatingPointScope). Each function either returns its result or throws
// ArithmeticFailure.

#include <cstddef>
#include <cstdint>

#include "failures.h"
#include "platform.h"

namespace tarvello {

std::int32_t RoundUpCount(double t);
double CompoundFactor(double r, std::int32_t n, std::int32_t N);

double InvestFinalValue(double P, double r, std::int32_t n, std::int32_t m);
double InvestPrincipal(double FV, double r, std::int32_t n, std::int32_t m);
double InvestRate(double P, double FV, std::int32_t n, std::int32_t m);
std::int32_t InvestTerm(double P, double FV, double r, std::int32_t n);
double LoanPayment(double P, double r, std::int32_t N, std::int32_t n);
double LoanPrincipal(double A, double r, std::int32_t N, std::int32_t n);
std::int32_t LoanTerm(double P, double A, double r, std::int32_t n);
double DepositFinalValue(double D, double r, std::int32_t N, std::int32_t n);
double DepositAmount(double FV, double r, std::int32_t N, std::int32_t n);
std::int32_t DepositTerm(double D, double FV, double r, std::int32_t n);
double WithdrawPrincipal(double W, double r, std::int32_t N, std::int32_t n);
double WithdrawAmount(double P, double r, std::int32_t N, std::int32_t n);
std::int32_t WithdrawCount(double P, double W, double r, std::int32_t n);

// ---- Compounding loops side by side ------------------------------------------------
//
// DepositFinalValue, DepositAmount, WithdrawPrincipal and WithdrawAmount begin with
// g = CompoundFactor(r, n, N), whose N passes wait one for another. The ...Grown
// functions finish each of them from g, so that the loops of many requests can run
// side by side in CompoundFactors: X(a, r, N, n) is XGrown(a, r, N, n, g) with that g,
// bit for bit and failure for failure.

double DepositFinalValueGrown(double D, double r, std::int32_t N, std::int32_t n, double g);
double DepositAmountGrown(double FV, double r, std::int32_t N, std::int32_t n, double g);
double WithdrawPrincipalGrown(double W, double r, std::int32_t N, std::int32_t n, double g);
double WithdrawAmountGrown(double P, double r, std::int32_t N, std::int32_t n, double g);

struct CompoundingInputs {
    double r = 0;
    std::int32_t n = 0;
    std::int32_t N = 0;
};

// CompoundFactor's result, or the failure it throws.
struct CompoundingOutcome {
    double growth = 0;
    bool failed = false;
    ArithmeticKind failure = ArithmeticKind::Overflow;
};

// How many loops advance together.
inline constexpr int kCompoundingLanes = 8;

// outcomes[i] is what CompoundFactor(inputs[i].r, inputs[i].n, inputs[i].N) returns or
// throws; the loops of kCompoundingLanes requests at a time run interleaved.
void CompoundFactors(const CompoundingInputs* inputs, std::size_t count,
                     CompoundingOutcome* outcomes);

} // namespace tarvello
