// One request on the command line: result, refusal, empty entry and failure, each on
// its stream with its exit status; separators from options and from the locale; usage
// errors; --help and --list.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/transactions.h"
#include "tests/cli/calc_process.h"

namespace tarvello::test {
namespace {

// The cases below fill the members by position, so their order here is part of the tables. `out`
// and `err` are the complete streams, line breaks included.
struct RequestCase {
    std::vector<std::string> args;
    std::string locale;
    std::string out;
    std::string err;
    int status;
};

// GoogleTest finds this operator through the type's namespace and uses it to print the parameter
// of a failing case. The expected values are left out, since the failed comparisons show them.
std::ostream& operator<<(std::ostream& os, const RequestCase& c)
{
    os << "LC_ALL=" << c.locale << " tarvello-calc";
    // The quotes make an empty or blank entry visible, which several cases depend on.
    for (const std::string& arg : c.args)
        os << " '" << arg << "'";
    return os;
}

// Holds no state of its own: it only ties the test body to the two tables of cases instantiated
// below.
class RequestTest : public testing::TestWithParam<RequestCase> {};

TEST_P(RequestTest, WritesTheOutcomeToItsStreamWithItsExitStatus)
{
    const RequestCase& c = GetParam();
    CalcOptions options;
    // The locale is set for every case, "C" included, so that the expected separators do not
    // depend on the settings of the machine running the tests.
    options.locale = c.locale;
    const CalcRun run = RunCalc(c.args, options);
    // All three are EXPECTs, so one failing case shows both streams and the status together.
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.status);
}

// Status 0 is a result, 1 a refusal or an incomplete entry, 2 a failed conversion or calculation.
// A refusal also prints "Error!" on standard output, while the others with an error leave it
// empty. The first case is 1000 * 1.005^12 = 1061.68. Code 4 needs 19.1 periods to get from 1000
// to 1100 and gives 20. A payment of 99 is refused because a month's interest on 10000 at 12
// percent is already 100, and a withdrawal of 5 because it only equals the interest on 1000 at 6
// percent.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RequestTest,
    testing::Values(
        RequestCase{{"--decimal", ".", "--thousands", ",", "1", "1000", "6", "12", "12"}, "C",
                    "1,061.68\n", "", 0},
        // Padding is part of the result text.
        RequestCase{{"4", "1000", "1100", "6", "12"}, "C", "        20\n", "", 0},
        RequestCase{{"13", "1000", "100", "6", "12"}, "C", "11\n", "", 0},
        // A text after CODE is never an option, even with a leading minus.
        RequestCase{{"1", "-1000", "6", "12", "12"}, "C", "-1,061.68\n", "", 0},
        RequestCase{{"--", "1", "1000", "6", "12", "12"}, "C", "1,061.68\n", "", 0},
        RequestCase{{"7", "10000", "99", "12", "12"}, "C", "Error!\n",
                    "Your loan payments are too small to achieve amortization\n", 1},
        RequestCase{{"13", "1000", "5", "6", "12"}, "C", "Error!\n",
                    "Your withdrawals are not large enough to deplete the annuity\n", 1},
        // The interest rates: a rate, a refusal with the formula's own message, a rate
        // beyond the doubles.
        RequestCase{{"15", "100000", "599.55", "360", "12"}, "C", "5.999992\n", "", 0},
        RequestCase{{"--decimal", ",", "16", "100", "1233,56", "12", "12"}, "C", "6,000662\n", "", 0},
        RequestCase{{"17", "1000", "86.07", "2147483647", "12"}, "C", "103.284000\n", "", 0},
        RequestCase{{"16", "100", "1233.56", "1", "12"}, "C", "Error!\n",
                    "No interest rate gives this final value\n", 1},
        RequestCase{{"15", "1e-300", "1e300", "360", "12"}, "C", "", "Floating point overflow.\n", 2},
        // An empty entry wins over a bad one before it: nothing is converted.
        RequestCase{{"1", "1-2", "", "12", "12"}, "C", "", "Data entries incomplete!\n", 1},
        RequestCase{{"1", "1000", "6", "12.5", "12"}, "C", "",
                    "'12.5' is not a valid integer value.\n", 2},
        RequestCase{{"1", " ", "6", "12", "12"}, "C", "",
                    "' ' is not a valid floating point value.\n", 2},
        RequestCase{{"1", "1000", "6", "0", "12"}, "C", "", "Floating point division by zero.\n",
                    2},
        RequestCase{{"5", "10000", "0", "12", "12"}, "C", "",
                    "Invalid floating point operation.\n", 2},
        RequestCase{{"1", "1e400", "6", "12", "12"}, "C", "", "Floating point overflow.\n", 2},
        // The quoted entry reaches standard error with every byte outside printable
        // ASCII, and the backslash, written as \xHH.
        RequestCase{{"1", "1\x1b[2J\r\n\x7f\\", "6", "12", "12"}, "C", "",
                    "'1\\x1B[2J\\x0D\\x0A\\x7F\\x5C' is not a valid floating point value.\n", 2},
        RequestCase{{"1", "\xe2\x80\xa8\xc2\x85\xff", "6", "12", "12"}, "C", "",
                    "'\\xE2\\x80\\xA8\\xC2\\x85\\xFF' is not a valid floating point value.\n",
                    2}));

