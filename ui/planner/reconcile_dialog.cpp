/*
 * Compares a lender's statement with the loan plan the dialog was given and can hand matching
 * lender terms back to that plan. ChooseAndOpen gets a file name, Open reads the file, and Show
 * builds report_, from which the summary, both lists and the table are filled. report_ is shared
 * state: the position of an entry in the terms list is also its index in report_->search.matches,
 * and UseTerms relies on that. UseTerms and Undo save and restore entries_ through before_ and
 * pass the result to setEntries_. Questions to the user go through one static ReconcileQuestions.
 */
#include "ui/planner/reconcile_dialog.h"

#include <QBoxLayout>
#include <QColor>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTableWidget>

#include "engine/civil_days.h"
#include "engine/reconcile_plan.h"
#include "ui/failure_report.h"
#include "ui/translated_message.h"

namespace tarvello::ui {

namespace {

// Built on the first call and shared by every dialog; the returned reference lets SetQuestions
// replace it in place.
ReconcileQuestions& Questions()
{
    static ReconcileQuestions questions;
    return questions;
}

QString AskForFile(QWidget* parent)
{
    return QFileDialog::getOpenFileName(
        parent, ReconcileDialog::tr("Reconcile with Statement"), QString(),
        ReconcileDialog::tr("Statements (*.csv *.txt *.tsv);;All files (*)"));
}

std::optional<StatementDateOrder> AskForDateOrder(QWidget* parent, const QString& example)
{
    QMessageBox box(QMessageBox::Question, ReconcileDialog::tr("Order of Day and Month"),
                    ReconcileDialog::tr("Dates like %1 could be day/month or month/day. How "
                                        "does the statement write them?")
                        .arg(example),
                    QMessageBox::Cancel, parent);
    QPushButton* dayMonth = box.addButton(ReconcileDialog::tr("&Day/month"), QMessageBox::AcceptRole);
    QPushButton* monthDay = box.addButton(ReconcileDialog::tr("&Month/day"), QMessageBox::AcceptRole);
    box.exec();
    // Both answer buttons have AcceptRole, so the role cannot tell them apart and the clicked
    // button itself is compared. Cancel matches neither and ends in nullopt.
    if (box.clickedButton() == dayMonth)
        return StatementDateOrder::DayMonth;
    if (box.clickedButton() == monthDay)
        return StatementDateOrder::MonthDay;
    return std::nullopt;
}

// The first date of the statement's text with two slashes, for the question.
QString SlashDateIn(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    static const QRegularExpression date(QStringLiteral("\\d{1,2}/\\d{1,2}/\\d{4}"));
    // Only the first 1 << 20 bytes (1 MiB) are searched. The pattern needs a four-digit year:
    // 3/4/2024 is found, 3/4/24 is not, and without a match the question shows an empty example.
    const QRegularExpressionMatch match = date.match(QString::fromUtf8(file.read(1 << 20)));
    return match.hasMatch() ? match.captured() : QString();
}

} // namespace

// inputs_ keeps the values given here for the dialog's whole life, while entries_ follows UseTerms
// and Undo. setEntries must hold a callable, since both of them call it without checking.
ReconcileDialog::ReconcileDialog(const LoanPlanInputs& inputs, const PlanEntryTexts& entries,
                                 const NumberSeparators& separators,
                                 std::function<void(const PlanEntryTexts&)> setEntries,
                                 QWidget* parent)
    : QDialog(parent), inputs_(inputs), entries_(entries), separators_(separators),
      setEntries_(std::move(setEntries))
{
    setObjectName(QStringLiteral("reconcileDialog"));
    setWindowTitle(tr("Reconcile with Statement"));
    BuildWindow();
}

// Defined here because the header only declares ReconcileReport, and unique_ptr needs the complete
// type to delete it.
ReconcileDialog::~ReconcileDialog() = default;

// Takes effect in dialogs that already exist too, because they look the functions up at the moment
// of asking.
void ReconcileDialog::SetQuestions(ReconcileQuestions questions)
{
    Questions() = std::move(questions);
}

void ReconcileDialog::BuildWindow()
{
    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("reconcileSummary"));
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summary_->setWordWrap(true);
    layout->addWidget(summary_);

    table_ = new QTableWidget(0, 6, this);
    table_->setObjectName(QStringLiteral("reconcileTable"));
    table_->setAccessibleName(tr("Statement beside the plan"));
    table_->setHorizontalHeaderLabels({tr("Row"), tr("Date"), tr("Interest"), tr("Principal"),
                                       tr("Payment"), tr("Balance")});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(table_, 1);

    auto* legend = new QLabel(
        tr("%1 marks a figure that differs from the plan's, shown in brackets.")
            .arg(QChar(0x2260)),
        this);
    legend->setObjectName(QStringLiteral("reconcileLegend"));
    layout->addWidget(legend);

