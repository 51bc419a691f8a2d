/*
 * Stops a fuzz run on a failed check, sets and compares the x87 and SSE state around a call, draws
 * separators from input bytes, and holds plain reference versions of conversions, number pictures
 * and schedule steps. FpState readings taken before and after a call are compared by
 * CheckFpUnchanged. The reference functions count on rounding to nearest and extended precision,
 * so SetDefaultFpEnvironment has to come before them.
 */
#include "fuzz/fuzz_support.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/checked_arithmetic.h"
#include "engine/failures.h"

namespace fuzz {

void Fail(const char* file, int line, const std::string& what)
{
    std::fprintf(stderr, "\n==== fuzz check failed at %s:%d\n%s\n", file, line, what.c_str());
    std::fflush(stderr);
    std::abort();
}

// ---- Floating-point environment ----------------------------------------------------

namespace {

constexpr unsigned short kMaskedControlWord = 0x007F;  // six masks and the reserved bit
constexpr unsigned int kMaskedMxcsr = 0x1F80;          // six masks
constexpr unsigned short kFlagBits = 0x00FF;           // flags, stack fault, error summary

std::string Hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%#x", value);
    return text;
}

} // namespace

FpChoice FpChoice::From(Bytes& bytes)
{
    FpChoice choice;
    choice.modes = bytes.Take();
    choice.x87Flags = bytes.Take();
    choice.sseFlags = bytes.Take();
    return choice;
}

void SetFpEnvironment(const FpChoice& choice)
{
    // Bits 0-1 of modes are the x87 rounding, 2-3 its precision, 4-5 the SSE rounding, so the two
    // units can round differently. The default 0x0C gives rounding 0 and precision 3, hence
    // control word 0x037F and MXCSR 0x1F80.
    const unsigned rounding = choice.modes & 3u;
    unsigned precision = (choice.modes >> 2) & 3u;
    if (precision == 1)  // reserved encoding: take extended instead
        precision = 3;
    const unsigned short controlWord =
        static_cast<unsigned short>(kMaskedControlWord | (precision << 8) | (rounding << 10));

    // The x87 flags can only be raised through the environment image.
    tarvello::x87::Environment image;
    asm volatile("fnstenv %0" : "=m"(image) : : "memory");
    image.controlWord = controlWord;
    // Raises at most the six exception flags and keeps the stack top and condition codes as
    // stored. The new control word masks all exceptions, so a raised flag does not trap at the
    // next x87 instruction.
    image.statusWord =
        static_cast<unsigned short>((image.statusWord & ~kFlagBits) | (choice.x87Flags & 0x3Fu));
    asm volatile("fldenv %0" : : "m"(image) : "memory");

    unsigned int mxcsr = kMaskedMxcsr | (((choice.modes >> 4) & 3u) << 13) | (choice.sseFlags & 0x3Fu);
    if (choice.modes & 0x40)
        mxcsr |= 0x8000;  // flush to zero
    if (choice.modes & 0x80)
        mxcsr |= 0x0040;  // denormals are zero
    asm volatile("ldmxcsr %0" : : "m"(mxcsr) : "memory");
}

void SetDefaultFpEnvironment()
{
    SetFpEnvironment(FpChoice{0x0C, 0, 0});  // nearest, extended precision, no flags
}

// Kept out of line so that the register stack is read at a call boundary, where the calling
// convention wants it empty; inlined, it could show the caller's own temporaries.
__attribute__((noinline)) FpState ReadFpState()
{
    FpState state{};
    unsigned short controlWord, statusWord;
    unsigned int mxcsr;
    tarvello::x87::Environment image;
    // fnstenv masks every exception afterwards; fldenv puts the image back as it was.
    asm volatile("fnstcw %0\n\t"
                 "fnstsw %1\n\t"
                 "stmxcsr %2\n\t"
                 "fnstenv %3\n\t"
                 "fldenv %3"
                 : "=m"(controlWord), "=m"(statusWord), "=m"(mxcsr), "=m"(image)
                 :
                 : "memory");
    state.controlWord = controlWord;
    // The stack top and condition codes are left out, since an ordinary comparison changes them
    // without the caller's environment being any different.
    state.statusFlags = statusWord & kFlagBits;
    state.tagWord = image.tagWord;
    state.mxcsr = mxcsr;

    state.round = std::fegetround();
    state.raised = std::fetestexcept(FE_ALL_EXCEPT);
    return state;
}

