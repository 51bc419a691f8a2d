// tarvello-calc plan: the summary, the CSV bytes, and each outcome's exit status and
// message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/calc_process.h"

namespace tarvello::test {
namespace {

// Runs the calculator's plan command with literal arguments and compares its exit status, standard
// output and standard error with literal text. Plan puts the command name in front and passes the
// rest to RunCalc; Value then picks one figure out of a printed summary where a test does not
// compare the whole text. The tests share no state, so they can run in any order. The expected
// statuses are 0 for an answer, 1 for a rejected entry, 2 for a conversion, arithmetic or output
// failure, and 64 for wrong use. Exact amounts depend on the rounding rule, so tables of figures
// must say which rule they were worked out under.
CalcRun Plan(std::vector<std::string> args, const CalcOptions& options = {})
{
    // The vector is taken by value, so this insert changes a copy and callers can go on using
    // their own list. The command name lands in front of everything, so a test that needs an
    // option before it has to call RunCalc itself.
    args.insert(args.begin(), "plan");
    return RunCalc(args, options);
}

// The figures can be checked by hand: 251 payments of 599.55 + 100 and a last one of 350.97 make
// 175938.02. The comparison follows from the two loans: 360 - 252 = 108 payments and 115838.42 -
// 75938.02 = 39900.40 of interest.
TEST(PlanCommandTest, PrintsTheSummaryWithTheComparison)
{
    // Under the report rule: the mortgage report's figures (the default rule's are below).
    const CalcRun extra = Plan({"--rounding", "report", "--extra", "100", "100000", "6", "360", "1"});
    EXPECT_EQ(extra.status, 0);
    EXPECT_EQ(extra.err, "");
    EXPECT_EQ(extra.out,
              "regular payment: 599.55\n"
              "payments: 252\n"
              "last payment: 350.97\n"
              "total paid: 175938.02\n"
              "total interest: 75938.02\n"
              "base payments: 360\n"
              "base total interest: 115838.42\n"
              "payments saved: 108\n"
              "interest saved: 39900.40\n");

    // A recast lowers the payment and keeps the term, so no payments are saved and the gain is
    // interest alone. Twelve payments of 599.55, the lump sum of 10000, 347 payments of 538.85 and
    // the last of 539.08 add up to 204714.63.
    const CalcRun recast =
        Plan({"--rounding", "report", "--lump", "12:10000", "--recast", "100000", "6", "360", "1"});
    EXPECT_EQ(recast.status, 0);
    EXPECT_EQ(recast.out,
              "regular payment: 599.55\n"
              "regular payment after recasts: 538.85\n"
              "payments: 360\n"
              "last payment: 539.08\n"
              "total paid: 204714.63\n"
              "total interest: 104714.63\n"
              "base payments: 360\n"
              "base total interest: 115838.42\n"
              "payments saved: 0\n"
              "interest saved: 11123.79\n");
}

// Declared here because the next test calls it before its definition further down.
std::string Value(const std::string& summary, const std::string& key);

// Figures a lender shows, under the default rule (half up) and the others: each settles
// an exact half cent by its rule; the terms of exact decimals give their own lines.
TEST(PlanCommandTest, FiguresOfTheRoundingRulesAndLoanTerms)
{
    // Only the figures listed in a row are checked; other summary lines may change without failing
    // it. A figure of "(none)" demands that the line is missing.
    struct Example {
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::string>> figures;
    };
    // Shared by three rows that differ in the rounding rule alone. An accelerated payment is half
    // the monthly one: half of 872.41 is 436.205, an exact half cent, which gives 436.21 under
    // half-up and 436.20 under half-even.
    const std::vector<std::string> accelerated = {"--per-year", "26", "--compounding", "2",
                                                  "--accelerated", "--start", "2027-01-15",
                                                  "150000", "5", "300"};
    // Both lists are copies, so the accelerated loan stays as it is for the next row. The added
    // options go in front of the loan's own arguments.
    const auto with = [](std::vector<std::string> args, std::vector<std::string> before) {
        args.insert(args.begin(), before.begin(), before.end());
        return args;
    };
    // For 401 at 6% over two months the payment is exactly 202.005, hence 202.01 or 202.00. Equal
    // principal parts are 120000 / 120 = 1000, with first interest of 600 and 5 in the last month.
    // An initial repayment of 2% gives 300000 * (3.8% + 2%) / 12 = 1450. Funding on 17 January
    // leaves 15 days before the regular month that starts on 1 February: 200000 * 6% * 15 / 365 =
    // 493.15, paid at funding.
    const Example examples[] = {
        {{"100000", "6", "360", "1"}, {{"last payment", "600.00"}, {"total interest", "115838.45"}}},
        {{"--rounding", "report", "100000", "6", "360", "1"},
         {{"last payment", "599.97"}, {"total interest", "115838.42"}}},
        {{"--extra", "100", "100000", "6", "360", "1"}, {{"interest saved", "39900.41"}}},
        {{"401", "6", "2", "1"}, {{"regular payment", "202.01"}}},
        {{"--rounding", "half-even", "401", "6", "2", "1"}, {{"regular payment", "202.00"}}},
        {accelerated, {{"regular payment", "436.21"}}},
        {with(accelerated, {"--rounding", "half-even"}), {{"regular payment", "436.20"}}},
        {with(accelerated, {"--rounding", "report"}), {{"regular payment", "436.20"}}},
        {{"--method", "equal-principal", "120000", "6", "120", "1"},
         {{"principal part", "1000.00"}, {"first payment", "1600.00"},
          {"regular payment", "(none)"}, {"last payment", "1005.00"},
          {"total interest", "36300.00"}}},
        {{"--initial-repayment", "2", "--term-months", "120", "--start", "2027-01", "300000",
          "3.8", "360", "1"},
         {{"regular payment", "1450.00"}, {"balance at end of term", "227146.24"}}},
        {{"--day-count", "actual/365", "--start", "2027-03-01", "--funded", "2027-01-20",
          "10000", "7.5", "12", "1"},
         {{"days in first period", "40"}, {"interest at funding", "(none)"}}},
        {{"--start", "2027-03-01", "--funded", "2027-01-17", "200000", "6", "360", "1"},
         {{"days in first period", "43"}, {"interest at funding", "493.15"}}},
    };
    for (const Example& example : examples) {
        std::string shown;
        for (const std::string& arg : example.args)
            shown += arg + " ";
        SCOPED_TRACE(shown);
        const CalcRun run = Plan(example.args);
        // Stops here on a failed run, since looking for figures in an empty summary would only add
        // misleading "(none)" mismatches.
        ASSERT_EQ(run.status, 0) << run.err;
        for (const auto& [key, value] : example.figures)
            EXPECT_EQ(Value(run.out, key), value) << key << "\n" << run.out;
    }
    // The first row's interest of the day count, in the CSV.
    const CalcRun csv = Plan({"--csv", "--day-count", "actual/365", "--start", "2027-03-01",
                              "--funded", "2027-01-20", "10000", "7.5", "12", "1"});
    // Actual days over 365: 20 January to 1 March 2027 is 40 days, and 10000 * 7.5% * 40 / 365 =
    // 82.19. The line break in front of the period ties the match to the start of a row, so period
    // 11 cannot pass for period 1.
    EXPECT_NE(csv.out.find("\r\n1,2027-03-01,867.57,0.00,82.19,"), std::string::npos) << csv.out;
    const CalcRun row23 = Plan({"--csv", "100000", "6", "360", "1"});
    // A half cent in the middle of a schedule: 97691.00 is owed after 22 payments, and half a
    // percent of it is 488.455, which the default rule takes up to 488.46. Without --start the
    // date field stays empty, hence the two commas.
    EXPECT_NE(row23.out.find("\r\n23,,599.55,0.00,488.46,"), std::string::npos);
}

// Options of exact decimals are wrong use under the report rule and where they miss what
// they need; each says which option and why.
TEST(PlanCommandTest, RefusesTermsThatDoNotGoTogether)
{
    // Holds the options alone; the loop adds the same four entries to each row. The message is
    // compared whole, with prefix and line feed, so any change of wording must be made here too.
    // With monthly payments from 2027-03-01, one period earlier is 2027-02-01, which is why
    // funding on 2027-02-15 comes too late.
    const struct {
        std::vector<std::string> args;
        const char* err;
    } cases[] = {
        {{"--rounding", "report", "--day-count", "actual/360", "--start", "2027-03-01"},
         "tarvello-calc: --day-count needs --rounding half-up or half-even, not report\n"},
        {{"--rounding", "report", "--payment-rounding", "up"},
         "tarvello-calc: --payment-rounding needs --rounding half-up or half-even, not report\n"},
        {{"--day-count", "30/360"},
         "tarvello-calc: --day-count 30/360 needs --start with a day (YYYY-MM-DD)\n"},
        {{"--funded", "2027-01"},
         "tarvello-calc: --funded takes a date YYYY-MM-DD that exists, not '2027-01'\n"},
        {{"--start", "2027-03-01", "--funded", "2027-02-15"},
         "tarvello-calc: --funded 2027-02-15 should be at least one period before the first "
         "payment date 2027-03-01 with --day-count periodic\n"},
        {{"--method", "equal-principal", "--recast"},
         "tarvello-calc: --method equal-principal does not go with --recast\n"},
        {{"--initial-repayment", "0"},
         "tarvello-calc: --initial-repayment takes a percent above 0 and below 100, not '0'\n"},
        {{"--rounding", "half_up"},
         "tarvello-calc: --rounding takes half-up, half-even or report, not 'half_up'\n"},
    };
    // The entries go after the options, so an option in last place that needs a value would take
    // "1000" as that value. Rows must therefore give each such option its value.
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        for (const char* entry : {"1000", "6", "12", "1"})
            args.push_back(entry);
        const CalcRun run = Plan(args);
        // The expected message doubles as the failure text, because this loop sets no trace to
        // tell the rows apart.
        EXPECT_EQ(run.status, 64) << c.err;
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(PlanCommandTest, LeavesOutTheComparisonWithoutChangesAndHonoursTheDecimal)
{
    // The mortgage's own figures; an extra of 0 is no change.
    const CalcRun plain =
        Plan({"--rounding", "report", "--extra", "0", "100000", "6", "360", "1"});
    EXPECT_EQ(plain.status, 0);
    // Comparing the whole text also proves that no "base" or "saved" line follows. The total is
    // 359 payments of 599.55 and the last of 599.97.
    EXPECT_EQ(plain.out,
              "regular payment: 599.55\n"
              "payments: 360\n"
              "last payment: 599.97\n"
              "total paid: 215838.42\n"
              "total interest: 115838.42\n");

    // --decimal after "plan" or before it, for reading and for the summary. Options in
    // any order, with "=" or a separate value.
    const std::string expected =
        "regular payment: 88,85\n"
        "payments: 11\n"
        "last payment: 65,84\n"
        "total paid: 1059,34\n"
        "total interest: 59,34\n"
        "base payments: 12\n"
        "base total interest: 66,19\n"
        "payments saved: 1\n"
        "interest saved: 6,85\n";
    // --extra=10,5 stands before --decimal and must still be read with the comma, so the meaning
    // of an amount cannot depend on the order of the options. Ten payments of 88.85 + 10.50 and a
    // last one of 65.84 make 1059.34.
    EXPECT_EQ(Plan({"--extra=10,5", "--decimal", ",", "1000", "12", "12", "1"}).out, expected);
    // Calls RunCalc directly because Plan would put the command name ahead of --decimal.
    EXPECT_EQ(RunCalc({"--decimal", ",", "plan", "--extra", "10,5", "1000", "12", "12", "1"}).out,
              expected);
}

TEST(PlanCommandTest, ReadsWithTheLocaleButWritesAPointUnlessADecimalIsGiven)
{
    CalcOptions german;
    // This locale has a decimal comma, so the entries below are written with one although
    // --decimal is not given. The output must not follow it.
    german.locale = "de_DE.UTF-8";
    const CalcRun run = Plan({"--lump", "1:0,5", "1000,5", "0", "2", "1"}, german);
    ASSERT_EQ(run.status, 0) << run.err;
    // 1000.50 over two payments is 500.25 each. The lump sum of 0.50 goes with the first, which
    // leaves 499.75 for the second. The number of payments does not change, yet the comparison is
    // printed because a lump sum counts as a change.
    EXPECT_EQ(run.out,
              "regular payment: 500.25\n"
              "payments: 2\n"
              "last payment: 499.75\n"
              "total paid: 1000.50\n"
              "total interest: 0.00\n"
              "base payments: 2\n"
              "base total interest: 0.00\n"
              "payments saved: 0\n"
              "interest saved: 0.00\n");
}

TEST(PlanCommandTest, WritesTheScheduleAsCsv)
{
    const CalcRun run =
        Plan({"--csv", "--start", "2026-12", "--lump", "2:100", "1000", "12", "3", "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The payment column includes the extra: in period 2, 340.02 + 100.00 = 440.02, of which 6.70
    // is interest and 433.32 principal, so the balance goes from 669.98 to 236.66. The last
    // payment is what is left plus its interest, 236.66 + 2.37 = 239.03. The dates roll over from
    // December into the next year, and rows end in CR LF.
    EXPECT_EQ(run.out,
              "period,date,payment,extra,interest,principal,balance,interest_to_date,"
              "principal_to_date\r\n"
              "1,2026-12,340.02,0.00,10.00,330.02,669.98,10.00,330.02\r\n"
              "2,2027-01,440.02,100.00,6.70,433.32,236.66,16.70,763.34\r\n"
              "3,2027-02,239.03,0.00,2.37,236.66,0.00,19.07,1000.00\r\n");

    // Two payments a month share the month; without --start the date is empty; the CSV
    // keeps "." whatever --decimal says.
    EXPECT_EQ(Plan({"--csv", "--start=2026-12", "1000", "0", "2", "2"}).out,
              "period,date,payment,extra,interest,principal,balance,interest_to_date,"
              "principal_to_date\r\n"
              "1,2026-12,250.00,0.00,0.00,250.00,750.00,0.00,250.00\r\n"
              "2,2026-12,250.00,0.00,0.00,250.00,500.00,0.00,500.00\r\n"
              "3,2027-01,250.00,0.00,0.00,250.00,250.00,0.00,750.00\r\n"
              "4,2027-01,250.00,0.00,0.00,250.00,0.00,0.00,1000.00\r\n");
    // Commas separate the fields, so an amount written as 1000,00 would break into two columns.
    EXPECT_EQ(Plan({"--decimal", ",", "--csv", "1000", "0", "1", "1"}).out,
              "period,date,payment,extra,interest,principal,balance,interest_to_date,"
              "principal_to_date\r\n"
              "1,,1000.00,0.00,0.00,1000.00,0.00,0.00,1000.00\r\n");
}

TEST(PlanCommandTest, WrongUseIsOneLineAndStatus64)
{
    // Many rows sit just past a limit. A lump sum of 0.004 is below one cent; 2027 has no 29
    // February; twelve payments from 9999-02 would end in the year 10000; five months at 26
    // payments a year are not a whole number of payments. In the last row the extra and the lump
    // sum are each allowed, but together they pass 10000000000000 by one cent.
    const std::vector<std::vector<std::string>> cases = {
        {"--extra", "abc", "1000", "6", "12", "1"},
        {"--extra", "-1", "1000", "6", "12", "1"},
        {"--extra-from", "0", "1000", "6", "12", "1"},
        {"--extra-from", "1.5", "1000", "6", "12", "1"},
        {"--lump", "3", "1000", "6", "12", "1"},
        {"--lump", "0:100", "1000", "6", "12", "1"},
        {"--lump", "x:100", "1000", "6", "12", "1"},
        {"--lump", "3:0", "1000", "6", "12", "1"},
        {"--lump", "3:0.004", "1000", "6", "12", "1"},
        {"--lump", "3:-5", "1000", "6", "12", "1"},
        {"--lump", "3:", "1000", "6", "12", "1"},
        {"--start", "2026-13", "1000", "6", "12", "1"},
        {"--start", "2026-5", "1000", "6", "12", "1"},
        {"--start", "May 2026", "1000", "6", "12", "1"},
        {"--decimal", "5", "1000", "6", "12", "1"},
        {"--recast=yes", "1000", "6", "12", "1"},
        {"--bogus", "1000", "6", "12", "1"},
        {"1000", "6", "12"},
        {"--", "1000", "6", "12", "1", "--csv"},
        {"1000", "6", "12", "1", "5"},
        {"--extra"},
        // The planner's new options.
        {"--per-year", "5", "1000", "6", "12"},
        {"--per-year", "0", "1000", "6", "12"},
        {"--per-year", "12", "1000", "6", "12", "1"},
        {"--per-year", "12", "1000", "6"},
        {"--compounding", "0", "1000", "6", "12", "1"},
        {"--compounding", "366", "1000", "6", "12", "1"},
        {"--rate-change", "61", "1000", "6", "12", "1"},
        {"--rate-change", "1:8", "1000", "6", "12", "1"},
        {"--rate-change", "6:100", "1000", "6", "12", "1"},
        {"--rate-change", "6:8", "--rate-change", "6:7", "1000", "6", "12", "1"},
        {"--accelerated", "1000", "6", "12", "1"},
        {"--accelerated", "--per-year", "26", "--recast", "1000", "6", "12"},
        {"--accelerated", "--per-year", "26", "--interest-only", "2", "1000", "6", "12"},
        {"--accelerated", "--per-year", "26", "--rate-change", "3:7", "1000", "6", "12"},
        {"--keep-payment=1", "1000", "6", "12", "1"},
        {"--interest-only", "-1", "1000", "6", "12", "1"},
        {"--interest-only", "12", "1000", "6", "12", "1"},
        {"--term-months", "13", "1000", "6", "12", "1"},
        {"--term-months", "-1", "1000", "6", "12", "1"},
        {"--term-months", "5", "--per-year", "26", "1000", "6", "12"},
        {"--per-year", "26", "--start", "2027-01", "1000", "6", "12"},
        {"--per-year", "24", "--start", "2027-01-16", "1000", "6", "12"},
        {"--start", "2027-02-29", "1000", "6", "12", "1"},
        {"--start", "9999-02", "1000", "6", "12", "1"},
        {"--extra-from", "10", "--extra-until", "5", "1000", "6", "12", "1"},
        {"--lump-yearly", "0:100", "1000", "6", "12", "1"},
        {"--lump-yearly", "3", "1000", "6", "12", "1"},
        {"--extra", "1e309", "1000", "6", "12", "1"},
        {"--extra", "10000000000000.01", "1000", "6", "12", "1"},
        {"--lump", "3:10000000000000.01", "1000", "6", "12", "1"},
        {"--extra", "5000000000000", "--lump", "3:5000000000000.01", "1000", "6", "12", "1"},
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const std::string& arg : args)
            shown += arg + " ";
        SCOPED_TRACE(shown);
        const CalcRun run = Plan(args);
        EXPECT_EQ(run.status, 64);
        EXPECT_EQ(run.out, "");
        // Searching backwards from position 0 can match nowhere but at the start, so this tests
        // for a prefix. It also rejects an empty message, which the next check would let through
        // because both of its sides would then be the largest size value.
        EXPECT_EQ(run.err.rfind("tarvello-calc: ", 0), 0u) << run.err;
        // The first line feed has to be the last character, which makes the message exactly one
        // line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    // Wrong use wins over a rejected entry, except the checks that need the number of
    // payments, which come after the entries'.
    EXPECT_EQ(Plan({"--extra", "-1", "0", "6", "12", "1"}).status, 64);
    // 400 interest-only payments are too many for a loan of 360, but that is judged after the
    // entries, so the principal of 0 is reported first.
    EXPECT_EQ(Plan({"--interest-only", "400", "0", "6", "360", "1"}).status, 1);
    // The same start without a day is wrong use when the principal is good, as the table above
    // shows; here the rejected principal wins.
    EXPECT_EQ(Plan({"--per-year", "26", "--start", "2027-01", "0", "6", "12"}).status, 1);
}

// Options may stand anywhere among the texts; "--" ends them, and a text such as "-5"
// is never an option.
TEST(PlanCommandTest, OptionsAnywhereUntilDoubleDash)
{
    // With one payment a year, twelve months make a single payment. --per-year also replaces the
    // fourth text, so three texts are complete in every order below.
    const CalcRun first = Plan({"--per-year", "1", "--csv", "1000", "6", "12"});
    ASSERT_EQ(first.status, 0) << first.err;
    // The first list spells out its type, because the element type of the whole list is deduced
    // from it; the others may then stay bare braces.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--per-year", "1", "1000", "6", "12", "--csv"},
          {"1000", "--csv", "6", "--per-year", "1", "12"},
          {"--per-year", "1", "--csv", "--", "1000", "6", "12"}}) {
        const CalcRun run = Plan(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, first.out);
    }
    // The rate is negative here. It has to be taken as a text with or without the double dash, so
    // both runs must print the same.
    EXPECT_EQ(Plan({"1000", "-5", "12", "1"}).out, Plan({"--", "1000", "-5", "12", "1"}).out);
    // After the double dash --csv is no longer an option but a fourth text, which the message
    // counts.
    const CalcRun texts = Plan({"--per-year", "1", "--", "1000", "6", "12", "--csv"});
    EXPECT_EQ(texts.status, 64);
    EXPECT_EQ(texts.err,
              "tarvello-calc: plan takes three texts (PRINCIPAL RATE MONTHS) with --per-year, "
              "not 4\n");
}

// A rate change or lump sum from a date is the first payment on or after it, as in the
// window; it needs --start.
TEST(PlanCommandTest, RateChangesAndLumpSumsFromADate)
{
    // Payments fall on the 15th, beginning in January 2027, so payment 3 is on 2027-03-15 and
    // payment 19 on 2028-07-15. The dates in this test are chosen around those two.
    const std::vector<std::string> loan = {"--start", "2027-01-15", "100000", "6", "360", "1"};
    const auto with = [&](std::vector<std::string> options) {
        options.insert(options.end(), loan.begin(), loan.end());
        return Plan(options);
    };
    const CalcRun numbered = with({"--rate-change", "3:8", "--lump", "19:1000"});
    ASSERT_EQ(numbered.status, 0) << numbered.err;
    // The first row gives months alone. The second gives the day after payments 2 and 18, so the
    // first payment on or after each date is again 3 and 19. One day earlier would select payments
    // 2 and 18 instead.
    for (const std::vector<std::string>& dated :
         {std::vector<std::string>{"--rate-change", "2027-03:8", "--lump", "2028-07:1000"},
          {"--rate-change", "2027-02-16:8", "--lump", "2028-06-16:1000"}}) {
        const CalcRun run = with(dated);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, numbered.out);
    }
    // Without a first payment date there is nothing to count from, so the date cannot be turned
    // into a payment number.
    const CalcRun noStart = Plan({"--lump", "2028-07:1000", "100000", "6", "360", "1"});
    EXPECT_EQ(noStart.status, 64);
    EXPECT_EQ(noStart.err, "tarvello-calc: --lump '2028-07:1000': a payment given as a date "
                           "needs --start\n");
    // January 2027 is payment 1, while a rate change may begin at payment 2 at the earliest. The
    // message quotes the date as it was typed, not the number it stands for.
    const CalcRun early = with({"--rate-change", "2027-01:8"});
    EXPECT_EQ(early.status, 64);
    EXPECT_EQ(early.err, "tarvello-calc: --rate-change takes PERIOD:RATE with a period from 2 "
                         "to 2147483647, not '2027-01:8'\n");
}

TEST(PlanCommandTest, WrongUseNamesTheOptionAndItsLimits)
{
    // The messages leave out the program's prefix and the line feed, which the loop adds. In the
    // first row --lump takes the principal as its value, and the message is about that rather than
    // the missing text. With two lump sums the faulty one is quoted. Some limits come from other
    // arguments: at most 11 interest-only payments for a loan of 12, and an --extra-until no
    // earlier than the 10 of --extra-from.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--lump", "100000", "6", "360", "1"},
         "--lump needs PERIOD:AMOUNT, not '100000'"},
        {{"--extra", "x", "1000", "6", "12", "1"},
         "--extra takes an amount from 0 to 10000000000000, not 'x'"},
        {{"--extra", "1e309", "1000", "6", "12", "1"},
         "--extra takes an amount from 0 to 10000000000000, not '1e309'"},
        {{"--extra-from", "0", "1000", "6", "12", "1"},
         "--extra-from takes a period from 1 to 2147483647, not '0'"},
        {{"--lump", "0:100", "1000", "6", "12", "1"},
         "--lump takes PERIOD:AMOUNT with a period from 1 to 2147483647, not '0:100'"},
        {{"--lump", "1:5", "--lump", "3:0", "1000", "6", "12", "1"},
         "--lump takes PERIOD:AMOUNT with an amount from 0.01 to 10000000000000, not '3:0'"},
        {{"--per-year", "5", "1000", "6", "12"},
         "--per-year takes 1, 2, 4, 12, 24, 26 or 52, not '5'"},
        {{"--compounding", "366", "1000", "6", "12", "1"},
         "--compounding takes a number of compoundings a year from 1 to 365, not '366'"},
        {{"--rate-change", "1:8", "1000", "6", "12", "1"},
         "--rate-change takes PERIOD:RATE with a period from 2 to 2147483647, not '1:8'"},
        {{"--rate-change", "6:8", "--rate-change", "6:7", "1000", "6", "12", "1"},
         "--rate-change: two rate changes at payment 6 ('6:7')"},
        {{"--rate-change", "6:100", "1000", "6", "12", "1"},
         "--rate-change takes PERIOD:RATE with a rate below 100, not '6:100'"},
        {{"--accelerated", "1000", "6", "12", "1"}, "--accelerated needs --per-year 26 or 52"},
        {{"--interest-only", "12", "1000", "6", "12", "1"},
         "--interest-only takes a count from 0 to 11, fewer than the loan's 12 payments, not "
         "'12'"},
        {{"--term-months", "5", "--per-year", "26", "1000", "6", "12"},
         "--term-months takes 1 to 12 months (the loan's term) that make a whole number of "
         "payments, not '5'"},
        {{"--per-year", "26", "--start", "2027-01", "1000", "6", "12"},
         "--start needs a day (YYYY-MM-DD) with --per-year 26 or 52, not '2027-01'"},
        {{"--start", "2027-13", "1000", "6", "12", "1"},
         "--start takes a date YYYY-MM or YYYY-MM-DD that exists, not '2027-13'"},
        {{"--extra-from", "10", "--extra-until", "5", "1000", "6", "12", "1"},
         "--extra-until takes 0 (to the end) or a period from 10 (the extra's first payment) "
         "to 2147483647, not '5'"},
        {{"--start", "9999-02", "1000", "6", "12", "1"},
         "--start 9999-02: the last payment would fall after the year 9999"},
        {{"--term-months", "x", "1000", "6", "12", "1"},
         "--term-months takes 0 (none) or a number of months from 1 to 2147483647, not 'x'"},
        {{"1000", "6", "12"}, "plan takes four texts (PRINCIPAL RATE MONTHS PERMONTH), not 3"},
        {{"--per-year", "12", "1000", "6", "12", "1"},
         "plan takes three texts (PRINCIPAL RATE MONTHS) with --per-year, not 4"},
    };
    for (const auto& [args, message] : cases) {
        std::string shown;
        for (const std::string& arg : args)
            shown += arg + " ";
        SCOPED_TRACE(shown);
        const CalcRun run = Plan(args);
        EXPECT_EQ(run.status, 64);
        EXPECT_EQ(run.err, std::string("tarvello-calc: ") + message + "\n");
    }
}

