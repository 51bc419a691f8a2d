#pragma once
// Runs the built tarvello-calc as a user would and collects what it did.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvello::test {

struct CalcRun {
    std::string out;        // standard output
    std::string err;        // standard error
    int status = -1;        // exit status, or -signal when killed
    long peakMemoryKiB = 0;  // the process's peak resident memory
};

// A descriptor of the test's, or one of these, in place of a standard stream's file.
inline constexpr int kStreamFile = -2;    // the stream's file (input, stdoutPath, ...)
inline constexpr int kStreamClosed = -1;  // closed when the program starts

struct CalcOptions {
    std::string input;              // standard input
    std::filesystem::path workDir;  // current directory; the caller's when empty
    std::string locale = "C";       // LC_ALL; the other locale variables are cleared
    std::string stdoutPath;         // a file to write standard output to (e.g. /dev/full)
    // Descriptors the program gets as standard input, output and error instead (made
    // with O_CLOEXEC, so that the program holds no other copy of a pipe's end).
    int stdinFd = kStreamFile;
    int stdoutFd = kStreamFile;
    int stderrFd = kStreamFile;
};

// A fresh empty folder, removed with everything in it at the end of its scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

CalcRun RunCalc(const std::vector<std::string>& args, const CalcOptions& options = {});

// A tarvello-calc started and not yet finished, for tests that act while it runs.
class CalcProcess {
public:
    CalcProcess(const std::vector<std::string>& args, const CalcOptions& options = {});
    ~CalcProcess();  // kills and waits for the process if Finish was not called
    CalcProcess(const CalcProcess&) = delete;
    CalcProcess& operator=(const CalcProcess&) = delete;

    int pid() const { return pid_; }
    CalcRun Finish();  // waits for the process to end

private:
    int pid_ = -1;
    std::string stdoutPath_;
    TempDir streams_;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& content);

// Asks `done` again and again until it holds, and true then; false once `limit` has
// passed, a bound that only a hung program reaches. The tests wait on what they need
// to see (a file's content, a process's state), never for a while.
bool WaitUntil(const std::function<bool()>& done,
               std::chrono::seconds limit = std::chrono::seconds(60));

// True when every thread of the process is asleep (waiting on a pipe, a lock or a
// signal) and stayed asleep between two looks at all of them: none of them ran in
// between, so the process waits on something outside it and does no work meanwhile.
// False for a process that has ended.
bool ProcessWaits(int pid);

// The size of a file the process has open in the directory (the report being written,
// with or without a name); empty when it has none open or has ended.
std::optional<std::uintmax_t> OpenFileSizeIn(int pid, const std::filesystem::path& directory);

} // namespace tarvello::test
