#include "mortgage_report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "failures.h"
#include "number_text.h"

namespace tarvello {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kTitleLine = "             MORTGAGE - Analysis of loan repayments";
constexpr std::string_view kSeparatorLine =
    " ===============================================================";
constexpr std::string_view kScheduleTitleLine =
    "                       Repayment Schedule                       ";
constexpr std::string_view kRuleLine =
    " ---------------------------------------------------------------";

// The row format "%5d %13.2f %10.2f %10.2f %10.2f %11.2f".
constexpr std::size_t kPeriodWidth = 5;
constexpr std::size_t kAmountWidths[5] = {13, 10, 10, 10, 11};
// The fast path first blanks kBlankRun bytes where a field starts (more than any
// padding), then writes the field's characters over them; it may write past a field's
// end, where the next field or the line end overwrites it. A row needs room for its
// longest fields (a 10-digit period, amounts of up to 20 digits with sign and
// separator) plus that overhang.
constexpr std::size_t kBlankRun = 16;
constexpr char kBlanks[kBlankRun + 1] = "                ";
constexpr std::size_t kLongestFastRow = 10 + 5 * (1 + 22) + 2 + kBlankRun;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Collects the report's bytes and hands them to the sink in large blocks, so the
// report is never held in memory as a whole.
class ReportBuffer {
public:
    explicit ReportBuffer(ReportSink& sink) : sink_(sink), data_(new char[kCapacity]) {}

    // Makes room for at least size more bytes and returns where they go; Commit says
    // where the written bytes end.
    char* Reserve(std::size_t size)
    {
        if (kCapacity - used_ < size)
            Flush();
        if (kCapacity < size) {
            // Only a line with an enormous number gets here; it goes through a buffer of
            // its own size.
            oversized_.reset(new char[size]);
            return oversized_.get();
        }
        return data_.get() + used_;
    }

    void Commit(const char* end)
    {
        if (oversized_) {
            sink_.Write(oversized_.get(), static_cast<std::size_t>(end - oversized_.get()));
            oversized_.reset();
            return;
        }
        used_ = static_cast<std::size_t>(end - data_.get());
    }

    void Append(std::string_view text)
    {
        char* out = Reserve(text.size());
        std::memcpy(out, text.data(), text.size());
        Commit(out + text.size());
    }

    void Flush()
    {
        if (used_ > 0)
            sink_.Write(data_.get(), used_);
        used_ = 0;
    }

private:
    static constexpr std::size_t kCapacity = 256 * 1024;

    ReportSink& sink_;
    std::unique_ptr<char[]> data_;
    std::unique_ptr<char[]> oversized_;
    std::size_t used_ = 0;
};

// The whole number of cents nearest to value, a tie going away from zero, taken from
// the double's exact value (its bits), so the digits are exactly those FormatFixed
// writes with two decimals. False for an infinity, a NaN, or 2^64 cents or more.
bool ToCents(double value, std::uint64_t& cents, bool& negative)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    negative = (bits >> 63) != 0;
    const int exponentField = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponentField == 0x7ff)
        return false;

    // |value| = significand * 2^exponent, so |value| * 100 = scaled * 2^exponent with
    // scaled below 2^60.
    const std::uint64_t significand =
        exponentField == 0 ? fraction : (fraction | (std::uint64_t{1} << 52));
    const int exponent = (exponentField == 0 ? 1 : exponentField) - 1075;
    const std::uint64_t scaled = significand * 100;

    if (exponent >= 0) {
        if (exponent >= 64 || scaled > (~std::uint64_t{0} >> exponent))
            return false;
        cents = scaled << exponent;
    } else if (exponent <= -64) {
        cents = 0; // below 2^60 / 2^64 of a cent
    } else {
        const int shift = -exponent;
        cents = scaled >> shift;
        const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
        if (rest >= (std::uint64_t{1} << (shift - 1)))
            ++cents;
    }
    return true;
}

// Writes a whole number's digits so that they end just before end; returns where they
// start. At least one digit.
char* DigitsBefore(char* end, std::uint64_t number)
{
    char* p = end;
    while (number >= 100) {
        const unsigned pair = static_cast<unsigned>(number % 100);
        number /= 100;
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * pair, 2);
    }
    if (number >= 10) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * number, 2);
    } else {
        *--p = static_cast<char>('0' + number);
    }
    return p;
}

