/*
 * Compares several loan plans side by side in a table and a chart, and exports or prints the
 * comparison. sources_ holds where each plan comes from, a plan file or an open planner; Refresh
 * turns it into shown_, the calculated plans, from which the table, chart, CSV and print are made.
 * Adding or removing a plan changes sources_ and then calls Refresh, which keeps both lists in the
 * same order, one table column for each entry. Changes in a planner arrive through FollowChanges,
 * which puts off the Refresh until typing pauses.
 */
#include "ui/planner/comparison_window.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/atomic_file.h"
#include "engine/failures.h"
#include "engine/plan_file.h"
#include "ui/failure_report.h"
#include "ui/message_boxes.h"
#include "ui/planner/plan_charts.h"
#include "ui/planner/plan_settings.h"
#include "ui/translated_message.h"

namespace tarvello::ui {

namespace {

// The pause in milliseconds after the last reported change before the plans are calculated again.
constexpr int kFollowDelayMs = 300;

// The plan of entries as typed, or why there is none.
ComparedPlan PlanOf(const QString& name, const PlanEntryTexts& entries, char decimal)
{
    ComparedPlan compared;
    compared.name = name;
    // The entries are checked before they are read and built, so a wrong field ends here with its
    // message and no plan. Callers tell the two outcomes apart by whether plan is null.
    const PlanCheck check = CheckPlanEntries(entries, decimal);
    if (check.field != PlanField::None) {
        compared.failure = TranslatedMessage(check.message);
        return compared;
    }
    try {
        // The plan is const behind a shared pointer, so copying a ComparedPlan does not copy the
        // plan itself. A Failure while building becomes the text shown for this plan, and the
        // other plans are still compared; other exceptions go on to the caller.
        compared.plan = std::make_shared<const LoanPlan>(
            BuildLoanPlan(ReadPlanEntries(entries, decimal)));
    } catch (const Failure& failure) {
        compared.failure = FailureText(failure);
    }
    return compared;
}

} // namespace

// Pointers to the window's controls, set while BuildWindow runs. They own nothing: the widgets,
// actions and timer belong to their Qt parents.
struct ComparisonWindow::Widgets {
    QTableWidget* table = nullptr;
    QChartView* chart = nullptr;
    QLabel* note = nullptr;
    QPushButton* addFiles = nullptr;
    QPushButton* addOpen = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* exportCsv = nullptr;
    QPushButton* print = nullptr;
    QPushButton* preview = nullptr;
    QAction* addFilesAction = nullptr;
    QAction* addOpenAction = nullptr;
    QAction* removeAction = nullptr;
    QAction* exportAction = nullptr;
    QAction* printAction = nullptr;
    QAction* previewAction = nullptr;
    QTimer* follow = nullptr;
};

ComparisonWindow::ComparisonWindow(const NumberSeparators& separators, PlanDocumentDialogs dialogs,
                                   std::function<void(ComparisonWindow&)> addOpenPlans,
                                   QWidget* parent)
    : QMainWindow(parent), separators_(separators), dialogs_(WithStandardDialogs(std::move(dialogs))),
      addOpenPlans_(std::move(addOpenPlans)), w_(std::make_unique<Widgets>())
{
    setObjectName(QStringLiteral("planComparison"));
    setWindowTitle(tr("Compare Plans - Loan Planner"));
    // Refresh uses the table, the chart and the timer, so the whole window has to be built before
    // the first call to it.
    BuildWindow();
    QSize size(1000, 800);
    // At most nine tenths of the free screen area in each direction: with 1200 by 800 available
    // the limit is 1080 by 720, and the window opens at 1000 by 720.
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
    Refresh();
}

ComparisonWindow::~ComparisonWindow() = default;

void ComparisonWindow::BuildWindow()
{
    Widgets& w = *w_;
    BuildButtons();
    BuildViews();

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {w.addFiles, w.addOpen, w.remove})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {w.exportCsv, w.print, w.preview})
        buttons->addWidget(b);

    auto* top = new QWidget;
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(w.table);
    topLayout->addWidget(w.note);
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(top);
    splitter->addWidget(w.chart);
    // Spare height is shared 2 to 3 between the table with its note and the chart.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);
    setCentralWidget(central);

    // The menu comes after the buttons because its action for the open plans is connected to the
    // addOpen button, which must exist by then.
    BuildMenu();
    w.follow = new QTimer(this);
    w.follow->setSingleShot(true);
    w.follow->setInterval(kFollowDelayMs);
    connect(w.follow, &QTimer::timeout, this, [this] { RunReportingFailures([this] { Refresh(); }); });
}

