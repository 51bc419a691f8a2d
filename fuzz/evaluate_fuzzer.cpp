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
#include <exception>
#include <iterator>
#include <typeinfo>

#include "engine/evaluation.h"
#include "engine/failures.h"
#include "fuzz/evaluation_oracle.h"
#include "fuzz/fuzz_support.h"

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
    static constexpr std::int32_t kCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17};
    const std::int32_t code = kCodes[bytes.Take() % std::size(kCodes)];
    tarvello::NumberSeparators separators;
    separators.decimal = fuzz::DecimalFrom(bytes.Take());
    separators.thousands = fuzz::ThousandsFrom(bytes.Take(), separators.decimal);
    const fuzz::FpChoice environment = fuzz::FpChoice::From(bytes);

    fuzz::Texts texts;
    std::string_view rest = bytes.Rest();
    for (int i = 0; i < 3; ++i) {
        const std::size_t nul = rest.find('\0');
        texts[i] = rest.substr(0, nul);
        rest = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
    }
    texts[3] = rest.substr(0, rest.find('\0'));

    fuzz::SetDefaultFpEnvironment();
    const std::optional<ExpectedOutcome> expected = fuzz::ExpectOutcome(code, texts, separators);
    if (!expected)
        return -1;  // too slow to answer: not added to the corpus
    const std::string input = fuzz::Describe(code, texts, separators);

    Actual actual;
    fuzz::SetFpEnvironment(environment);
    const fuzz::FpState before = fuzz::ReadFpState();
    fuzz::FpState after{};
    try {
        tarvello::EvaluationOutcome outcome =
            tarvello::EvaluateTransaction(code, texts[0], texts[1], texts[2], texts[3], separators);
        after = fuzz::ReadFpState();
        actual.outcome.kind = static_cast<ExpectedOutcome::Kind>(outcome.kind);
        actual.outcome.resultText = std::move(outcome.resultText);
        actual.outcome.message = std::move(outcome.message);
    } catch (const tarvello::ConversionFailure& failure) {
        after = fuzz::ReadFpState();
        actual.outcome.kind = ExpectedOutcome::Failed;
        actual.outcome.message = failure.what();
        actual.outcome.conversion = true;
    } catch (const tarvello::ArithmeticFailure& failure) {
        after = fuzz::ReadFpState();
        actual.outcome.kind = ExpectedOutcome::Failed;
        actual.outcome.message = failure.what();
    } catch (const std::exception& e) {
        fuzz::SetDefaultFpEnvironment();
        FUZZ_CHECK(false, input + "\nthrew " + typeid(e).name() + ": " + e.what());
    }
    fuzz::SetDefaultFpEnvironment();
    fuzz::CheckFpUnchanged(before, after, ("EvaluateTransaction, " + input).c_str());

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
