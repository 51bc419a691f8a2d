// The loan plan at the longest term the entry checks allow: 500000 months with two
// payments a month, a million periods.
//
// Target: building the plan and loading its table model together in under 0.5 s (the
// table model is measured with the planner window's benchmarks). Also measured:
// writing the plan's CSV, and the peak memory of building and writing it (in a child
// process, printed before the timings).

#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/bench_support.h"
#include "engine/loan_plan.h"

namespace {

using namespace tarvello;
using bench::DiscardingSink;

LoanPlanInputs LongestPlan(bool withBase)
{
    LoanPlanInputs inputs = PlanOfMortgage(bench::kLongestTerms);
    inputs.start = PlanDate{2026, 1, 0};
    if (withBase) {
        // A lump sum in the last period changes no row but asks for the comparison, so
        // the base schedule runs too: both schedules at full length.
        inputs.lumps = {{1000000, 1}};
        inputs.recast = true;
    }
    return inputs;
}

const LoanPlan& Longest()
{
    static const LoanPlan plan = BuildLoanPlan(LongestPlan(false));
    return plan;
}

// The plan alone: a million rows, the comparison taken from the plan itself.
void BM_BuildPlan(benchmark::State& state)
{
    const LoanPlanInputs inputs = LongestPlan(false);
    for (auto _ : state) {
        LoanPlan plan = BuildLoanPlan(inputs);
        benchmark::DoNotOptimize(plan.RowCount());
    }
    state.counters["rows"] = Longest().RowCount();
}

// A million rows and the base schedule beside them.
void BM_BuildPlanWithBase(benchmark::State& state)
{
    const LoanPlanInputs inputs = LongestPlan(true);
    for (auto _ : state) {
        LoanPlan plan = BuildLoanPlan(inputs);
        benchmark::DoNotOptimize(plan.RowCount());
    }
}

// The common case: an extra payment that shortens the loan.
void BM_BuildPlanWithExtra(benchmark::State& state)
{
    LoanPlanInputs inputs = LongestPlan(false);
    inputs.extra = 100;
    int rows = 0;
    for (auto _ : state) {
        LoanPlan plan = BuildLoanPlan(inputs);
        rows = plan.RowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}

void BM_FormatCsv(benchmark::State& state)
{
    const LoanPlan& plan = Longest();
    std::size_t bytes = 0;
    for (auto _ : state) {
        DiscardingSink sink;
        WritePlanCsv(plan, CsvDialect::Standard, sink);
        bytes = sink.bytes;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The file as the program writes it: through the atomic file writer (a new file
// beside the old one, fsync, rename).
void BM_WriteCsvFile(benchmark::State& state)
{
    const LoanPlan& plan = Longest();
    for (auto _ : state)
        WritePlanCsvFile(plan, CsvDialect::Standard, "PLAN.CSV");
}

// Built and written, as the command line does it.
void BM_BuildAndWriteCsvFile(benchmark::State& state)
{
    const LoanPlanInputs inputs = LongestPlan(false);
    for (auto _ : state)
        WritePlanCsvFile(BuildLoanPlan(inputs), CsvDialect::Standard, "PLAN.CSV");
}

BENCHMARK(BM_BuildPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildPlanWithBase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildPlanWithExtra)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCsvFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndWriteCsvFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const bench::ScratchDirectory directory("tarvello-plan-bench");
    if (!directory.Entered())
        return 1;
    // Building the plan (with its base) and writing its CSV.
    const long peakKiB = bench::PeakMemoryKiB([] {
        const LoanPlan plan = BuildLoanPlan(LongestPlan(true));
        DiscardingSink sink;
        WritePlanCsv(plan, CsvDialect::Standard, sink);
    });
    std::printf("Peak memory, plan with base and its CSV: %.1f MB\n", peakKiB / 1024.0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