void ComparisonWindow::BuildButtons()
{
    Widgets& w = *w_;
    // Each command runs inside RunReportingFailures, as a slot called by Qt's event loop is no
    // place for an exception to escape from. The menu actions wrap the same member functions in
    // the same way, so both routes behave alike.
    const auto button = [this](const char* name, const QString& text, void (ComparisonWindow::*command)()) {
        auto* result = new QPushButton(text);
        result->setObjectName(QString::fromLatin1(name));
        connect(result, &QPushButton::clicked, this, [this, command] {
            RunReportingFailures([this, command] { (this->*command)(); });
        });
        return result;
    };
    w.addFiles = button("compareAddFilesButton", tr("Add Plan &Files..."),
                        &ComparisonWindow::AddFiles);
    // Made without the helper because the command is the callback given to the constructor, not a
    // member function. An empty callback makes the button do nothing.
    w.addOpen = new QPushButton(tr("Add &Open Plans"));
    w.addOpen->setObjectName(QStringLiteral("compareAddOpenButton"));
    connect(w.addOpen, &QPushButton::clicked, this, [this] {
        RunReportingFailures([this] {
            if (addOpenPlans_)
                addOpenPlans_(*this);
        });
    });
    w.remove = button("compareRemoveButton", tr("&Remove Plan"),
                      &ComparisonWindow::RemoveSelected);
    w.exportCsv = button("compareExportButton", tr("&Export CSV..."),
                         &ComparisonWindow::ExportCsv);
    w.print = button("comparePrintButton", tr("&Print..."), &ComparisonWindow::Print);
    w.preview = button("comparePreviewButton", tr("Print Pre&view"),
                       &ComparisonWindow::PrintPreview);
}

void ComparisonWindow::BuildViews()
{
    Widgets& w = *w_;
    w.table = new QTableWidget(0, 0);
    w.table->setObjectName(QStringLiteral("comparisonTable"));
    w.table->setAccessibleName(tr("Plans compared"));
    w.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A column is a plan, so a click anywhere in it selects the whole plan, one at a time, for
    // RemoveSelected.
    w.table->setSelectionBehavior(QAbstractItemView::SelectColumns);
    w.table->setSelectionMode(QAbstractItemView::SingleSelection);
    w.table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    w.table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    w.table->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    w.table->setWordWrap(true);
    // Remove depends on the selection, so the commands are updated whenever it changes.
    connect(w.table, &QTableWidget::itemSelectionChanged, this, [this] { UpdateCommands(); });

    w.note = new QLabel;
    w.note->setObjectName(QStringLiteral("comparisonNote"));
    w.note->setWordWrap(true);

    w.chart = new QChartView;
    w.chart->setObjectName(QStringLiteral("comparisonChart"));
    w.chart->setRenderHint(QPainter::Antialiasing);
    w.chart->setMinimumHeight(240);
}

void ComparisonWindow::BuildMenu()
{
    Widgets& w = *w_;
    const auto guarded = [this](void (ComparisonWindow::*command)()) {
        return [this, command] { RunReportingFailures([this, command] { (this->*command)(); }); };
    };
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("comparisonFileMenu"));
    w.addFilesAction = file->addAction(tr("Add Plan &Files..."), this,
                                       guarded(&ComparisonWindow::AddFiles));
    // Goes through the button, so the callback is wired up in one place; click() has no effect
    // while the button is disabled.
    w.addOpenAction = file->addAction(tr("Add &Open Plans"), w.addOpen, &QPushButton::click);
    w.removeAction = file->addAction(tr("&Remove Plan"), this,
                                     guarded(&ComparisonWindow::RemoveSelected));
    file->addSeparator();
    w.exportAction = file->addAction(tr("&Export CSV..."), this,
                                     guarded(&ComparisonWindow::ExportCsv));
    w.printAction = file->addAction(tr("&Print..."), this, guarded(&ComparisonWindow::Print));
    w.printAction->setShortcut(QKeySequence::Print);
    w.previewAction = file->addAction(tr("Print Pre&view"), this,
                                      guarded(&ComparisonWindow::PrintPreview));
    file->addSeparator();
    QAction* close = file->addAction(tr("&Close"), this, &QWidget::close);
    close->setShortcut(QKeySequence::Close);
}

