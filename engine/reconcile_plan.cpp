#include "reconcile_plan.h"

#include <algorithm>
#include <utility>

namespace tarvello {

namespace {

class BuiltPlanRows : public PlanRowSource {
public:
    explicit BuiltPlanRows(std::shared_ptr<const LoanPlan> plan) : plan_(std::move(plan)) {}

    bool Next(ReconcilePlanRow& row) override
    {
        if (next_ >= plan_->RowCount())
            return false;
        // A checkpoint's run of rows costs about what one row read alone costs.
        if (next_ % kPlanCheckpointInterval == 0)
            plan_->ReadRows(next_, std::min(kPlanCheckpointInterval, plan_->RowCount() - next_),
                            rows_);
        const PlanRow& source = rows_[next_ % kPlanCheckpointInterval];
        row.period = next_ + 1;
        row.date = plan_->RowDate(next_);
        row.payment = AmountToCents(source.payment);
        row.interest = AmountToCents(source.interest);
        row.principal = AmountToCents(source.principal);
        row.balance = AmountToCents(source.balance);
        ++next_;
        return true;
    }

private:
    std::shared_ptr<const LoanPlan> plan_;
    std::int32_t next_ = 0;
    PlanRow rows_[kPlanCheckpointInterval];
};

// The terms the planner computes with, apart from the payment.
bool PlannerComputesWith(const LenderTerms& terms)
{
    return terms.rounding == LenderTerms::Rounding::Report &&
           terms.paymentRounding == LenderTerms::PaymentRounding::Nearest &&
           terms.dayCount == LenderTerms::DayCount::Periodic && !terms.funded;
}

} // namespace

LenderTerms PlanLenderTerms(const LoanPlanInputs&)
{
    LenderTerms terms;
    terms.rounding = LenderTerms::Rounding::Report;
    return terms;
}

std::unique_ptr<PlanRowSource> RowsOfPlan(std::shared_ptr<const LoanPlan> plan)
{
    return std::make_unique<BuiltPlanRows>(std::move(plan));
}

std::unique_ptr<PlanRowSource> PlanRowsUnderLenderTerms(const LoanPlanInputs& inputs,
                                                        const LenderTerms& terms)
{
    if (!PlannerComputesWith(terms))
        return nullptr;
    auto plan = std::make_shared<const LoanPlan>(BuildLoanPlan(inputs));
    if (terms.payment && AmountToCents(plan->Summary().regularPayment) != *terms.payment)
        return nullptr;
    return RowsOfPlan(std::move(plan));
}

bool LenderTermsInEntries(PlanEntryTexts&, const LoanPlanInputs& inputs, const LenderTerms& terms)
{
    if (!PlannerComputesWith(terms))
        return false;
    // The payment as on the statement is the planner's own one, or cannot be set.
    return !terms.payment ||
           AmountToCents(BuildLoanPlan(inputs).Summary().regularPayment) == *terms.payment;
}

ReconcileReport ReconcileWithPlan(const LoanPlanInputs& inputs, const Statement& statement)
{
    ReconcileReport report;
    report.statementRows = static_cast<std::int32_t>(statement.rows.size());
    report.choices = StatementChoices(statement);
    const auto plan = std::make_shared<const LoanPlan>(BuildLoanPlan(inputs));
    const std::unique_ptr<PlanRowSource> rows = RowsOfPlan(plan);
    report.comparison = CompareWithPlan(statement, *rows);

    const std::optional<PlanDate> firstPayment =
        plan->RowCount() > 0 ? plan->RowDate(0) : std::nullopt;
    const std::optional<PlanDate> funded = PlanLenderTerms(inputs).funded;
    report.search = SearchLenderTerms(
        statement, LenderTermsToTry(firstPayment, funded, StatementPayment(statement)),
        [&inputs](const LenderTerms& terms) { return PlanRowsUnderLenderTerms(inputs, terms); });
    return report;
}

} // namespace tarvello
