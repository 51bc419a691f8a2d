#pragma once
// The comparison of plans: up to four plans side by side, one column each with the best
// value of each line marked, a balance chart with a line per plan, and the comparison
// exported as CSV or printed. A plan comes from a plan file, or from an open planner
// whose changes the comparison follows.

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "engine/loan_plan.h"
#include "engine/number_text.h"
#include "ui/planner/plan_comparison.h"
#include "ui/planner/plan_document_dialogs.h"

class QPrinter;

namespace tarvello::ui {

class ComparisonWindow : public QMainWindow
{
    Q_OBJECT

public:
    // addOpenPlans is run by "Add Open Plans": it adds the planners that are open.
    ComparisonWindow(const NumberSeparators& separators, PlanDocumentDialogs dialogs,
                     std::function<void(ComparisonWindow&)> addOpenPlans,
                     QWidget* parent = nullptr);
    ~ComparisonWindow() override;

    // A plan that follows an open planner: its name and entries (typed with `decimal`)
    // are asked for again at each refresh while the planner lives, and kept as last
    // seen after it closes. False when the comparison is full or has that planner.
    bool AddLivePlan(QObject* planner, std::function<QString()> name,
                     std::function<PlanEntryTexts()> entries, char decimal);

    // The plan of a plan file. False when the comparison is full or has that file.
    // Throws FileFailure "Cannot open NAME: reason" and changes nothing then.
    bool AddPlanFile(const QString& fileName);

    // The plans as they are shown.
    const QList<ComparedPlan>& Plans() const { return shown_; }
    int PlanCount() const { return static_cast<int>(sources_.size()); }

public slots:
    // Works the plans out afresh and shows them; FollowChanges does so after a pause.
    void Refresh();
    void FollowChanges();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Source {
        QString name;
        PlanEntryTexts entries;
        char decimal = '.';
        QString fileName;                       // a plan file's, else empty
        QPointer<QObject> planner;              // a live plan's, while it lives
        std::function<QString()> liveName;
        std::function<PlanEntryTexts()> liveEntries;
    };
    struct Widgets;

    void BuildWindow();
    void BuildButtons();
    void BuildViews();
    void BuildMenu();
    void ShowPlans();
    void ShowChart();
    void UpdateCommands();
    void AddFiles();
    void RemoveSelected();
    void ExportCsv();
    void Print();
    void PrintPreview();
    QPrinter& Printer();

    NumberSeparators separators_;
    PlanDocumentDialogs dialogs_;
    std::function<void(ComparisonWindow&)> addOpenPlans_;
    std::unique_ptr<Widgets> w_;
    std::unique_ptr<QPrinter> printer_;
    std::vector<Source> sources_;
    QList<ComparedPlan> shown_;
};

} // namespace tarvello::ui
