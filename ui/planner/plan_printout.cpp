/*
 * Prints a loan plan as a summary page followed by its schedule, split over as many pages as its
 * rows need. GeometryOf measures the paper in device pixels, LayoutSchedule picks the font, the
 * columns and the rows per page from it, and the drawing functions then work only from those
 * results. PlanPageCount and PrintPlan share these steps, so the count announced is the count
 * printed for the same printer settings. A preview draws only the first pages but still numbers
 * them against the full total. The drawing functions set the painter's font and pen themselves,
 * since each leaves its own behind.
 */
#include "ui/planner/plan_printout.h"

#include <QChart>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

#include "engine/failures.h"
#include "ui/fonts.h"
#include "ui/planner/plan_charts.h"
#include "ui/print/printer_text_stream.h"
#include "ui/planner/plan_table_model.h"
#include "ui/planner/plan_text.h"

namespace tarvello::ui {

namespace {

// Where the schedule's columns go on a page, and how many rows a page holds.
struct ScheduleLayout {
    // Titles, subtotals and the total are drawn in boldFont, payments in font; the widths are
    // measured with the bold one so that both fit.
    QFont font, boldFont;
    std::vector<int> columns;        // model columns, in order
    // Both run parallel to columns: entry i is the place of model column columns[i], in device
    // pixels.
    std::vector<double> lefts, widths;
    double rowHeight = 0;
    double headerHeight = 0;
    double top = 0;                  // of the column titles
    // Kept at 1 or more, as the page count divides by it and the print loop advances by it.
    int rowsPerPage = 1;
};

// Lengths given in points are multiplied by pt before they are drawn, so the page looks the same
// at any resolution.
struct PageGeometry {
    QRectF area;      // the printable area, in device pixels, origin at its top left
    double pt = 1;    // device pixels in a point
    double footerHeight = 0;
};

// At 600 dots per inch pt is 600 / 72 = 8.33, and the 18 point footer takes 150 pixels. The area
// starts at (0, 0) because a painter on a printer has its origin at the corner of the printable
// area, not of the sheet, unless full-page mode is on.
PageGeometry GeometryOf(QPrinter& printer)
{
    PageGeometry page;
    page.pt = printer.resolution() / 72.0;
    const QRectF paint = printer.pageLayout().paintRectPixels(printer.resolution());
    page.area = QRectF(0, 0, paint.width(), paint.height());
    page.footerHeight = 18 * page.pt;
    return page;
}

// The width of the widest text of the period column besides the payments' numbers: a
// year's subtotal with a four-digit year ("Loan year 0000") or the total, as the table
// writes them in the user's language.
double PeriodTextWidth(const PlanTableModel& table, const QFontMetricsF& metrics)
{
    double width = metrics.horizontalAdvance(QStringLiteral("Loan year 0000"));
    const int rows = table.rowCount();
    if (rows == 0)
        return width;
    // Every run of digits is widened to four zeros, so one subtotal can stand for all: a text
    // ending in "year 3" is measured as if it ended in "year 0000".
    static const QRegularExpression number(QStringLiteral("\\d+"));
    // The first subtotal comes within the first two years of rows, when the table has any.
    const int look = std::min(rows, 2 * std::max(1, table.Plan()->Inputs().perYear) + 2);
    // With 12 payments a year at most 2 * 12 + 2 = 26 rows are searched, which keeps the cost low,
    // as this runs again for each font size tried.
    for (int row = 0; row < look; ++row) {
        if (table.RowAt(row).kind == PlanTableModel::RowKind::Year) {
            QString text = table.CellText(row, PlanTableModel::PeriodColumn);
            text.replace(number, QStringLiteral("0000"));
            width = std::max(width, metrics.horizontalAdvance(text));
            break;
        }
    }
    return std::max(width, metrics.horizontalAdvance(
                               table.CellText(rows - 1, PlanTableModel::PeriodColumn)));
}

// The table must have a plan, as it is dereferenced unchecked. The device has to be the one drawn
// on, since font metrics depend on its resolution.
ScheduleLayout LayoutSchedule(const PlanTableModel& table, const PageGeometry& page,
                              QPaintDevice* device)
{
    ScheduleLayout layout;
    const LoanPlan& plan = *table.Plan();
    for (int c = 0; c < PlanTableModel::ColumnCount; ++c) {
        // Without a start date there are no dates to show, so the column is left out and its width
        // goes to the others.
        if (c == PlanTableModel::DateColumn && !plan.Inputs().start)
            continue;
        layout.columns.push_back(c);
    }
    // The widest amount is the total paid, or the principal; the widest title a two-line
    // title's longer half. The font shrinks until the columns fit the page.
    const NumberSeparators separators{'.', ','};
    const double widest = std::max(AmountOf(plan.Summary().totalPaid), plan.Inputs().principal);
    // These separators only serve to measure; the extra "0" leaves a digit of slack. The period
    // sample gets two: 360 payments are measured as "36000".
    const QString sample = MoneyText(widest, separators) + QStringLiteral("0");
    const QString periodSample = QString::number(std::max(plan.RowCount(), 1)) + QStringLiteral("00");
    // Tries 9, 8.5, 8 and so on down to 5 points and stops at the first size that fits. Steps of
    // 0.5 are exact in a double, so 5 is really reached; it is accepted even if the columns are
    // still too wide, which guarantees that lefts is filled.
    for (double points = 9; points >= 5; points -= 0.5) {
        layout.font = PrintFont(points);
        layout.boldFont = PrintFont(points, true);
        const QFontMetricsF metrics(layout.boldFont, device);
        // Three spaces are added to each column, so neighbouring amounts do not touch.
        const double gap = metrics.horizontalAdvance(QStringLiteral("   "));
        layout.widths.clear();
        double total = 0;
        for (int c : layout.columns) {
            // The title is drawn in two lines, broken at its first space.
            double width = 0;
            const QString title = PlanTableModel::ColumnTitle(c);
            const int space = title.indexOf(QLatin1Char(' '));
            for (const QString& part : space > 0 ? QStringList{title.left(space), title.mid(space + 1)}
                                                 : QStringList{title})
                width = std::max(width, metrics.horizontalAdvance(part));
            const double content = c == PlanTableModel::PeriodColumn
                ? std::max(PeriodTextWidth(table, metrics), metrics.horizontalAdvance(periodSample))
                : metrics.horizontalAdvance(c == PlanTableModel::DateColumn ? QStringLiteral("0000-00")
                                                                            : sample);
            width = std::max(width, content);
            layout.widths.push_back(width + gap);
            total += width + gap;
        }
        if (total <= page.area.width() || points <= 5) {
            // Spread what is left over the columns.
            const double spare = std::max(0.0, page.area.width() - total) / layout.widths.size();
            // Each column gets the same share of the spare width, and lefts is the running sum.
            // Widths of 100 and 200 on a 400 pixel page become 150 and 250, starting at 0 and 150.
            // With nothing to spare the widths stay as they are.
            double left = 0;
            layout.lefts.clear();
            for (double& width : layout.widths) {
                width += spare;
                layout.lefts.push_back(left);
                left += width;
            }
            break;
        }
    }
    const QFontMetricsF metrics(layout.font, device);
    layout.rowHeight = metrics.lineSpacing() * 1.3;
    // Room for two title lines with some air; DrawSchedulePage breaks titles in two at most.
    layout.headerHeight = metrics.lineSpacing() * 2.6;
    layout.top = 0;
    const double body = page.area.height() - page.footerHeight - layout.headerHeight;
    // Rounded down, so no row is cut by the footer: a body of 7000 pixels with rows of 130 holds
    // 53. The minimum of 1 covers a page too small for a single row.
    layout.rowsPerPage = std::max(1, int(body / layout.rowHeight));
    return layout;
}

// Rounds up, so a partly filled last page counts: 375 rows at 50 a page give (375 + 49) / 50 = 8.
// No rows give 0 pages.
int SchedulePages(const PlanTableModel& table, const ScheduleLayout& layout)
{
    const int rows = table.rowCount();
    return (rows + layout.rowsPerPage - 1) / layout.rowsPerPage;
}

void DrawFooter(QPainter& painter, const PageGeometry& page, int number, int count)
{
    painter.setFont(PrintFont(8));
    painter.setPen(Qt::black);
    // The text takes the lower 80% of the reserved band; the rest stays empty as a gap below the
    // page's content.
    const QRectF footer(0, page.area.height() - page.footerHeight * 0.8, page.area.width(),
                        page.footerHeight * 0.8);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom,
                     QCoreApplication::translate("PlanPrintout", "Loan plan"));
    painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom,
                     QCoreApplication::translate("PlanPrintout", "Page %1 of %2").arg(number).arg(count));
}

