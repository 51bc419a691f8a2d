/*
 * Builds a fixed set of labels once and then rewrites them for whichever plan is given, so that
 * showing a plan creates no widgets. The labels of a figure are found by its key in lines_, so the
 * keys used to build the table must cover those of the rows shown later. New texts and resizes
 * both lead to ArrangeFigures, which puts the savings beside or below the figures. Colours follow
 * the palette through changeEvent, while SetOutOfDate dims by disabling labels; the two work
 * together because Colour leaves the disabled colours alone.
 */
#include "ui/planner/plan_comparison_panel.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/planner/plan_charts.h"
#include "ui/planner/plan_fields.h"
#include "ui/planner/plan_text.h"

namespace tarvello::ui {

namespace {

// Text halfway between the panel's text and its background: quieter than the figures,
// readable on light and dark palettes alike.
QColor QuietText(const QPalette& palette)
{
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    // The weight of the background in the mix. Black text on white gives 0 × 0.65 + 1 × 0.35 =
    // 0.35 in each channel, a dark grey; white on black gives 0.65, a light grey.
    const double share = 0.35;
    return QColor::fromRgbF(float(text.redF() * (1 - share) + base.redF() * share),
                            float(text.greenF() * (1 - share) + base.greenF() * share),
                            float(text.blueF() * (1 - share) + base.blueF() * share));
}

// A label that wraps but asks for no height-for-width layout, and keeps a fixed room of
// `lines` lines whether it holds text or not.
void KeepRoom(QLabel* label, int lines)
{
    label->setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(false);
    label->setSizePolicy(policy);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The height is taken from the font the label has now, so the font must be set before the
    // call. With a line spacing of 20 pixels, two lines give 42.
    label->setFixedHeight(label->fontMetrics().lineSpacing() * lines + 2);
}

} // namespace

// The order of the steps matters: the builders use large_, and Colour and ShowPlan at the end
// touch labels that the steps before them create.
PlanComparisonPanel::PlanComparisonPanel(const NumberSeparators& separators, QWidget* parent)
    : QFrame(parent), separators_(separators)
{
    setObjectName(QStringLiteral("comparisonPanel"));
    setAccessibleName(tr("Comparison without and with the plan"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // Base and Text are also the pair that QuietText mixes for the headings, so the two must stay
    // in step.
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);

    large_ = font();
    large_.setPointSizeF(large_.pointSizeF() * 1.35);

    auto* layout = new QVBoxLayout(this);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("statusMessage"));
    status_->setFont(large_);
    KeepRoom(status_, 2);
    layout->addWidget(status_);

    // The figures, and beside them (below them where the panel is narrow) what the plan
    // saves.
    figures_ = new QBoxLayout(QBoxLayout::LeftToRight);
    layout->addLayout(figures_);
    grid_ = new QWidget;
    grid_->setObjectName(QStringLiteral("comparisonFigures"));
    BuildFigures(grid_);
    savings_ = new QWidget;
    savings_->setObjectName(QStringLiteral("comparisonSavings"));
    BuildSavings(savings_);
    figures_->addWidget(grid_);
    // ArrangeFigures counts this gap of 32 in the width it needs; the two numbers must change
    // together.
    figures_->addSpacing(32);
    // The savings take the spare width, and the figures keep to the width they need.
    figures_->addWidget(savings_, 1);

    notes_ = new QLabel;
    notes_->setObjectName(QStringLiteral("planNotes"));
    KeepRoom(notes_, 2);
    layout->addWidget(notes_);

    Colour();
    ShowPlan(nullptr);
}

// Lays out row 0 for the headings and one row per key below it: the caption in column 0, the
// figure without the plan in 1 and with it in 2. The labels stay without text until ShowPlan fills
// them.
void PlanComparisonPanel::BuildFigures(QWidget* box)
{
    QFont largeBold = large_;
    largeBold.setBold(true);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(2);
    for (const QString& text : {WithoutPlanHeading(), WithPlanHeading()}) {
        auto* heading = new QLabel(text);
        heading->setFont(large_);
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The column comes from the headings made so far: 0 + 1 for the first and 1 + 1 for the
        // second, which leaves column 0 to the captions.
        grid->addWidget(heading, 0, int(headings_.size()) + 1);
        headings_ << heading;
    }
    int row = 1;
    for (const QString& key : ComparisonKeys()) {
        Line line;
        line.label = new QLabel;
        line.label->setFont(large_);
        line.base = new QLabel;
        line.base->setObjectName(QStringLiteral("base") + key);
        line.base->setFont(large_);
        line.plan = new QLabel;
        line.plan->setObjectName(QStringLiteral("plan") + key);
        line.plan->setFont(largeBold);
        for (QLabel* value : {line.base, line.plan}) {
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            // These are the labels SetOutOfDate dims. Captions and headings are left out, as they
            // hold true for an outdated plan too.
            figureLabels_ << value;
        }
        grid->addWidget(line.label, row, 0);
        grid->addWidget(line.base, row, 1);
        grid->addWidget(line.plan, row, 2);
        lines_.insert(key, line);
        ++row;
    }
    // row is now one past the last line. The stretch there takes the spare height, so the lines
    // stay together at the top when the savings beside them are taller.
    grid->setRowStretch(row, 1);
}

void PlanComparisonPanel::BuildSavings(QWidget* box)
{
    // What the plan saves, in time and in interest.
    QFont huge = font();
    // From a 10 point font this makes 18 points, against 13.5 for large_.
    huge.setPointSizeF(huge.pointSizeF() * 1.8);
    huge.setBold(true);
    auto* savedTime = new QLabel(tr("Time saved"));
    savedTime->setFont(large_);
    auto* savedInterest = new QLabel(tr("Interest saved"));
    savedInterest->setFont(large_);
    timeSaved_ = new QLabel;
    timeSaved_->setObjectName(QStringLiteral("timeSaved"));
    paymentsSaved_ = new QLabel;
    paymentsSaved_->setObjectName(QStringLiteral("paymentsSaved"));
    paymentsSaved_->setFont(large_);
    paymentsSaved_->setWordWrap(true);
    interestSaved_ = new QLabel;
    interestSaved_->setObjectName(QStringLiteral("interestSaved"));
    for (QLabel* value : {timeSaved_, interestSaved_}) {
        value->setFont(huge);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        figureLabels_ << value;
    }
    // Set in large_ rather than the huge type, so it is not in the loop above, but it is dimmed
    // with the other figures.
    figureLabels_ << paymentsSaved_;
    auto* savings = new QVBoxLayout(box);
    savings->setContentsMargins(0, 0, 0, 0);
    savings->setSpacing(2);
    savings->addWidget(savedTime);
    savings->addWidget(timeSaved_);
    savings->addWidget(paymentsSaved_);
    savings->addSpacing(8);
    savings->addWidget(savedInterest);
    savings->addWidget(interestSaved_);
    savings->addStretch();
}

void PlanComparisonPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    ArrangeFigures();
}

