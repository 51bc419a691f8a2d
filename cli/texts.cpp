#include "cli/texts.h"

#include "cli/request.h"
#include "engine/mortgage_report.h"
#include "engine/transactions.h"

namespace tarvello::cli {

namespace {

constexpr std::string_view kUsage =
    "Usage: tarvello-calc [--decimal C] [--thousands C] CODE TEXT1 TEXT2 TEXT3 TEXT4\n"
    "       tarvello-calc [--decimal C] [--thousands C] --batch [--jobs N]\n"
    "       tarvello-calc plan [--decimal C] [plan options] [--save FILE]\n"
    "                          [--payoff-within K] [--csv]\n"
    "                          PRINCIPAL RATE MONTHS PERMONTH  (with --per-year P: no PERMONTH)\n"
    "       tarvello-calc plan --open FILE [--save FILE] [--payoff-within K] [--csv]\n"
    "                          [--decimal C]\n"
    "       tarvello-calc compare FILE FILE [FILE [FILE]] [--csv] [--decimal C]\n"
    "       tarvello-calc --list\n"
    "       tarvello-calc --help\n";

constexpr std::string_view kHelpBody = R"(
Answers Tarvello's time-value-of-money questions from the command line. CODE picks
the transaction (tarvello-calc --list shows them all); TEXT1 to TEXT4 are its four
entries, typed as in the window. An empty argument ("") is an empty entry.

Codes {calculator codes} print the result exactly as the window's result
field shows it. Code {mortgage code}, the mortgage analysis, writes the repayment
schedule to MORTGAGE.TXT in the current directory.

The loan planner, "plan", works out a loan's schedule with its options:
  --per-year P       payments a year: 1, 2, 4, 12, 24, 26 or 52 (then the
                     texts are PRINCIPAL RATE MONTHS, without PERMONTH)
  --compounding C    interest compounded C times a year, 1 to 365 (default:
                     with each payment; 2 for Canadian mortgages)
  --accelerated      with --per-year 26 or 52: half or a quarter of the
                     monthly payment
  --rate-change K:R  the annual rate is R from payment K (2 or later); may be
                     repeated
  --keep-payment     a rate change keeps the payment (a balloon may grow)
  --interest-only I  the first I payments pay only the interest
  --term-months T    a renewal term: the balance owed after T months
  --extra X          an extra X paid with every regular payment (0 or more)
  --extra-from K     the extra starts with payment K (default 1)
  --extra-until U    the last payment with the extra (default: to the end)
  --lump K:A         a lump sum A paid with payment K; may be repeated, and lump
                     sums of one payment add up
  --lump-yearly K:A  a lump sum A with payment K and every year after it
  --recast           after each lump sum, work the regular payment out afresh for
                     the payments left, so the term stays and the payment falls;
                     without it the payment stays and the term shortens
  --start DATE       the first payment's month YYYY-MM or date YYYY-MM-DD
  --payoff-within K  find the smallest extra that pays the loan off within K
                     payments (or by the date K, YYYY-MM or YYYY-MM-DD, with
                     --start): prints "extra needed: X", then the summary
  --save FILE        write the plan to the plan file FILE, then print
  --open FILE        read the plan from the plan file FILE (no plan options or
                     texts with it)
  --csv              write the schedule as CSV (RFC 4180, CR LF) on standard
                     output: period,date,payment,extra,interest,principal,balance,
                     interest_to_date,principal_to_date
                     (amounts with "." and two decimals; date empty without --start)
PRINCIPAL RATE MONTHS PERMONTH are the mortgage's four entries, checked as code 14
checks them (a rate of 0 is allowed here). Amounts are rounded to whole cents.
Without --csv it prints a summary, one "key: value" line each: regular payment,
regular payment after recasts (with --recast) or after rate changes, payments,
last payment date (with --start), last payment, total paid, total interest,
balance at end of term and interest in term (with --term-months) and, with an
extra, a lump sum or --accelerated, the comparison with the same loan without
them: base payments, base last payment date, base total interest, payments
saved, interest saved. Amounts use "." unless --decimal gives another separator.
Example: tarvello-calc plan --extra 100 100000 6 360 1

"compare" prints two to four plan files side by side: the plans' names, then
each summary line with one column per plan; with --csv as CSV ("measure", the
names, then one row per summary line).

Options:
  --decimal C    the decimal separator for reading entries and writing results
  --thousands C  the thousands separator of money results; it may be a blank,
                 not a digit, a sign, e or E
                 Without these, the separators of the user's locale are used,
                 or "." and "," where it names none.
  --batch        answer requests from standard input, one per line:
                 CODE<TAB>TEXT1<TAB>TEXT2<TAB>TEXT3<TAB>TEXT4
                 (codes {calculator codes}).
                 Every line gets one line on standard output, in order:
                   OK<TAB>result
                   REFUSED<TAB>message       no result (a count of 0, or no rate)
                   INCOMPLETE<TAB>message    an entry is empty
                   FAILED<TAB>message        a text is not a number, or the
                                             arithmetic fails
                   USAGE<TAB>reason          the line is not a request
  --jobs N       with --batch: evaluate the requests on N worker threads, 1 to 256
                 (by default, as many as there are processors); the answers are
                 the same, in the same order, whatever N
  --list         list the transactions with their codes and entries
  --help         show this help

Exit status:
  0   computed, the mortgage report or the plan written, or all --batch input
      answered
  1   refused, an empty entry, or a mortgage entry rejected ("Error!" on
      standard output for a refusal; the message on standard error)
  2   a text that is not a number, an arithmetic failure, or a file that
      cannot be read or written (the message on standard error)
  64  wrong use of the command line, including a bad value of a plan option
)";

// A menu caption as it reads on screen: without the accelerator mark and the
// indentation of the annuity items.
std::string Caption(std::string_view menuText)
{
    std::string caption;
    for (const char c : menuText)
        if (c != '&')
            caption.push_back(c);
    caption.erase(0, caption.find_first_not_of(' '));
    return caption;
}

// Replaces every `placeholder` in text with `value`.
void Fill(std::string& text, std::string_view placeholder, const std::string& value)
{
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

} // namespace

std::string_view UsageText()
{
    return kUsage;
}

std::string HelpText()
{
    std::string help(kUsage);
    help.append(kHelpBody);
    // The codes come from the transaction table.
    Fill(help, "{calculator codes}", CalculatorCodesText());
    Fill(help, "{mortgage code}", std::to_string(kMortgageCode));
    return help;
}

std::string ListText()
{
    std::string list;
    for (const TransactionInfo& row : TransactionTable) {
        if (!list.empty())
            list.push_back('\n');
        const std::string code = std::to_string(row.code);
        list.append(code.size() < 2 ? " " : "").append(code).append("  ");
        const std::string_view group = *row.menuHeading ? row.menuHeading : row.menu;
        if (!group.empty())
            list.append(Caption(group)).append(": ");
        list.append(Caption(row.menuItem));
        if (row.code == kMortgageCode)
            list.append(" (writes ").append(kMortgageReportFileName).append(")");
        list.push_back('\n');
        for (int entry = 0; entry < 4; ++entry) {
            list.append("      TEXT").append(1, char('1' + entry)).append("   ");
            list.append(row.entryLabels[entry]);
            if (row.entryKinds[entry] == EntryKind::WholeNumber)
                list.append("  [whole number]");
            list.push_back('\n');
        }
        if (*row.resultLabel)
            list.append("      result  ").append(row.resultLabel).push_back('\n');
    }
    return list;
}

} // namespace tarvello::cli
