#pragma once
// The printed page plan of the mortgage report: which texts go to the printer, in
// which order, where the pages break, and what each page's foot says. It is written
// against two small interfaces so it can print from the report file to the printer, or
// from a test double to a recorder.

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
    // Prints text centred at the foot of the page the next text goes on, below the room
    // for lines; the position of the text does not move.
    virtual void Footer(QStringView text) = 0;
    virtual void Close() = 0;
};

// The report's lines.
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
// After every 56th report line when more follow: FF, four LFs and a CR, with no line
// end, so the column titles have four empty lines above them on the new page.
inline constexpr QStringView kPrintPageBreakText = u"\f\n\n\n\n\r";
inline constexpr int kReportLinesPerPage = 56;
inline constexpr int kReportTitleLineIndex = 8;
inline constexpr QStringView kPrinterFontFamily = u"Courier New";
inline constexpr int kPrinterFontPoints = 10;

// The pages a report of lineCount lines prints on: 56 report lines a page, one page
// at least.
int ReportPageCount(int lineCount);
// The foot of page number (1-based) of count pages.
QString ReportPageFooter(int number, int count);

// Prints the report: opens the sink, sets the printer font, writes the leading text,
// lines 0 to 7, the two column titles, lines 9 onward with the page-break text and the
// two column titles again after each 56th line that more lines follow, gives every page
// its footer "Page N of M" as it starts, and closes the sink. Lines are read one at a
// time, so memory does not grow with the pages. A failing write ends the printing
// there; the failure propagates.
// keepGoing, when given, hears at every page break how many lines of how many are
// printed; when it answers false the printing stops with the sink left open (its owner
// abandons the job) and the answer is false.
using PrintProgress = std::function<bool(int doneLines, int totalLines)>;
bool PrintReportPages(const ReportLineSource& lines, PrintTextSink& sink,
                      const PrintProgress& keepGoing = {});

} // namespace tarvello::ui
