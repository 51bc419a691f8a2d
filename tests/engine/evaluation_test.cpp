// Evaluating a calculator transaction from its four entry texts.

#include "engine/evaluation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/failures.h"

namespace tarvello {
namespace {

// Checks the calculator's answer to four typed entries by folding each outcome into one line of
// text. Run evaluates a transaction and prefixes the result, the message or the text of a thrown
// Failure; CheckAll compares that line with the expected one for each row of a table. This
// constant, point for decimals and comma for thousands, applies unless a test passes other
// separators. Unknown codes and the wording of failure reports are checked without Run.
const NumberSeparators kDotComma{'.', ','};

// What an evaluation must give: an outcome, or a failure with its message.
struct EvaluationCase {
    std::int32_t code;
    const char* texts[4];
    // Not owned: a row that points into a std::string, as the refusal rows do, needs that string
    // to outlive the table.
    const char* expected;  // "Computed: <text>", "Refused: <message>", "Incomplete: <message>"
                           // or "Failure: <message>"
};

// Only Failure becomes text here; an exception of another type leaves Run and fails the test. The
// reference parameter accepts arrays of exactly four texts.
std::string Run(std::int32_t code, const char* const (&texts)[4], const NumberSeparators& separators)
{
    try {
        const EvaluationOutcome outcome =
            EvaluateTransaction(code, texts[0], texts[1], texts[2], texts[3], separators);
        switch (outcome.kind) {
        case EvaluationOutcome::Computed:
            EXPECT_EQ(outcome.message, "");
            return "Computed: " + outcome.resultText;
        case EvaluationOutcome::Refused:
            EXPECT_EQ(outcome.resultText, "Error!");
            return "Refused: " + outcome.message;
        case EvaluationOutcome::Incomplete:
            EXPECT_EQ(outcome.resultText, "");
            return "Incomplete: " + outcome.message;
        }
    } catch (const Failure& failure) {
        return std::string("Failure: ") + failure.what();
    }
    // Reached only by an outcome kind without a case above; no expected text looks like this, so
    // CheckAll reports a mismatch.
    return "?";
}

void CheckAll(const EvaluationCase* begin, const EvaluationCase* end,
              const NumberSeparators& separators = kDotComma)
{
    for (const EvaluationCase* c = begin; c != end; ++c) {
        // Names the row in failures recorded inside Run as well, and the brackets keep empty and
        // blank entries visible.
        SCOPED_TRACE("code " + std::to_string(c->code) + ": [" + c->texts[0] + "] [" + c->texts[1] +
                     "] [" + c->texts[2] + "] [" + c->texts[3] + "]");
        EXPECT_EQ(Run(c->code, c->texts, separators), c->expected);
    }
}

TEST(EvaluateTransaction, OutcomesOfEachTransaction)
{
    // Code 1 grows 1000 by 6 / 12 = 0.5 % over 12 periods: 1000 × 1.005^12 = 1061.68. In code 7 a
    // month's interest is 10000 × 1 % = 100, so a payment of 99 or exactly 100 never reduces the
    // debt and is refused; code 13 refuses a withdrawal of 5 likewise, as 1000 × 0.5 % = 5. Counts
    // are padded to ten characters for codes 4, 7 and 10, but not for 13.
    const EvaluationCase cases[] = {
        {1, {"1000", "6", "12", "12"}, "Computed: 1,061.68"},
        {1, {"1000", "0", "12", "12"}, "Computed: 1,000.00"},
        {1, {"1000", "6", "0", "12"}, "Failure: Floating point division by zero"},
        {2, {"1000", "6", "12", "12"}, "Computed: 941.91"},
        {3, {"1000", "1100", "12", "12"}, "Computed: 9.568969"},
        {4, {"1000", "1100", "6", "12"}, "Computed:         20"},
        {4, {"1000", "1000", "6", "12"}, "Computed:          0"},
        {5, {"10000", "12", "12", "12"}, "Computed: 888.49"},
        {5, {"10000", "0", "12", "12"}, "Failure: Invalid floating point operation"},
        {6, {"500", "12", "24", "12"}, "Computed: 10,621.69"},
        {7, {"10000", "500", "12", "12"}, "Computed:         23"},
        {7, {"10000", "99", "12", "12"},
         "Refused: Your loan payments are too small to achieve amortization"},
        {7, {"10000", "100", "12", "12"},
         "Refused: Your loan payments are too small to achieve amortization"},
        {8, {"100", "6", "12", "12"}, "Computed: 1,233.56"},
        {9, {"1000", "6", "12", "12"}, "Computed: 81.07"},
        {10, {"100", "1000", "6", "12"}, "Computed:         10"},
        {11, {"100", "6", "12", "12"}, "Computed: 1,161.89"},
        {12, {"1000", "6", "12", "12"}, "Computed: 86.07"},
        {13, {"1000", "100", "6", "12"}, "Computed: 11"},
        {13, {"1000", "100", "6", "365"}, "Computed: 11"},
        {13, {"1000", "5", "6", "12"},
         "Refused: Your withdrawals are not large enough to deplete the annuity"},
        // A negative count is an ordinary result, padded like any other.
        {4, {"1000", "900", "6", "12"}, "Computed:        -20"},
        {10, {"100", "0", "6", "12"}, "Computed:          0"},
    };
    CheckAll(std::begin(cases), std::end(cases));
}

// The rate transactions: each refusal comes after the four conversions, with its own
// message, in the order the checks are made.
TEST(EvaluateTransaction, RateTransactions)
{
    const std::string loanRefusal =
        "Refused: Principal, payment, term and payments per year must be greater than 0";
    const std::string depositRefusal =
        "Refused: Deposit, final value, term and deposits per year must be greater than 0";
    // For code 16 with positive entries that no rate fits. The last deposit earns nothing, so 12
    // deposits of 100 end above 100 at any rate over -100 % a period, while a single deposit stays
    // 100 whatever the rate and cannot become 1233.56.
    const std::string unreachable = "Refused: No interest rate gives this final value";
    const std::string withdrawRefusal =
        "Refused: Principal, withdrawal, term and withdrawals per year must be greater than 0";
    // Code 15 on 1200 repaid as 12 × 90 = 1080 falls short of the principal, hence the negative
    // rate. With 2147483647 payments the rate nears 599.55 × 12 / 100000 = 7.1946 %. Code 16 gives
    // 6.000662 rather than 6 because 1233.56 is already rounded to cents. Its row with 1 and -12
    // shows that positive entries are checked before a reachable final value.
    const EvaluationCase cases[] = {
        {15, {"100000", "599.55", "360", "12"}, "Computed: 5.999992"},
        {16, {"100", "1233.56", "12", "12"}, "Computed: 6.000662"},
        {17, {"1000", "86.07", "12", "12"}, "Computed: 6.007768"},
        {15, {"1200", "100", "12", "12"}, "Computed: 0.000000"},
        {15, {"1200", "90", "12", "12"}, "Computed: -19.018206"},
        {15, {"1,000.50", "90", "12", "12"}, "Failure: '1,000.50' is not a valid floating point value"},
        {15, {"100000", "599.55", "2147483647", "12"}, "Computed: 7.194600"},
        {15, {"0", "599.55", "360", "12"}, loanRefusal.c_str()},
        {15, {"100000", "-599.55", "360", "12"}, loanRefusal.c_str()},
        {15, {"100000", "599.55", "-360", "12"}, loanRefusal.c_str()},
        {15, {"100000", "599.55", "360", "0"}, loanRefusal.c_str()},
        {16, {"-100", "1233.56", "12", "12"}, depositRefusal.c_str()},
        {16, {"100", "0", "12", "12"}, depositRefusal.c_str()},
        {16, {"100", "1233.56", "0", "12"}, depositRefusal.c_str()},
        {16, {"100", "1233.56", "1", "-12"}, depositRefusal.c_str()},
        {16, {"100", "1233.56", "1", "12"}, unreachable.c_str()},
        {16, {"100", "100", "12", "12"}, unreachable.c_str()},
        {16, {"100", "99.99", "12", "12"}, unreachable.c_str()},
        {17, {"0", "86.07", "12", "12"}, withdrawRefusal.c_str()},
        {17, {"1000", "0", "12", "12"}, withdrawRefusal.c_str()},
        {17, {"1000", "86.07", "0", "12"}, withdrawRefusal.c_str()},
        {17, {"1000", "86.07", "12", "-1"}, withdrawRefusal.c_str()},
        // Conversions come first: a bad entry fails even where the rest would be refused.
        {15, {"0", "599.55", "360.5", "12"}, "Failure: '360.5' is not a valid integer value"},
        {16, {"100", "1e400", "1", "12"}, "Failure: Floating point overflow"},
        {17, {"1000", "86.07", "12", ""}, "Incomplete: Data entries incomplete!"},
        {16, {"", "x", "1", "12"}, "Incomplete: Data entries incomplete!"},
        {15, {"1e-300", "1e300", "360", "12"}, "Failure: Floating point overflow"},
    };
    CheckAll(std::begin(cases), std::end(cases));

    const EvaluationCase commaDecimal[] = {
        {17, {"1000", "86,07", "12", "12"}, "Computed: 6,007768"},
    };
    CheckAll(std::begin(commaDecimal), std::end(commaDecimal), {',', '.'});
}

TEST(EvaluateTransaction, EmptyEntriesAndConversionsInEntryOrder)
{
    // Real entries may have blanks on both sides, and a lone point reads as 0; whole numbers take
    // leading blanks only and refuse the point. 1e400 is read as a number and overflows
    // afterwards, while 1e5000 is not accepted as a number at all.
    const EvaluationCase cases[] = {
        // The first entry that does not convert is named; later ones are not looked at.
        {1, {"1000", "6", "12.5", "12"}, "Failure: '12.5' is not a valid integer value"},
        {1, {"1000", "6", "12.5", "x"}, "Failure: '12.5' is not a valid integer value"},
        {1, {"1-2", "6", "12", "12.5"}, "Failure: '1-2' is not a valid floating point value"},
        {1, {" ", "6", "12", "12"}, "Failure: ' ' is not a valid floating point value"},
        {1, {"1000", "6", " 12", "12"}, "Computed: 1,061.68"},
        {1, {"1000", "6", "12 ", "12"}, "Failure: '12 ' is not a valid integer value"},
        {1, {"1000", "6", ".", "12"}, "Failure: '.' is not a valid integer value"},
        // An overflowing real entry fails when it is rounded, before the next entry.
        {1, {"1e400", "x", "12", "12"}, "Failure: Floating point overflow"},
        {1, {"1e5000", "6", "12", "12"}, "Failure: '1e5000' is not a valid floating point value"},
        {1, {"1000", ".", "12", "12"}, "Computed: 1,000.00"},
        {1, {"  1e3  ", "+6.", "+12", "12"}, "Computed: 1,061.68"},
        // Any empty entry comes first, whatever the others hold.
        {1, {"1-2", "", "12", "12"}, "Incomplete: Data entries incomplete!"},
        {1, {"", "", "", ""}, "Incomplete: Data entries incomplete!"},
        {7, {"1e400", "500", "12", ""}, "Incomplete: Data entries incomplete!"},
        {13, {"x", "y", "z", ""}, "Incomplete: Data entries incomplete!"},
    };
    CheckAll(std::begin(cases), std::end(cases));
}

TEST(EvaluateTransaction, SeparatorsAreThoseGiven)
{
    // 1000,5 × 1.005^12 = 1062.21 is written 1.062,21: the point now groups digits in results and
    // is refused in an entry.
    const EvaluationCase commaDecimal[] = {
        {1, {"1000,5", "6", "12", "12"}, "Computed: 1.062,21"},
        {6, {"500", "12", "24", "12"}, "Computed: 10.621,69"},
        {3, {"1000", "1100", "12", "12"}, "Computed: 9,568969"},
        {1, {"1000.5", "6", "12", "12"}, "Failure: '1000.5' is not a valid floating point value"},
        {1, {",", "6", "12", "12"}, "Computed: 0,00"},
    };
    CheckAll(std::begin(commaDecimal), std::end(commaDecimal), {',', '.'});

    // The thousands separator is written but not read, just as 1,000.50 is refused under the
    // default separators.
    const EvaluationCase blankThousands[] = {
        {6, {"500", "12", "24", "12"}, "Computed: 10 621,69"},
        {1, {"1 000", "6", "12", "12"}, "Failure: '1 000' is not a valid floating point value"},
    };
    CheckAll(std::begin(blankThousands), std::end(blankThousands), {',', ' '});
}

TEST(EvaluateTransaction, OnlyCalculatorCodes)
{
    // Code 14 lies between accepted codes, so a plain range check from 1 to 17 would let it
    // through. The entries all convert, leaving only the code to refuse.
    for (const std::int32_t code : {0, 14, 18, -1, 100}) {
        SCOPED_TRACE(code);
        EXPECT_THROW(EvaluateTransaction(code, "1", "1", "1", "1", kDotComma), std::invalid_argument);
    }
}

TEST(FailureReportText, FullStopAfterCharactersThatSortAfterIt)
{
    // The last byte decides: above '.' (0x2E) a full stop is added, so '/' (0x2F) gets one but '!'
    // (0x21), the quote (0x27) and the comma (0x2C) do not. The accented letter ends in 0xA9,
    // which has to be compared as unsigned, since a negative signed char would sort below the full
    // stop.
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"'12.5' is not a valid integer value", "'12.5' is not a valid integer value."},
        {"ends in a digit 7", "ends in a digit 7."},
        {"ends in a slash/", "ends in a slash/."},
        {"ends in a full stop.", "ends in a full stop."},
        {"ends in a comma,", "ends in a comma,"},
        {"Data entries incomplete!", "Data entries incomplete!"},
        {"ends in a quote'", "ends in a quote'"},
        {"ends in \xC3\xA9", "ends in \xC3\xA9."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FailureReportText(c.message), c.shown);
}

} // namespace
} // namespace tarvello
