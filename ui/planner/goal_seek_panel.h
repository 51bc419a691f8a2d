#pragma once
// Goal seek beside the extra payment: "Pay off within N payments" or "by a date" gives
// the smallest extra per payment, in whole cents, that pays the loan off by then with
// everything else in the plan as entered, and a button puts it into the extra. The
// search runs on a worker thread (background_work.h).

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "engine/loan_plan.h"
#include "engine/number_text.h"
#include "engine/payoff_search.h"

namespace tarvello::ui {

class GoalSeekPanel : public QWidget
{
    Q_OBJECT

public:
    // entries: the planner's entries as typed; setExtra puts a text into its extra.
    GoalSeekPanel(const NumberSeparators& separators, std::function<PlanEntryTexts()> entries,
                  std::function<void(const QString& extra)> setExtra, QWidget* parent = nullptr);
    ~GoalSeekPanel() override;

    // The extra the last search found; empty when none is needed or none can do it, and
    // while a search runs.
    std::optional<Cents> Found() const { return found_; }
    // True while a search runs on its worker thread or waits for a pause in typing.
    bool Searching() const;

public slots:
    // Searches afresh for the entries as they are; FollowChanges does so after a pause.
    void Refresh();
    void FollowChanges();

signals:
    // The extra found was put into the planner's extra.
    void extraApplied();

private:
    struct Widgets;

    void Search();
    void Seek(const LoanPlanInputs& inputs, std::int32_t within, const QString& goal);
    void ShowFound(const PayoffSearchResult& result, const LoanPlanInputs& inputs,
                   std::int32_t within, const QString& goal);
    void ShowResult(const QString& text);
    void UseExtra();

    NumberSeparators separators_;
    std::function<PlanEntryTexts()> entries_;
    std::function<void(const QString&)> setExtra_;
    std::unique_ptr<Widgets> w_;
    std::optional<Cents> found_;
};

// The number of payments of a plan that fall on or before a date: with a month alone (day
// 0 in the date or in a payment's) the payments of that month count. 0 when the first
// payment comes after the date.
std::int32_t PaymentsByDate(const LoanPlanInputs& inputs, const PlanDate& date);

} // namespace tarvello::ui
