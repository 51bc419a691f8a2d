#pragma once
// Decimal digits and the powers of ten that number reading and writing share.

#include <cstddef>
#include <cstdint>

namespace tarvello::number_text_internal {

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// 10^k for k = 0 .. 19: every power of ten below 2^64.
inline constexpr std::size_t kPowersOfTenCount = 20;
inline constexpr std::uint64_t kPowersOfTen[kPowersOfTenCount] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull,
    100000000ull, 1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull,
    10000000000000ull, 100000000000000ull, 1000000000000000ull, 10000000000000000ull,
    100000000000000000ull, 1000000000000000000ull, 10000000000000000000ull};

} // namespace tarvello::number_text_internal
