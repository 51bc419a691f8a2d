/*
 * Compares loan plans side by side: a table of figures with the best value of a line marked, the
 * same figures as CSV, a chart of the balances and a printed page. CompareLines is the common
 * source: the CSV and the printed table both take their lines from it, so a line added there
 * reaches both. Each line goes through MakeLine, which asks a function for a plan's figure and
 * marks the best by a hidden number where lower is better. A plan without figures keeps its
 * column, so a cell's index is the plan's index throughout. The printed page draws the table first
 * and puts the chart in the height left.
 */
#include "ui/planner/plan_comparison.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QPrinter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/failures.h"
#include "ui/fonts.h"
#include "ui/planner/plan_charts.h"
#include "ui/print/printer_text_stream.h"

namespace tarvello::ui {

namespace {

// Stands in the shown text only; the plain text of such a cell stays empty, so the CSV gets an
// empty field and no dash.
const QString kNone = QStringLiteral("–");

// The texts of this file are translated in the context "PlanComparison"; the CSV keeps
// their English source.
QString Translated(const char* text)
{
    return QCoreApplication::translate("PlanComparison", text);
}

// Uses a decimal point and no thousands separator whatever the window uses, so the plain amounts
// do not vary with the user's settings.
QString PlainCents(Cents cents)
{
    return QString::fromStdString(FormatCents(cents, '.'));
}

QString DateText(const PlanDate& date)
{
    return QString::fromStdString(FormatPlanDate(date));
}

// The time from the first payment to the last: "25 years", "9 years 4 months"; in the
// user's language (as it reads in "after %1"), or in English for the CSV.
QString TimeText(std::int32_t payments, std::int32_t perYear, bool english)
{
    // Rounds to whole months: 243 payments at 26 a year are 112.15 months, so 112, which reads "9
    // years 4 months". The max keeps a frequency of 0 from dividing by zero.
    const long long months = std::llround(double(payments) * 12.0 / std::max(1, perYear));
    const long long years = months / 12;
    const long long rest = months % 12;
    struct Marked {
        const char* source;
        const char* comment;
    };
    // The comment is part of the key a translation is looked up by, so it must be the same here as
    // in the QT_TRANSLATE_NOOP3 mark. Singular and plural have whole texts of their own, so a
    // translation can inflect each one.
    const auto text = [english](const Marked& marked) {
        return english ? QString::fromUtf8(marked.source)
                       : QCoreApplication::translate("PlanComparison", marked.source, marked.comment);
    };
    // The cases run from the shortest time up, and each relies on those before it having returned:
    // the last one can take years as 2 or more and rest as not 0. No payments at all give "0
    // months".
    if (years == 0)
        return rest == 1 ? text(QT_TRANSLATE_NOOP3("PlanComparison", "1 month", "after 1 month"))
                         : text(QT_TRANSLATE_NOOP3("PlanComparison", "%1 months", "after %1 months"))
                               .arg(rest);
    if (rest == 0)
        return years == 1 ? text(QT_TRANSLATE_NOOP3("PlanComparison", "1 year", "after 1 year"))
                          : text(QT_TRANSLATE_NOOP3("PlanComparison", "%1 years", "after %1 years"))
                                .arg(years);
    if (years == 1)
        return rest == 1 ? text(QT_TRANSLATE_NOOP3("PlanComparison", "1 year 1 month",
                                                   "after 1 year 1 month"))
                         : text(QT_TRANSLATE_NOOP3("PlanComparison", "1 year %1 months",
                                                   "after 1 year %1 months"))
                               .arg(rest);
    return rest == 1 ? text(QT_TRANSLATE_NOOP3("PlanComparison", "%1 years 1 month",
                                               "after %1 years 1 month"))
                           .arg(years)
                     : text(QT_TRANSLATE_NOOP3("PlanComparison", "%1 years %2 months",
                                               "after %1 years %2 months"))
                           .arg(years)
                           .arg(rest);
}

// A figure of one plan and the number it is compared by; empty when the plan has none.
struct Figure {
    // The text is for the window and the page, plain for the CSV. An empty text is shown as the
    // dash.
    QString text, plain;
    // Used for ranking and never shown, so its unit is free as long as all plans of a line share
    // it. Empty also for a figure that is shown but must not be ranked.
    std::optional<double> order;  // lower is better
};

using FigureOf = std::function<Figure(const LoanPlan&)>;

// With higherIsBetter the order is negated, so that the search for the lowest still finds the
// best: savings of 5,000.00 and 3,000.00 become -500000 and -300000, and the first wins.
Figure MoneyFigure(Cents cents, const NumberSeparators& separators, bool higherIsBetter = false)
{
    return {CentsText(cents, separators), PlainCents(cents),
            higherIsBetter ? -double(cents) : double(cents)};
}

// label and bestTip: English texts marked for translation in "PlanComparison".
ComparisonLine MakeLine(const QString& key, const char* label, const char* bestTip,
                        const QList<ComparedPlan>& plans, const FigureOf& figureOf)
{
    // The English label is kept beside the translated one; callers whose label explains how the
    // line is compared replace it with a shorter csvLabel afterwards. bestTip may be empty, for a
    // line without a best, but not null, as its first character is read.
    ComparisonLine line{key, Translated(label), {}, QString::fromUtf8(label),
                        *bestTip != '\0' ? Translated(bestTip) : QString()};
    // Runs parallel to line.cells. A plan without figures adds an empty order too, or the marks
    // below would land in the wrong columns.
    QList<std::optional<double>> orders;
    for (const ComparedPlan& compared : plans) {
        Figure figure;
        if (compared.plan)
            figure = figureOf(*compared.plan);
        line.cells.append({figure.text.isEmpty() ? kNone : figure.text, figure.plain, false});
        orders.append(figure.order);
    }
    // The best is marked only where it tells something: two plans or more have a value,
    // and not all of them share the best one.
    std::optional<double> best;
    // Worked cases: orders 100, 90, 90 mark both 90s; 90, 90 mark nothing, as all share the best;
    // 90 and an empty one mark nothing, as there is no rival.
    int withValue = 0;
    for (const auto& order : orders) {
        if (!order)
            continue;
        ++withValue;
        if (!best || *order < *best)
            best = *order;
    }
    if (withValue < 2)
        return line;
    // Comparing doubles with == is sound here, because best is a copy of one of the orders and not
    // a computed value.
    int sharing = 0;
    for (const auto& order : orders)
        sharing += order && *order == *best ? 1 : 0;
    if (sharing == withValue)
        return line;
    for (int i = 0; i < orders.size(); ++i)
        line.cells[i].best = orders[i] && *orders[i] == *best;
    return line;
}

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: a plan named 5" fixed, new becomes "5"" fixed, new".
QString CsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    // Doubling comes before the outer quotes are added, or those would be doubled as well.
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The x of a plan's start: the calendar year with the first payment's month as its
// fraction, or 0 for years from the first payment.
double StartX(const LoanPlan& plan, bool calendar)
{
    // A first payment in July 2025 gives 2025 + 6 / 12 = 2025.5. The day is left out, so the start
    // can be up to a month off, too little to see on an axis of years.
    const auto& start = plan.Inputs().start;
    return calendar && start ? start->year + (start->month - 1) / 12.0 : 0.0;
}

// Four colours far apart in hue, starting from the palette's plan colour, and four dash
// patterns, so that the lines differ also without colour.
QColor LineColour(const ChartColours& colours, int index)
{
    if (index == 0)
        return colours.plan;
    if (index == 1)
        return colours.interest;
    // The third and fourth colours are the plan colour's hue turned by 90 and 270 degrees, half a
    // circle apart: hue 210 gives 300 and 120. They are lighter on a dark background and darker on
    // a light one, to stand out from it.
    const bool dark = colours.background.lightnessF() < 0.5;
    // hslHue is -1 for a grey, which has no hue; the max makes it 0, so the sum stays a valid hue.
    const int hue = (std::max(0, colours.plan.hslHue()) + (index == 2 ? 90 : 270)) % 360;
    return QColor::fromHsl(hue, 170, dark ? 160 : 100);
}

// Needs one style for each plan up to kMostComparedPlans. If that constant grows, the styles not
// listed become 0, which is Qt::NoPen, and those lines would not be drawn.
constexpr Qt::PenStyle kLineStyles[kMostComparedPlans] = {Qt::SolidLine, Qt::DashLine,
                                                          Qt::DotLine, Qt::DashDotLine};

} // namespace

// Groups the digits by inserting separators from the right, so an insertion does not shift the
// places still to come. 1234567.89 has its point at 7; separators go in at 4 and then at 1, giving
// 1,234,567.89.
QString CentsText(Cents cents, const NumberSeparators& separators)
{
    const std::string plain = FormatCents(cents, separators.decimal);
    QString text = QString::fromStdString(plain);
    if (separators.thousands == 0)
        return text;
    // Keeps a separator from following the minus: in -123456.00 one goes in at 4, and the next
    // place, 1, is no longer past the sign.
    const int sign = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Counts on FormatCents ending in a separator and two digits; with another number of decimals
    // the groups would be misplaced.
    const int point = text.size() - 3;
    for (int at = point - 3; at > sign; at -= 3)
        text.insert(at, QLatin1Char(separators.thousands));
    return text;
}

namespace {

// The payments a year of the plans with figures, when they all share one; 0 when they
// differ or there is no plan.
std::int32_t SharedFrequency(const QList<ComparedPlan>& plans)
{
    // 0 means that no plan with figures has been seen yet, so the first one sets the frequency and
    // the others are held against it.
    std::int32_t shared = 0;
    for (const ComparedPlan& compared : plans) {
        if (!compared.plan)
            continue;
        const std::int32_t perYear = compared.plan->Inputs().perYear;
        if (shared != 0 && shared != perYear)
            return 0;
        shared = perYear;
    }
    return shared;
}

// The regular payments, compared as they are when every plan is paid as often, else by
// what they come to in a year: a payment every two weeks of 290.80 is 7,560.80 a year, a
// monthly one of 581.60 is 6,979.20.
ComparisonLine RegularPaymentLine(const QList<ComparedPlan>& plans, const NumberSeparators& separators)
{
    // Also true when no plan has figures, since SharedFrequency gives 0 then too; the line has
    // nothing but dashes in that case.
    const bool yearly = SharedFrequency(plans) == 0;
    ComparisonLine line = MakeLine(
        QStringLiteral("RegularPayment"),
        yearly ? QT_TRANSLATE_NOOP("PlanComparison",
                                   "Regular payment (compared by the year: payment × payments a year)")
               : QT_TRANSLATE_NOOP("PlanComparison", "Regular payment"),
        yearly ? QT_TRANSLATE_NOOP("PlanComparison",
                                   "The least paid a year in regular payments of the plans")
               : QT_TRANSLATE_NOOP("PlanComparison", "The best regular payment of the plans"),
        plans, [&](const LoanPlan& plan) {
            Figure figure = MoneyFigure(AmountToCents(plan.Summary().regularPayment), separators);
            // Scales the order alone; the cell still shows the plan's own payment. 290.80 every
            // two weeks ranks as 29080 × 26 = 756080, behind 581.60 a month as 58160 × 12 =
            // 697920.
            if (yearly)
                *figure.order *= plan.Inputs().perYear;
            return figure;
        });
    // The CSV label stays the same whichever way the line is compared, so a reader of the file can
    // look for one fixed name.
    line.csvLabel = QStringLiteral("Regular payment");
    return line;
}

// The number of payments, shown but not compared: fewer payments of a monthly plan may
// end later than more payments every two weeks. Who is free of the loan first is the
// payoff's line.
ComparisonLine PaymentsLine(const QList<ComparedPlan>& plans)
{
    ComparisonLine line =
        MakeLine(QStringLiteral("Payments"),
                 QT_TRANSLATE_NOOP("PlanComparison", "Number of payments (not compared)"), "",
                 plans, [](const LoanPlan& plan) {
                     const std::int32_t payments = plan.Summary().payments;
                     // The empty order keeps MakeLine from counting any value, so no cell is
                     // marked.
                     return Figure{QString::number(payments), QString::number(payments), {}};
                 });
    line.csvLabel = QStringLiteral("Number of payments");
    return line;
}

// The payoff: the date of the last payment, or its time from the first payment when a
// plan has no first payment date. Dates are compared with dates and times with times; a
// mix is not compared.
ComparisonLine PayoffLine(const QList<ComparedPlan>& plans)
{
    // Has to be settled before the line is made, because both the label and whether a plan gets an
    // order depend on all the plans together.
    bool anyDate = false, anyTime = false;
    for (const ComparedPlan& compared : plans) {
        if (!compared.plan)
            continue;
        (compared.plan->Summary().payoffDate ? anyDate : anyTime) = true;
    }
    // Also true when no plan has figures; the label then speaks of the time, as there is no date.
    const bool comparable = !(anyDate && anyTime);
    const char* label = !comparable ? QT_TRANSLATE_NOOP("PlanComparison",
                                                        "Paid off (dates and times not compared)")
                      : anyDate     ? QT_TRANSLATE_NOOP("PlanComparison",
                                                        "Paid off (compared by the date)")
                                    : QT_TRANSLATE_NOOP("PlanComparison",
                                                        "Paid off (compared by the time it takes)");
    ComparisonLine line = MakeLine(
        QStringLiteral("PayoffDate"), label,
        QT_TRANSLATE_NOOP("PlanComparison", "The earliest payoff of the plans"), plans,
        [&](const LoanPlan& plan) {
            const PlanSummary& summary = plan.Summary();
            Figure figure;
            if (summary.payoffDate) {
                const PlanDate& date = *summary.payoffDate;
                figure.text = figure.plain = DateText(date);
                // Turns a date into one rising number. A factor of 32 leaves room for day 31, so
                // months never overlap: 31 December 2049 gives 787231 and 1 January 2050 gives
                // 787233.
                figure.order = (double(date.year) * 12 + date.month) * 32 + date.day;
            } else {
                const std::int32_t perYear = plan.Inputs().perYear;
                //: %1 is a time from the first payment, such as "25 years"
                figure.text = QCoreApplication::translate("PlanComparison", "after %1")
                                  .arg(TimeText(summary.payments, perYear, false));
                figure.plain =
                    QStringLiteral("after %1").arg(TimeText(summary.payments, perYear, true));
                // In years, so that plans with different frequencies rank fairly: 300 monthly
                // payments and 650 payments every two weeks both come to 25.
                figure.order = double(summary.payments) / std::max(1, perYear);
            }
            // The two orders have different scales, a date being near 787000 and a time near 25,
            // so in a mix the time would win each time.
            if (!comparable)
                figure.order.reset();
            return figure;
        });
    line.csvLabel = QStringLiteral("Paid off");
    return line;
}

} // namespace

// The order here is the order of the rows in the CSV and on the page. The separators change the
// shown texts, not the plain ones or the ranking.
QList<ComparisonLine> CompareLines(const QList<ComparedPlan>& plans,
                                   const NumberSeparators& separators)
{
    QList<ComparisonLine> lines;
    lines << RegularPaymentLine(plans, separators);
    lines << PaymentsLine(plans);
    lines << PayoffLine(plans);
    lines << MakeLine(QStringLiteral("TotalPaid"), QT_TRANSLATE_NOOP("PlanComparison", "Total paid"),
                      QT_TRANSLATE_NOOP("PlanComparison", "The best total paid of the plans"),
                      plans,
                      [&](const LoanPlan& plan) {
                          return MoneyFigure(plan.Summary().totalPaid, separators);
                      });
    lines << MakeLine(QStringLiteral("TotalInterest"),
                      QT_TRANSLATE_NOOP("PlanComparison", "Total interest"),
                      QT_TRANSLATE_NOOP("PlanComparison", "The best total interest of the plans"),
                      plans,
                      [&](const LoanPlan& plan) {
                          return MoneyFigure(plan.Summary().totalInterest, separators);
                      });
    // The one line where more is better, hence the true passed to MoneyFigure.
    lines << MakeLine(QStringLiteral("InterestSaved"),
                      QT_TRANSLATE_NOOP("PlanComparison", "Interest saved against its own base"),
                      QT_TRANSLATE_NOOP("PlanComparison",
                                        "The best interest saved against its own base of the plans"),
                      plans,
                      [&](const LoanPlan& plan) {
                          return MoneyFigure(plan.Summary().interestSaved, separators, true);
                      });
    // The balance line is left out unless some plan has a renewal term, so the number of lines
    // varies; find a line by its key and not by its position.
    const bool anyTerm = std::any_of(plans.begin(), plans.end(), [](const ComparedPlan& compared) {
        return compared.plan && compared.plan->Summary().termEnd;
    });
    if (anyTerm) {
        lines << MakeLine(QStringLiteral("TermEndBalance"),
                          QT_TRANSLATE_NOOP("PlanComparison", "Balance at the end of the renewal term"),
                          QT_TRANSLATE_NOOP("PlanComparison", "The best balance at the end of the "
                                                              "renewal term of the plans"),
                          plans,
                          [&](const LoanPlan& plan) {
                              const auto& termEnd = plan.Summary().termEnd;
                              // A plan without a term among others that have one shows the dash
                              // and takes no part in the ranking.
                              if (!termEnd)
                                  return Figure{};
                              return MoneyFigure(AmountToCents(termEnd->balance), separators);
                          });
    }
    return lines;
}

// The tick is part of the text, so the best value can be told without bold or colour.
QString MarkedText(const ComparisonCell& cell)
{
    return cell.best ? QStringLiteral("✓ ") + cell.text : cell.text;
}

// One column for each plan, named in the header, and one row for each line of CompareLines. Rows
// end in CR LF, and the bytes are UTF-8 without a byte order mark.
QByteArray ComparisonCsv(const QList<ComparedPlan>& plans)
{
    QStringList header{QStringLiteral("measure")};
    for (const ComparedPlan& compared : plans)
        header << CsvField(compared.name);
    QString csv = header.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    // The separators passed here affect just the shown texts, which the CSV does not use: it
    // writes plainText, so the best marks stay out as well.
    for (const ComparisonLine& line : CompareLines(plans, NumberSeparators{'.', 0})) {
        QStringList row{CsvField(line.csvLabel)};
        for (const ComparisonCell& cell : line.cells)
            row << CsvField(cell.plainText);
        csv += row.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return csv.toUtf8();
}

// The caller owns the chart returned; the chart in turn owns the axes and series added to it. With
// no plan to draw it still comes out with valid axes.
QChart* NewComparisonChart(const QList<ComparedPlan>& plans, const ChartColours& colours,
                           const NumberSeparators& separators)
{
    auto* chart = new QChart;
    chart->setBackgroundBrush(colours.background);
    chart->setBackgroundRoundness(0);
    chart->setTitleBrush(colours.text);
    chart->setTitle(QCoreApplication::translate("PlanComparison", "Balance owed"));
    chart->legend()->setLabelColor(colours.text);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setShowToolTips(true);
    chart->setMargins(QMargins(4, 4, 4, 4));

    // Calendar years when every plan has a first payment date, else years from the first
    // payment.
    bool calendar = false;
    // One plan without a first payment date turns calendar years off for all, as its line would
    // have no place among them. The break matters: a later plan with a date would otherwise set
    // calendar back to true.
    for (const ComparedPlan& compared : plans) {
        if (!compared.plan)
            continue;
        if (!compared.plan->Inputs().start) {
            calendar = false;
            break;
        }
        calendar = true;
    }
    // Starts at 1 so that the amount axis has a height even without plans.
    double top = 1;
    for (const ComparedPlan& compared : plans) {
        if (compared.plan)
            top = std::max(top, compared.plan->Inputs().principal);
    }
    auto* axisX = new QValueAxis;
    QCategoryAxis* axisY = NewAmountAxis(top, separators);
    axisX->setTitleText(calendar
                            ? QCoreApplication::translate("PlanComparison", "Year", "chart axis")
                            : QCoreApplication::translate("PlanComparison",
                                                          "Years from the first payment"));
    axisX->setLabelFormat(QStringLiteral("%.0f"));
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(axisX), static_cast<QAbstractAxis*>(axisY)}) {
        axis->setLabelsColor(colours.text);
        axis->setTitleBrush(colours.text);
        axis->setLinePenColor(colours.grid);
        axis->setGridLineColor(colours.grid);
    }
    // Both axes must belong to the chart before a series is attached to them below.
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);

    double x0 = 0, x1 = 1;
    bool first = true;
    // index is the plan's place in the list and not a count of lines drawn, so a plan keeps its
    // colour and dash pattern when one before it has no figures. The bound keeps it inside
    // kLineStyles.
    for (int index = 0; index < plans.size() && index < kMostComparedPlans; ++index) {
        const ComparedPlan& compared = plans[index];
        if (!compared.plan)
            continue;
        const LoanPlan& plan = *compared.plan;
        const double start = StartX(plan, calendar);
        // A double, so that the divisions below keep the fraction: 6 payments at 12 a year are 0.5
        // and not 0.
        const double perYear = std::max(1, plan.Inputs().perYear);
        auto* line = new QLineSeries;
        line->setName(compared.name);
        QPen pen(LineColour(colours, index), 2.5, kLineStyles[index]);
        line->setPen(pen);
        // A point at the start and one after each year: enough for a line a few hundred
        // pixels wide, and quick for a million payments.
        QList<QPointF> points{{start, plan.Inputs().principal}};
        for (const PlanYear& year : plan.Years())
            points.append({start + year.lastPeriod / perYear, year.balance});
        // Sets all the points in one go, so the series signals one change and not one for each
        // point.
        line->replace(points);
        // Must come before attachAxis, which works only for a series already in the chart.
        chart->addSeries(line);
        line->attachAxis(axisX);
        line->attachAxis(axisY);
        const double end = start + std::max(1, plan.RowCount()) / perYear;
        // The first line drawn replaces the starting range instead of widening it; otherwise x0
        // would stay at 0 and calendar years would be squeezed against the right edge.
        x0 = first ? start : std::min(x0, start);
        x1 = first ? end : std::max(x1, end);
        first = false;
    }
    // The range is at least one year wide, also when nothing was drawn. applyNiceNumbers starts
    // from the range it finds and widens it to round ticks, so it has to come after setRange.
    axisX->setRange(x0, std::max(x1, x0 + 1));
    axisX->applyNiceNumbers();
    return chart;
}

