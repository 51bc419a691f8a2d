// Rate formulas: time per request for the loan, deposit and withdrawal rates, on
// ordinary inputs and on the extremes (the longest term, one payment, rates near
// -100 % a period and of thousands of percent, a root on a rounding boundary that is
// decided in integers, a root closer to a boundary than the extended format resolves,
// decided in 256-bit arithmetic). Target: well under 10 microseconds per request, whatever the
// term.
//
// BM_RandomRequests runs a fixed mix of random requests (amounts from 0.01 to 10^9,
// terms from 1 to 2^31 - 1, all three formulas) and reports the mean and the slowest
// request of the mix (max_ns: each request's best time over the iterations, so that an
// interrupt does not count, timed on the thread's CPU clock, which adds its own few
// hundred nanoseconds).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <random>
#include <utility>
#include <vector>

#include "engine/rate_formulas.h"

namespace {

using tarvello::DepositRate;
using tarvello::LoanRate;
using tarvello::RateAnswer;
using tarvello::WithdrawRate;

enum Formula : std::int64_t { Loan, Deposit, Withdraw };

struct RateRequest {
    Formula formula;
    double a;
    double b;
    std::int32_t N;
    std::int32_t n;
};

RateAnswer Run(const RateRequest& r)
{
    switch (r.formula) {
    case Loan:
        return LoanRate(r.a, r.b, r.N, r.n);
    case Deposit:
        return DepositRate(r.a, r.b, r.N, r.n);
    case Withdraw:
        break;
    }
    return WithdrawRate(r.a, r.b, r.N, r.n);
}

constexpr std::int32_t kLongest = 2147483647;

const RateRequest kCases[] = {
    {Loan, 100000, 599.55, 360, 12},          // 0 ordinary loan
    {Deposit, 100, 1233.56, 12, 12},          // 1 ordinary savings plan
    {Withdraw, 1000, 86.07, 12, 12},          // 2 ordinary withdrawals
    {Loan, 100000, 599.55, kLongest, 12},     // 3 longest loan
    {Deposit, 1, 1e300, kLongest, 12},        // 4 longest savings plan
    {Withdraw, 1000, 100, kLongest, kLongest},  // 5 longest withdrawals
    {Loan, 1000, 1100, 1, 1},                 // 6 one payment
    {Loan, 1e300, 1e-300, 360, 12},           // 7 near -100 % a period
    {Deposit, 1, 1.0000000000000002, 12, 12}, // 8 final value a hair above one deposit
    {Withdraw, 100, 1000, 12, 1},             // 9 thousands of percent
    {Loan, 1200, 90, 12, 12},                 // 10 negative rate
    {Loan, 524800, 263169, 2, 1},             // 11 root on a rounding boundary
    {Deposit, 100, 1200.000001, 360, 12},     // 12 rate near zero
    {Withdraw, 3.243170664724869, 2.417948850098114e-28, 5434, 2},  // 13 3e-20 off a boundary
    {Loan, 100000, 599.55, 6, 12},            // 14 six payments, near-boundary check in integers
    {Withdraw, 1, 4e6, kLongest, 12},         // 15 4.8e9 %, longest term: the widest check
};

void BM_Rate(benchmark::State& state)
{
    const RateRequest& request = kCases[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(Run(request));
}
BENCHMARK(BM_Rate)->DenseRange(0, 15)->ArgName("case");

double ThreadNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

std::vector<RateRequest> RandomMix()
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    auto logUniform = [&](double low, double high) {
        return std::exp(std::log(low) + unit(random) * (std::log(high) - std::log(low)));
    };
    std::vector<RateRequest> mix;
    for (int k = 0; k < 3000; ++k) {
        const auto N = static_cast<std::int32_t>(std::fmin(logUniform(1, 2147483647.0), 2147483647.0));
        const auto n = static_cast<std::int32_t>(logUniform(1, 400));
        double a = logUniform(1e-2, 1e9);
        double b = logUniform(1e-2, 1e9);
        const auto formula = static_cast<Formula>(k % 3);
        if (formula == Deposit && a > b)
            std::swap(a, b);
        mix.push_back({formula, a, b, formula == Deposit && N < 2 ? 2 : N, n});
    }
    return mix;
}

void BM_RandomRequests(benchmark::State& state)
{
    const std::vector<RateRequest> mix = RandomMix();
    std::vector<double> best(mix.size(), 1e300);
    for (auto _ : state) {
        for (std::size_t k = 0; k < mix.size(); ++k) {
            const double start = ThreadNanoseconds();
            try {
                benchmark::DoNotOptimize(Run(mix[k]));
            } catch (...) {
            }
            const double elapsed = ThreadNanoseconds() - start;
            if (elapsed < best[k])
                best[k] = elapsed;
        }
    }
    double slowest = 0;
    for (const double t : best)
        slowest = t > slowest ? t : slowest;
    state.counters["per_request"] = benchmark::Counter(
        static_cast<double>(mix.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["max_ns"] = slowest;
}
BENCHMARK(BM_RandomRequests)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
