// The thirteen formulas and their helpers: known values, degenerate inputs, which
// failure a formula reports first, and the compounding loop against a plain loop.

#include "engine/formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/failures.h"
#include "engine/floating_point.h"

namespace tarvello {
namespace {

// Exercises the engine's financial formulas, its count rounding and its compounding loops, against
// fixed numbers and against a simple reference loop. Tables of FormulaCase entries, built with
// Gives or Fails, are run by Check, which compares the returned value or the kind and text of the
// ArithmeticFailure thrown. Comparisons between two ways of compounding use bit patterns instead,
// so that the last bit and the sign of a zero count. These build on each other: PlainCompound
// vouches for CompoundFactor, which in turn is the reference for CompoundFactors and for the Grown
// formulas. When several of them fail together, start with the CompoundFactor tests. The tests
// share no mutable state and can run in any order.
constexpr std::int32_t kMinCount = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxCount = std::numeric_limits<std::int32_t>::max();

// One call of a formula and what it must give: a value within a tolerance (0 means
// exactly), or a failure of a kind.
struct FormulaCase {
    // Shown in the trace when the case fails. The pointer is stored as it is, so it must outlive
    // the case; string literals do.
    const char* what;
    // Stored rather than evaluated while the table is built, so that a throwing formula throws
    // inside Check, where it is caught, and not halfway through the array's initialisation.
    std::function<double()> call;
    double expected = 0;
    double tolerance = 0;
    // Decides which half of Check runs: when set, expected and tolerance are not read; when empty,
    // any ArithmeticFailure is a test failure.
    std::optional<ArithmeticKind> failure;
};

// Leaving out the tolerance asks for exact equality, which suits counts and results such as 1000
// that must come out without rounding error.
FormulaCase Gives(const char* what, std::function<double()> call, double expected,
                  double tolerance = 0)
{
    // Initialises the fields by position, as Fails does too, so reordering FormulaCase means
    // changing both.
    return {what, std::move(call), expected, tolerance, std::nullopt};
}

FormulaCase Fails(const char* what, std::function<double()> call, ArithmeticKind kind)
{
    return {what, std::move(call), 0, 0, kind};
}

// Spells the messages out here instead of asking the engine, so a changed text in the engine makes
// the tests fail. Interleaved also uses it to turn a batch outcome into the text that
// CompoundFactor's exception carries.
std::string MessageOf(ArithmeticKind kind)
{
    switch (kind) {
    case ArithmeticKind::DivisionByZero:
        return "Floating point division by zero";
    case ArithmeticKind::InvalidOperation:
        return "Invalid floating point operation";
    case ArithmeticKind::Overflow:
        return "Floating point overflow";
    }
    // Reached only by a value that is none of the three enumerators. With no default label in the
    // switch, compilers can warn when a new kind is added but not handled.
    return {};
}

// Runs the call exactly once, on one of two paths. It records non-fatal failures, so the loops
// over the tables go on to the next case after a wrong one.
void Check(const FormulaCase& c)
{
    // A mismatch is reported at a line inside Check whichever case caused it; the trace tells
    // which one it was.
    SCOPED_TRACE(c.what);
    if (c.failure) {
        try {
            const double value = c.call();
            // Reached only if the call returned normally, which is itself the error here; the
            // value is printed to help find out why.
            ADD_FAILURE() << "returned " << value << " instead of failing with "
                          << MessageOf(*c.failure);
        } catch (const ArithmeticFailure& failure) {
            // MessageOf returns a std::string, so this compares the characters and not two
            // pointers.
            EXPECT_EQ(failure.what(), MessageOf(*c.failure));
            EXPECT_EQ(failure.kind(), *c.failure);
        }
        return;
    }
    // Declared outside the try block so that the comparisons below stay out of it.
    double value = 0;
    try {
        value = c.call();
    } catch (const ArithmeticFailure& failure) {
        ADD_FAILURE() << "failed with " << failure.what();
        // Without this return the placeholder 0 would be compared too, adding a misleading second
        // report for a case that expects another value.
        return;
    }
    // Exact comparison uses ==, so -0 matches 0 and a NaN never passes. Where the sign of a zero
    // matters, the tests compare Bits instead.
    if (c.tolerance == 0)
        EXPECT_EQ(value, c.expected);
    else
        EXPECT_NEAR(value, c.expected, c.tolerance);
}

// Half a unit of the tenth decimal: an expected value written with ten decimals is at most this
// far from the exact one. At 10000 a double still resolves about 2e-12, which leaves room for
// rounding in the formula.
constexpr double kTenDecimals = 5e-11;
// Short names keep each case of the tables below on one line.
constexpr auto DZ = ArithmeticKind::DivisionByZero;
constexpr auto IO = ArithmeticKind::InvalidOperation;
constexpr auto OF = ArithmeticKind::Overflow;

TEST(Formulas, KnownValues)
{
    // Labels give the unrounded term t where a count is rounded. A payment of 99 on a loan of
    // 10000 at 1% a period does not cover the interest of 100, so LoanTerm gives 0; 100 only just
    // covers it and gives 0 as well. WithdrawCount does the same once withdrawals are no more than
    // the interest of 5. The 12000-month investment doubles yearly: 1000 × 2^1000 is about
    // 1.0715e304, still a double, while 13000 months need 2^1083 and overflow.
    const FormulaCase cases[] = {
        Gives("InvestFinalValue(1000, 6, 12, 12)", [] { return InvestFinalValue(1000, 6, 12, 12); },
              1061.6778118645, kTenDecimals),
        Gives("InvestPrincipal(1000, 6, 12, 12)", [] { return InvestPrincipal(1000, 6, 12, 12); },
              941.9053396659, kTenDecimals),
        Gives("InvestRate(1000, 1100, 12, 12)", [] { return InvestRate(1000, 1100, 12, 12); },
              9.5689685147, kTenDecimals),
        Gives("InvestTerm(1000, 1100, 6, 12), t = 19.1097", [] { return InvestTerm(1000, 1100, 6, 12); }, 20),
        Gives("InvestTerm(1000, 1061.68, 6, 12), t = 12.0004",
              [] { return InvestTerm(1000, 1061.68, 6, 12); }, 13),
        Gives("InvestTerm(1000, 900, 6, 12), t = -21.1247", [] { return InvestTerm(1000, 900, 6, 12); }, -20),
        Gives("InvestTerm(1000, 999, 6, 12), t = -0.2006", [] { return InvestTerm(1000, 999, 6, 12); }, 1),
        Gives("LoanPayment(10000, 12, 12, 12)", [] { return LoanPayment(10000, 12, 12, 12); },
              888.4878867834, kTenDecimals),
        Gives("LoanPrincipal(500, 12, 24, 12)", [] { return LoanPrincipal(500, 12, 24, 12); },
              10621.6936288139, kTenDecimals),
        Gives("LoanTerm(10000, 500, 12, 12), t = 22.4257", [] { return LoanTerm(10000, 500, 12, 12); }, 23),
        Gives("LoanTerm(10000, 99, 12, 12), e > 1", [] { return LoanTerm(10000, 99, 12, 12); }, 0),
        Gives("LoanTerm(10000, 100, 12, 12), e = 1", [] { return LoanTerm(10000, 100, 12, 12); }, 0),
        Gives("LoanTerm(0, 500, 12, 12)", [] { return LoanTerm(0, 500, 12, 12); }, 0),
        Gives("DepositFinalValue(100, 6, 12, 12)", [] { return DepositFinalValue(100, 6, 12, 12); },
              1233.5562372900, kTenDecimals),
        Gives("DepositAmount(1000, 6, 12, 12)", [] { return DepositAmount(1000, 6, 12, 12); },
              81.0664297071, kTenDecimals),
        Gives("DepositTerm(100, 1000, 6, 12), t = 9.7824", [] { return DepositTerm(100, 1000, 6, 12); }, 10),
        Gives("WithdrawPrincipal(100, 6, 12, 12)", [] { return WithdrawPrincipal(100, 6, 12, 12); },
              1161.8932066816, kTenDecimals),
        Gives("WithdrawAmount(1000, 6, 12, 12)", [] { return WithdrawAmount(1000, 6, 12, 12); },
              86.0664297071, kTenDecimals),
        Gives("WithdrawCount(1000, 100, 6, 12), t = 10.2843", [] { return WithdrawCount(1000, 100, 6, 12); }, 11),
        Gives("WithdrawCount(1000, 100, 6, 365), t = 10.0091",
              [] { return WithdrawCount(1000, 100, 6, 365); }, 11),
        Gives("WithdrawCount(1000, 5, 6, 12), q = 0", [] { return WithdrawCount(1000, 5, 6, 12); }, 0),
        Gives("WithdrawCount(1000, 4, 6, 12), q < 0", [] { return WithdrawCount(1000, 4, 6, 12); }, 0),
        Gives("InvestFinalValue(1000, 100, 1, 12000) / 1.0715e304",
              [] { return InvestFinalValue(1000, 100, 1, 12000) / 1.0715e304; }, 1, 1e-4),
        Fails("InvestFinalValue(1, 100, 1, 13000): E beyond the double range",
              [] { return InvestFinalValue(1, 100, 1, 13000); }, OF),
        Fails("InvestFinalValue(1, 100, 1, 200000): exp beyond the extended range",
              [] { return InvestFinalValue(1, 100, 1, 200000); }, OF),
        // Underflow is silent: V = exp(-x) becomes 0 and the payment is the interest.
        Gives("LoanPayment(10000, 12, 2000000, 12)", [] { return LoanPayment(10000, 12, 2000000, 12); }, 100),
    };
    // A wrong case does not end the loop, so one run reports all the wrong cases of the table.
    for (const FormulaCase& c : cases)
        Check(c);
}

// Every cell of the table of common degenerate inputs: positive inputs, FV != P.
TEST(Formulas, DegenerateInputs)
{
    // The kinds follow IEEE arithmetic: a non-zero number over zero is a division by zero, 0 / 0
    // is invalid. LoanPayment shows both: N = 0 divides the interest of 100 by 1 - V = 0, while r
    // = 0 makes the interest 0 as well. Logarithms split the same way: of 0 a division by zero, of
    // a negative number invalid. Thus r = -1200 with n = 12 gives a periodic rate of -1 and ln 0,
    // and -2400 gives ln(-1).
    const FormulaCase cases[] = {
        Gives("InvestFinalValue r = 0", [] { return InvestFinalValue(1000, 0, 12, 12); }, 1000),
        Fails("InvestFinalValue n = 0", [] { return InvestFinalValue(1000, 6, 0, 12); }, DZ),
        Gives("InvestFinalValue m = 0", [] { return InvestFinalValue(1000, 6, 12, 0); }, 1000),
        Gives("InvestPrincipal r = 0", [] { return InvestPrincipal(1100, 0, 12, 12); }, 1100),
        Fails("InvestPrincipal n = 0", [] { return InvestPrincipal(1100, 6, 0, 12); }, DZ),
        Gives("InvestPrincipal m = 0", [] { return InvestPrincipal(1100, 6, 12, 0); }, 1100),
        Fails("InvestRate n = 0", [] { return InvestRate(1000, 1100, 0, 12); }, DZ),
        Fails("InvestRate m = 0", [] { return InvestRate(1000, 1100, 12, 0); }, DZ),
        Fails("InvestTerm r = 0", [] { return InvestTerm(1000, 1100, 0, 12); }, DZ),
        Fails("InvestTerm n = 0", [] { return InvestTerm(1000, 1100, 6, 0); }, DZ),
        Fails("LoanPayment r = 0", [] { return LoanPayment(10000, 0, 12, 12); }, IO),
        Fails("LoanPayment n = 0", [] { return LoanPayment(10000, 12, 12, 0); }, DZ),
        Fails("LoanPayment N = 0", [] { return LoanPayment(10000, 12, 0, 12); }, DZ),
        Fails("LoanPrincipal r = 0", [] { return LoanPrincipal(500, 0, 24, 12); }, DZ),
        Fails("LoanPrincipal n = 0", [] { return LoanPrincipal(500, 12, 24, 0); }, DZ),
        Gives("LoanPrincipal N = 0", [] { return LoanPrincipal(500, 12, 0, 12); }, 0),
        Fails("LoanTerm r = 0", [] { return LoanTerm(10000, 500, 0, 12); }, IO),
        Fails("LoanTerm n = 0", [] { return LoanTerm(10000, 500, 12, 0); }, DZ),
        Fails("DepositFinalValue r = 0", [] { return DepositFinalValue(100, 0, 12, 12); }, IO),
        Fails("DepositFinalValue n = 0", [] { return DepositFinalValue(100, 6, 12, 0); }, DZ),
        Gives("DepositFinalValue N = 0", [] { return DepositFinalValue(100, 6, 0, 12); }, 0),
        Fails("DepositAmount r = 0", [] { return DepositAmount(1000, 0, 12, 12); }, IO),
        Fails("DepositAmount n = 0", [] { return DepositAmount(1000, 6, 12, 0); }, DZ),
        Fails("DepositAmount N = 0", [] { return DepositAmount(1000, 6, 0, 12); }, DZ),
        Fails("DepositTerm r = 0", [] { return DepositTerm(100, 1000, 0, 12); }, IO),
        Fails("DepositTerm n = 0", [] { return DepositTerm(100, 1000, 6, 0); }, DZ),
        Fails("WithdrawPrincipal r = 0", [] { return WithdrawPrincipal(100, 0, 12, 12); }, IO),
        Fails("WithdrawPrincipal n = 0", [] { return WithdrawPrincipal(100, 6, 12, 0); }, DZ),
        Gives("WithdrawPrincipal N = 0", [] { return WithdrawPrincipal(100, 6, 0, 12); }, 0),
        Fails("WithdrawAmount r = 0", [] { return WithdrawAmount(1000, 0, 12, 12); }, DZ),
        Fails("WithdrawAmount n = 0", [] { return WithdrawAmount(1000, 6, 12, 0); }, DZ),
        Fails("WithdrawAmount N = 0", [] { return WithdrawAmount(1000, 6, 0, 12); }, DZ),
        Fails("WithdrawCount r = 0", [] { return WithdrawCount(1000, 100, 0, 12); }, IO),
        Fails("WithdrawCount n = 0", [] { return WithdrawCount(1000, 100, 6, 0); }, DZ),

        // Zero amounts, final values of the wrong sign, a periodic rate of -1 or below.
        Fails("InvestRate P = 0", [] { return InvestRate(0, 1100, 12, 12); }, DZ),
        Fails("InvestTerm P = 0", [] { return InvestTerm(0, 1100, 6, 12); }, DZ),
        Fails("LoanTerm A = 0", [] { return LoanTerm(10000, 0, 12, 12); }, DZ),
        Fails("DepositTerm D = 0", [] { return DepositTerm(0, 1000, 6, 12); }, DZ),
        Fails("WithdrawCount W = 0", [] { return WithdrawCount(1000, 0, 6, 12); }, DZ),
        Fails("InvestRate FV = 0", [] { return InvestRate(1000, 0, 12, 12); }, DZ),
        Fails("InvestTerm FV = 0", [] { return InvestTerm(1000, 0, 6, 12); }, DZ),
        Fails("InvestRate FV < 0 < P", [] { return InvestRate(1000, -1100, 12, 12); }, IO),
        Fails("InvestTerm P < 0 < FV", [] { return InvestTerm(-1000, 1100, 6, 12); }, IO),
        Fails("periodic rate -1", [] { return InvestFinalValue(1000, -1200, 12, 12); }, DZ),
        Fails("periodic rate below -1", [] { return InvestFinalValue(1000, -2400, 12, 12); }, IO),
    };
    for (const FormulaCase& c : cases)
        Check(c);
}

// The first failing operation names the failure, even when a later operation would
// raise a failure that ranks before it.
TEST(Formulas, FirstFailureDecides)
{
    // In the overflow case r = 100 and n = 1 double g on each pass, so g leaves the double range
    // at pass 1024 of 2000, well before the multiplication by the zero amount. In the last two
    // cases the interest is 0 and so is the payment it is divided by, hence invalid and not a
    // division by zero.
    const FormulaCase cases[] = {
        // 0 / 0 in the period's interest (invalid) comes before 1 / (g - 1) = 1 / 0.
        Fails("WithdrawAmount(1000, 0, 0, 0)", [] { return WithdrawAmount(1000, 0, 0, 0); }, IO),
        // g overflows in the loop before (inf - 1) × 0 would be invalid.
        Fails("DepositFinalValue(0, 100, 2000, 1)", [] { return DepositFinalValue(0, 100, 2000, 1); }, OF),
        // The zero payment divides first; nothing after it may turn that into a 0 count.
        Fails("WithdrawCount(1000, 0, 0, 12)", [] { return WithdrawCount(1000, 0, 0, 12); }, IO),
        Fails("LoanTerm(0, 0, 12, 12)", [] { return LoanTerm(0, 0, 12, 12); }, IO),
    };
    for (const FormulaCase& c : cases)
        Check(c);
}

TEST(Formulas, CountsUseTheirFullWidth)
{
    // The long term is ln(1e300) / 1e-12, about 6.9e14 years, or 8.3e15 months. That fits 64 bits
    // but not 32, so the failure is an overflow; RoundUpCount reports an invalid operation only
    // beyond the 64-bit range.
    const FormulaCase cases[] = {
        // -INT32_MIN wraps to INT32_MIN: V = exp(-huge) = 0 and the payment is the
        // interest alone; a count negated in a wider type would overflow instead.
        Gives("LoanPayment(10000, 12, INT32_MIN, 12)",
              [] { return LoanPayment(10000, 12, kMinCount, 12); }, 100),
        // A term of about 8e15 months does not fit a count: reported, never wrapped.
        Fails("InvestTerm(1, 1e300, 1e-10, 1)", [] { return InvestTerm(1, 1e300, 1e-10, 1); }, OF),
        // Whole periods at full width: n = 2^31 - 1 in a per-period rate.
        Gives("InvestFinalValue(1000, 0, INT32_MAX, INT32_MAX)",
              [] { return InvestFinalValue(1000, 0, kMaxCount, kMaxCount); }, 1000),
    };
    for (const FormulaCase& c : cases)
        Check(c);
}

TEST(RoundUpCount, RaisesAnyFractionAndKeepsTheCountIn32Bits)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The expected counts are those of cutting the fraction off towards zero and adding 1 if there
    // was one. So -2.5 becomes -2 + 1 = -1, and -0.2 becomes 0 + 1 = 1, which a mathematical
    // ceiling would not give. The range applies after the addition: 2^31 - 0.5 is cut to 2^31 - 1,
    // which fits, but the added 1 makes it overflow, while -2^31 - 0.5 ends at -2^31 + 1 and
    // passes.
    const FormulaCase cases[] = {
        Gives("3", [] { return RoundUpCount(3); }, 3),
        Gives("3.0000001", [] { return RoundUpCount(3.0000001); }, 4),
        Gives("0.3", [] { return RoundUpCount(0.3); }, 1),
        Gives("0", [] { return RoundUpCount(0); }, 0),
        Gives("-0", [] { return RoundUpCount(-0.0); }, 0),
        Gives("-0.2", [] { return RoundUpCount(-0.2); }, 1),
        Gives("-2.5", [] { return RoundUpCount(-2.5); }, -1),
        Gives("-3", [] { return RoundUpCount(-3); }, -3),
        Gives("2^31 - 1.5", [] { return RoundUpCount(2147483646.5); }, kMaxCount),
        Gives("2^31 - 1", [] { return RoundUpCount(2147483647.0); }, kMaxCount),
        Gives("-2^31", [] { return RoundUpCount(-2147483648.0); }, kMinCount),
        Gives("-2^31 - 0.5", [] { return RoundUpCount(-2147483648.5); }, -2147483647),
        Fails("2^31 - 0.5", [] { return RoundUpCount(2147483647.5); }, OF),
        Fails("-2^31 - 1", [] { return RoundUpCount(-2147483649.0); }, OF),
        Fails("1e18", [] { return RoundUpCount(1e18); }, OF),
        Fails("-2^63, a 64-bit value but no count", [] { return RoundUpCount(-9223372036854775808.0); }, OF),
        Fails("2^63", [] { return RoundUpCount(9223372036854775808.0); }, IO),
        Fails("-1e19", [] { return RoundUpCount(-1e19); }, IO),
        Fails("infinity", [inf] { return RoundUpCount(inf); }, IO),
        Fails("NaN", [nan] { return RoundUpCount(nan); }, IO),
    };
    for (const FormulaCase& c : cases)
        Check(c);
}

// The compounding loop written plainly: N passes, each a product in the extended
// format rounded to a double.
double PlainCompound(double r, std::int32_t n, std::int32_t N)
{
    // The cast comes first so that both divisions and the addition run in the extended format. For
    // r = 1e-15 and n = 1 the factor is then 1 + 1e-17, where plain double arithmetic would
    // already give exactly 1. For r = 6 and n = 12 it is 1.005.
    const long double factor = static_cast<long double>(r) / 100 / n + 1;
    double g = 1;
    // Rounding to a double on every pass is part of the result: a power function, or one rounding
    // at the end, could differ in the last bits. With N of 0 or less the loop does not run and g
    // stays 1.
    for (std::int32_t i = 0; i < N; ++i)
        g = static_cast<double>(factor * g);
    return g;
}

// Gives the representation of a double as an integer, so that 0 and -0 differ and equality means
// identical results. Copying with memcpy is well defined, unlike reading the double through a
// pointer to an integer type.
std::uint64_t Bits(double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

TEST(CompoundFactor, EqualsNPassesBitForBit)
{
    // Holds no N, because each rate is run with each pass count below: 7 × 12 = 84 comparisons.
    struct Case {
        double r;
        std::int32_t n;
    };
    // Growth, decline, no interest, a factor of 0, a negative factor shrinking to
    // zeros of alternating sign, a factor that leaves 1 unchanged in a double.
    const Case rates[] = {{6, 12}, {-5, 1}, {0, 12}, {-100, 1}, {-150, 1}, {1e-15, 1}, {-50, 1}};
    // The neighbours 2001 and 2002 show the sign of a vanished result: the factor -0.5 has
    // underflowed by then, leaving -0 after an odd number of passes and +0 after an even one.
    const std::int32_t passes[] = {1, 2, 3, 255, 256, 257, 511, 512, 1000, 2001, 2002, 100000};
    for (const Case& rate : rates) {
        for (const std::int32_t N : passes) {
            SCOPED_TRACE("r = " + std::to_string(rate.r) + ", n = " + std::to_string(rate.n) +
                         ", N = " + std::to_string(N));
            // PlainCompound reports no failures and nothing here catches one from CompoundFactor,
            // so rates must stay within the double range. The steepest growth, 1.005^100000, is
            // about e^499, below the limit near e^709. A rate that overflows belongs in the
            // CompoundFactors test, which compares failures too.
            EXPECT_EQ(Bits(CompoundFactor(rate.r, rate.n, N)), Bits(PlainCompound(rate.r, rate.n, N)));
        }
    }
}

TEST(CompoundFactor, NoPassesAndFixedPoints)
{
    // With no passes to make, the result is 1 even for n = 0, while a single pass with n = 0 is a
    // division by zero. The rates 100 and -300 with n = 1 give the factors 2 and -2, which puts
    // the limit exactly between 2^1023 and 2^1024. The factor 0.5 reaches 0 after 1075 passes, so
    // the remaining passes cannot change it.
    const FormulaCase cases[] = {
        Gives("N = 0", [] { return CompoundFactor(6, 12, 0); }, 1),
        Gives("N = -5", [] { return CompoundFactor(6, 12, -5); }, 1),
        Gives("N = INT32_MIN, n = 0", [] { return CompoundFactor(6, 0, kMinCount); }, 1),
        // Fixed points end the loop early; the result is still that of N passes.
        Gives("factor 1, N = INT32_MAX", [] { return CompoundFactor(0, 12, kMaxCount); }, 1),
        Gives("factor 1 + 1e-17, N = INT32_MAX", [] { return CompoundFactor(1e-15, 1, kMaxCount); }, 1),
        Gives("factor 0.5 underflows to 0, N = INT32_MAX", [] { return CompoundFactor(-50, 1, kMaxCount); }, 0),
        Gives("2^1023", [] { return CompoundFactor(100, 1, 1023); }, std::ldexp(1.0, 1023)),
        Fails("2^1024", [] { return CompoundFactor(100, 1, 1024); }, OF),
        Fails("(-2)^2000", [] { return CompoundFactor(-300, 1, 2000); }, OF),
        Fails("growth past the double range, N = INT32_MAX", [] { return CompoundFactor(6, 12, kMaxCount); }, OF),
        Fails("n = 0", [] { return CompoundFactor(6, 0, 1); }, DZ),
    };
    for (const FormulaCase& c : cases)
        Check(c);
}

// What CompoundFactor gives for one input, as text: the bits of g or the failure.
std::string OneAtATime(const CompoundingInputs& in)
{
    try {
        // Digits for a value and a message for a failure share one string type, so a single
        // EXPECT_EQ covers both, and a value can never be mistaken for a failure.
        return std::to_string(Bits(CompoundFactor(in.r, in.n, in.N)));
    } catch (const ArithmeticFailure& failure) {
        return failure.what();
    }
}

// Writes a batch outcome in the same form as OneAtATime. The failed flag is tested first, since
// growth counts as a result only when it is not set.
std::string Interleaved(const CompoundingOutcome& outcome)
{
    return outcome.failed ? MessageOf(outcome.failure) : std::to_string(Bits(outcome.growth));
}

void ExpectSameAsOneAtATime(const std::vector<CompoundingInputs>& inputs)
{
    // CompoundFactors is given a single count for both arrays, so there must be one outcome for
    // each input, at the same index.
    std::vector<CompoundingOutcome> outcomes(inputs.size());
    CompoundFactors(inputs.data(), inputs.size(), outcomes.data());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE("input " + std::to_string(i) + ": r = " + std::to_string(inputs[i].r) +
                     ", n = " + std::to_string(inputs[i].n) + ", N = " + std::to_string(inputs[i].N));
        // The reference is computed afresh for each input, with no other lane beside it, so a
        // difference points to the interleaving.
        EXPECT_EQ(Interleaved(outcomes[i]), OneAtATime(inputs[i]));
    }
}

// The loops side by side give every input CompoundFactor's own result or failure, so
// lanes that overflow, stop at a fixed point or finish early leave the others alone.
TEST(CompoundFactors, EqualOneAtATimeBitForBit)
{
    // The 0 in the third place is only a filler; the loops below replace it with each pass count.
    // The last rate has a factor of about 1e298, so one pass still fits a double and the second
    // overflows.
    const CompoundingInputs rates[] = {{6, 12, 0},   {-5, 1, 0},    {0, 12, 0},  {-100, 1, 0},
                                       {-150, 1, 0}, {1e-15, 1, 0}, {-50, 1, 0}, {100, 1, 0},
                                       {-300, 1, 0}, {6, 0, 0},     {1e300, 1, 0}};
    // Counts of 0 or less are lanes that finish without a pass. 1023 and 1024 lie on either side
    // of the overflow for the factors 2 and -2.
    const std::int32_t passes[] = {kMinCount, -1,   0,    1,    2,    3,     255,
                                   256,       257, 511, 1000, 1023, 1024, 100000};
    // The nested loops give 11 × 14 = 154 inputs in one batch, so short, long and failing lanes
    // run in the same call.
    std::vector<CompoundingInputs> inputs;
    for (const CompoundingInputs& rate : rates) {
        for (const std::int32_t N : passes)
            inputs.push_back({rate.r, rate.n, N});
    }
    // The longest loops end early: at a fixed point, or on overflow.
    for (const double r : {0.0, 1e-15, -50.0, -5.0, 6.0})
        inputs.push_back({r, 12, kMaxCount});
    ExpectSameAsOneAtATime(inputs);

    // Many short loops of mixed lengths, as a batch of requests has them.
    std::vector<CompoundingInputs> mixed;
    // A fixed seed makes each run test the same inputs, so a reported index can be reproduced.
    std::uint32_t seed = 12345;
    // Unsigned arithmetic wraps modulo 2^32, which is well defined; the same step on a signed type
    // could overflow. The lambda changes the captured seed and returns its new value.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < 3000; ++i) {
        // Rates run from -50 to 150 in steps of 0.001, covering decline as well as growth fast
        // enough to overflow.
        const double r = static_cast<double>(next() % 200001) / 1000.0 - 50.0;
        // From 0 to 12, so some lanes divide by zero while others in the batch go on.
        const std::int32_t n = static_cast<std::int32_t>(next() % 13);
        // The cast comes before the subtraction, since an unsigned 3 - 10 would wrap to a huge
        // number. The range is -10 to 1989, which includes lanes with no passes.
        const std::int32_t N = static_cast<std::int32_t>(next() % 2000) - 10;
        mixed.push_back({r, n, N});
    }
    ExpectSameAsOneAtATime(mixed);
    // An empty batch must be accepted too; the pointers passed with a size of 0 may be null.
    ExpectSameAsOneAtATime({});
}

