// Number texts written: results, reports and exports.

#include "number_text.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <string>

#include "decimal_digits.h"

namespace tarvello {

using number_text_internal::IsDigit;
using number_text_internal::kPowersOfTen;

namespace {

// A finite binary value as sign × mantissa × 2^exponent, taken from its bits so that
// no floating-point instruction runs (and no status flag can change).
struct Binary {
    bool negative = false;
    bool finite = true;
    std::uint64_t mantissa = 0;  // 0 for a zero
    int exponent = 0;
};

Binary Decompose(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Binary b;
    b.negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        b.finite = false;
    } else if (biased == 0) {
        b.mantissa = fraction;
        b.exponent = -1074;
    } else {
        b.mantissa = fraction | (std::uint64_t{1} << 52);
        b.exponent = biased - 1075;
    }
    return b;
}

Binary Decompose(Extended value)
{
    // The 80-bit format: 64-bit significand with an explicit integer bit, then a
    // 16-bit word holding the sign and the 15-bit biased exponent.
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signExponent, bytes + 8, sizeof signExponent);
    Binary b;
    b.negative = (signExponent & 0x8000) != 0;
    const int biased = signExponent & 0x7FFF;
    if (biased == 0x7FFF) {
        b.finite = false;
    } else {
        b.mantissa = significand;
        b.exponent = (biased == 0 ? 1 : biased) - 16383 - 63;
    }
    return b;
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes a whole number's digits so that they end just before end and returns where
// they start; at least one digit. Two digits a step, as this runs for every number of
// a long report.
[[gnu::always_inline]] inline char* DigitsBefore(char* end, std::uint64_t value)
{
    char* p = end;
    while (value >= 100) {
        const unsigned pair = static_cast<unsigned>(value % 100);
        value /= 100;
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * pair, 2);
    }
    if (value >= 10) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * value, 2);
    } else {
        *--p = static_cast<char>('0' + value);
    }
    return p;
}

