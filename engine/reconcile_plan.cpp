/*
 * Connects the statement comparison to the loan planner: lender terms become planner inputs, a
 * plan is built from them, and its rows are handed out in cents. ReconcileWithPlan compares the
 * statement with the plan as entered, then searches the candidate terms, with
 * PlanRowsUnderLenderTerms building a plan for each. LenderTermsInEntries writes terms back as
 * entry texts. Terms with a payment pass only where the planner computes that same amount.
 */
#include "reconcile_plan.h"

#include <algorithm>
#include <utility>

#include "civil_days.h"

namespace tarvello {

namespace {

// Shares ownership of the plan, so its rows can be read after the caller has let go of its
// pointer.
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
        // next_ rises by one from 0, so the buffer holds the run that contains this row. Were the
        // interval 12, row 25 would be slot 1 of the run read at row 24.
        const PlanRow& source = rows_[next_ % kPlanCheckpointInterval];
        row.period = next_ + 1;
        row.date = plan_->RowDate(next_);
        // Converting here lets the comparison test cents for equality.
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

exact::RoundingRule RuleOf(LenderTerms::Rounding rounding)
{
    switch (rounding) {
    case LenderTerms::Rounding::HalfUp: return exact::RoundingRule::kHalfUp;
    case LenderTerms::Rounding::HalfEven: return exact::RoundingRule::kHalfEven;
    case LenderTerms::Rounding::Report: break;
    }
    return exact::RoundingRule::kReport;
}

// The day counts in the order of both enumerations.
constexpr std::pair<LenderTerms::DayCount, exact::DayCount> kDayCounts[] = {
    {LenderTerms::DayCount::Periodic, exact::DayCount::kPeriodic},
    {LenderTerms::DayCount::Thirty360, exact::DayCount::k30_360},
    {LenderTerms::DayCount::Thirty360European, exact::DayCount::k30E_360},
    {LenderTerms::DayCount::Actual365, exact::DayCount::kActual365},
    {LenderTerms::DayCount::Actual360, exact::DayCount::kActual360},
    {LenderTerms::DayCount::ActualActual, exact::DayCount::kActualActual}};

// The plan file's words for the terms, as PlanEntryTexts holds them.
const char* RoundingWord(LenderTerms::Rounding rounding)
{
    switch (rounding) {
    case LenderTerms::Rounding::HalfUp: return "half-up";
    case LenderTerms::Rounding::HalfEven: return "half-even";
    case LenderTerms::Rounding::Report: break;
    }
    return "report";
}

// These words are fixed because they go into the plan's entries; DayCountName gives the
// translatable names for display.
const char* DayCountWord(LenderTerms::DayCount count)
{
    switch (count) {
    case LenderTerms::DayCount::Periodic: return "periodic";
    case LenderTerms::DayCount::Thirty360: return "30/360";
    case LenderTerms::DayCount::Thirty360European: return "30e/360";
    case LenderTerms::DayCount::Actual365: return "actual/365";
    case LenderTerms::DayCount::Actual360: return "actual/360";
    case LenderTerms::DayCount::ActualActual: break;
    }
    return "actual/actual";
}

// The plan's inputs under the terms, apart from the payment: the planner has no entry
// for a payment of its own choosing.
LoanPlanInputs InputsUnder(const LoanPlanInputs& plan, const LenderTerms& terms)
{
    LoanPlanInputs inputs = plan;
    inputs.rounding = RuleOf(terms.rounding);
    inputs.paymentRounding = terms.paymentRounding == LenderTerms::PaymentRounding::Up
                                 ? exact::PaymentRounding::kUp
                                 : exact::PaymentRounding::kNearest;
    for (const auto& [lender, planner] : kDayCounts)
        if (lender == terms.dayCount)
            inputs.dayCount = planner;
    // Without a funding day in the terms, the plan's own stays.
    if (terms.funded)
        inputs.funded = terms.funded;
    return inputs;
}

// The statement's payment is expressed when it is the payment the planner works out.
bool PaymentExpressed(const LoanPlan& plan, const LenderTerms& terms)
{
    return !terms.payment || AmountToCents(plan.Summary().regularPayment) == *terms.payment;
}

} // namespace

// The reverse of InputsUnder. The payment stays empty, and a rounding rule other than half-up or
// half-even becomes report.
LenderTerms PlanLenderTerms(const LoanPlanInputs& inputs)
{
    LenderTerms terms;
    switch (inputs.rounding) {
    case exact::RoundingRule::kHalfUp: terms.rounding = LenderTerms::Rounding::HalfUp; break;
    case exact::RoundingRule::kHalfEven: terms.rounding = LenderTerms::Rounding::HalfEven; break;
    default: terms.rounding = LenderTerms::Rounding::Report; break;
    }
    terms.paymentRounding = inputs.paymentRounding == exact::PaymentRounding::kUp
                                ? LenderTerms::PaymentRounding::Up
                                : LenderTerms::PaymentRounding::Nearest;
    for (const auto& [lender, planner] : kDayCounts)
        if (planner == inputs.dayCount)
            terms.dayCount = lender;
    terms.funded = inputs.funded;
    return terms;
}

std::unique_ptr<PlanRowSource> RowsOfPlan(std::shared_ptr<const LoanPlan> plan)
{
    return std::make_unique<BuiltPlanRows>(std::move(plan));
}

std::unique_ptr<PlanRowSource> PlanRowsUnderLenderTerms(const LoanPlanInputs& inputs,
                                                        const LenderTerms& terms)
{
    auto plan = std::make_shared<const LoanPlan>(BuildLoanPlan(InputsUnder(inputs, terms)));
    // Null makes the search skip the candidate. Where the payment agrees, the rows are those of
    // the same terms without a payment, so both candidates match or miss together.
    if (!PaymentExpressed(*plan, terms))
        return nullptr;
    return RowsOfPlan(std::move(plan));
}

bool LenderTermsInEntries(PlanEntryTexts& entries, const LoanPlanInputs& inputs,
                          const LenderTerms& terms)
{
    // The plan is built just for this test, before an entry is touched, so entries stay unchanged
    // on false or when the build throws.
    if (!PaymentExpressed(BuildLoanPlan(InputsUnder(inputs, terms)), terms))
        return false;
    entries.rounding = RoundingWord(terms.rounding);
    entries.paymentRounding =
        terms.paymentRounding == LenderTerms::PaymentRounding::Up ? "up" : "nearest";
    entries.dayCount = DayCountWord(terms.dayCount);
    if (terms.funded)
        entries.funded = civil_days::IsoDateText(*terms.funded);
    return true;
}

ReconcileReport ReconcileWithPlan(const LoanPlanInputs& inputs, const Statement& statement)
{
    ReconcileReport report;
    report.statementRows = static_cast<std::int32_t>(statement.rows.size());
    report.choices = StatementChoices(statement);
    // Unlike the builds inside the search, a Failure here is not caught and ends the whole report.
    const auto plan = std::make_shared<const LoanPlan>(BuildLoanPlan(inputs));
    const std::unique_ptr<PlanRowSource> rows = RowsOfPlan(plan);
    report.comparison = CompareWithPlan(statement, *rows);

    // An empty plan has no row 0 to ask for; without a first date the search tries no day counts.
    const std::optional<PlanDate> firstPayment =
        plan->RowCount() > 0 ? plan->RowDate(0) : std::nullopt;
    // A funding day entered in the plan replaces the 366-day span, which cuts 7325 candidates to
    // 25 before the statement's payment doubles them.
    const std::optional<PlanDate> funded = PlanLenderTerms(inputs).funded;
    // The comparison has already read from `rows`, so each candidate gets its own source.
    // Capturing inputs by reference is enough because the search calls the function before it
    // returns.
    report.search = SearchLenderTerms(
        statement, LenderTermsToTry(firstPayment, funded, StatementPayment(statement)),
        [&inputs](const LenderTerms& terms) { return PlanRowsUnderLenderTerms(inputs, terms); });
    return report;
}

} // namespace tarvello
