#include "ui/planner/planner_window.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/failures.h"
#include "engine/transactions.h"
#include "ui/failure_report.h"
#include "ui/help/context_help.h"
#include "ui/help/help_layer.h"
#include "ui/planner/plan_charts.h"
#include "ui/planner/plan_printout.h"
#include "ui/planner/plan_table_model.h"
#include "ui/planner/plan_text.h"
#include "ui/print/long_work.h"

namespace tarvello::ui {

namespace {

// A label that wraps its text but asks for no height-for-width layout, so that the
// window's scroll area sizes the page by its minimum, not by its preferred height.
void WrapWithoutHeightForWidth(QLabel* label)
{
    label->setWordWrap(true);
    QSizePolicy policy = label->sizePolicy();
    policy.setHeightForWidth(false);
    label->setSizePolicy(policy);
}

// Lump sums are edited in a line whose every keystroke reaches the table at once, so
// their results follow the typing as the other entries' do.
class LiveCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setObjectName(QStringLiteral("lumpCellEdit"));
        editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        editor->setFrame(false);
        auto* self = const_cast<LiveCellDelegate*>(this);
        connect(editor, &QLineEdit::textEdited, self, [self, editor] { emit self->commitData(editor); });
        return editor;
    }
};

// Results follow the entries after this pause in typing.
constexpr int kRecomputeDelayMs = 150;

const QString kStandardCsvFilter = QStringLiteral("CSV, comma-separated (*.csv)");
const QString kSemicolonCsvFilter =
    QStringLiteral("CSV for a decimal comma, semicolon-separated (*.csv)");

bool AskForCsvFile(QWidget* parent, QString& fileName, CsvDialect& dialect)
{
    QString filter = dialect == CsvDialect::Semicolon ? kSemicolonCsvFilter : kStandardCsvFilter;
    const QString chosen = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Export CSV"), fileName,
        kStandardCsvFilter + QStringLiteral(";;") + kSemicolonCsvFilter, &filter);
    if (chosen.isEmpty())
        return false;
    fileName = chosen;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".csv");
    dialect = filter == kSemicolonCsvFilter ? CsvDialect::Semicolon : CsvDialect::Standard;
    return true;
}

bool AskToPrint(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    return dialog.exec() == QDialog::Accepted;
}

QColor MessageColour(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightnessF() < 0.5 ? QColor(0xff, 0x8a, 0x80)
                                                              : QColor(0xb0, 0x00, 0x20);
}

QPalette MarkedPalette(const QPalette& palette)
{
    QPalette marked = palette;
    const QColor base = palette.color(QPalette::Base);
    const QColor red = MessageColour(palette);
    const double share = 0.22;
    marked.setColor(QPalette::Base,
                    QColor::fromRgbF(float(base.redF() * (1 - share) + red.redF() * share),
                                     float(base.greenF() * (1 - share) + red.greenF() * share),
                                     float(base.blueF() * (1 - share) + red.blueF() * share)));
    return marked;
}

} // namespace

struct PlannerWindow::Widgets {
    QLineEdit* principal = nullptr;
    QLineEdit* rate = nullptr;
    QLineEdit* months = nullptr;
    QLineEdit* perMonth = nullptr;
    QLineEdit* extra = nullptr;
    QLineEdit* extraFrom = nullptr;
    QTableWidget* lumps = nullptr;
    QPushButton* addLump = nullptr;
    QPushButton* removeLump = nullptr;
    QCheckBox* recast = nullptr;
    QLineEdit* start = nullptr;
    // The message under each field, and the one under the lump sums.
    QHash<QWidget*, QLabel*> messages;
    QLabel* status = nullptr;

    // The comparison: a label, without and with the plan, per line.
    struct Line {
        QLabel* label = nullptr;
        QLabel* base = nullptr;
        QLabel* plan = nullptr;
    };
    QHash<QString, Line> comparison;
    QLabel* timeSaved = nullptr;
    QLabel* paymentsSaved = nullptr;
    QLabel* interestSaved = nullptr;

    PlanChartView* balanceChart = nullptr;
    PlanChartView* yearlyChart = nullptr;
    QTableView* schedule = nullptr;
    PlanTableModel* model = nullptr;
    QCheckBox* yearRows = nullptr;

