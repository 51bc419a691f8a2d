#include "floating_point.h"

#include <cerrno>
#include <cmath>

#include "checked_arithmetic.h"
#include "failures.h"

namespace tarvello {

namespace {

// x87 control word: all six exceptions masked (0x3F), 64-bit significand (precision
// control 11), round to nearest (rounding control 00); bit 6 is reserved and reads 1.
constexpr std::uint16_t kEngineControlWord = 0x037F;
// MXCSR: all six exceptions masked (0x1F80), round to nearest, flush-to-zero and
// denormals-are-zero off (subnormal results must stay subnormal), no flags raised.
constexpr std::uint32_t kEngineMxcsr = 0x1F80;

} // namespace

// Saving and restoring the environment with fegetenv and fesetenv costs four
// microcoded x87 environment loads and stores, several times the price of a whole
// evaluation's arithmetic. The scope keeps the three words that make up the caller's
// settings instead: the x87 control word, the x87 status word (its exception flags)
// and MXCSR (SSE flags, masks, rounding, flush-to-zero, denormals-are-zero).

void FloatingPointScope::Enter()
{
    asm volatile("fnstcw %0\n\t"
                 "fnstsw %1\n\t"
                 "stmxcsr %2"
                 : "=m"(callerControlWord_), "=m"(callerStatusWord_), "=m"(callerMxcsr_)
                 :
                 : "memory");
    const std::uint16_t controlWord = kEngineControlWord;
    const std::uint32_t mxcsr = kEngineMxcsr;
    asm volatile("fnclex\n\t"
                 "fldcw %0\n\t"
                 "ldmxcsr %1"
                 :
                 : "m"(controlWord), "m"(mxcsr)
                 : "memory");
}

void FloatingPointScope::Leave()
{
    // The flags raised in the scope are dropped before the caller's masks return, so a
    // caller that unmasked an exception is not trapped on its next instruction.
    asm volatile("fnclex\n\t"
                 "fldcw %0\n\t"
                 "ldmxcsr %1"
                 :
                 : "m"(callerControlWord_), "m"(callerMxcsr_)
                 : "memory");
    // x87 flags can only be set through the environment image; that slower way is taken
    // only when the caller had any raised.
    if ((callerStatusWord_ & x87::kStatusFlagBits) != 0) {
        x87::Environment image;
        asm volatile("fnstenv %0" : "=m"(image) : : "memory");
        image.controlWord = callerControlWord_;
        image.statusWord = static_cast<std::uint16_t>(
            (image.statusWord & ~x87::kStatusFlagBits) |
            (callerStatusWord_ & x87::kStatusFlagBits));
        asm volatile("fldenv %0" : : "m"(image) : "memory");
    }
}

namespace fp {

void ThrowFor(unsigned raisedFlags)
{
    // One operation may raise several flags: division by zero is named before an
    // invalid operation, and an invalid operation before overflow.
    if (raisedFlags & x87::kDivideByZero)
        throw ArithmeticFailure(ArithmeticKind::DivisionByZero);
    if (raisedFlags & x87::kInvalid)
        throw ArithmeticFailure(ArithmeticKind::InvalidOperation);
    throw ArithmeticFailure(ArithmeticKind::Overflow);
}

void ClearFlags()
{
    const std::uint32_t mxcsr = kEngineMxcsr;
    asm volatile("fnclex\n\tldmxcsr %0" : : "m"(mxcsr) : "memory");
}

// logl and expl report domain and range errors through errno as well as the flags;
// the caller's errno is left as it was.
Extended Ln(Extended x)
{
    const int savedErrno = errno;
    const Extended result = std::log(Fresh(x));
    errno = savedErrno;
    return CheckedAll(result);
}

Extended Exp(Extended x)
{
    const int savedErrno = errno;
    const Extended result = std::exp(Fresh(x));
    errno = savedErrno;
    return CheckedAll(result);
}

Extended Log1p(Extended x)
{
    const int savedErrno = errno;
    const Extended result = log1pl(Fresh(x));
    errno = savedErrno;
    return CheckedAll(result);
}

Extended Expm1(Extended x)
{
    const int savedErrno = errno;
    const Extended result = expm1l(Fresh(x));
    errno = savedErrno;
    return CheckedAll(result);
}

} // namespace fp

} // namespace tarvello
