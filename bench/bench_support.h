#pragma once
// What the engine's schedule benchmarks share: the longest terms the entry checks
// allow, a sink that only counts, peak memory measured in a child process, and a
// temporary directory to write the files into.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/atomic_file.h"
#include "engine/mortgage.h"

namespace bench {

// 500000 months with two repayments a month: a million periods.
inline const tarvello::MortgageTerms kLongestTerms{100000, 6, tarvello::kLongestMortgageTermMonths, 2};

// Drops the bytes, counting them.
class DiscardingSink : public tarvello::ByteSink {
public:
    void Write(const char* data, std::size_t size) override
    {
        benchmark::DoNotOptimize(data);
        bytes += size;
    }
    std::size_t bytes = 0;
};

// The peak memory of work, in KiB, run in a child process so that nothing else the
// benchmarks hold counts; -1 when the child could not run or did not finish.
template <typename Work>
long PeakMemoryKiB(Work work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || status != 0)
        return -1;
    return usage.ru_maxrss;
}

// A new directory in the system's temporary folder, made the current one for the
// benchmark's files; on leaving, the previous one is current again and the directory
// is removed with everything in it.
class ScratchDirectory {
public:
    explicit ScratchDirectory(const char* prefix)
    {
        std::error_code error;
        const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
        if (error) {
            std::fprintf(stderr, "temporary directory: %s\n", error.message().c_str());
            return;
        }
        path_ = (temporary / (std::string(prefix) + "-XXXXXX")).string();
        previous_ = std::filesystem::current_path(error);
        if (::mkdtemp(path_.data()) == nullptr) {
            std::perror("temporary directory");
            return;
        }
        made_ = true;
        if (::chdir(path_.c_str()) != 0) {
            std::perror("temporary directory");
            return;
        }
        entered_ = true;
    }
    ~ScratchDirectory()
    {
        std::error_code error;
        if (entered_)
            std::filesystem::current_path(previous_, error);
        if (made_)
            std::filesystem::remove_all(path_, error);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    // False when the directory could not be made or entered (the reason is printed).
    bool Entered() const { return entered_; }

private:
    std::string path_;
    std::filesystem::path previous_;
    bool made_ = false;
    bool entered_ = false;
};

} // namespace bench
