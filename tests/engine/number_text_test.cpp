// Entry conversion and result formatting with injected separators.

#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/failures.h"

namespace tarvello {
namespace {

// Table-driven checks of reading numbers from text and of writing numbers as text. Most tests walk
// rows of an input and its exact expected result, and the decimal mark and grouping character are
// passed in with the call. Conversion is tested from both sides: texts that must be read, and
// texts that must raise a failure with a given message. Formatting is compared as whole strings,
// first against fixed rows and then, for seeded random values, against snprintf or against
// FormatFixed itself.
struct RealCase {
    const char* text;
    char decimal;
    double expected;
};

// Digits may be missing on either side of the mark, or on both, so "." reads as 0. Results are
// compared exactly: "0.1" has to give the very double the compiler makes of 0.1, not one close to
// it.
TEST(ConvertReal, AcceptsTheWrittenForms)
{
    // The long exponent row guards against judging an exponent by its length: the zeros count for
    // nothing and 1e2 gives 100.
    const RealCase cases[] = {
        {"12", '.', 12},
        {"   12", '.', 12},
        {"12   ", '.', 12},
        {"  +12  ", '.', 12},
        {"-12", '.', -12},
        {"0012", '.', 12},
        {"12.", '.', 12},
        {".5", '.', 0.5},
        {"-.5", '.', -0.5},
        {".", '.', 0},
        {"-.", '.', 0},
        {"+.", '.', 0},
        {"1.5e3", '.', 1500},
        {"1.5E3", '.', 1500},
        {"1e+2", '.', 100},
        {"25e-2", '.', 0.25},
        {" -1.25E+01 ", '.', -12.5},
        {"1e0000000000000000000000000002", '.', 100},
        {"1,5", ',', 1.5},
        {"-,25", ',', -0.25},
        {"123456789012345678901234567890", '.', 1.2345678901234568e29},
        {"0.1", '.', 0.1},
        {"1e-320", '.', 1e-320},             // subnormal double, silently
        {"1e-400", '.', 0},                  // below the double range: underflows to 0
        {"1e-5000", '.', 0},                 // below the extended range as well
        {"1.7976931348623157e308", '.', 1.7976931348623157e308},
    };
    for (const RealCase& c : cases) {
        // All rows share the same EXPECT line, so the trace is what tells which text failed.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConvertReal(c.text, c.decimal), c.expected);
    }
}

// Rows worth keeping: a tab is not a blank, a grouping mark is not accepted, and the other decimal
// mark fails. 1.19e4932 lies just past the largest x87 extended value, about 1.1897e4932, and
// counts as invalid text, while 1e400 in the next test is an overflow.
TEST(ConvertReal, RejectsAnythingElseQuotingTheText)
{
    const struct {
        const char* text;
        char decimal;
    } cases[] = {
        {"", '.'}, {" ", '.'}, {"+", '.'}, {"-", '.'}, {"  -  ", '.'}, {"1-2", '.'},
        {"12a", '.'}, {"1e", '.'}, {"1e+", '.'}, {"1e 2", '.'}, {"e5", '.'},
        {"-e5", '.'}, {"1..2", '.'}, {"1.2.3", '.'}, {"1 2", '.'}, {"--1", '.'},
        {"+-1", '.'}, {"1,5", '.'}, {"1.5", ','}, {"1,000.5", '.'}, {"\t1", '.'},
        {"1\t", '.'}, {"0x10", '.'}, {"inf", '.'}, {"nan", '.'}, {"1e5000", '.'},
        {"-1e5000", '.'}, {"1.19e4932", '.'}, {"\xEF\xBC\x91", '.'}, {"1d2", '.'},
    };
    for (const auto& c : cases) {
        // The brackets make an empty text or trailing blanks visible in the trace.
        SCOPED_TRACE(std::string("[") + c.text + "]");
        try {
            ConvertReal(c.text, c.decimal);
            // Without this line a text that converts quietly would pass the test, since nothing
            // would reach the catch.
            ADD_FAILURE() << "converted";
        } catch (const ConversionFailure& failure) {
            EXPECT_EQ(failure.what(), std::string("'") + c.text + "' is not a valid floating point value");
        }
    }
}

// The text is first read in extended precision and overflows only on rounding to double. The
// largest double is about 1.7977e308, so 1.8e308 fails here while 1.7976931348623157e308 is
// accepted above.
TEST(ConvertReal, BeyondTheDoubleRangeIsAnOverflowWhenRounded)
{
    // The division is done in long double and brings the value down to 10 before the cast; 1e400
    // itself does not fit a double.
    EXPECT_NEAR(static_cast<double>(ConvertRealExtended("1e400", '.') / 1e399L), 10, 1e-12);
    EXPECT_NEAR(static_cast<double>(ConvertRealExtended("1.18e4932", '.') / 1e4932L), 1.18, 1e-12);
    for (const char* text : {"1e400", "-1e400", "1.8e308"}) {
        SCOPED_TRACE(text);
        try {
            ConvertReal(text, '.');
            ADD_FAILURE() << "converted";
        } catch (const ArithmeticFailure& failure) {
            EXPECT_EQ(failure.kind(), ArithmeticKind::Overflow);
            EXPECT_STREQ(failure.what(), "Floating point overflow");
        }
    }
}

// Leading blanks are accepted but, unlike in ConvertReal, trailing ones are not. The range is
// judged by value and not by length, so a long run of zeros before 2147483647 still fits.
TEST(ConvertWhole, AcceptsBlanksSignAndDigitsIn32Bits)
{
    const struct {
        const char* text;
        // The least value is written as -2147483647 - 1 because 2147483648, the literal behind the
        // minus sign, does not fit a 32-bit int.
        std::int32_t expected;
    } cases[] = {
        {"12", 12}, {" 12", 12}, {"   +12", 12}, {"-12", -12}, {"0", 0}, {"-0", 0},
        {"007", 7}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"000000000000000000002147483647", 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConvertWhole(c.text), c.expected);
    }
}

// 2147483648 and -2147483649 are one past either end. They give the same message as malformed
// text; there is no separate overflow failure for whole numbers.
TEST(ConvertWhole, RejectsAnythingElseQuotingTheText)
{
    for (const char* text : {"", " ", "12 ", "12.5", "12.", ".", "1e3", "2147483648",
                             "-2147483649", "99999999999999999999999", "+", "-", "1,000",
                             "+-1", "\t12", "1 2", "0x1"}) {
        SCOPED_TRACE(std::string("[") + text + "]");
        try {
            ConvertWhole(text);
            ADD_FAILURE() << "converted";
        } catch (const ConversionFailure& failure) {
            EXPECT_EQ(failure.what(), std::string("'") + text + "' is not a valid integer value");
        }
    }
}

struct FormatCase {
    double value;
    const char* expected;
};

// Rounding comes before grouping and before the sign is decided: 999.999 becomes 1000.00 and so
// gains a separator, and -0.001 becomes zero and so loses its minus.
TEST(FormatMoney, GroupsByThreesWithTwoDecimals)
{
    const NumberSeparators separators{'.', ','};
    const FormatCase cases[] = {
        {1061.6778118645, "1,061.68"},
        {0, "0.00"},
        {-0.0, "0.00"},
        {0.5, "0.50"},
        {123, "123.00"},
        {1000, "1,000.00"},
        {999.999, "1,000.00"},
        {100000, "100,000.00"},
        {1234567.891, "1,234,567.89"},
        {-1234.5, "-1,234.50"},
        {-999999.996, "-1,000,000.00"},
        // Exactly halfway between two cents: away from zero.
        {0.125, "0.13"},
        {-0.125, "-0.13"},
        {2.375, "2.38"},
        {1048576.625, "1,048,576.63"},
        // Not halfway in binary, whatever the decimal text suggests.
        {2.675, "2.67"},
        {0.015, "0.01"},
        {1.005, "1.00"},
        // Values that round to zero carry no minus sign.
        {-0.001, "0.00"},
        {-0.004999, "0.00"},
        {-0.005, "-0.01"},
        {4e-320, "0.00"},
        // Large values, beyond 2^53 and 2^64.
        {9007199254740993.0, "9,007,199,254,740,992.00"},
        {1e20, "100,000,000,000,000,000,000.00"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatMoney(c.value, separators), c.expected);
    }
}

// The decimal mark comes first in the braces, the grouping character second. 999.5 shows that
// three digits get no grouping mark.
TEST(FormatMoney, UsesTheGivenSeparators)
{
    EXPECT_EQ(FormatMoney(1234567.891, {',', '.'}), "1.234.567,89");
    EXPECT_EQ(FormatMoney(1234567.891, {',', ' '}), "1 234 567,89");
    EXPECT_EQ(FormatMoney(-1061.6778, {',', ' '}), "-1 061,68");
    EXPECT_EQ(FormatMoney(999.5, {',', '.'}), "999,50");
}

TEST(FormatRate, SixDecimalsWithoutGrouping)
{
    // The grouping character is set on purpose: 1234.5 must still come out without it.
    const NumberSeparators separators{',', '.'};
    const FormatCase cases[] = {
        {9.5689685147, "9,568969"},
        {1234.5, "1234,500000"},
        {0, "0,000000"},
        {-0.0000004, "0,000000"},
        {0.0078125, "0,007813"},    // 1/128, halfway: away from zero
        {-0.0078125, "-0,007813"},
        {0.0000005, "0,000000"},    // just below halfway in binary
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatRate(c.value, separators), c.expected);
    }
}

