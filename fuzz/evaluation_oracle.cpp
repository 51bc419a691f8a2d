/*
 * Works out the outcome a calculator request must have, so that a fuzz target can compare it with
 * what the engine gives. ExpectOutcome takes the stages in order (empty texts, conversions, loop
 * length, formula, refusal, picture), and the first one that settles the outcome returns it. The
 * formula runs under the floating-point environment in force, so the targets set the default one
 * first. Quoted and Describe put the input into printable form for the reports.
 */
#include "fuzz/evaluation_oracle.h"

#include <cstdio>

#include "engine/evaluation.h"
#include "engine/failures.h"
#include "engine/transactions.h"
#include "fuzz/fuzz_support.h"

namespace fuzz {

namespace {

// Past this many periods a compounding loop is too slow for fuzzing.
constexpr std::int32_t kLongestCompounding = 1 << 18;

std::string Printed(const char* format, std::int32_t count)
{
    char text[32];
    std::snprintf(text, sizeof text, format, count);
    return text;
}

} // namespace

std::optional<ExpectedOutcome> ExpectOutcome(std::int32_t code, const Texts& texts,
                                             const tarvello::NumberSeparators& separators)
{
    FUZZ_CHECK(tarvello::IsCalculatorCode(code), "no calculator code: " + std::to_string(code));
    // The row gives what is particular to a transaction: its entry kinds, formula,
    // result format and the message for a count of zero. The conversions and the
    // pictures are the reference ones.
    const tarvello::TransactionInfo& row = tarvello::TransactionFor(code);

    ExpectedOutcome expected;
    // Runs over all the texts before any is converted, so an empty text outweighs a bad one ahead
    // of it: "abc" followed by "" is Incomplete, not Failed.
    for (const std::string_view text : texts) {
        if (text.empty()) {
            expected.message = tarvello::kIncompleteMessage;
            return expected;
        }
    }

    // Set ahead of the conversions so that each early return below carries it; Refused or Computed
    // replaces it once the formula has returned.
    expected.kind = ExpectedOutcome::Failed;
    tarvello::EntryValues values;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (row.entryKinds[i] == tarvello::EntryKind::RealNumber) {
            const RealEntry entry = ReferenceReal(texts[i], separators.decimal);
            if (entry.kind == RealEntry::NotANumber) {
                expected.message = NotRealMessage(texts[i]);
                expected.conversion = true;
                return expected;
            }
            // Fits the extended format but not a double, as 1e400 does. The conversion flag stays
            // false, because this counts as an arithmetic failure.
            if (entry.kind == RealEntry::BeyondDouble) {
                expected.message = tarvello::kOverflowMessage;
                return expected;
            }
            values.real[i] = entry.value;
        } else {
            const WholeEntry entry = ReferenceWhole(texts[i]);
            if (!entry.ok) {
                expected.message = NotWholeMessage(texts[i]);
                expected.conversion = true;
                return expected;
            }
            values.whole[i] = entry.value;
        }
    }
    if (row.compounding != nullptr) {
        const std::int32_t passes = row.compounding->inputs(values).N;
        // Checked before the formula is run, since that is where the time would go; exactly 262144
        // periods are still answered.
        if (passes > kLongestCompounding)
            return std::nullopt;
        // A negative count adds no passes, so a caller summing them over several lines never sees
        // the total fall.
        expected.compoundingPasses = passes > 0 ? passes : 0;
    }

    tarvello::FormulaResult result;
    try {
        result = row.formula(values);
    } catch (const tarvello::ArithmeticFailure& failure) {
        expected.message = failure.what();
        return expected;
    }

    const char* refusal = result.refusal;
    // A refusal from the formula itself wins. A count of zero is refused only in rows that have a
    // message for it and is otherwise an ordinary result.
    if (refusal == nullptr && row.zeroResultMessage != nullptr && result.count == 0)
        refusal = row.zeroResultMessage;
    if (refusal != nullptr) {
        expected.kind = ExpectedOutcome::Refused;
        expected.resultText = tarvello::kRefusedResultText;
        expected.message = refusal;
        return expected;
    }

    expected.kind = ExpectedOutcome::Computed;
    switch (row.resultFormat) {
    case tarvello::ResultFormat::MoneyFormat:
        expected.resultText =
            ReferenceFixed(result.amount, 2, separators.decimal, separators.thousands);
        break;
    case tarvello::ResultFormat::RateFormat:
        expected.resultText = ReferenceFixed(result.amount, 6, separators.decimal);
        break;
    case tarvello::ResultFormat::PaddedCountFormat:
        expected.resultText = Printed("%10d", result.count);
        break;
    case tarvello::ResultFormat::PlainCountFormat:
        expected.resultText = Printed("%d", result.count);
        break;
    }
    return expected;
}

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        // Without the cast a byte such as 0xE9 would be negative where char is signed, and would
        // print as ffffffe9 instead of e9.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f && c != '"' && c != '\\') {
            quoted += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", u);
            quoted += escape;
        }
    }
    return quoted + "\"";
}

std::string Describe(std::int32_t code, const Texts& texts,
                     const tarvello::NumberSeparators& separators)
{
    std::string text = "code " + std::to_string(code) + ", texts";
    for (const std::string_view t : texts)
        text += " " + Quoted(t);
    text += ", decimal " + Quoted(std::string_view(&separators.decimal, 1)) + ", thousands " +
            Quoted(std::string_view(&separators.thousands, 1));
    return text;
}

} // namespace fuzz
