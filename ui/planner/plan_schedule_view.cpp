#include "ui/planner/plan_schedule_view.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/failure_report.h"
#include "ui/planner/plan_table_model.h"
#include "ui/planner/plan_text.h"

namespace tarvello::ui {

namespace {

// The columns' padding on either side of their text, and what of it a narrow table
// gives up.
constexpr int kPadding = 12;
constexpr int kTightening = 6;

} // namespace

PlanScheduleView::PlanScheduleView(const NumberSeparators& separators, QWidget* parent)
    : QWidget(parent), separators_(separators)
{
    model_ = new PlanTableModel(separators_, this);
    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("scheduleTable"));
    table_->setAccessibleName(tr("Schedule"));
    table_->setModel(model_);
    table_->setAlternatingRowColors(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setWordWrap(false);
    // Rows of one fixed height: the view never measures a million rows.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    table_->verticalHeader()->hide();
    // Room for a dozen rows at least, so the schedule reads as a schedule.
    table_->setMinimumHeight(table_->verticalHeader()->defaultSectionSize() * 8);

    auto* copy = new QAction(tr("&Copy"), table_);
    copy->setObjectName(QStringLiteral("copyScheduleAction"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    table_->addAction(copy);
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this, [this] { RunReportingFailures([this] { CopySelection(); }); });

    yearRows_ = new QCheckBox(tr("Show &yearly subtotals"));
    yearRows_->setObjectName(QStringLiteral("yearRowsCheck"));
    connect(yearRows_, &QCheckBox::toggled, this, [this](bool shown) {
        RunReportingFailures([this, shown] {
            model_->SetYearRowsShown(shown);
            emit yearRowsShownChanged(shown);
        });
    });

    auto* title = new QLabel(tr("Sche&dule"));
    title->setBuddy(table_);
    auto* bar = new QHBoxLayout;
    bar->addWidget(title);
    bar->addStretch();
    bar->addWidget(yearRows_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(table_);
    table_->viewport()->installEventFilter(this);
    SizeColumns();
}

void PlanScheduleView::SetPlan(std::shared_ptr<const LoanPlan> plan)
{
    model_->SetPlan(std::move(plan));
    SizeColumns();
}

void PlanScheduleView::SetYearRowsShown(bool shown)
{
    yearRows_->setChecked(shown);
}

void PlanScheduleView::SizeColumns()
{
    const std::shared_ptr<const LoanPlan>& plan = model_->Plan();
    // Each column's least width: its title (titles wrap at their spaces, so their longest
    // word counts) and the widest text it can hold, never measured over a million rows.
    QFont bold = table_->font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const QFontMetrics cells(table_->font());
    const QFontMetrics titles = table_->horizontalHeader()->fontMetrics();
    double widest = 1e5;
    if (plan)
        widest = std::max({widest, AmountOf(plan->Summary().totalPaid), plan->Inputs().principal});
    const int money = boldMetrics.horizontalAdvance(MoneyText(widest, separators_));
    const int rows = plan ? plan->RowCount() : 0;
    // The payment number, or a year's subtotal, or the row of totals.
    const int period = std::max({cells.horizontalAdvance(QString::number(std::max(rows, 999))),
                           boldMetrics.horizontalAdvance(PlanTableModel::tr(
                               "Loan year %1", "the subtotal of the loan's nth year").arg(99)),
                           boldMetrics.horizontalAdvance(PlanTableModel::tr(
                               "Year %1", "a calendar year's subtotal").arg(9999)),
                           boldMetrics.horizontalAdvance(PlanTableModel::tr(
                               "Total", "the schedule's row of totals"))});
    least_.assign(PlanTableModel::ColumnCount, 0);
    for (int column = 0; column < PlanTableModel::ColumnCount; ++column) {
        int content = money;
        if (column == PlanTableModel::PeriodColumn)
            content = period;
        else if (column == PlanTableModel::DateColumn)
            content = cells.horizontalAdvance(QStringLiteral("0000-00-00"));
        int least = content + kPadding;
        for (const QString& word : PlanTableModel::ColumnTitle(column).split(QLatin1Char(' ')))
            least = std::max(least, titles.horizontalAdvance(word) + kPadding);
        least_[std::size_t(column)] = least;
    }
    QHeaderView* header = table_->horizontalHeader();
    header->setMinimumSectionSize(kPadding);
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // Room for a title of two lines.
    header->setMinimumHeight(header->fontMetrics().lineSpacing() * 2 + 8);
    header->setSectionResizeMode(QHeaderView::Fixed);
    table_->setColumnHidden(PlanTableModel::DateColumn, !HasDates());
    FitColumns();
}

bool PlanScheduleView::HasDates() const
{
    const std::shared_ptr<const LoanPlan>& plan = model_->Plan();
    return plan && plan->Inputs().start;
}

void PlanScheduleView::FitColumns()
{
    if (least_.empty())
        return;
    // The columns share the table's width, each at least its least, so the schedule
    // never scrolls sideways: where the table is too narrow for them all, the running
    // totals (interest and principal to date, also in the CSV and on paper) step aside.
    const int available = table_->viewport()->width();
    const auto shown = [this](int column, bool runningTotals) {
        if (column == PlanTableModel::DateColumn)
            return HasDates();
        if (column == PlanTableModel::InterestToDateColumn
            || column == PlanTableModel::PrincipalToDateColumn)
            return runningTotals;
        return true;
    };
    const auto needed = [&](bool runningTotals) {
        int sum = 0;
        for (int column = 0; column < PlanTableModel::ColumnCount; ++column)
            sum += shown(column, runningTotals) ? least_[std::size_t(column)] : 0;
        return sum;
    };
    // Narrower still, the columns give up part of their padding.
    const bool runningTotals = needed(true) <= available;
    const int tight = needed(runningTotals) > available ? kTightening : 0;
    QList<int> columns;
    for (int column = 0; column < PlanTableModel::ColumnCount; ++column) {
        table_->setColumnHidden(column, !shown(column, runningTotals));
        if (shown(column, runningTotals))
            columns << column;
    }
    const int spare = std::max(0, available - needed(runningTotals) + tight * int(columns.size()));
    const int share = spare / std::max<int>(1, int(columns.size()));
    QHeaderView* header = table_->horizontalHeader();
    for (int column : columns) {
        const int extra = column == columns.last() ? spare - share * (int(columns.size()) - 1) : share;
        header->resizeSection(column, least_[std::size_t(column)] - tight + extra);
    }
}

bool PlanScheduleView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_->viewport() && event->type() == QEvent::Resize)
        FitColumns();
    return QWidget::eventFilter(watched, event);
}

QString PlanScheduleView::SelectionText() const
{
    QList<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty()) {
        // Cells selected one by one: their rows.
        for (const QModelIndex& index : table_->selectionModel()->selectedIndexes())
            if (!rows.contains(index.row()))
                rows << index.row();
    }
    if (rows.isEmpty())
        return {};
    std::sort(rows.begin(), rows.end());
    // Whole rows, also the running totals a narrow table leaves out; the date with one.
    QList<int> columns;
    for (int column = 0; column < PlanTableModel::ColumnCount; ++column)
        if (column != PlanTableModel::DateColumn || HasDates())
            columns << column;
    QStringList lines;
    QStringList titles;
    for (int column : columns)
        titles << PlanTableModel::ColumnTitle(column);
    lines << titles.join(QLatin1Char('\t'));
    for (int row : rows) {
        QStringList cells;
        for (int column : columns)
            cells << model_->CellText(row, column);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void PlanScheduleView::CopySelection() const
{
    const QString text = SelectionText();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

} // namespace tarvello::ui