TEST(FormatFixed, ExtendedValuesAndOtherWidths)
{
    EXPECT_EQ(FormatFixed(0.125L, 2, '.'), "0.13");
    // Rounding half to even would give 2 here, so this row tells the two rules apart.
    EXPECT_EQ(FormatFixed(2.5L, 0, '.'), "3");
    EXPECT_EQ(FormatFixed(-2.5L, 0, '.'), "-3");
    EXPECT_EQ(FormatFixed(-0.4L, 0, '.'), "0");
    // The optional last argument turns grouping on; the calls without it write the digits
    // unbroken.
    EXPECT_EQ(FormatFixed(1061.67781186452L, 4, ',', '.'), "1.061,6778");
    EXPECT_EQ(FormatFixed(1e20L, 2, '.', ','), "100,000,000,000,000,000,000.00");
    EXPECT_EQ(FormatFixed(-1e25L, 0, '.'), "-10000000000000000000000000");
    // 2^-21 has 21 decimals; at 20 it lies exactly halfway (the general path's tie).
    EXPECT_EQ(FormatFixed(std::ldexp(1.0L, -21), 20, '.'), "0.00000047683715820313");
    EXPECT_EQ(FormatFixed(-std::ldexp(1.0L, -21), 20, '.'), "-0.00000047683715820313");
    // These are the digits of the extended value nearest to 0.1. A detour through double would
    // show 0.1000000000000000055511151.
    EXPECT_EQ(FormatFixed(0.1L, 25, '.'), "0.1000000000000000000013553");
    EXPECT_EQ(FormatFixed(4e-4940L, 3, '.'), "0.000");
}

