/*
 * Turns a tab-separated request line into a BatchRequest, and answers into tab-separated output
 * lines. ParseBatchLine returns false with a reason, which AppendUsageLine can put out;
 * AppendAnswerLine writes an evaluated answer. Both append to the caller's string, so the answers
 * to many lines can gather in one buffer.
 */
#include "cli/batch.h"

#include <string>

#include "cli/request.h"
#include "engine/transactions.h"

namespace tarvello::cli {

namespace {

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

bool ParseBatchLine(std::string_view line, BatchRequest& request, std::string& usage)
{
    // Done before the empty test, so a line holding just a carriage return counts as empty.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.empty()) {
        usage = "empty line";
        return false;
    }

    // CODE and four texts, split at the tabs in one pass; a fifth tab makes a sixth
    // field. Lines are short, so a plain loop beats a library search per field.
    std::string_view fields[5];
    int count = 0;
    const char* const end = line.data() + line.size();
    const char* start = line.data();
    // The end of the line is handled like a tab and closes the last field, so the loop needs no
    // condition and *p is never read at end.
    for (const char* p = start;; ++p) {
        if (p != end) {
            if (static_cast<unsigned char>(*p) > '\t')
                continue;
            // No one types a NUL, and the failure messages could not quote it.
            if (*p == '\0') {
                usage = "the line holds a NUL character";
                return false;
            }
            if (*p != '\t')
                continue;
        }
        // The fifth tab stores the fifth field and makes count 5; the next tab or the end then
        // stops here, before fields[5] would be written. A tab after the fourth text is therefore
        // refused even with nothing behind it.
        if (count == 5) {
            usage = "expected CODE and four texts separated by tabs, found more";
            return false;
        }
        fields[count++] = std::string_view(start, static_cast<std::size_t>(p - start));
        if (p == end)
            break;
        start = p + 1;
    }

    const std::int32_t code = ParseCode(fields[0]);
    if (code == kMortgageCode) {
        usage = "the mortgage (code " + std::to_string(kMortgageCode) +
                ") is not available in batch mode";
        return false;
    }
    if (!IsCalculatorCode(code)) {
        usage = "unknown code '" + std::string(fields[0]) + "' (codes are " +
                CalculatorCodesText() + ")";
        return false;
    }
    if (count != 5) {
        usage = "expected CODE and four texts separated by tabs, found " +
                std::to_string(count - 1) + (count == 2 ? " text" : " texts");
        return false;
    }
    // Written only once every check has passed, so a refused line leaves request as it was.
    request.code = code;
    request.texts = {fields[1], fields[2], fields[3], fields[4]};
    return true;
}

void AppendAnswerLine(std::string& out, const Answer& answer)
{
    out += StatusField(answer.kind);
    AppendQuoted(out, answer.text);
    out += '\n';
}

void AppendUsageLine(std::string& out, std::string_view why)
{
    out += "USAGE\t";
    AppendQuoted(out, why);
    out += '\n';
}

std::string OverlongLineReason()
{
    return "line longer than " + std::to_string(kMaxBatchLineBytes) + " bytes";
}

} // namespace tarvello::cli
