#include "loan_plan.h"

#include "failures.h"

namespace tarvello {

bool LoanPlan::HasChanges() const
{
    return inputs_.extra > 0 || !inputs_.lumps.empty();
}

std::optional<PlanMonth> LoanPlan::RowMonth(std::int32_t) const { return std::nullopt; }

std::int32_t LoanPlan::YearOfRow(std::int32_t) const { return 0; }

LoanPlan BuildLoanPlan(const LoanPlanInputs& inputs)
{
    LoanPlan plan;
    plan.inputs_ = inputs;
    return plan;
}

double ReadPlanAmount(std::string_view, char) { return 0; }
std::int32_t ReadPlanPeriod(std::string_view) { return 1; }
std::optional<PlanMonth> ParsePlanMonth(std::string_view) { return std::nullopt; }
std::string FormatPlanMonth(const PlanMonth&) { return std::string(); }
PlanCheck CheckPlanEntries(const PlanEntryTexts&, char) { return PlanCheck(); }
LoanPlanInputs ReadPlanEntries(const PlanEntryTexts&, char) { return LoanPlanInputs(); }
void WritePlanCsv(const LoanPlan&, CsvDialect, ReportSink&) {}

} // namespace tarvello