// Every value that is not exactly halfway must come out as the C library writes it
// (correctly rounded), without a minus sign on a zero.
TEST(FormatFixed, MatchesCorrectRoundingAwayFromTies)
{
    std::mt19937_64 random(20240611);
    // Drawing the exponent rather than the value spreads the sizes evenly from 1e-12 to 1e24.
    std::uniform_real_distribution<double> exponent(-12, 24);
    std::uniform_int_distribution<int> decimals(0, 9);
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        long double value = std::pow(10.0L, exponent(random));
        if (i % 2 == 1)
            value = -value;
        // Every third value is cut to double precision, so both short and full-length mantissas
        // are tried, with either sign.
        if (i % 3 == 0)
            value = static_cast<double>(value);
        const int d = decimals(random);
        // A binary value is halfway at d decimals exactly when value * 2^(d+1) is an odd integer:
        // 0.125 at 2 decimals gives 0.125 * 8 = 1. ldexp only moves the exponent, so the test
        // itself adds no rounding.
        const long double scaled = std::ldexp(value, d + 1);
        if (scaled == std::trunc(scaled) && std::fmod(std::fabs(scaled), 2.0L) == 1)
            continue;  // exactly halfway
        char expected[128];
        std::snprintf(expected, sizeof expected, "%.*Lf", d, value);
        std::string reference = expected;
        // printf keeps the minus on a negative value that rounds to zero, such as "-0.00"; no
        // nonzero digit means the sign has to go.
        if (reference[0] == '-' && reference.find_first_of("123456789") == std::string::npos)
            reference.erase(0, 1);
        ASSERT_EQ(FormatFixed(value, d, '.'), reference) << "decimals " << d;
        ++checked;
    }
    // Keeps the test from passing because the halfway check skipped nearly everything.
    EXPECT_GT(checked, 19000);
}

