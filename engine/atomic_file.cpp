#include "atomic_file.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <string>
#include <system_error>

#include "failures.h"

namespace tarvello {

namespace {

// Temporary names are the file's name, a dot and six letters or digits: "NAME.xxxxxx".
constexpr char kTemporaryNameLetters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kTemporaryNameLetterCount = sizeof kTemporaryNameLetters - 1;
constexpr int kTemporarySuffixLength = 6;
// Tries before giving up when every name drawn is taken.
constexpr int kTemporaryNameAttempts = 100;
// Mode of a new file before the umask, as for any file a program creates.
constexpr mode_t kNewFileMode = 0666;

[[noreturn]] void FailToWrite(const std::string& name, int error)
{
    throw FileFailure("Cannot write " + name + ": " + std::generic_category().message(error));
}

// Draws temporary names; different in every process and every call.
class TemporaryNames {
public:
    TemporaryNames()
    {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        static std::atomic<std::uint64_t> calls{0};
        seed_ = static_cast<std::uint64_t>(now.tv_nsec) ^
                (static_cast<std::uint64_t>(now.tv_sec) << 30) ^
                (static_cast<std::uint64_t>(::getpid()) << 16) ^ (calls++ << 48);
    }

    std::string Next(const std::string& name)
    {
        std::string temporary = name + '.';
        for (int i = 0; i < kTemporarySuffixLength; ++i) {
            seed_ = seed_ * 6364136223846793005u + 1442695040888963407u;
            temporary += kTemporaryNameLetters[(seed_ >> 33) % kTemporaryNameLetterCount];
        }
        return temporary;
    }

private:
    std::uint64_t seed_;
};

// The new file: written beside the old one under a temporary name, and put in its
// place by Commit. Until then the earlier file stays exactly as it was; on any failure
// the new file is removed.
class ReplacementFile : public ByteSink {
public:
    explicit ReplacementFile(std::string name) : name_(std::move(name))
    {
        OpenNamed();
    }

    ~ReplacementFile() override
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!temporaryName_.empty())
            ::unlink(temporaryName_.c_str());
    }

    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    void Write(const char* data, std::size_t size) override
    {
        while (size > 0) {
            const ssize_t written = ::write(fd_, data, size);
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                Fail(errno);
            }
            if (written == 0)
                Fail(EIO);
            data += written;
            size -= static_cast<std::size_t>(written);
        }
    }

    // Puts the complete file on disk and in place of the earlier one.
    void Commit()
    {
        if (::fsync(fd_) != 0)
            Fail(errno);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            Fail(errno);
        if (::rename(temporaryName_.c_str(), name_.c_str()) != 0)
            Fail(errno);
        temporaryName_.clear();
    }

private:
    [[noreturn]] void Fail(int error) const { FailToWrite(name_, error); }

    // A new file under an unused temporary name.
    void OpenNamed()
    {
        TemporaryNames names;
        for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
            std::string temporary = names.Next(name_);
            const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                  kNewFileMode);
            if (fd >= 0) {
                fd_ = fd;
                temporaryName_ = std::move(temporary);
                return;
            }
            if (errno != EEXIST && errno != EINTR)
                Fail(errno);
        }
        Fail(EEXIST);
    }

    std::string name_;
    int fd_ = -1;
    std::string temporaryName_;  // empty after Commit
};

} // namespace

void ReplaceFile(const std::string& name, const std::function<void(ByteSink&)>& write)
{
    ReplacementFile file(name);
    write(file);
    file.Commit();
}

} // namespace tarvello
