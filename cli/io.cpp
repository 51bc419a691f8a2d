#include "cli/io.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace tarvello::cli {

void WaitUntilReady(int fd, short events)
{
    pollfd ready{fd, events, 0};
    // Whatever ends the wait (readiness, a hang-up, an error) the next call tells.
    while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
    }
}

void WriteAll(int fd, std::string_view data, const char* what)
{
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                WaitUntilReady(fd, POLLOUT);
                continue;
            }
            throw IoFailure(std::string("cannot write ") + what + ": " + std::strerror(errno));
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
}

LineWriter::LineWriter(int fd, const char* what) : fd_(fd), what_(what)
{
    struct stat status {};
    pipe_ = ::fstat(fd, &status) == 0 && S_ISFIFO(status.st_mode);
}

void LineWriter::Write(std::string_view lines)
{
    if (!pipe_) {
        WriteAll(fd_, lines, what_);
        return;
    }
    while (!lines.empty()) {
        // The whole lines within PIPE_BUF bytes, or else the one line that is longer.
        const std::size_t last = lines.substr(0, PIPE_BUF).rfind('\n');
        if (last != std::string_view::npos) {
            WriteAll(fd_, lines.substr(0, last + 1), what_);
            lines.remove_prefix(last + 1);
            continue;
        }
        const std::size_t end = lines.find('\n');
        const std::size_t length = end == std::string_view::npos ? lines.size() : end + 1;
        WriteLongLine(lines.substr(0, length));
        lines.remove_prefix(length);
    }
}

void LineWriter::WriteLongLine(std::string_view line)
{
    int capacity = ::fcntl(fd_, F_GETPIPE_SZ);
    if (capacity >= 0 && static_cast<std::size_t>(capacity) < line.size()) {
        const int enlarged = ::fcntl(fd_, F_SETPIPE_SZ, static_cast<int>(line.size()));
        capacity = enlarged > 0 ? enlarged : capacity;
    }
    if (capacity > 0 && static_cast<std::size_t>(capacity) >= line.size()) {
        // An empty pipe takes the whole line in one write. Only the reader can empty it,
        // and the pipe tells no one when it has: look again every millisecond.
        int queued = 0;
        while (::ioctl(fd_, FIONREAD, &queued) == 0 && queued > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    WriteAll(fd_, line, what_);
}

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr std::size_t kQuotedByteSize = 4;  // \xHH

} // namespace

std::string QuoteUnprintable(std::string_view text)
{
    std::string out;
    AppendQuoted(out, text);
    return out;
}

void AppendQuoted(std::string& out, std::string_view text)
{
    // Answers are mostly plain: those go out as they are.
    std::size_t quoted = 0;
    for (const char c : text) {
        if (!IsPlainByte(c))
            ++quoted;
    }
    if (quoted == 0) {
        out += text;
        return;
    }
    // In place, with no copy of a long text on the side.
    std::size_t at = out.size();
    out.resize(at + text.size() + quoted * (kQuotedByteSize - 1));
    char* const p = out.data();
    for (const char c : text) {
        if (IsPlainByte(c)) {
            p[at++] = c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            p[at++] = '\\';
            p[at++] = 'x';
            p[at++] = kHexDigits[byte >> 4];
            p[at++] = kHexDigits[byte & 0xF];
        }
    }
}

void PrintError(std::string_view line)
{
    PrintErrorText(QuoteUnprintable(line) + '\n');
}

void PrintErrorText(std::string_view text)
{
    try {
        WriteAll(STDERR_FILENO, text, "standard error");
    } catch (const IoFailure&) {
    }
}

} // namespace tarvello::cli
