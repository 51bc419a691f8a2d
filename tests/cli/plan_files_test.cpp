// tarvello-calc and plan files: plan --save and --open, --payoff-within, compare, and
// the messages for files that cannot be read.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/cli/calc_process.h"

namespace tarvello::test {
namespace {

// Runs the plan command. The argument list is taken by value, so putting "plan" in front leaves
// the caller's vector alone and a test can reuse it. Tests of compare call RunCalc directly with
// the command already in the list.
CalcRun Plan(std::vector<std::string> args, const CalcOptions& options = {})
{
    args.insert(args.begin(), "plan");
    return RunCalc(args, options);
}

std::string Joined(const std::vector<std::string>& args)
{
    std::string shown;
    for (const std::string& arg : args)
        shown += arg + " ";
    return shown;
}

// The value of a summary line "key: value".
std::string SummaryValue(const std::string& summary, const std::string& key)
{
    // The line must begin with the key, so the search includes the newline before it. Looking for
    // "payments" then passes over "base payments: 360", where a space and not a newline comes
    // before the word. A key on the very first line has no newline before it, so it is checked
    // separately and wins over later matches. Otherwise the last match counts, and adding 1 steps
    // over its newline.
    const std::string marker = key + ": ";
    std::size_t at = summary.rfind("\n" + marker);
    at = summary.compare(0, marker.size(), marker) == 0 ? 0
         : at == std::string::npos                      ? at
                                                        : at + 1;
    if (at == std::string::npos)
        return "(none)";
    const std::size_t start = at + marker.size();
    // When no newline follows, find gives npos. The count is then still far longer than the text,
    // and substr stops at the end.
    return summary.substr(start, summary.find('\n', start) - start);
}

class PlanFilesTest : public testing::Test {
protected:
    // Only builds the path and creates nothing. googletest makes a new fixture object for each
    // test, so dir_ is not shared between tests and they may reuse file names.
    std::string File(const std::string& name) const { return (dir_.path() / name).string(); }

    TempDir dir_;
};

// Each plan is run three ways: directly, with --save, and from the saved file with --open. The
// direct run is the reference, so the test shows that saving does not change the output and that
// the file holds what is needed to print it again.
TEST_F(PlanFilesTest, SaveThenOpenPrintsWhatTheDirectCallPrints)
{
    const std::vector<std::vector<std::string>> plans = {
        {"100000", "6", "360", "1"},
        {"--extra", "100", "--extra-from", "13", "--lump", "12:10000", "--lump", "24:2500.50",
         "--recast", "--start", "2027-01", "100000", "6", "360", "2"},
        {"--per-year", "26", "--accelerated", "--compounding", "2", "--start", "2027-01-15",
         "100000", "5", "300"},
        {"--rate-change", "61:8", "--rate-change", "121:5.5", "--keep-payment", "--term-months",
         "60", "--interest-only", "12", "--lump-yearly", "12:5000", "--extra", "50",
         "--extra-until", "120", "300000", "6.500", "360", "1"},
        {"--decimal", ",", "--extra", "10,50", "--lump", "3:100,25", "1000,5", "12", "12", "1"},
    };
    int n = 0;
    for (const std::vector<std::string>& args : plans) {
        SCOPED_TRACE(Joined(args));
        const std::string file = File("plan" + std::to_string(++n) + ".tarvello");
        const CalcRun direct = Plan(args);
        // A fatal check, because everything below is compared with this output.
        ASSERT_EQ(direct.status, 0) << direct.err;

        std::vector<std::string> saving = {"--save", file};
        saving.insert(saving.end(), args.begin(), args.end());
        const CalcRun saved = Plan(saving);
        EXPECT_EQ(saved.status, 0) << saved.err;
        EXPECT_EQ(saved.out, direct.out);
        const std::string bytes = ReadFile(file);
        // rfind with position 0 can match only at the start, so this tests a prefix without
        // scanning the whole text. The same idiom is used for the messages further down.
        EXPECT_EQ(bytes.rfind("{\n  \"format\": \"tarvello-plan\",\n  \"version\": 1,\n", 0), 0u)
            << bytes;

        std::vector<std::string> opening = {"--open", file};
        // The decimal sign for the output has to be given again when opening. The test looks only
        // at the first argument, so a plan in the list above that uses --decimal must put it
        // first.
        if (args[0] == "--decimal")
            opening.insert(opening.end(), {"--decimal", ","});
        const CalcRun opened = Plan(opening);
        EXPECT_EQ(opened.status, 0) << opened.err;
        EXPECT_EQ(opened.out, direct.out);

        // The CSV too; saving the opened plan again gives the same bytes.
        std::vector<std::string> csvArgs = {"--csv"};
        csvArgs.insert(csvArgs.end(), args.begin(), args.end());
        const std::string copy = File("copy.tarvello");
        // For the decimal comma plan, --decimal is given only on the right-hand side, so this also
        // expects the CSV not to depend on it. The run on the left writes the copy that the next
        // line reads, so the order of the two checks matters. The copy is overwritten for each
        // plan.
        EXPECT_EQ(Plan({"--open", file, "--csv", "--save", copy}).out, Plan(csvArgs).out);
        EXPECT_EQ(ReadFile(copy), bytes);
    }
}

// Wrong use ends with status 64, nothing on standard output and a message that starts with the
// program's name. The cases put loan texts or options before or after --open, give it limits that
// are not usable, and leave out the file name in two ways.
TEST_F(PlanFilesTest, OpenTakesNoLoanOptionsOrTexts)
{
    const std::string file = File("p.tarvello");
    ASSERT_EQ(Plan({"--save", file, "100000", "6", "360", "1"}).status, 0);
    // The first entry spells out its type because the element type of the braced list is deduced
    // from it. The bare braces after it could not supply one.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--open", file, "100000", "6", "360", "1"},
          {"--open", file, "--extra", "100"},
          {"--recast", "--open", file},
          {"--open", file, "--payoff-within", "x"},
          {"--open", file, "--payoff-within", "0"},
          {"--open"},
          {"--open="}}) {
        SCOPED_TRACE(Joined(args));
        const CalcRun run = Plan(args);
        EXPECT_EQ(run.status, 64);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("tarvello-calc: ", 0), 0u) << run.err;
    }
}