// The separators act on the entries as well as the result: with a decimal comma "1000,5" is read
// and gives 1062.21, while "1000.5" is refused. Options override the locale one by one, so a blank
// for thousands under de_DE keeps the decimal comma. Choosing a decimal point there takes the
// character German uses for thousands, and the groups are then written with a comma.
INSTANTIATE_TEST_SUITE_P(
    Separators, RequestTest,
    testing::Values(
        RequestCase{{"--decimal", ",", "--thousands", ".", "1", "1000", "6", "12", "12"}, "C",
                    "1.061,68\n", "", 0},
        RequestCase{{"--decimal=,", "--thousands= ", "1", "1000,5", "6", "12", "12"}, "C",
                    "1 062,21\n", "", 0},
        RequestCase{{"--decimal", ",", "1", "1000.5", "6", "12", "12"}, "C", "",
                    "'1000.5' is not a valid floating point value.\n", 2},
        // The locale's thousands separator gives way to an equal decimal separator.
        RequestCase{{"--decimal", ",", "1", "1000", "6", "12", "12"}, "C", "1.061,68\n", "", 0},
        RequestCase{{"1", "1000", "6", "12", "12"}, "de_DE.UTF-8", "1.061,68\n", "", 0},
        // French groups with a narrow no-break space, written as a blank.
        RequestCase{{"1", "1000", "6", "12", "12"}, "fr_FR.UTF-8", "1 061,68\n", "", 0},
        RequestCase{{"1", "1000,5", "6", "12", "12"}, "de_DE.UTF-8", "1.062,21\n", "", 0},
        RequestCase{{"--thousands", " ", "1", "1000", "6", "12", "12"}, "de_DE.UTF-8",
                    "1 061,68\n", "", 0},
        RequestCase{{"--decimal", ".", "1", "1000", "6", "12", "12"}, "de_DE.UTF-8",
                    "1,061.68\n", "", 0}));

// `reason` is the bare text. The test adds the program's name before it and the line break after
// it.
struct UsageCase {
    std::vector<std::string> args;
    std::string reason;
};

// Without a locale, unlike the operator for RequestCase, because these cases run with the default
// options.
std::ostream& operator<<(std::ostream& os, const UsageCase& c)
{
    for (const std::string& arg : c.args)
        os << " '" << arg << "'";
    return os;
}

class UsageTest : public testing::TestWithParam<UsageCase> {};

