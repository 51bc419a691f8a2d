// tarvello-calc 14: MORTGAGE.TXT written into the current directory; rejected entries
// and failures leave any earlier report exactly as it was.

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "tests/cli/calc_process.h"

namespace tarvello::test {
namespace {

namespace fs = std::filesystem;

// Cuts the text at each CR LF and leaves the pair out: "a\r\nb\r\n" gives "a" and "b", with start
// ending at 6, the size of the text. A lone CR or LF stays inside its line and shows up when the
// line is compared.
std::vector<std::string> SplitCrLfLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // This fails the calling test but does not stop it; the lines found so far are still returned.
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

// The sizes are compared first because the unsigned subtraction would wrap for a text shorter than
// the tail, and compare would then throw.
bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(MortgageCommandTest, WritesTheReportIntoTheCurrentDirectory)
{
    const TempDir work;
    CalcOptions options;
    options.workDir = work.path();
    const CalcRun run = RunCalc({"--decimal", ".", "14", "100000", "6", "360", "1"}, options);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);

    const std::vector<std::string> lines = SplitCrLfLines(ReadFile(work.path() / "MORTGAGE.TXT"));
    // An assertion that ends the test, since the indexes up to 374 below would otherwise reach
    // past the vector.
    ASSERT_EQ(lines.size(), 375u);
    // The blanks at the end count: the value is padded on the right to ten characters, as
    // "100000.00 " here and "599.55    " below.
    EXPECT_EQ(lines[2], " Principal(amount borrowed) = 100000.00 ");
    EXPECT_EQ(lines[6], " Regular Payment per period = 599.55    ");
    // The closing figures follow from this one: 359 payments of 599.55 and a last one of 599.97
    // make 215838.42, and taking off the 100000 borrowed leaves 115838.42. The blanks at the start
    // of each expected tail rule out further digits in front of the number.
    EXPECT_TRUE(EndsWith(lines[372], "     599.97")) << lines[372];
    EXPECT_TRUE(EndsWith(lines[373], "  215838.42")) << lines[373];
    EXPECT_TRUE(EndsWith(lines[374], "  115838.42")) << lines[374];
    // Nothing but the report is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(work.path()), fs::directory_iterator()), 1);
}

TEST(MortgageCommandTest, WritesNumbersWithTheDecimalSeparator)
{
    const TempDir work;
    CalcOptions options;
    options.workDir = work.path();
    // No --decimal is given in this run, so the comma can come only from the locale.
    options.locale = "de_DE.UTF-8";
    ASSERT_EQ(RunCalc({"14", "100000", "6", "360", "1"}, options).status, 0);
    const std::vector<std::string> lines = SplitCrLfLines(ReadFile(work.path() / "MORTGAGE.TXT"));
    ASSERT_EQ(lines.size(), 375u);
    EXPECT_EQ(lines[2], " Principal(amount borrowed) = 100000,00 ");
    EXPECT_TRUE(EndsWith(lines[373], "  215838,42")) << lines[373];

    // Fresh options put the locale back to "C", so here the comma comes from --decimal alone. The
    // run writes over the first report, and the different principal shows that the file read
    // afterwards is the new one.
    CalcOptions plain;
    plain.workDir = work.path();
    ASSERT_EQ(RunCalc({"--decimal", ",", "14", "1000,5", "12", "12", "1"}, plain).status, 0);
    EXPECT_EQ(SplitCrLfLines(ReadFile(work.path() / "MORTGAGE.TXT"))[2],
              " Principal(amount borrowed) = 1000,50   ");
}

// One refused request: the texts follow code 14 in the order principal, yearly rate, months,
// payments per month. err is the whole of standard error. The status is 1 for an entry out of
// range and 2 for a text that is no number or a calculation that fails.
struct RefusalCase {
    std::vector<std::string> texts;
    std::string err;
    int status;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusalCase. The quotes keep empty texts visible in the messages.
std::ostream& operator<<(std::ostream& os, const RefusalCase& c)
{
    os << "14";
    for (const std::string& text : c.texts)
        os << " '" << text << "'";
    return os;
}

class MortgageRefusalTest : public testing::TestWithParam<RefusalCase> {};

// Run once into an empty folder (no report appears) and once beside an earlier report
// (it keeps every byte).
TEST_P(MortgageRefusalTest, LeavesTheReportFolderAsItWas)
{
    const RefusalCase& c = GetParam();
    std::vector<std::string> args{"--decimal", ".", "14"};
    args.insert(args.end(), c.texts.begin(), c.texts.end());
    const std::string earlier = "an earlier report\r\n";

    for (const bool withEarlierReport : {false, true}) {
        // A new folder for each pass, so that the count below sees what this run alone left.
        const TempDir work;
        if (withEarlierReport)
            WriteFile(work.path() / "MORTGAGE.TXT", earlier);
        CalcOptions options;
        options.workDir = work.path();
        const CalcRun run = RunCalc(args, options);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.status, c.status);
        if (withEarlierReport) {
            EXPECT_EQ(ReadFile(work.path() / "MORTGAGE.TXT"), earlier);
        }
        // Counting entries instead of asking for MORTGAGE.TXT also catches a working file left
        // under another name.
        EXPECT_EQ(std::distance(fs::directory_iterator(work.path()), fs::directory_iterator()),
                  withEarlierReport ? 1 : 0);
    }
}

// When all four texts are empty, only the principal is named. The term of 500001 is one month past
// the longest that is accepted.
INSTANTIATE_TEST_SUITE_P(
    RejectedEntries, MortgageRefusalTest,
    testing::Values(RefusalCase{{"", "", "", ""}, "Invalid Principal Value\n", 1},
                    RefusalCase{{"0", "6", "360", "1"}, "Invalid Principal Value\n", 1},
                    RefusalCase{{"100000", "100", "360", "1"}, "Invalid Interest Rate\n", 1},
                    RefusalCase{{"100000", "6", "0", "1"}, "Invalid Term of Loan\n", 1},
                    RefusalCase{{"100000", "6", "500001", "1"}, "Invalid Term of Loan\n", 1},
                    RefusalCase{{"100000", "6", "360", "3"},
                                "Number of payment per month should be 1 or 2\n", 1}));

// A yearly rate of -1200 % is -100 % a month, which makes the growth factor 1 + rate zero. A rate
// of 0 turns the usual payment formula into 0/0, hence the other message.
INSTANTIATE_TEST_SUITE_P(
    Failures, MortgageRefusalTest,
    testing::Values(RefusalCase{{"100000", "0", "360", "1"}, "Invalid floating point operation.\n", 2},
                    RefusalCase{{"abc", "6", "360", "1"},
                                "'abc' is not a valid floating point value.\n", 2},
                    RefusalCase{{"100000", "6", "12.5", "1"},
                                "'12.5' is not a valid integer value.\n", 2},
                    RefusalCase{{"100000", "-1200", "360", "1"},
                                "Floating point division by zero.\n", 2}));

TEST(MortgageCommandTest, ReportsAReportThatCannotBeWritten)
{
    const TempDir work;
    // A folder under the report's name blocks the report even for root, whom missing write
    // permission would not stop.
    fs::create_directory(work.path() / "MORTGAGE.TXT");
    CalcOptions options;
    options.workDir = work.path();
    const CalcRun run = RunCalc({"--decimal", ".", "14", "100000", "6", "360", "1"}, options);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("MORTGAGE.TXT"), std::string::npos) << run.err;
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(fs::is_directory(work.path() / "MORTGAGE.TXT"));
    EXPECT_EQ(std::distance(fs::directory_iterator(work.path()), fs::directory_iterator()), 1);
}

