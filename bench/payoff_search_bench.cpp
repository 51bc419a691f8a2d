// Goal seek: FindExtraForPayoff on a 30-year monthly loan (360 payments) and on the
// longest plan the entry checks allow (500000 months, two payments a month: a million
// payments). Each search builds about 2 log2(extra in cents) plans with their base
// schedules.
//
// Target: under 50 ms for 360 payments.

#include <benchmark/benchmark.h>

#include "engine/loan_plan.h"
#include "engine/payoff_search.h"

namespace {

using namespace tarvello;

LoanPlanInputs Loan(double principal, std::int32_t months, std::int32_t perYear)
{
    LoanPlanInputs inputs;
    inputs.principal = principal;
    inputs.rate = 6;
    inputs.months = months;
    inputs.perYear = perYear;
    return inputs;
}

// 100000 at 6 % over 360 months, paid off within 240 payments.
void BM_PayoffWithin240Of360(benchmark::State& state)
{
    const LoanPlanInputs inputs = Loan(100000, 360, 12);
    for (auto _ : state) {
        const PayoffSearchResult result = FindExtraForPayoff(inputs, 240);
        benchmark::DoNotOptimize(result.extra);
    }
}
BENCHMARK(BM_PayoffWithin240Of360)->Unit(benchmark::kMillisecond);

// The same loan with a lump sum and a rate change, paid off within 120 payments.
void BM_PayoffWithin120Of360WithLumpAndRateChange(benchmark::State& state)
{
    LoanPlanInputs inputs = Loan(100000, 360, 12);
    inputs.lumps = {{12, 10000}};
    inputs.rateChanges = {{61, 8}};
    for (auto _ : state) {
        const PayoffSearchResult result = FindExtraForPayoff(inputs, 120);
        benchmark::DoNotOptimize(result.extra);
    }
}
BENCHMARK(BM_PayoffWithin120Of360WithLumpAndRateChange)->Unit(benchmark::kMillisecond);

// A million payments (at most 10000000 borrowed, so that principal times payments stays
// within the planner's bound), paid off within 600000.
void BM_PayoffWithin600000OfAMillion(benchmark::State& state)
{
    const LoanPlanInputs inputs = Loan(1000000, kLongestMortgageTermMonths, 24);
    for (auto _ : state) {
        const PayoffSearchResult result = FindExtraForPayoff(inputs, 600000);
        benchmark::DoNotOptimize(result.extra);
    }
}
BENCHMARK(BM_PayoffWithin600000OfAMillion)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
