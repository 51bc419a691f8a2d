#include "ui/planner/plan_charts.h"

#include <QCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPalette>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "ui/failure_report.h"
#include "ui/planner/plan_text.h"

namespace tarvello::ui {

namespace {

QColor Mix(const QColor& a, const QColor& b, double share)
{
    return QColor::fromRgbF(float(a.redF() * (1 - share) + b.redF() * share),
                            float(a.greenF() * (1 - share) + b.greenF() * share),
                            float(a.blueF() * (1 - share) + b.blueF() * share));
}

int PeriodsPerYear(const LoanPlan& plan)
{
    return std::max(1, plan.Inputs().perYear);
}

// The chart's x of the start of the loan: 0 (years of the loan), or the calendar year
// with the first payment's month (and day) as its fraction.
double StartX(const LoanPlan& plan)
{
    const auto& start = plan.Inputs().start;
    if (!start)
        return 0.0;
    return start->year + (start->month - 1) / 12.0 + std::max(0, start->day - 1) / 372.0;
}

// The x after a number of payments.
double XAfter(const LoanPlan& plan, std::int64_t payments)
{
    return StartX(plan) + double(payments) / PeriodsPerYear(plan);
}

// A step between ticks of 1, 2 or 5 times a power of ten that gives at most about
// eight ticks over the span.
double TickStep(double span)
{
    double step = 1;
    while (span / step > 8) {
        if (span / (step * 2) <= 8)
            return step * 2;
        if (span / (step * 5) <= 8)
            return step * 5;
        step *= 10;
    }
    return step;
}

void StyleAxis(QAbstractAxis* axis, const ChartColours& colours)
{
    axis->setLabelsColor(colours.text);
    axis->setTitleBrush(colours.text);
    axis->setLinePenColor(colours.grid);
    axis->setGridLineColor(colours.grid);
    axis->setShadesVisible(false);
}

void StyleChart(QChart* chart, const ChartColours& colours)
{
    chart->setBackgroundBrush(colours.background);
    chart->setBackgroundRoundness(0);
    chart->setTitleBrush(colours.text);
    chart->legend()->setLabelColor(colours.text);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // A name cut short for want of room shows whole under the pointer.
    chart->legend()->setShowToolTips(true);
    chart->setMargins(QMargins(4, 4, 4, 4));
}

struct YearBucket {
    int first = 0, last = 0;   // indexes into the years
    double interest = 0, principal = 0;
};

std::vector<YearBucket> YearBuckets(const LoanPlan& plan)
{
    const auto& years = plan.Years();
    const int count = static_cast<int>(years.size());
    const int size = std::max(1, (count + kMaxYearBars - 1) / kMaxYearBars);
    std::vector<YearBucket> buckets;
    for (int first = 0; first < count; first += size) {
        YearBucket bucket{first, std::min(count, first + size) - 1, 0, 0};
        for (int y = bucket.first; y <= bucket.last; ++y) {
            bucket.interest += AmountOf(years[std::size_t(y)].interest);
            bucket.principal += AmountOf(years[std::size_t(y)].principal);
        }
        buckets.push_back(bucket);
    }
    return buckets;
}

QString BucketLabel(const LoanPlan& plan, const YearBucket& bucket)
{
    const auto& years = plan.Years();
    const int first = years[std::size_t(bucket.first)].year;
    const int last = years[std::size_t(bucket.last)].year;
    return first == last ? QString::number(first) : QStringLiteral("%1–%2").arg(first).arg(last);
}

} // namespace

// An axis of amounts from 0 past the highest, its labels whole amounts with the
// window's thousands separator ("250,000"), at 1, 2 or 5 times a power of ten apart.
QCategoryAxis* NewAmountAxis(double highest, const NumberSeparators& separators)
{
    double step = 1;
    while (highest / step > 6) {
        if (highest / (step * 2) <= 6) {
            step *= 2;
            break;
        }
        if (highest / (step * 5) <= 6) {
            step *= 5;
            break;
        }
        step *= 10;
    }
    const double top = std::max(step, std::ceil(highest / step) * step);
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setStartValue(0);
    for (int tick = 0; tick * step <= top + step / 2; ++tick) {
        QString label = MoneyText(tick * step, separators);
        label.chop(3);  // the decimal separator and the cents
        axis->append(label, tick * step);
    }
    axis->setRange(0, top);
    axis->setTruncateLabels(false);
    return axis;
}

ChartColours ChartColours::FromPalette(const QPalette& palette)
{
    ChartColours colours;
    colours.background = palette.color(QPalette::Base);
    colours.text = palette.color(QPalette::Text);
    const bool dark = colours.background.lightnessF() < 0.5;
    colours.grid = Mix(colours.background, colours.text, dark ? 0.25 : 0.18);
    colours.base = Mix(colours.background, colours.text, 0.55);
    colours.plan = palette.color(QPalette::Highlight);
    // On a dark background the highlight can be too deep to read as a thin line.
    if (dark && colours.plan.lightnessF() < 0.55)
        colours.plan = colours.plan.lighter(150);
    colours.principal = colours.plan;
    // The interest's colour is the principal's opposite in hue, as light as the theme
    // needs.
    const int hue = (std::max(0, colours.plan.hslHue()) + 180) % 360;
    colours.interest = QColor::fromHsl(hue, 190, dark ? 150 : 115);
    return colours;
}

ChartColours ChartColours::ForPaper()
{
    QPalette paper;
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    paper.setColor(QPalette::Highlight, QColor(0x1f, 0x5f, 0xbf));
    return FromPalette(paper);
}

namespace {

// The balance owed of the base schedule at the end of each year; nullptr for a plan
// without changes. Raises highest to its highest balance, and sets lastPeriod.
QLineSeries* NewBaseBalanceLine(const LoanPlan& plan, const ChartColours& colours,
                                double& highest, std::int32_t& lastPeriod)
{
    if (!plan.HasChanges())
        return nullptr;
    auto* base = new QLineSeries;
    base->setName(QCoreApplication::translate("PlanCharts", "Without extra payments"));
    base->setPen(QPen(colours.base, 2, Qt::DashLine));
    QList<QPointF> points;
    points.append({StartX(plan), plan.Inputs().principal});
    for (const PlanYear& year : plan.BaseYears()) {
        points.append({XAfter(plan, year.lastPeriod), year.balance});
        highest = std::max(highest, year.balance);
        lastPeriod = year.lastPeriod;
    }
    base->replace(points);
    return base;
}

// The plan's balance owed, sampled evenly to at most kMaxBalancePoints points. Raises
// highest to its highest balance: a balance that grows (a payment that no longer covers
// the interest) stays on the chart.
QLineSeries* NewPlanBalanceLine(const LoanPlan& plan, const ChartColours& colours, double& highest)
{
    auto* line = new QLineSeries;
    line->setName(plan.HasChanges() ? WithPlanHeading()
                                    : QCoreApplication::translate("PlanCharts", "Balance"));
    line->setPen(QPen(colours.plan, 2.5));
    const std::int32_t rows = plan.RowCount();
    const std::int32_t step = std::max<std::int32_t>(1, (rows + kMaxBalancePoints - 1) / kMaxBalancePoints);
    QList<QPointF> points;
    points.reserve(rows / step + 2);
    points.append({StartX(plan), plan.Inputs().principal});
    for (std::int32_t i = step - 1; i < rows; i += step)
        points.append({XAfter(plan, i + 1), plan.Row(i).balance});
    if (rows > 0 && (rows % step) != 0)
        points.append({XAfter(plan, rows), plan.Row(rows - 1).balance});
    for (const QPointF& point : points)
        highest = std::max(highest, point.y());
    line->replace(points);
    return line;
}

// The rate changes and the end of the term, as upright lines across the chart, each
// kind named once in the legend.
void AddBalanceMarks(QChart* chart, const LoanPlan& plan, const ChartColours& colours,
                     QAbstractAxis* axisX, QValueAxis* axisY)
{
    const double top = axisY->max();
    const auto mark = [&](double x, const QString& name, const QPen& pen, bool named) {
        auto* upright = new QLineSeries;
        upright->setName(name);
        upright->setPen(pen);
        upright->append(x, 0);
        upright->append(x, top);
        chart->addSeries(upright);
        upright->attachAxis(axisX);
        upright->attachAxis(axisY);
        if (!named) {
            for (QLegendMarker* marker : chart->legend()->markers(upright))
                marker->setVisible(false);
        }
    };
    const std::int32_t rows = plan.RowCount();
    bool first = true;
    for (const RateChange& change : plan.Inputs().rateChanges) {
        if (change.period > rows)
            continue;
        mark(XAfter(plan, change.period - 1), QCoreApplication::translate("PlanCharts", "Rate change"),
             QPen(colours.interest, 1.5, Qt::DotLine), first);
        first = false;
    }
    if (const auto& termEnd = plan.Summary().termEnd; termEnd && termEnd->period <= rows)
        mark(XAfter(plan, termEnd->period), QCoreApplication::translate("PlanCharts", "End of term"),
             QPen(colours.text, 1.5, Qt::DashDotLine), true);
}

// The time axis from the first payment to the last of either schedule, its ticks at
// round years.
void SetTimeRange(QValueAxis* axisX, const LoanPlan& plan, std::int32_t lastBasePeriod)
{
    const double x0 = StartX(plan);
    const double x1 = XAfter(plan, std::max<std::int64_t>({plan.RowCount(), lastBasePeriod, 1}));
    const double step = TickStep(x1 - x0);
    // From the start month itself when ticks are years apart; from the tick before it
    // otherwise, so short loans start at a round year.
    axisX->setRange(step <= 5 ? std::floor(x0 / step) * step : x0, x1);
    axisX->setTickType(QValueAxis::TicksDynamic);
    axisX->setTickAnchor(std::floor(x0 / step) * step);
    axisX->setTickInterval(step);
}

} // namespace

QChart* NewBalanceChart(const LoanPlan& plan, const ChartColours& colours,
                        const NumberSeparators& separators)
{
    auto* chart = new QChart;
    StyleChart(chart, colours);
    chart->setTitle(QCoreApplication::translate("PlanCharts", "Balance owed"));

    double highest = plan.Inputs().principal;
    std::int32_t lastBasePeriod = 0;
    QLineSeries* base = NewBaseBalanceLine(plan, colours, highest, lastBasePeriod);
    QLineSeries* line = NewPlanBalanceLine(plan, colours, highest);

    auto* axisX = new QValueAxis;
    QCategoryAxis* axisY = NewAmountAxis(highest > 0 ? highest : 1, separators);
    axisX->setTitleText(plan.Inputs().start
                            ? QCoreApplication::translate("PlanCharts", "Year", "chart axis")
                            : QCoreApplication::translate("PlanCharts", "Years of the loan"));
    axisX->setLabelFormat(QStringLiteral("%.0f"));
    StyleAxis(axisX, colours);
    StyleAxis(axisY, colours);
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    for (QLineSeries* series : {base, line}) {
        if (series == nullptr)
            continue;
        chart->addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
    }
    AddBalanceMarks(chart, plan, colours, axisX, axisY);
    SetTimeRange(axisX, plan, lastBasePeriod);
    return chart;
}

QChart* NewYearlyChart(const LoanPlan& plan, const ChartColours& colours,
                       const NumberSeparators& separators)
{
    auto* chart = new QChart;
    StyleChart(chart, colours);
    chart->setTitle(QCoreApplication::translate("PlanCharts", "Interest and principal paid each year"));

    auto* interest = new QBarSet(QCoreApplication::translate("PlanCharts", "Interest"));
    auto* principal = new QBarSet(
        QCoreApplication::translate("PlanCharts", "Principal", "the part of the payments that repays the loan"));
    interest->setColor(colours.interest);
    interest->setBorderColor(colours.interest);
    principal->setColor(colours.principal);
    principal->setBorderColor(colours.principal);
    QStringList categories;
    double highest = 0;
    for (const YearBucket& bucket : YearBuckets(plan)) {
        interest->append(bucket.interest);
        principal->append(bucket.principal);
        categories << BucketLabel(plan, bucket);
        highest = std::max(highest, bucket.interest + bucket.principal);
    }
    auto* series = new QStackedBarSeries;
    series->append(interest);
    series->append(principal);
    series->setBarWidth(0.8);
    chart->addSeries(series);

    // The bars stand at 0, 1, 2, ...; a label under every bar, or under every second,
    // fifth, tenth... one when they would crowd each other. Six four-digit years fit
    // under the narrowest chart the window gives; more run into one another.
    auto* axisX = new QCategoryAxis;
    axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int bars = static_cast<int>(categories.size());
    int every = 1;
    for (int step : {1, 2, 5, 10, 20, 50}) {
        every = step;
        if (bars / step <= 6)
            break;
    }
    for (int bar = 0; bar < bars; bar += every)
        axisX->append(categories[bar], bar);
    axisX->setRange(-0.5, std::max(0, bars - 1) + 0.5);
    axisX->setTitleText(plan.Inputs().start
                            ? QCoreApplication::translate("PlanCharts", "Year", "chart axis")
                            : QCoreApplication::translate("PlanCharts", "Year of the loan"));
    axisX->setTruncateLabels(false);
    auto* axisY = NewAmountAxis(highest > 0 ? highest : 1, separators);
    StyleAxis(axisX, colours);
    StyleAxis(axisY, colours);
    axisX->setGridLineVisible(false);
    // Ranges of years are long labels: they stand upright.
    if (!categories.isEmpty() && categories.front().contains(QChar(0x2013)))
        axisX->setLabelsAngle(-90);
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    return chart;
}

PlanChartView::PlanChartView(Kind kind, const NumberSeparators& separators, QWidget* parent)
    : QChartView(parent), kind_(kind), separators_(separators)
{
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    Rebuild();
}

void PlanChartView::SetPlan(std::shared_ptr<const LoanPlan> plan)
{
    plan_ = std::move(plan);
    Rebuild();
}

void PlanChartView::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        Rebuild();
}