// The order of the names is unspecified, which does not matter while the expected list has a
// single entry.
std::vector<std::string> Entries(const fs::path& directory)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    return names;
}

// The longest report, a million periods, ended by each signal at several points while
// it is written: no file is left but the earlier report, as it was.
TEST(MortgageCommandTest, AnInterruptedReportLeavesTheEarlierReportAndNothingElse)
{
    const TempDir work;
    const fs::path report = work.path() / "MORTGAGE.TXT";
    const std::string earlier = "an earlier report\r\n";
    CalcOptions options;
    options.workDir = work.path();
    // Where the signal comes: once the report's file is open, once so many bytes of it
    // are written, and once it is no longer open (in place, or the program ending).
    constexpr std::uintmax_t kClosed = UINTMAX_MAX;
    // SIGKILL cannot be caught, so with it the program gets no chance to tidy up after itself.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
        // Counts the runs that died of the signal with the earlier report still in place. At least
        // one is needed for each signal, or the test would have shown nothing about interruption.
        int interrupted = 0;
        // The largest size, 60 << 20 or 62,914,560 bytes, is still below the 68,000,000 that a
        // complete report exceeds, so the signal is aimed at an unfinished file.
        for (const std::uintmax_t written : {std::uintmax_t{0}, std::uintmax_t{1} << 20,
                                             std::uintmax_t{16} << 20, std::uintmax_t{60} << 20,
                                             kClosed}) {
            const std::string when =
                std::string(strsignal(signal)) + " at " +
                (written == kClosed ? std::string("the end") : std::to_string(written) + " bytes");
            // Written anew each time, because a run that got as far as the end has replaced it.
            WriteFile(report, earlier);
            CalcProcess calc({"--decimal", ".", "14", "100000", "6", "500000", "2"}, options);
            // This wait must come first: an empty size means both "not opened yet" and "closed
            // again", and the next wait takes it for the latter.
            ASSERT_TRUE(WaitUntil([&] { return OpenFileSizeIn(calc.pid(), work.path()).has_value(); }))
                << "the report was never opened";
            ASSERT_TRUE(WaitUntil([&] {
                // An empty size also ends the wait for a byte count, so a program that finishes
                // between two looks does not hold the test until the time limit.
                const std::optional<std::uintmax_t> size = OpenFileSizeIn(calc.pid(), work.path());
                return written == kClosed ? !size : !size || *size >= written;
            })) << when;
            // This succeeds even when the program has already ended, since its process number
            // stays taken until Finish waits for it.
            ASSERT_EQ(::kill(calc.pid(), signal), 0);
            const CalcRun run = calc.Finish();

            EXPECT_EQ(Entries(work.path()), std::vector<std::string>{"MORTGAGE.TXT"}) << when;
            // Whole either way: the earlier report, or the complete new one once it is in
            // place (a signal may still come between the rename and the program's end).
            const std::string now = ReadFile(report);
            const bool complete = now.size() > 68000000u &&
                                  now.rfind("Cost of borrowing") > now.size() - 100;
            EXPECT_TRUE(now == earlier || complete) << when << ": " << now.size() << " bytes";
            if (run.status == -signal) {
                // A signal that comes after the new report is in place still gives -signal, but
                // does not count as an interruption.
                interrupted += now == earlier ? 1 : 0;
            } else {
                // Finished before the signal came: the whole new report.
                EXPECT_EQ(run.status, 0) << run.err;
                EXPECT_TRUE(complete) << when;
            }
        }
        // The report takes far longer to write than a signal to arrive.
        EXPECT_GT(interrupted, 0) << "no report was interrupted by " << strsignal(signal);
    }
}

