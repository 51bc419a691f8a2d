#include "cli/request.h"

#include "engine/evaluation.h"
#include "engine/failures.h"
#include "engine/transactions.h"

namespace tarvello::cli {

std::int32_t ParseCode(std::string_view text)
{
    if (text.empty() || text.size() > 9)
        return 0;
    std::int32_t code = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return 0;
        code = code * 10 + (c - '0');
    }
    return code >= kFirstCalculatorCode && code <= kMortgageCode ? code : 0;
}

Answer AnswerRequest(std::int32_t code, const EntryTexts& texts,
                     const NumberSeparators& separators)
{
    try {
        EvaluationOutcome outcome =
            EvaluateTransaction(code, texts[0], texts[1], texts[2], texts[3], separators);
        switch (outcome.kind) {
        case EvaluationOutcome::Computed:
            return {Answer::Computed, std::move(outcome.resultText)};
        case EvaluationOutcome::Refused:
            return {Answer::Refused, std::move(outcome.message)};
        case EvaluationOutcome::Incomplete:
            break;
        }
        return {Answer::Incomplete, std::move(outcome.message)};
    } catch (const Failure& failure) {
        return {Answer::Failed, FailureReportText(failure.what())};
    }
}

} // namespace tarvello::cli
