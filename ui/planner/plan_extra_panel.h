#pragma once
// The planner's "Paying more" entries: the extra with each payment and the payments
// that carry it (from, until), the lump sums (one-off, or every year from their
// payment on), and the recast after a lump sum. A panel of its
// own so that what helps choose an extra (such as a goal seek) can stand beside it.

#include <QGroupBox>

#include <vector>

#include "engine/loan_plan.h"
#include "engine/number_text.h"

class QCheckBox;
class QFormLayout;
class QLineEdit;

namespace tarvello::ui {

class PairTable;

class PlanExtraPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit PlanExtraPanel(const NumberSeparators& separators, QWidget* parent = nullptr);

    // Its entries into texts, and from texts.
    void ReadInto(PlanEntryTexts& texts) const;
    void Fill(const PlanEntryTexts& texts);

    // The panel's field of a check's field; nullptr for a field that is not its own.
    QWidget* FieldOf(PlanField field) const;
    // Marks the cell of a lump sum (row -1: none).
    void MarkLump(const PlanCheck& check);

    // Flags the lump sums that come after the plan's last payment (nullptr: none).
    void FlagLateLumps(const LoanPlan* plan);

    // The form, for rows added beside the extra. A row added there comes after the
    // panel's own entries in the Tab order too.
    QFormLayout* Form() const { return form_; }

signals:
    // The user changed one of the entries.
    void changed();

protected:
    void childEvent(QChildEvent* event) override;

private:
    void FollowInTabOrder(QWidget* added);

    QFormLayout* form_ = nullptr;
    QLineEdit* extra_ = nullptr;
    QLineEdit* extraFrom_ = nullptr;
    QLineEdit* extraUntil_ = nullptr;
    PairTable* lumps_ = nullptr;
    // The table row of each one-off and each yearly lump of the texts last read.
    mutable std::vector<int> lumpRows_, yearlyRows_;
    QCheckBox* recast_ = nullptr;
};

} // namespace tarvello::ui
