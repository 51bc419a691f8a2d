#include "ui/planner/planner_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QSplitter>
#include <QTimer>

#include <algorithm>

#include "engine/failures.h"
#include "engine/plan_file.h"
#include "ui/failure_report.h"
#include "ui/help/context_help.h"
#include "ui/help/help_layer.h"
#include "ui/planner/background_work.h"
#include "ui/planner/plan_charts.h"
#include "ui/planner/plan_comparison_panel.h"
#include "ui/planner/plan_entries_panel.h"
#include "ui/planner/plan_extra_panel.h"
#include "ui/planner/plan_printout.h"
#include "ui/planner/plan_schedule_view.h"
#include "ui/planner/plan_table_model.h"
#include "ui/planner/plan_text.h"
#include "ui/planner/reconcile_dialog.h"
#include "ui/print/long_work.h"
#include "ui/translated_message.h"

namespace tarvello::ui {

namespace {

// Results follow the entries after this pause in typing.
constexpr int kRecomputeDelayMs = 150;

// Below this width (in the window's own pixels) the entries stand above the results and
// the charts above one another, so that nothing scrolls sideways. A window too narrow for
// both panels at their least widths stacks them too (SideBySideWidth).
constexpr int kSideBySideWidth = 1100;

// The charts' least size, in the window's own pixels.
constexpr int kLeastChartWidth = 360;
constexpr int kLeastChartHeight = 220;

// How much of the last good results shows while the entries fail their check.
constexpr double kOutOfDateOpacity = 0.4;

bool AskForCsvFile(QWidget* parent, QString& fileName, CsvDialect& dialect)
{
    // The file's content stays English whatever the language: only the dialog is translated.
    const QString standardFilter = PlannerWindow::tr("CSV, comma-separated (*.csv)");
    const QString semicolonFilter =
        PlannerWindow::tr("CSV for a decimal comma, semicolon-separated (*.csv)");
    QString filter = dialect == CsvDialect::Semicolon ? semicolonFilter : standardFilter;
    const QString chosen = QFileDialog::getSaveFileName(
        parent, PlannerWindow::tr("Export CSV"), fileName,
        standardFilter + QStringLiteral(";;") + semicolonFilter, &filter);
    if (chosen.isEmpty())
        return false;
    fileName = chosen;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".csv");
    dialect = filter == semicolonFilter ? CsvDialect::Semicolon : CsvDialect::Standard;
    return true;
}

bool AskToPrint(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    return dialog.exec() == QDialog::Accepted;
}

// A veil over a panel whose figures are out of date: the window's colour laid over it
// at part strength, so what is under it shows dimmed. Clicks pass through, so the
// schedule still scrolls. (A graphics effect would not reach the views' own viewports.)
class DimVeil : public QWidget
{
public:
    explicit DimVeil(QWidget* over) : QWidget(over)
    {
        setObjectName(over->objectName() + QStringLiteral("Veil"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        over->installEventFilter(this);
        hide();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QColor veil = palette().color(QPalette::Window);
        veil.setAlphaF(float(1 - kOutOfDateOpacity));
        QPainter(this).fillRect(rect(), veil);
    }
};

// Entries alike as a plan file would hold them.
bool SameEntries(const PlanEntryTexts& a, const PlanEntryTexts& b)
{
    try {
        return WritePlanDocument({std::string(), a}) == WritePlanDocument({std::string(), b});
    } catch (const std::exception&) {
        return false;  // entries no file can hold are taken as different
    }
}

} // namespace

struct PlannerWindow::Widgets {
    PlanEntriesPanel* entries = nullptr;
    PlanComparisonPanel* comparison = nullptr;
    PlanChartView* balanceChart = nullptr;
    PlanChartView* yearlyChart = nullptr;
    QSplitter* charts = nullptr;
    PlanScheduleView* schedule = nullptr;
    QBoxLayout* body = nullptr;
    QScrollArea* scroll = nullptr;
    QWidget* page = nullptr;
    bool arrangeQueued = false;
    QWidget* results = nullptr;
    DimVeil* chartsDim = nullptr;
    DimVeil* scheduleDim = nullptr;

    QAction* exportCsv = nullptr;
    QAction* print = nullptr;
    QAction* printPreview = nullptr;
    QAction* yearRowsAction = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* closeButton = nullptr;