void CheckFpUnchanged(const FpState& before, const FpState& after, const char* call)
{
    std::string differences;
    auto compare = [&differences](const char* what, unsigned was, unsigned is) {
        if (was != is)
            differences += std::string("  ") + what + ": " + Hex(was) + " before, " + Hex(is) +
                           " after\n";
    };
    compare("x87 control word", before.controlWord, after.controlWord);
    compare("x87 status flags", before.statusFlags, after.statusFlags);
    compare("x87 tag word", before.tagWord, after.tagWord);
    compare("MXCSR", before.mxcsr, after.mxcsr);
    compare("fegetround", static_cast<unsigned>(before.round), static_cast<unsigned>(after.round));
    compare("fetestexcept", static_cast<unsigned>(before.raised),
            static_cast<unsigned>(after.raised));
    FUZZ_CHECK(differences.empty(),
               std::string(call) + " changed the caller's floating-point environment:\n" +
                   differences);
    // Equal tag words are not enough, as both readings could show a used register. 0xFFFF is the
    // bit pair 11, empty, for each of the eight registers.
    FUZZ_CHECK(after.tagWord == 0xFFFF,
               std::string(call) + " left values on the x87 register stack (tag word " +
                   Hex(after.tagWord) + ")");
}

// ---- Separators ------------------------------------------------------------------------

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool CanBeThousands(char c)
{
    return c >= ' ' && c <= '~' && !IsDigit(c);
}

// Leaves out the characters ReferenceReal reads as padding, sign or exponent mark, which would
// make a number ambiguous as its separator.
bool CanBeDecimal(char c)
{
    return CanBeThousands(c) && c != ' ' && c != '+' && c != '-' && c != 'e' && c != 'E';
}

// A usable byte stands for itself; any other is folded onto the allowed characters, byte 0 onto
// '!', for instance, so every byte yields a separator.
char DecimalFrom(std::uint8_t byte)
{
    const char c = static_cast<char>(byte);
    if (CanBeDecimal(c))
        return c;
    std::string allowed;
    for (char d = ' '; d <= '~'; ++d) {
        if (CanBeDecimal(d))
            allowed += d;
    }
    return allowed[byte % allowed.size()];
}

char ThousandsFrom(std::uint8_t byte, char decimal)
{
    const char c = static_cast<char>(byte);
    if (CanBeThousands(c) && c != decimal)
        return c;
    // The decimal separator is barred from this list as well as from the direct choice above, so
    // the two separators always differ.
    std::string allowed;
    for (char t = ' '; t <= '~'; ++t) {
        if (CanBeThousands(t) && t != decimal)
            allowed += t;
    }
    return allowed[byte % allowed.size()];
}

// ---- Reference conversions --------------------------------------------------------------

RealEntry ReferenceReal(std::string_view text, char decimal)
{
    // Reads spaces, sign, digits, separator, digits, exponent and spaces by hand, copying what
    // counts into plain: " -1,5E2 " with a decimal comma becomes -1.5e2, or -150. Each early
    // return means not a number. Thousands separators are not accepted: 1,000.5 with a decimal
    // point stops at the comma and is refused.
    RealEntry entry;
    std::string plain;  // the number as strtold reads it in the "C" locale
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        plain += text[i++];
    bool digits = false;
    while (i < n && IsDigit(text[i])) {
        plain += text[i++];
        digits = true;
    }
    bool separator = false;
    if (i < n && text[i] == decimal) {
        separator = true;
        plain += '.';
        ++i;
        while (i < n && IsDigit(text[i])) {
            plain += text[i++];
            digits = true;
        }
    }
    if (!digits && !separator)
        return entry;
    if (!digits)
        plain += '0';  // "." and "-." are zero
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        plain += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            plain += text[i++];
        const std::size_t exponentStart = i;
        while (i < n && IsDigit(text[i]))
            plain += text[i++];
        if (i == exponentStart)
            return entry;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return entry;

    char* end = nullptr;
    const long double value = std::strtold(plain.c_str(), &end);
    // Fails if the C library's locale has a decimal point other than '.', as strtold would then
    // stop at it.
    FUZZ_CHECK(end == plain.c_str() + plain.size(), "strtold stopped early on " + plain);
    if (std::isinf(value))
        return entry;  // beyond the extended range: not a number
    entry.extended = value;
    // Rounded twice, from decimal to extended and from there to double, so the last bit can differ
    // from what strtod would give.
    entry.value = static_cast<double>(value);
    entry.kind = std::isinf(entry.value) ? RealEntry::BeyondDouble : RealEntry::Number;
    return entry;
}

