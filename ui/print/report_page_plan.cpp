/*
 * Turns the report's lines into a fixed sequence of sink calls: font, footer, leading text,
 * heading lines, column titles, then the schedule with its page breaks. Page count and breaks both
 * rest on the same number of report lines a page, so the footers' total agrees with the pages
 * begun.
 */
#include "ui/print/report_page_plan.h"

#include <QCoreApplication>

#include <algorithm>

namespace tarvello::ui {

namespace {

QString Joined(QStringView first, QStringView second, QStringView third = {})
{
    QString text;
    text.reserve(first.size() + second.size() + third.size());
    text += first;
    text += second;
    text += third;
    return text;
}

// One write per printed line, so the check after it covers the whole line.
void WriteReportLine(const ReportLineSource& lines, int index, PrintTextSink& sink)
{
    sink.Write(Joined(kPrintMargin, lines.Line(index), kPrintLineEnd));
}

} // namespace

int ReportPageCount(int lineCount)
{
    // Rounds up: 56 lines give 1 page, 57 give 2, and 0 still gives 1.
    return std::max(1, (lineCount + kReportLinesPerPage - 1) / kReportLinesPerPage);
}

QString ReportPageFooter(int number, int count)
{
    return QCoreApplication::translate("tarvello::ui::ReportPagePlan", "Page %1 of %2")
        .arg(number)
        .arg(count);
}

bool PrintReportPages(const ReportLineSource& lines, PrintTextSink& sink,
                      const PrintProgress& keepGoing)
{
    const int count = lines.LineCount();
    const int pages = ReportPageCount(count);
    int page = 1;
    sink.Open();
    sink.SetFont(kPrinterFontFamily.toString(), kPrinterFontPoints);
    sink.Footer(ReportPageFooter(page, pages));
    sink.Write(Joined(kPrintLeadingText, kPrintLineEnd));

    // A shorter report prints empty lines here, as the source answers "" past its end.
    for (int k = 0; k < kReportTitleLineIndex; ++k)
        WriteReportLine(lines, k, sink);

    sink.Write(Joined(kPrintColumnTitle1, kPrintLineEnd));
    sink.Write(Joined(kPrintColumnTitle2, kPrintLineEnd));

    for (int k = kReportTitleLineIndex + 1; k < count; ++k) {
        WriteReportLine(lines, k, sink);
        if ((k + 1) % kReportLinesPerPage == 0 && k + 1 < count) {
            sink.Write(kPrintPageBreakText);
            if (keepGoing && !keepGoing(k + 1, count))
                return false;
            // Set after the form feed, so it lands on the new page.
            sink.Footer(ReportPageFooter(++page, pages));
            sink.Write(Joined(kPrintColumnTitle1, kPrintLineEnd));
            sink.Write(Joined(kPrintColumnTitle2, kPrintLineEnd));
        }
    }

    sink.Close();
    return true;
}

} // namespace tarvello::ui
