// Engine benchmarks.
//
// CompoundFactor: nanoseconds per pass for a long loop, beside the bare loop it has to
// match (multiply in the extended format, round to a double, nothing else) built into
// this same binary. Target: CompoundFactor at most 1.2 x the bare loop; the
// CompoundFactorVsBareLoop row reports the ratio directly.
//
// CompoundFactorsInterleaved: the interleaved loops of tarvello-calc --batch, time per
// pass of one request, to be read beside the bare loop's per_pass.
//
// EvaluateTransaction: one evaluation of each calculator transaction, texts to result
// text, with its conversions, formula and formatting.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <iterator>
#include <string>

#include "engine/evaluation.h"
#include "engine/formulas.h"

namespace {

// A rate that neither overflows nor reaches a fixed point in the passes measured:
// 0.0001 % once a period grows g to about e^10 over ten million passes.
constexpr double kRate = 0.0001;
constexpr std::int32_t kPeriods = 1;

__attribute__((noinline)) double BareLoop(double r, std::int32_t n, std::int32_t N)
{
    const long double factor = static_cast<long double>(r) / 100 / n + 1;
    double g = 1;
    for (std::int32_t i = 0; i < N; ++i)
        g = static_cast<double>(factor * g);
    return g;
}

// Time per pass, shown with its unit (for example "6.3ns").
void SetPassTime(benchmark::State& state, std::int64_t passes)
{
    state.counters["per_pass"] = benchmark::Counter(
        static_cast<double>(passes) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CompoundFactor(benchmark::State& state)
{
    const auto N = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(tarvello::CompoundFactor(kRate, kPeriods, N));
    SetPassTime(state, N);
}
BENCHMARK(BM_CompoundFactor)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

void BM_BareLoop(benchmark::State& state)
{
    const auto N = static_cast<std::int32_t>(state.range(0));
    double r = kRate;
    for (auto _ : state) {
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(BareLoop(r, kPeriods, N));
    }
    SetPassTime(state, N);
}
BENCHMARK(BM_BareLoop)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

// Both loops timed alternately in each iteration, on this thread's CPU clock, so that
// both see the same machine state and time spent descheduled counts for neither;
// ratio is CompoundFactor's time over the bare loop's.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_CompoundFactorVsBareLoop(benchmark::State& state)
{
    const auto N = static_cast<std::int32_t>(state.range(0));
    double r = kRate;
    double engine = 0;
    double bare = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(r);
        const double start = ThreadSeconds();
        benchmark::DoNotOptimize(tarvello::CompoundFactor(r, kPeriods, N));
        const double middle = ThreadSeconds();
        benchmark::DoNotOptimize(BareLoop(r, kPeriods, N));
        const double end = ThreadSeconds();
        engine += middle - start;
        bare += end - middle;
    }
    const double passes = static_cast<double>(N) * static_cast<double>(state.iterations());
    state.counters["engine_ns_per_pass"] = engine * 1e9 / passes;
    state.counters["bare_ns_per_pass"] = bare * 1e9 / passes;
    state.counters["ratio"] = engine / bare;
}
BENCHMARK(BM_CompoundFactorVsBareLoop)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

// CompoundFactors: the loops of several requests interleaved, as tarvello-calc --batch
// runs them. per_pass is the time of one pass of one request; beside the bare loop's
// (one pass waiting for the one before it) it shows what running the loops side by
// side gains. Eight requests of the same long loop, as two rounds of the four lanes.
void BM_CompoundFactorsInterleaved(benchmark::State& state)
{
    const auto N = static_cast<std::int32_t>(state.range(0));
    constexpr std::size_t kRequests = 2 * tarvello::kCompoundingLanes;
    tarvello::CompoundingInputs inputs[kRequests];
    for (std::size_t i = 0; i < kRequests; ++i)
        inputs[i] = {kRate * (1 + 0.01 * static_cast<double>(i)), kPeriods, N};
    tarvello::CompoundingOutcome outcomes[kRequests];
    for (auto _ : state) {
        tarvello::CompoundFactors(inputs, kRequests, outcomes);
        benchmark::DoNotOptimize(outcomes);
    }
    SetPassTime(state, static_cast<std::int64_t>(N) * static_cast<std::int64_t>(kRequests));
    state.counters["lanes"] = tarvello::kCompoundingLanes;
}
BENCHMARK(BM_CompoundFactorsInterleaved)->Arg(1'250'000)->Unit(benchmark::kMillisecond);

struct Request {
    std::int32_t code;
    const char* texts[4];
};

// Inputs from the usual examples of each calculator transaction.
const Request kRequests[] = {
    {1, {"1000", "6", "12", "12"}},     {2, {"1000", "6", "12", "12"}},
    {3, {"1000", "1100", "12", "12"}},  {4, {"1000", "1100", "6", "12"}},
    {5, {"10000", "12", "12", "12"}},   {6, {"500", "12", "24", "12"}},
    {7, {"10000", "500", "12", "12"}},  {8, {"100", "6", "12", "12"}},
    {9, {"1000", "6", "12", "12"}},     {10, {"100", "1000", "6", "12"}},
    {11, {"100", "6", "12", "12"}},     {12, {"1000", "6", "12", "12"}},
    {13, {"1000", "100", "6", "12"}},
    {15, {"100000", "599.55", "360", "12"}}, {16, {"100", "1233.56", "12", "12"}},
    {17, {"1000", "86.07", "12", "12"}},    {15, {"100000", "599.55", "2147483647", "12"}},
};

void BM_EvaluateTransaction(benchmark::State& state)
{
    const Request& request = kRequests[state.range(0)];
    const tarvello::NumberSeparators separators{'.', ','};
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarvello::EvaluateTransaction(request.code, request.texts[0],
                                                               request.texts[1], request.texts[2],
                                                               request.texts[3], separators));
    }
    state.SetLabel("code " + std::to_string(request.code));
}
BENCHMARK(BM_EvaluateTransaction)->DenseRange(0, std::size(kRequests) - 1);

} // namespace

BENCHMARK_MAIN();