    QTimer* recompute = nullptr;
    BackgroundWork* work = nullptr;
    WorkProgress* progress = nullptr;
};

PlannerWindow::PlannerWindow(const NumberSeparators& separators, QWidget* parent,
                             PlannerDialogs dialogs)
    : QMainWindow(parent), separators_(separators), dialogs_(std::move(dialogs)),
      w_(std::make_unique<Widgets>())
{
    if (!dialogs_.chooseCsvFile)
        dialogs_.chooseCsvFile = AskForCsvFile;
    if (!dialogs_.confirmPrint)
        dialogs_.confirmPrint = AskToPrint;
    if (!dialogs_.runPreview)
        dialogs_.runPreview = [](QPrintPreviewDialog& dialog) { dialog.exec(); };

    setObjectName(QStringLiteral("LoanPlanner"));
    setWindowTitle(tr("Loan Planner"));
    setProperty("helpContext", kPlannerHelpContext);
    BuildWindow();
    BuildMenus();
    ConnectEntries();
    // As large as the work needs, but never larger than the screen.
    QSize size(1280, 900);
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
    ArrangePanels();
    KeepFocusInView();
    // The window's own keys (Ctrl+E) work from every entry: a field does not take them
    // for its own editing keys.
    qApp->installEventFilter(this);
    Recompute();
    // The first number typed goes to the loan's amount.
    setFocusProxy(w_->entries->FirstField());
    w_->entries->FirstField()->setFocus(Qt::ActiveWindowFocusReason);
}

PlannerWindow::~PlannerWindow()
{
    // The children go after the widgets' table: nothing may reach it from then on.
    qApp->removeEventFilter(this);
    disconnect(focusFollower_);
}

void PlannerWindow::BuildWindow()
{
    Widgets& w = *w_;
    w.entries = new PlanEntriesPanel(separators_);
    w.comparison = new PlanComparisonPanel(separators_);
    w.results = new QWidget;
    auto* results = new QVBoxLayout(w.results);
    results->setContentsMargins(0, 0, 0, 0);
    results->addWidget(w.comparison);
    results->addWidget(BuildChartsAndSchedule(), 1);

    auto* page = w.page = new QWidget;
    w.body = new QBoxLayout(QBoxLayout::LeftToRight, page);
    w.body->setContentsMargins(0, 0, 0, 0);
    w.body->addWidget(w.entries);
    w.body->addWidget(w.results, 1);
    // On a small screen (or a large scale factor) the page scrolls up and down, never
    // sideways: the panels stack instead (ArrangePanels).
    auto* scroll = w.scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("plannerScrollArea"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(page);
    // The panels' least widths change with their texts and figures; the page hears of it
    // once their layouts have settled.
    page->installEventFilter(this);
    auto* central = new QWidget;
    auto* outer = new QVBoxLayout(central);
    outer->addWidget(scroll, 1);
    outer->addLayout(BuildButtons());
    setCentralWidget(central);

    w.recompute = new QTimer(this);
    w.recompute->setSingleShot(true);
    w.recompute->setInterval(kRecomputeDelayMs);
    connect(w.recompute, &QTimer::timeout, this, [this] { RunReportingFailures([this] { Recompute(); }); });
}

QWidget* PlannerWindow::BuildChartsAndSchedule()
{
    Widgets& w = *w_;
    // The charts, side by side (or one above the other in a narrow window). Each keeps
    // the width its axis labels need.
    w.balanceChart = new PlanChartView(PlanChartView::Kind::Balance, separators_);
    w.balanceChart->setObjectName(QStringLiteral("balanceChart"));
    w.balanceChart->setAccessibleName(tr("Balance owed"));
    w.yearlyChart = new PlanChartView(PlanChartView::Kind::Yearly, separators_);
    w.yearlyChart->setObjectName(QStringLiteral("yearlyChart"));
    w.yearlyChart->setAccessibleName(tr("Interest and principal paid each year"));
    w.charts = new QSplitter(Qt::Horizontal);
    w.charts->setObjectName(QStringLiteral("chartSplitter"));
    for (PlanChartView* chart : {w.balanceChart, w.yearlyChart}) {
        chart->setMinimumSize(kLeastChartWidth, kLeastChartHeight);
        w.charts->addWidget(chart);
    }
    w.charts->setChildrenCollapsible(false);
    // The veil goes over a box around the splitter: a splitter takes every child widget
    // as a pane of its own.
    auto* chartsBox = new QWidget;
    chartsBox->setObjectName(QStringLiteral("chartsBox"));
    auto* chartsLayout = new QVBoxLayout(chartsBox);
    chartsLayout->setContentsMargins(0, 0, 0, 0);
    chartsLayout->addWidget(w.charts);
    w.chartsDim = new DimVeil(chartsBox);

    w.schedule = new PlanScheduleView(separators_);
    w.schedule->setObjectName(QStringLiteral("schedulePanel"));
    w.scheduleDim = new DimVeil(w.schedule);

    // The charts and the schedule share the room below the comparison, as the user
    // drags them.
    auto* chartsAndSchedule = new QSplitter(Qt::Vertical);
    chartsAndSchedule->addWidget(chartsBox);
    chartsAndSchedule->addWidget(w.schedule);
    chartsAndSchedule->setStretchFactor(0, 2);
    chartsAndSchedule->setStretchFactor(1, 3);
    chartsAndSchedule->setChildrenCollapsible(false);
    return chartsAndSchedule;
}

QBoxLayout* PlannerWindow::BuildButtons()
{
    Widgets& w = *w_;
    w.exportButton = new QPushButton(tr("Export C&SV..."));
    w.exportButton->setObjectName(QStringLiteral("exportCsvButton"));
    w.previewButton = new QPushButton(tr("Print Previe&w..."));
    w.previewButton->setObjectName(QStringLiteral("printPreviewButton"));
    w.printButton = new QPushButton(tr("&Print...", "button"));
    w.printButton->setObjectName(QStringLiteral("printButton"));
    auto* helpButton = new QPushButton(tr("Help", "button"));
    helpButton->setObjectName(QStringLiteral("helpButton"));
    // No Alt key of its own: Alt+H opens the Help menu, and F1 does what this button does.
    helpButton->setToolTip(tr("Help on the loan planner (%1)")
                               .arg(QKeySequence(Qt::Key_F1).toString(QKeySequence::NativeText)));
    w.closeButton = new QPushButton(tr("Close", "button"));
    w.closeButton->setObjectName(QStringLiteral("closeButton"));
    // Work that takes a while says so beside the buttons, where its line moves nothing.
    w.work = new BackgroundWork(this);
    w.progress = new WorkProgress(tr("Working out the plan..."), *w.work);
    w.progress->setObjectName(QStringLiteral("plannerProgress"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(helpButton);
    buttons->addWidget(w.progress, 1);
    buttons->addWidget(w.exportButton);
    buttons->addWidget(w.previewButton);
    buttons->addWidget(w.printButton);
    buttons->addWidget(w.closeButton);

    connect(helpButton, &QPushButton::clicked, this, [] {
        RunReportingFailures([] { HelpLayer::instance().request(HELP_CONTEXT, kPlannerHelpContext); });
    });
    connect(w.closeButton, &QPushButton::clicked, this, &QWidget::close);
    return buttons;
}

int PlannerWindow::SideBySideWidth() const
{
    // The panels' least widths (longer in some languages; the comparison's grows with
    // its figures), the page's spacing and margins, and room for its scroll bar.
    const Widgets& w = *w_;
    const QMargins margins = centralWidget()->layout()->contentsMargins();
    const int needed = w.entries->minimumSizeHint().width() + std::max(0, w.body->spacing())
                     + w.results->minimumSizeHint().width() + margins.left() + margins.right()
                     + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)
                     + 2 * w.scroll->frameWidth();
    return std::max(kSideBySideWidth, needed);
}

void PlannerWindow::ArrangePanels()
{
    Widgets& w = *w_;
    const bool sideBySide = width() >= SideBySideWidth();
    w.body->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Stacked, the entries take the page's width: the loan beside the extra payments
    // where both fit, so that no half of the page stays empty.
    const int pageWidth = w.scroll->viewport()->width();
    w.entries->SetSideBySide(!sideBySide && pageWidth >= w.entries->SideBySideWidth());
    w.charts->setOrientation(width() >= kSideBySideWidth * 3 / 4 ? Qt::Horizontal : Qt::Vertical);
}

void PlannerWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    ArrangePanels();
}

void PlannerWindow::KeepFocusInView()
{
    // A field reached by its Alt key (Alt+G, the goal) may lie below the part of the page
    // on show: the page scrolls to it, as it does for Tab.
    focusFollower_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && w_->page->isAncestorOf(now))
            w_->scroll->ensureWidgetVisible(now);
    });
}

