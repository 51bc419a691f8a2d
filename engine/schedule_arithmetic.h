#pragma once
// The arithmetic steps shared by the repayment schedules (the mortgage and the loan
// planner). For engine sources only; call inside a FloatingPointScope.

#include <sys/mman.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "failures.h"
#include "checked_arithmetic.h"

namespace tarvello::schedule {

// Rounds a value inside the 64-bit range to the nearest integer, ties to even (the
// scope's rounding), as llrint does, in one instruction rather than a library call.
inline long long RoundToWhole(Extended value)
{
    long long whole;
    asm("fistpll %0" : "=m"(whole) : "t"(value) : "st");
    return whole;
}

// Rounds an amount to whole cents: the product with 100 stays in the extended format
// (a product rounded to double first can land exactly on a half cent and round the
// other way), is rounded to the nearest integer with ties to even, and the whole
// number of cents is divided by 100 and stored as a double. A number of cents beyond
// the 64-bit range is the invalid-operation failure; none of the arithmetic can fail
// otherwise (see StoreChecked).
inline double RoundToCents(double amount)
{
    const Extended cents = fp::Fresh(amount) * 100;
    // The bounds are those of a 64-bit integer after rounding: just below 2^63 the
    // extended format holds 2^63 - 0.5, which rounds up to 2^63. A NaN fails both.
    if (!(cents >= -0x1p63L && cents < 0x1p63L - 0.5L))
        throw ArithmeticFailure(ArithmeticKind::InvalidOperation);
    // The scope runs with round-to-nearest, ties to even.
    const long long whole = RoundToWhole(cents);
    return static_cast<double>(static_cast<Extended>(whole) / 100);
}

// Stores the result of one step of the schedule as a double. The steps add, subtract
// or multiply two finite doubles, or divide by 100, in the extended format, whose
// range holds any such result: rounding it to a double is the one operation that can
// fail (overflow), so it is the one that is checked. The operands enter through
// fp::Fresh, so no step starts before the check of the step before it.
inline double StoreChecked(Extended value) { return fp::ToDouble(value); }

// A schedule of a million rows fills tens of megabytes in one go; huge pages spare
// most of the page faults of filling it. Only a hint to the kernel: nothing depends
// on it.
inline void AdviseHugePages(const void* begin, std::size_t size)
{
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (start + size) & ~(kHugePage - 1);
    if (first < last)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)begin;
    (void)size;
#endif
}

} // namespace tarvello::schedule
