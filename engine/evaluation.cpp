#include "evaluation.h"

#include <array>
#include <stdexcept>

#include "floating_point.h"
#include "transactions.h"

namespace tarvello {

bool EntriesComplete(const EntryTexts& texts)
{
    for (const std::string_view text : texts) {
        if (text.empty())
            return false;
    }
    return true;
}

EvaluationOutcome IncompleteOutcome()
{
    return {EvaluationOutcome::Incomplete, {}, std::string(kIncompleteMessage)};
}

EntryValues ConvertEntries(const TransactionInfo& row, const EntryTexts& texts, char decimal)
{
    FloatingPointScope scope;
    // In entry order: the first text that does not convert names the failure. A real
    // entry is rounded to a double right after its conversion.
    EntryValues values;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (row.entryKinds[i] == EntryKind::RealNumber)
            values.real[i] = ConvertReal(texts[i], decimal);
        else
            values.whole[i] = ConvertWhole(texts[i]);
    }
    return values;
}

EvaluationOutcome OutcomeOf(const TransactionInfo& row, const FormulaResult& result,
                            const NumberSeparators& separators)
{
    // A formula refuses inputs it has no answer for (the rates); the loan term and the
    // number of withdrawals refuse a count of 0.
    if (result.refusal != nullptr)
        return {EvaluationOutcome::Refused, std::string(kRefusedResultText), result.refusal};
    if (row.zeroResultMessage != nullptr && result.count == 0)
        return {EvaluationOutcome::Refused, std::string(kRefusedResultText),
                row.zeroResultMessage};

    std::string text;
    switch (row.resultFormat) {
    case ResultFormat::MoneyFormat:
        text = FormatMoney(result.amount, separators);
        break;
    case ResultFormat::RateFormat:
        text = FormatRate(result.amount, separators);
        break;
    case ResultFormat::PaddedCountFormat:
        text = FormatPaddedCount(result.count);
        break;
    case ResultFormat::PlainCountFormat:
        text = FormatPlainCount(result.count);
        break;
    }
    return {EvaluationOutcome::Computed, std::move(text), {}};
}

EvaluationOutcome EvaluateTransaction(std::int32_t code, std::string_view text1,
                                      std::string_view text2, std::string_view text3,
                                      std::string_view text4,
                                      const NumberSeparators& separators)
{
    if (!IsCalculatorCode(code))
        throw std::invalid_argument("not a calculator transaction code: " + std::to_string(code));

    // An empty entry is reported before anything is converted; a text of blanks is not
    // empty and goes on to its conversion.
    const EntryTexts texts = {text1, text2, text3, text4};
    if (!EntriesComplete(texts))
        return IncompleteOutcome();

    const TransactionInfo& row = TransactionFor(code);
    // One scope for the conversions and the formula; the scopes they open inside it
    // only count.
    FloatingPointScope scope;
    const EntryValues values = ConvertEntries(row, texts, separators.decimal);
    return OutcomeOf(row, row.formula(values), separators);
}

} // namespace tarvello
