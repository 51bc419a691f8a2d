// Reconcile: the search for the lender's terms over a 30-year monthly statement (360
// rows, dated from 2027-02-01), with every candidate LenderTermsToTry gives when the plan
// has no funding date (every rounding, day count and funding day, and each again with
// the statement's payment: 14650 candidates). Each candidate's rows come from a full
// BuildLoanPlan, read lazily, so the figures show what building a whole plan per
// candidate costs against stopping at the first differing row.
//
// Target: under 1 s for the search of a 360-row statement.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/civil_days.h"
#include "engine/loan_plan.h"
#include "engine/reconcile.h"
#include "engine/reconcile_plan.h"
#include "engine/statement_reader.h"

namespace {

using namespace tarvello;

LoanPlanInputs Loan()
{
    LoanPlanInputs inputs;
    inputs.principal = 100000;
    inputs.rate = 6;
    inputs.months = 360;
    inputs.perYear = 12;
    inputs.start = PlanDate{2027, 2, 1};
    return inputs;
}

Cents CentsOf(double amount)
{
    return static_cast<Cents>(std::llround(amount * 100));
}

// A built plan's rows, read a checkpoint's worth at a time.
class BuiltPlanRows : public PlanRowSource {
public:
    explicit BuiltPlanRows(LoanPlan plan) : plan_(std::move(plan)) {}
    bool Next(ReconcilePlanRow& row) override
    {
        if (next_ >= plan_.RowCount())
            return false;
        if (next_ % kPlanCheckpointInterval == 0) {
            count_ = std::min(kPlanCheckpointInterval, plan_.RowCount() - next_);
            plan_.ReadRows(next_, count_, rows_);
        }
        const PlanRow& source = rows_[next_ % kPlanCheckpointInterval];
        row.period = next_ + 1;
        row.date = plan_.RowDate(next_);
        row.payment = CentsOf(source.payment);
        row.interest = CentsOf(source.interest);
        row.principal = CentsOf(source.principal);
        row.balance = CentsOf(source.balance);
        ++next_;
        return true;
    }

private:
    LoanPlan plan_;
    std::int32_t next_ = 0;
    std::int32_t count_ = 0;
    PlanRow rows_[kPlanCheckpointInterval];
};

// The plan's rows as a statement; `changedRow` (from 1) gets one cent more interest.
std::string StatementOf(const LoanPlan& plan, std::int32_t changedRow)
{
    std::string text = "date,payment,interest,principal,balance\n";
    BuiltPlanRows rows(plan);
    ReconcilePlanRow row;
    while (rows.Next(row)) {
        char line[160];
        std::snprintf(line, sizeof line, "%s,%s,%s,%s,%s\n",
                      civil_days::IsoDateText(*row.date).c_str(), CentsText(row.payment).c_str(),
                      CentsText(row.interest + (row.period == changedRow ? 1 : 0)).c_str(),
                      CentsText(row.principal).c_str(), CentsText(row.balance).c_str());
        text += line;
    }
    return text;
}

void Search(benchmark::State& state, std::int32_t changedRow)
{
    const LoanPlanInputs inputs = Loan();
    const Statement statement = ReadStatement(StatementOf(BuildLoanPlan(inputs), changedRow));
    const std::vector<LenderTerms> candidates =
        LenderTermsToTry(inputs.start, std::nullopt, StatementPayment(statement));
    const PlanRowsUnderTerms build = [&inputs](const LenderTerms&) {
        return std::make_unique<BuiltPlanRows>(BuildLoanPlan(inputs));
    };
    for (auto _ : state) {
        const LenderTermsSearch search = SearchLenderTerms(statement, candidates, build);
        benchmark::DoNotOptimize(search.matches.size());
    }
    state.counters["candidates"] = static_cast<double>(candidates.size());
}

// Every candidate matches every row: the search reads 360 rows of each.
void BM_SearchEveryRowMatches(benchmark::State& state)
{
    Search(state, 0);
}
BENCHMARK(BM_SearchEveryRowMatches)->Unit(benchmark::kMillisecond);

// Every candidate misses at row 2: the search stops there for each.
void BM_SearchMissAtRow2(benchmark::State& state)
{
    Search(state, 2);
}
BENCHMARK(BM_SearchMissAtRow2)->Unit(benchmark::kMillisecond);

// The whole reconciliation as the command line and the window run it, on the real
// planner through its terms adapter: the comparison under the plan's terms and the
// search over every candidate, each a schedule built under its rounding rule, day count
// and funding day (one that does not go with the plan is refused by the planner's
// checks). Target: under 1 s.
void PlannerReconcile(benchmark::State& state, std::int32_t changedRow)
{
    const LoanPlanInputs inputs = Loan();
    const Statement statement = ReadStatement(StatementOf(BuildLoanPlan(inputs), changedRow));
    for (auto _ : state) {
        const ReconcileReport report = ReconcileWithPlan(inputs, statement);
        benchmark::DoNotOptimize(report.search.matches.size());
    }
}

void BM_ReconcileWithThePlanner(benchmark::State& state)
{
    PlannerReconcile(state, 0);
}
BENCHMARK(BM_ReconcileWithThePlanner)->Unit(benchmark::kMillisecond);

void BM_ReconcileWithThePlannerMissAtRow17(benchmark::State& state)
{
    PlannerReconcile(state, 17);
}
BENCHMARK(BM_ReconcileWithThePlannerMissAtRow17)->Unit(benchmark::kMillisecond);

// Reading the statement itself.
void BM_Read360RowStatement(benchmark::State& state)
{
    const std::string text = StatementOf(BuildLoanPlan(Loan()), 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadStatement(text).rows.size());
}
BENCHMARK(BM_Read360RowStatement)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
