// The loan plan at the longest term the entry checks allow: 500000 months with two
// payments a month, a million periods.
//
// Target: building the plan and loading its table model together in under 0.5 s (the
// table model is measured with the planner window's benchmarks). Also measured:
// writing the plan's CSV, and the peak memory of building and writing it (in a child
// process, printed before the timings).
//
// A weekly plan of 499998 months (2,166,658 payments; 500000 months are not a whole
// number of weeks) with three rate changes, built with its base schedule and its CSV
// written. Target: under 1 s for building both schedules, under 30 MB of memory.
//
// The same weekly plan under the exact rule half-up, built with its base and written as
// CSV, beside the report rule's. Interest by the day (actual/365) needs dates, which
// stop at the year 9999: that plan runs from 2027 over the longest term they allow
// (95,664 months, 414,544 payments), with the same rate changes, base and CSV.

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
    // No start month: the last of 500000 months falls some 41,000 years on, past the
    // year 9999 that dates stop at.
    if (withBase) {
        // A lump sum in the last period changes no row but asks for the comparison, so
        // the base schedule runs too: both schedules at full length.
        inputs.lumps = {{1000000, 1}};
        inputs.recast = true;
    }
    return inputs;
}

// Weekly, with three rate changes; a lump sum in the last period changes no row but
// asks for the comparison, so the base schedule runs too, at full length. No start
// date: the last payment would fall some 41,000 years on.
LoanPlanInputs WeeklyPlan()
{
    LoanPlanInputs inputs;
    inputs.principal = 100000;
    inputs.rate = 6;
    inputs.months = 499998;
    inputs.perYear = 52;
    inputs.rateChanges = {{261, 8}, {1041, 4.5}, {5201, 6.25}};
    inputs.lumps = {{PlanPeriods(inputs), 1}};
    return inputs;
}

LoanPlanInputs WeeklyHalfUp()
{
    LoanPlanInputs inputs = WeeklyPlan();
    inputs.rounding = exact::RoundingRule::kHalfUp;
    return inputs;
}

LoanPlanInputs WeeklyByTheDay()
{
    LoanPlanInputs inputs = WeeklyHalfUp();
    inputs.months = 95664;
    inputs.start = PlanDate{2027, 1, 4};
    inputs.dayCount = exact::DayCount::kActual365;
    inputs.lumps = {{PlanPeriods(inputs), 1}};
    return inputs;
}

const LoanPlan& Weekly()
{
    static const LoanPlan plan = BuildLoanPlan(WeeklyPlan());
    return plan;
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

void BM_BuildWeeklyWithRateChangesAndBase(benchmark::State& state)
{
    const LoanPlanInputs inputs = WeeklyPlan();
    for (auto _ : state) {
        LoanPlan plan = BuildLoanPlan(inputs);
        benchmark::DoNotOptimize(plan.RowCount());
    }
    state.counters["rows"] = Weekly().RowCount();
    state.counters["base_rows"] = Weekly().Summary().basePayments;
}

void BM_FormatWeeklyCsv(benchmark::State& state)
{
    const LoanPlan& plan = Weekly();
    std::size_t bytes = 0;
    for (auto _ : state) {
        DiscardingSink sink;
        WritePlanCsv(plan, CsvDialect::Standard, sink);
        bytes = sink.bytes;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// Building the plan with its base and writing its CSV, as one.
void BuildAndFormat(benchmark::State& state, const LoanPlanInputs& inputs)
{
    std::int32_t rows = 0;
    for (auto _ : state) {
        const LoanPlan plan = BuildLoanPlan(inputs);
        DiscardingSink sink;
        WritePlanCsv(plan, CsvDialect::Standard, sink);
        rows = plan.RowCount();
    }
    state.counters["rows"] = rows;
}

void BM_WeeklyReportBuildAndCsv(benchmark::State& state) { BuildAndFormat(state, WeeklyPlan()); }
void BM_WeeklyHalfUpBuildAndCsv(benchmark::State& state) { BuildAndFormat(state, WeeklyHalfUp()); }
void BM_WeeklyActual365BuildAndCsv(benchmark::State& state)
{
    BuildAndFormat(state, WeeklyByTheDay());
}

BENCHMARK(BM_WeeklyReportBuildAndCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeeklyHalfUpBuildAndCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeeklyActual365BuildAndCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildWeeklyWithRateChangesAndBase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatWeeklyCsv)->Unit(benchmark::kMillisecond);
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
    const long weeklyKiB = bench::PeakMemoryKiB([] {
        const LoanPlan plan = BuildLoanPlan(WeeklyPlan());
        DiscardingSink sink;
        WritePlanCsv(plan, CsvDialect::Standard, sink);
    });
    std::printf("Peak memory, weekly plan with rate changes, base and CSV: %.1f MB\n",
                weeklyKiB / 1024.0);
    for (const auto& [name, inputs] :
         {std::pair{"half-up", WeeklyHalfUp()}, std::pair{"half-up, actual/365", WeeklyByTheDay()}}) {
        const LoanPlanInputs& plan = inputs;
        const long kiB = bench::PeakMemoryKiB([&plan] {
            const LoanPlan built = BuildLoanPlan(plan);
            DiscardingSink sink;
            WritePlanCsv(built, CsvDialect::Standard, sink);
        });
        std::printf("Peak memory, weekly plan %s, base and CSV: %.1f MB\n", name, kiB / 1024.0);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
