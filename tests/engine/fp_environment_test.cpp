// The engine runs under its own floating-point settings and gives the caller's back:
// flags, rounding mode, exception masks, x87 precision control, flush-to-zero and
// denormals-are-zero, and errno, whether the call returns or fails. Its results do not
// depend on the caller's settings.

#include <gtest/gtest.h>

#include <cerrno>
#include <cfenv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "engine/batch_evaluation.h"
#include "engine/evaluation.h"
#include "engine/failures.h"
#include "engine/formulas.h"
#include "engine/number_text.h"
#include "engine/rate_formulas.h"
#include "engine/transactions.h"

namespace tarvello {
namespace {

struct FloatingPointState {
    unsigned short x87Control = 0;
    unsigned short x87Flags = 0;  // the six exception flags of the status word
    unsigned int mxcsr = 0;
    int errorNumber = 0;

    static FloatingPointState Now()
    {
        FloatingPointState state;
        unsigned short status = 0;
        asm volatile("fnstcw %0\n\tfnstsw %1\n\tstmxcsr %2"
                     : "=m"(state.x87Control), "=m"(status), "=m"(state.mxcsr)
                     :
                     : "memory");
        state.x87Flags = status & 0x3F;
        state.errorNumber = errno;
        return state;
    }
};

std::string Hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%#x", value);
    return text;
}

// A caller whose settings differ from the engine's in every respect: rounding upward,
// 53-bit x87 precision, flush-to-zero and denormals-are-zero, inexact and underflow
// already raised, and division by zero, invalid operation and overflow unmasked, so a
// flag the engine left raised, or a trap it did not mask, would stop the test.
class HostileCaller : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::fegetenv(&saved_);
        asm volatile("fnstcw %0" : "=m"(savedControl_));
    }

    void TearDown() override
    {
        asm volatile("fnclex\n\tfldcw %0" : : "m"(savedControl_));
        std::fesetenv(&saved_);
    }

    // The caller's inexact and underflow flags are raised in both units, or in the SSE
    // unit alone (the x87 flags, restored another way, clear).
    static void MakeHostile(bool x87Flags)
    {
        std::fesetround(FE_UPWARD);
        unsigned short control;
        asm volatile("fnstcw %0" : "=m"(control));
        control = static_cast<unsigned short>((control & ~0x0300) | 0x0200);
        asm volatile("fldcw %0" : : "m"(control));
        std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW);
        if (!x87Flags)
            asm volatile("fnclex");
        unsigned int mxcsr;
        asm volatile("stmxcsr %0" : "=m"(mxcsr));
        mxcsr |= 0x8040 | FE_INEXACT | FE_UNDERFLOW;  // flush-to-zero, denormals-are-zero
        asm volatile("ldmxcsr %0" : : "m"(mxcsr));
        feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
        errno = 1234;
    }

    // Back to the settings the test started with, before anything is checked.
    void MakeFriendly()
    {
        asm volatile("fnclex\n\tfldcw %0" : : "m"(savedControl_));
        std::fesetenv(&saved_);
    }

    std::fenv_t saved_{};
    unsigned short savedControl_ = 0;
};

// An engine call and its outcome as text: the bits of the result or the failure's
// message, so that results are compared exactly.
struct EngineCall {
    const char* what;
    std::function<std::string()> call;
};

std::string Exactly(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%a", v);
    return text;
}

// An extended result's ten significant bytes, read without arithmetic (a conversion
// here would raise the caller's own flags).
std::string Bytes(long double v)
{
    unsigned char bytes[10];
    std::memcpy(bytes, &v, sizeof bytes);
    std::string text;
    for (const unsigned char b : bytes)
        text += Hex(b) + ' ';
    return text;
}

std::string Outcome(const EngineCall& c)
{
    try {
        return c.call();
    } catch (const Failure& failure) {
        return std::string("failure: ") + failure.what();
    }
}

std::string Describe(const EvaluationOutcome& outcome)
{
    return std::to_string(outcome.kind) + " [" + outcome.resultText + "] [" + outcome.message + "]";
}

const NumberSeparators kSeparators{'.', ','};

