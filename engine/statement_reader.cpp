/*
 * Turns the bytes of a lender's CSV export into a Statement of rows in whole cents, and describes
 * how it was read. The text is made UTF-8, its separator is found from the header, it is split
 * into records, and the header's names pick the columns. Each known column is then read top to
 * bottom over all records, because a decimal mark or a day/month order is settled by the column as
 * a whole and not by one cell. Text that can't be read one way is refused with its line and column
 * rather than guessed at. Sorting comes last, after every column has written its values into the
 * rows by index. StatementChoices then reports from the finished Statement what was decided on the
 * way.
 */
#include "statement_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>

#include "civil_days.h"
#include "translatable.h"

namespace tarvello {

namespace {

using Refusal = StatementRefusal;

// Every StatementFailure thrown here comes from this function. It is marked noreturn so that a
// function such as SeparatorOfHeader can end in a refusal without returning a value.
[[noreturn]] void Refuse(Refusal reason, Message message)
{
    throw StatementFailure(reason, std::move(message));
}

std::string LineText(std::int32_t line)
{
    return std::to_string(line);
}

// ---------------------------------------------------------------------------------------
// Records: the text split into lines and fields, RFC 4180 quoting.

struct Record {
    std::int32_t line = 0;  // where the record starts
    std::vector<std::string> fields;
};

// True for an empty text as well. It compares bytes, so only these ASCII characters count as
// blank, not the wider set of IsSpace.
bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r") == std::string::npos;
}

// The separator: the header's first tab, else semicolon, else comma outside quotes (a
// semicolon file may have commas in its header names, a tab file both).
char SeparatorOfHeader(std::string_view text, std::size_t headerStart, std::int32_t headerLine)
{
    // A doubled quote flips this twice and so leaves it unchanged. While it is set a line feed
    // does not end the header, so a quoted column name may run over several lines.
    bool quoted = false;
    bool comma = false, semicolon = false, tab = false;
    for (std::size_t k = headerStart; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\n')
            break;
        else if (!quoted && c == '\t')
            tab = true;
        else if (!quoted && c == ';')
            semicolon = true;
        else if (!quoted && c == ',')
            comma = true;
    }
    if (tab)
        return '\t';
    // "Date;Payment, gross;Balance" shows both marks outside quotes. The semicolon wins, which
    // leaves the comma as part of the second name.
    if (semicolon)
        return ';';
    if (comma)
        return ',';
    // A header with a single column name ends here, since nothing separates it from another.
    Refuse(Refusal::NoSeparator,
           Message(TARVELLO_TRANSLATE_NOOP(
                       "Messages", "line %1: the header has no comma, semicolon or tab "
                                   "between its column names"),
                   {LineText(headerLine)}));
}

// Declared ahead of its definition because SplitRecords trims header names for its messages.
std::string Trimmed(std::string_view text);

// A column's name in a message: its header, or "#N" for one without a header.
std::string ColumnNameOf(const std::vector<std::string>& headers, std::size_t position)
{
    // Positions count from 0 and the name from 1, so position 2 without a header is "#3".
    // Positions past the header's end are allowed and get such a name too.
    if (position < headers.size() && !IsBlank(headers[position]))
        return headers[position];
    return "#" + std::to_string(position + 1);
}

// Splits the text into records from `start` (a header's first character). Blank records
// are left out.
std::vector<Record> SplitRecords(std::string_view text, std::size_t start, std::int32_t line,
                                 char separator)
{
    std::vector<Record> records;
    // Filled from the first record the first time a message needs a column name, so a text without
    // quoting errors never pays for it. While the header itself is being split no record is stored
    // yet, and its columns are named "#N".
    std::vector<std::string> headers;
    const auto columnName = [&](std::size_t position) {
        if (headers.empty() && !records.empty())
            for (const std::string& header : records.front().fields)
                headers.push_back(Trimmed(header));
        return ColumnNameOf(headers, position);
    };
    Record record;
    record.line = line;
    std::string field;
    // Takes one carriage return off the field's end, so that lines ending in CR LF do not leave it
    // in their last cell.
    const auto endField = [&] {
        if (!field.empty() && field.back() == '\r')
            field.pop_back();
        record.fields.push_back(std::move(field));
        // A string that has been moved from holds an unspecified value, so it is emptied before
        // the next field collects into it.
        field.clear();
    };
    // Closes the last field first, since a line's end also ends its field. A record such as ";;;"
    // has only blank fields and is dropped, so it neither becomes a row nor counts towards the
    // limit.
    const auto endRecord = [&] {
        endField();
        if (!std::all_of(record.fields.begin(), record.fields.end(), IsBlank))
            records.push_back(std::move(record));
        // Needed in both cases: a stored record has been moved from, and a dropped one still holds
        // its blank fields.
        record = Record();
        // The header and at most kMostStatementRows rows.
        if (records.size() > static_cast<std::size_t>(kMostStatementRows) + 1)
            Refuse(Refusal::TooManyRows,
                   Message(TARVELLO_TRANSLATE_NOOP("Messages", "line %1: more than %2 rows"),
                           {LineText(records.back().line), std::to_string(kMostStatementRows)}));
    };
    // The position is advanced inside the loop, because a quoted field consumes many characters in
    // one pass and stops on the separator or line end that the next pass must handle.
    for (std::size_t k = start; k < text.size();) {
        // Follows the line count until the record has any content, so after blank lines the record
        // still names the line it starts on.
        if (record.fields.empty() && field.empty())
            record.line = line;
        const char c = text[k];
        // A quote opens a quoted field only when nothing but blanks stand before it in the field.
        // In a cell such as 5" it is an ordinary character.
        if (c == '"' && IsBlank(field)) {
            // A quoted field: "" is a quote, separators and line ends are text.
            const std::int32_t openedOn = line;
            const std::size_t column = record.fields.size();
            // Drops the blanks before the opening quote; they are not part of the quoted text.
            field.clear();
            for (++k;; ++k) {
                if (k >= text.size())
                    Refuse(Refusal::BadQuoting,
                           Message(TARVELLO_TRANSLATE_NOOP(
                                       "Messages", "line %1, column '%2': a quote is not closed"),
                                   {LineText(openedOn), columnName(column)}));
                if (text[k] == '"') {
                    if (k + 1 < text.size() && text[k + 1] == '"') {
                        field += '"';
                        ++k;
                        continue;
                    }
                    ++k;
                    break;
                }
                // Line ends inside quotes are counted too, otherwise the line numbers of all later
                // records would fall behind the file's.
                if (text[k] == '\n')
                    ++line;
                field += text[k];
            }
            // Blanks between the closing quote and the separator are skipped. When the separator
            // is a tab it must not be skipped as a blank, or two fields would run together, hence
            // the last test.
            while (k < text.size() && (text[k] == ' ' || text[k] == '\t' || text[k] == '\r') &&
                   text[k] != separator)
                ++k;
            if (k < text.size() && text[k] != separator && text[k] != '\n')
                Refuse(Refusal::BadQuoting,
                       Message(TARVELLO_TRANSLATE_NOOP(
                                   "Messages",
                                   "line %1, column '%2': text after the closing quote"),
                               {LineText(line), columnName(column)}));
            continue;  // at the separator, the line's end or the text's end
        }
        if (c == separator) {
            endField();
        } else if (c == '\n') {
            endRecord();
            ++line;
        } else {
            field += c;
        }
        ++k;
    }
    // Stores a last line that has no line feed after it. When the text ends in a line feed both
    // are empty and no extra record arises.
    if (!field.empty() || !record.fields.empty())
        endRecord();
    return records;
}

// ---------------------------------------------------------------------------------------
// Characters: UTF-8 code points, spaces, accents.

// The code point at text[k] and its length; an invalid sequence is one byte, U+FFFD.
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t k)
{
    const auto byte = static_cast<unsigned char>(text[k]);
    if (byte < 0x80)
        return {byte, 1};
    // The first byte gives the length. Bytes 0x80 to 0xC1 get 0: they are continuation bytes, or
    // could only start an overlong form. Those from 0xF5 up would lie beyond U+10FFFF.
    std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
    if (length == 0 || byte >= 0xF5 || k + length > text.size())
        return {0xFFFD, 1};
    // The shift leaves just the payload bits of the first byte: 0x1F, 0x0F or 0x07 for two, three
    // or four bytes. For C3 A9 that is 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9, the letter é.
    char32_t point = byte & (0x7F >> length);
    for (std::size_t j = 1; j < length; ++j) {
        const auto next = static_cast<unsigned char>(text[k + j]);
        if ((next & 0xC0) != 0x80)
            return {0xFFFD, 1};
        point = (point << 6) | (next & 0x3F);
    }
    return {point, length};
}

