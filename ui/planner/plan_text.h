#pragma once
// The planner's figures as the user reads them: amounts with the window's separators,
// counts, months and spans of time. Words are in the user's language (translation
// context "PlanText"); the English of the examples below is the source text.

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

// A number of payments as years and months ("9 years", "1 year 3 months", "5 months");
// with two payments a month a lone half month is "½ month"; with payments every two
// weeks or every week, years and weeks ("3 years 10 weeks"). perYear is one of
// kPlanPaymentsPerYear.
QString DurationText(std::int32_t periods, std::int32_t perYear);

// How often a plan is paid, in words: "monthly", "every two weeks (accelerated)".
QString FrequencyText(std::int32_t perYear, bool accelerated);

// One line of the comparison of the loan without and with the plan. key names the line
// ("RegularPayment", "FinalRegularPayment", "Payments", "PayoffMonth", "LastPayment",
// "TotalInterest").
struct ComparisonRow {
    QString key, label, base, plan;
};

// Every key a comparison line can have, in the order they are shown.
QStringList ComparisonKeys();

// The comparison's lines for a plan, each column its own schedule's figure (the plain
// loan's, and the plan's): the regular payment, the payment after recasts (with recast,
// or after rate changes worked out afresh), the number of payments, the payoff date
// (with a start date), the last payment when it is a balloon in either (IsBalloon), the
// total paid, the total interest and, with a term until renewal, the balance owed at
// its end and the interest paid until then.
QList<ComparisonRow> ComparisonRows(const LoanPlan& plan, const NumberSeparators& separators);

// The comparison's column headings, in the window and on paper.
QString WithoutPlanHeading();
QString WithPlanHeading();

// The lines the comparison shows before there is a plan, with "–" for their figures.
QList<ComparisonRow> EmptyComparisonRows();

// The time the plan saves, in two parts: the time ("9 years", "none") and the payments
// ("108 payments"; "153 payments more than without the plan" when the plan takes longer,
// as a recast can; empty when there are as many).
struct TimeSaved {
    QString time, payments;
};
TimeSaved TimeSavedParts(const LoanPlan& plan);

// The time saved in one line: "9 years (108 payments)".
QString TimeSavedText(const LoanPlan& plan);

// What the user should know about a plan beyond its figures, one sentence a line: a
// payment that no longer covers the interest (and the balloon that follows), lump sums
// that come after the last payment and so are not paid. Empty when nothing.
QString PlanNotes(const LoanPlan& plan, const NumberSeparators& separators);

// The plan's entries in one line, for the printed page.
QString PlanDescription(const LoanPlanInputs& inputs, const NumberSeparators& separators);

} // namespace tarvello::ui
