#pragma once
// A lender's statement or schedule as a borrower has it: a CSV or tab-separated text
// with a header line, exported by a lender or online banking or typed into a
// spreadsheet, in English or German form. The reader finds the columns by their header
// names, the separator from the header, the decimal mark of each amount column and the
// order of day and month from the values, and lists each of these choices, so that
// nothing is guessed silently. Anything it cannot read is refused with a message that
// names the line and the column; nothing is half read.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "failures.h"
#include "loan_plan.h"  // PlanDate, Cents

namespace tarvello {

inline constexpr std::size_t kLargestStatement = 10 * 1024 * 1024;  // bytes
inline constexpr std::int32_t kMostStatementRows = 100000;

// How dates written with slashes are read: from the values, or as chosen by the user.
enum class StatementDateOrder { Auto, DayMonth, MonthDay };

// The columns the reader knows. The order here is the order of the comparison's
// columns, not of the file's.
enum class StatementColumn { Number, Date, Payment, Interest, Principal, Balance };

// One row of the statement, amounts in whole cents. Date and number are there when the
// statement has their column; an amount when its column is there and the cell is not
// empty (the payment is never empty).
struct StatementRow {
    std::int32_t line = 0;  // the file's line where the row starts, from 1
    std::optional<std::int64_t> number;
    std::optional<PlanDate> date;
    Cents payment = 0;
    std::optional<Cents> interest;
    std::optional<Cents> principal;
    std::optional<Cents> balance;
};

// A column of the file the reader took, with its header as written.
struct StatementColumnChoice {
    StatementColumn column = StatementColumn::Payment;
    std::string header;
    std::int32_t position = 0;  // 1 for the file's first column
    // Amount columns: '.' or ',' as found from the values; 0 when no value has a
    // decimal part (then a mark followed by three digits groups thousands).
    char decimalMark = 0;
};

// The form of the dates found.
enum class StatementDateForm {
    None,          // no date column
    Iso,           // YYYY-MM-DD only
    DayMonthDots,  // DD.MM.YYYY (ISO dates may be there too)
    DayMonth,      // DD/MM/YYYY (DD.MM.YYYY and ISO dates may be there too)
    MonthDay       // MM/DD/YYYY (ISO dates may be there too)
};

struct Statement {
    std::vector<StatementRow> rows;  // sorted by date, else by number, else as in the file
    // The reader's choices.
    bool windows1252 = false;        // the file was not UTF-8 and was read as Windows-1252
    char separator = ',';            // ',', ';' or '\t'
    std::vector<StatementColumnChoice> columns;  // in the file's order
    std::vector<std::string> ignoredHeaders;     // columns not known, as written
    StatementDateForm dateForm = StatementDateForm::None;
    // True when the day/month order of slash dates was chosen by the caller, false when
    // it was found from the values (or no slash dates were given).
    bool dateOrderChosen = false;
    // Found from the values: the first slash date that only fits the order found.
    std::int32_t dateOrderLine = 0;
    std::string dateOrderValue;
    bool sorted = false;  // the file listed its rows out of order

    bool HasColumn(StatementColumn column) const;
};

// Why a statement was refused; callers decide by this, never by the message's text.
enum class StatementRefusal {
    TooLarge,            // more than kLargestStatement bytes
    TooManyRows,         // more than kMostStatementRows rows
    Empty,               // no header line
    NoRows,              // a header and no rows below it
    NoSeparator,         // the header has no comma, semicolon or tab
    MissingColumn,       // no payment column, or none of interest, principal, balance
    DuplicateColumn,     // two headers name the same column
    BadQuoting,          // a quote not closed, or text after a closing quote
    FieldCount,          // a row with more (non-empty) or fewer fields than the header
    NotAnAmount,
    NotWholeCents,
    MixedDecimalMarks,   // a column with both '.' and ',' as decimal mark
    EmptyCell,           // no payment, date or number
    NotADate,
    AmbiguousDateOrder,  // every slash date fits day/month and month/day: the user chooses
    NotANumber,
    DuplicateNumber
};

class StatementFailure : public Failure {
public:
    StatementFailure(StatementRefusal reason, Message message)
        : Failure(std::move(message)), reason_(reason)
    {
    }
    StatementRefusal reason() const noexcept { return reason_; }

private:
    StatementRefusal reason_;
};

// Reads a statement from its bytes: UTF-8 (with or without a byte-order mark), or
// Windows-1252 when the bytes are not UTF-8; LF or CRLF. Throws StatementFailure.
Statement ReadStatement(std::string_view bytes,
                        StatementDateOrder order = StatementDateOrder::Auto);

// Reads a statement file. Throws FileFailure "Cannot open NAME: reason" for a file that
// cannot be read, StatementFailure for its content.
Statement ReadStatementFile(const std::string& fileName,
                            StatementDateOrder order = StatementDateOrder::Auto);

// The reader's choices as lines a user reads: the encoding when not UTF-8, the separator, each column taken with
// its decimal mark, the columns ignored, the date form and how its order was found,
// and whether the rows were sorted.
std::vector<Message> StatementChoices(const Statement& statement);

// An amount as the command line and the files write it: "-1234.50".
std::string CentsText(Cents cents);

} // namespace tarvello
