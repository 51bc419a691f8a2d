#pragma once
// The planner's two charts: the balance still owed over time, with and without the
// plan, and the interest against the principal paid in each year. Long schedules are
// thinned to a few thousand points, so even a million payments draw at once.

#include <QChartView>
#include <QColor>

#include <memory>

#include "engine/loan_plan.h"
#include "engine/number_text.h"

class QCategoryAxis;
class QChart;
class QPalette;

namespace tarvello::ui {

// The charts' colours, taken from a palette so they read on light and dark themes.
struct ChartColours {
    QColor background, text, grid, base, plan, interest, principal;

    static ChartColours FromPalette(const QPalette& palette);
    // Dark ink on white, for paper.
    static ChartColours ForPaper();
};

// The most points a balance line gets; longer schedules are sampled evenly.
inline constexpr int kMaxBalancePoints = 2000;
// The most bars the yearly chart shows; more years are put together several to a bar.
inline constexpr int kMaxYearBars = 40;

// An axis of amounts from 0 past the highest, its labels whole amounts with the
// window's thousands separator ("250,000"), at 1, 2 or 5 times a power of ten apart.
QCategoryAxis* NewAmountAxis(double highest, const NumberSeparators& separators);

// New charts for a plan; the caller owns them. Amounts on the axes are written with
// the separators.
QChart* NewBalanceChart(const LoanPlan& plan, const ChartColours& colours,
                        const NumberSeparators& separators);
QChart* NewYearlyChart(const LoanPlan& plan, const ChartColours& colours,
                       const NumberSeparators& separators);

// A chart of a plan in the window: follows the palette and tells the values under the
// pointer in a tooltip.
class PlanChartView : public QChartView
{
    Q_OBJECT

public:
    enum class Kind { Balance, Yearly };

    PlanChartView(Kind kind, const NumberSeparators& separators, QWidget* parent = nullptr);

    // nullptr shows an empty chart.
    void SetPlan(std::shared_ptr<const LoanPlan> plan);

    // The text the tooltip shows for a point of the balance chart (x on its axis) or a
    // bar of the yearly chart; empty when there is nothing there.
    QString BalanceTipAt(double x, bool base) const;
    QString YearTipAt(int bar) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Rebuild();
    void ShowTip(const QString& text);

    Kind kind_;
    NumberSeparators separators_;
    std::shared_ptr<const LoanPlan> plan_;
};

} // namespace tarvello::ui
