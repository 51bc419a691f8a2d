/*
 * Assembles the usage, help and transaction list as plain strings, built afresh on each call. The
 * usage and help start from templates whose names in braces are replaced by Fill, with values
 * drawn from the command table and the transaction codes. HelpText begins with the finished
 * UsageText, so the synopsis is written once and serves both. ListText uses no template: it walks
 * TransactionTable and lays out each row itself.
 */
#include "cli/texts.h"

#include "cli/command_help.h"
#include "cli/request.h"
#include "engine/mortgage_report.h"
#include "engine/transactions.h"

namespace tarvello::cli {

namespace {

// A name in braces here or in kHelpBody must match its Fill call letter for letter; one that no
// call names would be printed as it stands.
constexpr std::string_view kUsage =
    "Usage: tarvello-calc [--decimal C] [--thousands C] [--effective] "
    "CODE TEXT1 TEXT2 TEXT3 TEXT4\n"
    "       tarvello-calc [--decimal C] [--thousands C] --batch [--jobs N]\n"
    "       tarvello-calc COMMAND [options] ...   (COMMAND: {commands})\n"
    "       tarvello-calc COMMAND --help\n"
    "       tarvello-calc --list | --help | --version\n";

// The line break right after the opening parenthesis belongs to the text: it leaves a blank line
// between the synopsis, which ends its own last line, and the body.
constexpr std::string_view kHelpBody = R"(
Answers Tarvello's time-value-of-money questions from the command line, on the
same engine as the window. CODE picks the question (tarvello-calc --list shows
them all with their entries); TEXT1 to TEXT4 are its four entries, typed as in the
window. An empty argument ("") is an empty entry. Codes {calculator codes} print
the result as the window's result field shows it; code {mortgage code}, the mortgage
analysis, writes the repayment schedule to MORTGAGE.TXT in the current directory.
Every annual rate is nominal: the rate per period times the periods a year.

Commands (tarvello-calc COMMAND --help shows a command's own help):
{command list}
Options:
  --decimal C    the decimal separator for reading entries and writing results
  --thousands C  the thousands separator of money results; it may be a blank,
                 not a digit, a sign, e or E
                 Without these, the separators of the user's locale are used,
                 or "." and "," where it names none or is not installed.
  --effective    with codes {rate codes}: also print the effective
                 annual rate, "effective annual rate: R" with
                 R = 100 * ((1 + r/100/n)^n - 1), from the rate r as printed
                 and its n periods a year
  --batch        answer requests from standard input, one per line:
                 CODE<TAB>TEXT1<TAB>TEXT2<TAB>TEXT3<TAB>TEXT4
                 (codes {calculator codes}), each with one line, in order:
                 OK<TAB>result, REFUSED<TAB>message, INCOMPLETE<TAB>message,
                 FAILED<TAB>message or USAGE<TAB>reason
  --jobs N       with --batch: N worker threads, 1 to 256 (by default, as many
                 as there are processors); the answers do not depend on N
  --list         list the transactions with their codes and entries
  --help         show this overview
  --version      show the version

Exit status: 0 computed (or the report written, or all --batch input answered);
1 refused ("Error!" on standard output), an empty entry or a rejected mortgage
entry; 2 a text that is not a number, an arithmetic failure or a file that cannot
be read or written; 64 wrong use. The messages go to standard error.
See man tarvello-calc for the details.
)";

// A menu caption as it reads on screen: without the accelerator mark and the
// indentation of the annuity items.
std::string Caption(std::string_view menuText)
{
    std::string caption;
    for (const char c : menuText)
        if (c != '&')
            caption.push_back(c);
    // A caption of blanks alone becomes empty, since the search then gives npos and erase takes
    // everything.
    caption.erase(0, caption.find_first_not_of(' '));
    return caption;
}

// Replaces every `placeholder` in text with `value`.
void Fill(std::string& text, std::string_view placeholder, const std::string& value)
{
    // The search goes on behind the inserted value, so a value that contains its own placeholder
    // is not expanded again and the loop ends.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

} // namespace

std::string UsageText()
{
    std::string usage(kUsage);
    std::string names;
    for (const CommandHelp& command : Commands())
        names.append(names.empty() ? "" : ", ").append(command.name);
    Fill(usage, "{commands}", names);
    return usage;
}

std::string HelpText()
{
    std::string help = UsageText();
    help.append(kHelpBody);
    std::string commands;
    for (const CommandHelp& command : Commands()) {
        std::string name = "  " + std::string(command.name);
        // Pads the indented name so that the summaries start in column 13. The two leading blanks
        // count, so a name of up to nine characters keeps a blank before its summary, and resize
        // would cut one longer than ten.
        name.resize(12, ' ');
        commands.append(name).append(command.summary).push_back('\n');
    }
    // Each command's line ends with a line break and the template adds another after the
    // placeholder, which sets "Options:" off by a blank line. Placeholders in a command's summary
    // would be filled too, as the codes are replaced after this.
    Fill(help, "{command list}", commands);
    // The codes come from the transaction table.
    Fill(help, "{rate codes}", RateCodesText());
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
        // Right-aligns the codes in two columns: 7 becomes " 7" and 12 stays as it is.
        list.append(code.size() < 2 ? " " : "").append(code).append("  ");
        // The heading takes precedence over the menu name, and with both empty the item stands
        // without a prefix. The first character is read to test for emptiness, so a row without a
        // heading needs an empty string, not a null pointer.
        const std::string_view group = *row.menuHeading ? row.menuHeading : row.menu;
        if (!group.empty())
            list.append(Caption(group)).append(": ");
        list.append(Caption(row.menuItem));
        if (row.code == kMortgageCode)
            list.append(" (writes ").append(kMortgageReportFileName).append(")");
        list.push_back('\n');
        for (int entry = 0; entry < 4; ++entry) {
            // The entries count from 0 but are shown as TEXT1 to TEXT4, the names the usage gives
            // to the arguments.
            list.append("      TEXT").append(1, char('1' + entry)).append("   ");
            list.append(row.entryLabels[entry]);
            if (row.entryKinds[entry] == EntryKind::WholeNumber)
                list.append("  [whole number]");
            list.push_back('\n');
        }
        // A row with an empty result label gets no result line.
        if (*row.resultLabel)
            list.append("      result  ").append(row.resultLabel).push_back('\n');
    }
    return list;
}

} // namespace tarvello::cli