bool PlannerWindow::IsWindowShortcut(QObject* watched, QEvent* event) const
{
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()
        || static_cast<QWidget*>(watched)->window() != this)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* action : {w_->exportCsv}) {
        if (action->isEnabled() && action->shortcut().matches(pressed) == QKeySequence::ExactMatch)
            return true;
    }
    return false;
}

bool PlannerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A line edit takes Ctrl+E as "to the end of the line": the window's key wins.
    if (IsWindowShortcut(watched, event)) {
        event->ignore();
        return true;
    }
    // The page's layout request comes once the panels' own layouts have settled; the
    // panels are arranged after it is done, with their new least widths.
    if (watched == w_->page && event->type() == QEvent::LayoutRequest && !w_->arrangeQueued) {
        w_->arrangeQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            w_->arrangeQueued = false;
            ArrangePanels();
        }, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void PlannerWindow::BuildMenus()
{
    Widgets& w = *w_;
    // Other parts of the program add their file commands at the top of this menu.
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("plannerFileMenu"));
    w.exportCsv = file->addAction(tr("&Export CSV..."));
    w.exportCsv->setObjectName(QStringLiteral("exportCsvAction"));
    w.exportCsv->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    w.print = file->addAction(tr("&Print...", "menu item"));
    w.print->setObjectName(QStringLiteral("printAction"));
    w.print->setShortcut(QKeySequence::Print);
    w.printPreview = file->addAction(tr("Print Pre&view..."));
    w.printPreview->setObjectName(QStringLiteral("printPreviewAction"));
    QAction* reconcile = file->addAction(tr("Reconcile with S&tatement..."));
    reconcile->setObjectName(QStringLiteral("reconcileAction"));
    file->addSeparator();
    QAction* close = file->addAction(tr("&Close", "menu item"));
    close->setObjectName(QStringLiteral("closeAction"));
    close->setShortcut(QKeySequence::Close);
    connect(close, &QAction::triggered, this, &QWidget::close);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    w.yearRowsAction = view->addAction(tr("&Yearly Subtotals"));
    w.yearRowsAction->setObjectName(QStringLiteral("yearRowsAction"));
    w.yearRowsAction->setCheckable(true);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    QAction* topic = help->addAction(tr("Loan Planner &Help"));
    topic->setObjectName(QStringLiteral("plannerHelpAction"));
    topic->setShortcut(QKeySequence(Qt::Key_F1));
    topic->setShortcutContext(Qt::WindowShortcut);
    topic->setProperty("helpContext", kPlannerHelpContext);
    connect(topic, &QAction::triggered, this, [this] {
        RunReportingFailures([this] {
            const auto context = HelpContextForF1(focusWidget(), nullptr);
            HelpLayer::instance().request(HELP_CONTEXT, context.value_or(kPlannerHelpContext));
        });
    });

    const auto guarded = [this](void (PlannerWindow::*command)()) {
        return [this, command] { RunReportingFailures([this, command] { (this->*command)(); }); };
    };
    connect(w.exportCsv, &QAction::triggered, this, guarded(&PlannerWindow::ExportCsv));
    connect(w.exportButton, &QPushButton::clicked, this, guarded(&PlannerWindow::ExportCsv));
    connect(w.print, &QAction::triggered, this, guarded(&PlannerWindow::Print));
    connect(w.printButton, &QPushButton::clicked, this, guarded(&PlannerWindow::Print));
    connect(w.printPreview, &QAction::triggered, this, guarded(&PlannerWindow::PrintPreview));
    connect(reconcile, &QAction::triggered, this, guarded(&PlannerWindow::ReconcileWithStatement));
    connect(w.previewButton, &QPushButton::clicked, this, guarded(&PlannerWindow::PrintPreview));

    // The check box and the menu item show the subtotals alike.
    connect(w.schedule, &PlanScheduleView::yearRowsShownChanged, w.yearRowsAction, &QAction::setChecked);
    connect(w.yearRowsAction, &QAction::toggled, w.schedule, &PlanScheduleView::SetYearRowsShown);
}

