// Number texts read: the entries of the window and the command line.

#include "number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <new>
#include <string>

#include "checked_arithmetic.h"
#include "decimal_digits.h"
#include "failures.h"
#include "translatable.h"

namespace tarvello {

using number_text_internal::IsDigit;
using number_text_internal::kPowersOfTen;
using number_text_internal::kPowersOfTenCount;

namespace {

// The conversion messages quote the entry text exactly as it was given.
[[noreturn]] void ThrowNotReal(std::string_view text)
{
    //: %1 the entry's text as typed.
    throw ConversionFailure(Message(
        TARVELLO_TRANSLATE_NOOP("Messages", "'%1' is not a valid floating point value"), {text}));
}

[[noreturn]] void ThrowNotWhole(std::string_view text)
{
    //: %1 the entry's text as typed.
    throw ConversionFailure(
        Message(TARVELLO_TRANSLATE_NOOP("Messages", "'%1' is not a valid integer value"), {text}));
}

// Checks a real entry against its grammar and writes it out as plain ASCII in the
// form the C library reads: [sign] digits ["." digits] ["e" [sign] digits].
//
//   blanks* [+|-] digits* [decimal digits*] [(E|e) [+|-] digits+] blanks*
//
// with at least one digit or the decimal separator in the number itself, so "12.",
// "." and "-." are numbers (the last two are 0) and a lone sign is not. Blanks are
// the space character only.
bool NormaliseReal(std::string_view text, char decimal, std::string& out)
{
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ')
        ++i;
    if (i < size && (text[i] == '+' || text[i] == '-'))
        out += text[i++];

    const std::size_t integerStart = i;
    while (i < size && IsDigit(text[i]))
        ++i;
    const std::string_view integer = text.substr(integerStart, i - integerStart);

    bool separator = false;
    std::string_view fraction;
    if (i < size && text[i] == decimal) {
        separator = true;
        const std::size_t fractionStart = ++i;
        while (i < size && IsDigit(text[i]))
            ++i;
        fraction = text.substr(fractionStart, i - fractionStart);
    }
    if (integer.empty() && !separator)
        return false;

    if (integer.empty())
        out += '0';
    else
        out += integer;
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }

    if (i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        out += 'e';
        if (i < size && (text[i] == '+' || text[i] == '-'))
            out += text[i++];
        const std::size_t exponentStart = i;
        while (i < size && IsDigit(text[i]))
            ++i;
        if (i == exponentStart)
            return false;
        out += text.substr(exponentStart, i - exponentStart);
    }

    while (i < size && text[i] == ' ')
        ++i;
    return i == size;
}

// The common entry of up to 19 digits, whole or with decimals after the decimal
// separator, read without the C library. The digits make an integer below 2^64, exact
// in the extended format, and so is the power of ten it is divided by (10^19 < 2^64):
// the one division rounds the exact quotient once, to nearest, which is the correctly
// rounded value the library's conversion gives.
bool ReadPlainNumber(std::string_view text, char decimal, Extended& value)
{
    constexpr int kMaxDigits = 19;
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::uint64_t magnitude = 0;
    int digits = 0;
    int decimals = -1;  // digits after the separator; -1 without one
    for (; i < size; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            if (++digits > kMaxDigits)
                return false;
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
            if (decimals >= 0)
                ++decimals;
        } else if (c == decimal && decimals < 0) {
            decimals = 0;
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    while (i < size && text[i] == ' ')
        ++i;
    if (i != size)
        return false;
    static_assert(kMaxDigits < kPowersOfTenCount, "the divisor must be in the table");
    Extended magnitudeValue = static_cast<Extended>(magnitude);
    if (decimals > 0)
        magnitudeValue = fp::Fresh(magnitudeValue) / static_cast<Extended>(kPowersOfTen[decimals]);
    value = negative ? -magnitudeValue : magnitudeValue;
    return true;
}

// The "C" locale for reading numbers, independent of the process's global locale. It
// is built into the C library, so only a lack of memory can keep it from being made.
locale_t ClassicLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (locale == locale_t{})
        throw std::bad_alloc();
    return locale;
}

} // namespace

Extended ConvertRealExtended(std::string_view text, char decimal)
{
    FloatingPointScope scope;
    Extended plain;
    if (ReadPlainNumber(text, decimal, plain))
        return plain;

    std::string ascii;
    ascii.reserve(text.size() + 2);
    if (!NormaliseReal(text, decimal, ascii))
        ThrowNotReal(text);

    const int savedErrno = errno;
    char* end = nullptr;
    const Extended value = strtold_l(ascii.c_str(), &end, ClassicLocale());
    errno = savedErrno;
    // The conversion's own flags (inexact, underflow, overflow to infinity) are no
    // arithmetic failure; the range is judged from the result below.
    fp::ClearFlags();
    // Beyond the extended range the number does not convert; a value too small for it
    // becomes subnormal or zero like any other underflow.
    if (end != ascii.c_str() + ascii.size() || std::isinf(value))
        ThrowNotReal(text);
    return value;
}

double ConvertReal(std::string_view text, char decimal)
{
    FloatingPointScope scope;
    return fp::ToDouble(ConvertRealExtended(text, decimal));
}

std::int32_t ConvertWhole(std::string_view text)
{
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == size)
        ThrowNotWhole(text);

    // The magnitude, held at most a little above 2^31 so it cannot overflow.
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (; i < size; ++i) {
        if (!IsDigit(text[i]))
            ThrowNotWhole(text);
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > kLimit)
            magnitude = kLimit + 1;
    }
    if (magnitude > (negative ? kLimit : kLimit - 1))
        ThrowNotWhole(text);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace tarvello
