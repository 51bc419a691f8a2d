// The report view with the longest report the engine builds: 500000 months with two
// repayments a month, a million periods, about 66 MB in MORTGAGE.TXT.
//
// Targets: loading the file into the view in under 2 s; scrolling from the start to
// the end and back without stalls (every step repainted well under 100 ms); under
// 500 MB peak memory for the whole process.
//
// The report is written by a child process, so the schedule's memory does not count
// here. The view is shown on Qt's offscreen platform (unless QT_QPA_PLATFORM says
// otherwise) at the window's report size, 476 x 199, wrapping lines at its width.
// Run the load alone for a clean peak: report_view_bench --benchmark_filter=Load

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/mortgage.h"
#include "engine/mortgage_report.h"
#include "ui/print/report_file_loader.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string g_reportPath;

class FileSink : public tarvello::ReportSink {
public:
    explicit FileSink(std::FILE* file) : file_(file) {}
    void Write(const char* data, std::size_t size) override { std::fwrite(data, 1, size, file_); }

private:
    std::FILE* file_;
};

// Writes the million-period report in a child process; returns false on failure.
bool WriteReportInChild(const std::string& path)
{
    const pid_t child = fork();
    if (child == 0) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file)
            _exit(1);
        const tarvello::MortgageTerms terms{100000, 6, tarvello::kLongestMortgageTermMonths, 2};
        FileSink sink(file);
        tarvello::WriteMortgageReport(terms, tarvello::BuildMortgageSchedule(terms), '.', sink);
        _exit(std::fclose(file) == 0 ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)
           && WEXITSTATUS(status) == 0;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::unique_ptr<QPlainTextEdit> ShownView()
{
    auto view = std::make_unique<QPlainTextEdit>();
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->resize(476, 199);
    view->show();
    QApplication::processEvents();
    return view;
}

// Loading MORTGAGE.TXT into a shown view, up to the first repaint.
void BM_LoadReport(benchmark::State& state)
{
    const double baseline = PeakMegabytes();
    for (auto _ : state) {
        state.PauseTiming();
        auto view = ShownView();
        state.ResumeTiming();

        tarvello::ui::LoadReportFile(*view, QString::fromStdString(g_reportPath));
        view->viewport()->repaint();

        state.PauseTiming();
        state.counters["blocks"] = view->document()->blockCount();
        view.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["peak_before_MB"] = baseline;
}
BENCHMARK(BM_LoadReport)->Unit(benchmark::kMillisecond)->Iterations(3);

// Scrolling the loaded report to the end and back in 400 steps of the scroll bar,
// then a page at a time near the end, and Ctrl+End / Ctrl+Home with the caret; each
// step ends with a synchronous repaint. The slowest step is the stall a user feels.
void BM_ScrollReport(benchmark::State& state)
{
    auto view = ShownView();
    tarvello::ui::LoadReportFile(*view, QString::fromStdString(g_reportPath));
    view->viewport()->repaint();
    QScrollBar* bar = view->verticalScrollBar();

    double slowest = 0;
    double total = 0;
    int steps = 0;
    const auto step = [&](auto&& action) {
        const auto start = Clock::now();
        action();
        view->viewport()->repaint();
        const double elapsed = MillisecondsSince(start);
        slowest = std::max(slowest, elapsed);
        total += elapsed;
        ++steps;
    };

    for (auto _ : state) {
        constexpr int kSteps = 200;
        const int maximum = bar->maximum();
        for (int i = 1; i <= kSteps; ++i)
            step([&] { bar->setValue(int(qint64(maximum) * i / kSteps)); });
        for (int i = 0; i < 50; ++i)
            step([&] { bar->triggerAction(QAbstractSlider::SliderPageStepSub); });
        for (int i = kSteps - 1; i >= 0; --i)
            step([&] { bar->setValue(int(qint64(maximum) * i / kSteps)); });
        step([&] { view->moveCursor(QTextCursor::End); });
        step([&] { view->moveCursor(QTextCursor::Start); });
    }
    state.counters["scroll_max"] = bar->maximum();
    state.counters["slowest_step_ms"] = slowest;
    state.counters["mean_step_ms"] = total / std::max(steps, 1);
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_ScrollReport)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    char folderTemplate[] = "/tmp/tarvello-report-view-XXXXXX";
    const char* folder = mkdtemp(folderTemplate);
    if (!folder) {
        std::perror("mkdtemp");
        return 1;
    }
    g_reportPath = std::string(folder) + "/MORTGAGE.TXT";
    if (!WriteReportInChild(g_reportPath)) {
        std::fprintf(stderr, "could not write %s\n", g_reportPath.c_str());
        return 1;
    }
    std::printf("report: %ju bytes\n", std::uintmax_t(std::filesystem::file_size(g_reportPath)));

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int exitCode = 0;
    {
        QApplication application(argc, argv);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            exitCode = 1;
        else
            benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    std::filesystem::remove_all(folder);
    return exitCode;
}