TEST_P(UsageTest, GivesTheReasonAndTheUsageOnStandardErrorAndExits64)
{
    const CalcRun run = RunCalc(GetParam().args);
    EXPECT_EQ(run.out, "");
    // The line break after the reason makes it the complete first line, so a longer message with
    // the same beginning fails.
    EXPECT_EQ(run.err.rfind("tarvello-calc: " + GetParam().reason + "\n", 0), 0u) << run.err;
    // The leading line break requires the usage to start a line of its own after the reason.
    EXPECT_NE(run.err.find("\nUsage: tarvello-calc [--decimal C] [--thousands C] [--effective] "
                           "CODE "),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.status, 64);
}

// Numbers are tried just outside their ranges: codes 0 and 18, jobs 0 and 257. "-1" is taken for
// an option because it stands before CODE, where a leading minus is not yet part of a text. In the
// case with "--decimal", "1", "1" the first 1 is the option's value and the second the code. The
// no-break space is refused because it is two bytes in UTF-8, and 'e' because entries may have an
// exponent, as in 1e400.
INSTANTIATE_TEST_SUITE_P(
    Errors, UsageTest,
    testing::Values(
        UsageCase{{}, "missing CODE and the four texts"},
        UsageCase{{"0", "1", "2", "3", "4"}, "unknown code '0' (codes are 1 to 17)"},
        UsageCase{{"18", "1", "2", "3", "4"}, "unknown code '18' (codes are 1 to 17)"},
        UsageCase{{"one", "1", "2", "3", "4"}, "unknown code 'one' (codes are 1 to 17)"},
        UsageCase{{"-1", "1", "2", "3", "4"}, "unknown option '-1'"},
        UsageCase{{"1", "1000", "6", "12"}, "code 1 takes four texts, not 3"},
        UsageCase{{"14", "1", "2", "3", "4", "5"}, "code 14 takes four texts, not 5"},
        UsageCase{{"--frobnicate", "1", "1000", "6", "12", "12"},
                  "unknown option '--frobnicate'"},
        UsageCase{{"--decimal"}, "--decimal needs a character"},
        UsageCase{{"--decimal", "..", "1", "1000", "6", "12", "12"},
                  "--decimal takes one ASCII character, not '..'"},
        UsageCase{{"--decimal=", "1", "1000", "6", "12", "12"},
                  "--decimal takes one ASCII character, not ''"},
        UsageCase{{"--thousands", "\xc2\xa0", "1", "1000", "6", "12", "12"},
                  "--thousands takes one ASCII character, not '\\xC2\\xA0'"},
        // Text from the command line cannot reach the terminal as control sequences.
        UsageCase{{"--x\x1b]0;title\x07\\", "1", "1000", "6", "12", "12"},
                  "unknown option '--x\\x1B]0;title\\x07\\x5C'"},
        UsageCase{{"--decimal", "1", "1", "1000", "6", "12", "12"},
                  "--decimal cannot be a digit"},
        UsageCase{{"--decimal", "e", "1", "1000", "6", "12", "12"},
                  "'e' cannot be the decimal separator"},
        UsageCase{{"--thousands", "-", "1", "1000", "6", "12", "12"},
                  "'-' cannot be the thousands separator"},
        UsageCase{{"--thousands=+", "1", "1000", "6", "12", "12"},
                  "'+' cannot be the thousands separator"},
        UsageCase{{"--thousands", "e", "1", "1000", "6", "12", "12"},
                  "'e' cannot be the thousands separator"},
        UsageCase{{"--thousands", "E", "1", "1000", "6", "12", "12"},
                  "'E' cannot be the thousands separator"},
        UsageCase{{"--thousands", "7", "1", "1000", "6", "12", "12"},
                  "--thousands cannot be a digit"},
        UsageCase{{"--decimal", ",", "--thousands", ",", "1", "1000", "6", "12", "12"},
                  "the decimal and thousands separators must differ"},
        UsageCase{{"--batch", "1"}, "--batch takes no CODE or texts"},
        UsageCase{{"--list", "--batch"}, "--batch and --list do not go together"},
        UsageCase{{"--batch", "--jobs", "0"}, "--jobs takes a whole number from 1 to 256, not '0'"},
        UsageCase{{"--batch", "--jobs=257"}, "--jobs takes a whole number from 1 to 256, not '257'"},
        UsageCase{{"--batch", "--jobs", "-1"}, "--jobs takes a whole number from 1 to 256, not '-1'"},
        UsageCase{{"--batch", "--jobs"}, "--jobs takes a whole number from 1 to 256, not ''"},
        UsageCase{{"--jobs", "2", "1", "1000", "6", "12", "12"}, "--jobs goes with --batch only"}));

