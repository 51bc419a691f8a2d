#pragma once
// The planner's entries, on the left of the window: the loan (amount, rate, term, how
// often it is paid, how often its interest is compounded, the first payment), the
// loan's further terms folded away until wanted (rate changes, interest-only payments,
// the term until renewal), and the extra payments (PlanExtraPanel). They are read into
// PlanEntryTexts as typed, and a check's failure is marked at its field.

#include <QWidget>

#include <vector>

#include "engine/loan_plan.h"
#include "engine/number_text.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QToolButton;

namespace tarvello::ui {

class PairTable;
class PlanExtraPanel;

class PlanEntriesPanel : public QWidget
{
    Q_OBJECT

public:
    explicit PlanEntriesPanel(const NumberSeparators& separators, QWidget* parent = nullptr);

    // The entries as typed (decimals with the window's separator). A rate change typed
    // as a date (YYYY-MM or YYYY-MM-DD, with a first payment date) becomes the number of
    // the first payment on or after it.
    PlanEntryTexts Texts() const;
    // Fills every entry; emits nothing. The further terms unfold when one is given.
    void SetTexts(const PlanEntryTexts& texts);
    // Fills the mortgage's four entries: 1 or 2 payments a month become Monthly or
    // Twice a month. Emits nothing.
    void SetLoanTexts(const QString& principal, const QString& rate, const QString& months,
                      const QString& perMonth);

    // Marks the field of a failed check (its message as the field's tooltip) and clears
    // every other mark; a check without a field clears them all. A field folded away
    // unfolds.
    void ShowCheck(const PlanCheck& check);

    // A clearer message than the check's for some entries, such as a first payment date
    // that does not exist; empty when the check's own message is the clearest.
    QString ClearerMessage(const PlanCheck& check) const;

    // The loan's entries and the extra payments side by side (a wide, stacked window),
    // or the one above the other.
    void SetSideBySide(bool sideBySide);
    // The least width at which they stand side by side.
    int SideBySideWidth() const;

    // The field that takes the keyboard when the window opens.
    QWidget* FirstField() const;
    PlanExtraPanel* ExtraPanel() const { return extra_; }

signals:
    // The user changed an entry.
    void changed();

protected:
    void changeEvent(QEvent* event) override;

private:
    QGroupBox* BuildLoanBox();
    void BuildFrequencies(QFormLayout* form);
    void BuildMoreTerms(QFormLayout* form);
    static void AddRow(QFormLayout* form, QWidget* field, const QString& label);
    QLineEdit* AddNumber(QFormLayout* form, const char* name, const QString& label,
                         const QString& tip);
    QWidget* FieldOf(PlanField field) const;
    void ShowMoreTerms(bool shown);
    void AddExactTerms(QFormLayout* more);
    void ColourPlaceholders();

    NumberSeparators separators_;
    QBoxLayout* layout_ = nullptr;
    QGroupBox* loanBox_ = nullptr;
    QLineEdit* principal_ = nullptr;
    QLineEdit* rate_ = nullptr;
    QLineEdit* months_ = nullptr;
    QComboBox* payments_ = nullptr;
    QComboBox* compounding_ = nullptr;
    QLineEdit* start_ = nullptr;
    QToolButton* moreTerms_ = nullptr;
    QWidget* moreTermsBox_ = nullptr;
    PairTable* rateChanges_ = nullptr;
    QCheckBox* keepPayment_ = nullptr;
    QLineEdit* interestOnly_ = nullptr;
    QLineEdit* termMonths_ = nullptr;
    QComboBox* rounding_ = nullptr;
    QCheckBox* paymentUp_ = nullptr;
    QComboBox* dayCount_ = nullptr;
    QLineEdit* funded_ = nullptr;
    QComboBox* method_ = nullptr;
    QLineEdit* initialRepayment_ = nullptr;
    PlanExtraPanel* extra_ = nullptr;
    // The table row of each rate change of the texts last read.
    mutable std::vector<int> rateRows_;
    PlanCheck check_;
    bool colouring_ = false;
};

} // namespace tarvello::ui
