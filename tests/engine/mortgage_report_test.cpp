// The mortgage report: its lines, its numbers, and MORTGAGE.TXT on disk.

#include "engine/mortgage_report.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/failures.h"
#include "engine/number_text.h"
#include "tests/engine/file_support.h"

namespace tarvello {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;

// Holds the mortgage report fixed byte for byte, in memory and then on disk. The first tests
// collect the output of WriteMortgageReport in a string and compare it with literal lines, a
// stored report, or rows formatted by a second route. The later ones run the overload that writes
// MORTGAGE.TXT into the current directory, which the fixture points at a fresh one, and check that
// a failure leaves what was there before. Current directory, umask, size limit and signal handling
// belong to the whole process, so they are put back after use.
class StringSink : public ReportSink {
public:
    void Write(const char* data, std::size_t size) override { bytes.append(data, size); }
    std::string bytes;
};

std::string ReportText(const MortgageTerms& terms, const MortgageSchedule& schedule,
                       char decimal = '.')
{
    StringSink sink;
    WriteMortgageReport(terms, schedule, decimal, sink);
    return sink.bytes;
}

std::string ReportText(const MortgageTerms& terms, char decimal = '.')
{
    return ReportText(terms, BuildMortgageSchedule(terms), decimal);
}

// The report's lines without their CR LF; fails the test if any line lacks one.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        // Leaving the loop is needed here: npos + 2 wraps round to 1, and the search could repeat
        // from the second byte without end.
        if (end == std::string::npos) {
            ADD_FAILURE() << "text after the last CR LF: " << text.substr(start);
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string Printed(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    // The first vsnprintf uses up its argument list while measuring, so the second pass needs a
    // copy taken beforehand.
    va_copy(again, arguments);
    std::string line(static_cast<std::size_t>(std::vsnprintf(nullptr, 0, format, arguments)), ' ');
    // The measured length leaves out the closing zero. Passing size() + 1 lets vsnprintf write it
    // over the string's own terminator instead of cutting off the last character.
    std::vsnprintf(line.data(), line.size() + 1, format, again);
    va_end(again);
    va_end(arguments);
    return line;
}

// A row of the schedule is as wide: columns of 5 + 13 + 10 + 10 + 10 + 11 characters and five
// spaces make 64, the same as one space and 63 signs.
const std::string kSeparator = " " + std::string(63, '=');

TEST(MortgageReport, ThirtyYearsMonthlyLineByLine)
{
    const std::string text = ReportText(MortgageTerms{100000, 6, 360, 1});
    const std::vector<std::string> lines = Lines(text);
    // Ten heading lines, 360 rows and five closing lines. The row of period n is therefore lines[9
    // + n], which puts period 236 at 245 and period 360 at 369.
    ASSERT_EQ(lines.size(), 375u);
    for (char c : text)
        ASSERT_TRUE(c == '\r' || c == '\n' || (c >= ' ' && c <= '~'));

    EXPECT_EQ(lines[0], "             MORTGAGE - Analysis of loan repayments");
    EXPECT_EQ(lines[1], kSeparator);
    EXPECT_EQ(lines[2], " Principal(amount borrowed) = 100000.00 ");
    EXPECT_EQ(lines[3], " Annual Interest Rate(%)    = 6.000000");
    EXPECT_EQ(lines[4], " Term of loan (in months)   = 360  ");
    EXPECT_EQ(lines[5], " Number payments per month  = 1");
    EXPECT_EQ(lines[6], " Regular Payment per period = 599.55    ");
    EXPECT_EQ(lines[7], kSeparator);
    EXPECT_EQ(lines[8], std::string(23, ' ') + "Repayment Schedule" + std::string(23, ' '));
    EXPECT_EQ(lines[9], " " + std::string(63, '-'));

    const char* row = "%5d %13.2f %10.2f %10.2f %10.2f %11.2f";
    EXPECT_EQ(lines[10], Printed(row, 1, 99900.45, 500.00, 500.00, 99.55, 99.55));
    EXPECT_EQ(lines[10].size(), 64u);
    EXPECT_EQ(lines[245], Printed(row, 236, 55305.58, 278.13, 96799.38, 321.42, 44694.42));
    // The last row repays 596.99 plus 2.98 interest, which is the 599.97 printed below as the last
    // payment. With 359 payments of 599.55 it makes 215838.42, and taking off the 100000 borrowed
    // gives the cost.
    EXPECT_EQ(lines[369], Printed(row, 360, 0.0, 2.98, 115838.42, 596.99, 100000.00));

    EXPECT_EQ(lines[370], kSeparator);
    EXPECT_EQ(lines[371], "");
    EXPECT_EQ(lines[372], " Last payment      =      599.97");
    EXPECT_EQ(lines[373], " Total payments    =   215838.42");
    EXPECT_EQ(lines[374], " Cost of borrowing =   115838.42");
}

TEST(MortgageReport, ThirtyYearsMonthlyMatchesTheStoredReport)
{
    const std::string expected =
        ReadFile(fs::path(TARVELLO_TEST_DATA_DIR) / "mortgage_100000_6_360_1.txt");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ReportText(MortgageTerms{100000, 6, 360, 1}), expected);
}

TEST(MortgageReport, WritesTheGivenDecimalSeparator)
{
    const std::vector<std::string> lines = Lines(ReportText(MortgageTerms{1000, 12, 12, 1}, ','));
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[2], " Principal(amount borrowed) = 1000,00   ");
    EXPECT_EQ(lines[3], " Annual Interest Rate(%)    = 12,000000");
    EXPECT_EQ(lines[4], " Term of loan (in months)   = 12   ");
    EXPECT_EQ(lines[6], " Regular Payment per period = 88,85     ");
    EXPECT_EQ(lines[10], "    1        921,15      10,00      10,00      78,85       78,85");
    EXPECT_EQ(lines[24], " Last payment      =       88,84");
    EXPECT_EQ(lines[25], " Total payments    =     1066,19");
    EXPECT_EQ(lines[26], " Cost of borrowing =       66,19");
}