// The number of decimal digits of number, at least one.
std::size_t DigitCount(std::uint64_t number)
{
    std::size_t count = 1;
    for (std::uint64_t power = 10; count < 20 && number >= power; power *= 10)
        ++count;
    return count;
}

// Writes a whole number right-justified in a field of the given width at out (a
// longer number is written whole); returns the field's end.
char* PutCount(char* out, std::size_t width, std::uint32_t number)
{
    const std::size_t size = std::max(DigitCount(number), width);
    std::memcpy(out, kBlanks, kBlankRun);
    DigitsBefore(out + size, number);
    return out + size;
}

// Writes an amount right-justified in a field of the given width at out, exactly as
// FormatFixed writes it with two decimals (a longer text is written whole); returns
// the field's end, or nullptr when the amount is beyond the fast path.
char* PutAmount(char* out, std::size_t width, double value, char decimal)
{
    std::uint64_t cents;
    bool negative;
    if (!ToCents(value, cents, negative))
        return nullptr;
    // A value that rounds to zero is written without a sign.
    negative = negative && cents != 0;
    const std::uint64_t whole = cents / 100;
    const std::size_t size =
        std::max(DigitCount(whole) + 3 + (negative ? 1 : 0), width);

    std::memcpy(out, kBlanks, kBlankRun);
    char* const end = out + size;
    std::memcpy(end - 2, kDigitPairs + 2 * (cents % 100), 2);
    end[-3] = decimal;
    char* const start = DigitsBefore(end - 3, whole);
    if (negative)
        start[-1] = '-';
    return end;
}

// Copies text into a field of the given width at out, padded with blanks on the left
// (right-justified) or on the right; a longer text is written whole.
char* PutField(char* out, std::string_view text, int width, bool leftJustify)
{
    const std::size_t padding =
        text.size() < static_cast<std::size_t>(width) ? width - text.size() : 0;
    if (!leftJustify) {
        std::memset(out, ' ', padding);
        out += padding;
    }
    std::memcpy(out, text.data(), text.size());
    out += text.size();
    if (leftJustify) {
        std::memset(out, ' ', padding);
        out += padding;
    }
    return out;
}

std::string IntegerText(std::int32_t value)
{
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

// One heading or summary line: a label and a number in a field.
void AppendLabelled(ReportBuffer& buffer, std::string_view label, std::string_view number,
                    int width, bool leftJustify)
{
    const std::size_t size =
        label.size() + std::max(number.size(), static_cast<std::size_t>(width)) +
        kLineEnd.size();
    char* out = buffer.Reserve(size);
    std::memcpy(out, label.data(), label.size());
    out = PutField(out + label.size(), number, width, leftJustify);
    std::memcpy(out, kLineEnd.data(), kLineEnd.size());
    buffer.Commit(out + kLineEnd.size());
}

void AppendLine(ReportBuffer& buffer, std::string_view text)
{
    buffer.Append(text);
    buffer.Append(kLineEnd);
}

// A schedule row written straight into the buffer from the digits of its whole
// cents. Returns false, having committed nothing, for a negative period or an amount
// beyond the fast path.
bool AppendRowFast(ReportBuffer& buffer, const MortgageRow& row, char decimal)
{
    if (row.period < 0)
        return false;
    char* out = buffer.Reserve(kLongestFastRow);
    out = PutCount(out, kPeriodWidth, static_cast<std::uint32_t>(row.period));

    const double values[5] = {row.balance, row.interest, row.interestToDate, row.amortized,
                              row.amortizedToDate};
    for (int i = 0; i < 5; ++i) {
        *out++ = ' ';
        out = PutAmount(out, kAmountWidths[i], values[i], decimal);
        if (out == nullptr)
            return false;
    }
    std::memcpy(out, kLineEnd.data(), kLineEnd.size());
    buffer.Commit(out + kLineEnd.size());
    return true;
}

void AppendRow(ReportBuffer& buffer, const MortgageRow& row, char decimal)
{
    if (AppendRowFast(buffer, row, decimal))
        return;

    // Right-justified as printf pads "%5d" and "%13.2f"; a longer text is written whole.
    auto appendPadded = [](std::string& line, const std::string& text, std::size_t width) {
        if (text.size() < width)
            line.append(width - text.size(), ' ');
        line += text;
    };
    std::string line;
    appendPadded(line, IntegerText(row.period), kPeriodWidth);
    const double amounts[5] = {row.balance, row.interest, row.interestToDate, row.amortized,
                               row.amortizedToDate};
    for (int i = 0; i < 5; ++i) {
        line += ' ';
        appendPadded(line, FormatFixed(amounts[i], 2, decimal), kAmountWidths[i]);
    }
    AppendLine(buffer, line);
}

// The report's file: a temporary file beside MORTGAGE.TXT that replaces it once the
// report is complete. Until then an earlier report stays exactly as it was, and on any
// failure the temporary file is removed.
class ReportFile : public ReportSink {
public:
    ReportFile() { Create(); }

    ~ReportFile() override
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!temporaryName_.empty())
            ::unlink(temporaryName_.c_str());
    }

    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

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

    // Puts the complete report on disk and in place of MORTGAGE.TXT.
    void Commit()
    {
        if (::fsync(fd_) != 0)
            Fail(errno);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            Fail(errno);
        if (::rename(temporaryName_.c_str(), kMortgageReportFileName) != 0)
            Fail(errno);
        temporaryName_.clear();
    }

