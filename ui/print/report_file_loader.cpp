#include "ui/print/report_file_loader.h"

#include <QByteArray>
#include <QFile>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "engine/failures.h"

namespace tarvello::ui {

namespace {

// The file is read and put into the view a piece at a time, so neither its bytes nor
// their text are held whole beside the view's own copy.
constexpr qint64 kPieceBytes = qint64(1) << 20;

// Latin-1 bytes to text, with CR LF, a lone CR and a lone LF each becoming one line
// break, so the view's blocks are exactly the file's lines. A CR at the end of one
// piece and an LF at the start of the next make one line break too.
class ReportTextDecoder {
public:
    QString Decode(const QByteArray& bytes)
    {
        QString text(bytes.size(), Qt::Uninitialized);
        QChar* out = text.data();
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            const bool lineFeedAfterReturn = afterReturn_ && byte == '\n';
            afterReturn_ = byte == '\r';
            if (lineFeedAfterReturn)
                continue;
            *out++ = byte == '\r' ? QChar(u'\n') : QChar(char16_t(byte));
        }
        text.truncate(out - text.constData());
        return text;
    }

private:
    bool afterReturn_ = false;
};

enum class LoadOutcome { Loaded, TooLarge, ReadFailed, Cancelled };

// Appends the file's text to the empty document as one edit, with no undo history.
LoadOutcome AppendFileText(QFile& file, QTextDocument& document, qint64 capacityBytes,
                           const LoadProgress& keepGoing)
{
    const bool undoRedo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();

    LoadOutcome outcome = LoadOutcome::Loaded;
    ReportTextDecoder decoder;
    qint64 total = 0;
    for (;;) {
        const QByteArray piece = file.read(kPieceBytes);
        if (piece.isEmpty())
            break;
        total += piece.size();
        if (total > capacityBytes) {  // a file that grows, or that tells no size
            outcome = LoadOutcome::TooLarge;
            break;
        }
        cursor.insertText(decoder.Decode(piece));
        if (keepGoing && !keepGoing(total, file.isSequential() ? 0 : file.size())) {
            outcome = LoadOutcome::Cancelled;
            break;
        }
    }
    if (outcome == LoadOutcome::Loaded && file.error() != QFileDevice::NoError)
        outcome = LoadOutcome::ReadFailed;

    cursor.endEditBlock();
    document.setUndoRedoEnabled(undoRedo);
    document.setModified(false);
    return outcome;
}

[[noreturn]] void FailEmptied(QPlainTextEdit& view, const std::string& message)
{
    view.clear();
    throw Failure(message);
}

} // namespace

bool LoadReportFile(QPlainTextEdit& view, const QString& fileName, qint64 capacityBytes,
                    const LoadProgress& keepGoing)
{
    const std::string cannotOpen = "Cannot open file " + fileName.toStdString();
    const std::string tooLarge = "Text exceeds memo capacity";

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        FailEmptied(view, cannotOpen);
    if (!file.isSequential() && file.size() > capacityBytes)
        FailEmptied(view, tooLarge);

    view.clear();
    switch (AppendFileText(file, *view.document(), capacityBytes, keepGoing)) {
    case LoadOutcome::Loaded:
        break;
    case LoadOutcome::Cancelled:
        view.clear();
        return false;
    case LoadOutcome::TooLarge:
        FailEmptied(view, tooLarge);
    case LoadOutcome::ReadFailed:
        FailEmptied(view, cannotOpen);
    }
    view.setTextCursor(QTextCursor(view.document()));  // show the start of the report
    return true;
}

} // namespace tarvello::ui
