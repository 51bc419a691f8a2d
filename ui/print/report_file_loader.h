#pragma once
// The report file read by line: an index of where each line starts, built in one pass
// over the file, and the lines read from the file when they are asked for. The report
// view and the printing read the report through it, so neither holds the whole text.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

#include "ui/print/report_page_plan.h"

namespace tarvello::ui {

// The largest report file the view takes, in bytes: twice a report of the longest
// schedule the engine builds (1,000,000 periods, about 66 MB), so even reports with
// much wider amounts fit.
inline constexpr qint64 kReportViewCapacity = qint64(128) * 1024 * 1024;

// Told after each piece of the file how many bytes of how many are indexed; false stops.
using LoadProgress = std::function<bool(qint64 doneBytes, qint64 totalBytes)>;

// The lines of a single-byte text file (read as Latin-1) whose lines end in CR LF; a
// lone CR or LF ends a line too, and a last line without a line end is a line. The
// file stays open while the lines are in use, and is read again at each question: it
// must not change meanwhile (the program writes MORTGAGE.TXT before it opens it and
// not again until the next report, which opens it anew).
class ReportFileLines : public ReportLineSource {
public:
    ReportFileLines() = default;
    ReportFileLines(const ReportFileLines&) = delete;
    ReportFileLines& operator=(const ReportFileLines&) = delete;

    // Indexes the file. Throws tarvello::Failure "Cannot open file <fileName>" when it
    // cannot be read, and "Text exceeds memo capacity" when it is larger than
    // capacityBytes; either way, and when keepGoing answers false (then the answer is
    // false), no lines are left.
    bool Open(const QString& fileName, qint64 capacityBytes = kReportViewCapacity,
              const LoadProgress& keepGoing = {});
    // Forgets the lines and closes the file.
    void Clear();

    int LineCount() const override;
    // The line's text without its line end; an index outside the text reads as "".
    QString Line(int index) const override;
    QByteArray LineBytes(int index) const;

    // Where line index starts in the file, and where it ends with its line end; for
    // index == LineCount() both are the file's size.
    qint64 LineStart(int index) const;
    qint64 FileSize() const { return starts_.empty() ? 0 : starts_.back(); }

private:
    // The bytes from..to, read through a block kept from the last read, so lines read in
    // order cost one read per block.
    QByteArray Bytes(qint64 from, qint64 to) const;

    mutable QFile file_;
    // Where each line starts, then the file's size: LineCount() + 1 entries.
    std::vector<qint64> starts_;
    mutable QByteArray block_;
    mutable qint64 blockStart_ = 0;
};

} // namespace tarvello::ui
