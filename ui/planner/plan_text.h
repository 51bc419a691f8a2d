#pragma once
// The planner's figures as the user reads them: amounts with the window's separators,
// counts, months and spans of time.

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

#include "engine/loan_plan.h"
#include "engine/number_text.h"

namespace tarvello::ui {

// "#,##0.00" with the given separators.
QString MoneyText(double value, const NumberSeparators& separators);
QString MoneyText(Cents value, const NumberSeparators& separators);

// Whole cents as an amount, for charts and widths.
inline double AmountOf(Cents cents) { return static_cast<double>(cents) / 100; }

// "2027-03" or "2027-03-15", or "" for no date.
QString MonthText(const std::optional<PlanDate>& month);

// A number of payments as years and months: "9 years", "1 year 3 months", "5 months";
// with two payments a month a lone half month is "½ month". periodsPerMonth is 1 or 2.
QString DurationText(std::int32_t periods, std::int32_t periodsPerMonth);

// One line of the comparison of the loan without and with the plan. key names the line
// ("RegularPayment", "FinalRegularPayment", "Payments", "PayoffMonth", "TotalInterest").
struct ComparisonRow {
    QString key, label, base, plan;
};

// The comparison's lines for a plan: the regular payment, the payment after recasts
// (with recast only), the number of payments, the payoff month (with a start month only)
// and the total interest.
QList<ComparisonRow> ComparisonRows(const LoanPlan& plan, const NumberSeparators& separators);

// The time saved: "9 years (108 payments)".
QString TimeSavedText(const LoanPlan& plan);

// The plan's entries in one line, for the printed page.
QString PlanDescription(const LoanPlanInputs& inputs, const NumberSeparators& separators);

} // namespace tarvello::ui