char* DigitsBefore(char* end, unsigned __int128 value)
{
    constexpr std::uint64_t kTenTo19 = 10000000000000000000ull;
    char* p = end;
    while (value > ~std::uint64_t{0}) {
        std::uint64_t chunk = static_cast<std::uint64_t>(value % kTenTo19);
        value /= kTenTo19;
        for (int i = 0; i < 19; ++i) {
            *--p = static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    return DigitsBefore(p, static_cast<std::uint64_t>(value));
}

// Room for the digits of any unsigned 128-bit number.
constexpr std::size_t kMaxScaledDigits = 39;

// Increments a string of decimal digits by one unit in its last place.
void IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The magnitude of b times 10^decimals, rounded to a whole number: the digits of the
// value rounded to `decimals` decimals, without a separator. Halfway rule: a remainder
// of exactly one half rounds up, away from zero (0.125 gives 0.13 and -0.125 gives
// -0.13), not to the even neighbour.
//
// This one is the common case in 64 bits: a double's mantissa (53 bits) times up to
// 1000, below 1 once scaled back; false for anything else.
[[gnu::always_inline]] inline bool RoundedScaledNarrow(const Binary& b, int decimals,
                                                       std::uint64_t& quotient)
{
    // |value| × 10^decimals = scaled / 2^shift.
    const int shift = -b.exponent;
    if (decimals >= 4 || shift <= 0 || (b.mantissa >> 53) != 0)
        return false;
    if (shift >= 64) {
        // scaled is below 2^63, so below half a unit: zeros, tiny amounts.
        quotient = 0;
        return true;
    }
    const std::uint64_t scaled = b.mantissa * kPowersOfTen[decimals];
    quotient = scaled >> shift;
    const std::uint64_t remainder = scaled - (quotient << shift);
    if (remainder >= (std::uint64_t{1} << (shift - 1)))
        ++quotient;
    return true;
}

// The same for every value below 2^64 with up to 19 decimals, in exact 128-bit integer
// arithmetic; false for anything else.
bool RoundedScaled(const Binary& b, int decimals, unsigned __int128& quotient)
{
    std::uint64_t narrow;
    if (RoundedScaledNarrow(b, decimals, narrow)) {
        quotient = narrow;
        return true;
    }
    if (b.exponent >= 0 || decimals > 19)
        return false;
    const int shift = -b.exponent;
    unsigned __int128 scaled = b.mantissa;
    for (int i = 0; i < decimals; ++i)
        scaled *= 10;
    bool roundUp;
    if (shift < 128) {
        quotient = scaled >> shift;
        const unsigned __int128 remainder = scaled - (quotient << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        roundUp = remainder >= half;
    } else {
        quotient = 0;
        roundUp = shift == 128 && (scaled >> 127) != 0;
    }
    if (roundUp)
        ++quotient;
    return true;
}

// The general path for values of 2^64 and beyond (whole numbers), more than 19
// decimals, infinities and NaNs. std::to_chars rounds correctly but breaks ties to
// even; a tie is detected from the bits and rounded away from zero here instead.
// Returns false for infinities and NaNs, whose text is then in `digits` as it stands.
template <typename T>
bool RoundedDigitsByLibrary(T value, const Binary& b, int decimals, std::string& digits)
{
    // The library formatting may read the rounding mode and raise flags.
    FloatingPointScope scope;
    std::string buffer(std::numeric_limits<T>::max_exponent10 + decimals + 16, '\0');
    char* const first = buffer.data();
    char* const last = buffer.data() + buffer.size();
    if (!b.finite) {
        const auto result = std::to_chars(first, last, value);
        digits.assign(first, result.ptr);
        return false;
    }

    // value × 2^(decimals + 1) is an odd integer exactly when value lies halfway
    // between two numbers with `decimals` decimals: then the mantissa has exactly
    // -(exponent + decimals + 1) trailing zero bits.
    const int oddShift = -(b.exponent + decimals + 1);
    const bool tie = b.mantissa != 0 && oddShift >= 0 && oddShift < 64 &&
                     __builtin_ctzll(b.mantissa) == oddShift;
    const int shown = tie ? decimals + 1 : decimals;
    const auto result = std::to_chars(first, last, value, std::chars_format::fixed, shown);
    for (const char* p = first; p != result.ptr; ++p) {
        if (IsDigit(*p))
            digits += *p;
    }
    if (tie) {
        // The extra decimal of a tie is exact and is a 5: drop it, round away from zero.
        digits.pop_back();
        IncrementDigits(digits);
    }
    return true;
}

template <typename T>
std::string Format(T value, int decimals, char decimal, char thousands)
{
    if (decimals < 0)
        decimals = 0;
    const Binary b = Decompose(value);
    std::string digits;
    unsigned __int128 scaled;
    if (RoundedScaled(b, decimals, scaled)) {
        char buffer[kMaxScaledDigits];
        char* const end = buffer + sizeof buffer;
        digits.assign(DigitsBefore(end, scaled), end);
    } else if (!RoundedDigitsByLibrary(value, b, decimals, digits)) {
        return digits;
    }

    // At least one integer digit.
    const std::size_t size = digits.size();
    if (size < static_cast<std::size_t>(decimals) + 1)
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - size, '0');
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);

    // A value that rounds to zero is written without a minus sign.
    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    std::string text;
    text.reserve(digits.size() + integerDigits / 3 + 3);
    if (b.negative && !allZero)
        text += '-';
    for (std::size_t i = 0; i < integerDigits; ++i) {
        if (thousands != 0 && i != 0 && (integerDigits - i) % 3 == 0)
            text += thousands;
        text += digits[i];
    }
    if (decimals > 0) {
        text += decimal;
        text.append(digits, integerDigits, std::string::npos);
    }
    return text;
}

} // namespace

std::string FormatFixed(Extended value, int decimals, char decimal, char thousands)
{
    return Format(value, decimals, decimal, thousands);
}

