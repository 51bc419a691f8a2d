// Loading the report file into the report view.

#include <QDir>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "engine/failures.h"
#include "print_test_support.h"
#include "ui/print/report_file_loader.h"
#include "ui/print/report_view_lines.h"

namespace tarvello::ui {
namespace {

class ReportFileLoaderTest : public ::testing::Test {
protected:
    QString FileWith(const QByteArray& bytes)
    {
        const QString path = folder_.filePath(QStringLiteral("MORTGAGE.TXT"));
        testing::WriteFile(path, bytes);
        return path;
    }

    std::string FailureOf(const QString& file, qint64 capacity = kReportViewCapacity)
    {
        try {
            LoadReportFile(view_, file, capacity);
        } catch (const Failure& failure) {
            return failure.what();
        }
        return "no failure";
    }

    QTemporaryDir folder_;
    QPlainTextEdit view_{QStringLiteral("earlier text\nof two lines")};
};

// Told after each piece how far the load has come, a caller that answers false stops
// it: the view is left empty and the load answers false.
TEST_F(ReportFileLoaderTest, ProgressIsToldAndCanStopTheLoad)
{
    const QByteArray bytes(3 * 1024 * 1024, 'x');
    const QString file = FileWith(bytes);
    std::vector<std::pair<qint64, qint64>> told;
    EXPECT_TRUE(LoadReportFile(view_, file, kReportViewCapacity, [&](qint64 done, qint64 total) {
        told.emplace_back(done, total);
        return true;
    }));
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told.back(), std::make_pair(qint64(bytes.size()), qint64(bytes.size())));
    EXPECT_EQ(view_.document()->characterCount() - 1, bytes.size());

    int calls = 0;
    EXPECT_FALSE(LoadReportFile(view_, file, kReportViewCapacity, [&](qint64, qint64) {
        ++calls;
        return false;
    }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(view_.toPlainText().isEmpty());
}

TEST_F(ReportFileLoaderTest, ReplacesTheTextWithTheFilesLines)
{
    view_.resize(476, 199);
    view_.show();
    QByteArray bytes;
    for (int k = 0; k < 100; ++k)
        bytes += "line " + QByteArray::number(k) + "\r\n";
    bytes += "caf\xe9 \xa3" "5\r\nlone LF\nlone CR\rlast\r\n";

    LoadReportFile(view_, FileWith(bytes));

    const ReportViewLines lines(view_);
    ASSERT_EQ(lines.LineCount(), 104);
    EXPECT_EQ(lines.Line(0), QStringLiteral("line 0"));
    EXPECT_EQ(lines.Line(99), QStringLiteral("line 99"));
    EXPECT_EQ(lines.Line(100), QStringLiteral("caf\u00e9 \u00a35"));  // Latin-1
    EXPECT_EQ(lines.Line(101), QStringLiteral("lone LF"));
    EXPECT_EQ(lines.Line(102), QStringLiteral("lone CR"));
    EXPECT_EQ(lines.Line(103), QStringLiteral("last"));
    EXPECT_FALSE(view_.toPlainText().contains(u'\r'));
    EXPECT_FALSE(view_.toPlainText().contains(QStringLiteral("earlier")));
    // The view shows the start of the report; the earlier text cannot be undone back.
    EXPECT_EQ(view_.textCursor().position(), 0);
    EXPECT_EQ(view_.verticalScrollBar()->value(), 0);
    EXPECT_FALSE(view_.document()->isUndoAvailable());
    EXPECT_TRUE(view_.document()->isUndoRedoEnabled());
}

TEST_F(ReportFileLoaderTest, LineEndAcrossReadPiecesIsOneLineBreak)
{
    // The file is read in pieces of 1 MiB: put a CR LF across the first boundary.
    QByteArray bytes;
    for (int k = 0; k < 16383; ++k)
        bytes += QByteArray(62, 'x') + "\r\n";
    bytes += QByteArray(63, 'y');
    ASSERT_EQ(bytes.size(), (1 << 20) - 1);
    bytes += "\r\nnext\r\n";

    LoadReportFile(view_, FileWith(bytes));

    const ReportViewLines lines(view_);
    ASSERT_EQ(lines.LineCount(), 16385);
    EXPECT_EQ(lines.Line(16383), QString(63, u'y'));
    EXPECT_EQ(lines.Line(16384), QStringLiteral("next"));
}

TEST_F(ReportFileLoaderTest, FileThatCannotBeOpenedLeavesTheViewEmpty)
{
    const QString missing = folder_.filePath(QStringLiteral("MORTGAGE.TXT"));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("folder.TXT")));
    for (const QString& file : {missing, folder_.filePath(QStringLiteral("folder.TXT"))}) {
        view_.setPlainText(QStringLiteral("earlier text"));
        EXPECT_EQ(FailureOf(file), "Cannot open file " + file.toStdString());
        EXPECT_TRUE(view_.toPlainText().isEmpty());
    }
    // The name is quoted as given, relative or not.
    EXPECT_EQ(FailureOf(QStringLiteral("no-such-dir/MORTGAGE.TXT")),
              "Cannot open file no-such-dir/MORTGAGE.TXT");
}

TEST_F(ReportFileLoaderTest, FileBeyondTheCapacityLeavesTheViewEmpty)
{
    const QString file = FileWith("0123456789\r\n");  // 12 bytes
    EXPECT_EQ(FailureOf(file, 11), "Text exceeds memo capacity");
    EXPECT_TRUE(view_.toPlainText().isEmpty());

    LoadReportFile(view_, file, 12);
    EXPECT_EQ(view_.toPlainText(), QStringLiteral("0123456789\n"));
}

TEST_F(ReportFileLoaderTest, CapacityHoldsTheLongestScheduleTwice)
{
    // 1,000,000 periods of 66 bytes, with headings and summary: about 66 MB.
    EXPECT_GE(kReportViewCapacity, 2 * qint64(66'000'015 + 2'000));
}

} // namespace
} // namespace tarvello::ui
