/*
 * Lays the mortgage out as fixed-width text: a heading with the terms, one line per schedule row,
 * and a summary. The text gathers in a BlockWriter, where a line with numbers has its greatest
 * length reserved, is filled through a raw pointer and is committed up to where the writing ended.
 * The version without a sink runs the other one inside ReplaceFile.
 */
#include "mortgage_report.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "atomic_file.h"
#include "byte_sink.h"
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
// In the order balance, interest, interest to date, amortized, amortized to date. When each number
// fits its field, a row is 5 + 5 blanks + 54 = 64 characters before the line end.
constexpr std::size_t kAmountWidths[5] = {13, 10, 10, 10, 11};
constexpr int kAmountDecimals = 2;
// Room for the longest row: every field at its longest, blanks and the line end.
constexpr std::size_t kLongestRow =
    kMaxWholeTextSize + 5 * (1 + MaxFixedTextSize(kAmountDecimals)) + kLineEnd.size();
// AppendRow reserves this much in one piece, 20 + 5 * 314 + 2 = 1592 bytes, so one block must be
// able to hold it.
static_assert(kLongestRow <= BlockWriter::kCapacity);

// Copies text into a field of the given width at out, padded with blanks on the left
// (right-justified) or on the right; a longer text is written whole.
char* PutField(char* out, std::string_view text, int width, bool leftJustify)
{
    // Compared before subtracting, since the unsigned difference would wrap for a text longer than
    // the field. "1000.00" in a field of 10 gets 3 blanks.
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

// One heading or summary line: a label and a number in a field.
void AppendLabelled(BlockWriter& buffer, std::string_view label, std::string_view number,
                    int width, bool leftJustify)
{
    // Counts the larger of number and field, as PutField writes a long number whole: "5.250000" in
    // a field of 2 takes 8.
    const std::size_t size =
        label.size() + std::max(number.size(), static_cast<std::size_t>(width)) +
        kLineEnd.size();
    char* out = buffer.Reserve(size);
    std::memcpy(out, label.data(), label.size());
    out = PutField(out + label.size(), number, width, leftJustify);
    std::memcpy(out, kLineEnd.data(), kLineEnd.size());
    buffer.Commit(out + kLineEnd.size());
}

void AppendLine(BlockWriter& buffer, std::string_view text)
{
    buffer.Append(text);
    buffer.Append(kLineEnd);
}

// A schedule row, its numbers written straight into the buffer.
void AppendRow(BlockWriter& buffer, const MortgageRow& row, char decimal)
{
    char* out = buffer.Reserve(kLongestRow);
    out = WriteWhole(out, row.period, kPeriodWidth);
    const double amounts[5] = {row.balance, row.interest, row.interestToDate, row.amortized,
                               row.amortizedToDate};
    // The fields must be written left to right: at these widths WriteFixed can first lay down 16
    // blanks, which run past its field, and what is written next goes over them. Blanks left
    // beyond the line end are not committed, and kLongestRow leaves room for them.
    for (int i = 0; i < 5; ++i) {
        *out++ = ' ';
        out = WriteFixed(out, amounts[i], kAmountDecimals, decimal, kAmountWidths[i]);
    }
    std::memcpy(out, kLineEnd.data(), kLineEnd.size());
    buffer.Commit(out + kLineEnd.size());
}

} // namespace

void WriteMortgageReport(const MortgageTerms& terms, const MortgageSchedule& schedule,
                         char decimal, ReportSink& sink)
{
    FloatingPointScope scope;
    BlockWriter buffer(sink);

    AppendLine(buffer, kTitleLine);
    AppendLine(buffer, kSeparatorLine);
    AppendLabelled(buffer, " Principal(amount borrowed) = ",
                   FormatFixed(terms.principal, 2, decimal), 10, true);
    // Six decimals take at least 8 characters, so the width of 2 adds no blanks.
    AppendLabelled(buffer, " Annual Interest Rate(%)    = ", FormatFixed(terms.rate, 6, decimal),
                   2, true);
    AppendLabelled(buffer, " Term of loan (in months)   = ", FormatPlainCount(terms.months), 5, true);
    AppendLabelled(buffer, " Number payments per month  = ", FormatPlainCount(terms.perMonth), 1,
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
    // The three labels are equally long and the numbers right-justified, so amounts of up to 11
    // characters line up on their last digit.
    AppendLabelled(buffer, " Last payment      = ",
                   FormatFixed(schedule.lastPayment, 2, decimal), 11, false);
    AppendLabelled(buffer, " Total payments    = ",
                   FormatFixed(schedule.totalPayments, 2, decimal), 11, false);
    AppendLabelled(buffer, " Cost of borrowing = ",
                   FormatFixed(schedule.costOfBorrowing, 2, decimal), 11, false);
    // Passes what the block still holds to the sink, for the file version while ReplaceFile's
    // callback is still running.
    buffer.Flush();
}

void WriteMortgageReport(const MortgageTerms& terms, const MortgageSchedule& schedule,
                         char decimal)
{
    ReplaceFile(kMortgageReportFileName, [&](ByteSink& sink) {
        WriteMortgageReport(terms, schedule, decimal, sink);
    });
}

} // namespace tarvello
