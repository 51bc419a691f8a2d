/*
 * Answers from the view's current document without keeping a copy, so edits show at once.
 */
#include "ui/print/report_view_lines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace tarvello::ui {

int ReportViewLines::LineCount() const
{
    const QTextDocument* document = view_.document();
    int count = document->blockCount();
    // "a\nb\n" makes three blocks, the last of length 1, so 2 is returned.
    if (count > 0 && document->lastBlock().length() <= 1)  // length counts the separator
        --count;
    return count;
}

QString ReportViewLines::Line(int index) const
{
    if (index < 0 || index >= LineCount())
        return {};
    return view_.document()->findBlockByNumber(index).text();
}

} // namespace tarvello::ui
