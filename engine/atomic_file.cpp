#include "atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cassert>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "failures.h"
#include "translatable.h"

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
// The permission bits an earlier file passes on to its replacement.
constexpr mode_t kKeptModeBits = 0777;

// The process's open files, one link per descriptor.
constexpr char kDescriptorDirectory[] = "/proc/self/fd";

// The signals on which named temporary files are removed.
constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<atomic_file_internal::TemporaryFileKind> g_temporaryFileKind{
    atomic_file_internal::TemporaryFileKind::Unnamed};

// ---- Named temporary files in existence, for the signal handler -----------------------
//
// A few slots, each holding one temporary file's name while that file exists under it.
// The handler reads only slots marked kSlotNamed, whose name is complete; the writer
// marks a slot so only while the signals are blocked in its thread, so a handler in the
// same thread never sees the file and the mark disagree.

constexpr int kPendingSlots = 8;
constexpr int kSlotFree = 0;
constexpr int kSlotClaimed = 1;
constexpr int kSlotNamed = 2;

struct PendingSlot {
    std::atomic<int> state{kSlotFree};
    char name[PATH_MAX];
};

PendingSlot g_pendingSlots[kPendingSlots];

static_assert(std::atomic<int>::is_always_lock_free,
              "the signal handler reads the slots' states");

void RemovePendingFiles() noexcept
{
    for (PendingSlot& slot : g_pendingSlots) {
        if (slot.state.load() == kSlotNamed)
            ::unlink(slot.name);
    }
}

void OnTerminatingSignal(int signal)
{
    const int savedErrno = errno;
    RemovePendingFiles();
    // End as the default action would: the signal is blocked while this handler runs,
    // so the raised one is taken as soon as it returns.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    ::raise(signal);
    errno = savedErrno;
}

// Blocks the cleanup signals in this thread while a temporary file gains or loses its
// name, so the file and its slot change together.
class CleanupSignalsBlocked {
public:
    CleanupSignalsBlocked()
    {
        sigset_t blocked;
        sigemptyset(&blocked);
        for (const int signal : kCleanupSignals)
            sigaddset(&blocked, signal);
        ::pthread_sigmask(SIG_BLOCK, &blocked, &previous_);
    }
    ~CleanupSignalsBlocked() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

    CleanupSignalsBlocked(const CleanupSignalsBlocked&) = delete;
    CleanupSignalsBlocked& operator=(const CleanupSignalsBlocked&) = delete;

private:
    sigset_t previous_;
};

// The earlier file at the name, as far as its replacement needs to know it.
struct EarlierFile {
    bool regular = false;  // a regular file (not a link, not missing)
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
};

[[noreturn]] void FailToWrite(const std::string& name, int error)
{
    //: %1 the file's name, %2 the system's reason (in English).
    throw FileFailure(Message(TARVELLO_TRANSLATE_NOOP("Messages", "Cannot write %1: %2"),
                              {name, std::generic_category().message(error)}));
}

