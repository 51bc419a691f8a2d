#pragma once
// Unbuffered writes to a file descriptor, and the block-buffered output of --batch.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvello::cli {

// Standard input or output could not be read or written; the message says which and why.
class IoFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Waits until fd is ready for `events` (poll's POLLIN or POLLOUT): for a descriptor
// that a caller made non-blocking, which the program uses as if it blocked.
void WaitUntilReady(int fd, short events);

// Writes all of data to fd, retrying after interruptions and waiting while a
// non-blocking fd is full. Throws IoFailure naming `what` (e.g. "standard output") and
// the system's reason.
void WriteAll(int fd, std::string_view data, const char* what);

// Whether the byte goes out as it is: printable ASCII other than the backslash.
inline bool IsPlainByte(char c)
{
    return c >= ' ' && c <= '~' && c != '\\';
}

// The text with every other byte written as \xHH (two upper-case hex digits), so that
// text from the command line or a request cannot move the cursor, retitle the terminal
// or split one answer into several lines for a reader.
std::string QuoteUnprintable(std::string_view text);
// Appends text to out quoted as by QuoteUnprintable, without a copy when it is plain.
void AppendQuoted(std::string& out, std::string_view text);

// Writes line, quoted as by QuoteUnprintable, and a line feed to standard error; a
// failure there cannot be reported anywhere, so it is ignored.
void PrintError(std::string_view line);
// Writes a fixed text of the program's own, lines and all, to standard error.
void PrintErrorText(std::string_view text);

// Collects output and hands it to fd in blocks of `capacity` bytes, so that a long
// batch costs one system call per block rather than one per line. Nothing is written
// on destruction: call Flush before the end.
class OutputBuffer {
public:
    OutputBuffer(int fd, std::size_t capacity, const char* what);

    void Append(std::string_view text)
    {
        if (text.size() > capacity_ - size_)
            return AppendSlow(text);
        text.copy(data_.get() + size_, text.size());
        size_ += text.size();
    }
    void Append(char c)
    {
        if (size_ == capacity_)
            Flush();
        data_[size_++] = c;
    }
    void Flush();  // throws IoFailure

private:
    void AppendSlow(std::string_view text);

    int fd_;
    std::size_t capacity_;
    std::size_t size_ = 0;
    std::unique_ptr<char[]> data_;
    const char* what_;
};

} // namespace tarvello::cli
