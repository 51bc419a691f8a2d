// Replacing a file as a whole: the new file in place only once complete, the earlier
// one intact and nothing left behind otherwise.

#include "engine/atomic_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/failures.h"

namespace tarvello {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(ByteSink& sink, const std::string& text)
{
    // In pieces, as a report is written.
    for (std::size_t at = 0; at < text.size(); at += 3)
        sink.Write(text.data() + at, std::min<std::size_t>(3, text.size() - at));
}

// Each test runs in a fresh directory of its own.
class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "tarvello-atomic-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        file_ = (directory_ / "OUT.TXT").string();
    }

    void TearDown() override { fs::remove_all(directory_); }

    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(directory_))
            names.push_back(entry.path().filename().string());
        return names;
    }

    void WriteEarlier() { std::ofstream(file_, std::ios::binary) << earlier_; }

    const std::string earlier_ = "earlier\r\n";
    fs::path directory_;
    std::string file_;
};

TEST_F(AtomicFile, ReplacesTheEarlierFileWithTheWholeNewOne)
{
    WriteEarlier();
    const std::string text(100000, 'x');
    ReplaceFile(file_, [&](ByteSink& sink) { WriteText(sink, text); });
    EXPECT_EQ(ReadFile(file_), text);
    EXPECT_EQ(Entries(), std::vector<std::string>{"OUT.TXT"});
}

TEST_F(AtomicFile, AWriterThatFailsLeavesTheEarlierFileAndNothingElse)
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

TEST_F(AtomicFile, AMissingDirectoryIsNamedInTheFailure)
{
    const std::string name = (directory_ / "missing" / "OUT.TXT").string();
    try {
        ReplaceFile(name, [](ByteSink& sink) { WriteText(sink, "text"); });
        ADD_FAILURE() << "no failure";
    } catch (const FileFailure& failure) {
        EXPECT_EQ(failure.what(), "Cannot write " + name + ": No such file or directory");
    }
}

} // namespace
} // namespace tarvello