std::string DirectoryOf(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

// A failure to create or rename a file in the name's folder. "Permission denied" alone
// would point at the file, which the user may own and be free to write: say that the
// folder is what cannot be written.
[[noreturn]] void FailInFolder(const std::string& name, int error)
{
    if (error == EACCES &&
        ::faccessat(AT_FDCWD, DirectoryOf(name).c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        //: %1 the file's name, %2 the system's reason (in English).
        throw FileFailure(
            Message(TARVELLO_TRANSLATE_NOOP("Messages",
                                            "Cannot write %1: the folder cannot be written (%2)"),
                    {name, std::generic_category().message(error)}));
    }
    FailToWrite(name, error);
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

// The new file: written beside the old one, unnamed where possible, and put in its
// place by Commit. Until then the earlier file stays exactly as it was; on any failure
// the new file is removed.
class ReplacementFile : public ByteSink {
public:
    explicit ReplacementFile(std::string name) : name_(std::move(name))
    {
        // Room for the temporary name in a slot, with its terminating NUL.
        if (name_.size() + 1 + kTemporarySuffixLength >= PATH_MAX)
            Fail(ENAMETOOLONG);
        if (g_temporaryFileKind.load() == atomic_file_internal::TemporaryFileKind::Unnamed &&
            OpenUnnamed())
            return;
        OpenNamed();
    }

    ~ReplacementFile() override
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!temporaryName_.empty()) {
            CleanupSignalsBlocked blocked;
            ::unlink(temporaryName_.c_str());
            ReleaseSlot();
        }
    }

    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Gives the new file the earlier one's permissions, owner and group.
    void TakeAttributesOf(const EarlierFile& earlier)
    {
        if (!earlier.regular)
            return;
        // Only root, or a member of the group, may set these; others keep their own.
        if (::fchown(fd_, earlier.owner, earlier.group) != 0)
            (void)::fchown(fd_, static_cast<uid_t>(-1), earlier.group);
        // After the owner: changing the owner may clear mode bits.
        if (::fchmod(fd_, earlier.mode & kKeptModeBits) != 0)
            Fail(errno);
    }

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
        if (temporaryName_.empty())
            LinkUnnamed();
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            Fail(errno);
        CleanupSignalsBlocked blocked;
        if (::rename(temporaryName_.c_str(), name_.c_str()) != 0)
            FailInFolder(errno);
        temporaryName_.clear();
        ReleaseSlot();
    }

private:
    [[noreturn]] void Fail(int error) const { FailToWrite(name_, error); }
    [[noreturn]] void FailInFolder(int error) const { tarvello::FailInFolder(name_, error); }

    // An unnamed file in the name's directory; false where the file system (or the
    // kernel) has no such files, or where it could not be named later: naming it goes
    // through /proc.
    bool OpenUnnamed()
    {
#ifdef O_TMPFILE
        if (::access(kDescriptorDirectory, X_OK) != 0)
            return false;
        const int fd =
            ::open(DirectoryOf(name_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode);
        if (fd >= 0) {
            fd_ = fd;
            return true;
        }
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            return false;
        FailInFolder(errno);
#else
        return false;
#endif
    }

    // A new file under an unused temporary name.
    void OpenNamed()
    {
        TemporaryNames names;
        for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
            std::string temporary = names.Next(name_);
            CleanupSignalsBlocked blocked;
            const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                  kNewFileMode);
            if (fd >= 0) {
                fd_ = fd;
                Named(std::move(temporary));
                return;
            }
            if (errno != EEXIST && errno != EINTR)
                FailInFolder(errno);
        }
        Fail(EEXIST);
    }

    // Gives the complete unnamed file an unused temporary name, from which one rename
    // puts it in place: a link cannot replace an existing file.
    void LinkUnnamed()
    {
        char descriptorPath[sizeof kDescriptorDirectory + 16];
        std::snprintf(descriptorPath, sizeof descriptorPath, "%s/%d", kDescriptorDirectory, fd_);
        TemporaryNames names;
        for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
            std::string temporary = names.Next(name_);
            CleanupSignalsBlocked blocked;
            // The descriptor's entry in /proc links the file itself; linking the
            // descriptor directly (AT_EMPTY_PATH) would need a privilege.
            if (::linkat(AT_FDCWD, descriptorPath, AT_FDCWD, temporary.c_str(),
                         AT_SYMLINK_FOLLOW) == 0) {
                Named(std::move(temporary));
                return;
            }
            if (errno != EEXIST && errno != EINTR)
                FailInFolder(errno);
        }
        Fail(EEXIST);
    }

    // Records that the new file now exists under `temporary` (signals blocked).
    void Named(std::string temporary)
    {
        temporaryName_ = std::move(temporary);
        for (int i = 0; i < kPendingSlots; ++i) {
            int expected = kSlotFree;
            if (g_pendingSlots[i].state.compare_exchange_strong(expected, kSlotClaimed)) {
                // The name was just created, so it is shorter than PATH_MAX.
                assert(temporaryName_.size() < sizeof g_pendingSlots[i].name);
                std::memcpy(g_pendingSlots[i].name, temporaryName_.c_str(),
                            temporaryName_.size() + 1);
                g_pendingSlots[i].state.store(kSlotNamed);
                slot_ = i;
                return;
            }
        }
        // More replacements at once than slots: this one is not removed on a signal.
    }

    void ReleaseSlot()
    {
        if (slot_ >= 0)
            g_pendingSlots[slot_].state.store(kSlotFree);
        slot_ = -1;
    }

    std::string name_;
    int fd_ = -1;
    std::string temporaryName_;  // empty while the file is unnamed or after Commit
    int slot_ = -1;
};

EarlierFile InspectEarlier(const std::string& name)
{
    EarlierFile earlier;
    struct stat status {};
    // A missing or unreadable entry is for the rename to judge.
    if (::lstat(name.c_str(), &status) != 0)
        return earlier;
    // A device, a FIFO or a socket is refused, not replaced by a regular file (which,
    // for /dev/null written by root, would break the machine); a folder is refused by
    // the rename. A symbolic link is replaced, not followed.
    if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode) && !S_ISDIR(status.st_mode)) {
        // The reason is the one "Cannot open" gives for such a name.
        throw FileFailure(Message(TARVELLO_TRANSLATE_NOOP("Messages", "Cannot write %1: %2"),
                                  {name, Message(TARVELLO_TRANSLATE_NOOP(
                                             "Messages", "not a regular file"))}));
    }
    if (!S_ISREG(status.st_mode))
        return earlier;
    // Refused as writing it in place would be: by the effective user's permissions.
    if (::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
        FailToWrite(name, EACCES);
    earlier.regular = true;
    earlier.mode = status.st_mode;
    earlier.owner = status.st_uid;
    earlier.group = status.st_gid;
    return earlier;
}

} // namespace

void ReplaceFile(const std::string& name, const std::function<void(ByteSink&)>& write)
{
    const EarlierFile earlier = InspectEarlier(name);
    ReplacementFile file(name);
    file.TakeAttributesOf(earlier);
    write(file);
    file.Commit();
}

void RemoveTemporaryFilesOnSignals()
{
    for (const int signal : kCleanupSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
            continue;
        struct sigaction action {};
        action.sa_handler = OnTerminatingSignal;
        sigemptyset(&action.sa_mask);
        for (const int other : kCleanupSignals)
            sigaddset(&action.sa_mask, other);
        ::sigaction(signal, &action, nullptr);
    }
}

namespace atomic_file_internal {

void SetTemporaryFileKind(TemporaryFileKind kind)
{
    g_temporaryFileKind.store(kind);
}

} // namespace atomic_file_internal

} // namespace tarvello
