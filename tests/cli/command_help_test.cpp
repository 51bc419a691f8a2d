// The command line explains itself: each command's own help, the overview, the version,
// the effective annual rate beside a rate, and the nearest right word for a wrong one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/calc_process.h"

namespace tarvello::test {
namespace {

std::string Joined(const std::vector<std::string>& args)
{
    std::string shown;
    for (const std::string& arg : args)
        shown += "'" + arg + "' ";
    return shown;
}

// Every way of asking gives the command's help on standard output, status 0, whatever
// else the line holds.
TEST(CommandHelpTest, EachCommandPrintsItsOwnHelp)
{
    const std::vector<std::vector<std::string>> asks = {
        {"plan", "--help"},
        {"--help", "plan"},
        {"--decimal", ",", "plan", "--extra", "100", "--help"},
        {"plan", "--bogus", "--help", "1", "2"},
        {"compare", "--help"},
        {"compare", "a.tarvello", "--help"},
    };
    for (const auto& args : asks) {
        SCOPED_TRACE(Joined(args));
        const std::string command = args[0] == "--help" ? args[1]
                                    : args[0] == "--decimal" ? args[2]
                                                             : args[0];
        const CalcRun run = RunCalc(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out.rfind("Usage: tarvello-calc " + command + " ", 0), 0u) << run.out;
        EXPECT_NE(run.out.find("Exit status"), std::string::npos);
    }
    const CalcRun plan = RunCalc({"plan", "--help"});
    for (const char* option :
         {"--extra X", "--extra-from K", "--lump K:A", "--recast", "--start DATE", "--csv",
          "--per-year P", "--compounding C", "--accelerated", "--rate-change K:R",
          "--keep-payment", "--interest-only I", "--term-months T", "--extra-until U",
          "--lump-yearly K:A", "--save FILE", "--open FILE", "--payoff-within K",
          "--decimal C", "--help"})
        EXPECT_NE(plan.out.find("\n  " + std::string(option)), std::string::npos) << option;
    // After "--" a "--help" is a text, and plan's own check of its texts answers.
    EXPECT_EQ(RunCalc({"plan", "--", "--help"}).status, 64);
}

TEST(CommandHelpTest, TheOverviewNamesEveryCommandAndPointsToItsHelp)
{
    const CalcRun run = RunCalc({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* text : {"\n  plan ", "\n  compare ", "COMMAND --help", "--effective",
                             "--version", "--list", "man tarvello-calc"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

TEST(CommandHelpTest, VersionNamesTheProgramAndItsVersion)
{
    const CalcRun run = RunCalc({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.rfind("tarvello-calc (Tarvello) " TARVELLO_VERSION "\n", 0), 0u) << run.out;
}

struct EffectiveCase {
    std::vector<std::string> args;
    std::string out;
    int status;
};

class EffectiveTest : public testing::TestWithParam<EffectiveCase> {};

TEST_P(EffectiveTest, PrintsTheEffectiveRateUnderTheRate)
{
    const CalcRun run = RunCalc(GetParam().args);
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.status, GetParam().status) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Rates, EffectiveTest,
    testing::Values(
        EffectiveCase{{"--effective", "15", "100000", "599.55", "360", "12"},
                      "5.999992\neffective annual rate: 6.167773\n", 0},
        // The rate as printed, with the separator given.
        EffectiveCase{{"--effective", "--decimal", ",", "15", "100000", "599,55", "360", "12"},
                      "5,999992\neffective annual rate: 6,167773\n", 0},
        // Code 3 takes its periods a year from the third entry: 1000 to 2000 in a year,
        // compounded quarterly, is 100 % effective.
        EffectiveCase{{"--effective", "3", "1000", "2000", "4", "12"},
                      "75.682846\neffective annual rate: 100.000000\n", 0},
        // Deposits and withdrawals; once a year the two rates agree.
        EffectiveCase{{"--effective", "16", "100", "1300", "12", "1"},
                      "1.443397\neffective annual rate: 1.443397\n", 0},
        EffectiveCase{{"--effective", "17", "10000", "900", "12", "12"},
                      "14.452148\neffective annual rate: 15.448936\n", 0},
        // No rate, no effective rate.
        EffectiveCase{{"--effective", "15", "0", "599.55", "360", "12"}, "Error!\n", 1}));

TEST(EffectiveTest, GoesWithTheRateCodesOnly)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--effective", "1", "1000", "6", "12", "12"},
          {"--effective", "--batch"},
          {"--effective", "plan", "100000", "6", "360", "1"}}) {
        SCOPED_TRACE(Joined(args));
        const CalcRun run = RunCalc(args);
        EXPECT_EQ(run.status, 64);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("tarvello-calc: --effective goes with the rate codes 3, 15, 16 "
                                "and 17 only\n",
                                0),
                  0u)
            << run.err;
    }
}

struct SuggestionCase {
    std::vector<std::string> args;
    std::string firstLine;  // of standard error
};

class SuggestionTest : public testing::TestWithParam<SuggestionCase> {};

TEST_P(SuggestionTest, NamesTheNearestRightWord)
{
    const CalcRun run = RunCalc(GetParam().args);
    EXPECT_EQ(run.status, 64);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), GetParam().firstLine);
}

INSTANTIATE_TEST_SUITE_P(
    Typos, SuggestionTest,
    testing::Values(
        // Two letters swapped, one left out, one too many, one changed, an abbreviation.
        SuggestionCase{{"plan", "--extar", "100", "100000", "6", "360", "1"},
                       "tarvello-calc: plan: unknown option '--extar'; did you mean '--extra'?"},
        SuggestionCase{{"plan", "--recst", "100000", "6", "360", "1"},
                       "tarvello-calc: plan: unknown option '--recst'; did you mean '--recast'?"},
        SuggestionCase{{"plan", "--lumpp=3:100", "100000", "6", "360", "1"},
                       "tarvello-calc: plan: unknown option '--lumpp=3:100'; did you mean "
                       "'--lump'?"},
        SuggestionCase{{"--decimel", ",", "1", "1000", "6", "12", "12"},
                       "tarvello-calc: unknown option '--decimel'; did you mean '--decimal'?"},
        SuggestionCase{{"--eff", "15", "100000", "599.55", "360", "12"},
                       "tarvello-calc: unknown option '--eff'; did you mean '--effective'?"},
        SuggestionCase{{"plna", "100000", "6", "360", "1"},
                       "tarvello-calc: unknown code 'plna' (codes are 1 to 17); did you mean "
                       "'plan'?"},
        // Nothing near enough, or two as near: no guess.
        SuggestionCase{{"--frobnicate", "1", "1000", "6", "12", "12"},
                       "tarvello-calc: unknown option '--frobnicate'"},
        SuggestionCase{{"plan", "--ex", "100000", "6", "360", "1"},
                       "tarvello-calc: plan: unknown option '--ex'"},
        SuggestionCase{{"plan", "--x", "100000", "6", "360", "1"},
                       "tarvello-calc: plan: unknown option '--x'"}));

} // namespace
} // namespace tarvello::test
