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
    std::fenv_t saved_;
    unsigned short savedControlWord_;
};

// Checked operations. Each one takes its operands through Fresh, so it cannot start
// before the previous check, and hands its result through Checked, so it is complete
// before the status flags are read; the optimiser can neither fold nor reorder the
// arithmetic across a check. A raised flag throws ArithmeticFailure: division by zero,
// then invalid operation, then overflow. Underflow and inexact results are silent.
namespace fp {

// Throws the failure for the raised flags (x87 status word / MXCSR bits).
[[noreturn]] void ThrowFor(unsigned raisedFlags);

// An optimisation barrier: v is materialised here and treated as unknown afterwards.
inline Extended Fresh(Extended v)
{
    asm volatile("" : "+m"(v) : : "memory");
    return v;
}

// Reads the x87 and SSE status flags once v has been computed.
inline Extended Checked(Extended v)
{
    unsigned short status;
    unsigned int mxcsr;
    asm volatile("fnstsw %0\n\tstmxcsr %1" : "=m"(status), "=m"(mxcsr), "+m"(v) : : "memory");
    const unsigned raised = (status | mxcsr) & (FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    if (raised != 0)
        ThrowFor(raised);
    return v;
}

inline Extended Add(Extended a, Extended b) { return Checked(Fresh(a) + Fresh(b)); }
inline Extended Sub(Extended a, Extended b) { return Checked(Fresh(a) - Fresh(b)); }
inline Extended Mul(Extended a, Extended b) { return Checked(Fresh(a) * Fresh(b)); }
inline Extended Div(Extended a, Extended b) { return Checked(Fresh(a) / Fresh(b)); }
inline Extended Neg(Extended a) { return Checked(-Fresh(a)); }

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
