#pragma once
// Extended-precision arithmetic with failures read from the x87/SSE status flags.
//
// Every public engine entry point opens a FloatingPointScope: it saves the caller's
// floating-point environment (flags, rounding mode, exception masks, x87 precision),
// runs with round-to-nearest, 64-bit significands and every exception masked, and puts
// the caller's environment back on the way out, also when a failure is thrown.
// Inside the scope each operation that can fail is followed by a check of the status
// flags; the first flag raised decides the failure's message.

#include <cfenv>
#include <limits>

namespace tarvello {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384,
              "the engine needs long double to be the 80-bit x87 extended format");

class FloatingPointScope {
public:
    FloatingPointScope();
    ~FloatingPointScope();
    FloatingPointScope(const FloatingPointScope&) = delete;
    FloatingPointScope& operator=(const FloatingPointScope&) = delete;

private:
    std::fenv_t saved_;              // the caller's x87 status word and MXCSR
    unsigned short savedControlWord_;
};

// Checked operations. Each one takes its operands through Fresh, so it cannot start
// before the previous check, and hands its result through Checked, so it is complete
// before the status flags are read; the optimiser can neither fold nor reorder the
// arithmetic across a check. A raised flag throws ArithmeticFailure: division by zero,
// then invalid operation, then overflow. Underflow and inexact results are silent.
//
// Extended arithmetic runs on the x87 unit alone, so its checks read the x87 status
// word, straight into a register. Library routines (Ln, Exp, conversions) may also work
// in SSE registers; their results go through CheckedAll, which reads MXCSR as well.
namespace fp {

// Throws the failure for the raised flags (x87 status word / MXCSR bits).
[[noreturn]] void ThrowFor(unsigned raisedFlags);

inline constexpr unsigned kFailureFlags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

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
    const unsigned raised = status & kFailureFlags;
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
    const unsigned raised = (status | mxcsr) & kFailureFlags;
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

// Rounds to a double; beyond the double range this raises the overflow failure.
inline double ToDouble(Extended v)
{
    const double d = static_cast<double>(Fresh(v));
    return static_cast<double>(Checked(d));
}

} // namespace fp

} // namespace tarvello
