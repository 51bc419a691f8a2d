// The loan plan's schedule as CSV (RFC 4180): a header line, one line per row, CR LF
// after each. No field needs quoting: they are numbers and dates.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "byte_sink.h"
#include "loan_plan.h"
#include "number_text.h"

namespace tarvello {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A period, a date, five amounts, two totals in cents, eight separators and the line
// end.
constexpr std::size_t kLongestLine =
    kMaxWholeTextSize + kLongestPlanDate + 5 * MaxFixedTextSize(2) + 2 * kLongestCents + 8 + 2;
static_assert(kLongestLine <= BlockWriter::kCapacity);

} // namespace

void WritePlanCsv(const LoanPlan& plan, CsvDialect dialect, ByteSink& sink)
{
    const char separator = dialect == CsvDialect::Semicolon ? ';' : ',';
    const char decimal = dialect == CsvDialect::Semicolon ? ',' : '.';

    BlockWriter buffer(sink);
    char* out = buffer.Reserve(kLongestLine);
    for (const char* c = kPlanCsvHeader; *c != 0; ++c)
        *out++ = *c == ',' ? separator : *c;
    std::memcpy(out, kLineEnd.data(), kLineEnd.size());
    buffer.Commit(out + kLineEnd.size());

    const std::int32_t rows = plan.RowCount();

    // Rows are read in blocks, each recomputed in one pass.
    constexpr std::int32_t kBlock = 4096;
    std::unique_ptr<PlanRow[]> block(new PlanRow[kBlock]);
    for (std::int32_t index = 0; index < rows; ++index) {
        if (index % kBlock == 0)
            plan.ReadRows(index, std::min(kBlock, rows - index), block.get());
        const PlanRow& row = block[static_cast<std::size_t>(index % kBlock)];
        out = buffer.Reserve(kLongestLine);
        out = WriteWhole(out, std::int64_t{index} + 1, 0);
        *out++ = separator;
        if (const std::optional<PlanDate> date = plan.RowDate(index))
            out = WritePlanDate(out, *date);
        const double amounts[5] = {row.payment, row.extra, row.interest, row.principal,
                                   row.balance};
        for (const double amount : amounts) {
            *out++ = separator;
            out = WriteFixed(out, amount, 2, decimal, 0);
        }
        for (const Cents total : {row.interestToDate, row.principalToDate}) {
            *out++ = separator;
            out = WriteCents(out, total, decimal);
        }
        std::memcpy(out, kLineEnd.data(), kLineEnd.size());
        buffer.Commit(out + kLineEnd.size());
    }
    buffer.Flush();
}

void WritePlanCsvFile(const LoanPlan& plan, CsvDialect dialect, const std::string& fileName)
{
    ReplaceFile(fileName, [&](ByteSink& sink) { WritePlanCsv(plan, dialect, sink); });
}

} // namespace tarvello
