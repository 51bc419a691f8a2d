#pragma once
// Plans side by side: the figures of up to four plans, one column each, with the best
// value of each line marked; the same figures as CSV, a balance chart with a line per
// plan and a printed page of them all.

#include <QList>
#include <QString>

#include <memory>

#include "engine/loan_plan.h"
#include "engine/number_text.h"

class QChart;
class QPrinter;

namespace tarvello::ui {

struct ChartColours;

inline constexpr int kMostComparedPlans = 4;

// One plan of the comparison: its name and its plan, or why it has none.
struct ComparedPlan {
    QString name;
    std::shared_ptr<const LoanPlan> plan;  // nullptr when its entries fail their checks
    QString failure;                       // shown in place of its figures
};

struct ComparisonCell {
    QString text;        // the figure with the given separators; "–" where there is none
    QString plainText;   // the figure in English with "." and no grouping, for CSV; empty
                         // for none
    bool best = false;
};

// One line of the comparison. key: "RegularPayment", "Payments", "PayoffDate",
// "TotalPaid", "TotalInterest", "InterestSaved" or "TermEndBalance". label and bestTip
// are in the user's language; csvLabel stays English, as the CSV does.
struct ComparisonLine {
    QString key, label;
    QList<ComparisonCell> cells;  // one per plan, in the plans' order
    QString csvLabel;
    QString bestTip;              // the tooltip of a best cell
};

// The lines for the plans: the regular payment, the number of payments, the payoff (its
// date, or its time from the first payment when the plan has no first payment date),
// total paid, total interest, the interest saved against the plan's own base, and the
// balance at the end of the renewal term when a plan has one. In each line the best
// value (lowest; highest for interest saved; earliest payoff) is marked in every plan
// that has it, unless all plans share it. Regular payments of plans paid at different
// frequencies are compared by what they come to in a year (payment × payments a year);
// the number of payments is not compared (the payoff is); a payoff is compared only
// when all plans give it alike (all dates, or all times). A line's label says what it
// compares where that is not the figure itself.
QList<ComparisonLine> CompareLines(const QList<ComparedPlan>& plans,
                                   const NumberSeparators& separators);

// "✓ " and the text for a best cell, the text alone for another.
QString MarkedText(const ComparisonCell& cell);

// The comparison as CSV (RFC 4180, CR LF): "measure" and the plans' names, then one row
// per line with the figures in "." notation without grouping; English whatever the
// window's language.
QByteArray ComparisonCsv(const QList<ComparedPlan>& plans);

// A balance chart with a line per plan, each in its own colour and dash pattern; the
// caller owns it.
QChart* NewComparisonChart(const QList<ComparedPlan>& plans, const ChartColours& colours,
                           const NumberSeparators& separators);

// Prints the comparison on one page: the figures with the best marked, and the chart.
// Throws tarvello::Failure "I/O error while printing: ..." when the printer fails.
void PrintComparison(QPrinter& printer, const QList<ComparedPlan>& plans,
                     const NumberSeparators& separators);

// Whole cents as "#,##0.00" with the given separators, exact at any size.
QString CentsText(Cents cents, const NumberSeparators& separators);

} // namespace tarvello::ui
