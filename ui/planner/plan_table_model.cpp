/*
 * Presents a loan plan as table rows without copying the schedule. RowAt decides whether a table
 * row is a payment, a year's subtotal or the totals, and CellText turns that answer into text,
 * which data hands to the view. Payment rows come through a small block cache that const methods
 * refill, so one model must not be read from several threads at once. The plan, the cache and the
 * totals belong together and are replaced together in SetPlan.
 */
#include "ui/planner/plan_table_model.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

#include "ui/planner/plan_text.h"

namespace tarvello::ui {

PlanTableModel::PlanTableModel(const NumberSeparators& separators, QObject* parent)
    : QAbstractTableModel(parent), separators_(separators)
{
}

void PlanTableModel::SetPlan(std::shared_ptr<const LoanPlan> plan)
{
    beginResetModel();
    plan_ = std::move(plan);
    // The cache is keyed by payment index alone, so without this the new plan would show the old
    // plan's rows for the indexes still held.
    cacheFirst_ = -1;
    // The totals must be ready before endResetModel, because views may ask for cells as soon as
    // the reset is announced.
    ComputeTotals();
    endResetModel();
}

void PlanTableModel::SetYearRowsShown(bool shown)
{
    // A reset makes views drop their selection, so an unchanged setting must not cause one.
    if (shown == yearRowsShown_)
        return;
    // Subtotals shift the table rows after them, hence the full reset; the cache stays valid,
    // since it counts payments and not table rows.
    beginResetModel();
    yearRowsShown_ = shown;
    endResetModel();
}

void PlanTableModel::ComputeTotals()
{
    totals_ = {};
    if (!plan_)
        return;
    // Every total is the engine's, kept in whole cents.
    const PlanSummary& summary = plan_->Summary();
    totals_.extra = summary.totalExtra;
    totals_.payment = summary.totalPaid;
    totals_.interest = summary.totalInterest;
    // The closing balance and the principal repaid are read from the last payment's row; a plan
    // without rows keeps both at zero.
    if (plan_->RowCount() > 0) {
        const PlanRow last = plan_->Row(plan_->RowCount() - 1);
        totals_.balance = last.balance;
        totals_.principal = last.principalToDate;
    }
}

// The index must lie within the plan's rows. The reference points into the cache and holds only
// until a call for a row of another block refills it.
const PlanRow& PlanTableModel::PaymentRow(std::int32_t index) const
{
    if (cacheFirst_ < 0 || index < cacheFirst_ || index >= cacheFirst_ + std::int32_t(cache_.size())) {
        // Blocks start at multiples of kCachedRows: index 300 gives 300 - 44 = 256, and in a plan
        // of 360 rows the block is cut to the 104 rows that remain.
        cacheFirst_ = index - index % kCachedRows;
        const std::int32_t count = std::min(kCachedRows, plan_->RowCount() - cacheFirst_);
        cache_.resize(std::size_t(count));
        plan_->ReadRows(cacheFirst_, count, cache_.data());
    }
    return cache_[std::size_t(index - cacheFirst_)];
}

int PlanTableModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children in a table, so a valid parent has no rows. Without a plan even the
    // row of totals is gone.
    if (parent.isValid() || !plan_)
        return 0;
    int rows = plan_->RowCount() + 1;
    if (yearRowsShown_)
        rows += static_cast<int>(plan_->Years().size());
    return rows;
}

int PlanTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

PlanTableModel::RowRef PlanTableModel::RowAt(int row) const
{
    if (!plan_ || row < 0)
        return {RowKind::Total, 0};
    const std::int32_t payments = plan_->RowCount();
    if (!yearRowsShown_)
        return row < payments ? RowRef{RowKind::Payment, row} : RowRef{RowKind::Total, 0};

    // Year y's block (its payments, then its subtotal) starts at table row
    // firstPeriod - 1 + y: the payments before it plus one subtotal row per earlier year.
    const std::vector<PlanYear>& years = plan_->Years();
    const auto blockStart = [&](std::size_t y) {
        return static_cast<std::int64_t>(years[y].firstPeriod) - 1 + static_cast<std::int64_t>(y);
    };
    // With twelve payments in each year the blocks start at rows 0, 13 and 26. Row 12 falls in
    // block 0 at offset 12, which equals the count and so is the subtotal; row 13 starts block 1
    // and is payment index 12.
    std::size_t low = 0, high = years.size();  // first block that starts after row
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        if (blockStart(mid) <= row)
            low = mid + 1;
        else
            high = mid;
    }
    // No block starts at or before the row, which also covers a plan without years.
    if (low == 0)
        return {RowKind::Total, 0};
    const std::size_t y = low - 1;
    const std::int64_t offset = row - blockStart(y);
    const std::int64_t count = years[y].lastPeriod - years[y].firstPeriod + 1;
    if (offset < count)
        return {RowKind::Payment, static_cast<std::int32_t>(years[y].firstPeriod - 1 + offset)};
    if (offset == count)
        return {RowKind::Year, static_cast<std::int32_t>(y)};
    // Past the last year's subtotal only the row of totals is left.
    return {RowKind::Total, 0};
}