const EngineCall kCalls[] = {
    {"InvestFinalValue", [] { return Exactly(InvestFinalValue(1000, 6, 12, 12)); }},
    {"InvestRate", [] { return Exactly(InvestRate(1000, 1100, 12, 12)); }},
    {"LoanPayment", [] { return Exactly(LoanPayment(10000, 12, 12, 12)); }},
    {"LoanTerm", [] { return std::to_string(LoanTerm(10000, 500, 12, 12)); }},
    {"DepositFinalValue", [] { return Exactly(DepositFinalValue(100, 6, 12, 12)); }},
    {"WithdrawCount", [] { return std::to_string(WithdrawCount(1000, 100, 6, 365)); }},
    {"CompoundFactor", [] { return Exactly(CompoundFactor(6, 12, 1000)); }},
    {"CompoundFactor to a subnormal", [] { return Exactly(CompoundFactor(-50, 1, 1060)); }},
    {"RoundUpCount", [] { return std::to_string(RoundUpCount(-2.5)); }},
    {"division by zero", [] { return Exactly(InvestFinalValue(1000, 6, 0, 12)); }},
    {"invalid operation", [] { return Exactly(LoanPayment(10000, 0, 12, 12)); }},
    {"overflow", [] { return Exactly(InvestFinalValue(1, 100, 1, 13000)); }},
    {"overflow in the loop", [] { return Exactly(CompoundFactor(100, 1, 5000)); }},
    {"count out of range", [] { return std::to_string(RoundUpCount(1e300)); }},
    {"ConvertReal", [] { return Exactly(ConvertReal("0.1", '.')); }},
    {"ConvertReal underflow", [] { return Exactly(ConvertReal("1e-320", '.')); }},
    {"ConvertReal beyond the double range", [] { return Exactly(ConvertReal("1e400", '.')); }},
    {"ConvertRealExtended beyond its range", [] { return Exactly(ConvertRealExtended("1e5000", '.')); }},
    {"ConvertWhole", [] { return std::to_string(ConvertWhole("x")); }},
    {"FormatMoney", [] { return FormatMoney(1061.6778118645, kSeparators); }},
    {"FormatMoney, library path", [] { return FormatMoney(1.0715e304, kSeparators); }},
    {"FormatFixed, subnormal", [] { return FormatFixed(4e-4940L, 30, '.'); }},
    {"FormatFixed, many decimals", [] { return FormatFixed(0.1L, 40, '.'); }},
    {"EvaluateTransaction", [] { return Describe(EvaluateTransaction(1, "1000", "6", "12", "12", kSeparators)); }},
    {"LoanRate", [] { return Exactly(LoanRate(100000, 599.55, 360, 12).rate); }},
    {"DepositRate near -100 %", [] { return Exactly(DepositRate(1, 1.0000000000000002, 12, 12).rate); }},
    {"WithdrawRate on a rounding boundary", [] { return Exactly(WithdrawRate(512, 511, 1, 1).rate); }},
    {"rate beyond the doubles", [] { return Exactly(LoanRate(1e-300, 1e300, 360, 12).rate); }},
    {"PresentValueRoot", [] { return Bytes(PresentValueRoot(100000, 599.55, 2147483647)); }},
    {"EvaluateTransaction, a rate refused",
     [] { return Describe(EvaluateTransaction(16, "100", "100", "12", "12", kSeparators)); }},
    {"EvaluateTransaction refused",
     [] { return Describe(EvaluateTransaction(7, "10000", "99", "12", "12", kSeparators)); }},
    {"EvaluateTransaction failing",
     [] { return Describe(EvaluateTransaction(5, "10000", "0", "12", "12", kSeparators)); }},
    {"CompoundFactors", [] {
         const CompoundingInputs inputs[] = {{6, 12, 1000}, {100, 1, 5000}, {-50, 1, 1060}, {6, 0, 1}};
         CompoundingOutcome outcomes[4];
         CompoundFactors(inputs, 4, outcomes);
         std::string text;
         for (const CompoundingOutcome& outcome : outcomes)
             text += (outcome.failed ? "failed " : Exactly(outcome.growth)) + " ";
         return text;
     }},
    {"EvaluateBatch", [] {
         const BatchRequest requests[] = {{8, {"100", "6", "12", "12"}},
                                          {8, {"100", "1e300", "12", "1"}},
                                          {7, {"10000", "99", "12", "12"}},
                                          {12, {"1000", "six", "12", "12"}},
                                          {1, {"1000", "6", "12", "12"}}};
         Answer answers[5];
         EvaluateBatch(requests, 5, kSeparators, answers, [](std::size_t) {});
         std::string text;
         for (const Answer& answer : answers)
             text += std::to_string(answer.kind) + " " + answer.text + "; ";
         return text;
     }},
    {"table formula", [] {
         EntryValues values;
         values.real = {10000, 12, 0, 0};
         values.whole = {0, 0, 12, 12};
         return Exactly(TransactionFor(5).formula(values).amount);
     }},
};

TEST_F(HostileCaller, GetsItsSettingsBackAndTheSameResults)
{
    for (const bool x87Flags : {true, false}) {
        for (const EngineCall& c : kCalls) {
            SCOPED_TRACE(std::string(c.what) + (x87Flags ? ", x87 flags raised" : ", x87 flags clear"));
            const std::string expected = Outcome(c);

            MakeHostile(x87Flags);
            const FloatingPointState before = FloatingPointState::Now();
            const std::string outcome = Outcome(c);
            const FloatingPointState after = FloatingPointState::Now();
            MakeFriendly();

            EXPECT_EQ(outcome, expected);
            EXPECT_EQ(Hex(after.x87Control), Hex(before.x87Control));
            EXPECT_EQ(Hex(after.x87Flags), Hex(before.x87Flags));
            EXPECT_EQ(Hex(after.mxcsr), Hex(before.mxcsr));
            EXPECT_EQ(after.errorNumber, before.errorNumber);
        }
    }
}

// The engine's own settings do not depend on whether a flag was raised before a call.
TEST_F(HostileCaller, RaisedFlagsBeforeACallAreNoFailure)
{
    std::feraiseexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    double value = 0;
    EXPECT_NO_THROW(value = InvestFinalValue(1000, 6, 12, 12));
    EXPECT_NEAR(value, 1061.6778118645, 5e-11);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT) & (FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW),
              FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
}

} // namespace
} // namespace tarvello