// Besides the ASCII ones, these are the no-break, figure, thin and narrow no-break spaces, which
// can stand between groups of thousands or before a currency sign. A line feed is not among them.
bool IsSpace(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == 0xA0 || c == 0x2007 || c == 0x2009 ||
           c == 0x202F;
}

// True when the text is UTF-8 throughout.
bool IsUtf8(std::string_view text)
{
    for (std::size_t k = 0; k < text.size();) {
        const auto [point, length] = CodePointAt(text, k);
        // The length tells a failure from the real character: U+FFFD properly written in the text
        // takes three bytes and is accepted.
        if (point == 0xFFFD && length == 1)
            return false;
        k += length;
    }
    return true;
}

// The text read as Windows-1252 (what spreadsheets in Western Europe save as "CSV"),
// written as UTF-8. The five bytes 1252 leaves undefined stay their C1 controls.
std::string Utf8OfWindows1252(std::string_view text)
{
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string utf8;
    utf8.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Only 0x80 to 0x9F go through the table; from 0xA0 up a byte is its own code point, as in
        // Latin-1. So 0xE4 stays U+00E4 and is written as two bytes, C3 A4, while 0x80 becomes
        // U+20AC and takes three, E2 82 AC. The table's entries are 16-bit, so a fourth byte is
        // never needed.
        const char32_t point = byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
        if (point < 0x80) {
            utf8 += static_cast<char>(point);
        } else if (point < 0x800) {
            utf8 += static_cast<char>(0xC0 | (point >> 6));
            utf8 += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (point >> 12));
            utf8 += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (point & 0x3F));
        }
    }
    return utf8;
}

// Lowercase without accents: Latin-1 letters folded to their base letters, combining
// marks dropped, runs of spaces one space, leading and trailing spaces gone.
std::string FoldedName(std::string_view text)
{
    static constexpr std::array<const char*, 64> kLatin1 = {
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
        "d", "n", "o", "o", "o", "o", "o", "\xC3\x97", "o", "u", "u", "u", "u", "y", "th", "ss",
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
        "d", "n", "o", "o", "o", "o", "o", "\xC3\xB7", "o", "u", "u", "u", "u", "y", "th", "y"};
    // "Fälligkeit" becomes "falligkeit" whether its ä is one code point, folded by the table, or
    // an a followed by a combining mark, which is dropped.
    std::string folded;
    bool space = false;
    for (std::size_t k = 0; k < text.size();) {
        const auto [point, length] = CodePointAt(text, k);
        if (IsSpace(point)) {
            space = true;
        } else if (point >= 0x300 && point <= 0x36F) {
            // a combining accent
        } else {
            // A run of spaces is only remembered, and written as one space when another character
            // follows. That is what removes leading and trailing spaces.
            if (space && !folded.empty())
                folded += ' ';
            space = false;
            if (point < 0x80)
                folded += static_cast<char>(point >= 'A' && point <= 'Z' ? point + 32 : point);
            else if (point >= 0xC0 && point <= 0xFF)
                folded += kLatin1[point - 0xC0];
            else
                folded.append(text.substr(k, length));
        }
        k += length;
    }
    return folded;
}

// ---------------------------------------------------------------------------------------
// Columns.

struct KnownName {
    const char* folded;
    StatementColumn column;
};

// The names are compared with the result of FoldedName, so an entry must be lowercase, without
// accents and with single spaces; one written with an umlaut would never match. "rate" stands for
// the payment here, not for an interest rate.
constexpr KnownName kKnownNames[] = {
    {"number", StatementColumn::Number},     {"no.", StatementColumn::Number},
    {"no", StatementColumn::Number},         {"nr.", StatementColumn::Number},
    {"nr", StatementColumn::Number},         {"date", StatementColumn::Date},
    {"due date", StatementColumn::Date},     {"datum", StatementColumn::Date},
    {"falligkeit", StatementColumn::Date},   {"payment", StatementColumn::Payment},
    {"amount", StatementColumn::Payment},    {"rate", StatementColumn::Payment},
    {"zahlung", StatementColumn::Payment},   {"betrag", StatementColumn::Payment},
    {"interest", StatementColumn::Interest}, {"zinsen", StatementColumn::Interest},
    {"zins", StatementColumn::Interest},     {"principal", StatementColumn::Principal},
    {"repayment", StatementColumn::Principal}, {"tilgung", StatementColumn::Principal},
    {"balance", StatementColumn::Balance},   {"remaining", StatementColumn::Balance},
    {"outstanding", StatementColumn::Balance}, {"restschuld", StatementColumn::Balance},
    {"saldo", StatementColumn::Balance},
};

