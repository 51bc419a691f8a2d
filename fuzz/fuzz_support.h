#pragma once
// What the fuzz targets share: the caller's floating-point environment (set from fuzzer
// bytes, read back and compared), the separators a user can have, and reference
// versions of the entry conversions and number pictures, written from the rules of
// the program rather than from the engine's code, so a fault in one shows up as a
// difference from the other.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/number_text.h"

namespace fuzz {

// Prints what went wrong, with the input's context, and aborts: libFuzzer keeps the
// input as a crash.
[[noreturn]] void Fail(const char* file, int line, const std::string& what);
#define FUZZ_CHECK(condition, what)                         \
    do {                                                    \
        if (!(condition))                                   \
            ::fuzz::Fail(__FILE__, __LINE__, (what));       \
    } while (0)

// Walks over the fuzzer's bytes.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Take() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::string_view Rest() const
    {
        return {reinterpret_cast<const char*>(data_) + pos_, size_ - pos_};
    }
    // The text up to the next NUL byte or the end of the input; the NUL is passed over.
    std::string_view TakeText()
    {
        const std::string_view rest = Rest();
        const std::size_t nul = rest.find('\0');
        pos_ += nul == std::string_view::npos ? rest.size() : nul + 1;
        return rest.substr(0, nul);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// ---- Floating-point environment ----------------------------------------------------

// Three bytes choose the caller's environment for one call:
//   byte 0: x87 rounding (bits 0-1), x87 precision (bits 2-3), SSE rounding (bits 4-5),
//           flush-to-zero (bit 6), denormals-are-zero (bit 7);
//   byte 1: x87 exception flags raised beforehand (bits 0-5);
//   byte 2: SSE exception flags raised beforehand (bits 0-5).
// Every exception stays masked, so nothing traps in libFuzzer's own code.
struct FpChoice {
    std::uint8_t modes = 0, x87Flags = 0, sseFlags = 0;
    static FpChoice From(Bytes& bytes);
};

// Everything of the environment a caller can see.
struct FpState {
    unsigned short controlWord;   // fnstcw: masks, precision, rounding
    unsigned short statusFlags;   // fnstsw: the six flags, stack fault, error summary
    unsigned short tagWord;       // 0xFFFF: nothing left on the x87 register stack
    unsigned int mxcsr;           // stmxcsr: flags, masks, rounding, FTZ, DAZ
    // As the C library reports them.
    int round;
    int raised;
};

void SetFpEnvironment(const FpChoice& choice);
void SetDefaultFpEnvironment();  // round to nearest, extended precision, no flags, masked
FpState ReadFpState();
// Fails when `after` differs from `before` in anything a caller can see.
void CheckFpUnchanged(const FpState& before, const FpState& after, const char* call);

// ---- Separators ------------------------------------------------------------------------

// The separators a user can have: printable ASCII, not a digit; the decimal separator
// also not a blank, sign or exponent letter; the two different. The same rule as
// tarvello-calc's --decimal/--thousands (and a subset of what the locale can give).
bool CanBeDecimal(char c);
bool CanBeThousands(char c);
// A byte as a separator: itself when allowed, otherwise an allowed one it picks.
char DecimalFrom(std::uint8_t byte);
char ThousandsFrom(std::uint8_t byte, char decimal);

// ---- Reference conversions --------------------------------------------------------------

struct RealEntry {
    enum Kind { Number, NotANumber, BeyondDouble } kind = NotANumber;
    long double extended = 0;  // Number and BeyondDouble: the value as converted
    double value = 0;          // Number: rounded to a double
};
// Blanks, [sign], digits, [decimal digits], [(E|e) [sign] digits], blanks; at least one
// digit or the decimal separator. Beyond the extended range it is NotANumber; inside
// it but beyond the double range it is BeyondDouble. Needs the default environment.
RealEntry ReferenceReal(std::string_view text, char decimal);

struct WholeEntry {
    bool ok = false;
    std::int32_t value = 0;
};
// Blanks, [sign], digits, nothing after; 32-bit range.
WholeEntry ReferenceWhole(std::string_view text);

std::string NotRealMessage(std::string_view text);   // "'<text>' is not a valid floating point value"
std::string NotWholeMessage(std::string_view text);  // "'<text>' is not a valid integer value"

// The message as the failure box shows it: a full stop when the last byte sorts after ".".
std::string ReportText(std::string_view message);

// ---- Reference number pictures ----------------------------------------------------------

// printf "%.<decimals>f" of a finite value, except that a value exactly halfway rounds
// away from zero and a value that rounds to zero has no minus sign; grouped by threes
// with `thousands` unless it is 0. Needs the default environment.
std::string ReferenceFixed(long double value, int decimals, char decimal, char thousands = 0);
// The same for a double with two decimals, quicker (for the schedule's rows): written
// to out, which has room for kLongestCents bytes; returns the length.
inline constexpr std::size_t kLongestCents = 400;  // "-" and 309 digits, ".", 2 decimals
std::size_t ReferenceCentsInto(double value, char decimal, char* out);
std::string ReferenceCents(double value, char decimal);

// Text padded with blanks to width: on the left (right-justified) or on the right.
std::string PadLeft(std::string text, std::size_t width);
std::string PadRight(std::string text, std::size_t width);

// ---- Reference schedule steps -----------------------------------------------------------

// The reference schedules' failure: the message the engine's must fail with.
struct ScheduleFailure {
    std::string message;
};

// Every stored amount is a double; the step before it ran in the extended format on
// finite doubles, so the only failure of a step is a result beyond the double range
// (throws ScheduleFailure with the overflow message).
double Store(long double value);
// Whole cents: the extended product with 100, rounded ties-to-even to a 64-bit
// integer (a number of cents outside that range is an invalid operation), divided by
// 100 in the extended format and stored as a double.
double Cents(double amount);

inline bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}
inline bool SameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;  // the 80 bits that hold the value
}

} // namespace fuzz