TEST(HelpTest, ShowsTheUsageAndWhatEachOutcomeMeansOnStandardOutput)
{
    // The first element names its type because a list made only of braces gives the loop nothing
    // to deduce it from. The second case shows that --help needs no CODE and may follow another
    // option.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"--decimal", ",", "--help"}}) {
        const CalcRun run = RunCalc(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        // The usage has to be the very start of the output here, whereas after a usage error it
        // comes below the reason and on standard error.
        EXPECT_EQ(run.out.rfind("Usage: tarvello-calc [--decimal C] [--thousands C] [--effective] CODE",
                                0),
                  0u);
        // Only key words are looked for, so the help can be reworded as long as each option,
        // outcome word and the usage status are still mentioned.
        for (const char* word : {"--batch", "--list", "MORTGAGE.TXT", "OK<TAB>", "REFUSED",
                                 "INCOMPLETE", "FAILED", "USAGE", "64"})
            EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
}

TEST(ListTest, NamesEveryTransactionWithItsCaptionAndEntryLabelsInOrder)
{
    const CalcRun run = RunCalc({"--list"});
    // An ASSERT, since searching the list makes no sense if the program failed to print it.
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The labels are searched below just as TransactionTable holds them. A label containing '&'
    // would therefore fail either this check or that search.
    EXPECT_EQ(run.out.find('&'), std::string::npos);
    // Codes are set right in two columns, hence the blank before 1, 7 and 8. Code 14 stands apart:
    // it has no colon and second name, but the file it writes.
    for (const char* heading :
         {" 1  Investment: Final Value\n", " 7  Loans: Loan Term\n",
          " 8  Annuity with Deposit: Final Value\n", "13  Annuity with Withdrawals: Number of Withdrawals\n",
          "14  Mortgage (writes MORTGAGE.TXT)\n", "15  Loans: Interest Rate\n",
          "16  Annuity with Deposit: Interest Rate\n",
          "17  Annuity with Withdrawals: Interest Rate\n"})
        EXPECT_NE(run.out.find(heading), std::string::npos) << heading;

    // Each heading in code order, each followed by its four labels in order.
    const std::string text = "\n" + run.out;
    // The position of the last match. Each search starts from it, so a heading or label that
    // occurs only earlier in the list does not count. The line break put before the output lets
    // the first heading be found like the others, at the start of a line.
    std::size_t at = 0;
    // The rows of the table must be in the order of the printed list, because the search does not
    // go back.
    for (const TransactionInfo& row : TransactionTable) {
        // Builds the start of a heading as printed: 7 becomes " 7  " and 13 becomes "13  ".
        const std::string code = (row.code < 10 ? " " : "") + std::to_string(row.code) + "  ";
        at = text.find("\n" + code, at);
        // Stops at the first miss. With npos as the starting point each later search would fail as
        // well and hide which entry was the missing one.
        ASSERT_NE(at, std::string::npos) << row.code;
        for (const char* label : row.entryLabels) {
            // The blanks before the label tie the match to the start of the label as printed, not
            // to the same words inside a longer text.
            at = text.find(std::string("   ") + label, at);
            ASSERT_NE(at, std::string::npos) << row.code << ": " << label;
        }
    }
    // The loop above looks at labels alone. This line also fixes the TEXT3 in front of a label and
    // the kind of number after it.
    EXPECT_NE(run.out.find("TEXT3   Number of compounding periods per year  [whole number]\n"),
              std::string::npos);
}

} // namespace
} // namespace tarvello::test
