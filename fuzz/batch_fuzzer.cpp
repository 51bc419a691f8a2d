// One request line of tarvello-calc --batch, answered by AnswerBatchLine into an
// OutputBuffer of a varying size, under a caller's floating-point environment that
// varies from input to input. The answer must be exactly one line: USAGE for a
// malformed line, otherwise OK, REFUSED, INCOMPLETE or FAILED with the text the
// request must give; and the caller's environment must be as it was.
//
// Input: decimal byte, thousands byte, three environment bytes (see FpChoice), a byte
// for the output buffer's size, then the line (up to its first line feed, as the line
// reader hands it over).

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/io.h"
#include "engine/evaluation.h"
#include "engine/transactions.h"
#include "fuzz/evaluation_oracle.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/run_step.h"

namespace {

// The answer line goes through a file in memory, the one way to read an OutputBuffer.
int OutputFile()
{
    static const int fd = [] {
        const int created = ::memfd_create("batch-answer", 0);
        FUZZ_CHECK(created >= 0, "memfd_create failed");
        return created;
    }();
    return fd;
}

std::string ReadBack(int fd)
{
    std::string text;
    char block[65536];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(fd, block, sizeof block, at);
        FUZZ_CHECK(got >= 0, "cannot read the answer back");
        if (got == 0)
            break;
        text.append(block, static_cast<std::size_t>(got));
        at += got;
    }
    return text;
}

// The code field as the batch reads it: decimal digits naming a transaction. (ParseCode
// gives up on more than nine characters, so "0000000001" is no code: left as it is.)
std::int32_t CodeOf(std::string_view field)
{
    if (field.empty() || field.size() > 9)
        return 0;
    std::int32_t code = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return 0;
        code = code * 10 + (c - '0');
    }
    return tarvello::IsTransactionCode(code) ? code : 0;
}

// A message as the batch writes it: bytes outside printable ASCII, and the backslash,
// become \xHH with upper-case digits, so one answer always stays one line.
std::string Escaped(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte <= 0x7E && byte != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

// The answer line expected for the line, or "" when it must be a USAGE line.
std::optional<std::string> ExpectAnswer(std::string_view line,
                                        const tarvello::NumberSeparators& separators)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.empty() || line.find('\0') != std::string_view::npos)
        return std::string();
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    const std::int32_t code = CodeOf(fields[0]);
    if (fields.size() != 5 || !tarvello::IsCalculatorCode(code))
        return std::string();

    const fuzz::Texts texts = {fields[1], fields[2], fields[3], fields[4]};
    const std::optional<fuzz::ExpectedOutcome> outcome = fuzz::ExpectOutcome(code, texts, separators);
    if (!outcome)
        return std::nullopt;
    switch (outcome->kind) {
    case fuzz::ExpectedOutcome::Computed:
        return "OK\t" + Escaped(outcome->resultText) + "\n";
    case fuzz::ExpectedOutcome::Refused:
        return "REFUSED\t" + Escaped(outcome->message) + "\n";
    case fuzz::ExpectedOutcome::Incomplete:
        return "INCOMPLETE\t" + Escaped(outcome->message) + "\n";
    case fuzz::ExpectedOutcome::Failed:
        break;
    }
    return "FAILED\t" + Escaped(fuzz::ReportText(outcome->message)) + "\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Bytes bytes(data, size);
    tarvello::NumberSeparators separators;
    separators.decimal = fuzz::DecimalFrom(bytes.Take());
    separators.thousands = fuzz::ThousandsFrom(bytes.Take(), separators.decimal);
    const fuzz::FpChoice environment = fuzz::FpChoice::From(bytes);
    const std::uint8_t sizeByte = bytes.Take();
    // Small buffers make the answer go out in pieces; a large one holds it whole.
    const std::size_t capacity = sizeByte < 0x80 ? std::size_t{sizeByte} + 1 : std::size_t{1} << 17;
    std::string_view line = bytes.Rest();
    line = line.substr(0, line.find('\n'));

    fuzz::SetDefaultFpEnvironment();
    const std::optional<std::string> expected = ExpectAnswer(line, separators);
    if (!expected)
        return -1;  // too slow to answer: not added to the corpus

    const int fd = OutputFile();
    FUZZ_CHECK(::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0,
               "cannot empty the answer file");
    const std::string input = "batch line " + fuzz::Quoted(line) + ", decimal " +
                              fuzz::Quoted(std::string_view(&separators.decimal, 1)) +
                              ", thousands " +
                              fuzz::Quoted(std::string_view(&separators.thousands, 1));
    {
        tarvello::cli::OutputBuffer out(fd, capacity, "the answer file");
        const std::string what = "AnswerBatchLine, " + input;
        const auto [answered, failure] = fuzz::Run(environment, what, [&] {
            tarvello::cli::AnswerBatchLine(line, separators, out);
            return true;
        });
        // Every failure of a request becomes its answer line: none may come out.
        FUZZ_CHECK(answered, what + "\nthrew a failure (" + failure.type + "): " +
                                 fuzz::Quoted(failure.message));
        out.Flush();
    }
    const std::string answer = ReadBack(fd);

    FUZZ_CHECK(!answer.empty() && answer.back() == '\n' && answer.find('\n') == answer.size() - 1,
               input + "\nthe answer is not one line: " + fuzz::Quoted(answer));
    if (expected->empty()) {
        FUZZ_CHECK(answer.rfind("USAGE\t", 0) == 0 && answer.size() > 7,
                   input + "\nexpected a USAGE line with a reason, got " + fuzz::Quoted(answer));
    } else {
        FUZZ_CHECK(answer == *expected, input + "\nexpected " + fuzz::Quoted(*expected) +
                                            "\nactual   " + fuzz::Quoted(answer));
    }
    return 0;
}