// Adds a plan that is read from an open planner through the two callbacks. Returns false, changing
// nothing, when the comparison is full or already holds this planner. A null planner is not
// checked for duplicates, and since Refresh reads only sources with a planner, its entries stay as
// they are read here.
bool ComparisonWindow::AddLivePlan(QObject* planner, std::function<QString()> name,
                                   std::function<PlanEntryTexts()> entries, char decimal)
{
    if (PlanCount() >= kMostComparedPlans)
        return false;
    for (const Source& source : sources_) {
        if (source.planner == planner && planner != nullptr)
            return false;
    }
    Source source;
    source.planner = planner;
    source.liveName = std::move(name);
    source.liveEntries = std::move(entries);
    source.decimal = decimal;
    // As it is now, which it stays once the planner is gone.
    source.name = source.liveName ? source.liveName() : QString();
    source.entries = source.liveEntries ? source.liveEntries() : PlanEntryTexts{};
    sources_.push_back(std::move(source));
    Refresh();
    return true;
}

// Adds a plan from a file. Returns false when the comparison is full or already holds the path; a
// file that cannot be read is a failure thrown to the caller, not a false result.
bool ComparisonWindow::AddPlanFile(const QString& fileName)
{
    // Made absolute first, so that a relative name and the full path of the same file count as one
    // plan.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    if (PlanCount() >= kMostComparedPlans)
        return false;
    for (const Source& source : sources_) {
        if (source.fileName == path)
            return false;
    }
    const std::string encoded = QFile::encodeName(path).toStdString();
    // Read before sources_ or the recent files are touched, so a failure here leaves the
    // comparison as it was.
    const PlanDocument document = ReadPlanFile(encoded);
    Source source;
    source.fileName = path;
    source.name = QString::fromStdString(PlanDisplayName(document, encoded));
    source.entries = document.entries;
    // The entries of a plan file are read with a decimal point, whatever separators the window
    // displays; a live plan brings its own decimal character instead.
    source.decimal = '.';
    sources_.push_back(std::move(source));
    AddRecentPlanFile(path);
    Refresh();
    return true;
}

void ComparisonWindow::FollowChanges()
{
    // Starting a running timer begins its wait again, so a burst of changes costs one calculation:
    // calls at 0, 100 and 200 ms lead to a single Refresh at 500 ms.
    w_->follow->start();
}

// Calculates every plan again from its source and redraws everything that depends on them. The
// commands that export or print call it directly, so they never work from figures that still wait
// for the timer.
void ComparisonWindow::Refresh()
{
    // A pending delayed refresh would just repeat what is done now.
    w_->follow->stop();
    shown_.clear();
    for (Source& source : sources_) {
        // A planner's plan is read afresh while the planner is open.
        if (source.planner && source.liveEntries) {
            // Stored back into the source, not just used, so that the last entries and name read
            // remain when the planner closes.
            source.entries = source.liveEntries();
            source.name = source.liveName ? source.liveName() : source.name;
        }
        shown_.append(PlanOf(source.name, source.entries, source.decimal));
    }
    // Two plans of one name (a plan file and the same plan open in a planner) are told
    // apart by their file, or as the open one.
    for (int i = 0; i < shown_.size(); ++i) {
        // Names are compared in sources_, which this loop leaves alone. In shown_ the first of two
        // equal names would already be changed when the second is looked at, and the second would
        // then seem unique.
        const QString name = sources_[std::size_t(i)].name;
        int same = 0;
        for (const Source& other : sources_)
            same += other.name == name ? 1 : 0;
        // The count includes the plan itself, so 1 means the name is unique. A file a.plan and an
        // open planner both named "Home" each count 2 and become "Home (a.plan)" and "Home
        // (open)".
        if (same < 2)
            continue;
        const QString& file = sources_[std::size_t(i)].fileName;
        shown_[i].name = file.isEmpty()
            ? tr("%1 (open)", "a plan's name, for the plan open in a planner").arg(name)
            : QStringLiteral("%1 (%2)").arg(name, QFileInfo(file).fileName());
    }
    // The table is filled first, since UpdateCommands reads its selection and current column.
    ShowPlans();
    ShowChart();
    UpdateCommands();
}

