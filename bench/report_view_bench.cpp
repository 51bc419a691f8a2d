// The report view and the report's printing with the longest report the engine builds:
// 500000 months with two repayments a month, a million periods, 1,000,015 lines and
// about 68 MB in MORTGAGE.TXT.
//
// Targets: from Enter on the mortgage screen to the report shown and scrollable in
// under 0.5 s, writing the file included, with the process's peak memory under
// 150 MB; printed to PDF (about 18,000 pages) under 200 MB peak, in a time that grows
// with the pages (compared with a 50000-month report, 1,800 pages).
//
// The view is shown on Qt's offscreen platform (unless QT_QPA_PLATFORM says otherwise)
// at the window's report size, 476 x 199. Peak memory is the process's high-water mark,
// so run one benchmark at a time for a clean figure:
//   report_view_bench --benchmark_filter=OpenLongest
//   report_view_bench --benchmark_filter=Print/1000000
//   report_view_bench --benchmark_filter=Print/100000

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QScrollBar>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/mortgage.h"
#include "engine/mortgage_report.h"
#include "ui/print/printer_text_stream.h"
#include "ui/print/report_line_view.h"
#include "ui/print/report_page_plan.h"

namespace {

using Clock = std::chrono::steady_clock;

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

// What Enter on the mortgage screen does: the schedule, MORTGAGE.TXT in the working
// directory, and the view opened on it and painted.
void WriteReport(int months)
{
    const tarvello::MortgageTerms terms{100000, 6, months, 2};
    tarvello::WriteMortgageReport(terms, tarvello::BuildMortgageSchedule(terms), '.');
}

std::unique_ptr<tarvello::ui::ReportLineView> ShownView()
{
    auto view = std::make_unique<tarvello::ui::ReportLineView>();
    view->resize(476, 199);
    view->show();
    QApplication::processEvents();
    return view;
}

// Enter to the first repaint of the longest report, then Ctrl+End to its last line.
void BM_OpenLongestReport(benchmark::State& state)
{
    auto view = ShownView();
    double writeMs = 0, openMs = 0, endMs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        WriteReport(tarvello::kLongestMortgageTermMonths);
        writeMs = MillisecondsSince(start);
        start = Clock::now();
        view->Open(QString::fromLatin1(tarvello::kMortgageReportFileName));
        view->viewport()->repaint();
        openMs = MillisecondsSince(start);

        state.PauseTiming();
        start = Clock::now();
        view->setCurrentIndex(view->model()->index(view->LineCount() - 1, 0));
        view->scrollToBottom();
        view->viewport()->repaint();
        endMs = MillisecondsSince(start);
        state.counters["lines"] = view->LineCount();
        state.ResumeTiming();
    }
    state.counters["write_ms"] = writeMs;
    state.counters["open_ms"] = openMs;
    state.counters["to_end_ms"] = endMs;
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_OpenLongestReport)->Unit(benchmark::kMillisecond)->Iterations(3);

// The line index of the longest report alone, its file in the page cache.
void BM_IndexLongestReport(benchmark::State& state)
{
    WriteReport(tarvello::kLongestMortgageTermMonths);
    tarvello::ui::ReportFileLines lines;
    for (auto _ : state)
        lines.Open(QString::fromLatin1(tarvello::kMortgageReportFileName));
    state.counters["lines"] = lines.LineCount();
}
BENCHMARK(BM_IndexLongestReport)->Unit(benchmark::kMillisecond)->Iterations(5);

// Scrolling the longest report to the end and back in 400 steps of the scroll bar and
// 50 pages; each step ends with a synchronous repaint. The slowest step is the stall
// a user feels.
void BM_ScrollLongestReport(benchmark::State& state)
{
    WriteReport(tarvello::kLongestMortgageTermMonths);
    auto view = ShownView();
    view->Open(QString::fromLatin1(tarvello::kMortgageReportFileName));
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
    }
    state.counters["scroll_max"] = bar->maximum();
    state.counters["slowest_step_ms"] = slowest;
    state.counters["mean_step_ms"] = total / std::max(steps, 1);
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_ScrollLongestReport)->Unit(benchmark::kMillisecond)->Iterations(1);

// Printing a report of state.range(0) periods (months x 2) to PDF, as the window does:
// the report file read a line at a time through the page plan.
void BM_Print(benchmark::State& state)
{
    WriteReport(int(state.range(0) / 2));
    tarvello::ui::ReportFileLines lines;
    lines.Open(QString::fromLatin1(tarvello::kMortgageReportFileName));
    const QString pdf = QDir::current().filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        tarvello::ui::PrinterTextStream stream(printer);
        tarvello::ui::PrintReportPages(lines, stream);
    }
    state.counters["pages"] = tarvello::ui::ReportPageCount(lines.LineCount());
    state.counters["pdf_MB"] = double(QFileInfo(pdf).size()) / (1024 * 1024);
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_Print)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    char folderTemplate[] = "/tmp/tarvello-report-view-XXXXXX";
    const char* folder = mkdtemp(folderTemplate);
    if (!folder || chdir(folder) != 0) {
        std::perror("mkdtemp");
        return 1;
    }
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