// The row as FormatFixed writes its numbers, padded as printf pads "%13s" and the like.
std::string RowByFormatFixed(const MortgageRow& r, char decimal)
{
    // Each string returned by f lives until the end of the full expression, so the c_str()
    // pointers are still valid while Printed reads them.
    auto f = [decimal](double v) { return FormatFixed(v, 2, decimal); };
    return Printed("%5d %13s %10s %10s %10s %11s", r.period, f(r.balance).c_str(),
                   f(r.interest).c_str(), f(r.interestToDate).c_str(), f(r.amortized).c_str(),
                   f(r.amortizedToDate).c_str());
}

TEST(MortgageReport, RowNumbersAreThoseOfFormatFixed)
{
    // Whole schedules, whose running sums are not whole cents...
    std::vector<MortgageRow> rows;
    for (const MortgageTerms& terms :
         {MortgageTerms{100000, 6, 360, 1}, MortgageTerms{1700, 24, 360, 1},
          MortgageTerms{200000, 5.5, 300, 2}, MortgageTerms{123456.78, -3.25, 480, 2},
          MortgageTerms{9.99e14, 7.77, 120, 1}}) {
        const MortgageSchedule s = BuildMortgageSchedule(terms);
        rows.insert(rows.end(), s.rows.begin(), s.rows.end());
    }
    // ...and amounts at the edges of rounding to cents: exact half cents (away from
    // zero), doubles just above and below a half cent, negative zero, a subnormal,
    // the largest amounts held as whole cents and beyond.
    const double edges[] = {0.125,
                            -0.125,
                            0.375,
                            2.5,
                            0.005,
                            1.005,
                            2.675,
                            -2.675,
                            -0.0,
                            -0.004,
                            -0.005,
                            std::numeric_limits<double>::denorm_min(),
                            0.994999999999999996,
                            9.995,
                            99999999.995,
                            4503599627370495.5,
                            92233720368547758.0,
                            184467440737095516.0,
                            184467440737095520.0,
                            -1e19,
                            1.7976931348623157e308};
    // The column for the period is five wide: 12345 fills it, while 123456 and the two limits run
    // past it. The index next++ % 7 shares the seven periods out among the 21 amounts, so each is
    // used three times.
    const std::int32_t periods[] = {-3, 0, 7, 12345, 123456, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max()};
    std::size_t next = 0;
    for (double v : edges) {
        // Each edge amount stands once as it is and once negated, and the other three columns get
        // values derived from it, many with long fractions. The last member, the payment, has no
        // column in the report, so 0 will do.
        rows.push_back(MortgageRow{periods[next++ % 7], v, -v, v / 3, v * 0.7, -v / 11, 0});
    }

    MortgageSchedule schedule;
    schedule.rows = rows;
    for (char decimal : {'.', ','}) {
        const std::vector<std::string> lines =
            Lines(ReportText(MortgageTerms{1, 1, 1, 1}, schedule, decimal));
        ASSERT_EQ(lines.size(), rows.size() + 15);
        for (std::size_t i = 0; i < rows.size(); ++i)
            ASSERT_EQ(lines[10 + i], RowByFormatFixed(rows[i], decimal)) << "row " << i;
    }
}