// The value of the summary line "key: value", or "(none)".
std::string Value(const std::string& summary, const std::string& key)
{
    // The colon and space belong to the marker, so "payments" does not match the line "payments
    // saved: 108".
    const std::string marker = key + ": ";
    // Moves from one line start to the next, so a key is not found in the middle of a line:
    // "payments" skips "base payments: 360".
    for (std::size_t at = 0; at < summary.size(); at = summary.find('\n', at) + 1) {
        if (summary.compare(at, marker.size(), marker) == 0)
            return summary.substr(at + marker.size(),
                                  summary.find('\n', at) - at - marker.size());
        // Needed for a text without a final line feed: the search would give the largest size
        // value, adding 1 would wrap to 0, and the loop would start over without end.
        if (summary.find('\n', at) == std::string::npos)
            break;
    }
    // Differs from any amount, so a table can tell a missing line from a value of 0.00. An empty
    // summary ends here too.
    return "(none)";
}

// The figures of the planner's examples for real loans.
TEST(PlanCommandTest, RealLoanExamples)
{
    struct Example {
        std::vector<std::string> args;
        std::vector<std::pair<const char*, const char*>> figures;
    };
    // Dates follow from the counts: 221 monthly payments from 2027-01 end in 2045-05, and 559
    // payments 14 days apart from 2027-01-15 end on 2048-06-05. In the rows that keep the payment,
    // 93054.36 is owed after 60 payments. A month at 8% costs 620.36, more than the 599.55 paid,
    // so the debt grows to 113447.01. At 7% it costs 542.82, so the debt falls, but too slowly to
    // reach zero in 360 payments.
    const Example examples[] = {
        {{"--per-year", "12", "--compounding", "2", "100000", "5", "300"},
         {{"regular payment", "581.60"}, {"total interest", "74482.96"}, {"balloon", "(none)"}}},
        {{"--per-year", "26", "--accelerated", "--compounding", "2", "--start", "2027-01-15",
          "100000", "5", "300"},
         {{"regular payment", "290.80"}, {"payments", "559"},
          {"last payment date", "2048-06-05"}, {"interest saved", "11889.76"}}},
        {{"--per-year", "26", "--accelerated", "200000", "6", "360"},
         {{"regular payment", "599.55"}, {"payments", "638"}, {"base payments", "780"},
          {"interest saved", "49411.12"}}},
        {{"--rate-change", "61:8", "--term-months", "60", "100000", "6", "360", "1"},
         {{"regular payment after rate changes", "718.21"},
          {"balance at end of term", "93054.36"}, {"interest in term", "29027.36"}}},
        {{"--rate-change", "61:8", "--keep-payment", "100000", "6", "360", "1"},
         {{"last payment", "113447.01"}, {"balloon", "113447.01"},
          {"regular payment after rate changes", "(none)"}}},
        // A rise that the kept payment still covers: the term stays and a balloon is left.
        {{"--rate-change", "61:7", "--keep-payment", "100000", "6", "360", "1"},
         {{"payments", "360"}, {"last payment", "47696.16"}, {"balloon", "47696.16"}}},
        // A fall shortens the loan, and its last payment is no balloon.
        {{"--rate-change", "61:5", "--keep-payment", "100000", "6", "360", "1"},
         {{"balloon", "(none)"}}},
        {{"--interest-only", "24", "--start", "2027-03", "100000", "6", "360", "1"},
         {{"regular payment", "615.12"}, {"last payment date", "2057-02"}}},
        {{"--lump-yearly", "12:5000", "--extra", "100", "--extra-until", "60", "--start",
          "2027-01", "300000", "6.5", "360", "1"},
         {{"payments", "221"}, {"last payment date", "2045-05"},
          {"interest saved", "169238.15"}}},
    };
    for (const Example& example : examples) {
        std::string shown;
        for (const std::string& arg : example.args)
            shown += arg + " ";
        SCOPED_TRACE(shown);
        // Figures worked out under the report rule.
        std::vector<std::string> args = example.args;
        // The default rule would give slightly different cents, so the rule is set here once for
        // the whole table.
        args.insert(args.begin(), {"--rounding", "report"});
        const CalcRun run = Plan(args);
        ASSERT_EQ(run.status, 0) << run.err;
        for (const auto& [key, value] : example.figures)
            EXPECT_EQ(Value(run.out, key), value) << key << "\n" << run.out;
    }
}