std::optional<StatementColumn> KnownColumn(const std::string& header)
{
    std::string name = FoldedName(header);
    // A unit after the name: "Zinsen (EUR)", "Payment [$]".
    if (!name.empty() && (name.back() == ')' || name.back() == ']')) {
        // "Zinsen (EUR)" arrives as "zinsen (eur)". Everything from the last opening bracket is
        // cut, then the space before it, which leaves "zinsen".
        const std::size_t open = name.find_last_of(name.back() == ')' ? '(' : '[');
        // A header that is nothing but a bracketed text keeps it, since cutting at position 0
        // would leave an empty name.
        if (open != std::string::npos && open > 0) {
            name.erase(open);
            while (!name.empty() && name.back() == ' ')
                name.pop_back();
        }
    }
    // The whole remaining name has to be equal, so "payment date" is not taken for a payment or a
    // date column.
    for (const KnownName& known : kKnownNames)
        if (name == known.folded)
            return known.column;
    return std::nullopt;
}

// The result is itself a Message, given as an argument to the messages about a second column and
// about the reader's choices.
Message ColumnKindName(StatementColumn column)
{
    switch (column) {
    case StatementColumn::Number:
        return TARVELLO_TRANSLATE_NOOP("Messages", "number");
    case StatementColumn::Date:
        return TARVELLO_TRANSLATE_NOOP("Messages", "date");
    case StatementColumn::Payment:
        return TARVELLO_TRANSLATE_NOOP("Messages", "payment");
    case StatementColumn::Interest:
        return TARVELLO_TRANSLATE_NOOP("Messages", "interest");
    case StatementColumn::Principal:
        return TARVELLO_TRANSLATE_NOOP("Messages", "principal");
    case StatementColumn::Balance:
        return TARVELLO_TRANSLATE_NOOP("Messages", "balance");
    }
    return Message();
}

std::string Trimmed(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last) {
        const auto [point, length] = CodePointAt(text, first);
        if (!IsSpace(point))
            break;
        first += length;
    }
    while (last > first) {
        // Steps back from the last byte over continuation bytes to the start of the last code
        // point. A no-break space is C2 A0, and its second byte alone would not be recognised as a
        // space.
        std::size_t start = last - 1;
        while (start > first && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        if (!IsSpace(CodePointAt(text, start).first))
            break;
        last = start;
    }
    return std::string(text.substr(first, last - first));
}

// ---------------------------------------------------------------------------------------
// Amounts.

// An amount cell taken apart: the sign and the digits with their marks ("1.234,56").
struct AmountParts {
    bool negative = false;
    std::string core;  // digits, '.', ',' and ' ' (any space), from the first digit to the last
};

std::optional<AmountParts> SplitAmount(std::string_view text)
{
    AmountParts parts;
    // The core runs from the first digit to just past the last. For "-1.234,56 €" it is
    // "1.234,56", with "-" before it and " €" after it. A mark outside the digits, as in ",50" or
    // "5.", falls to the scan below, which refuses it.
    std::size_t coreStart = std::string::npos, coreEnd = 0;
    for (std::size_t k = 0; k < text.size(); ++k)
        if (text[k] >= '0' && text[k] <= '9') {
            if (coreStart == std::string::npos)
                coreStart = k;
            coreEnd = k + 1;
        }
    if (coreStart == std::string::npos)
        return std::nullopt;
    // Anything else between the digits, such as a hyphen in "1-2" or an apostrophe in "1'234",
    // means that the cell is not an amount.
    for (std::size_t k = coreStart; k < coreEnd;) {
        const auto [point, length] = CodePointAt(text, k);
        if ((point >= '0' && point <= '9') || point == '.' || point == ',')
            parts.core += static_cast<char>(point);
        else if (IsSpace(point))
            parts.core += ' ';
        else
            return std::nullopt;
        k += length;
    }
    // Around the digits: at most one sign (a minus before or after, or parentheses
    // around), at most one currency, and spaces.
    int minus = 0, plus = 0, currency = 0;
    bool open = false, close = false;
    // Run once for the text before the digits and once for the text after them, adding to the same
    // counters. That way a sign or currency on one side is counted together with one on the other.
    // A plus or an opening parenthesis counts only before, a closing one only after.
    const auto scan = [&](std::size_t from, std::size_t to, bool before) {
        for (std::size_t k = from; k < to;) {
            const auto [point, length] = CodePointAt(text, k);
            const std::string_view rest = text.substr(k);
            if (IsSpace(point)) {
            } else if (point == '-' || point == 0x2212) {
                ++minus;
            } else if (point == '+' && before) {
                ++plus;
            } else if (point == '(' && before && !open && minus + plus + currency == 0) {
                open = true;
            } else if (point == ')' && !before && !close) {
                close = true;
            } else if (close) {
                return false;  // nothing after the closing parenthesis but spaces
            } else if (point == 0x20AC || point == '$' || point == 0xA3) {
                ++currency;
            } else if (rest.substr(0, 3) == "EUR" || rest.substr(0, 3) == "CHF") {
                // Three letters were matched at once, so the position moves by 3 and not by the
                // length of one code point.
                ++currency;
                k += 3;
                continue;
            } else {
                return false;
            }
            k += length;
        }
        return true;
    };
    if (!scan(0, coreStart, true) || !scan(coreEnd, text.size(), false))
        return std::nullopt;
    // Parentheses count as a sign. "(5.00)", "-5.00" and "5.00-" pass, each negative; "(-5.00)"
    // and "-5.00-" have two signs and are refused, as is "€ 5.00 EUR" with two currencies.
    if (open != close || minus + plus + (open ? 1 : 0) > 1 || currency > 1)
        return std::nullopt;
    parts.negative = minus == 1 || open;
    return parts;
}