void PlannerWindow::ConnectEntries()
{
    connect(w_->entries, &PlanEntriesPanel::changed, this, &PlannerWindow::EntriesChanged);
}

void PlannerWindow::EntriesChanged()
{
    w_->recompute->start();
    emit entriesChanged();
}

void PlannerWindow::SetLoanEntries(const QString& principal, const QString& rate,
                                   const QString& months, const QString& perMonth)
{
    w_->entries->SetLoanTexts(principal, rate, months, perMonth);
    Recompute();
}

PlanEntryTexts PlannerWindow::EntryTexts() const
{
    return w_->entries->Texts();
}

void PlannerWindow::SetEntryTexts(const PlanEntryTexts& texts)
{
    // A plan put in whole (a new one, one opened) is typed from the top, the loan's
    // amount; a new extra alone (the goal seek's) leaves the keyboard where it is.
    PlanEntryTexts before = EntryTexts();
    before.extra = texts.extra;
    const bool whole = SameEntries(before, texts) == false;
    w_->entries->SetTexts(texts);
    if (whole)
        w_->entries->FirstField()->setFocus(Qt::OtherFocusReason);
    Recompute();
}

void PlannerWindow::Recompute()
{
    w_->recompute->stop();
    const PlanEntryTexts texts = EntryTexts();
    const std::optional<QString> refused = CheckEntries(texts);
    if (refused) {
        // Whatever was being worked out is no longer wanted.
        w_->work->Cancel();
        ShowPlan(nullptr, *refused);
        return;
    }
    BuildPlan(texts);
}

