#pragma once
// The planner's entries, on the left of the window: the loan (amount, rate, term, how
// often it is paid, the first payment) and the extra payments (PlanExtraPanel). They are
// read into PlanEntryTexts as typed, and a check's failure is marked at its field.

#include <QWidget>

#include <QHash>

#include "engine/loan_plan.h"
#include "engine/number_text.h"

class QLineEdit;

namespace tarvello::ui {

class PlanExtraPanel;

class PlanEntriesPanel : public QWidget
{
    Q_OBJECT

public:
    explicit PlanEntriesPanel(const NumberSeparators& separators, QWidget* parent = nullptr);

    // The entries as typed (decimals with the window's separator).
    PlanEntryTexts Texts() const;
    // Fills every entry; emits nothing.
    void SetTexts(const PlanEntryTexts& texts);
    // Fills the mortgage's four entries; emits nothing.
    void SetLoanTexts(const QString& principal, const QString& rate, const QString& months,
                      const QString& perMonth);

    // Marks the field of a failed check (its message as the field's tooltip) and clears
    // every other mark; a check without a field clears them all.
    void ShowCheck(const PlanCheck& check);

    // The field that takes the keyboard when the window opens.
    QWidget* FirstField() const;
    PlanExtraPanel* ExtraPanel() const { return extra_; }

signals:
    // The user changed an entry.
    void changed();

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* FieldOf(PlanField field) const;

    NumberSeparators separators_;
    QLineEdit* principal_ = nullptr;
    QLineEdit* rate_ = nullptr;
    QLineEdit* months_ = nullptr;
    QLineEdit* perMonth_ = nullptr;
    QLineEdit* start_ = nullptr;
    PlanExtraPanel* extra_ = nullptr;
    PlanCheck check_;
};

} // namespace tarvello::ui
