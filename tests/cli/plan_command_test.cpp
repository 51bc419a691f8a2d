// tarvello-calc plan: the summary, the CSV bytes, and each outcome's exit status and
// message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/calc_process.h"

namespace tarvello::test {
namespace {

CalcRun Plan(std::vector<std::string> args, const CalcOptions& options = {})
{
    args.insert(args.begin(), "plan");
    return RunCalc(args, options);
}

TEST(PlanCommandTest, PrintsTheSummaryWithTheComparison)
{
    const CalcRun extra = Plan({"--extra", "100", "100000", "6", "360", "1"});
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

    const CalcRun recast = Plan({"--lump", "12:10000", "--recast", "100000", "6", "360", "1"});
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

TEST(PlanCommandTest, LeavesOutTheComparisonWithoutChangesAndHonoursTheDecimal)
{
    // The mortgage's own figures; an extra of 0 is no change.
    const CalcRun plain = Plan({"--extra", "0", "100000", "6", "360", "1"});
    EXPECT_EQ(plain.status, 0);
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
    EXPECT_EQ(Plan({"--extra=10,5", "--decimal", ",", "1000", "12", "12", "1"}).out, expected);
    EXPECT_EQ(RunCalc({"--decimal", ",", "plan", "--extra", "10,5", "1000", "12", "12", "1"}).out,
              expected);
}

TEST(PlanCommandTest, ReadsWithTheLocaleButWritesAPointUnlessADecimalIsGiven)
{
    CalcOptions german;
    german.locale = "de_DE.UTF-8";
    const CalcRun run = Plan({"--lump", "1:0,5", "1000,5", "0", "2", "1"}, german);
    ASSERT_EQ(run.status, 0) << run.err;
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
    EXPECT_EQ(Plan({"--decimal", ",", "--csv", "1000", "0", "1", "1"}).out,
              "period,date,payment,extra,interest,principal,balance,interest_to_date,"
              "principal_to_date\r\n"
              "1,,1000.00,0.00,0.00,1000.00,0.00,0.00,1000.00\r\n");
}

TEST(PlanCommandTest, WrongUseIsOneLineAndStatus64)
{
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
        {"1000", "6", "12", "1", "--csv"},
        {"1000", "6", "12", "1", "5"},
        {"--extra"},
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const std::string& arg : args)
            shown += arg + " ";
        SCOPED_TRACE(shown);
        const CalcRun run = Plan(args);
        EXPECT_EQ(run.status, 64);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("tarvello-calc: ", 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    // Wrong use wins over a rejected entry.
    EXPECT_EQ(Plan({"--extra", "-1", "0", "6", "12", "1"}).status, 64);
}

TEST(PlanCommandTest, RejectedEntriesAndFailures)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;
    };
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
        {{"1e300", "0", "12", "1"}, 2, "Invalid floating point operation.\n"},
        {{"1000", "-1200", "12", "1"}, 2, "Floating point division by zero.\n"},
        {{"--extra", "1e300", "1000", "6", "12", "1"}, 2, "Invalid floating point operation.\n"},
        // A rate of 0 is allowed here.
        {{"1200", "0", "12", "1"}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const CalcRun run = Plan(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        if (c.status != 0) {
            EXPECT_EQ(run.out, "");
        }
    }
}

TEST(PlanCommandTest, AnOutputErrorIsStatus2)
{
    CalcOptions full;
    full.stdoutPath = "/dev/full";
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
    const CalcRun run = RunCalc({"plan", "--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* text : {"tarvello-calc plan [options] PRINCIPAL RATE MONTHS", "--extra-from K",
                             "--lump K:A", "--recast", "--start DATE", "--csv"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

} // namespace
} // namespace tarvello::test