namespace {

// The printed figures from y down: a label column, then one column per plan; returns
// the y below them and their notes.
double DrawComparedFigures(QPainter& painter, const QList<ComparedPlan>& plans,
                           const NumberSeparators& separators, double width, double y, double pt)
{
    QPaintDevice* device = painter.device();
    const QList<ComparisonLine> lines = CompareLines(plans, separators);
    const QFont normal = PrintFont(11);
    const QFont bold = PrintFont(11, true);
    // Measured for the painter's device, as a printer has far more pixels to the point than a
    // screen. Bold is the wider of the two fonts used in the table.
    const QFontMetricsF metrics(bold, device);
    const double line = metrics.lineSpacing() * 1.4;
    // At least 1, so that an empty list does not divide by zero.
    const int columns = std::max<int>(1, int(plans.size()));
    // Four plans or more take some width from the labels: on a width of 500, four plans get 90
    // each beside a label column of 140, two get 165 each beside 170.
    const double labelWidth = width * (columns > 3 ? 0.28 : 0.34);
    const double valueWidth = (width - labelWidth) / columns;
    const double inset = 4 * pt;
    painter.setFont(bold);
    double headerHeight = line;
    // Measures all the names before any is drawn, so that they share the height of the tallest and
    // stand on one bottom line. The bold font must be set by now, as boundingRect measures with
    // the painter's font.
    for (int c = 0; c < plans.size(); ++c) {
        const QRectF cell(labelWidth + c * valueWidth, y, valueWidth - inset, 3 * line);
        const QRectF needed = painter.boundingRect(cell, Qt::AlignRight | Qt::TextWordWrap,
                                                   plans[c].name);
        headerHeight = std::max(headerHeight, needed.height() + 0.4 * line);
    }
    for (int c = 0; c < plans.size(); ++c)
        painter.drawText(QRectF(labelWidth + c * valueWidth, y, valueWidth - inset, headerHeight),
                         Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap, plans[c].name);
    y += headerHeight;
    painter.drawLine(QPointF(0, y), QPointF(width, y));
    for (const ComparisonLine& row : lines) {
        // A label longer than its column (as in some languages) wraps, and its line grows.
        painter.setFont(normal);
        const QRectF labelRect(0, y, labelWidth - inset, 4 * line);
        // Measures the wrapped label in the font and width it is drawn with and adds the same 0.4
        // of spacing a single line has, so rows stay evenly spaced.
        const double rowHeight = std::max(
            line, painter.boundingRect(labelRect, Qt::AlignLeft | Qt::TextWordWrap, row.label).height()
                      + 0.4 * line);
        painter.drawText(QRectF(0, y, labelWidth - inset, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, row.label);
        for (int c = 0; c < row.cells.size(); ++c) {
            const ComparisonCell& cell = row.cells[c];
            painter.setFont(cell.best ? bold : normal);
            painter.drawText(QRectF(labelWidth + c * valueWidth, y, valueWidth - inset, rowHeight),
                             Qt::AlignRight | Qt::AlignVCenter, MarkedText(cell));
        }
        y += rowHeight;
    }
    painter.drawLine(QPointF(0, y), QPointF(width, y));
    y += 4 * pt;
    painter.setFont(PrintFont(9));
    painter.drawText(QRectF(0, y, width, line), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("PlanComparison",
                                                 "✓ marks the best value of each line that is compared."));
    y += line;
    // Tells for each plan whose column holds dashes why it has no figures; y moves on with each
    // note, so the chart starts below the last.
    for (const ComparedPlan& compared : plans) {
        if (compared.plan)
            continue;
        painter.drawText(QRectF(0, y, width, line), Qt::AlignLeft | Qt::AlignVCenter,
                         QCoreApplication::translate("PlanComparison", "%1: %2",
                                                     "a plan's name: why it has no figures")
                             .arg(compared.name, compared.failure));
        y += line;
    }
    return y;
}

} // namespace

void PrintComparison(QPrinter& printer, const QList<ComparedPlan>& plans,
                     const NumberSeparators& separators)
{
    QPainter painter;
    if (!painter.begin(&printer))
        ThrowPrintingFailure(QCoreApplication::translate("PlanComparison", "cannot start the print job"));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Pixels to a point: at 600 dpi this is 8.33, so 10 * pt is the same distance on paper at any
    // resolution.
    const double pt = printer.resolution() / 72.0;
    const QRectF paint = printer.pageLayout().paintRectPixels(printer.resolution());
    const double width = paint.width();
    const double height = paint.height();
    double y = 0;

    painter.setPen(Qt::black);
    painter.setFont(PrintFont(16, true));
    const QFontMetricsF titleMetrics(painter.font(), painter.device());
    painter.drawText(QRectF(0, y, width, titleMetrics.height()), Qt::AlignLeft,
                     QCoreApplication::translate("PlanComparison", "Loan plans compared"));
    y += titleMetrics.height() + 10 * pt;
    // The chart's place depends on the height of the table, which grows with wrapped labels and
    // notes, so the table has to be drawn first.
    y = DrawComparedFigures(painter, plans, separators, width, y, pt) + 8 * pt;

    // The chart, laid out at a screen-like size in points and scaled onto the page.
    const double chartHeight = std::min(height - y, width * 0.75);
    // With less than 60 points of height left the chart is dropped and the page holds the table
    // alone; no second page is begun.
    if (chartHeight > 60 * pt) {
        QGraphicsScene scene;
        QChart* chart = NewComparisonChart(plans, ChartColours::ForPaper(), separators);
        // The scene takes ownership of the chart and deletes it at the end of this block, so there
        // is no delete here.
        scene.addItem(chart);
        // Dividing by pt turns pixels into points: 4800 by 3600 pixels at 600 dpi become 576 by
        // 432. Laid out in raw pixels, the chart's fonts and pens would come out tiny on paper.
        // Both sides shrink alike, so render fills its target without a margin.
        const QSizeF size(width / pt, chartHeight / pt);
        chart->setGeometry(QRectF(QPointF(0, 0), size));
        scene.setSceneRect(QRectF(QPointF(0, 0), size));
        scene.render(&painter, QRectF(0, y, width, chartHeight), scene.sceneRect());
    }
    // Some printing errors show only when the job is closed, so the result is checked here as well
    // as at begin.
    if (!painter.end())
        ThrowPrintingFailure(QCoreApplication::translate("PlanComparison", "cannot finish the print job"));
}

} // namespace tarvello::ui