// Under the footer of the last page a preview shows: how many pages printing gives.
void DrawPreviewNote(QPainter& painter, const PageGeometry& page, int shown, int count)
{
    painter.setFont(PrintFont(8, true));
    painter.setPen(Qt::black);
    const QRectF footer(0, page.area.height() - page.footerHeight * 0.8, page.area.width(),
                        page.footerHeight * 0.8);
    // Centred in the same band as the footer, between its left and right texts. One arg() call
    // replaces every %2, so the total is passed once.
    painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom,
                     QCoreApplication::translate("PlanPrintout",
                                                 "Preview of the first %1 of %2 pages; printing "
                                                 "gives all %2")
                         .arg(shown)
                         .arg(count));
}

bool IsPreview(QPrinter& printer)
{
    // A print preview records its pages as pictures.
    const QPaintEngine* engine = printer.paintEngine();
    // A printer without a paint engine counts as a real one, so its pages are not cut short.
    return engine && engine->type() == QPaintEngine::Picture;
}

void DrawChart(QPainter& painter, QChart* chart, const QRectF& target, double pt)
{
    // The chart is laid out at a screen-like size in points and scaled onto the page.
    QGraphicsScene scene;
    // The scene takes ownership, so the chart is deleted when this function returns; the caller
    // must hand over a fresh one and not use it afterwards.
    scene.addItem(chart);
    // One scene unit becomes one point on paper. At pt 8 a target 4000 pixels wide gives a chart
    // 500 units wide, so its fonts and lines keep a sensible size instead of shrinking to device
    // pixels. Both rectangles have the same proportions, so the chart fills the target.
    const QSizeF size(target.width() / pt, target.height() / pt);
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    scene.setSceneRect(QRectF(QPointF(0, 0), size));
    scene.render(&painter, target, scene.sceneRect());
}

