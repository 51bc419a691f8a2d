// The three rate formulas: the exact root of the payment or final-value equation,
// rounded to six decimals of a percent, or a refusal that says why there is none.

#include "engine/rate_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "engine/failures.h"
#include "engine/number_text.h"

namespace tarvello {
namespace {

constexpr std::int32_t kMaxCount = 2147483647;

enum class Which { Loan, Deposit, Withdraw };

RateAnswer Answer(Which which, double a, double b, std::int32_t N, std::int32_t n)
{
    switch (which) {
    case Which::Loan:
        return LoanRate(a, b, N, n);
    case Which::Deposit:
        return DepositRate(a, b, N, n);
    case Which::Withdraw:
        break;
    }
    return WithdrawRate(a, b, N, n);
}

// The answer as the result field shows it, or "refused: <message>" / "failure: <message>".
std::string Shown(Which which, double a, double b, std::int32_t N, std::int32_t n)
{
    try {
        const RateAnswer answer = Answer(which, a, b, N, n);
        if (answer.refusal != nullptr)
            return std::string("refused: ") + answer.refusal;
        return FormatRate(answer.rate, NumberSeparators{});
    } catch (const Failure& failure) {
        return std::string("failure: ") + failure.what();
    }
}

struct RateCase {
    const char* what;
    Which which;
    double a;
    double b;
    std::int32_t N;
    std::int32_t n;
    const char* shown;
};

const std::string kLoanRefusal = std::string("refused: ") + kLoanRateRefusal;
const std::string kDepositRefusal = std::string("refused: ") + kDepositRateRefusal;
const std::string kUnreachable = std::string("refused: ") + kDepositRateUnreachable;
const std::string kWithdrawRefusal = std::string("refused: ") + kWithdrawRateRefusal;

TEST(RateFormulas, ShownResults)
{
    const RateCase cases[] = {
        // The worked examples.
        {"30-year loan", Which::Loan, 100000, 599.55, 360, 12, "5.999992"},
        {"a year of deposits", Which::Deposit, 100, 1233.56, 12, 12, "6.000662"},
        {"a year of withdrawals", Which::Withdraw, 1000, 86.07, 12, 12, "6.007768"},
        {"payments add up to the principal", Which::Loan, 1200, 100, 12, 12, "0.000000"},
        {"payments add up to less", Which::Loan, 1200, 90, 12, 12, "-19.018206"},
        // One payment: i = b / a - 1 a period.
        {"one payment", Which::Loan, 1000, 1100, 1, 1, "10.000000"},
        {"one withdrawal", Which::Withdraw, 1000, 1050, 1, 12, "60.000000"},
        {"one payment, less back", Which::Loan, 1000, 500, 1, 4, "-200.000000"},
        // Two deposits: b = a (2 + i).
        {"two deposits", Which::Deposit, 100, 201, 2, 2, "2.000000"},
        // Nothing earned: rate 0, in both directions.
        {"withdrawals add up to the principal", Which::Withdraw, 36000, 100, 360, 12, "0.000000"},
        {"deposits add up to the final value", Which::Deposit, 100, 1200, 12, 12, "0.000000"},
        {"a hair below zero has no minus", Which::Loan, 1200.0000001, 100, 12, 12, "0.000000"},
        // Tiny and huge rates.
        {"tiny rate", Which::Deposit, 1, 12.000000000001, 12, 1, "0.000000"},
        {"a millionth of a percent", Which::Loan, 1e8, 1e8 + 1, 1, 1, "0.000001"},
        {"thousands of percent", Which::Withdraw, 100, 1000, 12, 1, "1000.000000"},
        {"a billion percent", Which::Loan, 1, 1e6, 12, 12, "1200000000.000000"},
        {"close to -100 % a period", Which::Loan, 1e300, 1e-300, 360, 12, "-1174.145219"},
        {"final value a hair above one deposit", Which::Deposit, 1, 1.0000000000000002, 12, 12,
         "-1200.000000"},
        {"final value of huge deposits count", Which::Deposit, 1, 1e300, kMaxCount, 12, "0.000378"},
        // The longest term: a perpetuity, i = payment / principal.
        {"longest loan", Which::Loan, 100000, 599.55, kMaxCount, 12, "7.194600"},
        {"longest withdrawals, most periods", Which::Withdraw, 1000, 100, kMaxCount, kMaxCount,
         "21474836470.000000"},
        {"longest deposits, near zero", Which::Deposit, 1, 2147483648.0, kMaxCount, 12, "0.000000"},
        // Roots exactly on a rounding boundary round away from zero; the doubles beside
        // the amounts fall on either side.
        {"root of 0.0000005 %", Which::Loan, 2e8, 200000001, 1, 1, "0.000001"},
        {"just above 0.0000005 %", Which::Loan, 2e8, 200000001.00000003, 1, 1, "0.000001"},
        {"just below 0.0000005 %", Which::Loan, 2e8, 200000000.99999997, 1, 1, "0.000000"},
        {"root of 0.1953125 %, two payments", Which::Loan, 524800, 263169, 2, 1, "0.195313"},
        {"root of 0.1953125 %, three deposits", Which::Deposit, 262144, 787969, 3, 1, "0.195313"},
        {"root of -0.1953125 %", Which::Withdraw, 512, 511, 1, 1, "-0.195313"},
        // Roots closer to a boundary than the extended format resolves: with many
        // payments no root is exactly halfway, and wider arithmetic tells the side.
        {"3.2e-20 above -2.2055875 %", Which::Withdraw, 3.243170664724869, 2.417948850098114e-28,
         5434, 2, "-2.205587"},
        {"4.8e-19 above -9.4155695 %", Which::Loan, 0.17559349892011497, 1.1785387496472957e-155,
         3566, 1, "-9.415569"},
        {"3e-14 below 22.3621975 %", Which::Loan, 348031.1795727471, 1166.3897285236878, 360, 208,
         "22.362197"},
        {"1.2e-16 above 27.6456765 %", Which::Deposit, 1502.2389676695007, 12458856206.08791, 60, 1,
         "27.645677"},
        // Refusals, in their order.
        {"no principal", Which::Loan, 0, 599.55, 360, 12, kLoanRefusal.c_str()},
        {"negative payment", Which::Loan, 100000, -1, 360, 12, kLoanRefusal.c_str()},
        {"no term", Which::Loan, 100000, 599.55, 0, 12, kLoanRefusal.c_str()},
        {"negative payments a year", Which::Loan, 100000, 599.55, 360, -12, kLoanRefusal.c_str()},
        {"no deposit", Which::Deposit, 0, 1233.56, 12, 12, kDepositRefusal.c_str()},
        {"negative final value", Which::Deposit, 100, -1233.56, 12, 12, kDepositRefusal.c_str()},
        {"negative term", Which::Deposit, 100, 1233.56, -12, 12, kDepositRefusal.c_str()},
        {"no deposits a year", Which::Deposit, 100, 1233.56, 12, 0, kDepositRefusal.c_str()},
        {"positive entries come first", Which::Deposit, 100, 1233.56, 1, 0, kDepositRefusal.c_str()},
        {"one deposit", Which::Deposit, 100, 1233.56, 1, 12, kUnreachable.c_str()},
        {"final value equal to the deposit", Which::Deposit, 100, 100, 12, 12, kUnreachable.c_str()},
        {"final value below the deposit", Which::Deposit, 100, 99, 12, 12, kUnreachable.c_str()},
        {"no principal to withdraw from", Which::Withdraw, 0, 86.07, 12, 12, kWithdrawRefusal.c_str()},
        {"no withdrawal", Which::Withdraw, 1000, 0, 12, 12, kWithdrawRefusal.c_str()},
        {"no withdrawals", Which::Withdraw, 1000, 86.07, 0, 12, kWithdrawRefusal.c_str()},
        {"no withdrawals a year", Which::Withdraw, 1000, 86.07, 12, -1, kWithdrawRefusal.c_str()},
        // A rate beyond the double range.
        {"rate beyond the doubles", Which::Loan, 1e-300, 1e300, 360, 12,
         "failure: Floating point overflow"},
        {"deposit rate beyond the doubles", Which::Deposit, 1e-300, 1e300, 2, 1,
         "failure: Floating point overflow"},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Shown(c.which, c.a, c.b, c.N, c.n), c.shown);
    }
}

// With six periods, the most for which a root can lie exactly on a boundary: at
// i = -67/512 a period (-13.0859375 % a year), 445^6 a period repays 512 * Sigma and
// deposits of 512^5 reach Sigma, Sigma = sum of 445^j 512^(5-j); all are exact doubles.
TEST(RateFormulas, BoundaryRootsWithSixPeriods)
{
    double sigma = 0;
    for (int j = 0; j < 6; ++j)
        sigma += std::pow(445.0, j) * std::pow(512.0, 5 - j);
    const double payment = std::pow(445.0, 6);
    const double principal = 512 * sigma;
    const double deposit = std::pow(512.0, 5);
    ASSERT_LT(payment, 9007199254740992.0);
    ASSERT_LT(sigma, 9007199254740992.0);

    EXPECT_EQ(Shown(Which::Loan, principal, payment, 6, 1), "-13.085938");
    EXPECT_EQ(Shown(Which::Withdraw, principal, payment, 6, 2), "-26.171875");
    EXPECT_EQ(Shown(Which::Deposit, deposit, sigma, 6, 1), "-13.085938");
    // A principal a hair larger asks a lower rate; a hair smaller, a higher one.
    EXPECT_EQ(Shown(Which::Loan, std::nextafter(principal, 1e300), payment, 6, 1), "-13.085938");
    EXPECT_EQ(Shown(Which::Loan, std::nextafter(principal, 0.0), payment, 6, 1), "-13.085937");
    EXPECT_EQ(Shown(Which::Deposit, deposit, std::nextafter(sigma, 0.0), 6, 1), "-13.085938");
    EXPECT_EQ(Shown(Which::Deposit, deposit, std::nextafter(sigma, 1e300), 6, 1), "-13.085937");
}

// The periodic root near zero keeps its relative precision: three deposits grow to
// 3 + 3i + i^2 times the deposit, so i = 2 (q - 3) / (3 + sqrt(4q - 3)) with q = b / a.
TEST(RateFormulas, RootNearZeroKeepsItsDigits)
{
    for (const double excess : {3e-15, 4e-12, 1e-9, 2e-6}) {
        const double b = 3 + excess;
        const long double q = b;
        const long double expected = 2 * (q - 3) / (3 + std::sqrt(4 * q - 3));
        const long double root = FinalValueRoot(1, b, 3);
        EXPECT_NEAR(static_cast<double>(root / expected), 1.0, 1e-15) << excess;
    }
}

// The payment that repays `principal` over N periods at rate i, and the final value of
// N deposits, in the extended format.
long double PaymentAt(long double i, double principal, std::int32_t N)
{
    if (i == 0)
        return principal / static_cast<long double>(N);
    return principal * i / -std::expm1(-static_cast<long double>(N) * std::log1p(i));
}

long double FinalValueAt(long double i, double deposit, std::int32_t N)
{
    if (i == 0)
        return deposit * static_cast<long double>(N);
    return deposit * std::expm1(static_cast<long double>(N) * std::log1p(i)) / i;
}

// Feeding the root back reproduces entry 2 to a relative 1e-12, over random amounts and
// terms (ordinary, tiny and huge rates, up to the longest term) and random rates.
// Within 2^-64 of -1 an extended i holds 1 + i only to about 2^-64 / (1 + i); feeding
// it back then moves the amount by N times that. Such roots (a few payments worth a
// billionth of the principal) are checked only where that bound is below 1e-13.
bool CarriesTheAmount(long double i, std::int32_t N)
{
    return (1 + i) * 1e-13L >= N * 0x1p-64L;
}
TEST(RateFormulas, RootReproducesTheSecondAmount)
{
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> unit(0, 1);
    auto logUniform = [&](double low, double high) {
        return std::exp(std::log(low) + unit(random) * (std::log(high) - std::log(low)));
    };
    auto term = [&] {
        const double t = logUniform(1, 2147483647.0);
        return static_cast<std::int32_t>(t > 2147483647.0 ? 2147483647.0 : t);
    };
    int checked = 0;
    for (int k = 0; k < 20000; ++k) {
        const std::int32_t N = term();
        const double a = logUniform(1e-2, 1e9);
        double b;
        if (k % 2 == 0) {
            b = logUniform(1e-2, 1e9);  // any amounts
        } else {
            // Amounts from an ordinary rate between -50 % and 50 % a period.
            const long double i = (unit(random) - 0.5) * std::pow(10.0, -6 * unit(random));
            b = static_cast<double>(PaymentAt(i, a, N));
            if (!(std::isfinite(b) && b > 1e-300))
                continue;
        }
        SCOPED_TRACE("a=" + std::to_string(a) + " b=" + std::to_string(b) + " N=" +
                     std::to_string(N));
        // Present value (payments and withdrawals).
        const long double i = PresentValueRoot(a, b, N);
        ASSERT_GT(i, -1);
        const long double back = PaymentAt(i, a, N);
        if (CarriesTheAmount(i, N)) {
            EXPECT_NEAR(static_cast<double>(back / b), 1.0, 1e-12)
                << "present value, i=" << static_cast<double>(i);
        }
        // Final value, where one exists: the larger amount is reached by N >= 2 deposits
        // of the smaller one.
        if (N >= 2 && a != b) {
            const double deposit = a < b ? a : b;
            const double finalValue = a < b ? b : a;
            const long double j = FinalValueRoot(deposit, finalValue, N);
            ASSERT_GT(j, -1);
            const long double reached = FinalValueAt(j, deposit, N);
            if (CarriesTheAmount(j, N)) {
                EXPECT_NEAR(static_cast<double>(reached / finalValue), 1.0, 1e-12)
                    << "final value, i=" << static_cast<double>(j);
            }
        }
        ++checked;
    }
    EXPECT_GT(checked, 15000);
}

} // namespace
} // namespace tarvello
