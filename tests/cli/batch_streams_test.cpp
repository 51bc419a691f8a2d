// tarvello-calc --batch with the standard streams a caller may hand over: closed ones,
// a non-blocking input, and SIGINT and SIGTERM ending the batch promptly whatever it
// waits on (input, output or a slow line).

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/calc_process.h"

namespace tarvello::test {
namespace {

const std::vector<std::string> kBatch = {"--decimal", ".", "--thousands", ",", "--batch",
                                         "--jobs", "4"};
const std::string kRequest = "1\t1000\t6\t12\t12\n";
const std::string kAnswer = "OK\t1,061.68\n";

// Both ends close when the test's scope ends; made close-on-exec so the program gets
// only the end it is given.
struct Pipe {
    Pipe()
    {
        if (::pipe2(fds, O_CLOEXEC) != 0)
            fds[0] = fds[1] = -1;
    }
    ~Pipe()
    {
        CloseRead();
        CloseWrite();
    }
    void CloseRead()
    {
        if (fds[0] >= 0)
            ::close(fds[0]);
        fds[0] = -1;
    }
    void CloseWrite()
    {
        if (fds[1] >= 0)
            ::close(fds[1]);
        fds[1] = -1;
    }
    int read() const { return fds[0]; }
    int write() const { return fds[1]; }
    int fds[2];
};

bool WriteString(int fd, const std::string& text)
{
    return ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

// A run that would hang is killed after a while, so it fails rather than stalls.
CalcRun RunWithin(CalcProcess& calc, std::chrono::seconds limit)
{
    std::thread guard;
    const int pid = calc.pid();
    bool finished = false;
    std::mutex mutex;
    std::condition_variable ended;
    guard = std::thread([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!ended.wait_for(lock, limit, [&] { return finished; }))
            ::kill(pid, SIGKILL);
    });
    CalcRun run = calc.Finish();
    {
        std::lock_guard<std::mutex> lock(mutex);
        finished = true;
    }
    ended.notify_all();
    guard.join();
    return run;
}

struct ClosedStreamCase {
    const char* name;
    int stream;
    int status;
    const char* out;
    const char* err;
};

class ClosedStreamTest : public testing::TestWithParam<ClosedStreamCase> {};

// A closed stream is reported as such when it is used, and nothing of the program's
// own takes its place: a closed input used to make the batch read its own signal pipe.
TEST_P(ClosedStreamTest, IsReportedWhereItIsUsedAndNeverHangsTheBatch)
{
    const ClosedStreamCase& c = GetParam();
    CalcOptions options;
    options.input = kRequest;
    (c.stream == 0 ? options.stdinFd : c.stream == 1 ? options.stdoutFd : options.stderrFd) =
        kStreamClosed;
    CalcProcess calc(kBatch, options);
    const CalcRun run = RunWithin(calc, std::chrono::seconds(20));
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, ClosedStreamTest,
    testing::Values(
        ClosedStreamCase{"Input", 0, 2, "",
                         "tarvello-calc: cannot read standard input: Bad file descriptor\n"},
        ClosedStreamCase{"Output", 1, 2, "",
                         "tarvello-calc: cannot write standard output: Bad file descriptor\n"},
        ClosedStreamCase{"Error", 2, 0, "OK\t1,061.68\n", ""}),
    [](const testing::TestParamInfo<ClosedStreamCase>& c) { return c.param.name; });

// A caller's non-blocking pipe is waited on: each line is answered when it comes.
TEST(BatchStreamsTest, WaitsOnANonBlockingInput)
{
    Pipe in;
    ASSERT_GE(in.read(), 0);
    ASSERT_EQ(::fcntl(in.read(), F_SETFL, ::fcntl(in.read(), F_GETFL) | O_NONBLOCK), 0);
    const TempDir work;
    CalcOptions options;
    options.stdinFd = in.read();
    options.stdoutPath = (work.path() / "answers").string();
    CalcProcess calc(kBatch, options);
    in.CloseRead();

    std::string expected;
    for (int i = 0; i < 3; ++i) {
        // The program is waiting on the empty input before each line comes.
        ASSERT_TRUE(WaitUntil([&] { return ProcessWaits(calc.pid()); }))
            << "the batch did not come to wait on its input";
        ASSERT_TRUE(WriteString(in.write(), kRequest));
        expected += kAnswer;
        EXPECT_TRUE(WaitUntil([&] { return ReadFile(options.stdoutPath) == expected; }))
            << ReadFile(options.stdoutPath);
    }
    in.CloseWrite();
    const CalcRun run = RunWithin(calc, std::chrono::seconds(20));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadFile(options.stdoutPath), expected);
}

enum class Waiting { OnInput, OnOutput, OnASlowLine };

struct SignalCase {
    int signal;
    Waiting waiting;
};

std::string SignalCaseName(const testing::TestParamInfo<SignalCase>& info)
{
    static const char* const kWaiting[] = {"OnInput", "OnOutput", "OnASlowLine"};
    return std::string(info.param.signal == SIGINT ? "SIGINT" : "SIGTERM") +
           kWaiting[static_cast<int>(info.param.waiting)];
}

class BatchSignalEndTest : public testing::TestWithParam<SignalCase> {};

// Starts a batch that is then waiting as the case says, and returns once it is.
// `in` and `out` are the pipes it may need; the answers go to `answers` otherwise.
std::unique_ptr<CalcProcess> StartWaiting(Waiting waiting, Pipe& in, Pipe& out,
                                          const std::string& answers)
{
    CalcOptions options;
    options.stdoutPath = answers;
    switch (waiting) {
    case Waiting::OnInput: {
        options.stdinFd = in.read();
        auto calc = std::make_unique<CalcProcess>(kBatch, options);
        in.CloseRead();
        // Answered: the batch is running and waits for the next line.
        if (!WriteString(in.write(), kRequest) ||
            !WaitUntil([&] { return ReadFile(answers) == kAnswer; }))
            return nullptr;
        return calc;
    }
    case Waiting::OnOutput: {
        // A pipe no one reads, as small as it can be, full of answers.
        const int size = ::fcntl(out.read(), F_SETPIPE_SZ, 4096);
        for (int i = 0; i < 2000; ++i)
            options.input += kRequest;
        options.stdoutFd = out.write();
        auto calc = std::make_unique<CalcProcess>(kBatch, options);
        out.CloseWrite();
        const bool full = WaitUntil([&] {
            int queued = 0;
            // Full as far as whole answers go.
            return ::ioctl(out.read(), FIONREAD, &queued) == 0 &&
                   static_cast<std::size_t>(queued) + kAnswer.size() > static_cast<std::size_t>(size);
        });
        return full ? std::move(calc) : nullptr;
    }
    case Waiting::OnASlowLine:
        break;
    }
    // A compounding loop of two billion passes, after a few answers that come first.
    for (int i = 0; i < 5; ++i)
        options.input += kRequest;
    options.input += "8\t100\t0.0001\t2000000000\t12\n" + kRequest;
    auto calc = std::make_unique<CalcProcess>(kBatch, options);
    if (!WaitUntil([&] { return ReadFile(answers).size() == 5 * kAnswer.size(); }))
        return nullptr;
    return calc;
}

// Twenty times over, as a signal that races with the batch's own threads must end it
// every time: the answers ready are written and the process ends by the signal,
// whatever the batch waits on. It ends at once; the test gives it 10 s, a bound only a
// hung batch reaches (it is killed then and fails the test).
TEST_P(BatchSignalEndTest, EndsTheBatchWhateverItWaitsOn)
{
    const SignalCase& c = GetParam();
    const TempDir work;
    const std::string answers = (work.path() / "answers").string();
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        Pipe in, out;
        ASSERT_GE(in.read(), 0);
        ASSERT_GE(out.read(), 0);
        std::unique_ptr<CalcProcess> calc = StartWaiting(c.waiting, in, out, answers);
        ASSERT_NE(calc, nullptr) << "the batch did not get to the point of waiting";
        ASSERT_EQ(::kill(calc->pid(), c.signal), 0);
        const CalcRun ended = RunWithin(*calc, std::chrono::seconds(10));
        EXPECT_EQ(ended.status, -c.signal) << "-9 is a batch that was still running 10 s later";
        // Whole answers only, also in a pipe that was full when the signal came.
        std::string written;
        if (c.waiting == Waiting::OnOutput) {
            out.CloseWrite();
            char buffer[4096];
            ssize_t got;
            while ((got = ::read(out.read(), buffer, sizeof buffer)) > 0)
                written.append(buffer, static_cast<std::size_t>(got));
        } else {
            written = ReadFile(answers);
        }
        EXPECT_EQ(written.size() % kAnswer.size(), 0u) << "a partial answer";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Signals, BatchSignalEndTest,
    testing::Values(SignalCase{SIGINT, Waiting::OnInput}, SignalCase{SIGTERM, Waiting::OnInput},
                    SignalCase{SIGINT, Waiting::OnOutput}, SignalCase{SIGTERM, Waiting::OnOutput},
                    SignalCase{SIGINT, Waiting::OnASlowLine},
                    SignalCase{SIGTERM, Waiting::OnASlowLine}),
    SignalCaseName);

} // namespace
} // namespace tarvello::test