    QAction* exportCsv = nullptr;
    QAction* print = nullptr;
    QAction* printPreview = nullptr;
    QAction* yearRowsAction = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* closeButton = nullptr;

    QTimer* recompute = nullptr;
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
    setWindowTitle(QStringLiteral("Loan Planner"));
    setProperty("helpContext", kPlannerHelpContext);
    BuildWindow();
    BuildMenus();
    ConnectEntries();
    // As large as the work needs, but never larger than the screen.
    QSize size(1200, 860);
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
    Recompute();
}

PlannerWindow::~PlannerWindow() = default;

void PlannerWindow::BuildWindow()
{
    Widgets& w = *w_;
    const TransactionInfo& mortgage = TransactionFor(kMortgageCode);

    // An entry field with its message line beneath it.
    const auto addField = [&](QFormLayout* form, const QString& name, const QString& label,
                              const QString& tip) {
        auto* field = new QLineEdit;
        field->setObjectName(name);
        field->setAlignment(Qt::AlignRight);
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("000,000,000.00")));
        field->setToolTip(tip);
        field->setAccessibleName(QString(label).remove(QLatin1Char('&')));
        auto* message = new QLabel;
        message->setObjectName(name + QStringLiteral("Message"));
        WrapWithoutHeightForWidth(message);
        message->hide();
        auto* box = new QWidget;
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        layout->addWidget(field);
        layout->addWidget(message);
        auto* caption = new QLabel(label);
        caption->setBuddy(field);
        form->addRow(caption, box);
        w.messages.insert(field, message);
        return field;
    };

    // The entries, on the left.
    auto* loanBox = new QGroupBox(QStringLiteral("Loan"));
    auto* loanForm = new QFormLayout(loanBox);
    loanForm->setRowWrapPolicy(QFormLayout::DontWrapRows);
    w.principal = addField(loanForm, QStringLiteral("principalEdit"),
                           QString::fromLatin1(mortgage.entryLabels[0]),
                           QStringLiteral("The amount borrowed"));
    w.rate = addField(loanForm, QStringLiteral("rateEdit"),
                      QString::fromLatin1(mortgage.entryLabels[1]),
                      QStringLiteral("The annual interest rate in percent; 0 for a loan without interest"));
    w.months = addField(loanForm, QStringLiteral("monthsEdit"),
                        QString::fromLatin1(mortgage.entryLabels[2]),
                        QStringLiteral("The term of the loan in months"));
    w.perMonth = addField(loanForm, QStringLiteral("perMonthEdit"),
                          QString::fromLatin1(mortgage.entryLabels[3]),
                          QStringLiteral("1 for monthly payments, 2 for two a month"));

    auto* extraBox = new QGroupBox(QStringLiteral("Paying more"));
    auto* extraForm = new QFormLayout(extraBox);
    extraForm->setRowWrapPolicy(QFormLayout::DontWrapRows);
    w.extra = addField(extraForm, QStringLiteral("extraEdit"),
                       QStringLiteral("&Extra with each payment"),
                       QStringLiteral("Paid on top of every regular payment; empty for none"));
    w.extraFrom = addField(extraForm, QStringLiteral("extraFromEdit"),
                           QStringLiteral("E&xtra from payment number"),
                           QStringLiteral("The first payment that carries the extra; empty for the first"));

    w.lumps = new QTableWidget(0, 2);
    w.lumps->setObjectName(QStringLiteral("lumpTable"));
    w.lumps->setAccessibleName(QStringLiteral("Lump sums"));
    w.lumps->setHorizontalHeaderLabels({QStringLiteral("Payment number"), QStringLiteral("Amount")});
    w.lumps->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    w.lumps->verticalHeader()->hide();
    w.lumps->setSelectionBehavior(QAbstractItemView::SelectRows);
    w.lumps->setItemDelegate(new LiveCellDelegate(w.lumps));
    w.lumps->setMinimumHeight(w.lumps->horizontalHeader()->sizeHint().height()
                              + 3 * w.lumps->verticalHeader()->defaultSectionSize() + 4);
    w.lumps->setMaximumHeight(w.lumps->horizontalHeader()->sizeHint().height()
                              + 6 * w.lumps->verticalHeader()->defaultSectionSize() + 4);
    w.lumps->setToolTip(QStringLiteral("One-off amounts paid with a payment; several in one payment add up"));
    auto* lumpMessage = new QLabel;
    lumpMessage->setObjectName(QStringLiteral("lumpTableMessage"));
    WrapWithoutHeightForWidth(lumpMessage);
    lumpMessage->hide();
    w.messages.insert(w.lumps, lumpMessage);
    w.addLump = new QPushButton(QStringLiteral("&Add"));
    w.addLump->setObjectName(QStringLiteral("addLumpButton"));
    w.removeLump = new QPushButton(QStringLiteral("&Remove"));
    w.removeLump->setObjectName(QStringLiteral("removeLumpButton"));
    auto* lumpButtons = new QHBoxLayout;
    lumpButtons->addWidget(w.addLump);
    lumpButtons->addWidget(w.removeLump);
    lumpButtons->addStretch();
    auto* lumpCaption = new QLabel(QStringLiteral("Lump sums:"));
    lumpCaption->setBuddy(w.lumps);
    extraForm->addRow(lumpCaption);
    extraForm->addRow(w.lumps);
    extraForm->addRow(lumpMessage);
    extraForm->addRow(lumpButtons);

    w.recast = new QCheckBox(QStringLiteral("Re&cast after each lump sum"));
    w.recast->setObjectName(QStringLiteral("recastCheck"));
    w.recast->setToolTip(QStringLiteral("After a lump sum the regular payment is worked out afresh for "
                                        "the payments left: the term stays, the payment falls"));
    extraForm->addRow(w.recast);
    w.start = addField(extraForm, QStringLiteral("startEdit"),
                       QStringLiteral("First payment &month"),
                       QStringLiteral("YYYY-MM, such as 2027-01; empty for none"));
    w.start->setPlaceholderText(QStringLiteral("YYYY-MM"));

    auto* entries = new QWidget;
    entries->setObjectName(QStringLiteral("plannerEntries"));
    auto* entriesLayout = new QVBoxLayout(entries);
    entriesLayout->addWidget(loanBox);
    entriesLayout->addWidget(extraBox);
    entriesLayout->addStretch();
    entries->setMinimumWidth(entries->sizeHint().width());
    entries->setMaximumWidth(entries->sizeHint().width() * 3 / 2);

    // The comparison, top right, in large type.
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("comparisonPanel"));
    panel->setAccessibleName(QStringLiteral("Comparison without and with the plan"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Base);
    auto* panelLayout = new QVBoxLayout(panel);
    auto* figures = new QHBoxLayout;
    panelLayout->addLayout(figures);
    auto* grid = new QGridLayout;
    figures->addLayout(grid);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(2);
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 1.35);
    QFont largeBold = large;
    largeBold.setBold(true);
    QFont huge = font();
    huge.setPointSizeF(huge.pointSizeF() * 1.8);
    huge.setBold(true);
    const auto heading = [&](const QString& text) {
        auto* label = new QLabel(text);
        label->setFont(large);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setForegroundRole(QPalette::PlaceholderText);
        return label;
    };
    grid->addWidget(heading(QStringLiteral("Without extra")), 0, 1);
    grid->addWidget(heading(QStringLiteral("With the plan")), 0, 2);
    const QStringList keys{QStringLiteral("RegularPayment"), QStringLiteral("FinalRegularPayment"),
                           QStringLiteral("Payments"), QStringLiteral("PayoffMonth"),
                           QStringLiteral("TotalInterest")};
    int row = 1;
    for (const QString& key : keys) {
        Widgets::Line line;
        line.label = new QLabel;
        line.label->setFont(large);
        line.base = new QLabel;
        line.base->setObjectName(QStringLiteral("base") + key);
        line.base->setFont(large);
        line.plan = new QLabel;
        line.plan->setObjectName(QStringLiteral("plan") + key);
        line.plan->setFont(largeBold);
        for (QLabel* value : {line.base, line.plan}) {
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        }
        grid->addWidget(line.label, row, 0);
        grid->addWidget(line.base, row, 1);
        grid->addWidget(line.plan, row, 2);
        w.comparison.insert(key, line);
        ++row;
    }
    // The savings stand beside the figures: what the plan saves, in time and in interest.
    auto* savedTime = new QLabel(QStringLiteral("Time saved"));
    savedTime->setFont(large);
    auto* savedInterest = new QLabel(QStringLiteral("Interest saved"));
    savedInterest->setFont(large);
    w.timeSaved = new QLabel;
    w.timeSaved->setObjectName(QStringLiteral("timeSaved"));
    w.paymentsSaved = new QLabel;
    w.paymentsSaved->setObjectName(QStringLiteral("paymentsSaved"));
    w.paymentsSaved->setFont(large);
    w.interestSaved = new QLabel;
    w.interestSaved->setObjectName(QStringLiteral("interestSaved"));
    for (QLabel* value : {w.timeSaved, w.interestSaved}) {
        value->setFont(huge);
        // Drawn in a colour of their own (ColourSavings), not the panel's text colour.
        value->setForegroundRole(QPalette::WindowText);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    ColourSavings();
    auto* savings = new QVBoxLayout;
    savings->setSpacing(2);
    savings->addWidget(savedTime);
    savings->addWidget(w.timeSaved);
    savings->addWidget(w.paymentsSaved);
    savings->addSpacing(8);
    savings->addWidget(savedInterest);
    savings->addWidget(w.interestSaved);
    savings->addStretch();
    // The figures keep their natural height; what the savings need more stays below.
    grid->setRowStretch(row, 1);
    figures->addSpacing(32);
    figures->addLayout(savings, 1);
    w.status = new QLabel;
    w.status->setObjectName(QStringLiteral("statusMessage"));
    WrapWithoutHeightForWidth(w.status);
    w.status->setFont(large);
    panelLayout->addWidget(w.status);

    // The charts, side by side.
    w.balanceChart = new PlanChartView(PlanChartView::Kind::Balance, separators_);
    w.balanceChart->setObjectName(QStringLiteral("balanceChart"));
    w.balanceChart->setAccessibleName(QStringLiteral("Balance owed"));
    w.yearlyChart = new PlanChartView(PlanChartView::Kind::Yearly, separators_);
    w.yearlyChart->setObjectName(QStringLiteral("yearlyChart"));
    w.yearlyChart->setAccessibleName(QStringLiteral("Interest and principal paid each year"));
    auto* charts = new QSplitter(Qt::Horizontal);
    charts->addWidget(w.balanceChart);
    charts->addWidget(w.yearlyChart);
    charts->setMinimumHeight(180);

    // The schedule.
    w.model = new PlanTableModel(separators_, this);
    w.schedule = new QTableView;
    w.schedule->setObjectName(QStringLiteral("scheduleTable"));
    w.schedule->setAccessibleName(QStringLiteral("Schedule"));
    w.schedule->setModel(w.model);
    w.schedule->setAlternatingRowColors(true);
    w.schedule->setSelectionBehavior(QAbstractItemView::SelectRows);
    w.schedule->setWordWrap(false);
    // Rows of one fixed height: the view never measures a million rows.
    w.schedule->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    w.schedule->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    w.schedule->verticalHeader()->hide();
    w.schedule->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    w.schedule->horizontalHeader()->setStretchLastSection(true);
    w.yearRows = new QCheckBox(QStringLiteral("Show &yearly subtotals"));
    w.yearRows->setObjectName(QStringLiteral("yearRowsCheck"));
    w.schedule->setMinimumHeight(w.schedule->verticalHeader()->defaultSectionSize() * 5);
    auto* scheduleBox = new QWidget;
    auto* scheduleLayout = new QVBoxLayout(scheduleBox);
    scheduleLayout->setContentsMargins(0, 0, 0, 0);
    auto* scheduleTitle = new QLabel(QStringLiteral("Sche&dule"));
    scheduleTitle->setBuddy(w.schedule);
    auto* scheduleBar = new QHBoxLayout;
    scheduleBar->addWidget(scheduleTitle);
    scheduleBar->addStretch();
    scheduleBar->addWidget(w.yearRows);
    scheduleLayout->addLayout(scheduleBar);
    scheduleLayout->addWidget(w.schedule);

    // The comparison on top at the height its text needs (long savings wrap); the
    // charts and the schedule share the rest, as the user drags them.
    auto* chartsAndSchedule = new QSplitter(Qt::Vertical);
    chartsAndSchedule->addWidget(charts);
    chartsAndSchedule->addWidget(scheduleBox);
    chartsAndSchedule->setStretchFactor(0, 1);
    chartsAndSchedule->setStretchFactor(1, 1);
    chartsAndSchedule->setChildrenCollapsible(false);
    auto* results = new QVBoxLayout;
    results->addWidget(panel);
    results->addWidget(chartsAndSchedule, 1);

    // Buttons along the bottom.
    w.exportButton = new QPushButton(QStringLiteral("Export C&SV..."));
    w.exportButton->setObjectName(QStringLiteral("exportCsvButton"));
    w.previewButton = new QPushButton(QStringLiteral("Print Previe&w..."));
    w.previewButton->setObjectName(QStringLiteral("printPreviewButton"));
    w.printButton = new QPushButton(QStringLiteral("&Print..."));
    w.printButton->setObjectName(QStringLiteral("printButton"));
    auto* helpButton = new QPushButton(QStringLiteral("Help"));
    helpButton->setObjectName(QStringLiteral("helpButton"));
    // No Alt key of its own: Alt+H opens the Help menu, and F1 does what this button does.
    helpButton->setToolTip(QStringLiteral("Help on the loan planner (F1)"));
    w.closeButton = new QPushButton(QStringLiteral("Close"));
    w.closeButton->setObjectName(QStringLiteral("closeButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(helpButton);
    buttons->addStretch();
    buttons->addWidget(w.exportButton);
    buttons->addWidget(w.previewButton);
    buttons->addWidget(w.printButton);
    buttons->addWidget(w.closeButton);

    auto* central = new QWidget;
    auto* body = new QHBoxLayout;
    body->addWidget(entries);
    body->addLayout(results, 1);
    auto* outer = new QVBoxLayout(central);
    outer->addLayout(body, 1);
    outer->addLayout(buttons);
    // On a small screen (or a large scale factor) the window scrolls rather than
    // squeezing its entries and figures.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("plannerScrollArea"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(central);
    setCentralWidget(scroll);

    w.recompute = new QTimer(this);
    w.recompute->setSingleShot(true);
    w.recompute->setInterval(kRecomputeDelayMs);
    connect(w.recompute, &QTimer::timeout, this, [this] { RunReportingFailures([this] { Recompute(); }); });

    connect(helpButton, &QPushButton::clicked, this, [] {
        RunReportingFailures([] { HelpLayer::instance().request(HELP_CONTEXT, kPlannerHelpContext); });
    });
    connect(w.closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void PlannerWindow::BuildMenus()
{
    Widgets& w = *w_;
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("plannerFileMenu"));
    w.exportCsv = file->addAction(QStringLiteral("&Export CSV..."));
    w.exportCsv->setObjectName(QStringLiteral("exportCsvAction"));
    w.exportCsv->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    w.printPreview = file->addAction(QStringLiteral("Print Pre&view..."));
    w.printPreview->setObjectName(QStringLiteral("printPreviewAction"));
    w.print = file->addAction(QStringLiteral("&Print..."));
    w.print->setObjectName(QStringLiteral("printAction"));
    w.print->setShortcut(QKeySequence::Print);
    file->addSeparator();
    QAction* close = file->addAction(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("closeAction"));
    close->setShortcut(QKeySequence::Close);
    connect(close, &QAction::triggered, this, &QWidget::close);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    w.yearRowsAction = view->addAction(QStringLiteral("&Yearly Subtotals"));
    w.yearRowsAction->setObjectName(QStringLiteral("yearRowsAction"));
    w.yearRowsAction->setCheckable(true);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    QAction* topic = help->addAction(QStringLiteral("Loan Planner &Help"));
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
    connect(w.previewButton, &QPushButton::clicked, this, guarded(&PlannerWindow::PrintPreview));
    connect(w.addLump, &QPushButton::clicked, this, guarded(&PlannerWindow::AddLump));
    connect(w.removeLump, &QPushButton::clicked, this, guarded(&PlannerWindow::RemoveLump));

    // The check box and the menu item show the subtotals alike.
    const auto showYears = [this](bool shown) {
        RunReportingFailures([this, shown] {
            w_->yearRows->setChecked(shown);
            w_->yearRowsAction->setChecked(shown);
            w_->model->SetYearRowsShown(shown);
        });
    };
    connect(w.yearRows, &QCheckBox::toggled, this, showYears);
    connect(w.yearRowsAction, &QAction::toggled, this, showYears);
}

void PlannerWindow::ConnectEntries()
{
    Widgets& w = *w_;
    for (QLineEdit* field : {w.principal, w.rate, w.months, w.perMonth, w.extra, w.extraFrom, w.start})
        connect(field, &QLineEdit::textEdited, this, &PlannerWindow::EntriesChanged);
    connect(w.lumps, &QTableWidget::itemChanged, this, &PlannerWindow::EntriesChanged);
    connect(w.recast, &QCheckBox::toggled, this, &PlannerWindow::EntriesChanged);
}

void PlannerWindow::EntriesChanged()
{
    w_->recompute->start();
}

void PlannerWindow::SetLoanEntries(const QString& principal, const QString& rate,
                                   const QString& months, const QString& perMonth)
{
    w_->principal->setText(principal);
    w_->rate->setText(rate);
    w_->months->setText(months);
    w_->perMonth->setText(perMonth);
    w_->recompute->stop();
    Recompute();
}

PlanEntryTexts PlannerWindow::EntryTexts() const
{
    const Widgets& w = *w_;
    const auto text = [](const QString& s) { return s.toStdString(); };
    PlanEntryTexts texts;
    texts.principal = text(w.principal->text());
    texts.rate = text(w.rate->text());
    texts.months = text(w.months->text());
    texts.perMonth = text(w.perMonth->text());
    texts.extra = text(w.extra->text());
    texts.extraFrom = text(w.extraFrom->text());
    for (int row = 0; row < w.lumps->rowCount(); ++row) {
        const QTableWidgetItem* period = w.lumps->item(row, 0);
        const QTableWidgetItem* amount = w.lumps->item(row, 1);
        texts.lumps.push_back({text(period ? period->text() : QString()),
                               text(amount ? amount->text() : QString())});
    }
    texts.recast = w.recast->isChecked();
    texts.start = text(w.start->text());
    return texts;
}

void PlannerWindow::Recompute()
{
    w_->recompute->stop();
    const PlanEntryTexts texts = EntryTexts();
    // A planner opened without a loan waits for one rather than marking empty fields.
    if (texts.principal.empty() && texts.rate.empty() && texts.months.empty()
        && texts.perMonth.empty()) {
        check_ = PlanCheck{};
        ShowCheck(check_);
        ShowPlan(nullptr, QStringLiteral("Type the loan's entries to see the plan."));
        return;
    }
    check_ = CheckPlanEntries(texts, separators_.decimal);
    ShowCheck(check_);
    if (check_.field != PlanField::None) {
        ShowPlan(nullptr, QString());
        return;
    }
    // An arithmetic failure of the plan is its result while the user types: it is shown
    // in place of the figures rather than in a box at every keystroke.
    try {
        auto plan = std::make_shared<const LoanPlan>(
            BuildLoanPlan(ReadPlanEntries(texts, separators_.decimal)));
        ShowPlan(std::move(plan), QString());
    } catch (const Failure& failure) {
        ShowPlan(nullptr, QString::fromStdString(FailureReportText(failure.what())));
    }
}

void PlannerWindow::ShowCheck(const PlanCheck& check)
{
    Widgets& w = *w_;
    QWidget* field = nullptr;
    switch (check.field) {
    case PlanField::None: break;
    case PlanField::Principal: field = w.principal; break;
    case PlanField::Rate: field = w.rate; break;
    case PlanField::Months: field = w.months; break;
    case PlanField::PerMonth: field = w.perMonth; break;
    case PlanField::Extra: field = w.extra; break;
    case PlanField::ExtraFrom: field = w.extraFrom; break;
    case PlanField::LumpPeriod:
    case PlanField::LumpAmount: field = w.lumps; break;
    case PlanField::Start: field = w.start; break;
    default: break;
    }
    const QString message = QString::fromStdString(check.message);
    const QColor colour = MessageColour(palette());
    for (auto it = w.messages.begin(); it != w.messages.end(); ++it) {
        QWidget* entry = it.key();
        QLabel* label = it.value();
        const bool marked = entry == field;
        entry->setPalette(marked && entry != w.lumps ? MarkedPalette(palette()) : QPalette());
        entry->setProperty("invalid", marked);
        entry->setToolTip(marked ? message : entry->toolTip());
        label->setVisible(marked);
        if (marked) {
            label->setText(message);
            QPalette labelPalette = label->palette();
            labelPalette.setColor(QPalette::WindowText, colour);
            label->setPalette(labelPalette);
        }
    }
    // A lump sum is marked at its cell.
    const QSignalBlocker blocker(w.lumps);
    for (int row = 0; row < w.lumps->rowCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
            QTableWidgetItem* item = w.lumps->item(row, column);
            if (item == nullptr)
                continue;
            const bool marked = row == check.row
                && ((column == 0 && check.field == PlanField::LumpPeriod)
                    || (column == 1 && check.field == PlanField::LumpAmount));
            item->setData(Qt::BackgroundRole,
                          marked ? QVariant(MarkedPalette(palette()).base()) : QVariant());
            item->setToolTip(marked ? message : QString());
        }
    }
}

void PlannerWindow::ShowPlan(std::shared_ptr<const LoanPlan> plan, const QString& failure)
{
    Widgets& w = *w_;
    plan_ = std::move(plan);
    w.model->SetPlan(plan_);
    w.balanceChart->SetPlan(plan_);
    w.yearlyChart->SetPlan(plan_);
    for (QAction* action : {w.exportCsv, w.print, w.printPreview})
        action->setEnabled(plan_ != nullptr);
    for (QPushButton* button : {w.exportButton, w.printButton, w.previewButton})
        button->setEnabled(plan_ != nullptr);
    if (plan_)
        w.status->clear();
    else if (!failure.isEmpty())
        w.status->setText(failure);
    else if (check_.field != PlanField::None)
        w.status->setText(QStringLiteral("Correct the marked entry to see the plan."));
    QPalette statusPalette = w.status->palette();
    statusPalette.setColor(QPalette::WindowText, MessageColour(palette()));
    w.status->setPalette(statusPalette);
    w.status->setVisible(!w.status->text().isEmpty());
    ShowComparison();
    SizeScheduleColumns();
}

void PlannerWindow::ShowComparison()
{
    Widgets& w = *w_;
    QSet<QString> shown;
    if (plan_) {
        for (const ComparisonRow& row : ComparisonRows(*plan_, separators_)) {
            const Widgets::Line& line = w.comparison[row.key];
            line.label->setText(row.label);
            line.base->setText(row.base);
            line.plan->setText(row.plan);
            shown.insert(row.key);
        }
        const PlanSummary& summary = plan_->Summary();
        w.timeSaved->setText(summary.paymentsSaved == 0
                                 ? QStringLiteral("none")
                                 : DurationText(summary.paymentsSaved, std::max(1, plan_->Inputs().perYear / 12)));
        w.paymentsSaved->setText(summary.paymentsSaved == 1
                                     ? QStringLiteral("1 payment fewer")
                                     : QStringLiteral("%1 payments fewer").arg(summary.paymentsSaved));
        w.interestSaved->setText(MoneyText(plan_->Summary().interestSaved, separators_));
    } else {
        w.timeSaved->setText(QStringLiteral("–"));
        w.paymentsSaved->clear();
        w.interestSaved->setText(QStringLiteral("–"));
    }
    for (auto it = w.comparison.begin(); it != w.comparison.end(); ++it) {
        const bool visible = shown.contains(it.key())
            || (!plan_ && (it.key() == QLatin1String("RegularPayment")
                           || it.key() == QLatin1String("Payments")
                           || it.key() == QLatin1String("TotalInterest")));
        if (!plan_) {
            it->base->setText(QStringLiteral("–"));
            it->plan->setText(QStringLiteral("–"));
            if (it->label->text().isEmpty())
                it->label->setText(it.key() == QLatin1String("RegularPayment") ? QStringLiteral("Regular payment")
                                   : it.key() == QLatin1String("Payments") ? QStringLiteral("Number of payments")
                                                                           : QStringLiteral("Total interest"));
        }
        it->label->setVisible(visible);
        it->base->setVisible(visible);
        it->plan->setVisible(visible);
    }
}

void PlannerWindow::SizeScheduleColumns()
{
    Widgets& w = *w_;
    // Widths from the widest texts a column can hold, never from its million rows.
    const QFontMetrics metrics(w.schedule->font());
    QFont bold = w.schedule->font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    double widest = 1e6;
    if (plan_)
        widest = std::max({widest, AmountOf(plan_->Summary().totalPaid), plan_->Inputs().principal});
    const int amount = boldMetrics.horizontalAdvance(MoneyText(widest, separators_)) + 24;
    QHeaderView* header = w.schedule->horizontalHeader();
    for (int column = 0; column < PlanTableModel::ColumnCount; ++column) {
        int width = amount;
        if (column == PlanTableModel::PeriodColumn)
            width = boldMetrics.horizontalAdvance(QStringLiteral("Loan year 00000")) + 16;
        else if (column == PlanTableModel::DateColumn)
            width = boldMetrics.horizontalAdvance(QStringLiteral("00000-00")) + 24;
        width = std::max(width, header->fontMetrics().horizontalAdvance(
                                    PlanTableModel::ColumnTitle(column)) + 24);
        header->resizeSection(column, width);
    }
    w.schedule->setColumnHidden(PlanTableModel::DateColumn, !plan_ || !plan_->Inputs().start);
}

void PlannerWindow::AddLump()
{
    Widgets& w = *w_;
    const int row = w.lumps->rowCount();
    {
        const QSignalBlocker blocker(w.lumps);
        w.lumps->insertRow(row);
        w.lumps->setItem(row, 0, new QTableWidgetItem);
        w.lumps->setItem(row, 1, new QTableWidgetItem);
        for (int column = 0; column < 2; ++column)
            w.lumps->item(row, column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    w.lumps->setCurrentCell(row, 0);
    w.lumps->editItem(w.lumps->item(row, 0));
}

void PlannerWindow::RemoveLump()
{
    Widgets& w = *w_;
    QList<int> rows;
    for (const QModelIndex& index : w.lumps->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty() && w.lumps->currentRow() >= 0)
        rows << w.lumps->currentRow();
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        w.lumps->removeRow(row);
    EntriesChanged();
}

void PlannerWindow::ExportCsv()
{
    // Results typed a moment ago are worked out before they are written.
    if (w_->recompute->isActive())
        Recompute();
    if (!plan_)
        return;
    QString fileName = QDir::current().filePath(QStringLiteral("loan-plan.csv"));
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
        printer_->setDocName(QStringLiteral("Loan plan"));
    }
    return *printer_;
}

void PlannerWindow::PrintTo(QPrinter& printer)
{
    // A long schedule shows its progress after half a second, with Cancel.
    LongWork work(this, QStringLiteral("Printing the loan plan..."));
    PrintPlan(printer, *w_->model, separators_,
              [&](int done, int total) { return work.Step(done, total); });
}

void PlannerWindow::Print()
{
    if (w_->recompute->isActive())
        Recompute();
    if (!plan_)
        return;
    QPrinter& printer = Printer();
    if (!dialogs_.confirmPrint(this, printer))
        return;
    PrintTo(printer);
}

void PlannerWindow::PrintPreview()
{
    if (w_->recompute->isActive())
        Recompute();
    if (!plan_)
        return;
    QPrintPreviewDialog dialog(&Printer(), this);
    dialog.setObjectName(QStringLiteral("printPreviewDialog"));
    dialog.setWindowTitle(QStringLiteral("Print Preview - Loan Planner"));
    dialog.resize(900, 1000);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) {
        RunReportingFailures([this, printer] { PrintTo(*printer); });
    });
    dialogs_.runPreview(dialog);
}

void PlannerWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        ColourSavings();
        ShowCheck(check_);
    }
}

void PlannerWindow::ColourSavings()
{
    // The savings stand out in the plan's colour of the charts: the palette's highlight,
    // made lighter where a dark theme's highlight would be too deep to read.
    const QColor accent = ChartColours::FromPalette(palette()).plan;
    for (QLabel* value : {w_->timeSaved, w_->interestSaved}) {
        QPalette coloured = value->palette();
        coloured.setColor(QPalette::WindowText, accent);
        value->setPalette(coloured);
    }
}

} // namespace tarvello::ui
