#pragma once
// The loan planner: a window of its own where the mortgage's loan is planned with a
// recurring extra payment, lump sums and a recast, compared with the same loan without
// them, drawn as charts and listed payment by payment. Results follow the entries as
// they are typed; an entry that fails its check is marked where it was typed.

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

#include "engine/loan_plan.h"
#include "engine/number_text.h"

class QPrinter;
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

    // The plan on show; nullptr while an entry fails its check.
    std::shared_ptr<const LoanPlan> Plan() const { return plan_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Widgets;

    void BuildWindow();
    void BuildMenus();
    void ConnectEntries();
    void EntriesChanged();
    void Recompute();
    PlanEntryTexts EntryTexts() const;
    void ShowCheck(const PlanCheck& check);
    void ShowPlan(std::shared_ptr<const LoanPlan> plan, const QString& failure);
    void ShowComparison();
    void ColourSavings();
    void SizeScheduleColumns();
    void AddLump();
    void RemoveLump();
    void ExportCsv();
    void Print();
    void PrintPreview();
    void PrintTo(QPrinter& printer);
    QPrinter& Printer();

    NumberSeparators separators_;
    PlannerDialogs dialogs_;
    std::unique_ptr<Widgets> w_;
    std::unique_ptr<QPrinter> printer_;
    std::shared_ptr<const LoanPlan> plan_;
    PlanCheck check_;
};

} // namespace tarvello::ui
