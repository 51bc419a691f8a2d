#pragma once
// One calculator request: a calculator code and four entry texts, answered as the
// window would answer it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/batch_evaluation.h"
#include "engine/number_text.h"

namespace tarvello::cli {

using tarvello::EntryTexts;

// The transaction code a text names: decimal digits only, a code of the transaction
// table; 0 for anything else.
std::int32_t ParseCode(std::string_view text);

// The codes of the table's calculator transactions, or of all its transactions, as
// messages name them: "1 to 13", "1 to 13, 15 to 17".
std::string CalculatorCodesText();
std::string TransactionCodesText();
// The codes whose result is an annual rate, for --effective: "3, 15, 16 and 17".
std::string RateCodesText();

// Answers come as the engine's batch gives them.
using tarvello::Answer;

// code is a calculator code. Conversion and arithmetic failures come back as Failed.
Answer AnswerRequest(std::int32_t code, const EntryTexts& texts,
                     const NumberSeparators& separators);

} // namespace tarvello::cli