// Trouble with a file gives status 2, apart from 64 for wrong use and 1 for values that are
// refused. The messages are compared whole, so a change of wording in the program has to be made
// here too.
TEST_F(PlanFilesTest, FilesThatCannotBeReadOrWritten)
{
    const std::string missing = File("missing.tarvello");
    const std::string broken = File("broken.tarvello");
    // This file also lacks the loan's own members, yet the message expected below is about the
    // unknown one.
    WriteFile(broken, "{\"format\": \"tarvello-plan\", \"version\": 1, \"rat\": \"6\"}\n");
    const std::string newer = File("newer.tarvello");
    // There are no loan members here, so the expected message also shows that a version that is
    // too new is reported ahead of anything the file lacks.
    WriteFile(newer, "{\"format\": \"tarvello-plan\", \"version\": 2}\n");
    const std::string notJson = File("notjson.tarvello");
    WriteFile(notJson, "principal = 100000\n");
    // A readable plan for the compare case, so that only its second file can fail. Standard output
    // must still be empty there, which means nothing is printed for the first plan before the
    // second has been read.
    const std::string good = File("good.tarvello");
    ASSERT_EQ(Plan({"--save", good, "100000", "6", "360", "1"}).status, 0);

    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"plan", "--open", missing}, "Cannot open " + missing + ": No such file or directory.\n"},
        {{"plan", "--open", dir_.path().string()},
         "Cannot open " + dir_.path().string() + ": Is a directory.\n"},
        {{"plan", "--open", broken}, "Cannot open " + broken + ": unknown member \"rat\"\n"},
        {{"plan", "--open", newer},
         "Cannot open " + newer +
             ": written by a newer Tarvello (plan file version 2; this Tarvello reads version "
             "1)\n"},
        {{"plan", "--open", notJson},
         "Cannot open " + notJson +
             ": not valid JSON at line 1, column 1: syntax error while parsing value - invalid "
             "literal; last read: 'p'\n"},
        {{"compare", good, missing}, "Cannot open " + missing + ": No such file or directory.\n"},
        {{"plan", "--save", File("no/such/folder.tarvello"), "100000", "6", "360", "1"},
         "Cannot write " + File("no/such/folder.tarvello") + ": No such file or directory.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const CalcRun run = RunCalc(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
}