TEST(PlanCommandTest, SummaryLinesInTheirOrder)
{
    // Combines a rate change, a term, an extra and a start date, so that the optional lines of
    // each appear in one summary and their order can be checked.
    const CalcRun run = Plan({"--rate-change", "61:8", "--term-months", "60", "--extra", "50",
                              "--start", "2027-01", "100000", "6", "360", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> keys;
    // Takes the text from each line start up to the first colon and space. The loop ends because
    // the last line feed is the last character, which puts the next start at the end of the text.
    for (std::size_t at = 0; at < run.out.size(); at = run.out.find('\n', at) + 1)
        keys.push_back(run.out.substr(at, run.out.find(": ", at) - at));
    // The JSON test in plan_batch_test.cpp lists the same names in the same order with "_" for
    // spaces, so a line added, renamed or moved has to change in both places.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "regular payment", "regular payment after rate changes", "payments",
                        "last payment date", "last payment", "total paid", "total interest",
                        "balance at end of term", "interest in term", "base payments",
                        "base last payment date", "base total interest", "payments saved",
                        "interest saved"}));
}

TEST(PlanCommandTest, BalloonFollowsTheLastPayment)
{
    // 47696.16 under the mortgage report's arithmetic, 47696.22 in exact cents.
    for (const auto& [rounding, last] :
         {std::pair{"report", "47696.16"}, std::pair{"half-up", "47696.22"}}) {
        const CalcRun run = Plan({"--rounding", rounding, "--rate-change", "61:7",
                                  "--keep-payment", "100000", "6", "360", "1"});
        ASSERT_EQ(run.status, 0) << run.err;
        // One search over the joined lines proves that the three stand directly below each other
        // and that the balloon equals the last payment. Two separate searches would not show the
        // order.
        EXPECT_NE(run.out.find(std::string("last payment: ") + last + "\nballoon: " + last +
                               "\ntotal paid: "),
                  std::string::npos)
            << run.out;
    }
}

