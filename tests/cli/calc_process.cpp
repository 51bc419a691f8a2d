/*
 * Runs the calculator as a child process whose standard streams are files in a private temporary
 * folder, or descriptors given by the test, and reads those files back once the child has ended.
 * The CalcProcess constructor writes the input, prepares environment and arguments and forks;
 * Finish waits for the child and collects its results. A pid_ above zero means that a child is
 * still to be waited for, and tells the destructor to kill it. ProcessWaits and OpenFileSizeIn
 * look at a running child from outside, through /proc, and WaitUntil repeats whatever look a test
 * gives it.
 */
#include "tests/cli/calc_process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tarvello::test {

namespace fs = std::filesystem;

TempDir::TempDir()
{
    // mkdtemp writes the chosen name over the six X's, so it needs a writable string, and the
    // pattern holds the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "tarvello-cli-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir()
{
    // With an error code, a failed removal is reported instead of thrown; an exception leaving a
    // destructor would end the test program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string ReadFile(const fs::path& path)
{
    // A file that cannot be opened reads as an empty string. ThreadStates relies on this when a
    // thread ends between being listed and being read.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteFile(const fs::path& path, const std::string& content)
{
    // The temporary stream closes at the end of the statement, so the constructor's input file is
    // complete before the child opens it.
    std::ofstream(path, std::ios::binary) << content;
}

CalcProcess::CalcProcess(const std::vector<std::string>& args, const CalcOptions& options)
{
    const fs::path in = streams_.path() / "in", out = streams_.path() / "out",
                   err = streams_.path() / "err";
    WriteFile(in, options.input);
    stdoutPath_ = options.stdoutPath;
    const std::string outPath = options.stdoutPath.empty() ? out.string() : options.stdoutPath;

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        if (entry.rfind("LC_", 0) != 0 && entry.rfind("LANG", 0) != 0 &&
            entry.rfind("LOCPATH=", 0) != 0)
            env.emplace_back(entry);
    }
    env.push_back("LC_ALL=" + options.locale);
    // The C library's locales made for the tests (tests/cli/CMakeLists.txt).
    if (fs::is_directory(TARVELLO_TEST_LOCALE_DIR))
        env.push_back(std::string("LOCPATH=") + TARVELLO_TEST_LOCALE_DIR);

    std::vector<char*> argv{const_cast<char*>(TARVELLO_CALC)};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // Pointers are taken only once env has stopped growing, since a later push_back could move the
    // strings and leave the pointers dangling.
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        const auto openStream = [](int given, const char* path, int flags) {
            return given == kStreamFile ? ::open(path, flags, 0644) : given;
        };
        const int fds[3] = {
            openStream(options.stdinFd, in.c_str(), O_RDONLY),
            openStream(options.stdoutFd, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC),
            openStream(options.stderrFd, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC)};
        for (int stream = 0; stream < 3; ++stream) {
            if (fds[stream] == kStreamClosed)
                continue;
            if (fds[stream] < 0 || ::dup2(fds[stream], stream) < 0)
                ::_exit(126);
        }
        // Closing comes after copying because the number to be closed may be the source of another
        // stream, as with stdin closed and stdoutFd 0.
        for (int stream = 0; stream < 3; ++stream) {
            if (fds[stream] == kStreamClosed)
                ::close(stream);
        }
        // The streams are already open, so a relative stdoutPath is resolved from the caller's
        // directory and not from workDir.
        if (!options.workDir.empty() && ::chdir(options.workDir.c_str()) != 0)
            ::_exit(126);
        // The signals' default actions, whatever the test runner set.
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            std::signal(signal, SIG_DFL);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    pid_ = pid;
}

CalcProcess::~CalcProcess()
{
    // kill with -1 would signal every process the user may signal, so the value left by Finish
    // must not reach it.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

CalcRun CalcProcess::Finish()
{
    int waitStatus = 0;
    struct rusage usage {};
    while (::wait4(pid_, &waitStatus, 0, &usage) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("wait4 failed");
    }
    // The child's number may now go to a new process, which the destructor would otherwise kill.
    pid_ = -1;
    CalcRun run;
    run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -WTERMSIG(waitStatus);
    run.peakMemoryKiB = usage.ru_maxrss;
    // A given path is not read back: /dev/full, for one, yields zero bytes without end.
    if (stdoutPath_.empty())
        run.out = ReadFile(streams_.path() / "out");
    run.err = ReadFile(streams_.path() / "err");
    return run;
}

CalcRun RunCalc(const std::vector<std::string>& args, const CalcOptions& options)
{
    return CalcProcess(args, options).Finish();
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // A short pause between looks, so that the program gets the processor.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

namespace {

// Each thread's state letter and count of context switches, from /proc; empty when the
// process has ended.
std::map<std::string, std::pair<char, long>> ThreadStates(int pid)
{
    std::map<std::string, std::pair<char, long>> states;
    std::error_code error;
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const fs::directory_entry& task : fs::directory_iterator(tasks, error)) {
        const std::string status = ReadFile(task.path() / "status");
        // The line feed at the start of each name ties it to the start of a line; without it the
        // voluntary count would also match inside "nonvoluntary_ctxt_switches". The result runs on
        // to the end of the file, so callers take just the first letter or the leading digits.
        auto field = [&status](const char* name) {
            const std::size_t at = status.find(name);
            return at == std::string::npos ? std::string()
                                           : status.substr(at + std::strlen(name));
        };
        const std::string state = field("\nState:\t");
        long switches = 0;
        for (const char* name : {"\nvoluntary_ctxt_switches:\t", "\nnonvoluntary_ctxt_switches:\t"})
            switches += std::atol(field(name).c_str());
        // A thread asleep on a timer (waiting for a full pipe to drain, which no event
        // tells) wakes to look again and again: it waits all the same, so its switches
        // do not count. 35 and 230 are nanosleep and clock_nanosleep on x86-64.
        const long call = std::atol(ReadFile(task.path() / "syscall").c_str());
        if (call == 35 || call == 230)
            switches = -1;
        states[task.path().filename().string()] = {state.empty() ? '?' : state[0], switches};
    }
    return states;
}

bool AllAsleep(const std::map<std::string, std::pair<char, long>>& states)
{
    for (const auto& state : states)
        if (state.second.first != 'S')
            return false;
    // A process without threads has none awake either, so the empty map needs its own refusal.
    return !states.empty();
}

} // namespace

bool ProcessWaits(int pid)
{
    const auto first = ThreadStates(pid);
    if (!AllAsleep(first))
        return false;
    // A thread that ran between the two looks has switched in and out again.
    const auto second = ThreadStates(pid);
    // Comparing whole maps also catches a thread that started or ended between the looks, because
    // the thread numbers are the keys.
    return AllAsleep(second) && second == first;
}

std::optional<std::uintmax_t> OpenFileSizeIn(int pid, const fs::path& directory)
{
    std::error_code error;
    // The links in /proc show resolved paths, so a directory reached through a symbolic link must
    // be resolved before comparing.
    const fs::path canonical = fs::canonical(directory, error);
    for (const fs::directory_entry& fd :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        const fs::path target = fs::read_symlink(fd.path(), error);
        struct stat info {};
        // stat goes through the /proc link to the open file itself and so works for a file that
        // has no name any more.
        if (!error && target.parent_path() == canonical && ::stat(fd.path().c_str(), &info) == 0)
            return static_cast<std::uintmax_t>(info.st_size);
    }
    return std::nullopt;
}

} // namespace tarvello::test
