#pragma once
// The report view's text as the page plan reads it: live, line by line.

#include <QString>

#include "ui/print/report_page_plan.h"

class QPlainTextEdit;

namespace tarvello::ui {

// Reads the lines of a QPlainTextEdit at the moment they are asked for, with the
// user's edits. A line is a block of the document; the empty block that follows a
// final line break is not a line, so "a\nb\n" holds two lines like the report file
// it was loaded from, and an empty view holds none.
class ReportViewLines : public ReportLineSource {
public:
    explicit ReportViewLines(const QPlainTextEdit& view) : view_(view) {}

    int LineCount() const override;
    QString Line(int index) const override;

private:
    const QPlainTextEdit& view_;
};

} // namespace tarvello::ui