// The README and the manual page state the longest mortgage term tarvello-calc takes,
// the codes whose time grows with the term, and what happens to a link named
// MORTGAGE.TXT.
TEST(MortgageCommandTest, TheDocumentationStatesTheLimitsThatHold)
{
    const std::string readme = ReadFile(fs::path(TARVELLO_SOURCE_DIR) / "README.md");
    const std::string manual =
        ReadFile(fs::path(TARVELLO_SOURCE_DIR) / "packaging" / "tarvello-calc.1");
    // The matches hold iterators into readme and manual, so both strings must stay alive and
    // unchanged while the matches are used.
    std::smatch readmeLimit, manualLimit;
    ASSERT_TRUE(std::regex_search(readme, readmeLimit,
                                  std::regex("mortgage term is at most ([0-9]+) months")));
    ASSERT_TRUE(std::regex_search(manual, manualLimit, std::regex("\\(at most ([0-9]+)\\)")));
    EXPECT_EQ(readmeLimit[1], manualLimit[1]);
    // The phrases are searched for as they stand, so a line break put inside one of them in either
    // document fails the test.
    for (const std::string* text : {&readme, &manual}) {
        EXPECT_NE(text->find("Codes 8, 9, 11 and 12 take time in"), std::string::npos);
        EXPECT_NE(text->find("a term of 2,000,000,000 takes about 15"), std::string::npos);
        EXPECT_NE(text->find("is replaced by the new"), std::string::npos);
    }

    // The documented number is tried on the program itself: that many months must succeed and one
    // more must be refused, so text and program can change only together.
    const int limit = std::stoi(readmeLimit[1]);
    const TempDir work;
    CalcOptions options;
    options.workDir = work.path();
    const std::string months[] = {std::to_string(limit), std::to_string(limit + 1)};
    EXPECT_EQ(RunCalc({"--decimal", ".", "14", "100000", "6", months[0], "1"}, options).status, 0);
    const CalcRun beyond = RunCalc({"--decimal", ".", "14", "100000", "6", months[1], "1"}, options);
    EXPECT_EQ(beyond.status, 1);
    EXPECT_EQ(beyond.err, "Invalid Term of Loan\n");
}

} // namespace
} // namespace tarvello::test
