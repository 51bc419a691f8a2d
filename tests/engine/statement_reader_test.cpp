// Reading a lender's statement: each form a lender, a bank or a spreadsheet writes
// (separators, decimal marks, dates, headers in English and German, quoting, a byte-order
// mark, negatives), each refusal with its reason and its exact message, and the
// reader's choices as a user reads them.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/civil_days.h"
#include "engine/failures.h"
#include "engine/statement_reader.h"

namespace tarvello {
namespace {

// The rows as one text, a line each: "line number date payment interest principal
// balance", "-" for what the row does not have.
std::string RowsText(const std::vector<StatementRow>& rows)
{
    // Every field that is compared goes into the text, so a wrong line number, row order or
    // missing cell shows up as a readable difference.
    std::string text;
    // An absent amount becomes "-" and stays distinct from a real zero, which is written 0.00.
    const auto amount = [](const std::optional<Cents>& cents) {
        return cents ? CentsText(*cents) : std::string("-");
    };
    for (const StatementRow& row : rows) {
        text += std::to_string(row.line) + " ";
        text += (row.number ? std::to_string(*row.number) : "-") + " ";
        text += (row.date ? civil_days::IsoDateText(*row.date) : "-") + " ";
        // The payment is written without a check because every row has one; the other three
        // amounts are optional.
        text += CentsText(row.payment) + " " + amount(row.interest) + " " +
                amount(row.principal) + " " + amount(row.balance) + "\n";
    }
    return text;
}

// Joins the choices in the order the reader gives them, so the tests fix that order as well as the
// wording.
std::string ChoicesText(const Statement& statement)
{
    std::string text;
    for (const Message& choice : StatementChoices(statement))
        text += choice.English() + "\n";
    return text;
}

// A statement as it would stand in a file, and the text RowsText must give for it.
struct FormCase {
    const char* name;
    // Raw bytes, either UTF-8 or Windows-1252. A hex escape in a literal takes in every hex digit
    // that follows, so the next character must not be one.
    std::string bytes;
    // Auto lets the reader find the order of slash dates from the values; the other settings
    // decide it beforehand.
    StatementDateOrder order;
    const char* rows;
};

class StatementForms : public testing::TestWithParam<FormCase> {};

TEST_P(StatementForms, ReadsEveryRow)
{
    const FormCase& form = GetParam();
    EXPECT_EQ(RowsText(ReadStatement(form.bytes, form.order).rows), form.rows);
}

const FormCase kForms[] = {
    {"EnglishCommaIso",
     "date,payment,interest,principal,balance\n"
     "2027-02-01,1450.00,412.33,1037.67,98962.33\n"
     "2027-03-01,1450,409.1,1040.9,97921.43\n",
     StatementDateOrder::Auto,
     "2 - 2027-02-01 1450.00 412.33 1037.67 98962.33\n"
     "3 - 2027-03-01 1450.00 409.10 1040.90 97921.43\n"},
    {"GermanSemicolonDecimalComma",
     "Nr.;Fälligkeit;Rate;Zinsen;Tilgung;Restschuld\n"
     "1;01.02.2027;1.450,00 €;412,33 €;1.037,67;98.962,33\n"
     "2;1.3.2027;1.450,00;409,10;1.040,90;97.921,43\n",
     StatementDateOrder::Auto,
     "2 1 2027-02-01 1450.00 412.33 1037.67 98962.33\n"
     "3 2 2027-03-01 1450.00 409.10 1040.90 97921.43\n"},
    {"HeadersCaseAccentsAndUnits",
     "DATUM\tBETRAG (EUR)\tZINS\tTILGUNG\tSALDO\n"
     "29.02.2028\t500,5\t1\t499,50\t0\n",
     StatementDateOrder::Auto, "2 - 2028-02-29 500.50 1.00 499.50 0.00\n"},
    {"Windows1252FromASpreadsheet",
     "F\xE4lligkeit;Rate;Zinsen\n01.02.2027;1.450,00 \x80;12,00\n", StatementDateOrder::Auto,
     "2 - 2027-02-01 1450.00 12.00 - -\n"},
    {"DecomposedAccentAndOtherNames",
     "F\x61\xCC\x88lligkeit,Zahlung,Zinsen,Repayment,Outstanding,No.\n"
     "2027-01-31,10,1,9,100,7\n",
     StatementDateOrder::Auto, "2 7 2027-01-31 10.00 1.00 9.00 100.00\n"},
    {"UsDollarsQuotedMonthFirst",
     "Due Date,Amount,Interest,Remaining\n"
     "01/15/2027,\"$1,450.00\",$412.33,\"$98,962.33\"\n"
     "02/15/2027,\"$1,450.00\",$409.10,\"$97,921.43\"\n",
     StatementDateOrder::Auto,
     "2 - 2027-01-15 1450.00 412.33 - 98962.33\n"
     "3 - 2027-02-15 1450.00 409.10 - 97921.43\n"},
    {"DayFirstSlashesFoundFromValues",
     "date;payment;balance\n03/04/2027;1;2\n13/05/2027;1;2\n",
     StatementDateOrder::Auto,
     "2 - 2027-04-03 1.00 - - 2.00\n3 - 2027-05-13 1.00 - - 2.00\n"},
    {"AmbiguousSlashesWithChosenOrder",
     "date,payment,balance\n03/04/2027,1,2\n",
     StatementDateOrder::MonthDay, "2 - 2027-03-04 1.00 - - 2.00\n"},
    {"ByteOrderMarkCrlfBlankLinesAndEmptyCells",
     "\xEF\xBB\xBF\r\nNr;Rate;Zinsen;Saldo\r\n\r\n1;100,00;;5\r\n;;;\r\n2;100,00;0,50;\r\n",
     StatementDateOrder::Auto,
     "4 1 - 100.00 - - 5.00\n6 2 - 100.00 0.50 - -\n"},
    {"NegativesAndCurrencies",
     "payment;interest;principal;balance\n"
     "(12,34);-1.000,00 EUR;\xE2\x88\x92 5,00 \xE2\x82\xAC;CHF 7,00-\n"
     "-$3,5;\xC2\xA3 0,25;+1;\"1 000,00\"\n",
     StatementDateOrder::Auto,
     "2 - - -12.34 -1000.00 -5.00 -7.00\n3 - - -3.50 0.25 1.00 1000.00\n"},
    {"ThreeDigitsAfterAMarkGroupThousands",
     "payment,interest,balance\n\"1,000\",1.000,5.000.000\n2000,\"2,500\",1\n",
     StatementDateOrder::Auto,
     "2 - - 1000.00 1000.00 - 5000000.00\n3 - - 2000.00 2500.00 - 1.00\n"},
    {"DecimalMarkFoundPerColumn",
     "payment,balance\n12.5,1.500\n3.250,0\n", StatementDateOrder::Auto,
     "2 - - 12.50 - - 1500.00\n3 - - 3.25 - - 0.00\n"},
    {"QuotedLineBreaksKeepLineNumbers",
     "Zahlung,Memo,Zinsen\n1,\"two\nlines, \"\"quoted\"\"\",2\n3,,4\n",
     StatementDateOrder::Auto, "2 - - 1.00 2.00 - -\n4 - - 3.00 4.00 - -\n"},
    {"SortedByDate",
     "date,payment,interest\n2027-03-01,2,0\n2027-01-01,1,0\n2027-02-01,3,0\n",
     StatementDateOrder::Auto,
     "3 - 2027-01-01 1.00 0.00 - -\n4 - 2027-02-01 3.00 0.00 - -\n"
     "2 - 2027-03-01 2.00 0.00 - -\n"},
    {"SortedByNumber",
     "nr;rate;zinsen\n10.;1;0\n2;2;0\n", StatementDateOrder::Auto,
     "3 2 - 2.00 0.00 - -\n2 10 - 1.00 0.00 - -\n"},
};

INSTANTIATE_TEST_SUITE_P(Statement, StatementForms, testing::ValuesIn(kForms),
                         [](const testing::TestParamInfo<FormCase>& param) {
                             // Without this function GoogleTest would name the cases by index, and
                             // a case added in the middle would rename those after it.
                             return std::string(param.param.name);
                         });

// A statement that must be refused, with the reason that code can test for and the exact message a
// user reads.
struct RefusalCase {
    const char* name;
    std::string bytes;
    StatementDateOrder order;
    StatementRefusal reason;
    // Lines count from 1 with the header and blank lines included, and a column is named as its
    // header writes it.
    const char* message;
};

class StatementRefusals : public testing::TestWithParam<RefusalCase> {};

// Only a StatementFailure is caught. Any other exception leaves the test body and GoogleTest
// reports it as a failure.
TEST_P(StatementRefusals, NamesLineAndColumn)
{
    const RefusalCase& refusal = GetParam();
    try {
        ReadStatement(refusal.bytes, refusal.order);
        // Reached only when the statement was read. FAIL records the failure and returns, so it
        // does not end up in the handler below.
        FAIL() << "read without a refusal";
    } catch (const StatementFailure& failure) {
        EXPECT_EQ(failure.reason(), refusal.reason);
        // what() and the English form of message() must carry the same text.
        EXPECT_EQ(std::string(failure.what()), refusal.message);
        EXPECT_EQ(failure.message().English(), refusal.message);
    }
}

const RefusalCase kRefusals[] = {
    {"Empty", "\xEF\xBB\xBF\n \r\n;;\n", StatementDateOrder::Auto, StatementRefusal::Empty,
     "The statement has no header line"},
    {"NoRows", "\npayment,balance\n\n", StatementDateOrder::Auto, StatementRefusal::NoRows,
     "line 2: no rows below the header"},
    {"NoSeparator", "payment\n1\n", StatementDateOrder::Auto, StatementRefusal::NoSeparator,
     "line 1: the header has no comma, semicolon or tab between its column names"},
    {"NoPayment", "date,interest\n2027-01-01,1\n", StatementDateOrder::Auto,
     StatementRefusal::MissingColumn,
     "line 1: no payment column (payment, amount, Rate, Zahlung or Betrag)"},
    {"NoSecondAmount", "date;Rate;Gebühr\n", StatementDateOrder::Auto,
     StatementRefusal::MissingColumn,
     "line 1: no interest, principal or balance column (interest, Zinsen, principal, "
     "Tilgung, balance, Restschuld, Saldo)"},
    {"DuplicateColumn", "Rate;Zinsen;Betrag\n", StatementDateOrder::Auto,
     StatementRefusal::DuplicateColumn,
     "line 1, column 'Betrag': a second payment column, after 'Rate'"},
    {"QuoteNotClosed", "payment,interest\n1,\"2\n3,4\n", StatementDateOrder::Auto,
     StatementRefusal::BadQuoting, "line 2, column 'interest': a quote is not closed"},
    {"TextAfterQuote", "payment,interest\n\"1\"x,2\n", StatementDateOrder::Auto,
     StatementRefusal::BadQuoting, "line 2, column 'payment': text after the closing quote"},
    {"FieldBeyondHeader", "payment,interest\n1,2,3\n", StatementDateOrder::Auto,
     StatementRefusal::FieldCount, "line 2, column '#3': '3' is beyond the header's columns"},
    {"NotAnAmount", "Rate;Zinsen\n1;2\n1;12,3,4\n", StatementDateOrder::Auto,
     StatementRefusal::NotAnAmount, "line 3, column 'Zinsen': '12,3,4' is not an amount"},
    {"AmountWithLetters", "payment,interest\n1,12 USD\n", StatementDateOrder::Auto,
     StatementRefusal::NotAnAmount, "line 2, column 'interest': '12 USD' is not an amount"},
    {"TwoSigns", "payment,interest\n1,(-5)\n", StatementDateOrder::Auto,
     StatementRefusal::NotAnAmount, "line 2, column 'interest': '(-5)' is not an amount"},
    {"BadGrouping", "payment;interest\n1;1.00,50\n", StatementDateOrder::Auto,
     StatementRefusal::NotAnAmount, "line 2, column 'interest': '1.00,50' is not an amount"},
    {"TooManyDigits", "payment,interest\n1,1234567890123456\n", StatementDateOrder::Auto,
     StatementRefusal::NotAnAmount,
     "line 2, column 'interest': '1234567890123456' is not an amount"},
    {"NotWholeCents", "payment,interest\n1,1.50\n1,\"1,001.005\"\n", StatementDateOrder::Auto,
     StatementRefusal::NotWholeCents,
     "line 3, column 'interest': '1,001.005' is not whole cents"},
    {"MixedDecimalMarks", "Rate;Zinsen\n1;2,50\n1;1.000\n1;3.25\n", StatementDateOrder::Auto,
     StatementRefusal::MixedDecimalMarks,
     "line 4, column 'Zinsen': '3.25' has the decimal mark '.', line 2 has ','"},
    {"NoPaymentInRow", "payment,interest\n1,2\n ,3\n", StatementDateOrder::Auto,
     StatementRefusal::EmptyCell, "line 3, column 'payment': no amount"},
    {"NoDateInRow", "date,payment,interest\n2027-01-01,1,2\n,1,2\n", StatementDateOrder::Auto,
     StatementRefusal::EmptyCell, "line 3, column 'date': no date"},
    {"NotADate", "date,payment,interest\n2027-1-1,1,2\n1/2/27,1,2\n", StatementDateOrder::Auto,
     StatementRefusal::NotADate, "line 3, column 'date': '1/2/27' is not a date"},
    {"NoSuchDay", "Datum;Rate;Zinsen\n29.02.2027;1;2\n", StatementDateOrder::Auto,
     StatementRefusal::NotADate, "line 2, column 'Datum': '29.02.2027' is not a date"},
    {"NoSuchDayInChosenOrder", "date,payment,interest\n02/13/2027,1,2\n",
     StatementDateOrder::DayMonth, StatementRefusal::NotADate,
     "line 2, column 'date': '02/13/2027' is not a date"},
    {"OrdersDisagree", "date,payment,interest\n13/01/2027,1,2\n01/01/2027,1,2\n01/14/2027,1,2\n",
     StatementDateOrder::Auto, StatementRefusal::NotADate,
     "line 4, column 'date': '01/14/2027' does not fit the order of '13/01/2027' on line 2"},
    {"AmbiguousOrder", "date,payment,interest\n03/04/2027,1,2\n04/04/2027,1,2\n",
     StatementDateOrder::Auto, StatementRefusal::AmbiguousDateOrder,
     "Dates like 03/04/2027 could be day/month or month/day: choose with --date-order dmy "
     "or mdy"},
    {"NotANumber", "no.,payment,interest\n1a,1,2\n", StatementDateOrder::Auto,
     StatementRefusal::NotANumber, "line 2, column 'no.': '1a' is not a number"},
    {"DuplicateNumber", "no.,payment,interest\n1,1,2\n2,1,2\n1,1,2\n", StatementDateOrder::Auto,
     StatementRefusal::DuplicateNumber, "line 4, column 'no.': number 1 is on line 2 too"},
};

// The prefix is the same as for StatementForms, but the fixture's name is part of the full test
// name, so the two do not clash.
INSTANTIATE_TEST_SUITE_P(Statement, StatementRefusals, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(StatementLimits, RefusesMoreRowsAndBytesThanAllowed)
{
    std::string rows = "payment,interest\n";
    // Builds exactly the largest number of rows, which must still be read; the limit is inclusive.
    for (std::int32_t k = 0; k < kMostStatementRows; ++k)
        rows += "1,2\n";
    EXPECT_EQ(ReadStatement(rows).rows.size(), static_cast<std::size_t>(kMostStatementRows));
    rows += "\n1,2\n";
    try {
        ReadStatement(rows);
        FAIL() << "read more rows than allowed";
    } catch (const StatementFailure& failure) {
        EXPECT_EQ(failure.reason(), StatementRefusal::TooManyRows);
        EXPECT_STREQ(failure.what(), "line 100003: more than 100000 rows");
    }
    std::string large = "payment,interest\n1,2\n";
    // The padding is blank lines, so the statement has a single row and only its size in bytes,
    // one over the limit, can cause the refusal.
    large.resize(kLargestStatement + 1, '\n');
    try {
        ReadStatement(large);
        FAIL() << "read more bytes than allowed";
    } catch (const StatementFailure& failure) {
        EXPECT_EQ(failure.reason(), StatementRefusal::TooLarge);
    }
    // Cutting off one line break brings the text to exactly the limit, which is accepted, and the
    // one row is still read.
    large.resize(kLargestStatement);
    EXPECT_EQ(ReadStatement(large).rows.size(), 1u);
}

TEST(StatementChoices, ListEachChoiceTheReaderMade)
{
    // The columns in use come first and the ignored ones after them, so 'Konto' is listed below
    // 'Saldo' although it stands before it in the file. 1.450,00 settles the comma as decimal
    // mark, while 1.000 and 1.000.000 leave their columns with whole amounts.
    EXPECT_EQ(ChoicesText(ReadStatement("Fälligkeit;Rate;Zinsen;Konto;Saldo\n"
                                        "01.02.2027;1.450,00;1.000;x;1.000.000\n")),
              "separator: semicolon\n"
              "column 'Fälligkeit': date\n"
              "column 'Rate': payment, decimal mark ','\n"
              "column 'Zinsen': interest, whole amounts (a mark before three digits groups "
              "thousands)\n"
              "column 'Saldo': balance, whole amounts (a mark before three digits groups "
              "thousands)\n"
              "column 'Konto': ignored\n"
              "dates day.month.year\n");
    EXPECT_EQ(ChoicesText(ReadStatement("No\tDate\tPayment\tBalance\n2\t01/02/2027\t1.5\t1\n"
                                        "1\t12/31/2026\t1\t2\n")),
              "separator: tab\n"
              "column 'No': number\n"
              "column 'Date': date\n"
              "column 'Payment': payment, decimal mark '.'\n"
              "column 'Balance': balance, whole amounts (a mark before three digits groups "
              "thousands)\n"
              "dates month/day/year, found from '12/31/2026' on line 3\n"
              "rows sorted by date: the file lists them out of order\n");
    // ISO dates need no order, so the choice applies to the slash date alone: 01/02/2027 is 1
    // February. The rows are then already in order and no sorting is reported.
    EXPECT_EQ(ChoicesText(ReadStatement("date,payment,interest\n2027-01-01,1,2\n01/02/2027,1,2\n",
                                        StatementDateOrder::DayMonth)),
              "separator: comma\n"
              "column 'date': date\n"
              "column 'payment': payment, whole amounts (a mark before three digits groups "
              "thousands)\n"
              "column 'interest': interest, whole amounts (a mark before three digits groups "
              "thousands)\n"
              "dates day/month/year, as chosen\n");
    // A lone byte FC is not valid UTF-8, so the whole file is taken as Windows-1252 and that
    // choice is listed first. The header comes back as UTF-8 in the messages.
    EXPECT_EQ(ChoicesText(ReadStatement("Datum;Rate;Zinsen;Geb\xFChr\n2027-01-01;1;2;3\n")),
              "the file is not UTF-8: read as Windows-1252\n"
              "separator: semicolon\n"
              "column 'Datum': date\n"
              "column 'Rate': payment, whole amounts (a mark before three digits groups "
              "thousands)\n"
              "column 'Zinsen': interest, whole amounts (a mark before three digits groups "
              "thousands)\n"
              "column 'Geb\xC3\xBChr': ignored\n"
              "dates year-month-day\n");
}

TEST(StatementFiles, ReadsSpreadsheetExportsInGermanAndUsForm)
{
    // The data directory is a macro that must expand to a string literal, since it is joined to
    // the file name at compile time.
    const Statement german = ReadStatementFile(TARVELLO_TEST_DATA_DIR "/statement_de.csv");
    // Must hold before the rows are picked below; front() and back() on an empty list would be
    // undefined.
    ASSERT_EQ(german.rows.size(), 24u);
    EXPECT_EQ(german.separator, ';');
    EXPECT_EQ(german.dateForm, StatementDateForm::DayMonthDots);
    EXPECT_EQ(RowsText({german.rows.front(), german.rows[4], german.rows.back()}),
              "2 1 2027-01-01 1047.55 90.00 957.55 23042.45\n"
              "6 5 2027-05-01 1047.55 75.56 971.99 19176.21\n"
              "25 24 2028-12-01 1047.46 3.91 1043.55 0.00\n");
    const Statement us = ReadStatementFile(TARVELLO_TEST_DATA_DIR "/statement_us.csv");
    ASSERT_EQ(us.rows.size(), 12u);
    EXPECT_EQ(us.dateForm, StatementDateForm::MonthDay);
    // This statement has no number column, hence the "-" after the line. Payments on the 15th can
    // be read only as month first.
    EXPECT_EQ(RowsText({us.rows.front(), us.rows.back()}),
              "2 - 2027-03-15 1594.36 96.35 1498.01 17001.99\n"
              "13 - 2028-02-15 1594.31 8.26 1586.05 0.00\n");
}

TEST(StatementFiles, NamesAFileThatCannotBeRead)
{
    // A file that cannot be opened is a FileFailure, a different type from the StatementFailure
    // thrown for text that cannot be read as a statement. No file of this name may be added to the
    // test data.
    EXPECT_THROW(ReadStatementFile(TARVELLO_TEST_DATA_DIR "/no such statement.csv"),
                 FileFailure);
}

TEST(CentsText, WritesSignAndTwoDecimals)
{
    EXPECT_EQ(CentsText(0), "0.00");
    // The whole part is zero here, so the sign must come from the amount itself and not from its
    // whole units.
    EXPECT_EQ(CentsText(-5), "-0.05");
    EXPECT_EQ(CentsText(145000), "1450.00");
    // The smallest value has no positive counterpart in a signed 64-bit type, so simply negating
    // it to write the digits would overflow.
    EXPECT_EQ(CentsText(std::numeric_limits<Cents>::min()), "-92233720368547758.08");
}

} // namespace
} // namespace tarvello
