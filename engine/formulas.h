#pragma once
// The time-value formulas of the calculator transactions and their two helpers.
// Amounts and rates are doubles, counts 32-bit integers; the arithmetic runs in the
// 80-bit extended format under the engine's floating-point settings (each function
// opens a FloatingPointScope). Each function either returns its result or throws
// ArithmeticFailure.

#include <cstdint>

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

} // namespace tarvello