// The files here are well formed, but their values are refused: status 1, with the message led by
// the file's path and the member instead of the program's name. The same file is rewritten for
// each part.
TEST_F(PlanFilesTest, EntriesTheChecksRejectGiveTheChecksMessage)
{
    const std::string file = File("bad.tarvello");
    WriteFile(file,
              "{\"format\": \"tarvello-plan\", \"version\": 1, \"principal\": \"100000\", "
              "\"rate\": \"6\", \"months\": 360, \"paymentsPerMonth\": 1, \"extra\": \"-5\"}\n");
    const CalcRun run = Plan({"--open", file});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, file + ": extra: Invalid Extra Payment\n");
    EXPECT_EQ(run.out, "");

    WriteFile(file,
              "{\"format\": \"tarvello-plan\", \"version\": 1, \"principal\": \"100000\", "
              "\"rate\": \"100\", \"months\": 360, \"paymentsPerYear\": 12}\n");
    // Both arguments name the same refused file, and the message is expected once: compare stops
    // at the first plan it refuses.
    const CalcRun compared = RunCalc({"compare", file, file});
    EXPECT_EQ(compared.status, 1);
    EXPECT_EQ(compared.err, file + ": rate: Invalid Interest Rate\n");

    // Entries that pass their checks but whose balance grows past the size limit are
    // refused the same way.
    WriteFile(file,
              "{\"format\": \"tarvello-plan\", \"version\": 1, \"principal\": \"1000000000\", "
              "\"rate\": \"6\", \"months\": 360, \"paymentsPerMonth\": 1, "
              "\"rateChanges\": [{\"payment\": 2, \"rate\": \"20\"}], \"keepPayment\": true}\n");
    // At the start 1000000000 times 360 payments is 360000000000, well below the limit. From
    // payment 2 the rate is 20, so a month's interest is about 16.7 million, while the payment is
    // kept at about 6.0 million. The balance therefore grows with each payment until the limit is
    // passed.
    const CalcRun grown = RunCalc({"compare", file, file});
    EXPECT_EQ(grown.status, 1);
    EXPECT_EQ(grown.err, file + ": Balance grows too large to keep every cent exact: balance "
                                "times payments above 10000000000000\n");
}

// A refusal of an opened plan names the file, the member (and list item), and shows a
// long value shortened; compare caps a long name's column.
TEST_F(PlanFilesTest, RefusalsNameTheFileAndMemberAndShortenLongValues)
{
    const std::string file = File("named.tarvello");
    // Writes a plan with the fixed members and adds the ones given. Callers must leave out rate,
    // months and paymentsPerMonth, which are already there, and must supply the principal.
    const auto plan = [&](const std::string& members) {
        WriteFile(file, "{\"format\": \"tarvello-plan\", \"version\": 1, \"rate\": \"6\", "
                        "\"months\": 360, \"paymentsPerMonth\": 1, " + members + "}\n");
    };
    // The case below adds an "x", which makes the value 300001 characters long and no longer a
    // number. The message shows the first 20 characters and then the full length. The doubled
    // backslashes in that expected text stand for written-out escapes, not for the three bytes of
    // an ellipsis as in the table heading further down.
    const std::string huge(300000, '7');
    const struct {
        std::string members;
        int status;
        std::string err;
    } cases[] = {
        {"\"principal\": \"0\"", 1, file + ": principal: Invalid Principal Value\n"},
        {"\"principal\": \"1000\", \"lumpSums\": [{\"payment\": 1, \"amount\": \"5\"}, "
         "{\"payment\": 0, \"amount\": \"5\"}]",
         1, file + ": lumpSums item 2: Invalid Period of Lump Sum\n"},
        {"\"principal\": \"1000\", \"extra\": \"" + huge + "x\"", 1,
         file + ": extra: '77777777777777777777\\xE2\\x80\\xA6(300001 characters)' is not a "
                "valid floating point value\n"},
    };
    for (const auto& c : cases) {
        // Cut to 80 characters because the last case holds the 300000 digit value, which would
        // flood the log on a failure.
        SCOPED_TRACE(c.members.substr(0, 80));
        plan(c.members);
        const CalcRun run = Plan({"--open", file});
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
    }

    const std::string longName(100000, 'n');
    WriteFile(file, "{\"format\": \"tarvello-plan\", \"version\": 1, \"name\": \"" + longName +
                        "\", \"principal\": \"1000\", \"rate\": \"6\", \"months\": 12, "
                        "\"paymentsPerMonth\": 1}\n");
    const CalcRun compared = RunCalc({"compare", file, file});
    ASSERT_EQ(compared.status, 0) << compared.err;
    const std::string firstLine = compared.out.substr(0, compared.out.find('\n'));
    // Two columns carry the 100000 character name, so the limit of 200 bytes holds only if both
    // headings are cut. The check on the whole output below does the same for the other rows,
    // which would otherwise be padded to the width of the name.
    EXPECT_LT(firstLine.size(), 200u) << firstLine.substr(0, 300);
    // 39 letters and the ellipsis make 40 characters, though the ellipsis takes three bytes in
    // UTF-8.
    EXPECT_NE(firstLine.find(std::string(39, 'n') + "\xE2\x80\xA6"), std::string::npos);
    EXPECT_LT(compared.out.size(), 4000u);
    // The CSV keeps the name whole.
    EXPECT_NE(RunCalc({"compare", "--csv", file, file}).out.find(longName), std::string::npos);
}