// The decimal mark a value shows by itself: the last of two different marks, or a single
// mark followed by one or two digits at the end; 0 when the value does not show one.
char DecimalMarkShown(const std::string& core)
{
    // "1.234,56" has both marks, so the last one, the comma, is decimal. "12,5" shows its comma by
    // the single digit after it. "1.234" could be either number and "1.234.567" repeats its mark,
    // so both return 0 and leave the decision to the column's other values.
    const std::size_t last = core.find_last_of(".,");
    if (last == std::string::npos)
        return 0;
    const char mark = core[last];
    const char other = mark == '.' ? ',' : '.';
    if (core.find(other) != std::string::npos)
        return mark;
    const std::size_t digitsAfter = core.size() - last - 1;
    if (core.find(mark) == last && (digitsAfter == 1 || digitsAfter == 2))
        return mark;
    return 0;
}

enum class AmountProblem { None, NotAnAmount, NotWholeCents };

// The value of a core in cents with the column's decimal mark (0: none; then '.', ','
// or a space may group thousands).
AmountProblem CentsOfCore(const std::string& core, char decimalMark, Cents& cents)
{
    // Without a decimal mark in the core the whole of it is the whole part. "1.234" is 123400
    // cents in a column with a decimal comma or with no mark shown. In a column with a decimal
    // point its fraction is "234", which is not whole cents.
    std::string whole = core;
    std::string fraction;
    if (decimalMark != 0) {
        const std::size_t mark = core.find(decimalMark);
        if (mark != std::string::npos) {
            if (core.find(decimalMark, mark + 1) != std::string::npos)
                return AmountProblem::NotAnAmount;
            whole = core.substr(0, mark);
            fraction = core.substr(mark + 1);
            // Grouping is allowed only before the decimal mark, so a space or a second kind of
            // mark in the fraction is refused.
            if (fraction.empty() || fraction.find_first_not_of("0123456789") != std::string::npos)
                return AmountProblem::NotAnAmount;
        }
    }
    // The whole part: digits, or groups of three after a first group of one to three,
    // with one kind of separator.
    char groupSeparator = 0;
    std::string digits;
    // Digits since the last separator. The length is tested only when a separator comes and once
    // at the end, so "1234567" without separators passes.
    std::size_t groupLength = 0;
    bool firstGroup = true;
    for (const char c : whole) {
        if (c >= '0' && c <= '9') {
            digits += c;
            ++groupLength;
            continue;
        }
        if (c == decimalMark || (groupSeparator != 0 && c != groupSeparator))
            return AmountProblem::NotAnAmount;
        groupSeparator = c;
        // Refuses "1234.567" for its first group of four, "1.23.456" for its inner group of two,
        // and two separators in a row for their empty group.
        if (groupLength == 0 || groupLength > 3 || (!firstGroup && groupLength != 3))
            return AmountProblem::NotAnAmount;
        firstGroup = false;
        groupLength = 0;
    }
    // The last group has no separator after it, so the loop has not tested it. With a space
    // between them, "12 34" fails here.
    if (digits.empty() || (groupSeparator != 0 && groupLength != 3))
        return AmountProblem::NotAnAmount;
    // Further digits are accepted when they are zeros: "12.3400" has the fraction "3400" and is
    // cut to "34".
    if (fraction.size() > 2) {
        if (fraction.find_first_not_of('0', 2) != std::string::npos)
            return AmountProblem::NotWholeCents;
        fraction.resize(2);
    }
    // Leading zeros do not count towards the limit. At most 15 significant digits, times 100, stay
    // below 10^17 and so within 64 bits. `cents` is first written after this test, so a refused
    // core leaves it alone.
    const std::size_t significant = digits.find_first_not_of('0');
    if (significant != std::string::npos && digits.size() - significant > 15)
        return AmountProblem::NotAnAmount;
    cents = 0;
    for (const char c : digits)
        cents = cents * 10 + (c - '0');
    // Pads on the right: a fraction "5" means 50 cents, and none at all becomes "00". 1234,5 gives
    // 1234 * 100 + 50 = 123450.
    fraction.resize(2, '0');
    cents = cents * 100 + (fraction[0] - '0') * 10 + (fraction[1] - '0');
    return AmountProblem::None;
}

// ---------------------------------------------------------------------------------------
// Dates.

enum class DateShape { Invalid, Iso, Dots, Slashes };

// The numbers stay in the order written, because for a date with slashes only the whole column
// tells which one is the day.
struct DateParts {
    DateShape shape = DateShape::Invalid;
    std::int32_t first = 0, second = 0, third = 0;  // as written
};

DateParts SplitDate(const std::string& text)
{
    DateParts parts;
    std::int32_t numbers[3] = {0, 0, 0};
    std::size_t lengths[3] = {0, 0, 0};
    char separators[2] = {0, 0};
    std::size_t part = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            // At most four digits a part, which also keeps the number far inside 32 bits. Every
            // early return hands back the shape Invalid.
            if (++lengths[part] > 4)
                return parts;
            numbers[part] = numbers[part] * 10 + (c - '0');
        } else if ((c == '-' || c == '.' || c == '/') && part < 2 && lengths[part] > 0) {
            separators[part++] = c;
        } else {
            return parts;
        }
    }
    // Two separators of the same kind are required, so "1.2/2024" and "1.2" are no dates.
    if (part != 2 || lengths[2] == 0 || separators[0] != separators[1])
        return parts;
    // The year always has four digits and comes first only with hyphens: "2024-3-1" is Iso, while
    // "01-02-2024" and "1.2.24" stay Invalid. The numbers' ranges are not tested here, so
    // "99.99.2024" still has the shape Dots.
    const bool shortFirst = lengths[0] <= 2 && lengths[1] <= 2 && lengths[2] == 4;
    if (separators[0] == '-' && lengths[0] == 4 && lengths[1] <= 2 && lengths[2] <= 2)
        parts.shape = DateShape::Iso;
    else if (separators[0] == '.' && shortFirst)
        parts.shape = DateShape::Dots;
    else if (separators[0] == '/' && shortFirst)
        parts.shape = DateShape::Slashes;
    parts.first = numbers[0];
    parts.second = numbers[1];
    parts.third = numbers[2];
    return parts;
}

// ---------------------------------------------------------------------------------------
// The reader.

class Reader {
public:
    // Only a view of the bytes is kept, so they must outlive the Reader.
    Reader(std::string_view bytes, StatementDateOrder order) : bytes_(bytes), order_(order) {}

