// EvaluateTransaction with any calculator code, any four texts and any pair of
// separators a user can have, called under a caller's floating-point environment that
// varies from input to input. The outcome must be the expected one exactly (kind,
// result text, message), and the caller's environment must be as it was.
//
// Input: code byte, decimal byte, thousands byte, three environment bytes (see
// FpChoice), then the four texts, each ended by a NUL byte or the end of the input.
// No text holds a NUL: no caller can pass one (an argument cannot, a batch line with
// one is refused, the entry fields do not take it), and a message could not quote it.

#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/evaluation.h"
#include "engine/failures.h"
#include "engine/transactions.h"
#include "fuzz/evaluation_oracle.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/run_step.h"

namespace {

using fuzz::ExpectedOutcome;

struct Actual {
    ExpectedOutcome outcome;
};

std::string KindName(ExpectedOutcome::Kind kind)
{
    static const char* const kNames[] = {"Incomplete", "Computed", "Refused", "Failed"};
    return kNames[kind];
}

std::string Show(const ExpectedOutcome& o)
{
    return KindName(o.kind) + " result " + fuzz::Quoted(o.resultText) + " message " +
           fuzz::Quoted(o.message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Bytes bytes(data, size);
    // The calculator codes of the transaction table, in table order.
    static const std::vector<std::int32_t> codes = [] {
        std::vector<std::int32_t> calculator;
        for (const tarvello::TransactionInfo& row : tarvello::TransactionTable) {
            if (tarvello::IsCalculatorCode(row.code))
                calculator.push_back(row.code);
        }
        return calculator;
    }();
    const std::int32_t code = codes[bytes.Take() % codes.size()];
    tarvello::NumberSeparators separators;
    separators.decimal = fuzz::DecimalFrom(bytes.Take());
    separators.thousands = fuzz::ThousandsFrom(bytes.Take(), separators.decimal);
    const fuzz::FpChoice environment = fuzz::FpChoice::From(bytes);

    fuzz::Texts texts;
    for (std::string_view& text : texts)
        text = bytes.TakeText();

    fuzz::SetDefaultFpEnvironment();
    const std::optional<ExpectedOutcome> expected = fuzz::ExpectOutcome(code, texts, separators);
    if (!expected)
        return -1;  // too slow to answer: not added to the corpus
    const std::string input = fuzz::Describe(code, texts, separators);

    const std::string what = "EvaluateTransaction, " + input;
    auto [outcome, failure] = fuzz::Run(environment, what, [&] {
        return tarvello::EvaluateTransaction(code, texts[0], texts[1], texts[2], texts[3], separators);
    });
    Actual actual;
    if (outcome) {
        actual.outcome.kind = static_cast<ExpectedOutcome::Kind>(outcome->kind);
        actual.outcome.resultText = std::move(outcome->resultText);
        actual.outcome.message = std::move(outcome->message);
    } else {
        // An evaluation ends in a conversion or an arithmetic failure, no other.
        FUZZ_CHECK(failure.type == "conversion" || failure.type == "arithmetic",
                   what + "\nthrew a failure (" + failure.type + "): " + fuzz::Quoted(failure.message));
        actual.outcome.kind = ExpectedOutcome::Failed;
        actual.outcome.message = failure.message;
        actual.outcome.conversion = failure.type == "conversion";
    }

    static_assert(static_cast<int>(tarvello::EvaluationOutcome::Incomplete) ==
                          ExpectedOutcome::Incomplete &&
                      static_cast<int>(tarvello::EvaluationOutcome::Computed) ==
                          ExpectedOutcome::Computed &&
                      static_cast<int>(tarvello::EvaluationOutcome::Refused) ==
                          ExpectedOutcome::Refused,
                  "the outcome kinds line up");
    const bool same = actual.outcome.kind == expected->kind &&
                      actual.outcome.resultText == expected->resultText &&
                      actual.outcome.message == expected->message &&
                      actual.outcome.conversion == expected->conversion;
    FUZZ_CHECK(same, input + "\nexpected " + Show(*expected) +
                         (expected->conversion ? " (conversion)" : "") + "\nactual   " +
                         Show(actual.outcome) + (actual.outcome.conversion ? " (conversion)" : ""));
    return 0;
}