// A lane's overflow is not left for the checks that follow it in the same scope.
TEST(CompoundFactors, LeaveNoFailureFlagBehind)
{
    // One scope spans both calls below, so a flag left by the batch would still be there when the
    // formula is checked.
    FloatingPointScope scope;
    // Two different failures in one batch: the first lane doubles and overflows at pass 1024, the
    // second divides by n = 0.
    const CompoundingInputs overflowing[] = {{100, 1, 5000}, {6, 0, 12}};
    CompoundingOutcome outcomes[2];
    CompoundFactors(overflowing, 2, outcomes);
    // Makes sure both failures really happened; without them the last check would prove nothing.
    EXPECT_TRUE(outcomes[0].failed);
    EXPECT_TRUE(outcomes[1].failed);
    // These inputs are known to succeed, giving about 1061.68 in KnownValues, so a failure here
    // can only come from what the batch left behind.
    EXPECT_NO_THROW(InvestFinalValue(1000, 6, 12, 12));
}

// Each compounding formula finished from CompoundFactor's g is the formula itself.
TEST(CompoundingFormulas, FinishFromTheGrowth)
{
    using Whole = double (*)(double, double, std::int32_t, std::int32_t);
    using Grown = double (*)(double, double, std::int32_t, std::int32_t, double);
    // Each pair must name the same formula twice: the whole one, and the one that takes the same
    // four arguments plus the finished growth.
    const std::pair<Whole, Grown> formulas[] = {
        {DepositFinalValue, DepositFinalValueGrown},
        {DepositAmount, DepositAmountGrown},
        {WithdrawPrincipal, WithdrawPrincipalGrown},
        {WithdrawAmount, WithdrawAmountGrown},
    };
    struct Case {
        double a, r;
        std::int32_t N, n;
    };
    // Besides ordinary values these cover a zero rate, count and amount, a growth of 0 (r = -100),
    // and overflow in two places. With 1e308 at 90% the growth 1.9^360 is only about 1e100, so an
    // overflow can arise only in the finishing step, as in DepositFinalValue; with r = 100 and N =
    // 2000 the growth itself overflows.
    const Case cases[] = {{100, 6, 12, 12},  {1000, 0, 12, 12}, {1000, 6, 0, 12},
                          {1000, 6, 12, 0},  {1e308, 90, 360, 1}, {-5, -100, 3, 1},
                          {1000, 100, 2000, 1}, {0, 6, 12, 12}};
    // Turns a result or a failure into one comparable string, so the two routes must agree on
    // failures as well as on bits.
    auto text = [](const std::function<double()>& call) {
        try {
            return std::to_string(Bits(call()));
        } catch (const ArithmeticFailure& failure) {
            // The explicit std::string gives both return statements the same type, which the
            // lambda's deduced return type requires.
            return std::string(failure.what());
        }
    };
    // The lambdas below capture these structured bindings by reference, which the language allows
    // from C++20 on.
    for (const auto& [whole, grown] : formulas) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.r) + ", " +
                         std::to_string(c.N) + ", " + std::to_string(c.n));
            const std::string expected = text([&] { return whole(c.a, c.r, c.N, c.n); });
            const std::string finished = text([&] {
                // CompoundFactor runs inside the lambda so that its own failure becomes text as
                // well, just as one raised within the whole formula does. Mind the order: it takes
                // n before N, the formulas take N before n, and both are 32-bit integers, so the
                // compiler would not notice a swap.
                return grown(c.a, c.r, c.N, c.n, CompoundFactor(c.r, c.n, c.N));
            });
            EXPECT_EQ(finished, expected);
        }
    }
}

} // namespace
} // namespace tarvello