private:
    [[noreturn]] static void Fail(int error)
    {
        throw FileFailure(std::string("Cannot write ") + kMortgageReportFileName + ": " +
                          std::generic_category().message(error));
    }

    // Creates a new file "MORTGAGE.TXT.xxxxxx" under an unused name. The mode 0666 is
    // narrowed by the umask as for any new file.
    void Create()
    {
        static constexpr char kLetters[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        std::uint64_t seed = static_cast<std::uint64_t>(now.tv_nsec) ^
                             (static_cast<std::uint64_t>(now.tv_sec) << 30) ^
                             (static_cast<std::uint64_t>(::getpid()) << 16);
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = std::string(kMortgageReportFileName) + ".";
            for (int i = 0; i < 6; ++i) {
                seed = seed * 6364136223846793005u + 1442695040888963407u;
                name += kLetters[(seed >> 33) % (sizeof kLetters - 1)];
            }
            const int fd =
                ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                fd_ = fd;
                temporaryName_ = std::move(name);
                return;
            }
            if (errno != EEXIST && errno != EINTR)
                Fail(errno);
        }
        Fail(EEXIST);
    }

    int fd_ = -1;
    std::string temporaryName_;
};

} // namespace

void WriteMortgageReport(const MortgageTerms& terms, const MortgageSchedule& schedule,
                         char decimal, ReportSink& sink)
{
    FloatingPointScope scope;
    ReportBuffer buffer(sink);

    AppendLine(buffer, kTitleLine);
    AppendLine(buffer, kSeparatorLine);
    AppendLabelled(buffer, " Principal(amount borrowed) = ",
                   FormatFixed(terms.principal, 2, decimal), 10, true);
    AppendLabelled(buffer, " Annual Interest Rate(%)    = ", FormatFixed(terms.rate, 6, decimal),
                   2, true);
    AppendLabelled(buffer, " Term of loan (in months)   = ", IntegerText(terms.months), 5, true);
    AppendLabelled(buffer, " Number payments per month  = ", IntegerText(terms.perMonth), 1,
                   true);
    AppendLabelled(buffer, " Regular Payment per period = ",
                   FormatFixed(schedule.regularPayment, 2, decimal), 10, true);
    AppendLine(buffer, kSeparatorLine);
    AppendLine(buffer, kScheduleTitleLine);
    AppendLine(buffer, kRuleLine);

    for (const MortgageRow& row : schedule.rows)
        AppendRow(buffer, row, decimal);

    AppendLine(buffer, kSeparatorLine);
    AppendLine(buffer, "");
    AppendLabelled(buffer, " Last payment      = ",
                   FormatFixed(schedule.lastPayment, 2, decimal), 11, false);
    AppendLabelled(buffer, " Total payments    = ",
                   FormatFixed(schedule.totalPayments, 2, decimal), 11, false);
    AppendLabelled(buffer, " Cost of borrowing = ",
                   FormatFixed(schedule.costOfBorrowing, 2, decimal), 11, false);
    buffer.Flush();
}

void WriteMortgageReport(const MortgageTerms& terms, const MortgageSchedule& schedule,
                         char decimal)
{
    ReportFile file;
    WriteMortgageReport(terms, schedule, decimal, file);
    file.Commit();
}

} // namespace tarvello