TEST(MortgageReport, WritesWideNumbersWhole)
{
    MortgageSchedule schedule;
    schedule.regularPayment = 12345678901.5;
    // Column widths are minimums: 1e15 takes 19 characters in a column of 13 and pushes the rest
    // of the row to the right instead of losing digits. The single spaces between the columns keep
    // the numbers apart.
    schedule.rows.push_back(MortgageRow{1234567, 1e15, 1e12, 1e10, -1e10, 1e300, 0});
    schedule.lastPayment = -1e11;
    schedule.totalPayments = 1e11;
    schedule.costOfBorrowing = 1e11L;
    const std::vector<std::string> lines =
        Lines(ReportText(MortgageTerms{1e10, 123.456, 1234567, 12}, schedule));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[2], " Principal(amount borrowed) = 10000000000.00");
    EXPECT_EQ(lines[3], " Annual Interest Rate(%)    = 123.456000");
    EXPECT_EQ(lines[4], " Term of loan (in months)   = 1234567");
    EXPECT_EQ(lines[5], " Number payments per month  = 12");
    EXPECT_EQ(lines[6], " Regular Payment per period = 12345678901.50");
    EXPECT_EQ(lines[10], "1234567 1000000000000000.00 1000000000000.00 10000000000.00 "
                         "-10000000000.00 " + FormatFixed(1e300, 2, '.'));
    EXPECT_EQ(lines[13], " Last payment      = -100000000000.00");
    EXPECT_EQ(lines[14], " Total payments    = 100000000000.00");
}

// Each test runs in a fresh directory of its own, the current directory while it runs.
class MortgageReportFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "tarvello-mortgage-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        previous_ = fs::current_path();
        fs::current_path(directory_);
    }

    void TearDown() override
    {
        // Goes back first, so that the process is not left in a directory that no longer exists,
        // where the next current_path() call would fail.
        fs::current_path(previous_);
        fs::remove_all(directory_);
    }

    // Lets a test show that the report is the one name in the directory, with no temporary file
    // left beside it.
    std::vector<std::string> Entries() const { return test::FileNamesIn(directory_); }

    // Writes an earlier report the way a user would have left it.
    void WriteEarlierReport()
    {
        std::ofstream(kMortgageReportFileName, std::ios::binary) << earlier_;
    }

    std::string FailureOfFileWrite(const MortgageTerms& terms)
    {
        // Built outside the try block, so an arithmetic failure passes through to the test and is
        // not mistaken for a failed write.
        const MortgageSchedule schedule = BuildMortgageSchedule(terms);
        try {
            WriteMortgageReport(terms, schedule, '.');
        } catch (const FileFailure& failure) {
            return failure.what();
        }
        return "(no failure)";
    }

    const std::string earlier_ = "an earlier report\r\n";
    fs::path directory_;
    fs::path previous_;
};