    // For one call per Reader: the header and the columns are appended to members, and the result
    // is moved out at the end.
    Statement Read();

private:
    std::string ColumnName(std::size_t position) const
    {
        return ColumnNameOf(headers_, position);
    }
    // A row shorter than the header is read as if its missing cells were empty; whether that is
    // refused depends on the column. The empty string is static because a reference to it is
    // returned.
    const std::string& Cell(const Record& record, std::size_t position) const
    {
        static const std::string kEmpty;
        return position < record.fields.size() ? record.fields[position] : kEmpty;
    }
    // The source text must use %1 for the line, %2 for the column's name and %3 for the cell.
    [[noreturn]] void RefuseCell(Refusal reason, const char* source, const Record& record,
                                 std::size_t position, const std::string& cell) const
    {
        Refuse(reason, Message(source, {LineText(record.line), ColumnName(position), cell}));
    }

    void TakeHeader(const Record& header);
    void CheckFields(const Record& record) const;
    void ReadAmounts(const std::vector<Record>& records, StatementColumnChoice& choice);
    void ReadDates(const std::vector<Record>& records, std::size_t position);
    void ReadNumbers(const std::vector<Record>& records, std::size_t position);
    void Sort();

    std::string_view bytes_;
    // A member, because the view that Read works on points into it for the rest of the reading.
    std::string converted_;  // the text as UTF-8, when it was not
    StatementDateOrder order_;
    std::vector<std::string> headers_;
    Statement statement_;
};

Statement Reader::Read()
{
    if (bytes_.size() > kLargestStatement)
        Refuse(Refusal::TooLarge, TARVELLO_TRANSLATE_NOOP("Messages",
                                                          "The statement is larger than 10 MB"));
    std::string_view text = bytes_;
    // The byte order mark has to go, or it would stick to the first column's name and keep it from
    // being recognised. A text that carries it is not converted.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    } else if (!IsUtf8(text)) {
        converted_ = Utf8OfWindows1252(text);
        text = converted_;
        statement_.windows1252 = true;
    }
    // The header is the first line that is not blank.
    std::size_t start = 0;
    std::int32_t line = 1;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        const std::string_view candidate =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Lines with nothing but blanks, commas and semicolons, as spreadsheets write for empty
        // rows, are skipped before the header. They are still counted, so later messages name the
        // file's own lines.
        if (candidate.find_first_not_of(" \t\r,;") != std::string_view::npos)
            break;
        if (end == std::string::npos)
            Refuse(Refusal::Empty,
                   TARVELLO_TRANSLATE_NOOP("Messages", "The statement has no header line"));
        start = end + 1;
        ++line;
    }
    statement_.separator = SeparatorOfHeader(text, start, line);
    std::vector<Record> records = SplitRecords(text, start, line, statement_.separator);
    // Can happen although a header line was found: a line of empty quotes such as "";"" passes the
    // test above, but SplitRecords drops it as blank.
    if (records.empty())
        Refuse(Refusal::Empty,
               TARVELLO_TRANSLATE_NOOP("Messages", "The statement has no header line"));
    TakeHeader(records.front());
    records.erase(records.begin());
    if (records.empty())
        Refuse(Refusal::NoRows,
               Message(TARVELLO_TRANSLATE_NOOP("Messages", "line %1: no rows below the header"),
                       {LineText(line)}));
    // Runs before any cell is read, and after TakeHeader, since it needs the number of headers.
    for (const Record& record : records)
        CheckFields(record);

    // From here until Sort, rows[k] belongs to records[k]. The column readers rely on it to store
    // their values.
    statement_.rows.resize(records.size());
    for (std::size_t k = 0; k < records.size(); ++k)
        statement_.rows[k].line = records[k].line;
    // By reference, because ReadAmounts writes the decimal mark it finds into the choice.
    for (StatementColumnChoice& choice : statement_.columns) {
        const auto position = static_cast<std::size_t>(choice.position - 1);
        if (choice.column == StatementColumn::Date)
            ReadDates(records, position);
        else if (choice.column == StatementColumn::Number)
            ReadNumbers(records, position);
        else
            ReadAmounts(records, choice);
    }
    Sort();
    // A member is not moved by a plain return, so the move is spelled out to avoid copying all the
    // rows.
    return std::move(statement_);
}

void Reader::TakeHeader(const Record& header)
{
    for (const std::string& field : header.fields)
        headers_.push_back(Trimmed(field));
    for (std::size_t position = 0; position < headers_.size(); ++position) {
        const std::optional<StatementColumn> column = KnownColumn(headers_[position]);
        // An unknown name is listed so that the user sees the column was left out. A column
        // without a name is passed over silently, though a quoting message can still call it "#N".
        if (!column) {
            if (!IsBlank(headers_[position]))
                statement_.ignoredHeaders.push_back(headers_[position]);
            continue;
        }
        // A row holds one value of each kind, so a header with both "Payment" and "Betrag" is
        // refused instead of letting the later column overwrite the earlier.
        for (const StatementColumnChoice& earlier : statement_.columns)
            if (earlier.column == *column)
                Refuse(Refusal::DuplicateColumn,
                       Message(TARVELLO_TRANSLATE_NOOP(
                                   "Messages",
                                   "line %1, column '%2': a second %3 column, after '%4'"),
                               {LineText(header.line), headers_[position],
                                ColumnKindName(*column), earlier.header}));
        StatementColumnChoice choice;
        choice.column = *column;
        choice.header = headers_[position];
        // Stored counting from 1; Read subtracts 1 again to index the cells.
        choice.position = static_cast<std::int32_t>(position + 1);
        statement_.columns.push_back(choice);
    }
    if (!statement_.HasColumn(StatementColumn::Payment))
        Refuse(Refusal::MissingColumn,
               Message(TARVELLO_TRANSLATE_NOOP(
                           "Messages",
                           "line %1: no payment column (payment, amount, Rate, Zahlung or "
                           "Betrag)"),
                       {LineText(header.line)}));
    // A payment alone is not enough: at least one of these three has to stand beside it. Date and
    // number columns are optional.
    if (!statement_.HasColumn(StatementColumn::Interest) &&
        !statement_.HasColumn(StatementColumn::Principal) &&
        !statement_.HasColumn(StatementColumn::Balance))
        Refuse(Refusal::MissingColumn,
               Message(TARVELLO_TRANSLATE_NOOP(
                           "Messages",
                           "line %1: no interest, principal or balance column (interest, "
                           "Zinsen, principal, Tilgung, balance, Restschuld, Saldo)"),
                       {LineText(header.line)}));
}

