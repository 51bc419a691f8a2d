// tarvello-calc --batch: one answer line per input line, in order, for every kind of
// line; long input across many read blocks; overlong lines; answers given while the
// input is still open; output that cannot be written.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/cli/calc_process.h"

namespace tarvello::test {
namespace {

TEST(BatchTest, AnswersEveryKindOfLineInOrder)
{
    using namespace std::string_literals;
    const TempDir work;
    CalcOptions options;
    options.workDir = work.path();
    options.input =
        "1\t1000\t6\t12\t12\n"
        "4\t1000\t1100\t6\t12\n"
        "13\t1000\t100\t6\t12\n"
        "7\t10000\t99\t12\t12\n"
        "1\t1000\t\t12\t12\n"
        "1\t1000\t6\t12.5\t12\n"
        "5\t10000\t0\t12\t12\n"
        "1\t 1000 \t6\t12\t12\r\n"
        "\n"
        "\r\n"
        "1\t1000\t6\t12\n"
        "1\t1000\t6\t12\t12\t\n"
        "18\t1000\t6\t12\t12\n"
        "14\t100000\t6\t360\t1\n"
        "15\t1200\t90\t12\t12\n"
        "16\t100\t100\t12\t12\n"
        "17\t1000\t86.07\t\t12\n"
        "1\t1000\t6\t12\0\t12\n"s
        "1\t1000\t6\t12\t12";  // no line feed after the last line
    const CalcRun run = RunCalc({"--decimal", ".", "--thousands", ",", "--batch"}, options);
    EXPECT_EQ(run.out,
              "OK\t1,061.68\n"
              "OK\t        20\n"
              "OK\t11\n"
              "REFUSED\tYour loan payments are too small to achieve amortization\n"
              "INCOMPLETE\tData entries incomplete!\n"
              "FAILED\t'12.5' is not a valid integer value.\n"
              "FAILED\tInvalid floating point operation.\n"
              "OK\t1,061.68\n"
              "USAGE\tempty line\n"
              "USAGE\tempty line\n"
              "USAGE\texpected CODE and four texts separated by tabs, found 3 texts\n"
              "USAGE\texpected CODE and four texts separated by tabs, found more\n"
              "USAGE\tunknown code '18' (codes are 1 to 13, 15 to 17)\n"
              "USAGE\tthe mortgage (code 14) is not available in batch mode\n"
              "OK\t-19.018206\n"
              "REFUSED\tNo interest rate gives this final value\n"
              "INCOMPLETE\tData entries incomplete!\n"
              "USAGE\tthe line holds a NUL character\n"
              "OK\t1,061.68\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(std::filesystem::exists(work.path() / "MORTGAGE.TXT"));
}

// Control characters, line separators of other conventions (CR, VT, FF, NEL, U+2028),
// invalid UTF-8 and the backslash come back as \xHH: one answer stays one line.
TEST(BatchTest, QuotesEveryByteOutsidePrintableAsciiInAnswers)
{
    CalcOptions options;
    options.input =
        "1\t1\r2\v3\f4\t6\t12\t12\n"
        "1\t1\xc2\x85\xe2\x80\xa8\xff\\\t6\t12\t12\n"
        "\x1b[2J\t1000\t6\t12\t12\n";
    const CalcRun run = RunCalc({"--decimal", ".", "--batch"}, options);
    EXPECT_EQ(run.out,
              "FAILED\t'1\\x0D2\\x0B3\\x0C4' is not a valid floating point value.\n"
              "FAILED\t'1\\xC2\\x85\\xE2\\x80\\xA8\\xFF\\x5C' is not a valid floating point "
              "value.\n"
              "USAGE\tunknown code '\\x1B[2J' (codes are 1 to 13, 15 to 17)\n");
    EXPECT_EQ(run.status, 0);
}

TEST(BatchTest, UsesTheSeparatorsOfTheOptionsAndOfTheLocale)
{
    CalcOptions options;
    options.input = "1\t1000,5\t6\t12\t12\n1\t1000.5\t6\t12\t12\n";
    CalcRun run = RunCalc({"--decimal", ",", "--thousands", " ", "--batch"}, options);
    EXPECT_EQ(run.out, "OK\t1 062,21\nFAILED\t'1000.5' is not a valid floating point value.\n");

    options.locale = "de_DE.UTF-8";
    run = RunCalc({"--batch"}, options);
    EXPECT_EQ(run.out, "OK\t1.062,21\nFAILED\t'1000.5' is not a valid floating point value.\n");
}

TEST(BatchTest, AnswersEmptyInputWithNothing)
{
    const CalcRun run = RunCalc({"--batch"});
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 0);
}

// Lines of every length, so that lines straddle the boundaries of the read blocks at
// every offset; each template's answer does not depend on its leading blanks.
TEST(BatchTest, KeepsOrderAndContentAcrossManyReadBlocks)
{
    struct Template {
        const char* code;
        const char* rest;
        const char* answer;
    };
    const Template templates[] = {
        {"1", "1000\t6\t12\t12", "OK\t1,061.68"},
        {"7", "10000\t99\t12\t12", "REFUSED\tYour loan payments are too small to achieve amortization"},
        {"8", "100\t6\t12\t12", "OK\t1,233.56"},
        {"3", "1000\t1100\t12\t12", "OK\t9.568969"},
        {"9", "1000\t6\t\t12", "INCOMPLETE\tData entries incomplete!"},
    };
    constexpr int kLines = 40000;
    std::string input, expected;
    for (int i = 0; i < kLines; ++i) {
        const Template& t = templates[i % 5];
        input.append(t.code).append("\t").append(i * 7 % 613, ' ').append(t.rest);
        input.append(i % 3 == 0 ? "\r\n" : "\n");
        expected.append(t.answer).append("\n");
    }
    CalcOptions options;
    options.input = input;
    const CalcRun run = RunCalc({"--decimal", ".", "--thousands", ",", "--batch"}, options);
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.out.size(), expected.size());
    EXPECT_TRUE(run.out == expected);
}

TEST(BatchTest, AnswersAnOverlongLineWithUsageAndCarriesOn)
{
    constexpr std::size_t kLimit = 64 * 1024;
    const std::string tail = "1000\t6\t12\t12";
    // Leading blanks are skipped, so a line at the limit is an ordinary request.
    const auto lineOf = [&tail](std::size_t length) {
        return "1\t" + std::string(length - 2 - tail.size(), ' ') + tail;
    };
    CalcOptions options;
    // A CR before the line feed is no part of the line.
    options.input = lineOf(kLimit) + "\r\n" + lineOf(kLimit + 1) + "\r\n" + lineOf(kLimit) +
                    "\n" + lineOf(kLimit + 1) + "\n" +
                    "1\t1000\t6\t12\t12\n" + lineOf(5 * kLimit) + "\r\n" + lineOf(3 * kLimit);
    const CalcRun run = RunCalc({"--decimal", ".", "--thousands", ",", "--batch"}, options);
    EXPECT_EQ(run.out,
              "OK\t1,061.68\n"
              "USAGE\tline longer than 65536 bytes\n"
              "OK\t1,061.68\n"
              "USAGE\tline longer than 65536 bytes\n"
              "OK\t1,061.68\n"
              "USAGE\tline longer than 65536 bytes\n"
              "USAGE\tline longer than 65536 bytes\n");
    EXPECT_EQ(run.status, 0);
}

// A program that feeds requests through a pipe one at a time and waits for each answer
// gets it before it sends the next line or closes the pipe.
TEST(BatchTest, AnswersEachLineBeforeTheNextArrives)
{
    ::signal(SIGPIPE, SIG_IGN);  // a failed write shows up as a failed expectation
    int toCalc[2], fromCalc[2];
    ASSERT_EQ(::pipe(toCalc), 0);
    ASSERT_EQ(::pipe(fromCalc), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(toCalc[0], 0);
        ::dup2(fromCalc[1], 1);
        ::close(toCalc[1]);
        ::close(fromCalc[0]);
        ::execl(TARVELLO_CALC, TARVELLO_CALC, "--decimal", ".", "--thousands", ",", "--batch",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(toCalc[0]);
    ::close(fromCalc[1]);

    const auto ask = [&](const std::string& line) {
        if (::write(toCalc[1], line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            return std::string("(write failed)");
        std::string answer;
        char c;
        pollfd ready{fromCalc[0], POLLIN, 0};
        while (::poll(&ready, 1, 10000) == 1 && ::read(fromCalc[0], &c, 1) == 1) {
            answer.push_back(c);
            if (c == '\n')
                return answer;
        }
        return answer + "(no answer)";
    };
    EXPECT_EQ(ask("1\t1000\t6\t12\t12\n"), "OK\t1,061.68\n");
    EXPECT_EQ(ask("13\t1000\t100\t6\t12\n"), "OK\t11\n");

    ::close(toCalc[1]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(fromCalc[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(BatchTest, ReportsOutputThatCannotBeWritten)
{
    CalcOptions options;
    options.input = "1\t1000\t6\t12\t12\n";
    options.stdoutPath = "/dev/full";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--batch"}, {"1", "1000", "6", "12", "12"}}) {
        const CalcRun run = RunCalc(args, options);
        EXPECT_EQ(run.err, "tarvello-calc: cannot write standard output: No space left on device\n");
        EXPECT_EQ(run.status, 2);
    }
}

} // namespace
} // namespace tarvello::test
