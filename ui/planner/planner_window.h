#pragma once
// The loan planner: a window of its own where the mortgage's loan is planned with a
// recurring extra payment, lump sums and a recast, compared with the same loan without
// them, drawn as charts and listed payment by payment. Results follow the entries as
// they are typed; an entry that fails its check is marked where it was typed, and the
// last good figures stay on show, dimmed, until the entries are mended.
//
// The window puts together its panels: the entries (plan_entries_panel.h), the
// comparison (plan_comparison_panel.h), the charts (plan_charts.h) and the schedule
// (plan_schedule_view.h); it works the plan out, and exports and prints it.

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "engine/loan_plan.h"
#include "engine/number_text.h"

class QBoxLayout;
class QPrinter;
class QResizeEvent;
class QPrintPreviewDialog;

namespace tarvello::ui {

// The planner's help topic.
inline constexpr quint32 kPlannerHelpContext = 52;

// The dialogs the planner asks through, so that tests can answer them.
struct PlannerDialogs {
    // Asks where to export the CSV; dialect comes in as the suggested one and goes out
    // as the chosen one. False when cancelled.
    std::function<bool(QWidget* parent, QString& fileName, CsvDialect& dialect)> chooseCsvFile;
    // The print dialog on the printer. False when cancelled.
    std::function<bool(QWidget* parent, QPrinter& printer)> confirmPrint;
    // Runs the print preview dialog.
    std::function<void(QPrintPreviewDialog& dialog)> runPreview;
};

class PlannerWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Numbers are read and written with the given separators, as in the main window.
    explicit PlannerWindow(const NumberSeparators& separators, QWidget* parent = nullptr,
                           PlannerDialogs dialogs = {});
    ~PlannerWindow() override;

    // Puts the four loan entries as typed in the mortgage and shows their plan.
    void SetLoanEntries(const QString& principal, const QString& rate, const QString& months,
                        const QString& perMonth);

    // The entries as typed (decimals with the window's separators).
    PlanEntryTexts EntryTexts() const;
    // Fills every entry and shows their plan.
    void SetEntryTexts(const PlanEntryTexts& texts);

    // The plan of the entries; nullptr while an entry fails its check (the window then
    // still shows the last plan, dimmed). Plans are worked out on a worker thread: this
    // waits for the one being worked out and shows it first.
    std::shared_ptr<const LoanPlan> Plan() const;
    // True while the plan of the latest entries is being worked out (or waits for the
    // pause in typing); planShown follows.
    bool Working() const;

signals:
    // The user changed an entry (not emitted by SetLoanEntries or SetEntryTexts).
    void entriesChanged();
    // The figures of the latest entries are on show (or why there are none).
    void planShown();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Widgets;

    void BuildWindow();
    QWidget* BuildChartsAndSchedule();
    QBoxLayout* BuildButtons();
    void BuildMenus();
    void ConnectEntries();
    void EntriesChanged();
    void Recompute();
    // The message that stands in place of a plan when the entries cannot give one yet
    // (marking the field that fails); empty when they pass their checks.
    std::optional<QString> CheckEntries(const PlanEntryTexts& texts);
    void BuildPlan(const PlanEntryTexts& texts);
    void BringUpToDate() const;
    void ShowPlan(std::shared_ptr<const LoanPlan> plan, const QString& failure);
    // The least window width at which the entries and the results stand side by side.
    int SideBySideWidth() const;
    void ArrangePanels();
    void KeepFocusInView();
    bool IsWindowShortcut(QObject* watched, QEvent* event) const;
    void ExportCsv();
    void Print();
    void PrintPreview();
    void ReconcileWithStatement();
    void PrintTo(QPrinter& printer);
    QPrinter& Printer();

    NumberSeparators separators_;
    PlannerDialogs dialogs_;
    std::unique_ptr<Widgets> w_;
    std::unique_ptr<QPrinter> printer_;
    std::shared_ptr<const LoanPlan> plan_;
    std::shared_ptr<const LoanPlan> shown_;  // the last good plan, on show
    PlanCheck check_;
    QMetaObject::Connection focusFollower_;
};

} // namespace tarvello::ui