void PlanChartView::Rebuild()
{
    const ChartColours colours = ChartColours::FromPalette(palette());
    QChart* old = chart();
    QChart* fresh = nullptr;
    if (plan_) {
        fresh = kind_ == Kind::Balance ? NewBalanceChart(*plan_, colours, separators_)
                                       : NewYearlyChart(*plan_, colours, separators_);
    } else {
        fresh = new QChart;
        StyleChart(fresh, colours);
        fresh->legend()->hide();
    }
    setBackgroundBrush(colours.background);
    setChart(fresh);
    delete old;

    if (!plan_)
        return;
    if (kind_ == Kind::Balance) {
        const auto series = fresh->series();
        for (QAbstractSeries* s : series) {
            auto* line = static_cast<QLineSeries*>(s);
            const bool base = plan_->HasChanges() && s == series.front();
            connect(line, &QLineSeries::hovered, this,
                    [this, base](const QPointF& point, bool state) {
                        RunReportingFailures([&] {
                            ShowTip(state ? BalanceTipAt(point.x(), base) : QString());
                        });
                    });
        }
    } else {
        auto* bars = static_cast<QStackedBarSeries*>(fresh->series().front());
        connect(bars, &QStackedBarSeries::hovered, this,
                [this](bool state, int index, QBarSet*) {
                    RunReportingFailures([&] { ShowTip(state ? YearTipAt(index) : QString()); });
                });
    }
}