// Fills the table from shown_, with one row for each line from CompareLines and one column for
// each plan, then writes the note and fits the table's height.
void ComparisonWindow::ShowPlans()
{
    Widgets& w = *w_;
    const QList<ComparisonLine> lines = CompareLines(shown_, separators_);
    // clear() removes the items and header texts but keeps the old row and column counts, so both
    // are set anew before the labels and cells go in.
    w.table->clear();
    w.table->setColumnCount(static_cast<int>(shown_.size()));
    w.table->setRowCount(static_cast<int>(lines.size()));
    QStringList names;
    for (const ComparedPlan& compared : shown_)
        names << compared.name;
    w.table->setHorizontalHeaderLabels(names);
    QStringList labels;
    for (const ComparisonLine& line : lines)
        labels << line.label;
    w.table->setVerticalHeaderLabels(labels);
    QFont bold = w.table->font();
    bold.setBold(true);
    for (int row = 0; row < lines.size(); ++row) {
        const ComparisonLine& line = lines[row];
        for (int column = 0; column < line.cells.size(); ++column) {
            const ComparisonCell& cell = line.cells[column];
            auto* item = new QTableWidgetItem(MarkedText(cell));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The cell's own text and its best flag are kept as data beside the displayed text, so
            // they can be read without taking the mark apart. The table owns the item once setItem
            // has it.
            item->setData(Qt::UserRole, cell.text);
            item->setData(Qt::UserRole + 1, cell.best);
            if (cell.best) {
                item->setFont(bold);
                item->setToolTip(line.bestTip);
                // The accessible text says "best" in words, because bold type and a mark are not
                // reliably conveyed when the cell is read aloud.
                item->setData(Qt::AccessibleTextRole,
                              tr("%1, best", "a figure of the comparison, read aloud").arg(cell.text));
            }
            w.table->setItem(row, column, item);
        }
    }
    for (int column = 0; column < shown_.size(); ++column) {
        QTableWidgetItem* header = w.table->horizontalHeaderItem(column);
        // A plan without figures explains itself twice: in the tool tip of its column header and
        // as a line of the note below the table.
        if (header != nullptr && !shown_[column].failure.isEmpty())
            header->setToolTip(shown_[column].failure);
    }

    QStringList notes;
    if (shown_.isEmpty())
        notes << tr("Add up to four plans to compare: plan files, or the plans open in "
                    "planners.");
    else
        notes << tr("✓ and bold type mark the best value of each line that is compared.");
    for (const ComparedPlan& compared : shown_) {
        if (!compared.plan)
            notes << tr("%1: %2", "a plan's name: why it has no figures").arg(compared.name, compared.failure);
    }
    w.note->setText(notes.join(QLatin1Char('\n')));

    // As tall as its lines, so that the chart has the rest.
    int height = w.table->horizontalHeader()->sizeHint().height() + 2 * w.table->frameWidth();
    // Adds up the height each row asks for, which varies because long texts wrap.
    for (int row = 0; row < w.table->rowCount(); ++row)
        height += w.table->verticalHeader()->sectionSizeHint(row);
    if (w.table->horizontalScrollBar()->isVisible())
        height += w.table->horizontalScrollBar()->sizeHint().height();
    w.table->setFixedHeight(height);
}

void ComparisonWindow::ShowChart()
{
    // setChart gives up the view's ownership of the chart it replaces, so the old one is fetched
    // beforehand and deleted once the view no longer uses it. The first call disposes of the empty
    // chart that the view was created with.
    QChart* old = w_->chart->chart();
    w_->chart->setChart(NewComparisonChart(shown_, ChartColours::FromPalette(palette()), separators_));
    delete old;
}

// Enables each button together with its menu action. Adding needs a free place, removing needs a
// chosen column, and export and print need at least one plan that could be calculated; plans that
// all failed leave those disabled.
void ComparisonWindow::UpdateCommands()
{
    Widgets& w = *w_;
    const bool full = PlanCount() >= kMostComparedPlans;
    const bool any = std::any_of(shown_.begin(), shown_.end(),
                                 [](const ComparedPlan& compared) { return compared.plan != nullptr; });
    // The current column counts too, as RemoveSelected falls back on it when no whole column is
    // selected.
    const bool selected = !w.table->selectionModel()->selectedColumns().isEmpty()
        || w.table->currentColumn() >= 0;
    w.addFiles->setEnabled(!full);
    w.addOpen->setEnabled(!full);
    w.addFilesAction->setEnabled(!full);
    w.addOpenAction->setEnabled(!full);
    w.remove->setEnabled(selected && PlanCount() > 0);
    w.removeAction->setEnabled(w.remove->isEnabled());
    for (QPushButton* b : {w.exportCsv, w.print, w.preview})
        b->setEnabled(any);
    for (QAction* a : {w.exportAction, w.printAction, w.previewAction})
        a->setEnabled(any);
}