// The way back from RowAt for payments: index 12, the first payment of the second year, lands on
// table row 13, so YearOfRow has to count years from 0.
int PlanTableModel::TableRowOfPayment(std::int32_t index) const
{
    if (!plan_ || !yearRowsShown_)
        return index;
    return index + plan_->YearOfRow(index);
}

QString PlanTableModel::ColumnTitle(int column)
{
    switch (column) {
    case PeriodColumn: return tr("Payment", "schedule column: the number of the payment");
    case DateColumn: return tr("Date", "schedule column");
    case PaymentColumn: return tr("Amount paid", "schedule column");
    case ExtraColumn: return tr("Extra", "schedule column: the extra payment");
    case InterestColumn: return tr("Interest", "schedule column");
    case PrincipalColumn: return tr("Principal", "schedule column: the principal part of the payment");
    case BalanceColumn: return tr("Balance", "schedule column");
    case InterestToDateColumn: return tr("Interest to date", "schedule column");
    case PrincipalToDateColumn: return tr("Principal to date", "schedule column");
    default: return {};
    }
}

QString PlanTableModel::CellText(int row, int column) const
{
    if (!plan_)
        return {};
    const RowRef ref = RowAt(row);
    // Generic, so that whole cents and double balances each reach their own MoneyText overload.
    const auto money = [&](auto value) { return MoneyText(value, separators_); };

    switch (ref.kind) {
    case RowKind::Payment: {
        const PlanRow& r = PaymentRow(ref.index);
        switch (column) {
        case PeriodColumn: return QString::number(ref.index + 1);
        case DateColumn: return MonthText(plan_->RowDate(ref.index));
        case PaymentColumn: return money(r.payment);
        // A payment or year without an extra leaves the cell blank, whereas the row of totals
        // shows its extra even when it is zero.
        case ExtraColumn: return r.extra > 0 ? money(r.extra) : QString();
        case InterestColumn: return money(r.interest);
        case PrincipalColumn: return money(r.principal);
        case BalanceColumn: return money(r.balance);
        case InterestToDateColumn: return money(r.interestToDate);
        case PrincipalToDateColumn: return money(r.principalToDate);
        default: return {};
        }
    }
    case RowKind::Year: {
        const PlanYear& y = plan_->Years()[static_cast<std::size_t>(ref.index)];
        switch (column) {
        // The same field is read as a calendar year when the plan has a start date and as the
        // loan's nth year when it has none.
        case PeriodColumn:
            return plan_->Inputs().start ? tr("Year %1", "a calendar year's subtotal").arg(y.year)
                                         : tr("Loan year %1", "the subtotal of the loan's nth year")
                                               .arg(y.year);
        case PaymentColumn: return money(y.payment);
        case ExtraColumn: return y.extra > 0 ? money(y.extra) : QString();
        case InterestColumn: return money(y.interest);
        case PrincipalColumn: return money(y.principal);
        case BalanceColumn: return money(y.balance);
        // The date and the two running totals have no meaning for a whole year, so those cells
        // stay empty.
        default: return {};
        }
    }
    case RowKind::Total:
        switch (column) {
        case PeriodColumn: return tr("Total", "the schedule's row of totals");
        case PaymentColumn: return money(totals_.payment);
        case ExtraColumn: return money(totals_.extra);
        case InterestColumn: return money(totals_.interest);
        case PrincipalColumn: return money(totals_.principal);
        case BalanceColumn: return money(totals_.balance);
        default: return {};
        }
    }
    return {};
}

QVariant PlanTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !plan_)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return CellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        // The words in the subtotal and total rows start at the left edge, while payment numbers
        // line up on the right like the amounts.
        if (index.column() == PeriodColumn && RowAt(index.row()).kind != RowKind::Payment)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue((index.column() == DateColumn ? Qt::AlignHCenter
                                                                 : Qt::AlignRight)
                                   | Qt::AlignVCenter);
    case Qt::FontRole:
        if (RowAt(index.row()).kind != RowKind::Payment) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::BackgroundRole:
        // Background and text colour come from the same pair of palette roles, so the emphasised
        // rows stay readable in light and dark themes; change both cases together.
        if (RowAt(index.row()).kind != RowKind::Payment)
            return QGuiApplication::palette().button();
        return {};
    case Qt::ForegroundRole:
        if (RowAt(index.row()).kind != RowKind::Payment)
            return QGuiApplication::palette().buttonText();
        return {};
    default:
        return {};
    }
}

QVariant PlanTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return ColumnTitle(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace tarvello::ui