TEST(PlanCommandTest, RejectedEntriesAndFailures)
{
    // The message is compared whole, and an empty one demands that nothing is written to standard
    // error.
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;
    };
    // 100000000000 times 360 payments is 3.6e13, above the limit of 1e13. The loan of 1000000000
    // starts at 3.6e11, well below it, and passes it as unpaid interest is added at 20%. Seven
    // months at 26 payments a year are about 15.17 payments, so the term is refused. A rate of
    // -1200 is -100% a month, which makes the growth factor 0 and the division fail.
    const Case cases[] = {
        // The mortgage check's messages; a text such as "-5" is an entry, not an option.
        {{"-5", "6", "12", "1"}, 1, "Invalid Principal Value\n"},
        {{"1000", "100", "12", "1"}, 1, "Invalid Interest Rate\n"},
        {{"1000", "6", "500001", "1"}, 1, "Invalid Term of Loan\n"},
        {{"1000", "6", "12", "3"}, 1, "Number of payment per month should be 1 or 2\n"},
        {{"--extra", "50", "", "6", "12", "1"}, 1, "Invalid Principal Value\n"},
        // Conversions and arithmetic, with the failure box's full stop.
        {{"1000x", "6", "12", "1"}, 2, "'1000x' is not a valid floating point value.\n"},
        {{"1000", "6", "12.5", "1"}, 2, "'12.5' is not a valid integer value.\n"},
        {{"1e300", "0", "12", "1"}, 1, "Invalid Principal Value\n"},
        // The planner keeps every cent exact: principals up to 1e13, principal times
        // payments too.
        {{"10000000000000.01", "0", "1", "1"}, 1, "Invalid Principal Value\n"},
        {{"0.004", "0", "1", "1"}, 1, "Invalid Principal Value\n"},
        {{"100000000000", "6", "360", "1"}, 1,
         "Loan too large to keep every cent exact: principal times payments above "
         "10000000000000\n"},
        // A kept payment below the interest: the balance grows past that limit.
        {{"--rate-change", "2:20", "--keep-payment", "1000000000", "6", "360", "1"}, 1,
         "Balance grows too large to keep every cent exact: balance times payments above "
         "10000000000000\n"},
        {{"--per-year", "26", "1000", "6", "7"}, 1, "Invalid Term of Loan\n"},
        {{"--per-year", "52", "1000", "6", "12.5"}, 2, "'12.5' is not a valid integer value.\n"},
        {{"1000", "-1200", "12", "1"}, 2, "Floating point division by zero.\n"},
        // A rate of 0 is allowed here.
        {{"1200", "0", "12", "1"}, 0, ""},
    };
    for (const Case& c : cases) {
        // Names the row by its first two arguments, so a new row needs at least two.
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const CalcRun run = Plan(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        // A refused or failed plan must leave standard output empty, so a reader never takes part
        // of an answer for a whole one. The row with status 0 prints a summary and is left out.
        if (c.status != 0) {
            EXPECT_EQ(run.out, "");
        }
    }
}

