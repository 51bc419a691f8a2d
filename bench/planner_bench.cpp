// The loan planner with the longest schedule: 500000 months with two payments a month,
// a million periods, with a lump sum near the end so that the plan and its comparison
// both run the full million (any real extra would pay such a loan off early).
//
// Target: building the plan and loading it into the schedule table together in under
// 0.5 s, so the table opens at once. Measured apart: the plan alone, the plan and the
// table model, the plan with the model shown in a table view scrolled to its end, the
// balance chart built from the plan, and the CSV written to memory.
//
// The view runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChart>
#include <QHeaderView>
#include <QTableView>

#include <memory>

#include "engine/loan_plan.h"
#include "ui/planner/plan_charts.h"
#include "ui/planner/plan_table_model.h"

namespace {

using namespace tarvello;
using namespace tarvello::ui;

LoanPlanInputs LongestPlan()
{
    LoanPlanInputs inputs = PlanOfMortgage({100000, 6, kLongestMortgageTermMonths, 2});
    inputs.lumps = {{999990, 0.01}};
    // No start month: the last of 500000 months falls some 41,000 years on, past the
    // year 9999 that dates stop at.
    return inputs;
}

// Touches the cells a first screen and a last screen of the table show.
void ReadScreens(const PlanTableModel& model)
{
    const int rows = model.rowCount();
    for (int row : {0, rows - 40}) {
        for (int r = row; r < row + 40 && r < rows; ++r) {
            for (int c = 0; c < PlanTableModel::ColumnCount; ++c)
                benchmark::DoNotOptimize(model.data(model.index(r, c)));
        }
    }
}

void BM_BuildPlan(benchmark::State& state)
{
    const LoanPlanInputs inputs = LongestPlan();
    for (auto _ : state) {
        LoanPlan plan = BuildLoanPlan(inputs);
        benchmark::DoNotOptimize(plan.RowCount());
        state.counters["rows"] = plan.RowCount();
    }
}
BENCHMARK(BM_BuildPlan)->Unit(benchmark::kMillisecond);

void BM_PlanAndTableModel(benchmark::State& state)
{
    const LoanPlanInputs inputs = LongestPlan();
    for (auto _ : state) {
        auto plan = std::make_shared<const LoanPlan>(BuildLoanPlan(inputs));
        PlanTableModel model({'.', ','});
        model.SetPlan(plan);
        model.SetYearRowsShown(true);
        ReadScreens(model);
    }
}
BENCHMARK(BM_PlanAndTableModel)->Unit(benchmark::kMillisecond);

void BM_PlanAndTableView(benchmark::State& state)
{
    const LoanPlanInputs inputs = LongestPlan();
    QTableView view;
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(20);
    view.verticalHeader()->hide();
    view.resize(900, 400);
    view.show();
    for (auto _ : state) {
        auto plan = std::make_shared<const LoanPlan>(BuildLoanPlan(inputs));
        PlanTableModel model({'.', ','});
        model.SetPlan(plan);
        view.setModel(&model);
        view.repaint();
        view.scrollToBottom();
        view.repaint();
        view.setModel(nullptr);
    }
}
BENCHMARK(BM_PlanAndTableView)->Unit(benchmark::kMillisecond);

void BM_BalanceChart(benchmark::State& state)
{
    const LoanPlan plan = BuildLoanPlan(LongestPlan());
    const ChartColours colours = ChartColours::ForPaper();
    for (auto _ : state) {
        std::unique_ptr<QChart> chart(NewBalanceChart(plan, colours, NumberSeparators{'.', ','}));
        benchmark::DoNotOptimize(chart.get());
    }
}
BENCHMARK(BM_BalanceChart)->Unit(benchmark::kMillisecond);

class CountingSink : public ByteSink {
public:
    void Write(const char*, std::size_t size) override { bytes += size; }
    std::size_t bytes = 0;
};

void BM_WriteCsv(benchmark::State& state)
{
    const LoanPlan plan = BuildLoanPlan(LongestPlan());
    for (auto _ : state) {
        CountingSink sink;
        WritePlanCsv(plan, CsvDialect::Standard, sink);
        benchmark::DoNotOptimize(sink.bytes);
        state.counters["MB"] = double(sink.bytes) / 1e6;
    }
}
BENCHMARK(BM_WriteCsv)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
