// Whole cents: from the planner's amounts, and as text.

#include <cstdint>
#include <string>

#include "floating_point.h"
#include "loan_plan.h"
#include "schedule_stepper.h"

namespace tarvello {

Cents AmountToCents(double amount)
{
    FloatingPointScope scope;
    return schedule::ToCents(amount);
}

char* WriteCents(char* out, Cents cents, char decimal)
{
    // The magnitude as unsigned, so the most negative number has one too.
    std::uint64_t magnitude =
        cents < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    if (cents < 0)
        *out++ = '-';
    char digits[24];
    std::int32_t count = 0;
    for (; magnitude > 0 || count < 3; magnitude /= 10)
        digits[count++] = static_cast<char>('0' + magnitude % 10);
    while (count > 2)
        *out++ = digits[--count];
    *out++ = decimal;
    *out++ = digits[1];
    *out++ = digits[0];
    return out;
}

std::string FormatCents(Cents cents, char decimal)
{
    char text[kLongestCents];
    return std::string(text, WriteCents(text, cents, decimal));
}

} // namespace tarvello