std::optional<QString> PlannerWindow::CheckEntries(const PlanEntryTexts& texts)
{
    // A planner opened without a loan waits for one rather than marking empty fields.
    if (texts.principal.empty() && texts.rate.empty() && texts.months.empty()) {
        check_ = PlanCheck{};
        w_->entries->ShowCheck(check_);
        shown_.reset();
        return tr("Type the loan's entries to see the plan.");
    }
    check_ = CheckPlanEntries(texts, separators_.decimal);
    // A loan entry not yet typed is waited for, not marked as a mistake.
    const std::string* loanEntry = check_.field == PlanField::Principal ? &texts.principal
                                 : check_.field == PlanField::Rate      ? &texts.rate
                                 : check_.field == PlanField::Months    ? &texts.months
                                                                        : nullptr;
    if (loanEntry != nullptr && QString::fromStdString(*loanEntry).trimmed().isEmpty()) {
        check_ = PlanCheck{};
        w_->entries->ShowCheck(check_);
        return tr("Type the loan's entries to see the plan.");
    }
    w_->entries->ShowCheck(check_);
    if (check_.field != PlanField::None) {
        const QString clearer = w_->entries->ClearerMessage(check_);
        return clearer.isEmpty() ? TranslatedMessage(check_.message) : clearer;
    }
    return std::nullopt;
}

void PlannerWindow::BuildPlan(const PlanEntryTexts& texts)
{
    // The schedule is built on a worker thread (a million payments take a while); the
    // window shows it when it comes, unless the entries have changed by then.
    const char decimal = separators_.decimal;
    w_->work->Start([this, texts, decimal]() -> BackgroundWork::Show {
        try {
            auto plan = std::make_shared<const LoanPlan>(
                BuildLoanPlan(ReadPlanEntries(texts, decimal)));
            return [this, plan] { ShowPlan(plan, QString()); };
        } catch (const Failure&) {
            // An arithmetic failure of the plan is its result while the user types: it
            // is shown in place of the figures rather than in a box at every keystroke.
            return [this, failure = std::current_exception()] {
                try {
                    std::rethrow_exception(failure);
                } catch (const Failure& caught) {
                    ShowPlan(nullptr, FailureText(caught));
                }
            };
        }
    });
}

void PlannerWindow::BringUpToDate() const
{
    // Entries typed a moment ago are worked out, and the work waited for, before a
    // command uses the plan.
    if (w_->recompute->isActive())
        const_cast<PlannerWindow*>(this)->Recompute();
    w_->work->Finish();
}

std::shared_ptr<const LoanPlan> PlannerWindow::Plan() const
{
    w_->work->Finish();
    return plan_;
}

bool PlannerWindow::Working() const
{
    return w_->work->Busy() || w_->recompute->isActive();
}

