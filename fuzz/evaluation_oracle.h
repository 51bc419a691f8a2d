#pragma once
// The outcome a calculator request must have, worked out from the rules of the
// program: the empty check, the reference conversions in entry order, the formula (the
// engine's own, each tested on its own elsewhere), the refusal of a zero count and the
// reference pictures. What differs from one transaction to another (entry kinds,
// formula, result format, zero-count message) is read from its row of the transaction
// table, so a new row is fuzzed without a change here. Shared by the
// EvaluateTransaction and the batch targets.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/number_text.h"

namespace fuzz {

using Texts = std::array<std::string_view, 4>;

struct ExpectedOutcome {
    enum Kind { Incomplete, Computed, Refused, Failed };
    Kind kind = Incomplete;
    std::string resultText;  // Computed: the result; Refused: "Error!"
    std::string message;     // Incomplete, Refused, Failed: the message as thrown
    bool conversion = false; // Failed: a conversion failure (else an arithmetic one)
    std::int32_t compoundingPasses = 0;  // the passes of the row's compounding loop, if any
};

// code is a calculator code (IsCalculatorCode). Needs the default floating-point
// environment. Empty when answering would take long: a row's compounding loop takes one
// pass per period, by design, and a count of millions would slow the fuzzing to a crawl.
std::optional<ExpectedOutcome> ExpectOutcome(std::int32_t code, const Texts& texts,
                                             const tarvello::NumberSeparators& separators);

// The input in a readable form, for the report of a failed check.
std::string Describe(std::int32_t code, const Texts& texts,
                     const tarvello::NumberSeparators& separators);
std::string Quoted(std::string_view text);

} // namespace fuzz
