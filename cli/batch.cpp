#include "cli/batch.h"

#include <string>

#include "cli/line_reader.h"
#include "cli/request.h"
#include "engine/transactions.h"

namespace tarvello::cli {

namespace {

constexpr std::size_t kOutputBlockBytes = 256 * 1024;

void Usage(OutputBuffer& out, std::string_view why)
{
    out.Append("USAGE\t");
    out.AppendQuoted(why);
    out.Append('\n');
}

std::string_view StatusField(Answer::Kind kind)
{
    switch (kind) {
    case Answer::Computed:
        return "OK\t";
    case Answer::Refused:
        return "REFUSED\t";
    case Answer::Incomplete:
        return "INCOMPLETE\t";
    case Answer::Failed:
        break;
    }
    return "FAILED\t";
}

} // namespace

void AnswerBatchLine(std::string_view line, const NumberSeparators& separators,
                     OutputBuffer& out)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.empty())
        return Usage(out, "empty line");

    // CODE and four texts, split at the tabs in one pass; a fifth tab makes a sixth
    // field. Lines are short, so a plain loop beats a library search per field.
    std::string_view fields[5];
    int count = 0;
    const char* const end = line.data() + line.size();
    const char* start = line.data();
    for (const char* p = start;; ++p) {
        if (p != end) {
            if (static_cast<unsigned char>(*p) > '\t')
                continue;
            // No one types a NUL, and the failure messages could not quote it.
            if (*p == '\0')
                return Usage(out, "the line holds a NUL character");
            if (*p != '\t')
                continue;
        }
        if (count == 5)
            return Usage(out, "expected CODE and four texts separated by tabs, found more");
        fields[count++] = std::string_view(start, static_cast<std::size_t>(p - start));
        if (p == end)
            break;
        start = p + 1;
    }

    const std::int32_t code = ParseCode(fields[0]);
    if (code == kMortgageCode)
        return Usage(out, "the mortgage (code " + std::to_string(kMortgageCode) +
                              ") is not available in batch mode");
    if (!IsCalculatorCode(code))
        return Usage(out, "unknown code '" + std::string(fields[0]) + "' (codes are " +
                              CalculatorCodesText() + ")");
    if (count != 5)
        return Usage(out, "expected CODE and four texts separated by tabs, found " +
                              std::to_string(count - 1) + (count == 2 ? " text" : " texts"));

    const Answer answer =
        AnswerRequest(code, {fields[1], fields[2], fields[3], fields[4]}, separators);
    out.Append(StatusField(answer.kind));
    out.AppendQuoted(answer.text);
    out.Append('\n');
}

void RunBatch(int inFd, int outFd, const NumberSeparators& separators)
{
    OutputBuffer out(outFd, kOutputBlockBytes, "standard output");
    LineReader in(inFd, kMaxBatchLineBytes, [&out] { out.Flush(); });
    LineReader::Line line;
    try {
        while (in.Next(line)) {
            if (line.tooLong)
                Usage(out, "line longer than " + std::to_string(kMaxBatchLineBytes) + " bytes");
            else
                AnswerBatchLine(line.text, separators, out);
        }
    } catch (...) {
        // Whatever ends the batch, the answers given so far still go out.
        try {
            out.Flush();
        } catch (const IoFailure&) {
        }
        throw;
    }
    out.Flush();
}

} // namespace tarvello::cli