// Adds the chosen files in order until the comparison is full; an empty list does nothing.
void ComparisonWindow::AddFiles()
{
    const QStringList files = dialogs_.chooseCompareFiles(this, LastPlanFolder());
    QStringList left;
    for (const QString& file : files) {
        SetLastPlanFolder(QFileInfo(file).absolutePath());
        // Checked again for each file, because only a successful add takes a place. With one place
        // free and three files chosen, the first is added and the other two are named; if the
        // first cannot be read, the second gets the place.
        if (PlanCount() >= kMostComparedPlans) {
            left << QFileInfo(file).fileName();
            continue;
        }
        // Each file on its own: one that cannot be read is reported and the others are
        // still added.
        RunReportingFailures([this, &file] { AddPlanFile(file); });
    }
    // More files than free places: those left out are named, not dropped without a word.
    if (!left.isEmpty())
        Messages().showInformation(
            tr("The comparison holds up to %1 plans. Not added: %2")
                .arg(kMostComparedPlans)
                .arg(left.join(QStringLiteral(", "))));
}

void ComparisonWindow::RemoveSelected()
{
    int column = w_->table->currentColumn();
    // A selected column wins over the current one, which may be a different cell that merely has
    // the focus.
    const QModelIndexList selected = w_->table->selectionModel()->selectedColumns();
    if (!selected.isEmpty())
        column = selected.first().column();
    // Without a current cell the column is -1. Past this check the column is also the plan's index
    // in sources_, as Refresh keeps the two in step.
    if (column < 0 || column >= PlanCount())
        return;
    sources_.erase(sources_.begin() + column);
    Refresh();
}

void ComparisonWindow::ExportCsv()
{
    // Brings in changes typed within the follow delay before the user is asked for a file name.
    Refresh();
    const QString fileName = dialogs_.chooseCsvFile(
        this, QDir(LastPlanFolder()).filePath(QStringLiteral("plans-compared.csv")));
    if (fileName.isEmpty())
        return;
    // The whole CSV is ready in memory before the file is touched, so a failure while making it
    // leaves an existing file alone.
    const QByteArray bytes = ComparisonCsv(shown_);
    // Complete or not at all, as every file the program writes.
    ReplaceFile(QFile::encodeName(fileName).toStdString(), [&bytes](ByteSink& sink) {
        sink.Write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    });
}

// Made at first use and then kept, so printing and the preview share one printer, and settings
// made on it carry over to the next time.
QPrinter& ComparisonWindow::Printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setDocName(tr("Loan plans compared"));
    }
    return *printer_;
}

void ComparisonWindow::Print()
{
    Refresh();
    QPrinter& printer = Printer();
    if (!dialogs_.confirmPrint(this, printer))
        return;
    PrintComparison(printer, shown_, separators_);
}

// Previews the same pages that Print produces, on the shared printer. The dialog lives on the
// stack, so runPreview must be done with it when it returns.
void ComparisonWindow::PrintPreview()
{
    Refresh();
    QPrintPreviewDialog dialog(&Printer(), this);
    dialog.setObjectName(QStringLiteral("comparisonPreviewDialog"));
    dialog.setWindowTitle(tr("Print Preview - Compare Plans"));
    dialog.resize(900, 1000);
    // The preview can ask for its pages more than once, for instance after a change of paper
    // orientation, and each request draws shown_ afresh.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) {
        RunReportingFailures([this, printer] { PrintComparison(*printer, shown_, separators_); });
    });
    dialogs_.runPreview(dialog);
}

void ComparisonWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The chart takes its colours from the palette when it is made, so a switch between light and
    // dark needs a new chart, but no new calculation.
    if (event->type() == QEvent::PaletteChange)
        RunReportingFailures([this] { ShowChart(); });
}

} // namespace tarvello::ui
