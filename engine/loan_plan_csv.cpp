// The loan plan's schedule as CSV (RFC 4180): a header line, one line per row, CR LF
// after each. No field needs quoting: they are numbers and YYYY-MM months.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "loan_plan.h"
#include "number_text.h"

namespace tarvello {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Collects the bytes and hands them to the sink in large blocks.
class CsvBuffer {
public:
    explicit CsvBuffer(ReportSink& sink) : sink_(sink), data_(new char[kCapacity]) {}

    // Room for a line of at most kLongestLine bytes.
    char* Reserve()
    {
        if (kCapacity - used_ < kLongestLine)
            Flush();
        return data_.get() + used_;
    }
    void Commit(const char* end) { used_ = static_cast<std::size_t>(end - data_.get()); }

    void Flush()
    {
        if (used_ > 0)
            sink_.Write(data_.get(), used_);
        used_ = 0;
    }

    // A period (10 digits), a month (up to 11 + 3), seven amounts of up to 313
    // characters (sign, the 309 digits of the largest double, separator, 2 decimals),
    // separators and the line end.
    static constexpr std::size_t kLongestLine = 10 + 14 + 7 * 313 + 8 + 2;

private:
    static constexpr std::size_t kCapacity = 256 * 1024;

    ReportSink& sink_;
    std::unique_ptr<char[]> data_;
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
        cents = 0;
    } else {
        const int shift = -exponent;
        cents = scaled >> shift;
        const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
        if (rest >= (std::uint64_t{1} << (shift - 1)))
            ++cents;
    }
    return true;
}

// Writes a whole number's digits starting at out; returns their end.
char* PutWhole(char* out, std::uint64_t number)
{
    char digits[20];
    char* p = digits + sizeof digits;
    while (number >= 100) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * (number % 100), 2);
        number /= 100;
    }
    if (number >= 10) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * number, 2);
    } else {
        *--p = static_cast<char>('0' + number);
    }
    const std::size_t size = static_cast<std::size_t>(digits + sizeof digits - p);
    std::memcpy(out, p, size);
    return out + size;
}

// Writes an amount with two decimals as FormatFixed does: halves away from zero, no
// minus sign on a zero.
char* PutAmount(char* out, double value, char decimal)
{
    std::uint64_t cents;
    bool negative;
    if (!ToCents(value, cents, negative)) {
        // Beyond 2^64 cents, which no amount of a checked schedule reaches.
        const std::string text = FormatFixed(value, 2, decimal);
        std::memcpy(out, text.data(), text.size());
        return out + text.size();
    }
    if (negative && cents != 0)
        *out++ = '-';
    out = PutWhole(out, cents / 100);
    *out++ = decimal;
    std::memcpy(out, kDigitPairs + 2 * (cents % 100), 2);
    return out + 2;
}

} // namespace

void WritePlanCsv(const LoanPlan& plan, CsvDialect dialect, ReportSink& sink)
{
    const char separator = dialect == CsvDialect::Semicolon ? ';' : ',';
    const char decimal = dialect == CsvDialect::Semicolon ? ',' : '.';

    CsvBuffer buffer(sink);
    char* out = buffer.Reserve();
    for (const char* c = kPlanCsvHeader; *c != 0; ++c)
        *out++ = *c == ',' ? separator : *c;
    std::memcpy(out, kLineEnd.data(), kLineEnd.size());
    buffer.Commit(out + kLineEnd.size());

    const std::int32_t rows = plan.RowCount();
    const bool dated = plan.Inputs().start.has_value();
    const std::int32_t perMonth = plan.Inputs().loan.perMonth;
    PlanMonth month = dated ? *plan.Inputs().start : PlanMonth{};
    std::string monthText = dated ? FormatPlanMonth(month) : std::string();

    // Rows are read in blocks, each recomputed in one pass.
    constexpr std::int32_t kBlock = 4096;
    std::unique_ptr<PlanRow[]> block(new PlanRow[kBlock]);
    for (std::int32_t index = 0; index < rows; ++index) {
        if (index % kBlock == 0)
            plan.ReadRows(index, std::min(kBlock, rows - index), block.get());
        if (dated && index > 0 && index % perMonth == 0) {
            if (++month.month > 12) {
                month.month = 1;
                ++month.year;
            }
            monthText = FormatPlanMonth(month);
        }
        const PlanRow& row = block[static_cast<std::size_t>(index % kBlock)];
        out = buffer.Reserve();
        out = PutWhole(out, static_cast<std::uint64_t>(index) + 1);
        *out++ = separator;
        std::memcpy(out, monthText.data(), monthText.size());
        out += monthText.size();
        const double amounts[7] = {row.payment,  row.extra,          row.interest,
                                   row.principal, row.balance,       row.interestToDate,
                                   row.principalToDate};
        for (const double amount : amounts) {
            *out++ = separator;
            out = PutAmount(out, amount, decimal);
        }
        std::memcpy(out, kLineEnd.data(), kLineEnd.size());
        buffer.Commit(out + kLineEnd.size());
    }
    buffer.Flush();
}

} // namespace tarvello
