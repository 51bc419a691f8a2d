#pragma once
// Reads lines from a file descriptor in large blocks with a buffer of fixed size, so
// that input of any length, and any line in it, is read in constant memory.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace tarvello::cli {

class LineReader {
public:
    // beforeWaiting runs before every read from fd, i.e. whenever the next input may
    // take time to come: a caller flushes its answers there, so a program that feeds
    // requests one at a time through a pipe gets each answer before sending the next.
    LineReader(int fd, std::size_t maxLineBytes, std::function<void()> beforeWaiting);

    struct Line {
        std::string_view text;  // without its line feed; valid until the next call
        bool tooLong = false;   // longer than maxLineBytes: skipped, text is empty
    };

    // The next line, or false at the end of input. The last line needs no line feed.
    // Throws IoFailure when fd cannot be read.
    bool Next(Line& line);

private:
    void Fill();              // keeps the unread bytes and reads more after them
    void SkipPastLineFeed();  // drops input up to and including the next line feed
    std::size_t Read(char* into, std::size_t size);

    int fd_;
    std::size_t maxLine_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    std::function<void()> beforeWaiting_;
};

} // namespace tarvello::cli