QSize PlanComparisonPanel::minimumSizeHint() const
{
    // As narrow as the figures above the savings: the panel takes what width it is given
    // and arranges itself to it.
    QSize size = QFrame::minimumSizeHint();
    // The hint can be asked for while the constructor is still at work; until both blocks exist
    // the frame's own hint has to do.
    if (grid_ == nullptr || savings_ == nullptr || layout() == nullptr)
        return size;
    const QMargins margins = contentsMargins() + layout()->contentsMargins();
    // With figures 300 wide, savings 200 and margins of 20 in all, this gives 320. The layout's
    // own hint while the two stand side by side would be about 552, and the panel could then not
    // become narrow enough to change over.
    size.setWidth(std::max(grid_->minimumSizeHint().width(), savings_->minimumSizeHint().width())
                  + margins.left() + margins.right());
    return size;
}

void PlanComparisonPanel::ArrangeFigures()
{
    if (grid_ == nullptr || savings_ == nullptr)
        return;
    // The savings stand beside the figures where both fit, else below them: a panel never
    // asks for more width than the window has.
    const QMargins margins = contentsMargins() + layout()->contentsMargins();
    // With the same widths 300 + 32 + 200 + 20 = 552: a panel 552 wide keeps the savings beside
    // the figures, one of 551 puts them below.
    const int beside = grid_->minimumSizeHint().width() + 32 + savings_->minimumSizeHint().width()
                     + margins.left() + margins.right();
    const auto direction = width() >= beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (figures_->direction() != direction)
        figures_->setDirection(direction);
}

