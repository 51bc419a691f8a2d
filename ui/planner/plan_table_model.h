#pragma once
// The plan's schedule as a table, read from the plan's rows only when a cell is asked
// for, so a schedule of a million payments opens at once. Yearly subtotal rows can be
// shown after each year's payments; the last row always holds the totals.

#include <QAbstractTableModel>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/loan_plan.h"
#include "engine/number_text.h"

namespace tarvello::ui {

class PlanTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        PeriodColumn,
        DateColumn,
        PaymentColumn,
        ExtraColumn,
        InterestColumn,
        PrincipalColumn,
        BalanceColumn,
        InterestToDateColumn,
        PrincipalToDateColumn,
        ColumnCount
    };

    enum class RowKind { Payment, Year, Total };

    // What a table row shows: a payment (index into the plan's rows), a year (index into
    // the plan's years) or the totals (index 0).
    struct RowRef {
        RowKind kind = RowKind::Total;
        std::int32_t index = 0;
    };

    explicit PlanTableModel(const NumberSeparators& separators, QObject* parent = nullptr);

    // Shows a plan; nullptr empties the table.
    void SetPlan(std::shared_ptr<const LoanPlan> plan);
    const std::shared_ptr<const LoanPlan>& Plan() const { return plan_; }

    void SetYearRowsShown(bool shown);
    bool YearRowsShown() const { return yearRowsShown_; }

    RowRef RowAt(int row) const;
    // The table row of a payment row of the plan.
    int TableRowOfPayment(std::int32_t index) const;

    // The text of a cell, as shown and as printed.
    QString CellText(int row, int column) const;
    static QString ColumnTitle(int column);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct Totals {
        Cents payment = 0, extra = 0, interest = 0, principal = 0;
        double balance = 0;
    };

    void ComputeTotals();
    // A payment row, read with its neighbours: a screen or a printed page asks for runs
    // of rows, each cell separately.
    const PlanRow& PaymentRow(std::int32_t index) const;

    NumberSeparators separators_;
    std::shared_ptr<const LoanPlan> plan_;
    bool yearRowsShown_ = false;
    Totals totals_;
    static constexpr std::int32_t kCachedRows = 128;
    mutable std::vector<PlanRow> cache_;
    mutable std::int32_t cacheFirst_ = -1;
};

} // namespace tarvello::ui