void Reader::CheckFields(const Record& record) const
{
    // Blank cells past the header's end are accepted, so rows with trailing separators pass. A
    // cell with content there has no column to belong to and is refused under a name such as "#7".
    for (std::size_t position = headers_.size(); position < record.fields.size(); ++position)
        if (!IsBlank(record.fields[position]))
            RefuseCell(Refusal::FieldCount,
                       TARVELLO_TRANSLATE_NOOP(
                           "Messages", "line %1, column '%2': '%3' is beyond the header's "
                                       "columns"),
                       record, position, Trimmed(record.fields[position]));
}

void Reader::ReadAmounts(const std::vector<Record>& records, StatementColumnChoice& choice)
{
    // Two passes: the first takes the cells apart and settles the decimal mark, the second works
    // out the cents. With "1.234" on one line and "99,50" on a later one, the comma is found first
    // and the values become 123400 and 9950.
    const auto position = static_cast<std::size_t>(choice.position - 1);
    // The column's decimal mark, from the values that show one.
    std::int32_t markLine = 0;
    std::vector<std::optional<AmountParts>> parts(records.size());
    for (std::size_t k = 0; k < records.size(); ++k) {
        const std::string cell = Trimmed(Cell(records[k], position));
        if (cell.empty())
            continue;
        parts[k] = SplitAmount(cell);
        if (!parts[k])
            RefuseCell(Refusal::NotAnAmount,
                       TARVELLO_TRANSLATE_NOOP("Messages",
                                               "line %1, column '%2': '%3' is not an amount"),
                       records[k], position, cell);
        const char shown = DecimalMarkShown(parts[k]->core);
        if (shown == 0)
            continue;
        // The first value that shows a mark decides, and its line is kept. A later value showing
        // the other mark is refused with both lines named, since one of the two would be misread.
        if (choice.decimalMark == 0) {
            choice.decimalMark = shown;
            markLine = records[k].line;
        } else if (shown != choice.decimalMark) {
            Refuse(Refusal::MixedDecimalMarks,
                   Message(TARVELLO_TRANSLATE_NOOP(
                               "Messages", "line %1, column '%2': '%3' has the decimal mark "
                                           "'%4', line %5 has '%6'"),
                           {LineText(records[k].line), ColumnName(position), cell,
                            std::string(1, shown), LineText(markLine),
                            std::string(1, choice.decimalMark)}));
        }
    }
    for (std::size_t k = 0; k < records.size(); ++k) {
        StatementRow& row = statement_.rows[k];
        // Only a payment must be present in every row. An empty cell of another column leaves the
        // row's value unset.
        if (!parts[k]) {
            if (choice.column == StatementColumn::Payment)
                RefuseCell(Refusal::EmptyCell,
                           TARVELLO_TRANSLATE_NOOP("Messages",
                                                   "line %1, column '%2': no amount"),
                           records[k], position, "");
            continue;
        }
        Cents cents = 0;
        const AmountProblem problem = CentsOfCore(parts[k]->core, choice.decimalMark, cents);
        const std::string cell = Trimmed(Cell(records[k], position));
        if (problem == AmountProblem::NotAnAmount)
            RefuseCell(Refusal::NotAnAmount,
                       TARVELLO_TRANSLATE_NOOP("Messages",
                                               "line %1, column '%2': '%3' is not an amount"),
                       records[k], position, cell);
        if (problem == AmountProblem::NotWholeCents)
            RefuseCell(Refusal::NotWholeCents,
                       TARVELLO_TRANSLATE_NOOP(
                           "Messages", "line %1, column '%2': '%3' is not whole cents"),
                       records[k], position, cell);
        if (parts[k]->negative)
            cents = -cents;
        switch (choice.column) {
        case StatementColumn::Payment:
            row.payment = cents;
            break;
        case StatementColumn::Interest:
            row.interest = cents;
            break;
        case StatementColumn::Principal:
            row.principal = cents;
            break;
        // Read sends date and number columns elsewhere, so what remains is the balance.
        default:
            row.balance = cents;
            break;
        }
    }
}