void PlannerWindow::ShowPlan(std::shared_ptr<const LoanPlan> plan, const QString& failure)
{
    Widgets& w = *w_;
    plan_ = std::move(plan);
    // Without a plan of the entries the last good one stays on show, dimmed.
    if (plan_) {
        shown_ = plan_;
        w.schedule->SetPlan(shown_);
        w.balanceChart->SetPlan(shown_);
        w.yearlyChart->SetPlan(shown_);
        w.comparison->ShowPlan(shown_.get());
    } else if (!shown_) {
        w.schedule->SetPlan(nullptr);
        w.balanceChart->SetPlan(nullptr);
        w.yearlyChart->SetPlan(nullptr);
        w.comparison->ShowPlan(nullptr);
    }
    const bool outOfDate = !plan_ && shown_;
    w.comparison->SetOutOfDate(outOfDate);
    for (DimVeil* veil : {w.chartsDim, w.scheduleDim}) {
        veil->setGeometry(veil->parentWidget()->rect());
        veil->setVisible(outOfDate);
        veil->raise();
    }
    QString status = failure;
    if (outOfDate)
        status += QLatin1Char('\n') + tr("The figures shown are those of the last entries that worked.");
    w.comparison->SetStatus(status);
    w.comparison->SetNotes(plan_ ? PlanNotes(*plan_, separators_) : QString());
    w.entries->ExtraPanel()->FlagLateLumps(plan_.get());
    for (QAction* action : {w.exportCsv, w.print, w.printPreview})
        action->setEnabled(plan_ != nullptr);
    for (QPushButton* button : {w.exportButton, w.printButton, w.previewButton})
        button->setEnabled(plan_ != nullptr);
    emit planShown();
}

void PlannerWindow::ExportCsv()
{
    BringUpToDate();
    if (!plan_)
        return;
    // Beside the plan's file when it has one, named after it.
    const QFileInfo planFile(windowFilePath());
    QString fileName = QDir::current().filePath(QStringLiteral("loan-plan.csv"));
    if (!windowFilePath().isEmpty())
        fileName = planFile.dir().filePath(planFile.completeBaseName() + QStringLiteral(".csv"));
    CsvDialect dialect = separators_.decimal == ',' ? CsvDialect::Semicolon : CsvDialect::Standard;
    if (!dialogs_.chooseCsvFile(this, fileName, dialect))
        return;
    // Written as MORTGAGE.TXT is: complete or not at all.
    WritePlanCsvFile(*plan_, dialect, QFile::encodeName(fileName).toStdString());
}

QPrinter& PlannerWindow::Printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setDocName(tr("Loan plan", "the name of the print job"));
    }
    return *printer_;
}

void PlannerWindow::PrintTo(QPrinter& printer)
{
    // A long schedule shows its progress after half a second, with Cancel.
    LongWork work(this, tr("Printing the loan plan..."));
    PrintPlan(printer, w_->schedule->Model(), separators_,
              [&](int done, int total) { return work.Step(done, total); });
}

void PlannerWindow::Print()
{
    BringUpToDate();
    if (!plan_)
        return;
    QPrinter& printer = Printer();
    if (!dialogs_.confirmPrint(this, printer))
        return;
    PrintTo(printer);
}

void PlannerWindow::PrintPreview()
{
    BringUpToDate();
    if (!plan_)
        return;
    QPrintPreviewDialog dialog(&Printer(), this);
    dialog.setObjectName(QStringLiteral("printPreviewDialog"));
    dialog.setWindowTitle(tr("Print Preview - Loan Planner"));
    dialog.resize(900, 1000);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) {
        RunReportingFailures([this, printer] { PrintTo(*printer); });
    });
    dialogs_.runPreview(dialog);
}

// The statement beside the plan as it stands; Use These Terms changes the entries as
// the user would, so the plan is marked changed.
void PlannerWindow::ReconcileWithStatement()
{
    BringUpToDate();
    if (!plan_) {
        QMessageBox::information(this, tr("Reconcile with Statement"),
                                 tr("Correct the marked entry first: the statement is laid "
                                    "beside the plan of the entries."));
        return;
    }
    auto dialog = std::make_unique<ReconcileDialog>(
        plan_->Inputs(), EntryTexts(), separators_,
        [this](const PlanEntryTexts& entries) {
            SetEntryTexts(entries);
            emit entriesChanged();
        },
        this);
    if (!dialog->ChooseAndOpen())
        return;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog.release()->show();
}

} // namespace tarvello::ui