// The in-place writer gives FormatFixed's text, padded on the left as printf pads it,
// on the narrow path, the wide one and the library's.
TEST(WriteFixed, WritesFormatFixedRightJustified)
{
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> exponent(-8, 22);
    std::vector<double> values = {0.125, -0.125, -0.004, -0.0, 0.0, 2.5, 9.995,
                                  4503599627370495.5, 1.8446744073709552e19,
                                  -1.7976931348623157e308, 5e-324, 9.5, 99.5, -999.5,
                                  9999999.995, 1e17, 9.999999999999999e17, 1.8e19,
                                  std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    for (int i = 0; i < 3000; ++i)
        values.push_back((i % 2 ? -1 : 1) * std::pow(10.0, exponent(random)));
    // Sized for the longest case, 19 decimals: the most negative double alone takes 330
    // characters. The buffer is reused, so only the returned end marks where a text stops.
    std::string out(MaxFixedTextSize(19) + 40, '#');
    for (const double value : values) {
        for (const int decimals : {0, 1, 2, 3, 6, 19}) {
            for (const std::size_t width : {0, 13, 30}) {
                std::string expected = FormatFixed(value, decimals, ',');
                // The width is a minimum: a longer text is kept whole, never cut.
                if (expected.size() < width)
                    expected.insert(0, width - expected.size(), ' ');
                char* const end = WriteFixed(out.data(), value, decimals, ',', width);
                ASSERT_EQ(std::string(out.data(), end), expected)
                    << value << " with " << decimals << " decimals in " << width;
            }
        }
    }
}

// The least 64-bit value has no positive counterpart in its type, so a writer that simply negates
// would fail on it. It takes 20 characters, leaving 4 blanks at width 24.
TEST(WriteWhole, WritesPrintfsPaddedInteger)
{
    for (const std::int64_t value :
         {std::int64_t{0}, std::int64_t{7}, std::int64_t{-42}, std::int64_t{99999},
          std::int64_t{-2147483647 - 1}, std::numeric_limits<std::int64_t>::min(),
          std::numeric_limits<std::int64_t>::max()}) {
        for (const int width : {0, 5, 24}) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%*lld", width,
                          static_cast<long long>(value));
            char out[64];
            EXPECT_EQ(std::string(out, WriteWhole(out, value, width)), expected);
        }
    }
}

// 20 gets eight blanks in front, 1234567890 fills the ten places exactly, and -2147483648 needs
// eleven and is written in full.
TEST(FormatCounts, PaddedToTenAndPlain)
{
    EXPECT_EQ(FormatPaddedCount(20), "        20");
    EXPECT_EQ(FormatPaddedCount(0), "         0");
    EXPECT_EQ(FormatPaddedCount(-20), "       -20");
    EXPECT_EQ(FormatPaddedCount(1234567890), "1234567890");
    EXPECT_EQ(FormatPaddedCount(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(FormatPlainCount(11), "11");
    EXPECT_EQ(FormatPlainCount(-3), "-3");
    EXPECT_EQ(FormatPlainCount(0), "0");
}

} // namespace
} // namespace tarvello