namespace {

// The number of decimal digits of value, at least one: from its bit length (times
// log10(2), about 1233 / 4096), corrected by one comparison.
std::size_t DigitCount(std::uint64_t value)
{
    // The lowest bit never changes the count, and setting it makes zero count as 1.
    value |= 1;
    const int bits = 64 - __builtin_clzll(value);
    const int guess = (bits * 1233) >> 12;
    return static_cast<std::size_t>(guess) + (value >= kPowersOfTen[guess] ? 1 : 0);
}

// A run of blanks that covers the padding of any narrow field in one fixed-size copy.
constexpr std::size_t kBlankRun = 16;
constexpr char kBlanks[kBlankRun + 1] = "                ";

// Writes the `decimals` last digits of `fraction` (below 10^decimals) so that they end
// just before end, with leading zeros; returns where they start.
char* FractionBefore(char* end, std::uint64_t fraction, int decimals)
{
    char* p = end;
    for (; decimals >= 2; decimals -= 2) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * (fraction % 100), 2);
        fraction /= 100;
    }
    if (decimals == 1)
        *--p = static_cast<char>('0' + fraction);
    return p;
}

// WriteFixed for a rounded value below 2^64 units of its last decimal, written in place
// from the right. Decimals is a template argument for the report's two, so that the
// divisions by powers of ten are by constants.
template <int kDecimals>
char* WriteScaled(char* out, std::uint64_t scaled, bool negative, int decimals, char decimal,
                  std::size_t width)
{
    if (kDecimals >= 0)
        decimals = kDecimals;
    const std::uint64_t unit = kPowersOfTen[decimals];
    const std::uint64_t whole = scaled / unit;
    const std::uint64_t fraction = scaled - whole * unit;
    // A value that rounds to zero is written without a minus sign.
    negative = negative && scaled != 0;
    const std::size_t size = DigitCount(whole) + (decimals > 0 ? 1 + decimals : 0) +
                             (negative ? 1 : 0);
    char* const end = out + (size < width ? width : size);
    // Blanks first, digits over them from the right: the blanks may run past the end
    // into room the caller provides anyway.
    if (width <= kBlankRun)
        std::memcpy(out, kBlanks, kBlankRun);
    else
        std::memset(out, ' ', width);

    char* p = end;
    if (decimals > 0) {
        p = FractionBefore(p, fraction, decimals);
        *--p = decimal;
    }
    p = DigitsBefore(p, whole);
    if (negative)
        *--p = '-';
    return end;
}

} // namespace

char* WriteFixed(char* out, double value, int decimals, char decimal, std::size_t width)
{
    if (decimals < 0)
        decimals = 0;
    const Binary b = Decompose(value);
    std::uint64_t narrow;
    if (RoundedScaledNarrow(b, decimals, narrow)) {
        if (decimals == 2)
            return WriteScaled<2>(out, narrow, b.negative, decimals, decimal, width);
        return WriteScaled<-1>(out, narrow, b.negative, decimals, decimal, width);
    }
    unsigned __int128 scaled;
    if (RoundedScaled(b, decimals, scaled) && scaled <= ~std::uint64_t{0}) {
        return WriteScaled<-1>(out, static_cast<std::uint64_t>(scaled), b.negative, decimals,
                               decimal, width);
    }

    const std::string text = Format(value, decimals, decimal, 0);
    if (text.size() < width) {
        std::memset(out, ' ', width - text.size());
        out += width - text.size();
    }
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char* WriteWhole(char* out, std::int64_t value, std::size_t width)
{
    const bool negative = value < 0;
    const std::uint64_t magnitude = negative
                                        ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                        : static_cast<std::uint64_t>(value);
    const std::size_t size = DigitCount(magnitude) + (negative ? 1 : 0);
    char* const end = out + (size < width ? width : size);
    // As in WriteScaled: blanks first, then the digits over them from the right.
    if (width <= kBlankRun)
        std::memcpy(out, kBlanks, kBlankRun);
    else
        std::memset(out, ' ', width);
    char* const start = DigitsBefore(end, magnitude);
    if (negative)
        start[-1] = '-';
    return end;
}

std::string FormatMoney(double value, const NumberSeparators& separators)
{
    return Format(value, 2, separators.decimal, separators.thousands);
}

std::string FormatRate(double value, const NumberSeparators& separators)
{
    return Format(value, 6, separators.decimal, 0);
}

std::string FormatPaddedCount(std::int32_t count)
{
    std::string digits = std::to_string(count);
    if (digits.size() < 10)
        digits.insert(0, 10 - digits.size(), ' ');
    return digits;
}

std::string FormatPlainCount(std::int32_t count)
{
    return std::to_string(count);
}

} // namespace tarvello