TEST_F(MortgageReportFile, ReplacesAnEarlierReportWithOrdinaryPermissions)
{
    WriteEarlierReport();
    const MortgageTerms terms{100000, 6, 360, 1};
    // With this mask a file created as 0666 ends up as 0644, so the result does not depend on the
    // umask the tests were started with.
    const mode_t previousMask = ::umask(022);
    WriteMortgageReport(terms, BuildMortgageSchedule(terms), '.');
    ::umask(previousMask);

    EXPECT_EQ(ReadFile(kMortgageReportFileName), ReportText(terms));
    EXPECT_EQ(Entries(), std::vector<std::string>{kMortgageReportFileName});
    struct stat status {};
    ASSERT_EQ(::stat(kMortgageReportFileName, &status), 0);
    // The mask 07777 drops the file type bits from st_mode. A replacement file left at the 0600
    // that mkstemp gives would fail here.
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}

TEST_F(MortgageReportFile, FailsNamingTheFileWhenItIsADirectory)
{
    fs::create_directory(kMortgageReportFileName);
    EXPECT_EQ(FailureOfFileWrite(MortgageTerms{1000, 12, 12, 1}),
              "Cannot write MORTGAGE.TXT: Is a directory");
    EXPECT_EQ(Entries(), std::vector<std::string>{kMortgageReportFileName});
    EXPECT_TRUE(fs::is_directory(kMortgageReportFileName));
}

TEST_F(MortgageReportFile, AWriteThatFailsPartWayLeavesTheEarlierReport)
{
    WriteEarlierReport();
    // A file size limit makes the disk refuse the report after its first 4 KiB; the
    // process ignores the signal that would otherwise end it.
    rlimit previousLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    rlimit limit = previousLimit;
    // Only the soft limit is lowered; the hard limit stays, which is what allows raising it again
    // afterwards. The report is well beyond 4096 bytes: its 360 rows alone take 360 * 66 = 23760.
    limit.rlim_cur = 4096;
    // Ignored before the limit drops and restored after it is lifted, so the default action cannot
    // strike in between. With the signal ignored, the write fails with EFBIG, whose text is "File
    // too large".
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const std::string message = FailureOfFileWrite(MortgageTerms{100000, 6, 360, 1});
    ::setrlimit(RLIMIT_FSIZE, &previousLimit);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(message, "Cannot write MORTGAGE.TXT: File too large");
    EXPECT_EQ(ReadFile(kMortgageReportFileName), earlier_);
    EXPECT_EQ(Entries(), std::vector<std::string>{kMortgageReportFileName});
}

TEST_F(MortgageReportFile, ARateOfZeroFailsBeforeTheReportIsTouched)
{
    WriteEarlierReport();
    // The order in which the window and tarvello-calc produce a report.
    auto produce = [] {
        // A rate of 0 is accepted as an entry and fails in BuildMortgageSchedule, where the
        // payment formula divides zero by zero. WriteMortgageReport comes last and is not reached,
        // so the earlier file stays as it was.
        const MortgageTerms terms = ReadMortgageTerms("100000", "0", "360", "1", '.');
        const MortgageSchedule schedule = BuildMortgageSchedule(terms);
        WriteMortgageReport(terms, schedule, '.');
    };
    try {
        produce();
        ADD_FAILURE() << "no failure";
    } catch (const ArithmeticFailure& failure) {
        EXPECT_STREQ(failure.what(), "Invalid floating point operation");
    }
    EXPECT_EQ(ReadFile(kMortgageReportFileName), earlier_);
    EXPECT_EQ(Entries(), std::vector<std::string>{kMortgageReportFileName});
}

} // namespace
} // namespace tarvello