// The mode 0600 is narrower than a new file gets under a common umask such as 022, so finding it
// again shows that it was carried over. The exact text at the end shows that nothing of "earlier"
// is left and that the rounding is written even when it was not given.
TEST_F(PlanFilesTest, SavingKeepsTheEarlierFilesMode)
{
    const std::string file = File("mode.tarvello");
    WriteFile(file, "earlier");
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    ASSERT_EQ(Plan({"--save", file, "1000", "6", "12", "1"}).status, 0);
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask keeps the permission bits with setuid, setgid and sticky, and drops the file type
    // that st_mode also holds.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(ReadFile(file),
              "{\n  \"format\": \"tarvello-plan\",\n  \"version\": 1,\n  \"principal\": \"1000\",\n"
              "  \"rate\": \"6\",\n  \"months\": 12,\n  \"paymentsPerMonth\": 1,\n"
              "  \"rounding\": \"half-up\"\n}\n");
}

// ---- --payoff-within ---------------------------------------------------------------

struct PayoffCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and use only
    // letters, digits and underscores.
    const char* what;
    std::vector<std::string> options;  // besides --payoff-within
    std::vector<std::string> texts;
    // The highest number of payments allowed, counted in the plan's own payments: months in most
    // cases, but two-week or one-week periods where --per-year is given.
    int within;
};

class PayoffWithinTest : public testing::TestWithParam<PayoffCase> {};

// Gives the amount in whole currency units, rounded to the cent, and not a number of cents:
// "599.55" gives 599.55.
double Cents(const std::string& amount)
{
    return std::round(std::stod(amount) * 100) / 100;
}

// Two fixed decimals remove the binary error left by subtracting 0.01, so the result is again a
// whole-cent amount that the program can take as text.
std::string Amount(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The check on the status does not stop the helper. If the run failed, SummaryValue gives "(none)"
// and stoi throws, which ends the test as a failure.
int PaymentsWithExtra(const PayoffCase& c, const std::string& extra)
{
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {"--extra", extra});
    args.insert(args.end(), c.texts.begin(), c.texts.end());
    const CalcRun run = Plan(args);
    EXPECT_EQ(run.status, 0) << run.err;
    return std::stoi(SummaryValue(run.out, "payments"));
}

// Checks the answer from both sides using ordinary --extra runs: with the amount found, the loan
// ends within the limit, and with one cent less it does not. Because a larger extra does not
// lengthen the loan, that makes the amount the smallest.
TEST_P(PayoffWithinTest, FindsTheSmallestWholeCentExtra)
{
    const PayoffCase& c = GetParam();
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {"--payoff-within", std::to_string(c.within)});
    args.insert(args.end(), c.texts.begin(), c.texts.end());
    const CalcRun run = Plan(args);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.out.rfind("extra needed: ", 0), 0u) << run.out;
    // 14 is the length of "extra needed: ", so this takes the rest of the first line. What follows
    // that line is the plan's summary.
    const std::string x = run.out.substr(14, run.out.find('\n') - 14);
    const std::string summary = run.out.substr(run.out.find('\n') + 1);
    EXPECT_LE(std::stoi(SummaryValue(summary, "payments")), c.within) << run.out;
    // Must hold before the last check, which tries one cent less: from 0.00 that would be a
    // negative extra, and those are refused.
    ASSERT_GT(Cents(x), 0) << "the plan needs an extra";

    // The summary is the plan's with that extra, and a cent less does not do it.
    std::vector<std::string> withX = c.options;
    withX.insert(withX.end(), {"--extra", x});
    withX.insert(withX.end(), c.texts.begin(), c.texts.end());
    EXPECT_EQ(summary, Plan(withX).out);
    EXPECT_GT(PaymentsWithExtra(c, Amount(Cents(x) - 0.01)), c.within) << "X = " << x;
}

