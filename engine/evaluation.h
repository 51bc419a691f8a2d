#pragma once
// Turns a calculator transaction code and four entry texts into an outcome.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "number_text.h"
#include "transactions.h"
#include "translatable.h"

namespace tarvello {

inline constexpr std::string_view kIncompleteMessage =
    TARVELLO_TRANSLATE_NOOP("Messages", "Data entries incomplete!");
inline constexpr std::string_view kRefusedResultText =
    TARVELLO_TRANSLATE_NOOP("Messages", "Error!");

struct EvaluationOutcome {
    enum Kind { Incomplete, Computed, Refused };
    Kind kind = Incomplete;
    std::string resultText;  // empty for Incomplete
    std::string message;     // empty for Computed; a fixed marked text, no values
};

// code is a calculator code (IsCalculatorCode). Throws ConversionFailure or
// ArithmeticFailure.
EvaluationOutcome EvaluateTransaction(std::int32_t code, std::string_view text1,
                                      std::string_view text2, std::string_view text3,
                                      std::string_view text4,
                                      const NumberSeparators& separators);

// EvaluateTransaction in its steps, for a caller that runs the formulas of many
// requests together (EvaluateBatch): texts to values, a formula, the result's outcome.
using EntryTexts = std::array<std::string_view, 4>;

// False when an entry is empty: the outcome is then IncompleteOutcome(), whatever the
// other texts hold.
bool EntriesComplete(const EntryTexts& texts);
EvaluationOutcome IncompleteOutcome();

// The row's entries converted, in entry order. Throws ConversionFailure or
// ArithmeticFailure.
EntryValues ConvertEntries(const TransactionInfo& row, const EntryTexts& texts, char decimal);

// A formula's result as the window shows it: refused, or the result text.
EvaluationOutcome OutcomeOf(const TransactionInfo& row, const FormulaResult& result,
                            const NumberSeparators& separators);

} // namespace tarvello
