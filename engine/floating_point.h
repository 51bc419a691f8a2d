#pragma once
// The engine's number format and its floating-point settings.
//
// Every public engine entry point opens a FloatingPointScope: it saves the caller's
// floating-point environment (flags, rounding mode, exception masks, x87 precision),
// runs with round-to-nearest, 64-bit significands and every exception masked, and puts
// the caller's environment back on the way out, also when a failure is thrown. Entry
// points call one another freely: a scope opened inside another one on the same thread
// costs a counter and leaves the settings to the outermost scope.
//
// The checked arithmetic that runs inside a scope is private to the engine
// (checked_arithmetic.h).

#include <cassert>
#include <cstdint>
#include <limits>

#include "platform.h"

namespace tarvello {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384,
              "the engine needs long double to be the 80-bit x87 extended format");

class FloatingPointScope {
public:
    FloatingPointScope()
    {
        if (depth_++ == 0)
            Enter();
    }
    ~FloatingPointScope()
    {
        // Scopes close on the thread that opened them, innermost first; otherwise the
        // caller's settings would never come back.
        assert(depth_ > 0);
        if (--depth_ == 0)
            Leave();
    }
    FloatingPointScope(const FloatingPointScope&) = delete;
    FloatingPointScope& operator=(const FloatingPointScope&) = delete;

private:
    void Enter();
    void Leave();

    // Scopes open on this thread; only the outermost one saves and restores.
    static inline thread_local unsigned depth_ = 0;

    // The caller's settings, saved by the outermost scope.
    std::uint16_t callerControlWord_ = 0;  // x87 control word: masks, precision, rounding
    std::uint16_t callerStatusWord_ = 0;   // x87 status word: its exception flags
    std::uint32_t callerMxcsr_ = 0;        // SSE flags, masks, rounding, FTZ, DAZ
};

} // namespace tarvello
