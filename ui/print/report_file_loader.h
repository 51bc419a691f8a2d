#pragma once
// Loads the report file into the report view.

#include <QString>
#include <QtGlobal>

#include <functional>

class QPlainTextEdit;

namespace tarvello::ui {

// The largest report file the view takes, in bytes: twice a report of the longest
// schedule the engine builds (1,000,000 periods, about 66 MB), so even reports with
// much wider amounts fit.
inline constexpr qint64 kReportViewCapacity = qint64(128) * 1024 * 1024;

// Replaces the view's whole text by the file's contents. The file is single-byte text
// (read as Latin-1) whose lines end in CR LF; a lone CR or LF ends a line too. The
// view then shows the start of the text.
// Throws tarvello::Failure "Cannot open file <fileName>" when the file cannot be read,
// and "Text exceeds memo capacity" when it is larger than capacityBytes; either way
// the view is left empty.
// keepGoing, when given, hears after each piece how many bytes of how many are in; when
// it answers false the load stops, the view is left empty and the answer is false.
using LoadProgress = std::function<bool(qint64 doneBytes, qint64 totalBytes)>;
bool LoadReportFile(QPlainTextEdit& view, const QString& fileName,
                    qint64 capacityBytes = kReportViewCapacity,
                    const LoadProgress& keepGoing = {});

} // namespace tarvello::ui
