#include "cli/io.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace tarvello::cli {

void WriteAll(int fd, std::string_view data, const char* what)
{
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw IoFailure(std::string("cannot write ") + what + ": " + std::strerror(errno));
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
}

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr std::size_t kQuotedByteSize = 4;  // \xHH

void AppendQuotedByte(std::string& out, char c)
{
    const auto byte = static_cast<unsigned char>(c);
    const char quoted[kQuotedByteSize] = {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    out.append(quoted, kQuotedByteSize);
}

} // namespace

std::string QuoteUnprintable(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (IsPlainByte(c))
            out += c;
        else
            AppendQuotedByte(out, c);
    }
    return out;
}

void AppendQuoted(std::string& out, std::string_view text)
{
    // Answers are mostly plain: those go out without a copy.
    for (const char c : text) {
        if (!IsPlainByte(c)) {
            out += QuoteUnprintable(text);
            return;
        }
    }
    out += text;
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