// Each case must need an extra, so its limit lies below the loan's normal length; weekly, for
// instance, has 30 times 52, or 1560, payments against 1000. In firstPayment the single payment
// must cover 1000 and 10 interest, so the extra is about 921 on top of the regular 88.85. In
// balloon the payment stays 599.55 while the roughly 93054 left after 60 payments bears about 620
// a month at 8, so without an extra the debt would rise.
INSTANTIATE_TEST_SUITE_P(
    Cases, PayoffWithinTest,
    testing::Values(
        PayoffCase{"plain", {}, {"100000", "6", "360", "1"}, 240},
        PayoffCase{"firstPayment", {}, {"1000", "12", "12", "1"}, 1},
        PayoffCase{"extraFrom", {"--extra-from", "25"}, {"100000", "6", "360", "1"}, 120},
        PayoffCase{"extraUntil", {"--extra-until", "60"}, {"100000", "6", "360", "1"}, 300},
        PayoffCase{"lumps", {"--lump", "12:10000", "--lump-yearly", "24:2000"},
                   {"100000", "6", "360", "1"}, 180},
        PayoffCase{"recast", {"--lump", "12:10000", "--recast"}, {"100000", "6", "360", "1"}, 200},
        PayoffCase{"rateChanges", {"--rate-change", "61:8", "--rate-change", "121:4"},
                   {"100000", "6", "360", "1"}, 240},
        PayoffCase{"balloon", {"--rate-change", "61:8", "--keep-payment"},
                   {"100000", "6", "360", "1"}, 300},
        PayoffCase{"accelerated",
                   {"--per-year", "26", "--accelerated", "--compounding", "2", "--start",
                    "2027-01-15"},
                   {"100000", "5", "300"}, 400},
        PayoffCase{"weekly", {"--per-year", "52", "--start", "2027-01-04"},
                   {"200000", "6", "360"}, 1000}),
    [](const testing::TestParamInfo<PayoffCase>& row) { return row.param.what; });

