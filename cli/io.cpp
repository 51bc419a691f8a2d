#include "cli/io.h"

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <unistd.h>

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
