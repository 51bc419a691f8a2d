#pragma once
// The printed page plan of the mortgage report: which texts go to the printer, in
// which order, and where the pages break. It is written against two small interfaces
// so it can print from the report view to the printer, or from a test double to a
// recorder.

#include <QString>
#include <QStringView>

#include <functional>

namespace tarvello::ui {

// Where the printed text goes. Control characters steer it: LF moves to the start of
// the next line, FF starts a new page, CR moves nothing. Every call is checked: a call
// that fails throws tarvello::Failure with an input/output error message and leaves
// no job half-open.
class PrintTextSink {
public:
    virtual ~PrintTextSink() = default;
    virtual void Open() = 0;
    virtual void SetFont(const QString& family, int pointSize) = 0;
    virtual void Write(QStringView text) = 0;
    virtual void Close() = 0;
};

// The report's lines as they are at this moment. Both calls may give a different
// answer each time they are asked, since the user can edit the report.
class ReportLineSource {
public:
    virtual ~ReportLineSource() = default;
    virtual int LineCount() const = 0;
    // The line at index; an index outside the text reads as an empty line.
    virtual QString Line(int index) const = 0;
};

inline constexpr QStringView kPrintLineEnd = u"\r\n";
// Five empty lines above the first printed line: four LFs and a CR, then a line end.
inline constexpr QStringView kPrintLeadingText = u"\n\n\n\n\r";
// Ten spaces in front of every line taken from the report.
inline constexpr QStringView kPrintMargin = u"          ";
// Printed in place of the report's "Repayment Schedule" line (index 8); their own
// eleven leading spaces include the margin.
inline constexpr QStringView kPrintColumnTitle1 =
    u"           Payment  Remaining   ---Interest Paid---   --Amount Amortized--";
inline constexpr QStringView kPrintColumnTitle2 =
    u"           Number   Balance     This Time   To Date   This Time    To Date";
// After every 56th report line: FF, four LFs and a CR, with no line end, so the next
// line has four empty lines above it on the new page.
inline constexpr QStringView kPrintPageBreakText = u"\f\n\n\n\n\r";
inline constexpr int kReportLinesPerPage = 56;
inline constexpr int kReportTitleLineIndex = 8;
inline constexpr QStringView kPrinterFontFamily = u"Courier New";
inline constexpr int kPrinterFontPoints = 10;

// Prints the report: opens the sink, sets the printer font, writes the leading text,
// lines 0 to 7, the two column titles, lines 9 onward (the line count read again
// before every line) with the page-break text after each 56th line, and closes the
// sink. A failing write ends the printing there; the failure propagates.
// keepGoing, when given, hears at every page break how many lines of how many are
// printed; when it answers false the printing stops with the sink left open (its owner
// abandons the job) and the answer is false.
using PrintProgress = std::function<bool(int doneLines, int totalLines)>;
bool PrintReportPages(const ReportLineSource& lines, PrintTextSink& sink,
                      const PrintProgress& keepGoing = {});

} // namespace tarvello::ui
