#include "cli/line_reader.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <poll.h>
#include <unistd.h>

#include "cli/io.h"

namespace tarvello::cli {

namespace {

constexpr std::size_t kReadBlockBytes = 256 * 1024;

// The length of a line that counts toward the limit: a CR before the line feed (or at
// the end of the bytes read so far) is the line's end, not its content.
std::size_t ContentLength(const char* start, std::size_t length)
{
    return length > 0 && start[length - 1] == '\r' ? length - 1 : length;
}

} // namespace

LineReader::LineReader(int fd, std::size_t maxLineBytes, std::function<void()> beforeWaiting)
    : fd_(fd),
      maxLine_(maxLineBytes),
      // Room for an unfinished line of the longest length plus a whole block.
      capacity_(maxLineBytes + kReadBlockBytes),
      buffer_(new char[capacity_]),
      beforeWaiting_(std::move(beforeWaiting))
{
}

bool LineReader::Next(Line& line)
{
    for (;;) {
        const char* start = buffer_.get() + begin_;
        const std::size_t available = end_ - begin_;
        if (const void* found = std::memchr(start, '\n', available)) {
            const std::size_t length = static_cast<const char*>(found) - start;
            begin_ += length + 1;
            line.tooLong = ContentLength(start, length) > maxLine_;
            line.text = line.tooLong ? std::string_view() : std::string_view(start, length);
            return true;
        }
        // Without its line feed yet, a line may still end in the CR of a CR LF.
        if (ContentLength(start, available) > maxLine_) {
            SkipPastLineFeed();
            line.tooLong = true;
            line.text = {};
            return true;
        }
        if (atEnd_) {
            if (available == 0)
                return false;
            begin_ = end_;
            line.tooLong = false;
            line.text = std::string_view(start, available);
            return true;
        }
        Fill();
    }
}

void LineReader::Fill()
{
    const std::size_t kept = end_ - begin_;
    if (begin_ != 0 && kept != 0)
        std::memmove(buffer_.get(), buffer_.get() + begin_, kept);
    begin_ = 0;
    end_ = kept;
    const std::size_t got = Read(buffer_.get() + end_, capacity_ - end_);
    end_ += got;
    atEnd_ = got == 0;
}

void LineReader::SkipPastLineFeed()
{
    begin_ = end_ = 0;
    while (!atEnd_) {
        const std::size_t got = Read(buffer_.get(), capacity_);
        atEnd_ = got == 0;
        if (const void* found = std::memchr(buffer_.get(), '\n', got)) {
            begin_ = static_cast<const char*>(found) - buffer_.get() + 1;
            end_ = got;
            return;
        }
    }
}

std::size_t LineReader::Read(char* into, std::size_t size)
{
    if (beforeWaiting_)
        beforeWaiting_();
    for (;;) {
        const ssize_t got = ::read(fd_, into, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        // A caller may hand over a non-blocking input: it is waited on all the same.
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            WaitUntilReady(fd_, POLLIN);
            continue;
        }
        if (errno != EINTR)
            throw IoFailure(std::string("cannot read standard input: ") + std::strerror(errno));
    }
}

} // namespace tarvello::cli