TEST(PayoffWithinOutcomesTest, NoneNeededAndImpossible)
{
    const CalcRun plain = Plan({"100000", "6", "360", "1"});
    // The limit equals the normal length of 360 payments, so the answer is zero and the rest must
    // be the plain plan's output.
    const CalcRun none = Plan({"--payoff-within", "360", "100000", "6", "360", "1"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "extra needed: 0.00\n" + plain.out);

    // The extra may start only with payment 241, after the limit of 240, so no amount can help.
    // This is status 1 and not 64, since the options themselves are valid.
    const CalcRun impossible =
        Plan({"--extra-from", "241", "--payoff-within", "240", "100000", "6", "360", "1"});
    EXPECT_EQ(impossible.status, 1);
    EXPECT_EQ(impossible.out, "");
    EXPECT_EQ(impossible.err, "No extra payment pays the loan off within 240 payments\n");

    // The extra is what is being looked for, so giving one as well is wrong use.
    const CalcRun withExtra = Plan({"--extra", "5", "--payoff-within", "240", "1000", "6", "12", "1"});
    EXPECT_EQ(withExtra.status, 64);

    // By a date: the payments made by then (the month's, or those up to the day).
    EXPECT_EQ(Plan({"--start", "2027-01", "--payoff-within", "2046-12", "100000", "6", "360",
                    "1"}).out,
              Plan({"--start", "2027-01", "--payoff-within", "240", "100000", "6", "360", "1"})
                  .out);
    // Payments fall every 14 days from 2027-01-15. The 4748 days to 2040-01-15 hold 339 full
    // steps, and with the first payment that makes 340.
    const std::vector<std::string> biweekly = {"--per-year", "26", "--start", "2027-01-15",
                                               "100000", "6", "300"};
    std::vector<std::string> byDate = {"--payoff-within", "2040-01-15"};
    std::vector<std::string> byCount = {"--payoff-within", "340"};
    byDate.insert(byDate.end(), biweekly.begin(), biweekly.end());
    byCount.insert(byCount.end(), biweekly.begin(), biweekly.end());
    const CalcRun date = Plan(byDate);
    EXPECT_EQ(date.status, 0) << date.err;
    EXPECT_EQ(date.out, Plan(byCount).out);
    // The date lies before the first payment, so no payment is made by then and no amount can be
    // enough.
    const CalcRun before =
        Plan({"--start", "2027-01", "--payoff-within", "2026-12", "100000", "6", "360", "1"});
    EXPECT_EQ(before.status, 1);
    EXPECT_EQ(before.err, "No extra payment pays the loan off by 2026-12\n");
    EXPECT_EQ(Plan({"--payoff-within", "2040-01", "100000", "6", "360", "1"}).err,
              "tarvello-calc: --payoff-within with a date needs --start\n");

    // From a file (whose own extra it replaces), with the output's decimal.
    TempDir dir;
    const std::string file = (dir.path() / "p.tarvello").string();
    ASSERT_EQ(Plan({"--save", file, "--extra", "5", "100000", "6", "360", "1"}).status, 0);
    // The saved extra of 5 does not count as one given on the command line, which would be
    // refused; the result must equal that of the typed plan without it.
    const CalcRun fromFile = Plan({"--open", file, "--payoff-within", "240", "--decimal", ","});
    const CalcRun typed =
        Plan({"--decimal", ",", "--payoff-within", "240", "100000", "6", "360", "1"});
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, typed.out);
    // Without this, the comparison above would also pass if both runs ignored --decimal.
    EXPECT_NE(typed.out.find(','), std::string::npos);
}

// ---- compare -----------------------------------------------------------------------

class CompareTest : public PlanFilesTest {
protected:
    // Saves a plain plan, one with an extra, and one with a lump sum, a term and a start date, so
    // that some rows apply to only some columns. A fatal failure here keeps the test body from
    // running.
    void SetUp() override
    {
        // Under the report rule, the figures of the mortgage report.
        ASSERT_EQ(Plan({"--save", File("Fixed.tarvello"), "--rounding", "report", "100000", "6",
                        "360", "1"}).status, 0);
        ASSERT_EQ(Plan({"--save", File("extra.tarvello"), "--rounding", "report", "--extra", "200",
                        "100000", "6", "360", "1"}).status, 0);
        ASSERT_EQ(Plan({"--save", File("lump.tarvello"), "--rounding", "report", "--lump",
                        "1:10000", "--term-months", "60", "--start", "2027-01", "100000", "6",
                        "360", "1"}).status, 0);
        // A name of its own, with a comma and a quote for the CSV.
        std::string named = ReadFile(File("extra.tarvello"));
        // Relies on the indentation the program writes. If the text is not found, insert throws
        // instead of saving a plan without the name. The backslashes leave escaped quotes in the
        // JSON, so the name reads: Pay "200", more.
        named.insert(named.find("  \"principal\""), "  \"name\": \"Pay \\\"200\\\", more\",\n");
        WriteFile(File("extra.tarvello"), named);
    }
};

