#include "ui/print/report_page_plan.h"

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

bool PrintReportPages(const ReportLineSource& lines, PrintTextSink& sink,
                      const PrintProgress& keepGoing)
{
    sink.Open();
    sink.SetFont(kPrinterFontFamily.toString(), kPrinterFontPoints);
    sink.Write(Joined(kPrintLeadingText, kPrintLineEnd));

    for (int k = 0; k < kReportTitleLineIndex; ++k)
        WriteReportLine(lines, k, sink);

    sink.Write(Joined(kPrintColumnTitle1, kPrintLineEnd));
    sink.Write(Joined(kPrintColumnTitle2, kPrintLineEnd));

    // The count is asked again for every line: the text may change while we print.
    for (int k = kReportTitleLineIndex + 1; k < lines.LineCount(); ++k) {
        WriteReportLine(lines, k, sink);
        if ((k + 1) % kReportLinesPerPage == 0) {
            sink.Write(kPrintPageBreakText);
            if (keepGoing && !keepGoing(k + 1, lines.LineCount()))
                return false;
        }
    }

    sink.Close();
    return true;
}

} // namespace tarvello::ui
