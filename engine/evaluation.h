#pragma once
// Turns a calculator transaction code and four entry texts into an outcome.

#include <cstdint>
#include <string>
#include <string_view>

#include "number_text.h"

namespace tarvello {

inline constexpr std::string_view kIncompleteMessage = "Data entries incomplete!";
inline constexpr std::string_view kRefusedResultText = "Error!";

struct EvaluationOutcome {
    enum Kind { Incomplete, Computed, Refused };
    Kind kind = Incomplete;
    std::string resultText;  // empty for Incomplete
    std::string message;     // empty for Computed
};

// code is a calculator code (IsCalculatorCode). Throws ConversionFailure or
// ArithmeticFailure.
EvaluationOutcome EvaluateTransaction(std::int32_t code, std::string_view text1,
                                      std::string_view text2, std::string_view text3,
                                      std::string_view text4,
                                      const NumberSeparators& separators);

} // namespace tarvello
