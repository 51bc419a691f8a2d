#include "ui/planner/plan_schedule_view.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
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
    // The columns share the table's width, each at least as wide as its title and the
    // widest amount it can hold (never measured over a million rows): the last column
    // is never cut, and a table too narrow for them all scrolls sideways.
    QFont bold = table_->font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    double widest = 1e5;
    if (plan)
        widest = std::max({widest, AmountOf(plan->Summary().totalPaid), plan->Inputs().principal});
    int least = boldMetrics.horizontalAdvance(MoneyText(widest, separators_)) + 12;
    // Titles wrap at their spaces, so their longest word counts, not the whole title.
    for (int column = 0; column < PlanTableModel::ColumnCount; ++column)
        for (const QString& word : PlanTableModel::ColumnTitle(column).split(QLatin1Char(' ')))
            least = std::max(least, table_->horizontalHeader()->fontMetrics().horizontalAdvance(word) + 12);
    QHeaderView* header = table_->horizontalHeader();
    header->setMinimumSectionSize(least);
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // Room for a title of two lines.
    header->setMinimumHeight(header->fontMetrics().lineSpacing() * 2 + 8);
    header->setSectionResizeMode(QHeaderView::Stretch);
    table_->setColumnHidden(PlanTableModel::DateColumn, !plan || !plan->Inputs().start);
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
    QList<int> columns;
    for (int column = 0; column < PlanTableModel::ColumnCount; ++column)
        if (!table_->isColumnHidden(column))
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