void PlanChartView::ShowTip(const QString& text)
{
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), text, this);
}

QString PlanChartView::BalanceTipAt(double x, bool base) const
{
    if (!plan_)
        return {};
    const LoanPlan& plan = *plan_;
    const auto money = [&](auto value) { return MoneyText(value, separators_); };
    if (base) {
        // The base line has a point at the end of each year: the nearest one.
        const auto& years = plan.BaseYears();
        if (years.empty())
            return {};
        const PlanYear* best = &years.front();
        for (const PlanYear& year : years) {
            if (std::abs(XAfter(plan, year.lastPeriod) - x)
                < std::abs(XAfter(plan, best->lastPeriod) - x))
                best = &year;
        }
        //: %1 is a calendar year
        const QString when = plan.Inputs().start
            ? tr("End of %1").arg(best->year)
            : tr("End of loan year %1").arg(best->year);
        //: %1 is the end of a year ("End of 2031"), %2 a payment's number, %3 an amount
        return tr("%1 (payment %2)\nBalance without extra payments: %3")
            .arg(when).arg(best->lastPeriod).arg(money(best->balance));
    }
    const std::int64_t rows = plan.RowCount();
    std::int64_t done = std::llround((x - StartX(plan)) * PeriodsPerYear(plan));
    done = std::clamp<std::int64_t>(done, 0, rows);
    if (done == 0)
        return tr("Start\nBalance: %1").arg(money(plan.Inputs().principal));
    const auto index = static_cast<std::int32_t>(done - 1);
    const PlanRow row = plan.Row(index);
    QString when = tr("Payment %1").arg(done);
    if (const auto month = plan.RowDate(index))
        //: %1 is a payment's number, %2 its month
        when = tr("Payment %1 (%2)").arg(done).arg(MonthText(month));
    QString text = tr("%1\nBalance: %2\nInterest to date: %3")
                       .arg(when, money(row.balance), money(row.interestToDate));
    if (row.extra > 0)
        text += QLatin1Char('\n') + tr("Extra paid: %1").arg(money(row.extra));
    return text;
}

QString PlanChartView::YearTipAt(int bar) const
{
    if (!plan_)
        return {};
    const auto buckets = YearBuckets(*plan_);
    if (bar < 0 || bar >= int(buckets.size()))
        return {};
    const YearBucket& bucket = buckets[std::size_t(bar)];
    const QString label = plan_->Inputs().start ? BucketLabel(*plan_, bucket)
                                                : tr("Loan year %1").arg(BucketLabel(*plan_, bucket));
    return tr("%1\nInterest: %2\nPrincipal: %3")
        .arg(label, MoneyText(bucket.interest, separators_),
             MoneyText(bucket.principal, separators_));
}

} // namespace tarvello::ui
