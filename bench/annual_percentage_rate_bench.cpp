// The APR and the APRC of the longest plan the planner allows with 52 payments a year
// (500000 months: 2166666 payments), from its payment list: equal payments and a last
// one (two runs), and falling payments that all differ (equal principal, a run each).
// And the exact annuity payment over those periods at a value a hair from a half cent,
// where the 256-bit settlement decides.
//
// Target: the two rates under 50 ms beyond building the plan.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/annual_percentage_rate.h"
#include "engine/exact_payment.h"

namespace {

using namespace tarvello;
using namespace tarvello::exact;

constexpr std::int32_t kPayments = 2'166'666;

CreditCost Cost(bool falling)
{
    CreditCost cost;
    cost.perYear = 52;
    cost.firstPayment = PlanDate{2027, 1, 15};
    cost.funded = PlanDate{2027, 1, 3};
    // Financed amounts that put both rates near 5 % a year.
    cost.financed = falling ? 3'000'000'000 : 2'000'000;
    for (std::int32_t k = 1; k <= kPayments; ++k)
        AddPayment(cost.payments, k, falling ? 3'000'000 - k : (k == kPayments ? 1'000 : 2'000));
    return cost;
}

void BM_AnnualPercentageRates(benchmark::State& state)
{
    const CreditCost cost = Cost(state.range(0) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnnualPercentageRate(cost));
        benchmark::DoNotOptimize(AnnualPercentageRateOfCharge(cost));
    }
}
BENCHMARK(BM_AnnualPercentageRates)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 1,129,763 cents at 6 % over 360 months is 6773.49999948... cents: settled exactly.
void BM_AnnuityPaymentSettled(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(AnnuityPayment(1'129'763, ExactRate{60'000'000'000}, 360, 12,
                                                RoundingRule::kHalfUp, PaymentRounding::kNearest));
}
BENCHMARK(BM_AnnuityPaymentSettled)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