    auto* lists = new QHBoxLayout;
    auto* termsColumn = new QVBoxLayout;
    auto* termsLabel = new QLabel(tr("&Terms that match every row:"), this);
    terms_ = new QListWidget(this);
    terms_->setObjectName(QStringLiteral("matchingTerms"));
    terms_->setAccessibleName(tr("Terms that match every row"));
    terms_->setWordWrap(true);
    // The buddy gives the label's mnemonic its target: Alt+T moves the focus to the list.
    termsLabel->setBuddy(terms_);
    termsColumn->addWidget(termsLabel);
    termsColumn->addWidget(terms_);
    auto* choicesColumn = new QVBoxLayout;
    auto* choicesLabel = new QLabel(tr("How the statement was &read:"), this);
    choices_ = new QListWidget(this);
    choices_->setObjectName(QStringLiteral("readerChoices"));
    choices_->setAccessibleName(tr("How the statement was read"));
    choices_->setWordWrap(true);
    choicesLabel->setBuddy(choices_);
    choicesColumn->addWidget(choicesLabel);
    choicesColumn->addWidget(choices_);
    lists->addLayout(termsColumn, 3);
    lists->addLayout(choicesColumn, 2);
    layout->addLayout(lists);

    auto* buttons = new QDialogButtonBox(this);
    // A button with ActionRole neither accepts nor rejects the dialog, so it stays open for
    // another statement or an undo.
    QPushButton* open = buttons->addButton(tr("&Open Statement..."), QDialogButtonBox::ActionRole);
    open->setObjectName(QStringLiteral("openStatementButton"));
    useTerms_ = buttons->addButton(tr("&Use These Terms"), QDialogButtonBox::ActionRole);
    useTerms_->setObjectName(QStringLiteral("useTermsButton"));
    useTerms_->setEnabled(false);
    undo_ = buttons->addButton(tr("U&ndo"), QDialogButtonBox::ActionRole);
    undo_->setObjectName(QStringLiteral("undoTermsButton"));
    undo_->setEnabled(false);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("closeButton"));
    layout->addWidget(buttons);

    // Open rethrows a refused statement, and an exception must not leave a slot into Qt's event
    // loop, so the slots that do work run inside RunReportingFailures.
    connect(open, &QPushButton::clicked, this, [this] { RunReportingFailures([this] { ChooseAndOpen(); }); });
    connect(useTerms_, &QPushButton::clicked, this, [this] { RunReportingFailures([this] { UseTerms(); }); });
    connect(undo_, &QPushButton::clicked, this, [this] { RunReportingFailures([this] { Undo(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The bound is the number of matches, not of list entries: with no match the list still holds
    // one explanatory entry, and 0 < 0 keeps the button disabled. Clearing the list reports row
    // -1, which disables it as well.
    connect(terms_, &QListWidget::currentRowChanged, this, [this](int row) {
        useTerms_->setEnabled(report_ && row >= 0 &&
                              row < static_cast<int>(report_->search.matches.size()));
    });
    resize(760, 560);
}

// A cancelled choice gives an empty name; the && then skips Open, and the report on show stays.
bool ReconcileDialog::ChooseAndOpen()
{
    const QString fileName =
        Questions().chooseFile ? Questions().chooseFile(this) : AskForFile(this);
    return !fileName.isEmpty() && Open(fileName);
}

bool ReconcileDialog::Open(const QString& fileName)
{
    StatementDateOrder order = StatementDateOrder::Auto;
    // The first pass reads with Auto. If the dates prove ambiguous, the user's choice goes into
    // order and the file is read again from the start. Show runs only after a successful read, so
    // a refusal or a cancelled question leaves the dialog unchanged.
    for (;;) {
        try {
            const Statement statement = ReadStatementFile(fileName.toStdString(), order);
            Show(fileName, statement);
            return true;
        } catch (const StatementFailure& failure) {
            // Other refusals go to the caller, and so does one that comes after an explicit order
            // was chosen, which keeps the question from being repeated.
            if (failure.reason() != StatementRefusal::AmbiguousDateOrder ||
                order != StatementDateOrder::Auto)
                throw;
            const QString example = SlashDateIn(fileName);
            const std::optional<StatementDateOrder> chosen =
                Questions().chooseDateOrder ? Questions().chooseDateOrder(this, example)
                                            : AskForDateOrder(this, example);
            if (!chosen)
                return false;
            order = *chosen;
        }
    }
}

QString ReconcileDialog::Cents(std::int64_t cents) const
{
    return QString::fromStdString(FormatCents(cents, separators_.decimal));
}

void ReconcileDialog::Show(const QString& fileName, const Statement& statement)
{
    // Must come before the lists are touched, because the handler on terms_ reads report_ whenever
    // the current row changes. The old report is replaced only once the new one is complete, so a
    // throw from ReconcileWithPlan keeps it.
    report_ = std::make_unique<ReconcileReport>(ReconcileWithPlan(inputs_, statement));
    const ReconcileReport& report = *report_;
    setWindowTitle(tr("Reconcile with Statement - %1").arg(QFileInfo(fileName).fileName()));

    QString summary = tr("Statement rows: %1").arg(report.statementRows) + QLatin1Char('\n') +
                      tr("Matching rows with the plan's terms: %1 of %2")
                          .arg(report.comparison.leadingMatches)
                          .arg(report.statementRows);
    if (report.comparison.firstDifference)
        summary += QLatin1Char('\n') +
                   tr("First difference: %1")
                       .arg(TranslatedMessage(
                           ReconcileDifferenceMessage(*report.comparison.firstDifference)));
    summary_->setText(summary);

    terms_->clear();
    // Entries go in unsorted and unfiltered, so that list row n stays matches[n].
    for (const LenderTerms& terms : report.search.matches)
        terms_->addItem(TranslatedMessage(LenderTermsMessage(terms)));
    if (report.search.matches.empty()) {
        const QString text =
            report.search.closest
                ? tr("No terms match every row; closest: %1 (rows 1 to %2)")
                      .arg(TranslatedMessage(LenderTermsMessage(*report.search.closest)))
                      .arg(report.search.closestMatch.rows)
                : tr("No terms match every row");
        auto* item = new QListWidgetItem(text, terms_);
        // Leaving out ItemIsSelectable makes this entry plain information that cannot be picked as
        // terms.
        item->setFlags(Qt::ItemIsEnabled);
    } else {
        // Selecting the first match also enables Use These Terms, through the currentRowChanged
        // handler.
        terms_->setCurrentRow(0);
    }

    choices_->clear();
    for (const Message& choice : report.choices)
        choices_->addItem(TranslatedMessage(choice));
    FillTable();
}

void ReconcileDialog::FillTable()
{
    const StatementComparison& comparison = report_->comparison;
    table_->setRowCount(static_cast<int>(comparison.rows.size()));
    QFont marked = table_->font();
    marked.setBold(true);
    for (int r = 0; r < table_->rowCount(); ++r) {
        const ReconcileRow& row = comparison.rows[static_cast<std::size_t>(r)];
        auto* number = new QTableWidgetItem(QString::number(row.row));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table takes ownership of the item and deletes the one a previous statement left in
        // this cell.
        table_->setItem(r, 0, number);
        table_->setItem(r, 1, new QTableWidgetItem(
                                  row.date ? QString::fromStdString(civil_days::IsoDateText(*row.date))
                                           : QString()));
        // The order of kReconcileColumns must agree with the header labels from Interest on, as
        // columns 0 and 1 hold the row number and the date: c = 0 lands in column 2.
        for (std::size_t c = 0; c < kReconcileColumns.size(); ++c) {
            const ReconcileCell& cell = row.Cell(kReconcileColumns[c]);
            QString text = cell.statement ? Cents(*cell.statement) : QString();
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (cell.Differs()) {
                const QString plan = cell.plan ? Cents(*cell.plan) : tr("none");
                // The three-argument arg fills the places in one pass: a statement figure of
                // 105.00 against 104.00 in the plan gives the sign, then 105.00 (104.00).
                text = QStringLiteral("%1 %2 (%3)").arg(QChar(0x2260), text, plan);
                item->setFont(marked);
                item->setForeground(QColor(0xA0, 0x10, 0x10));
                // Bold type and colour say nothing to a screen reader, so the difference is also
                // put into words.
                item->setData(Qt::AccessibleDescriptionRole,
                              tr("Differs from the plan, which has %1").arg(plan));
                item->setToolTip(tr("The plan has %1").arg(plan));
            }
            item->setText(text);
            // Set on matching cells too, so the flag can be read from the item without parsing its
            // text.
            item->setData(Qt::UserRole, cell.Differs());
            table_->setItem(r, static_cast<int>(c) + 2, item);
        }
    }
    table_->resizeColumnsToContents();
    // Rows in the report count from 1 and table rows from 0: a first difference in row 5 scrolls
    // to table row 4.
    if (comparison.firstDifference)
        table_->scrollToItem(table_->item(comparison.firstDifference->row - 1, 0),
                             QAbstractItemView::PositionAtCenter);
}

void ReconcileDialog::UseTerms()
{
    const int row = terms_->currentRow();
    if (!report_ || row < 0 || row >= static_cast<int>(report_->search.matches.size()))
        return;
    // The terms are tried on a copy, so entries_ and the plan stay as they were when
    // LenderTermsInEntries returns false.
    PlanEntryTexts changed = entries_;
    if (!LenderTermsInEntries(changed, inputs_,
                              report_->search.matches[static_cast<std::size_t>(row)])) {
        QMessageBox::information(this, windowTitle(),
                                 tr("The planner cannot use these terms yet."));
        return;
    }
    // One step is kept. Going from entries A to B and then to C leaves B in before_, so Undo
    // returns to B and not to A.
    before_ = entries_;
    entries_ = changed;
    setEntries_(entries_);
    undo_->setEnabled(true);
}

void ReconcileDialog::Undo()
{
    if (!before_)
        return;
    entries_ = *before_;
    // With before_ empty, a further Undo returns at once until terms are used again.
    before_.reset();
    setEntries_(entries_);
    undo_->setEnabled(false);
}

} // namespace tarvello::ui
