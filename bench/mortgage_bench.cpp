// The mortgage schedule and report at the longest term the entry checks allow:
// 500000 months with two repayments a month, a million periods.
//
// Targets: building the schedule and writing MORTGAGE.TXT together in under 0.5 s;
// writing the report at most 3 times as long as writing the same bytes with one
// fwrite; under 150 MB peak memory for building and writing (measured in a child
// process, printed before the timings).
//
// Run from any directory: the files are written into a temporary directory.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "engine/mortgage.h"
#include "engine/mortgage_report.h"

namespace {

using namespace tarvello;
using bench::DiscardingSink;
using bench::kLongestTerms;

class StringSink : public ReportSink {
public:
    void Write(const char* data, std::size_t size) override { bytes.append(data, size); }
    std::string bytes;
};

const MortgageSchedule& LongestSchedule()
{
    static const MortgageSchedule schedule = BuildMortgageSchedule(kLongestTerms);
    return schedule;
}

void BM_BuildSchedule(benchmark::State& state)
{
    for (auto _ : state) {
        MortgageSchedule schedule = BuildMortgageSchedule(kLongestTerms);
        benchmark::DoNotOptimize(schedule.rows.data());
    }
    state.counters["rows"] = static_cast<double>(LongestSchedule().rows.size());
}

// Formatting alone: the report into a sink that drops the bytes.
void BM_FormatReport(benchmark::State& state)
{
    const MortgageSchedule& schedule = LongestSchedule();
    std::size_t bytes = 0;
    for (auto _ : state) {
        DiscardingSink sink;
        WriteMortgageReport(kLongestTerms, schedule, '.', sink);
        bytes = sink.bytes;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// MORTGAGE.TXT as the program writes it: temporary file, fsync, rename.
void BM_WriteReportFile(benchmark::State& state)
{
    const MortgageSchedule& schedule = LongestSchedule();
    for (auto _ : state)
        WriteMortgageReport(kLongestTerms, schedule, '.');
}

void BM_BuildAndWriteReportFile(benchmark::State& state)
{
    for (auto _ : state) {
        const MortgageSchedule schedule = BuildMortgageSchedule(kLongestTerms);
        WriteMortgageReport(kLongestTerms, schedule, '.');
    }
}

const std::string& ReportBytes()
{
    static const std::string bytes = [] {
        StringSink sink;
        WriteMortgageReport(kLongestTerms, LongestSchedule(), '.', sink);
        return sink.bytes;
    }();
    return bytes;
}

// The baseline: the same bytes with one fwrite, with and without an fsync to match
// what the report file does to put its bytes on disk.
void FwriteReportBytes(benchmark::State& state, bool sync)
{
    const std::string& bytes = ReportBytes();
    for (auto _ : state) {
        std::FILE* file = std::fopen("BASELINE.TXT", "wb");
        if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
            state.SkipWithError("cannot write BASELINE.TXT");
            break;
        }
        if (sync) {
            std::fflush(file);
            ::fsync(::fileno(file));
        }
        std::fclose(file);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_FwriteSameBytes(benchmark::State& state) { FwriteReportBytes(state, false); }
void BM_FwriteSameBytesAndFsync(benchmark::State& state) { FwriteReportBytes(state, true); }

BENCHMARK(BM_BuildSchedule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteReportFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndWriteReportFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FwriteSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FwriteSameBytesAndFsync)->Unit(benchmark::kMillisecond);

// The console output, plus the times of each benchmark for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // The median of repeated runs when there is one, else the last run.
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool median =
                run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median) {
                seconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
    }

    void PrintSummary() const
    {
        auto time = [this](const char* name) {
            const auto found = seconds.find(name);
            return found == seconds.end() ? 0.0 : found->second;
        };
        const double write = time("BM_WriteReportFile");
        const double both = time("BM_BuildAndWriteReportFile");
        const double fwriteOnly = time("BM_FwriteSameBytes");
        const double fwriteSynced = time("BM_FwriteSameBytesAndFsync");
        std::printf("\nBuild and write: %.3f s (target under 0.5 s)\n", both);
        if (fwriteOnly > 0 && fwriteSynced > 0) {
            std::printf("Report file / one fwrite:          %.2f x (target 3 x or better)\n",
                        write / fwriteOnly);
            std::printf("Report file / one fwrite + fsync:  %.2f x\n", write / fwriteSynced);
        }
    }

    std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char** argv)
{
    const bench::ScratchDirectory directory("tarvello-bench");
    if (!directory.Entered())
        return 1;

    // Building the schedule and writing the report.
    const long peakKiB = bench::PeakMemoryKiB([] {
        const MortgageSchedule schedule = BuildMortgageSchedule(kLongestTerms);
        WriteMortgageReport(kLongestTerms, schedule, '.');
    });
    std::printf("Peak memory, build and write of %d periods: %.1f MB\n",
                kLongestTerms.months * kLongestTerms.perMonth, static_cast<double>(peakKiB) / 1024.0);

    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
