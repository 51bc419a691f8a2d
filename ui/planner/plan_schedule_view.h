#pragma once
// The planner's schedule: the table of payments (PlanTableModel) under its title, with
// the yearly subtotals shown on demand. Ctrl+C copies the selected rows, with the column
// titles, as tab-separated text that a spreadsheet pastes into cells.

#include <QWidget>

#include <memory>
#include <vector>

#include "engine/loan_plan.h"
#include "engine/number_text.h"

class QCheckBox;
class QTableView;

namespace tarvello::ui {

class PlanTableModel;

class PlanScheduleView : public QWidget
{
    Q_OBJECT

public:
    explicit PlanScheduleView(const NumberSeparators& separators, QWidget* parent = nullptr);

    void SetPlan(std::shared_ptr<const LoanPlan> plan);
    PlanTableModel& Model() const { return *model_; }

    void SetYearRowsShown(bool shown);

    // The selected rows as tab-separated lines, the column titles first: every column
    // (the date with a first payment date), also those a narrow table leaves out.
    // Empty when nothing is selected.
    QString SelectionText() const;

signals:
    void yearRowsShownChanged(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SizeColumns();
    void FitColumns();
    bool HasDates() const;
    void CopySelection() const;

    NumberSeparators separators_;
    PlanTableModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QCheckBox* yearRows_ = nullptr;
    std::vector<int> least_;  // each column's least width
};

} // namespace tarvello::ui