void Reader::ReadDates(const std::vector<Record>& records, std::size_t position)
{
    // The first pass splits the cells and gathers evidence for the order of dates with slashes;
    // the second turns the parts into dates once the order is known.
    std::vector<DateParts> parts(records.size());
    bool slashes = false, dots = false;
    std::int32_t dayFirstLine = 0, monthFirstLine = 0;
    std::string dayFirstValue, monthFirstValue, firstSlashValue;
    for (std::size_t k = 0; k < records.size(); ++k) {
        const std::string cell = Trimmed(Cell(records[k], position));
        if (cell.empty())
            RefuseCell(Refusal::EmptyCell,
                       TARVELLO_TRANSLATE_NOOP("Messages", "line %1, column '%2': no date"),
                       records[k], position, "");
        parts[k] = SplitDate(cell);
        const DateParts& date = parts[k];
        // With both numbers above 12 neither can be the month, so no order would make it a date.
        if (date.shape == DateShape::Invalid ||
            (date.shape == DateShape::Slashes && date.first > 12 && date.second > 12))
            RefuseCell(Refusal::NotADate,
                       TARVELLO_TRANSLATE_NOOP("Messages",
                                               "line %1, column '%2': '%3' is not a date"),
                       records[k], position, cell);
        dots = dots || date.shape == DateShape::Dots;
        if (date.shape != DateShape::Slashes)
            continue;
        if (!slashes)
            firstSlashValue = cell;
        slashes = true;
        // A first number above 12 can only be a day, as in 25/03/2024; a second one above 12, as
        // in 03/25/2024, proves the opposite order. The first line of each kind is kept for the
        // messages.
        if (date.first > 12 && dayFirstLine == 0) {
            dayFirstLine = records[k].line;
            dayFirstValue = cell;
        }
        if (date.second > 12 && monthFirstLine == 0) {
            monthFirstLine = records[k].line;
            monthFirstValue = cell;
        }
    }
    bool dayFirst = true;
    if (slashes) {
        // The caller's choice comes before any evidence in the column. A date that does not go
        // with it is left to the validity test in the second pass.
        if (order_ != StatementDateOrder::Auto) {
            dayFirst = order_ == StatementDateOrder::DayMonth;
            statement_.dateOrderChosen = true;
        } else if (dayFirstLine != 0 && monthFirstLine != 0) {
            const bool dayFirstEarlier = dayFirstLine < monthFirstLine;
            const std::int32_t line = dayFirstEarlier ? monthFirstLine : dayFirstLine;
            Refuse(Refusal::NotADate,
                   Message(TARVELLO_TRANSLATE_NOOP(
                               "Messages", "line %1, column '%2': '%3' does not fit the order "
                                           "of '%4' on line %5"),
                           {LineText(line), ColumnName(position),
                            dayFirstEarlier ? monthFirstValue : dayFirstValue,
                            dayFirstEarlier ? dayFirstValue : monthFirstValue,
                            LineText(dayFirstEarlier ? dayFirstLine : monthFirstLine)}));
        } else if (dayFirstLine == 0 && monthFirstLine == 0) {
            // No number above 12 anywhere, so nothing proves an order. This holds even for a
            // column of dates like 05/05/2024, which read the same both ways.
            Refuse(Refusal::AmbiguousDateOrder,
                   Message(TARVELLO_TRANSLATE_NOOP(
                               "Messages", "Dates like %1 could be day/month or month/day: "
                                           "choose with --date-order dmy or mdy"),
                           {firstSlashValue}));
        } else {
            // One telling date settles the order for every date with slashes in the column. Its
            // line and value are kept for StatementChoices.
            dayFirst = dayFirstLine != 0;
            statement_.dateOrderLine = dayFirst ? dayFirstLine : monthFirstLine;
            statement_.dateOrderValue = dayFirst ? dayFirstValue : monthFirstValue;
        }
    }
    // A column may mix the three shapes, and each date is converted by its own. The form reported
    // is then slashes before dots before year-month-day.
    statement_.dateForm = slashes ? (dayFirst ? StatementDateForm::DayMonth
                                              : StatementDateForm::MonthDay)
                          : dots ? StatementDateForm::DayMonthDots
                                 : StatementDateForm::Iso;
    for (std::size_t k = 0; k < records.size(); ++k) {
        const DateParts& date = parts[k];
        // The braces are filled as year, month, day: "25.03.2024" was split into 25, 3, 2024 and
        // becomes {2024, 3, 25}.
        PlanDate planDate;
        if (date.shape == DateShape::Iso)
            planDate = {date.first, date.second, date.third};
        else if (date.shape == DateShape::Dots || dayFirst)
            planDate = {date.third, date.second, date.first};
        else
            planDate = {date.third, date.first, date.second};
        // The split only looked at the shape, so this is where a day such as 30.02.2024 is tested
        // against the calendar.
        if (!civil_days::IsValidDay(planDate))
            RefuseCell(Refusal::NotADate,
                       TARVELLO_TRANSLATE_NOOP("Messages",
                                               "line %1, column '%2': '%3' is not a date"),
                       records[k], position, Trimmed(Cell(records[k], position)));
        statement_.rows[k].date = planDate;
    }
}

void Reader::ReadNumbers(const std::vector<Record>& records, std::size_t position)
{
    // From each number to its line, so that a repeated number can name the line it was first seen
    // on.
    std::map<std::int64_t, std::int32_t> lines;
    for (std::size_t k = 0; k < records.size(); ++k) {
        const std::string cell = Trimmed(Cell(records[k], position));
        if (cell.empty())
            RefuseCell(Refusal::EmptyCell,
                       TARVELLO_TRANSLATE_NOOP("Messages",
                                               "line %1, column '%2': no number"),
                       records[k], position, "");
        // Digits, with the full stop German ordinals may carry ("12.").
        std::string digits = cell;
        // A lone "." keeps its full stop and so fails the digit test below instead of becoming an
        // empty text.
        if (digits.size() > 1 && digits.back() == '.')
            digits.pop_back();
        // Nine digits at most, so std::stoll cannot run out of range. Signs are refused as well.
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            RefuseCell(Refusal::NotANumber,
                       TARVELLO_TRANSLATE_NOOP("Messages",
                                               "line %1, column '%2': '%3' is not a number"),
                       records[k], position, cell);
        const std::int64_t number = std::stoll(digits);
        // Compared by value, not by text: "7", "07" and "7." are the same number and count as
        // duplicates.
        const auto [place, inserted] = lines.emplace(number, records[k].line);
        if (!inserted)
            Refuse(Refusal::DuplicateNumber,
                   Message(TARVELLO_TRANSLATE_NOOP(
                               "Messages", "line %1, column '%2': number %3 is on line %4 too"),
                           {LineText(records[k].line), ColumnName(position),
                            std::to_string(number), LineText(place->second)}));
        statement_.rows[k].number = number;
    }
}

// The date decides when there is one, and the number only otherwise; with neither column the
// file's order stands. Each row keeps its line in the file, so messages stay right after sorting.
void Reader::Sort()
{
    std::vector<StatementRow>& rows = statement_.rows;
    if (statement_.HasColumn(StatementColumn::Date)) {
        // Every row has a date when the column exists, because ReadDates refuses an empty cell;
        // the same holds for the numbers below.
        const auto earlier = [](const StatementRow& a, const StatementRow& b) {
            return civil_days::DayNumber(*a.date) < civil_days::DayNumber(*b.date);
        };
        // The flag is set only when the order really changes, since it makes StatementChoices tell
        // the user so. The sort is stable: rows of the same day stay in the file's order.
        if (!std::is_sorted(rows.begin(), rows.end(), earlier)) {
            std::stable_sort(rows.begin(), rows.end(), earlier);
            statement_.sorted = true;
        }
    } else if (statement_.HasColumn(StatementColumn::Number)) {
        const auto lower = [](const StatementRow& a, const StatementRow& b) {
            return *a.number < *b.number;
        };
        if (!std::is_sorted(rows.begin(), rows.end(), lower)) {
            std::stable_sort(rows.begin(), rows.end(), lower);
            statement_.sorted = true;
        }
    }
}

} // namespace

bool Statement::HasColumn(StatementColumn column) const
{
    return std::any_of(columns.begin(), columns.end(),
                       [column](const StatementColumnChoice& c) { return c.column == column; });
}

Statement ReadStatement(std::string_view bytes, StatementDateOrder order)
{
    return Reader(bytes, order).Read();
}

