#pragma once
// Exit statuses of tarvello-calc.

namespace tarvello::cli {

inline constexpr int kExitComputed = 0;     // a result, the report written, or help shown
inline constexpr int kExitNotComputed = 1;  // refused, an empty entry, a rejected mortgage entry
inline constexpr int kExitFailure = 2;      // conversion, arithmetic or file failure
inline constexpr int kExitUsage = 64;       // wrong use of the command line (EX_USAGE)

} // namespace tarvello::cli
