// Replacing a file as a whole: the new file in place only once complete, the earlier
// one intact and nothing left behind otherwise.

#include "engine/atomic_file.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/failures.h"
#include "tests/engine/file_support.h"

namespace tarvello {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;

void WriteText(ByteSink& sink, const std::string& text)
{
    // In pieces, as a report is written.
    for (std::size_t at = 0; at < text.size(); at += 3)
        sink.Write(text.data() + at, std::min<std::size_t>(3, text.size() - at));
}

using atomic_file_internal::SetTemporaryFileKind;
using atomic_file_internal::TemporaryFileKind;

// The unprivileged user the permission tests run as when the tests run as root.
constexpr uid_t kNobody = 65534;

// Waits for a child process; its exit status, or -signal when a signal ended it.
int WaitFor(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return -1000;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// Each test runs in a fresh directory of its own, once with unnamed temporary files and
// once with named ones (the file systems without unnamed files).
class AtomicFile : public ::testing::TestWithParam<TemporaryFileKind> {
protected:
    void SetUp() override
    {
        SetTemporaryFileKind(GetParam());
        std::string pattern = (fs::temp_directory_path() / "tarvello-atomic-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        file_ = (directory_ / "OUT.TXT").string();
    }

    void TearDown() override
    {
        SetTemporaryFileKind(TemporaryFileKind::Unnamed);
        fs::remove_all(directory_);
    }

    std::vector<std::string> Entries() const { return test::FileNamesIn(directory_); }

    void WriteEarlier() { std::ofstream(file_, std::ios::binary) << earlier_; }

    const std::string earlier_ = "earlier\r\n";
    fs::path directory_;
    std::string file_;
};

TEST_P(AtomicFile, ReplacesTheEarlierFileWithTheWholeNewOne)
{
    WriteEarlier();
    const std::string text(100000, 'x');
    ReplaceFile(file_, [&](ByteSink& sink) { WriteText(sink, text); });
    EXPECT_EQ(ReadFile(file_), text);
    EXPECT_EQ(Entries(), std::vector<std::string>{"OUT.TXT"});
}

TEST_P(AtomicFile, AWriterThatFailsLeavesTheEarlierFileAndNothingElse)
{
    WriteEarlier();
    EXPECT_THROW(ReplaceFile(file_,
                             [](ByteSink& sink) {
                                 WriteText(sink, "partial");
                                 throw std::runtime_error("stopped");
                             }),
                 std::runtime_error);
    EXPECT_EQ(ReadFile(file_), earlier_);
    EXPECT_EQ(Entries(), std::vector<std::string>{"OUT.TXT"});
}

TEST_P(AtomicFile, AMissingDirectoryIsNamedInTheFailure)
{
    const std::string name = (directory_ / "missing" / "OUT.TXT").string();
    try {
        ReplaceFile(name, [](ByteSink& sink) { WriteText(sink, "text"); });
        ADD_FAILURE() << "no failure";
    } catch (const FileFailure& failure) {
        EXPECT_EQ(failure.what(), "Cannot write " + name + ": No such file or directory");
    }
}

TEST_P(AtomicFile, KeepsTheEarlierFilesPermissionsAndOwner)
{
    const bool root = ::geteuid() == 0;
    const mode_t previousMask = ::umask(022);
    for (const mode_t mode : {0600, 0666, 0640}) {
        WriteEarlier();
        ASSERT_EQ(::chmod(file_.c_str(), mode), 0);
        if (root) {
            ASSERT_EQ(::chown(file_.c_str(), kNobody, kNobody), 0);
        }
        ReplaceFile(file_, [](ByteSink& sink) { WriteText(sink, "new"); });
        struct stat status {};
        ASSERT_EQ(::stat(file_.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode);
        if (root) {
            EXPECT_EQ(status.st_uid, kNobody);
            EXPECT_EQ(status.st_gid, kNobody);
        }
        EXPECT_EQ(ReadFile(file_), "new");
    }
    ::umask(previousMask);
}

// A read-only file is refused for a user who is not root; when the tests run as root,
// the refusal is tried in a child process that has become an unprivileged user who
// owns the file and its directory (and so could rename over it).
TEST_P(AtomicFile, RefusesAnEarlierFileTheUserMayNotWrite)
{
    WriteEarlier();
    ASSERT_EQ(::chmod(file_.c_str(), 0444), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(directory_.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(file_.c_str(), kNobody, kNobody), 0);
    }
    const std::string expected = "Cannot write " + file_ + ": Permission denied";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(10);
        try {
            ReplaceFile(file_, [](ByteSink& sink) { WriteText(sink, "new"); });
            ::_exit(11);  // replaced
        } catch (const FileFailure& failure) {
            ::_exit(failure.what() == expected ? 0 : 12);
        }
    }
    EXPECT_EQ(WaitFor(child), 0) << "10: cannot drop privileges, 11: replaced, "
                                    "12: another message";
    EXPECT_EQ(ReadFile(file_), earlier_);
    EXPECT_EQ(Entries(), std::vector<std::string>{"OUT.TXT"});
}

// The user owns the earlier file and may write it, but not the folder it is in: the
// message says the folder is what cannot be written. As above, root tries it as an
// unprivileged user in a child process.
TEST_P(AtomicFile, NamesTheFolderWhenTheFolderCannotBeWritten)
{
    WriteEarlier();
    const bool root = ::geteuid() == 0;
    ASSERT_EQ(::chmod(file_.c_str(), 0644), 0);
    if (root) {
        ASSERT_EQ(::chown(file_.c_str(), kNobody, kNobody), 0);
    }
    // Others may look into the folder and read its files, and no one but root write it.
    ASSERT_EQ(::chmod(directory_.c_str(), root ? 0755 : 0555), 0);
    const std::string expected =
        "Cannot write " + file_ + ": the folder cannot be written (Permission denied)";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(10);
        try {
            ReplaceFile(file_, [](ByteSink& sink) { WriteText(sink, "new"); });
            ::_exit(11);  // replaced
        } catch (const FileFailure& failure) {
            ::_exit(failure.what() == expected ? 0 : 12);
        }
    }
    EXPECT_EQ(WaitFor(child), 0) << "10: cannot drop privileges, 11: replaced, "
                                    "12: another message";
    ASSERT_EQ(::chmod(directory_.c_str(), 0700), 0);
    EXPECT_EQ(ReadFile(file_), earlier_);
    EXPECT_EQ(Entries(), std::vector<std::string>{"OUT.TXT"});
}

TEST_P(AtomicFile, ReplacesASymbolicLinkRatherThanWritingThroughIt)
{
    const fs::path target = directory_ / "TARGET.TXT";
    std::ofstream(target, std::ios::binary) << "target";
    fs::create_symlink("TARGET.TXT", file_);
    ReplaceFile(file_, [](ByteSink& sink) { WriteText(sink, "new"); });
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file_)));
    EXPECT_EQ(ReadFile(file_), "new");
    EXPECT_EQ(ReadFile(target), "target");
}