TEST_F(CompareTest, PrintsThePlansSideBySide)
{
    const CalcRun run = RunCalc({"compare", File("Fixed.tarvello"), File("extra.tarvello"),
                                 File("lump.tarvello")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The figures can be checked against each other: 359 payments of 599.55 and a last one of
    // 599.97 make 215838.42. With the extra, 196 payments of 799.55 and 674.99 make 157386.79, and
    // the difference in interest is the 58451.63 saved. A cell is blank where a row does not apply
    // to that plan.
    EXPECT_EQ(run.out,
              "                            Fixed  Pay \"200\", more       lump\n"
              "regular payment            599.55           599.55     599.55\n"
              "payments                      360              197        279\n"
              "last payment date                                     2050-03\n"
              "last payment               599.97           674.99     442.22\n"
              "total paid              215838.42        157386.79  177117.12\n"
              "total interest          115838.42         57386.79   77117.12\n"
              "balance at end of term                               79632.94\n"
              "interest in term                                     25605.94\n"
              "base payments                                  360        360\n"
              "base last payment date                                2056-12\n"
              "base total interest                      115838.42  115838.42\n"
              "payments saved                                 163         81\n"
              "interest saved                            58451.63   38721.30\n");

    // With a decimal comma, and two plans.
    const CalcRun comma =
        RunCalc({"--decimal", ",", "compare", File("Fixed.tarvello"), File("Fixed.tarvello")});
    // Rows that apply to neither plan are left out altogether, so only five remain here.
    EXPECT_EQ(comma.out,
              "                     Fixed      Fixed\n"
              "regular payment     599,55     599,55\n"
              "payments               360        360\n"
              "last payment        599,97     599,97\n"
              "total paid       215838,42  215838,42\n"
              "total interest   115838,42  115838,42\n");
}

TEST_F(CompareTest, WritesCsv)
{
    // The decimal comma is asked for, yet the numbers keep their points. The heading with a comma
    // is quoted and its own quotes are doubled, and every row ends in \r\n.
    const CalcRun run = RunCalc({"compare", "--csv", File("Fixed.tarvello"), File("extra.tarvello"),
                                 File("lump.tarvello"), "--decimal", ","});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "measure,Fixed,\"Pay \"\"200\"\", more\",lump\r\n"
              "regular payment,599.55,599.55,599.55\r\n"
              "payments,360,197,279\r\n"
              "last payment date,,,2050-03\r\n"
              "last payment,599.97,674.99,442.22\r\n"
              "total paid,215838.42,157386.79,177117.12\r\n"
              "total interest,115838.42,57386.79,77117.12\r\n"
              "balance at end of term,,,79632.94\r\n"
              "interest in term,,,25605.94\r\n"
              "base payments,,360,360\r\n"
              "base last payment date,,,2056-12\r\n"
              "base total interest,,115838.42,115838.42\r\n"
              "payments saved,,163,81\r\n"
              "interest saved,,58451.63,38721.30\r\n");

    // Each plan's column is its summary as plan --open prints it.
    const char* files[] = {"Fixed.tarvello", "extra.tarvello", "lump.tarvello"};
    std::vector<std::string> summaries(3);
    // Starts after the heading row and moves from one \r\n to the next. This relies on the last
    // row ending in \r\n too, which brings the position to the end of the text and stops the loop.
    for (std::size_t at = run.out.find("\r\n") + 2; at < run.out.size();
         at = run.out.find("\r\n", at) + 2) {
        const std::string row = run.out.substr(at, run.out.find("\r\n", at) - at);
        std::vector<std::string> cells;
        // Splitting at every comma is enough because the only quoted cell is in the heading row,
        // which was skipped.
        for (std::size_t from = 0;; from = row.find(',', from) + 1) {
            cells.push_back(row.substr(from, row.find(',', from) - from));
            if (row.find(',', from) == std::string::npos)
                break;
        }
        ASSERT_EQ(cells.size(), 4u) << row;
        // The row "payments,360,197,279" adds "payments: 197" to the second plan's summary. Empty
        // cells are passed over because a summary has no line for a measure that does not apply.
        for (std::size_t c = 0; c < 3; ++c)
            if (!cells[c + 1].empty())
                summaries[c] += cells[0] + ": " + cells[c + 1] + "\n";
    }
    for (std::size_t c = 0; c < 3; ++c)
        EXPECT_EQ(summaries[c], Plan({"--open", File(files[c])}).out) << files[c];
}

// The names "a" and "b" are not existing plans, yet the status is 64 and not the 2 of a file that
// cannot be read: the arguments are checked before any file is opened. One file is too few and
// five are too many.
TEST_F(CompareTest, WrongUse)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"compare", File("Fixed.tarvello")},
          {"compare"},
          {"compare", "a", "b", "c", "d", "e"},
          {"compare", "--bogus", "a", "b"},
          {"compare", "a", "b", "--decimal"},
          {"compare", "a", "b", "--decimal", "5"}}) {
        SCOPED_TRACE(Joined(args));
        const CalcRun run = RunCalc(args);
        EXPECT_EQ(run.status, 64);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("tarvello-calc: ", 0), 0u) << run.err;
    }
}

} // namespace
} // namespace tarvello::test