// Failures to open or read the file, and a file over the size limit, are thrown as FileFailure.
// Refusals of the content come out of ReadStatement as StatementFailure.
Statement ReadStatementFile(const std::string& fileName, StatementDateOrder order)
{
    const auto cannotOpen = [&fileName](MessageValue reason) {
        return FileFailure(Message(TARVELLO_TRANSLATE_NOOP("Messages", "Cannot open %1: %2"),
                                   {fileName, std::move(reason)}));
    };
    // Binary, so that the reader gets the bytes as they are stored on every platform.
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw cannotOpen(std::string(std::strerror(errno)));
    std::string bytes;
    char buffer[65536];
    // The last read usually fills only part of the buffer and leaves the stream failed; its count
    // is still above 0, so that part is taken before the loop ends.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Tested after each block, so an oversized file is given up at most one buffer past the
        // limit instead of being loaded whole.
        if (bytes.size() > kLargestStatement)
            throw cannotOpen(
                Message(TARVELLO_TRANSLATE_NOOP("Messages", "larger than 10 MB")));
    }
    // The loop also ends on a read error, and only this tells it from the end of the file. Without
    // it a cut-off text would be read as a complete statement.
    if (in.bad())
        throw cannotOpen(std::string(std::strerror(errno)));
    return ReadStatement(bytes, order);
}

std::vector<Message> StatementChoices(const Statement& statement)
{
    std::vector<Message> choices;
    if (statement.windows1252)
        choices.emplace_back(TARVELLO_TRANSLATE_NOOP(
            "Messages", "the file is not UTF-8: read as Windows-1252"));
    // A Message of its own, used as the argument of the next one. The comma is what remains, as
    // SeparatorOfHeader returns one of these three.
    const Message separator = statement.separator == '\t'
                                  ? Message(TARVELLO_TRANSLATE_NOOP("Messages", "tab"))
                              : statement.separator == ';'
                                  ? Message(TARVELLO_TRANSLATE_NOOP("Messages", "semicolon"))
                                  : Message(TARVELLO_TRANSLATE_NOOP("Messages", "comma"));
    choices.emplace_back(TARVELLO_TRANSLATE_NOOP("Messages", "separator: %1"),
                         std::vector<MessageValue>{separator});
    for (const StatementColumnChoice& column : statement.columns) {
        // Amount columns also report their decimal mark. When no value showed one, the user is
        // told that "1.234" was read as 1234, which is the reading most worth checking.
        const bool amount = column.column != StatementColumn::Date &&
                            column.column != StatementColumn::Number;
        if (!amount)
            choices.emplace_back(TARVELLO_TRANSLATE_NOOP("Messages", "column '%1': %2"),
                                 std::vector<MessageValue>{column.header,
                                                           ColumnKindName(column.column)});
        else if (column.decimalMark != 0)
            choices.emplace_back(
                TARVELLO_TRANSLATE_NOOP("Messages", "column '%1': %2, decimal mark '%3'"),
                std::vector<MessageValue>{column.header, ColumnKindName(column.column),
                                          std::string(1, column.decimalMark)});
        else
            choices.emplace_back(
                TARVELLO_TRANSLATE_NOOP("Messages",
                                        "column '%1': %2, whole amounts (a mark before three "
                                        "digits groups thousands)"),
                std::vector<MessageValue>{column.header, ColumnKindName(column.column)});
    }
    for (const std::string& header : statement.ignoredHeaders)
        choices.emplace_back(TARVELLO_TRANSLATE_NOOP("Messages", "column '%1': ignored"),
                             std::vector<MessageValue>{header});
    switch (statement.dateForm) {
    // The form is set only by ReadDates, so without a date column nothing is said about dates.
    case StatementDateForm::None:
        break;
    case StatementDateForm::Iso:
        choices.emplace_back(TARVELLO_TRANSLATE_NOOP("Messages", "dates year-month-day"));
        break;
    case StatementDateForm::DayMonthDots:
        choices.emplace_back(TARVELLO_TRANSLATE_NOOP("Messages", "dates day.month.year"));
        break;
    case StatementDateForm::DayMonth:
    case StatementDateForm::MonthDay: {
        const bool dayFirst = statement.dateForm == StatementDateForm::DayMonth;
        // When the order was not chosen by the caller, ReadDates has found it from one date, whose
        // value and line are shown as the evidence.
        if (statement.dateOrderChosen)
            choices.emplace_back(
                dayFirst ? TARVELLO_TRANSLATE_NOOP("Messages", "dates day/month/year, as chosen")
                         : TARVELLO_TRANSLATE_NOOP("Messages",
                                                   "dates month/day/year, as chosen"));
        else
            choices.emplace_back(
                dayFirst ? TARVELLO_TRANSLATE_NOOP("Messages",
                                                   "dates day/month/year, found from '%1' on "
                                                   "line %2")
                         : TARVELLO_TRANSLATE_NOOP("Messages",
                                                   "dates month/day/year, found from '%1' on "
                                                   "line %2"),
                std::vector<MessageValue>{statement.dateOrderValue,
                                          LineText(statement.dateOrderLine)});
        break;
    }
    }
    // Asks for the date column first, in the same order as Reader::Sort, so that the message names
    // the key that was used.
    if (statement.sorted)
        choices.emplace_back(
            statement.HasColumn(StatementColumn::Date)
                ? TARVELLO_TRANSLATE_NOOP("Messages",
                                          "rows sorted by date: the file lists them out of order")
                : TARVELLO_TRANSLATE_NOOP(
                      "Messages", "rows sorted by number: the file lists them out of order"));
    return choices;
}

std::string CentsText(Cents cents)
{
    const bool negative = cents < 0;
    // Negated as an unsigned number, because the lowest 64-bit value has no positive counterpart
    // and negating it directly would overflow.
    const auto magnitude = negative ? 0 - static_cast<std::uint64_t>(cents)
                                    : static_cast<std::uint64_t>(cents);
    std::string fraction = std::to_string(magnitude % 100);
    // Keeps two digits after the point. The sign is written separately, since the whole part may
    // be 0: -5 has the magnitude 5, the fraction "05" and the text "-0.05".
    if (fraction.size() < 2)
        fraction.insert(0, 1, '0');
    return (negative ? "-" : "") + std::to_string(magnitude / 100) + "." + fraction;
}

} // namespace tarvello