// A device, a FIFO or a socket at the name is refused and left as it is: replacing
// /dev/null with a regular file would break the machine.
TEST_P(AtomicFile, RefusesWhatIsNotARegularFileAndLeavesItAsItIs)
{
    const std::string fifo = (directory_ / "FIFO").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const std::string socketName = (directory_ / "SOCKET").string();
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socketFd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketName.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    std::vector<std::string> names = {fifo, socketName};
    // A character device like /dev/null, where the tests may make one (as root).
    const std::string device = (directory_ / "NULL").string();
    if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0)
        names.push_back(device);

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        struct stat before {};
        ASSERT_EQ(::lstat(name.c_str(), &before), 0);
        try {
            ReplaceFile(name, [](ByteSink& sink) { WriteText(sink, "text"); });
            ADD_FAILURE() << "replaced";
        } catch (const FileFailure& failure) {
            EXPECT_EQ(failure.what(), "Cannot write " + name + ": not a regular file");
        }
        struct stat after {};
        ASSERT_EQ(::lstat(name.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    ::close(socketFd);
    EXPECT_EQ(Entries().size(), names.size());
}

// A child process replaces the file with the cleanup handlers installed, and stops
// part-way through writing until a signal ends it. Returns once it is writing.
pid_t StartStoppedReplacement(const std::string& file)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            std::signal(signal, SIG_DFL);
        RemoveTemporaryFilesOnSignals();
        try {
            ReplaceFile(file, [&](ByteSink& sink) {
                WriteText(sink, "the first part of the new file");
                if (::write(ready[1], "w", 1) != 1)
                    ::_exit(20);
                for (;;)
                    ::pause();
            });
        } catch (...) {
        }
        ::_exit(21);
    }
    ::close(ready[1]);
    char byte = 0;
    const bool writing = child > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    return writing ? child : -1;
}

TEST_P(AtomicFile, AnInterruptedReplacementLeavesTheEarlierFileAndNothingElse)
{
    WriteEarlier();
    std::vector<int> signals = {SIGINT, SIGTERM, SIGHUP};
    // A named temporary file cannot outlive KILL; an unnamed one never has a name.
    if (GetParam() == TemporaryFileKind::Unnamed)
        signals.push_back(SIGKILL);
    for (const int signal : signals) {
        const pid_t child = StartStoppedReplacement(file_);
        ASSERT_GT(child, 0);
        // While it is written, the new file has a name only when it has to.
        const std::size_t whileWriting = GetParam() == TemporaryFileKind::Unnamed ? 1 : 2;
        EXPECT_EQ(Entries().size(), whileWriting);
        ASSERT_EQ(::kill(child, signal), 0);
        EXPECT_EQ(WaitFor(child), -signal) << strsignal(signal);
        EXPECT_EQ(ReadFile(file_), earlier_) << strsignal(signal);
        EXPECT_EQ(Entries(), std::vector<std::string>{"OUT.TXT"}) << strsignal(signal);
    }
}

INSTANTIATE_TEST_SUITE_P(TemporaryFiles, AtomicFile,
                         ::testing::Values(TemporaryFileKind::Unnamed, TemporaryFileKind::Named),
                         [](const ::testing::TestParamInfo<TemporaryFileKind>& kind) {
                             return kind.param == TemporaryFileKind::Unnamed ? "Unnamed"
                                                                             : "Named";
                         });

} // namespace
} // namespace tarvello
