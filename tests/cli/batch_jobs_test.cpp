// tarvello-calc --batch on several worker threads: the same answers in the same order
// as on one; answers before a slow request go out while it is worked on; SIGINT and
// SIGTERM write the answers that are ready and end the process as the signal does.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/cli/calc_process.h"

namespace tarvello::test {
namespace {

// A few thousand lines of every kind: requests of every code that compute, fail,
// refuse or lack an entry, lines that are no request, overlong lines, CR LF ends and
// bytes that the answers quote.
std::string MixedInput()
{
    const char* const requests[] = {
        "1\t1000\t6\t12\t12",      "2\t1000\t6\t4\t60",         "3\t1000\t1100\t12\t12",
        "4\t1000\t1500\t6\t12",    "5\t10000\t12\t360\t12",     "6\t500\t12\t24\t12",
        "7\t10000\t500\t12\t12",   "7\t10000\t99\t12\t12",      "8\t100\t6\t720\t12",
        "9\t1000\t6\t12\t12",      "10\t100\t1000\t6\t12",      "11\t100\t6\t480\t12",
        "12\t1000\t6\t600\t12",    "13\t1000\t100\t6\t12",      "13\t1000\t1\t6\t12",
        "8\t100\t1e300\t1000\t1",  "9\t1000\t6\t12\t0",         "12\t1000\tsix\t12\t12",
        "11\t100\t6\t\t12",        "5\t1e400\t6\t12\t12",       "8\t1,000\t6\t12\t12",
        "1\t10\xff\t6\t12\t12",    "",                          "14\t100000\t6\t360\t1",
        "15\t1\t2\t3\t4",          "1\t2\t3",                   "1\t2\t3\t4\t5\t6",
    };
    std::string input;
    std::uint32_t seed = 99;
    for (int i = 0; i < 4000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const std::size_t pick = (seed >> 8) % (std::size(requests) + 2);
        if (pick == std::size(requests))
            input.append(70000, '7');  // longer than a line may be
        else if (pick == std::size(requests) + 1)
            input.append("1\t2\0\t3\t4", 9);  // a NUL inside
        else
            input.append(requests[pick]);
        input.append(i % 7 == 0 ? "\r\n" : "\n");
    }
    return input;
}

TEST(BatchJobsTest, AnyNumberOfJobsGivesTheSameAnswersInOrder)
{
    CalcOptions options;
    options.input = MixedInput();
    const CalcRun one = RunCalc({"--decimal", ".", "--thousands", ",", "--batch", "--jobs", "1"},
                                options);
    ASSERT_EQ(one.status, 0);
    EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 4000);
    for (const char* status : {"OK\t", "REFUSED\t", "INCOMPLETE\t", "FAILED\t", "USAGE\t"})
        EXPECT_NE(one.out.find(status), std::string::npos) << status;
    for (const char* jobs : {"2", "4", "7"}) {
        SCOPED_TRACE(std::string("--jobs ") + jobs);
        const CalcRun many = RunCalc(
            {"--decimal", ".", "--thousands", ",", "--batch", "--jobs", jobs}, options);
        EXPECT_EQ(many.status, 0);
        EXPECT_TRUE(many.out == one.out);
    }
}

// A line of code 8 whose loop runs two billion passes: several seconds of work.
const std::string kSlowLine = "8\t100\t0.0001\t2000000000\t12\n";

std::string FastLines(int count, std::string& answers)
{
    std::string lines;
    for (int i = 0; i < count; ++i) {
        lines += i % 2 ? "1\t1000\t6\t12\t12\n" : "8\t100\t6\t12\t12\n";
        answers += i % 2 ? "OK\t1,061.68\n" : "OK\t1,233.56\n";
    }
    return lines;
}

// Waits until the file holds at least as many bytes as `expected`.
bool WaitForContent(const std::string& path, const std::string& expected)
{
    return WaitUntil([&] { return ReadFile(path).size() >= expected.size(); });
}

// A line whose loop takes a while comes out in its place, between the answers before
// and after it, which the other workers computed meanwhile.
TEST(BatchJobsTest, KeepsTheOrderAroundASlowLine)
{
    std::string before;
    std::string after;
    CalcOptions options;
    options.input = FastLines(3000, before) + "8\t100\t0.0001\t100000000\t12\n" +
                    FastLines(3000, after);
    const CalcRun run =
        RunCalc({"--decimal", ".", "--thousands", ",", "--batch", "--jobs", "4"}, options);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out == before + "OK\t4,991,112,673,027.92\n" + after);
}

