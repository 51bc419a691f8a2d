#pragma once
// Private to the engine: the machine words of the floating-point units and the checked
// operations the formulas are written in. Included by the engine's own sources only;
// the window and the command line see floating_point.h.
//
// Inside a FloatingPointScope each operation that can fail is followed by a check of
// the status flags; the first flag raised decides the failure's message.

#include <cstdint>

#include "floating_point.h"
#include "platform.h"

namespace tarvello {

// ---- Machine words ----------------------------------------------------------------

namespace x87 {

// Exception flag bits, the same in the x87 status word and in MXCSR.
inline constexpr unsigned kInvalid = 0x01;
inline constexpr unsigned kDivideByZero = 0x04;
inline constexpr unsigned kOverflow = 0x08;
inline constexpr unsigned kFailureFlags = kDivideByZero | kInvalid | kOverflow;

// Status word bits that fnclex clears: six flags, stack fault and error summary.
inline constexpr std::uint16_t kStatusFlagBits = 0x00FF;

// The 28-byte image fnstenv stores and fldenv loads (the protected-mode layout of the
// 32-bit format, which is what both instructions use in 64-bit mode).
struct Environment {
    std::uint16_t controlWord;
    std::uint16_t reserved1;
    std::uint16_t statusWord;
    std::uint16_t reserved2;
    std::uint16_t tagWord;
    std::uint16_t reserved3;
    std::uint32_t instructionOffset;
    std::uint16_t instructionSelector;
    std::uint16_t opcode;
    std::uint32_t operandOffset;
    std::uint16_t operandSelector;
    std::uint16_t reserved4;
};
static_assert(sizeof(Environment) == 28, "fnstenv stores 28 bytes");

} // namespace x87

// ---- Checked operations ------------------------------------------------------------
//
// Each one takes its operands through Fresh, so it cannot start before the previous
// check, and hands its result through Checked, so it is complete before the status
// flags are read; the optimiser can neither fold nor reorder the arithmetic across a
// check. A raised flag throws ArithmeticFailure: division by zero, then invalid
// operation, then overflow. Underflow and inexact results are silent.
//
// Extended arithmetic runs on the x87 unit alone, so its checks read the x87 status
// word, straight into a register. Library routines (Ln, Exp, conversions) may also work
// in SSE registers; their results go through CheckedAll, which reads MXCSR as well.
namespace fp {

// Throws the failure for the raised flags (x87 status word / MXCSR bits).
[[noreturn]] void ThrowFor(unsigned raisedFlags);

// An optimisation barrier: v is materialised in the top x87 register here and treated
// as unknown afterwards. Being volatile, it stays after the check before it.
inline Extended Fresh(Extended v)
{
    asm volatile("" : "+t"(v));
    return v;
}

// Reads the x87 status flags once v has been computed.
inline Extended Checked(Extended v)
{
    unsigned short status;
    asm volatile("fnstsw %%ax" : "=a"(status), "+t"(v));
    const unsigned raised = status & x87::kFailureFlags;
    if (__builtin_expect(raised != 0, 0))
        ThrowFor(raised);
    return v;
}

// Reads the x87 and the SSE status flags once v has been computed.
inline Extended CheckedAll(Extended v)
{
    unsigned short status;
    unsigned int mxcsr;
    asm volatile("fnstsw %%ax\n\tstmxcsr %1" : "=a"(status), "=m"(mxcsr), "+t"(v));
    const unsigned raised = (status | mxcsr) & x87::kFailureFlags;
    if (__builtin_expect(raised != 0, 0))
        ThrowFor(raised);
    return v;
}

inline Extended Add(Extended a, Extended b) { return Checked(Fresh(a) + Fresh(b)); }
inline Extended Sub(Extended a, Extended b) { return Checked(Fresh(a) - Fresh(b)); }
inline Extended Mul(Extended a, Extended b) { return Checked(Fresh(a) * Fresh(b)); }
inline Extended Div(Extended a, Extended b) { return Checked(Fresh(a) / Fresh(b)); }
inline Extended Neg(Extended a) { return Checked(-Fresh(a)); }

// Clears the status flags of both units (inside a FloatingPointScope only), for a step
// whose flags are not failures, such as a library conversion that reports its range
// errors through its result.
void ClearFlags();

// Natural logarithm and exponential in the extended format, checked.
Extended Ln(Extended x);
Extended Exp(Extended x);

// ln(1 + x) and exp(x) - 1 in the extended format, checked: exact near 0, where
// Ln(1 + x) and Exp(x) - 1 would lose the digits of x.
Extended Log1p(Extended x);
Extended Expm1(Extended x);

// Rounds to a double; beyond the double range this raises the overflow failure.
inline double ToDouble(Extended v)
{
    const double d = static_cast<double>(Fresh(v));
    return static_cast<double>(Checked(d));
}

} // namespace fp

} // namespace tarvello
