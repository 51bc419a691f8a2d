// The mortgage entry checks, the conversion of the entries and the repayment schedule.

#include "engine/mortgage.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <string>

#include "engine/failures.h"
#include "engine/number_text.h"

namespace tarvello {
namespace {

constexpr const char* kPrincipalMessage = "Invalid Principal Value";
constexpr const char* kRateMessage = "Invalid Interest Rate";
constexpr const char* kTermMessage = "Invalid Term of Loan";
constexpr const char* kPerMonthMessage = "Number of payment per month should be 1 or 2";

struct CheckCase {
    const char* principal;
    const char* rate;
    const char* months;
    const char* perMonth;
    int entry;
};

TEST(MortgageValidation, RejectsTheFirstFailingEntryWithItsMessageAndKind)
{
    const CheckCase cases[] = {
        {"100000", "6", "360", "1", 0},
        // Principal: empty, not above 0. With every entry empty only the first counts.
        {"", "6", "360", "1", 1},
        {"", "", "", "", 1},
        {"0", "6", "360", "1", 1},
        {"-1", "6", "360", "1", 1},
        {"0.01", "6", "360", "1", 0},
        {"   5", "6", "360", "1", 0},
        // Rate: empty, not below 100; no lower bound.
        {"100000", "", "360", "1", 2},
        {"100000", "100", "360", "1", 2},
        {"100000", "1e3", "360", "1", 2},
        {"100000", "99.99", "360", "1", 0},
        {"100000", "0", "360", "1", 0},
        {"100000", "-5", "360", "1", 0},
        // Term: empty, not above 0, above 500000 months. A fraction passes here.
        {"100000", "6", "", "1", 3},
        {"100000", "6", "0", "1", 3},
        {"100000", "6", "-12", "1", 3},
        {"100000", "6", "0.5", "1", 0},
        {"100000", "6", "500000", "1", 0},
        {"100000", "6", "500000.5", "1", 3},
        {"100000", "6", "500001", "1", 3},
        {"100000", "6", "1e10", "1", 3},
        // Repayments per month: only 1 or 2.
        {"100000", "6", "360", "", 4},
        {"100000", "6", "360", "0", 4},
        {"100000", "6", "360", "2", 0},
        {"100000", "6", "360", "3", 4},
        {"100000", "6", "360", "-1", 4},
        {"100000", "6", "360", "+2", 0},
        // Entries after a rejected one are not converted: no conversion failure.
        {"0", "x", "y", "z", 1},
        {"1000", "100", "y", "z", 2},
        {"1000", "6", "0", "z", 3},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(std::string(c.principal) + " / " + c.rate + " / " + c.months + " / " +
                     c.perMonth);
        const MortgageCheck check =
            ValidateMortgageEntries(c.principal, c.rate, c.months, c.perMonth, '.');
        EXPECT_EQ(MortgageEntryNumber(check), c.entry);
        switch (c.entry) {
        case 0: EXPECT_EQ(check.message.English(), ""); break;
        case 1: EXPECT_EQ(check.message.English(), kPrincipalMessage); break;
        case 2: EXPECT_EQ(check.message.English(), kRateMessage); break;
        case 3: EXPECT_EQ(check.message.English(), kTermMessage); break;
        case 4: EXPECT_EQ(check.message.English(), kPerMonthMessage); break;
        }
        if (c.entry != 0) {
            EXPECT_EQ(check.kind,
                      c.entry == 1 ? MessageKind::Information : MessageKind::Error);
        }
    }
}

TEST(MortgageValidation, UsesTheGivenDecimalSeparator)
{
    EXPECT_EQ(MortgageEntryNumber(ValidateMortgageEntries("0,01", "99,99", "0,5", "1", ',')), 0);
    EXPECT_EQ(MortgageEntryNumber(ValidateMortgageEntries("0,00", "6", "360", "1", ',')), 1);
    EXPECT_EQ(MortgageEntryNumber(ValidateMortgageEntries("100000", "6", "500000,5", "1", ',')), 3);
}

// Runs f and returns the message of the failure it throws.
template <typename Failing>
std::string FailureMessage(Failing f)
{
    try {
        f();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "(no failure)";
}

TEST(MortgageValidation, FailsOnTheFirstTextThatIsNotANumber)
{
    EXPECT_EQ(FailureMessage([] { ValidateMortgageEntries("12a", "x", "360", "1", '.'); }),
              "'12a' is not a valid floating point value");
    EXPECT_EQ(FailureMessage([] { ValidateMortgageEntries("1000", "6%", "360", "1", '.'); }),
              "'6%' is not a valid floating point value");
    EXPECT_EQ(FailureMessage([] { ValidateMortgageEntries("1000", "6", "12 m", "1", '.'); }),
              "'12 m' is not a valid floating point value");
    EXPECT_EQ(FailureMessage([] { ValidateMortgageEntries("1000", "6", "360", "1.0", '.'); }),
              "'1.0' is not a valid integer value");
    EXPECT_EQ(FailureMessage([] { ValidateMortgageEntries("1000.5", "6", "360", "1", ','); }),
              "'1000.5' is not a valid floating point value");
}

TEST(MortgageTermsReading, ConvertsTheEntriesInOrder)
{
    const MortgageTerms terms = ReadMortgageTerms("100000,5", "5,5", "300", " 2", ',');
    EXPECT_EQ(terms.principal, 100000.5);
    EXPECT_EQ(terms.rate, 5.5);
    EXPECT_EQ(terms.months, 300);
    EXPECT_EQ(terms.perMonth, 2);

    // The term passes the checks as a real number but is read as an integer.
    EXPECT_EQ(FailureMessage([] { ReadMortgageTerms("100000", "6", "0.5", "1", '.'); }),
              "'0.5' is not a valid integer value");
    EXPECT_EQ(FailureMessage([] { ReadMortgageTerms("1000", "x", "0.5", "y", '.'); }),
              "'x' is not a valid floating point value");
    EXPECT_EQ(FailureMessage([] { ReadMortgageTerms("1000", "6", "360", "one", '.'); }),
              "'one' is not a valid integer value");
    // Inside the extended range but beyond the double range.
    EXPECT_EQ(FailureMessage([] { ReadMortgageTerms("1e400", "6", "360", "1", '.'); }),
              "Floating point overflow");
}

std::string Cents(Extended value) { return FormatFixed(value, 2, '.'); }

// The printed columns of a row.
std::string RowText(const MortgageRow& row)
{
    return std::to_string(row.period) + " " + Cents(row.balance) + " " + Cents(row.interest) +
           " " + Cents(row.interestToDate) + " " + Cents(row.amortized) + " " +
           Cents(row.amortizedToDate);
}

MortgageSchedule Build(double principal, double rate, int months, int perMonth)
{
    return BuildMortgageSchedule(MortgageTerms{principal, rate, months, perMonth});
}

TEST(MortgageSchedule, ThirtyYearsMonthly)
{
    const MortgageSchedule s = Build(100000, 6, 360, 1);
    EXPECT_EQ(Cents(s.regularPayment), "599.55");
    ASSERT_EQ(s.rows.size(), 360u);
    EXPECT_EQ(RowText(s.rows[0]), "1 99900.45 500.00 500.00 99.55 99.55");
    EXPECT_EQ(Cents(s.rows[0].payment), "599.55");

    // Period 236: t is the double just below 278.135; only the extended-precision
    // product with 100 rounds it to 27813 cents (a double product would be 27813.5
    // and round to 278.14).
    EXPECT_EQ(Cents(s.rows[234].balance), "55627.00");
    EXPECT_EQ(RowText(s.rows[235]), "236 55305.58 278.13 96799.38 321.42 44694.42");
    EXPECT_EQ(s.rows[235].interest, 278.13);

    // The last period repays what is left.
    EXPECT_EQ(RowText(s.rows[359]), "360 0.00 2.98 115838.42 596.99 100000.00");
    EXPECT_EQ(s.rows[359].balance, 0);
    EXPECT_EQ(Cents(s.lastPayment), "599.97");
    EXPECT_EQ(Cents(s.totalPayments), "215838.42");
    EXPECT_EQ(Cents(s.costOfBorrowing), "115838.42");
    // The cost of borrowing is not rounded to a double.
    EXPECT_EQ(s.costOfBorrowing, static_cast<Extended>(s.totalPayments) - 100000.0L);
}

TEST(MortgageSchedule, LastPaymentBelowTheRegularOne)
{
    const MortgageSchedule s = Build(1000, 12, 12, 1);
    EXPECT_EQ(Cents(s.regularPayment), "88.85");
    ASSERT_EQ(s.rows.size(), 12u);
    EXPECT_EQ(RowText(s.rows[0]), "1 921.15 10.00 10.00 78.85 78.85");
    EXPECT_EQ(Cents(s.lastPayment), "88.84");
    EXPECT_EQ(Cents(s.totalPayments), "1066.19");
    EXPECT_EQ(Cents(s.costOfBorrowing), "66.19");
}

TEST(MortgageSchedule, EndsEarlyWhenTheBalanceWouldDropBelowZero)
{
    const MortgageSchedule s = Build(1700, 24, 360, 1);
    EXPECT_EQ(Cents(s.regularPayment), "34.03");
    ASSERT_EQ(s.rows.size(), 356u);
    const MortgageRow& last = s.rows.back();
    EXPECT_EQ(last.period, 356);
    EXPECT_EQ(last.balance, 0);
    EXPECT_EQ(Cents(last.interest), "0.53");
    EXPECT_EQ(Cents(last.amortized), "26.32");
    EXPECT_EQ(Cents(last.payment), "26.85");
    EXPECT_EQ(Cents(last.amortizedToDate), "1700.00");
    // Every earlier row carries the regular payment.
    EXPECT_EQ(s.rows[354].payment, s.regularPayment);
    EXPECT_EQ(Cents(s.lastPayment), "26.85");
    EXPECT_EQ(Cents(s.totalPayments), "12107.50");
    EXPECT_EQ(Cents(s.costOfBorrowing), "10407.50");
}

TEST(MortgageSchedule, TwoRepaymentsAMonth)
{
    const MortgageSchedule s = Build(200000, 5.5, 300, 2);
    EXPECT_EQ(Cents(s.regularPayment), "613.76");
    ASSERT_EQ(s.rows.size(), 600u);
    EXPECT_EQ(Cents(s.rows[0].interest), "458.33");
    EXPECT_EQ(s.rows.back().period, 600);
    EXPECT_EQ(Cents(s.lastPayment), "614.49");
}

TEST(MortgageSchedule, LongestTermRunsToAMillionPeriods)
{
    // At 6 % the payment of a million half-months is the interest alone (the discount
    // factor underflows to 0 without a failure), so the balance stays until the end.
    const MortgageSchedule s = Build(100000, 6, kLongestMortgageTermMonths, 2);
    EXPECT_EQ(Cents(s.regularPayment), "250.00");
    ASSERT_EQ(s.rows.size(), 1000000u);
    EXPECT_EQ(s.rows.back().balance, 0);
    EXPECT_EQ(Cents(s.lastPayment), "100250.00");
}

struct FailingTerms {
    MortgageTerms terms;
    const char* message;
};

TEST(MortgageSchedule, FailsWithTheFirstArithmeticFault)
{
    const FailingTerms cases[] = {
        // LoanPayment divides zero by zero.
        {{100000, 0, 360, 1}, "Invalid floating point operation"},
        // 1 + rate / (100 * m) is exactly 0: the logarithm of zero; below it, of a
        // negative number.
        {{100000, -1200, 360, 1}, "Floating point division by zero"},
        {{100000, -2400, 360, 2}, "Floating point division by zero"},
        {{100000, -1300, 360, 1}, "Invalid floating point operation"},
        // A negative rate whose compound factor leaves the double range.
        {{100000, -1000, 500000, 1}, "Floating point overflow"},
        // A payment whose cents do not fit 64 bits.
        {{1e20, 6, 360, 1}, "Invalid floating point operation"},
        // Terms the entry checks reject are not scheduled.
        {{100000, 6, 0, 1}, kTermMessage},
        {{100000, 6, kLongestMortgageTermMonths + 1, 1}, kTermMessage},
        {{100000, 6, 360, 3}, kPerMonthMessage},
        {{100000, 6, 360, 0}, kPerMonthMessage},
    };
    for (const FailingTerms& c : cases) {
        SCOPED_TRACE(std::to_string(c.terms.principal) + " / " + std::to_string(c.terms.rate) +
                     " / " + std::to_string(c.terms.months) + " / " +
                     std::to_string(c.terms.perMonth));
        EXPECT_EQ(FailureMessage([&] { BuildMortgageSchedule(c.terms); }), c.message);
    }
}

TEST(MortgageSchedule, HandsBackTheCallersFloatingPointState)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_THROW(Build(100000, 0, 360, 1), ArithmeticFailure);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    Build(100000, 6, 360, 1);
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0);
}

} // namespace
} // namespace tarvello
