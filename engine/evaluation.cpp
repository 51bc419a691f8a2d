#include "evaluation.h"

#include <array>
#include <stdexcept>

#include "floating_point.h"
#include "transactions.h"

namespace tarvello {

EvaluationOutcome EvaluateTransaction(std::int32_t code, std::string_view text1,
                                      std::string_view text2, std::string_view text3,
                                      std::string_view text4,
                                      const NumberSeparators& separators)
{
    if (!IsCalculatorCode(code))
        throw std::invalid_argument("not a calculator transaction code: " + std::to_string(code));

    // An empty entry is reported before anything is converted; a text of blanks is not
    // empty and goes on to its conversion.
    const std::array<std::string_view, 4> texts = {text1, text2, text3, text4};
    for (const std::string_view text : texts) {
        if (text.empty())
            return {EvaluationOutcome::Incomplete, {}, std::string(kIncompleteMessage)};
    }

    const TransactionInfo& row = TransactionFor(code);
    // One scope for the conversions and the formula; the scopes they open inside it
    // only count.
    FloatingPointScope scope;

    // In entry order: the first text that does not convert names the failure. A real
    // entry is rounded to a double right after its conversion.
    EntryValues values;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (row.entryKinds[i] == EntryKind::RealNumber)
            values.real[i] = ConvertReal(texts[i], separators.decimal);
        else
            values.whole[i] = ConvertWhole(texts[i]);
    }

    const FormulaResult result = row.formula(values);

    // Only the loan term and the number of withdrawals refuse a count of 0.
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

} // namespace tarvello