// Reads the plan during the call and keeps no pointer to it, so the caller may drop it afterwards.
void PlanComparisonPanel::ShowPlan(const LoanPlan* plan)
{
    const QList<ComparisonRow> rows = plan ? ComparisonRows(*plan, separators_) : EmptyComparisonRows();
    QSet<QString> shown;
    for (const ComparisonRow& row : rows) {
        // The key must be one that BuildFigures went through: for an unknown key the hash would
        // add a Line whose label pointers are null.
        const Line& line = lines_[row.key];
        line.label->setText(row.label);
        line.base->setText(row.base);
        line.plan->setText(row.plan);
        shown.insert(row.key);
    }
    // Lines without a row in this plan are hidden, not removed, so that a later plan can bring
    // them back.
    for (auto it = lines_.begin(); it != lines_.end(); ++it) {
        const bool visible = shown.contains(it.key());
        it->label->setVisible(visible);
        it->base->setVisible(visible);
        it->plan->setVisible(visible);
    }
    if (plan) {
        const TimeSaved saved = TimeSavedParts(*plan);
        timeSaved_->setText(saved.time);
        paymentsSaved_->setText(saved.payments);
        interestSaved_->setText(MoneyText(plan->Summary().interestSaved, separators_));
    } else {
        timeSaved_->setText(QStringLiteral("–"));
        paymentsSaved_->clear();
        interestSaved_->setText(QStringLiteral("–"));
    }
    // New lines and figures may no longer fit beside the savings.
    ArrangeFigures();
}

void PlanComparisonPanel::SetOutOfDate(bool outOfDate)
{
    // Disabled labels are drawn in the palette's dimmed text.
    for (QLabel* figure : figureLabels_)
        figure->setEnabled(!outOfDate);
    // Keeps the state on the widget as a dynamic property, where it can be read from outside the
    // class.
    setProperty("outOfDate", outOfDate);
}

void PlanComparisonPanel::SetStatus(const QString& text)
{
    status_->setText(text);
}

void PlanComparisonPanel::SetNotes(const QString& text)
{
    notes_->setText(text);
}

void PlanComparisonPanel::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // A palette change can arrive during construction. notes_ is created after the headings and
    // the savings, so once it exists the other labels Colour uses exist too.
    if (event->type() == QEvent::PaletteChange && status_ != nullptr && notes_ != nullptr)
        Colour();
}

// Setting a label's palette reports the change to that label and not to the panel, so changeEvent
// does not lead back here.
void PlanComparisonPanel::Colour()
{
    // The headings in a quieter text colour; the savings in the plan's colour of the
    // charts (the palette's highlight, made lighter where a dark theme's is too deep);
    // messages in red.
    const QPalette& own = palette();
    const auto paint = [](QLabel* label, QPalette::ColorRole role, const QColor& colour) {
        QPalette coloured = label->palette();
        // Only the active and inactive colours are replaced. The disabled group keeps the
        // palette's dimmed text, which SetOutOfDate relies on.
        coloured.setColor(QPalette::Active, role, colour);
        coloured.setColor(QPalette::Inactive, role, colour);
        label->setPalette(coloured);
        label->setForegroundRole(role);
    };
    for (QLabel* heading : headings_)
        paint(heading, QPalette::WindowText, QuietText(own));
    const QColor accent = ChartColours::FromPalette(own).plan;
    for (QLabel* value : {timeSaved_, interestSaved_})
        paint(value, QPalette::WindowText, accent);
    for (QLabel* message : {status_, notes_})
        paint(message, QPalette::WindowText, MessageColour(own));
}

} // namespace tarvello::ui
