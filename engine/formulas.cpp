#include "formulas.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "failures.h"
#include "checked_arithmetic.h"
#include "floating_point.h"

namespace tarvello {

namespace {

using fp::Add;
using fp::Div;
using fp::Exp;
using fp::Ln;
using fp::Mul;
using fp::Neg;
using fp::Sub;
using fp::ToDouble;

// Each step below is one checked operation, in the order the formula performs them.
// Where both operands of an operation can fail, the left one is computed first into a
// named value, so the first failing operation names the failure whatever order the
// compiler would give to function arguments.

// The 32-bit negation of a count: -INT32_MIN does not fit and wraps to INT32_MIN.
std::int32_t Negated(std::int32_t N)
{
    return N == std::numeric_limits<std::int32_t>::min() ? N : -N;
}

// ln(1 + (r / 100) / n): the logarithm of one period's growth.
Extended LnGrowth(double r, std::int32_t n)
{
    return Ln(Add(1, Div(Div(r, 100), n)));
}

// E = exp(ln(1 + (r / 100) / n) × ((m / 12) × n)), rounded to a double.
double GrowthOverMonths(double r, std::int32_t n, std::int32_t m)
{
    const Extended L = LnGrowth(r, n);
    const Extended x = Mul(L, Mul(Div(m, 12), n));
    return ToDouble(Exp(x));
}

// V = exp(ln(1 + (r / 100) / n) × (−N)), rounded to a double.
double Discount(double r, std::int32_t N, std::int32_t n)
{
    const Extended L = LnGrowth(r, n);
    return ToDouble(Exp(Mul(L, Negated(N))));
}

// ((P × r) / 100) / n: one period's interest on P.
Extended PeriodInterest(double P, double r, std::int32_t n)
{
    return Div(Div(Mul(P, r), 100), n);
}

// CompoundFactor reads the flags once per block of this many passes.
constexpr std::int32_t kPassesPerCheck = 256;

// (r / 100) / n + 1: the factor of every pass of CompoundFactor's loop, checked once.
Extended PassFactor(double r, std::int32_t n)
{
    return Add(Div(Div(r, 100), n), 1);
}

std::uint64_t Bits(double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

} // namespace

std::int32_t RoundUpCount(double t)
{
    FloatingPointScope scope;
    // t truncated toward zero must be a 64-bit integer: NaN and values outside
    // [-2^63, 2^63) are invalid. Past this test every conversion below is exact.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (std::isnan(t) || t < -kTwoTo63 || t >= kTwoTo63)
        throw ArithmeticFailure(ArithmeticKind::InvalidOperation);
    const std::int64_t k = static_cast<std::int64_t>(std::trunc(t));
    const Extended f = Sub(t, static_cast<Extended>(k));
    // |t| < 2^63 leaves room for k + 1 when t has a fraction (then |t| < 2^52).
    const std::int64_t count = f != 0 ? k + 1 : k;
    // A count is 32 bits wide; one outside that range is reported, never wrapped.
    if (count < std::numeric_limits<std::int32_t>::min() ||
        count > std::numeric_limits<std::int32_t>::max())
        throw ArithmeticFailure(ArithmeticKind::Overflow);
    return static_cast<std::int32_t>(count);
}

double CompoundFactor(double r, std::int32_t n, std::int32_t N)
{
    FloatingPointScope scope;
    double g = 1;
    if (N <= 0)
        return g;

    const Extended factor = PassFactor(r, n);

    // Each pass multiplies in the extended format and rounds to a double. Only overflow
    // can arise in the loop (the factor is finite and no NaN enters), and its flag
    // sticks, so reading the flags once per block names the same failure as reading
    // them after every pass. A pass that returns g unchanged is a fixed point: every
    // later pass returns it too, so the remaining passes are skipped.
    std::int32_t remaining = N;
    while (remaining > 0) {
        const std::int32_t passes = remaining < kPassesPerCheck ? remaining : kPassesPerCheck;
        remaining -= passes;
        for (std::int32_t i = 1; i < passes; ++i)
            g = static_cast<double>(factor * g);
        const double before = g;
        g = static_cast<double>(factor * g);
        g = static_cast<double>(fp::Checked(g));
        if (Bits(g) == Bits(before))
            break;
    }
    return g;
}

namespace {

// The loops of up to kLanes requests advance together, one pass of each in turn, so
// that their multiplications overlap instead of each waiting for the one before it.
// A pass is exactly CompoundFactor's: the product in the extended format, rounded to a
// double. A lane's failure and its fixed point are read from its own value, not from
// the shared status flags: a pass overflows exactly when it rounds to an infinity
// (the extended product of a finite factor and a double cannot overflow), and an
// infinity stays infinite, so a lane that ends infinite is CompoundFactor's overflow
// failure. A lane that finishes hands its place to the next request waiting.
template <int kLanes>
void CompoundInLanes(const CompoundingInputs* inputs, const Extended* factors,
                     const std::size_t* looping, std::size_t loopingCount,
                     CompoundingOutcome* outcomes)
{
    Extended factor[kLanes];
    double g[kLanes];
    std::int32_t remaining[kLanes];
    std::size_t owner[kLanes];
    constexpr std::size_t kIdle = static_cast<std::size_t>(-1);

    std::size_t next = 0;
    int busy = 0;
    // An idle lane multiplies 1 by 1, which raises no flag and changes nothing.
    auto fill = [&](int lane) {
        if (next < loopingCount) {
            const std::size_t i = looping[next++];
            factor[lane] = factors[i];
            g[lane] = 1;
            remaining[lane] = inputs[i].N;
            owner[lane] = i;
            ++busy;
        } else {
            factor[lane] = 1;
            g[lane] = 1;
            remaining[lane] = std::numeric_limits<std::int32_t>::max();
            owner[lane] = kIdle;
        }
    };
    for (int lane = 0; lane < kLanes; ++lane)
        fill(lane);

    while (busy > 0) {
        std::int32_t passes = kPassesPerCheck;
        for (int lane = 0; lane < kLanes; ++lane)
            passes = remaining[lane] < passes ? remaining[lane] : passes;

        for (std::int32_t i = 1; i < passes; ++i) {
#pragma GCC unroll 16
            for (int lane = 0; lane < kLanes; ++lane)
                g[lane] = static_cast<double>(factor[lane] * g[lane]);
        }
        double before[kLanes];
        for (int lane = 0; lane < kLanes; ++lane) {
            before[lane] = g[lane];
            g[lane] = static_cast<double>(factor[lane] * g[lane]);
        }

        for (int lane = 0; lane < kLanes; ++lane) {
            if (owner[lane] == kIdle)
                continue;
            remaining[lane] -= passes;
            CompoundingOutcome& outcome = outcomes[owner[lane]];
            if (std::isinf(g[lane])) {
                outcome.failed = true;
                outcome.failure = ArithmeticKind::Overflow;
            } else if (remaining[lane] == 0 || Bits(g[lane]) == Bits(before[lane])) {
                outcome.growth = g[lane];
            } else {
                continue;
            }
            --busy;
            fill(lane);
        }
    }
    // The overflow flags of failed lanes are theirs alone: later checks must not see them.
    fp::ClearFlags();
}

} // namespace

void CompoundFactors(const CompoundingInputs* inputs, std::size_t count,
                     CompoundingOutcome* outcomes)
{
    FloatingPointScope scope;
    // Each factor is checked once, before any loop runs, in input order; a request
    // whose factor fails, or that has no pass to make, is settled here.
    std::vector<Extended> factors(count);
    std::vector<std::size_t> looping;
    looping.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        outcomes[i] = CompoundingOutcome{};
        if (inputs[i].N <= 0) {
            outcomes[i].growth = 1;
            continue;
        }
        try {
            factors[i] = PassFactor(inputs[i].r, inputs[i].n);
            looping.push_back(i);
        } catch (const ArithmeticFailure& failure) {
            fp::ClearFlags();
            outcomes[i].failed = true;
            outcomes[i].failure = failure.kind();
        }
    }
    CompoundInLanes<kCompoundingLanes>(inputs, factors.data(), looping.data(), looping.size(),
                                       outcomes);
}

double InvestFinalValue(double P, double r, std::int32_t n, std::int32_t m)
{
    FloatingPointScope scope;
    const double E = GrowthOverMonths(r, n, m);
    return ToDouble(Mul(P, E));
}

double InvestPrincipal(double FV, double r, std::int32_t n, std::int32_t m)
{
    FloatingPointScope scope;
    const double E = GrowthOverMonths(r, n, m);
    return ToDouble(Div(FV, E));
}

double InvestRate(double P, double FV, std::int32_t n, std::int32_t m)
{
    FloatingPointScope scope;
    const Extended L = Ln(Div(FV, P));
    const Extended x = Mul(Div(Div(L, n), m), 12);
    return ToDouble(Mul(Mul(Sub(Exp(x), 1), n), 100));
}

std::int32_t InvestTerm(double P, double FV, double r, std::int32_t n)
{
    FloatingPointScope scope;
    const Extended a = Ln(Div(FV, P));
    const Extended b = LnGrowth(r, n);
    const double t = ToDouble(Mul(Div(Div(a, b), n), 12));
    return RoundUpCount(t);
}

double LoanPayment(double P, double r, std::int32_t N, std::int32_t n)
{
    FloatingPointScope scope;
    const double V = Discount(r, N, n);
    const Extended interest = PeriodInterest(P, r, n);
    return ToDouble(Div(interest, Sub(1, V)));
}

double LoanPrincipal(double A, double r, std::int32_t N, std::int32_t n)
{
    FloatingPointScope scope;
    const double V = Discount(r, N, n);
    const Extended scaled = Div(Mul(Mul(n, A), 100), r);
    return ToDouble(Mul(scaled, Sub(1, V)));
}

std::int32_t LoanTerm(double P, double A, double r, std::int32_t n)
{
    FloatingPointScope scope;
    // The first period's interest as a fraction of the payment.
    const double e = ToDouble(Div(Div(Div(Mul(P, r), 100), A), n));
    double t = 0;
    if (!(e >= 1)) {
        const Extended minusLn = Neg(Ln(Sub(1, e)));
        t = ToDouble(Div(minusLn, LnGrowth(r, n)));
    }
    return RoundUpCount(t);
}

double DepositFinalValue(double D, double r, std::int32_t N, std::int32_t n)
{
    FloatingPointScope scope;
    return DepositFinalValueGrown(D, r, N, n, CompoundFactor(r, n, N));
}

double DepositFinalValueGrown(double D, double r, std::int32_t, std::int32_t n, double g)
{
    FloatingPointScope scope;
    return ToDouble(Div(Mul(Mul(Mul(Sub(g, 1), D), n), 100), r));
}

double DepositAmount(double FV, double r, std::int32_t N, std::int32_t n)
{
    FloatingPointScope scope;
    return DepositAmountGrown(FV, r, N, n, CompoundFactor(r, n, N));
}

double DepositAmountGrown(double FV, double r, std::int32_t, std::int32_t n, double g)
{
    FloatingPointScope scope;
    const Extended interest = PeriodInterest(FV, r, n);
    return ToDouble(Div(interest, Sub(g, 1)));
}

std::int32_t DepositTerm(double D, double FV, double r, std::int32_t n)
{
    FloatingPointScope scope;
    const double i = ToDouble(Div(Div(r, 100), n));
    const Extended a = Ln(Add(Div(Mul(FV, i), D), 1));
    const Extended b = Ln(Add(1, i));
    const double t = ToDouble(Div(a, b));
    return RoundUpCount(t);
}

double WithdrawPrincipal(double W, double r, std::int32_t N, std::int32_t n)
{
    FloatingPointScope scope;
    return WithdrawPrincipalGrown(W, r, N, n, CompoundFactor(r, n, N));
}

double WithdrawPrincipalGrown(double W, double r, std::int32_t, std::int32_t n, double g)
{
    FloatingPointScope scope;
    const Extended total = Mul(n, W);
    const Extended share = Sub(1, Div(1, g));
    return ToDouble(Div(Mul(Mul(total, share), 100), r));
}

double WithdrawAmount(double P, double r, std::int32_t N, std::int32_t n)
{
    FloatingPointScope scope;
    return WithdrawAmountGrown(P, r, N, n, CompoundFactor(r, n, N));
}

double WithdrawAmountGrown(double P, double r, std::int32_t, std::int32_t n, double g)
{
    FloatingPointScope scope;
    const Extended interest = PeriodInterest(P, r, n);
    const Extended multiplier = Add(Div(1, Sub(g, 1)), 1);
    return ToDouble(Mul(interest, multiplier));
}

std::int32_t WithdrawCount(double P, double W, double r, std::int32_t n)
{
    FloatingPointScope scope;
    // One minus the first period's interest as a fraction of the withdrawal.
    const double q = ToDouble(Sub(1, Div(PeriodInterest(P, r, n), W)));
    double t = 0;
    if (q > 0) {
        const Extended minusLn = Neg(Ln(q));
        t = ToDouble(Div(minusLn, LnGrowth(r, n)));
    }
    return RoundUpCount(t);
}

} // namespace tarvello