WholeEntry ReferenceWhole(std::string_view text)
{
    // Spaces are skipped in front only; behind the digits they are refused, unlike in
    // ReferenceReal, so "12 " is no whole number.
    WholeEntry entry;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == n)
        return entry;
    long long magnitude = 0;
    for (; i < n; ++i) {
        if (!IsDigit(text[i]))
            return entry;
        // The cap stops the product from overflowing on long inputs while staying far outside the
        // 32-bit range, so a capped value is still refused below.
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), 1LL << 40);
    }
    const long long value = negative ? -magnitude : magnitude;
    // The sign is applied before the range check, so -2147483648 passes and 2147483648 does not.
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return entry;
    entry.ok = true;
    entry.value = static_cast<std::int32_t>(value);
    return entry;
}

std::string NotRealMessage(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid floating point value";
}

std::string NotWholeMessage(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}

std::string ReportText(std::string_view message)
{
    std::string text(message);
    // Bytes are compared as unsigned, so letters, digits and bytes from 0x80 up get a full stop,
    // while an ending such as '.', '!' or ')' is left alone.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

// ---- Reference number pictures ----------------------------------------------------------

namespace {

std::string Printed(const char* format, int precision, long double value)
{
    // The first call only measures, because a large long double prints thousands of digits; the
    // second needs one place more for the NUL, cut off afterwards.
    const int size = std::snprintf(nullptr, 0, format, precision, value);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, value);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

// The digits of a printed magnitude, without its decimal point.
std::string WithoutPoint(std::string printed)
{
    const std::size_t point = printed.find('.');
    if (point != std::string::npos)
        printed.erase(point, 1);
    return printed;
}

// Adds one to the last digit and carries leftwards: 1299 becomes 1300, and 999 becomes 1000, one
// digit longer.
void Increment(std::string& digits)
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

// Sign, grouping and decimal separator around the rounded digits of the magnitude.
std::string Assemble(const std::string& digits, int decimals, bool negative, char decimal,
                     char thousands)
{
    // Counted from the end, so a digit gained by a carry falls into the integer part. With
    // 123456789 and two decimals there are 7 integer digits, and separators go in where 6 and 3
    // remain: 1,234,567.89.
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
    std::string text;
    // A negative value that rounds to nothing loses its sign: -0.001 with two decimals is 0.00.
    if (negative && digits.find_first_not_of('0') != std::string::npos)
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

// Rounds halves away from zero, where printf would take them to the even digit. For 0.125 with two
// decimals, beyond is a 5 and zeros, so the cut digits 012 are incremented to 013 and give 0.13,
// not printf's 0.12. Other values go through printf, which needs rounding to nearest in force.
std::string ReferenceFixed(long double value, int decimals, char decimal, char thousands)
{
    FUZZ_CHECK(std::isfinite(value), "a value that is not finite reached a number picture");
    const long double magnitude = std::fabs(value);
    // Printed with 80 digits more than asked, the magnitude's decimal expansion is exact
    // wherever the digit after the last one asked for is a 5 (the value is then at least
    // 5 × 10^-(decimals+1), so its last binary digit lies within 21 decimals after it):
    // a tie is a 5 followed by zeros only.
    const std::string exact = Printed("%.*Lf", decimals + 81, magnitude);
    const std::size_t point = exact.find('.');
    const std::string_view beyond = std::string_view(exact).substr(point + 1 + decimals);
    const bool tie = beyond[0] == '5' && beyond.find_first_not_of('0', 1) == std::string_view::npos;

    std::string digits;
    if (tie) {
        digits = WithoutPoint(exact.substr(0, point + 1 + decimals));
        Increment(digits);
    } else {
        digits = WithoutPoint(Printed("%.*Lf", decimals, magnitude));
    }
    if (decimals == 0 && digits.empty())
        digits = "0";
    return Assemble(digits, decimals, std::signbit(value), decimal, thousands);
}

// Gives the picture of ReferenceFixed with two decimals and no grouping, written to out without a
// terminating NUL; the return value is its length.
std::size_t ReferenceCentsInto(double value, char decimal, char* out)
{
    FUZZ_CHECK(std::isfinite(value), "a value that is not finite reached a number picture");
    const double magnitude = std::fabs(value);
    // magnitude × 200 is exact in the extended format (53 + 8 bits); it is an odd whole
    // number exactly when the magnitude lies halfway between two cents.
    const long double halves = static_cast<long double>(magnitude) * 200;
    const bool tie = halves == std::rint(halves) && std::fmod(halves, 2.0L) != 0;

    // One spare place in front for a carry; a tie is printed exactly with its 5.
    char printed[kLongestCents + 2];
    char* begin = printed + 1;
    // A tie has exactly three decimals, so %.3f prints it without rounding: 0.125 loses its 5
    // below and its 2 becomes 3.
    char* end = begin + std::snprintf(begin, sizeof printed - 1, tie ? "%.3f" : "%.2f", magnitude);
    if (tie) {
        --end;  // the 5: rounded away from zero
        for (char* p = end - 1;; --p) {
            if (p < begin) {
                *--begin = '1';
                break;
            }
            if (*p == '.')
                continue;
            if (*p != '9') {
                ++*p;
                break;
            }
            *p = '0';
        }
    }
    // Judged on the rounded digits, so that -0.001 comes out without a minus sign.
    bool zero = true;
    for (const char* p = begin; p != end; ++p)
        zero = zero && (*p == '0' || *p == '.');
    std::size_t size = 0;
    if (std::signbit(value) && !zero)
        out[size++] = '-';
    for (const char* p = begin; p != end; ++p)
        out[size++] = *p == '.' ? decimal : *p;
    return size;
}

std::string ReferenceCents(double value, char decimal)
{
    char text[kLongestCents];
    return std::string(text, ReferenceCentsInto(value, decimal, text));
}

std::string PadLeft(std::string text, std::size_t width)
{
    // Text already at or past the width is returned whole, never cut.
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

std::string PadRight(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

// ---- Reference schedule steps -----------------------------------------------------------

double Store(long double value)
{
    const double stored = static_cast<double>(value);
    // Catches results beyond a double's range, such as 1e400, and infinities passed in.
    if (std::isinf(stored))
        throw ScheduleFailure{std::string(tarvello::kOverflowMessage)};
    return stored;
}

double Cents(double amount)
{
    // Under the default environment rint takes halves to the even cent, unlike the number
    // pictures: 0.125 becomes 12.5, then 12, and is returned as 0.12, where ReferenceCents prints
    // 0.13.
    const long double cents = std::rint(static_cast<long double>(amount) * 100);
    // Written as a negation so that a NaN, for which both comparisons are false, fails too. The
    // upper bound is excluded because 2^63 itself does not fit a long long.
    if (!(cents >= -0x1p63L && cents < 0x1p63L))
        throw ScheduleFailure{std::string(tarvello::kInvalidOperationMessage)};
    // Passing through an integer also turns a negative zero into plain zero: -0.001 ends as 0.
    return static_cast<double>(static_cast<long double>(static_cast<long long>(cents)) / 100);
}

} // namespace fuzz