// Works down the page with y as the top of the next item, and returns the bottom edge of the
// second chart.
double DrawSummaryPage(QPainter& painter, const PlanTableModel& table,
                       const NumberSeparators& separators, const PageGeometry& page)
{
    const LoanPlan& plan = *table.Plan();
    const double pt = page.pt;
    QPaintDevice* device = painter.device();
    double y = 0;
    const double width = page.area.width();

    painter.setPen(Qt::black);
    painter.setFont(PrintFont(16, true));
    const QFontMetricsF titleMetrics(painter.font(), device);
    painter.drawText(QRectF(0, y, width, titleMetrics.height()), Qt::AlignLeft,
                     QCoreApplication::translate("PlanPrintout", "Loan plan"));
    y += titleMetrics.height() + 6 * pt;

    painter.setFont(PrintFont(10));
    // Measured with the same font, flags and text as the drawing below, so that what follows
    // starts under the last wrapped line.
    const QRectF described = painter.boundingRect(QRectF(0, y, width, page.area.height()),
                                                  Qt::TextWordWrap,
                                                  PlanDescription(plan.Inputs(), separators));
    painter.drawText(described, Qt::TextWordWrap, PlanDescription(plan.Inputs(), separators));
    y = described.bottom() + 10 * pt;

    // The comparison: label, without the plan, with the plan.
    const QFont normal = PrintFont(11);
    const QFont bold = PrintFont(11, true);
    const QFontMetricsF metrics(bold, device);
    const double line = metrics.lineSpacing() * 1.35;
    // Label and two value columns take 0.4 + 2 * 0.25 = 0.9 of the width; the rule under the
    // headings ends there too.
    const double labelWidth = width * 0.4;
    const double valueWidth = width * 0.25;
    painter.setFont(bold);
    painter.drawText(QRectF(labelWidth, y, valueWidth, line), Qt::AlignRight | Qt::AlignVCenter,
                     WithoutPlanHeading());
    painter.drawText(QRectF(labelWidth + valueWidth, y, valueWidth, line),
                     Qt::AlignRight | Qt::AlignVCenter, WithPlanHeading());
    y += line;
    painter.drawLine(QPointF(0, y), QPointF(labelWidth + 2 * valueWidth, y));
    for (const ComparisonRow& row : ComparisonRows(plan, separators)) {
        // A label longer than its column (as in some languages) wraps, and its line grows.
        painter.setFont(normal);
        // The normal font must be set before this, as boundingRect measures with the painter's
        // current font. The added 0.35 of a line keeps wrapped labels apart.
        const double rowHeight = std::max(
            line, painter.boundingRect(QRectF(0, y, labelWidth, 4 * line),
                                       Qt::AlignLeft | Qt::TextWordWrap, row.label).height()
                      + 0.35 * line);
        painter.drawText(QRectF(0, y, labelWidth, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, row.label);
        painter.drawText(QRectF(labelWidth, y, valueWidth, rowHeight),
                         Qt::AlignRight | Qt::AlignVCenter, row.base);
        painter.setFont(bold);
        painter.drawText(QRectF(labelWidth + valueWidth, y, valueWidth, rowHeight),
                         Qt::AlignRight | Qt::AlignVCenter, row.plan);
        y += rowHeight;
    }
    y += 6 * pt;
    painter.setFont(PrintFont(13, true));
    const QFontMetricsF big(painter.font(), device);
    const PlanSummary& s = plan.Summary();
    painter.drawText(QRectF(0, y, width, big.lineSpacing()), Qt::AlignLeft,
                     QCoreApplication::translate("PlanPrintout", "Time saved: %1")
                         .arg(TimeSavedText(plan)));
    y += big.lineSpacing() * 1.2;
    painter.drawText(QRectF(0, y, width, big.lineSpacing()), Qt::AlignLeft,
                     QCoreApplication::translate("PlanPrintout", "Interest saved: %1")
                         .arg(MoneyText(s.interestSaved, separators)));
    y += big.lineSpacing() * 1.2 + 8 * pt;

    // Both charts share what is left of the page.
    const double chartsBottom = page.area.height() - page.footerHeight - 4 * pt;
    // With 400 points left each chart gets (400 - 8) / 2 = 196, the 8 being the gap between them.
    // Below 128 points the floor of 60 applies, so a long comparison never brings the height down
    // to zero or less.
    const double chartHeight = std::max(60 * pt, (chartsBottom - y - 8 * pt) / 2);
    const ChartColours paper = ChartColours::ForPaper();
    DrawChart(painter, NewBalanceChart(plan, paper, separators), QRectF(0, y, width, chartHeight), pt);
    y += chartHeight + 8 * pt;
    DrawChart(painter, NewYearlyChart(plan, paper, separators), QRectF(0, y, width, chartHeight), pt);
    return y + chartHeight;
}

// Draws rows firstRow up to but not including lastRow, under column titles repeated on every page.
// The layout must come from LayoutSchedule for the same table and device.
void DrawSchedulePage(QPainter& painter, const PlanTableModel& table,
                      const ScheduleLayout& layout, int firstRow, int lastRow)
{
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(layout.font, painter.device());
    const double lineSpacing = metrics.lineSpacing();
    // The column titles, in two lines where a title has more than one word.
    painter.setFont(layout.boldFont);
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        const int column = layout.columns[i];
        QString title = PlanTableModel::ColumnTitle(column);
        const int space = title.indexOf(QLatin1Char(' '));
        // The break has to be at the same space that LayoutSchedule measured at, or a title half
        // could be wider than its column.
        if (space > 0)
            title[space] = QLatin1Char('\n');
        const auto align = column == PlanTableModel::PeriodColumn ? Qt::AlignLeft
                          : column == PlanTableModel::DateColumn ? Qt::AlignHCenter
                                                                  : Qt::AlignRight;
        painter.drawText(QRectF(layout.lefts[i], layout.top, layout.widths[i] - lineSpacing * 0.3,
                                layout.headerHeight - lineSpacing * 0.3),
                         align | Qt::AlignBottom, title);
    }
    const double right = layout.lefts.back() + layout.widths.back();
    painter.drawLine(QPointF(0, layout.headerHeight), QPointF(right, layout.headerHeight));

    double y = layout.headerHeight;
    for (int row = firstRow; row < lastRow; ++row) {
        const bool payment = table.RowAt(row).kind == PlanTableModel::RowKind::Payment;
        painter.setFont(payment ? layout.font : layout.boldFont);
        // The grey band goes down before the row's texts, which it would otherwise cover.
        if (!payment)
            painter.fillRect(QRectF(0, y, right, layout.rowHeight), QColor(0xee, 0xee, 0xee));
        for (std::size_t i = 0; i < layout.columns.size(); ++i) {
            const int column = layout.columns[i];
            const auto align = column == PlanTableModel::PeriodColumn
                ? (payment ? Qt::AlignRight : Qt::AlignLeft)
                : column == PlanTableModel::DateColumn ? Qt::AlignHCenter : Qt::AlignRight;
            // Payment numbers are right-aligned but end in the middle of the period column: 300
            // pixels in, for a column of 600. Subtotals start at its left edge and may use nearly
            // all of it, which sets them apart from the numbers.
            const double inset = column == PlanTableModel::PeriodColumn && payment
                ? layout.widths[i] * 0.5 : lineSpacing * 0.3;
            painter.drawText(QRectF(layout.lefts[i], y, layout.widths[i] - inset, layout.rowHeight),
                             align | Qt::AlignVCenter, table.CellText(row, column));
        }
        y += layout.rowHeight;
    }
}

} // namespace