TEST(PlanCommandTest, AnOutputErrorIsStatus2)
{
    CalcOptions full;
    // On Linux each write to this device fails as if the disk were full. Buffered output may meet
    // the error only when it is flushed, so the program has to check that step before it reports
    // success.
    full.stdoutPath = "/dev/full";
    // The short summary and the 360-row CSV are both tried, because either one must turn a failed
    // write into status 2.
    for (const bool csv : {false, true}) {
        std::vector<std::string> args = {"100000", "6", "360", "1"};
        if (csv)
            args.insert(args.begin(), "--csv");
        const CalcRun run = Plan(args, full);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("standard output"), std::string::npos) << run.err;
    }
}

TEST(PlanCommandTest, HelpDescribesPlan)
{
    // No loan is given, so help has to be answered before the texts are counted; otherwise this
    // would be wrong use with status 64.
    const CalcRun run = RunCalc({"plan", "--help"});
    EXPECT_EQ(run.status, 0);
    // Looks for each option together with its placeholder, so renaming either in the help text
    // fails here. The order and the wording around them are free.
    for (const char* text :
         {"tarvello-calc plan [options] PRINCIPAL RATE MONTHS", "--extra-from K", "--lump K:A",
          "--recast", "--start DATE", "--csv", "--per-year P", "--compounding C",
          "--accelerated", "--rate-change K:R", "--keep-payment", "--interest-only I",
          "--term-months T", "--extra-until U", "--lump-yearly K:A", "--payoff-within K",
          "--save FILE", "--open FILE"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

} // namespace
} // namespace tarvello::test
