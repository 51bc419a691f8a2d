#include "fuzz/evaluation_oracle.h"

#include <cstdio>

#include "engine/evaluation.h"
#include "engine/failures.h"
#include "engine/formulas.h"
#include "engine/rate_formulas.h"
#include "fuzz/fuzz_support.h"

namespace fuzz {

namespace {

// Codes 4, 7, 10 and 13 read entry 3 as a real number and give a count; the others
// read entries 3 and 4 as whole numbers.
bool ThirdIsReal(std::int32_t code)
{
    return code == 4 || code == 7 || code == 10 || code == 13;
}

bool UsesCompoundFactor(std::int32_t code)
{
    return code == 8 || code == 9 || code == 11 || code == 12;
}

constexpr std::int32_t kLongestCompounding = 1 << 18;

bool IsRateCode(std::int32_t code)
{
    return code >= 15 && code <= 17;
}

void RateOf(const tarvello::RateAnswer& answer, double& amount, const char*& refusal)
{
    amount = answer.rate;
    refusal = answer.refusal;
}

struct Values {
    double real[4] = {};
    std::int32_t whole[4] = {};
};

// The formula of a code with its entries; an amount in `amount`, a count in `count`, a
// rate formula's refusal in `refusal`.
void RunFormula(std::int32_t code, const Values& v, double& amount, std::int32_t& count,
                const char*& refusal)
{
    using namespace tarvello;
    const double* r = v.real;
    const std::int32_t* w = v.whole;
    switch (code) {
    case 1: amount = InvestFinalValue(r[0], r[1], w[2], w[3]); break;
    case 2: amount = InvestPrincipal(r[0], r[1], w[2], w[3]); break;
    case 3: amount = InvestRate(r[0], r[1], w[2], w[3]); break;
    case 4: count = InvestTerm(r[0], r[1], r[2], w[3]); break;
    case 5: amount = LoanPayment(r[0], r[1], w[2], w[3]); break;
    case 6: amount = LoanPrincipal(r[0], r[1], w[2], w[3]); break;
    case 7: count = LoanTerm(r[0], r[1], r[2], w[3]); break;
    case 8: amount = DepositFinalValue(r[0], r[1], w[2], w[3]); break;
    case 9: amount = DepositAmount(r[0], r[1], w[2], w[3]); break;
    case 10: count = DepositTerm(r[0], r[1], r[2], w[3]); break;
    case 11: amount = WithdrawPrincipal(r[0], r[1], w[2], w[3]); break;
    case 12: amount = WithdrawAmount(r[0], r[1], w[2], w[3]); break;
    case 13: count = WithdrawCount(r[0], r[1], r[2], w[3]); break;
    case 15: RateOf(LoanRate(r[0], r[1], w[2], w[3]), amount, refusal); break;
    case 16: RateOf(DepositRate(r[0], r[1], w[2], w[3]), amount, refusal); break;
    case 17: RateOf(WithdrawRate(r[0], r[1], w[2], w[3]), amount, refusal); break;
    default: FUZZ_CHECK(false, "no formula for code " + std::to_string(code));
    }
}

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
    ExpectedOutcome expected;
    for (const std::string_view text : texts) {
        if (text.empty()) {
            expected.message = tarvello::kIncompleteMessage;
            return expected;
        }
    }

    expected.kind = ExpectedOutcome::Failed;
    Values values;
    for (int i = 0; i < 4; ++i) {
        const bool real = i < 2 || (i == 2 && ThirdIsReal(code));
        if (real) {
            const RealEntry entry = ReferenceReal(texts[i], separators.decimal);
            if (entry.kind == RealEntry::NotANumber) {
                expected.message = NotRealMessage(texts[i]);
                expected.conversion = true;
                return expected;
            }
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
    if (UsesCompoundFactor(code) && values.whole[2] > kLongestCompounding)
        return std::nullopt;

    double amount = 0;
    std::int32_t count = 0;
    const char* refusal = nullptr;
    try {
        RunFormula(code, values, amount, count, refusal);
    } catch (const tarvello::ArithmeticFailure& failure) {
        expected.message = failure.what();
        return expected;
    }

    if (refusal != nullptr) {
        expected.kind = ExpectedOutcome::Refused;
        expected.resultText = tarvello::kRefusedResultText;
        expected.message = refusal;
        return expected;
    }
    if ((code == 7 || code == 13) && count == 0) {
        expected.kind = ExpectedOutcome::Refused;
        expected.resultText = tarvello::kRefusedResultText;
        expected.message = code == 7
                               ? "Your loan payments are too small to achieve amortization"
                               : "Your withdrawals are not large enough to deplete the annuity";
        return expected;
    }

    expected.kind = ExpectedOutcome::Computed;
    if (code == 3 || IsRateCode(code))
        expected.resultText = ReferenceFixed(amount, 6, separators.decimal);
    else if (code == 13)
        expected.resultText = Printed("%d", count);
    else if (ThirdIsReal(code))
        expected.resultText = Printed("%10d", count);
    else
        expected.resultText =
            ReferenceFixed(amount, 2, separators.decimal, separators.thousands);
    return expected;
}

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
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
