#pragma once
// File > Reconcile with Statement...: a lender's statement beside the plan. The dialog
// reads the statement (asking for the order of day and month when its dates fit both),
// shows the row-by-row comparison with every differing cell marked, the reader's
// choices and the lender's terms that match every row, and sets the chosen terms in the
// plan ("Use These Terms", which its Undo takes back).

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "engine/loan_plan.h"
#include "engine/number_text.h"
#include "engine/statement_reader.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tarvello {
struct ReconcileReport;
}

namespace tarvello::ui {

// The questions the dialog asks, so that tests can answer them.
struct ReconcileQuestions {
    // The statement to open; empty when cancelled.
    std::function<QString(QWidget* parent)> chooseFile;
    // Day/month or month/day for dates such as `example`; none when cancelled.
    std::function<std::optional<StatementDateOrder>(QWidget* parent, const QString& example)>
        chooseDateOrder;
};

class ReconcileDialog : public QDialog
{
    Q_OBJECT

public:
    // The plan as built (inputs) and as typed (entries); setEntries puts entries in the
    // plan as a change of the user's.
    ReconcileDialog(const LoanPlanInputs& inputs, const PlanEntryTexts& entries,
                    const NumberSeparators& separators,
                    std::function<void(const PlanEntryTexts&)> setEntries,
                    QWidget* parent = nullptr);
    ~ReconcileDialog() override;

    // The questions every dialog asks from now on; empty members ask the user.
    static void SetQuestions(ReconcileQuestions questions);

    // Asks for the statement and opens it; false when cancelled or refused.
    bool ChooseAndOpen();
    // Reads the statement and shows it beside the plan; a refused statement is reported
    // through the failure report and leaves the dialog as it was. False then.
    bool Open(const QString& fileName);

private:
    void BuildWindow();
    void Show(const QString& fileName, const Statement& statement);
    void FillTable();
    void UseTerms();
    void Undo();
    QString Cents(std::int64_t cents) const;

    LoanPlanInputs inputs_;
    PlanEntryTexts entries_;
    std::optional<PlanEntryTexts> before_;  // the entries before Use These Terms
    NumberSeparators separators_;
    std::function<void(const PlanEntryTexts&)> setEntries_;
    std::unique_ptr<ReconcileReport> report_;

    QLabel* summary_ = nullptr;
    QTableWidget* table_ = nullptr;
    QListWidget* choices_ = nullptr;
    QListWidget* terms_ = nullptr;
    QPushButton* useTerms_ = nullptr;
    QPushButton* undo_ = nullptr;
};

} // namespace tarvello::ui
