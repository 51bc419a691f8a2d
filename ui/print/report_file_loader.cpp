#include "ui/print/report_file_loader.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

#include "engine/failures.h"

namespace tarvello::ui {

namespace {

// The file is indexed a piece at a time, so its bytes are never held whole.
constexpr qint64 kPieceBytes = qint64(1) << 20;
// Lines are read from the file in blocks of about this size.
constexpr qint64 kBlockBytes = qint64(64) << 10;

} // namespace

bool ReportFileLines::Open(const QString& fileName, qint64 capacityBytes,
                           const LoadProgress& keepGoing)
{
    Clear();
    const std::string cannotOpen =
        QCoreApplication::translate("tarvello::ui::ReportFileLines", "Cannot open file %1")
            .arg(fileName)
            .toStdString();
    const std::string tooLarge =
        QCoreApplication::translate("tarvello::ui::ReportFileLines", "Text exceeds memo capacity")
            .toStdString();
    const auto fail = [this](const std::string& message) {
        Clear();
        throw Failure(message);
    };

    file_.setFileName(fileName);
    if (!file_.open(QIODevice::ReadOnly))
        fail(cannotOpen);
    if (file_.isSequential())  // lines are read again by position later
        fail(cannotOpen);
    const qint64 size = file_.size();
    if (size > capacityBytes)
        fail(tooLarge);

    // A report line is about 68 bytes; reserving for that spares most regrowth.
    starts_.reserve(std::size_t(size / 60 + 2));
    starts_.push_back(0);
    QByteArray piece(int(std::min(kPieceBytes, std::max<qint64>(size, 1))), Qt::Uninitialized);
    qint64 offset = 0;
    bool afterReturn = false;  // the previous piece ended in CR
    for (;;) {
        const qint64 got = file_.read(piece.data(), piece.size());
        if (got < 0)
            fail(cannotOpen);
        if (got == 0)
            break;
        if (offset + got > capacityBytes)  // a file that grew meanwhile
            fail(tooLarge);
        const char* const data = piece.constData();
        for (qint64 i = 0; i < got; ++i) {
            const char c = data[i];
            if (c == '\n') {
                if (afterReturn)
                    starts_.back() = offset + i + 1;  // CR LF: the line starts after both
                else
                    starts_.push_back(offset + i + 1);
                afterReturn = false;
            } else if (c == '\r') {
                starts_.push_back(offset + i + 1);
                afterReturn = true;
            } else {
                afterReturn = false;
                // Runs without line ends are passed over at once.
                const void* next = std::memchr(data + i, '\n', std::size_t(got - i));
                const void* nextReturn = std::memchr(data + i, '\r', std::size_t(got - i));
                qint64 stop = got;
                if (next)
                    stop = static_cast<const char*>(next) - data;
                if (nextReturn)
                    stop = std::min<qint64>(stop, static_cast<const char*>(nextReturn) - data);
                i = stop - 1;
            }
        }
        offset += got;
        if (keepGoing && !keepGoing(offset, size)) {
            Clear();
            return false;
        }
    }
    // The last start is the end of the file: a last line without a line end is a line.
    if (starts_.back() != offset)
        starts_.push_back(offset);
    starts_.shrink_to_fit();
    return true;
}

void ReportFileLines::Clear()
{
    file_.close();
    std::vector<qint64>().swap(starts_);
    block_.clear();
    block_.squeeze();
    blockStart_ = 0;
}

int ReportFileLines::LineCount() const
{
    return starts_.empty() ? 0 : int(starts_.size() - 1);
}

qint64 ReportFileLines::LineStart(int index) const
{
    if (starts_.empty())
        return 0;
    return starts_[std::size_t(std::clamp(index, 0, LineCount()))];
}

QByteArray ReportFileLines::Bytes(qint64 from, qint64 to) const
{
    if (from < blockStart_ || to > blockStart_ + block_.size()) {
        const qint64 length = std::max(to - from, std::min(kBlockBytes, FileSize() - from));
        block_.resize(qsizetype(length));
        blockStart_ = from;
        qint64 got = -1;
        if (file_.seek(from))
            got = file_.read(block_.data(), length);
        block_.resize(qsizetype(std::max<qint64>(got, 0)));
        if (to > blockStart_ + block_.size())
            return {};  // the file shrank or cannot be read: the line reads as empty
    }
    return block_.sliced(qsizetype(from - blockStart_), qsizetype(to - from));
}

QByteArray ReportFileLines::LineBytes(int index) const
{
    if (index < 0 || index >= LineCount())
        return {};
    QByteArray bytes = Bytes(starts_[std::size_t(index)], starts_[std::size_t(index) + 1]);
    if (bytes.endsWith("\r\n"))
        bytes.chop(2);
    else if (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    return bytes;
}

QString ReportFileLines::Line(int index) const
{
    return QString::fromLatin1(LineBytes(index));
}

} // namespace tarvello::ui