// The 1 is the summary page; without a plan nothing is printed and the count is 0. Paper, margins
// and resolution all affect the result, so it holds only until the printer's settings change.
int PlanPageCount(QPrinter& printer, const PlanTableModel& table)
{
    if (!table.Plan())
        return 0;
    const PageGeometry page = GeometryOf(printer);
    return 1 + SchedulePages(table, LayoutSchedule(table, page, &printer));
}

// Returns true when the job is finished or there is no plan to print, and false when progress
// asked to stop. Failures leave through ThrowPrintingFailure, on which the code relies not to
// return.
bool PrintPlan(QPrinter& printer, const PlanTableModel& table,
               const NumberSeparators& separators, const PrintProgress& progress)
{
    if (!table.Plan())
        return true;
    QPainter painter;
    if (!painter.begin(&printer))
        ThrowPrintingFailure(QCoreApplication::translate("PlanPrintout", "cannot start the print job"));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const PageGeometry page = GeometryOf(printer);
    const ScheduleLayout layout = LayoutSchedule(table, page, &printer);
    const int rows = table.rowCount();
    const int pages = 1 + SchedulePages(table, layout);
    // Only the drawing is limited in a preview; pages keeps the full count for the footers and the
    // note.
    const int lastPage = IsPreview(printer) ? std::min(pages, kPlanPreviewPages) : pages;

    // The job is aborted before the painter ends, so that ending it does not complete the print.
    // The file is removed last, once the painter has let go of it, and only for PDF output with a
    // file name, so that no partial document stays behind.
    const auto abandon = [&] {
        printer.abort();
        painter.end();
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
    };

    DrawSummaryPage(painter, table, separators, page);
    DrawFooter(painter, page, 1, pages);
    // Page 1 came with begin(), so the schedule starts at number 2 and each of its pages needs a
    // newPage(). With 120 rows and 50 a page, first runs through 0, 50 and 100, and the last page
    // draws rows 100 to 119.
    for (int number = 2, first = 0; first < rows && number <= lastPage;
         ++number, first += layout.rowsPerPage) {
        // Asked before each new page, with the rows drawn so far, so cancelling takes effect
        // between pages. An empty callback means no reports and no way to cancel.
        if (progress && !progress(first, rows)) {
            abandon();
            return false;
        }
        if (!printer.newPage()) {
            abandon();
            ThrowPrintingFailure(QCoreApplication::translate("PlanPrintout", "cannot start a new page"));
        }
        DrawSchedulePage(painter, table, layout, first, std::min(rows, first + layout.rowsPerPage));
        DrawFooter(painter, page, number, pages);
    }
    // The painter is still on the last page drawn, so the note lands there; it must come before
    // end().
    if (lastPage < pages)
        DrawPreviewNote(painter, page, lastPage, pages);
    if (!painter.end())
        ThrowPrintingFailure(QCoreApplication::translate("PlanPrintout", "cannot finish the print job"));
    // The job is already complete, so the answer to this last report is ignored.
    if (progress)
        progress(rows, rows);
    return true;
}

} // namespace tarvello::ui
