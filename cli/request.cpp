/*
 * Reads transaction codes from text, lists the table's codes for messages, and answers a single
 * request through the engine. The lists are built from TransactionTable, so they follow it when it
 * changes.
 */
#include "cli/request.h"

#include <vector>

#include "engine/effective_rate.h"
#include "engine/evaluation.h"
#include "engine/failures.h"
#include "engine/transactions.h"

namespace tarvello::cli {

std::int32_t ParseCode(std::string_view text)
{
    // Nine digits reach at most 999999999, which fits in 32 bits, so the loop below cannot
    // overflow. Leading zeros count towards the nine.
    if (text.empty() || text.size() > 9)
        return 0;
    std::int32_t code = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return 0;
        code = code * 10 + (c - '0');
    }
    return IsTransactionCode(code) ? code : 0;
}

namespace {

// The table's codes that pass `chosen`, as runs: "1 to 13, 15, 17 to 19".
std::string CodeRuns(bool (*chosen)(std::int32_t))
{
    std::string text;
    auto addRun = [&text](std::int32_t first, std::int32_t last) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(first);
        if (last != first)
            text += " to " + std::to_string(last);
    };
    bool inRun = false;
    std::int32_t first = 0, last = 0;
    for (const TransactionInfo& row : TransactionTable) {
        if (!chosen(row.code))
            continue;
        // A run grows only while each chosen code is one more than the last: 1, 2, 3, 5 gives "1
        // to 3, 5".
        if (inRun && row.code == last + 1) {
            last = row.code;
            continue;
        }
        if (inRun)
            addRun(first, last);
        inRun = true;
        first = last = row.code;
    }
    // The last run is still open when the table ends.
    if (inRun)
        addRun(first, last);
    return text;
}

} // namespace

std::string CalculatorCodesText()
{
    // Built once, on the first call; later calls copy it.
    static const std::string text = CodeRuns(IsCalculatorCode);
    return text;
}

std::string TransactionCodesText()
{
    static const std::string text = CodeRuns(IsTransactionCode);
    return text;
}

std::string RateCodesText()
{
    std::vector<std::string> codes;
    for (const TransactionInfo& row : TransactionTable)
        if (PeriodsPerYearEntry(row.code))
            codes.push_back(std::to_string(row.code));
    std::string text;
    // Two codes are joined by " and " alone, with no comma.
    for (std::size_t i = 0; i < codes.size(); ++i)
        text.append(i == 0 ? "" : i + 1 == codes.size() ? " and " : ", ").append(codes[i]);
    return text;
}

Answer AnswerRequest(std::int32_t code, const EntryTexts& texts,
                     const NumberSeparators& separators)
{
    // Only a Failure becomes an answer; other exceptions pass to the caller.
    try {
        return AnswerOf(
            EvaluateTransaction(code, texts[0], texts[1], texts[2], texts[3], separators));
    } catch (const Failure& failure) {
        return AnswerOf(failure);
    }
}

} // namespace tarvello::cli
