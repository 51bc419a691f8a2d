#pragma once
// Unbuffered writes to a file descriptor, and texts quoted for a terminal.

#include <cstddef>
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

// Writes answer lines to a descriptor so that no reader ever finds part of a line: to
// a pipe, each write is either whole lines of at most PIPE_BUF bytes, which a pipe takes
// at once or not at all, or one longer line, written once the pipe is empty and has
// room for all of it (the pipe is enlarged for it when it can be). A process ended while
// it writes, or a reader that reads what is there, finds whole lines only. Elsewhere
// the lines are written as by WriteAll.
class LineWriter {
public:
    LineWriter(int fd, const char* what);
    // Writes `lines`, which end with a line feed. Throws IoFailure as WriteAll.
    void Write(std::string_view lines);

private:
    void WriteLongLine(std::string_view line);

    int fd_;
    const char* what_;
    bool pipe_ = false;
};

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

} // namespace tarvello::cli