// Where the program has read its standard input to, from /proc.
long InputPosition(int pid)
{
    const std::string info = ReadFile("/proc/" + std::to_string(pid) + "/fdinfo/0");
    const std::size_t at = info.find("pos:");
    return at == std::string::npos ? -1 : std::stol(info.substr(at + 4));
}

// Long lines whose answers quote every byte four times over, with 256 workers and an
// output no one reads for a while: the answers waiting for it stay within the
// pipeline's budget (64 MB) rather than filling every block (about 300 MB here).
TEST(BatchJobsTest, KeepsMemoryBoundedWithLongAnswersAndManyJobs)
{
    constexpr int kLines = 800;
    const std::string line = "1\t" + std::string(65000, '\xff') + "\t6\t12\t12\n";
    CalcOptions options;
    options.input.reserve(line.size() * kLines);
    for (int i = 0; i < kLines; ++i)
        options.input += line;
    int out[2];
    ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
    options.stdoutFd = out[1];
    CalcProcess calc({"--batch", "--jobs", "256"}, options);
    ::close(out[1]);

    // Until the batch has read everything or reads no further: its blocks are full and
    // every thread waits (for room, or on the output no one reads).
    ASSERT_TRUE(WaitUntil([&] {
        return InputPosition(calc.pid()) == static_cast<long>(options.input.size()) ||
               ProcessWaits(calc.pid());
    })) << "the batch neither read its input nor came to wait";

    std::string answers;
    std::vector<char> buffer(1 << 20);
    int answerCount = 0;
    for (ssize_t got; (got = ::read(out[0], buffer.data(), buffer.size())) > 0;) {
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] == '\n')
                ++answerCount;
        }
        if (answers.size() < 64)
            answers.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    const CalcRun run = calc.Finish();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(answerCount, kLines);
    EXPECT_EQ(answers.rfind("FAILED\t'\\xFF\\xFF", 0), 0u) << answers.substr(0, 64);
    EXPECT_LT(run.peakMemoryKiB, 160 * 1024) << "peak " << run.peakMemoryKiB / 1024 << " MiB";
}

class BatchSignalTest : public testing::TestWithParam<int> {};

// The answers before a slow line go out while it is worked on, the ones after it wait
// for it; a signal then writes what is ready and ends the process as it would.
TEST_P(BatchSignalTest, WritesTheAnswersBeforeASlowLineAndEndsAsTheSignalDoes)
{
    const int signal = GetParam();
    const TempDir work;
    std::string before;
    std::string after;
    CalcOptions options;
    options.input = FastLines(5000, before) + kSlowLine + FastLines(5000, after);
    options.stdoutPath = (work.path() / "answers").string();

    CalcProcess calc({"--decimal", ".", "--thousands", ",", "--batch", "--jobs", "4"}, options);
    const bool answered = WaitForContent(options.stdoutPath, before);
    ::kill(calc.pid(), signal);
    const CalcRun run = calc.Finish();
    EXPECT_TRUE(answered) << "the answers before the slow line did not come";
    EXPECT_EQ(run.status, -signal);
    EXPECT_TRUE(ReadFile(options.stdoutPath) == before)
        << ReadFile(options.stdoutPath).size() << " bytes instead of " << before.size();
}

INSTANTIATE_TEST_SUITE_P(Signals, BatchSignalTest, testing::Values(SIGINT, SIGTERM),
                         [](const testing::TestParamInfo<int>& signal) {
                             return signal.param == SIGINT ? "SIGINT" : "SIGTERM";
                         });

} // namespace
} // namespace tarvello::test
