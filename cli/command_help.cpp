/*
 * Builds the help texts, the version text and the lists of command and option names that
 * tarvello-calc works with, and checks whether arguments ask for help. The plan command's options
 * come from two tables, the shared one behind PlanOptions() and kPlanOwnOptions here.
 * EachPlanOption joins them in a single walk, and both PlanHelp and PlanOptionWords are visitors
 * of that walk, so the printed help and the list of words cover the same options. Commands()
 * combines these results with the fixed texts of the other commands, and FindCommand searches what
 * it returns. The lists and the plan help are built on first use and then kept unchanged for the
 * rest of the program.
 */
#include "cli/command_help.h"

#include <algorithm>
#include <string>

#include "engine/plan_options.h"

namespace tarvello::cli {

namespace {

// The raw part opens directly after its parenthesis: its seven spaces put the second usage line
// under the text that follows "Usage: ". The text ends in one line feed, and PlanHelp adds another
// for the blank line before the first section.
constexpr std::string_view kPlanHelpTop =
    "Usage: tarvello-calc plan [options] PRINCIPAL RATE MONTHS [PERMONTH]\n"
    R"(       tarvello-calc plan --open FILE [--save FILE] [--csv] [--decimal C]
                          [--payoff-within K]
       tarvello-calc plan --batch [--jobs N]

The loan planner: the mortgage's repayment schedule, rounded to whole cents, with
extra payments, lump sums, rate changes and other payment plans, compared with the
same loan without the extra payments.

PRINCIPAL RATE MONTHS PERMONTH are the mortgage's four entries: the amount borrowed,
the nominal annual rate in percent, the term in months and 1 or 2 payments a month,
checked as code 14 checks them (a rate of 0 is allowed here). With --per-year,
PERMONTH is left out. Amounts are rounded to whole cents. Options may come
before, between or after the texts; "--" ends them.
)";

// The line feed right after the opening parenthesis is part of the text and makes the blank line
// between the last option and this paragraph.
constexpr std::string_view kPlanHelpEnd = R"(
Without --csv it prints a summary, one "key: value" line each: regular payment,
regular payment after recasts (with --recast) or after rate changes, payments,
last payment date (with --start), last payment, balloon (the last payment again
when it is more than twice the regular payment), total paid, total interest,
balance at end of term and interest in term (with --term-months) and, with an
extra, a lump sum or --accelerated, the comparison with the same loan without
them: base payments, base last payment date, base total interest, payments
saved, interest saved. Amounts use "." unless --decimal gives another separator.
Example: tarvello-calc plan --extra 100 100000 6 360 1

Exit status: 0 the plan printed (--batch: every line read); 1 an entry rejected
(the message on standard error); 2 an arithmetic failure or a file that cannot be
read or written; 64 wrong use, including a bad option value.
)";

// The help's sections; the loan's options come from the table of plan options, the
// command's own after them in their section.
struct HelpSection {
    // Selects the options listed under this title; compared with the group of each table row.
    PlanHelpGroup group;
    const char* title;
};
// The order here is the order of the sections in the help. A group needs exactly one entry:
// options of a group that is missing here would drop out of both the help and the option words,
// and a group listed twice would show its options twice.
constexpr HelpSection kPlanSections[] = {
    {PlanHelpGroup::Payments, "Payments:"},
    {PlanHelpGroup::ExtraPayments, "Extra payments:"},
    {PlanHelpGroup::DatesAndOutput, "Dates, files and output:"},
};

// A row holds plain pointers, so its texts must be literals or otherwise outlive the views
// PlanOptionWords takes of them.
struct OwnOption {
    PlanHelpGroup group;
    // One space must separate the name from the value, since PlanOptionWords takes everything
    // before the first space as the name.
    const char* option;  // with its value
    // Line feeds only separate the lines; HelpLines adds the indentation and the last line feed.
    const char* help;
};
// Within a section these rows appear in table order, after all the loan options of the same group.
constexpr OwnOption kPlanOwnOptions[] = {
    {PlanHelpGroup::ExtraPayments, "--payoff-within K",
     "first print \"extra needed: X\", the smallest extra per\n"
     "payment in whole cents that pays the loan off within K\n"
     "payments (or by the date K, YYYY-MM or YYYY-MM-DD, with\n"
     "--start), then the plan with that extra (not with --extra)"},
    {PlanHelpGroup::DatesAndOutput, "--save FILE",
     "also write the plan to the plan file FILE (.tarvello)"},
    {PlanHelpGroup::DatesAndOutput, "--open FILE",
     "read the plan from the plan file FILE instead of the\n"
     "loan options and texts (--save, --payoff-within, --csv\n"
     "and --decimal may go with it)"},
    {PlanHelpGroup::DatesAndOutput, "--csv",
     "write the schedule as CSV (RFC 4180, CR LF) on standard\n"
     "output: period,date,payment,extra,interest,principal,balance,\n"
     "interest_to_date,principal_to_date\n"
     "(amounts with \".\" and two decimals; date empty without --start)"},
    {PlanHelpGroup::DatesAndOutput, "--json",
     "write the summary as one JSON document: each line's key in\n"
     "lower case with \"_\" (\"regular_payment\"), amounts and dates\n"
     "as strings with \".\", counts as numbers (not with --csv)"},
    {PlanHelpGroup::DatesAndOutput, "--decimal C",
     "the decimal separator of the texts and of the summary"},
    {PlanHelpGroup::DatesAndOutput, "--batch",
     "one plan a line on standard input (the arguments of one\n"
     "plan call, separated by tabs; not --csv, --save, --open,\n"
     "--json or --decimal), one JSON line for each on standard\n"
     "output, in order: {\"line\":N,\"status\":\"ok\",\"summary\":{...}}\n"
     "or status \"refused\", \"failed\" or \"usage\" with \"message\""},
    {PlanHelpGroup::DatesAndOutput, "--jobs N",
     "with --batch: N worker threads (default: every processor)"},
    {PlanHelpGroup::DatesAndOutput, "--help", "show this help"},
};

// "  --option VALUE   first line" and the next lines under the first, from column 22;
// an option too long for the column has all its lines under it.
std::string HelpLines(const std::string& option, std::string_view help)
{
    // Counts the characters before the help text, so 21 here means that the text starts in column
    // 22.
    constexpr std::size_t kHelpColumn = 21;
    std::string text = "  " + option;
    // At least two spaces must remain between option and help, which leaves 17 characters for the
    // option. "--payoff-within K" has exactly 17: 2 + 17 + 2 = 21 still fits, and one more
    // character would move its help to the next line.
    const bool fits = text.size() + 2 <= kHelpColumn;
    if (fits)
        text.append(kHelpColumn - text.size(), ' ');
    else
        text += '\n';
    // Takes one line per turn. The help must not be empty: the line feed after an option that fits
    // is added in this loop.
    for (std::size_t from = 0; from < help.size();) {
        // On the last line find gives npos, the largest value, and min turns it into the end of
        // the text.
        const std::size_t end = std::min(help.find('\n', from), help.size());
        // The first line of an option that fits is already padded to the column; all others need
        // the indentation here.
        if (from > 0 || !fits)
            text.append(kHelpColumn, ' ');
        text.append(help.substr(from, end - from));
        text += '\n';
        // Skips the line feed. For "ab\ncd" the starts are 0 and 3, then 6, which is past the size
        // of 5 and ends the loop; a help that ends in a line feed gives no extra blank line for
        // the same reason.
        from = end + 1;
    }
    return text;
}

// Gives a table row the same "--name VALUE" form that OwnOption::option has, so that HelpLines can
// lay out both kinds alike.
std::string PlanOptionName(const PlanOptionRow& row)
{
    std::string name = row.commandLine;
    // A null valueName marks an option without a value; its name stands alone.
    if (row.valueName)
        name += std::string(" ") + row.valueName;
    return name;
}

// Walks the plan's options in the help's order: each section's loan options, then the
// command's own.
template <class Visit>
void EachPlanOption(Visit visit)
{
    for (const HelpSection& section : kPlanSections) {
        // Both pointers null announces the section itself. In the calls below exactly one is set,
        // and visitors tell the three cases apart by that.
        visit(section, nullptr, nullptr);
        // The whole table is scanned again for each section, so its rows need not be sorted by
        // group and keep their relative order within a section.
        for (const PlanOptionRow& row : PlanOptions())
            if (row.group == section.group)
                visit(section, &row, nullptr);
        for (const OwnOption& own : kPlanOwnOptions)
            if (own.group == section.group)
                visit(section, nullptr, &own);
    }
}

const std::string& PlanHelp()
{
    // Built by the first call, and static so that the returned reference stays valid after the
    // call.
    static const std::string text = [] {
        std::string help(kPlanHelpTop);
        help += '\n';
        EachPlanOption([&help](const HelpSection& section, const PlanOptionRow* row,
                               const OwnOption* own) {
            // Neither pointer set is the section heading, which gets its own line without
            // indentation.
            if (row)
                help += HelpLines(PlanOptionName(*row), row->help);
            else if (own)
                help += HelpLines(own->option, own->help);
            else
                help += std::string(section.title) + "\n";
        });
        return help + std::string(kPlanHelpEnd);
    }();
    return text;
}

// Returns bare names in the order of the help, without values. They are views into the option
// tables, not copies, so the tables' texts must live as long as the list does.
std::vector<std::string_view> PlanOptionWords()
{
    std::vector<std::string_view> words;
    EachPlanOption([&words](const HelpSection&, const PlanOptionRow* row, const OwnOption* own) {
        // A table row keeps its value name apart, so its commandLine is used whole, while an own
        // option is cut at the first space: "--jobs N" becomes "--jobs". "--csv" has no space,
        // find gives npos and substr keeps all of it. Section headings add nothing.
        if (row)
            words.emplace_back(row->commandLine);
        else if (own)
            words.push_back(std::string_view(own->option).substr(0, std::string_view(own->option).find(' ')));
    });
    return words;
}

constexpr std::string_view kCompareHelp =
    "Usage: tarvello-calc compare FILE FILE [FILE [FILE]] [--csv | --json] [--decimal C]\n"
    R"(
Prints two to four saved plans (tarvello-calc plan --save, or the planner's
File > Save) side by side: a header line with the plans' names, then one line per
summary key of "tarvello-calc plan", each plan's value in its column (empty where
a plan has no such line).

  --csv        write the comparison as CSV (RFC 4180, CR LF): the first row
               "measure" and the names, then one row per key, amounts with "."
               (a name beginning with =, +, - or @ prefixed with ')
  --json       write one JSON document: "plans", each plan's "name" and its
               summary as plan --json writes it, and "best", each measure
               mapped to the names of the plans best on it, ties included
  --decimal C  the decimal separator of the amounts
  --help       show this help

Exit status: 0 compared; 1 a plan whose entries are refused ("FILE: member:
message" on standard error); 2 a file that cannot be opened or is not a plan file
("Cannot open FILE: ..." on standard error); 64 wrong use.
)";

// The delimiter "help" is needed because the text itself contains a parenthesis followed by a
// quotation mark, after "rows 1 to K", which would end a plain raw string there.
constexpr std::string_view kReconcileHelp =
    "Usage: tarvello-calc reconcile PLAN STATEMENT [--date-order dmy|mdy] [--csv | --json]\n"
    R"help(
Lays a lender's statement beside a saved plan (tarvello-calc plan --save, or the
planner's File > Save) row by row, and searches the lender's terms (rounding rule,
payment rounding, day count, funding date, the payment as on the statement) under
which every row of the statement matches the plan to the cent.

STATEMENT is a CSV or tab-separated text with a header line, as a lender or online
banking exports it: columns found by their English or German header names (date,
payment, interest, principal, balance, number), amounts with "." or "," as decimal
mark, dates as YYYY-MM-DD, DD.MM.YYYY, DD/MM/YYYY or MM/DD/YYYY.

It prints "statement rows: N", "matching rows with the plan's terms: M of N" (the
leading rows that match) and, when M < N, "first difference: row K, ..."; then
"terms that match every row:" with one line per combination of terms, or "no terms
match every row; closest: TERMS (rows 1 to K)"; then each choice the reader made
("read: ...").

  --date-order O  dates with slashes are day/month (dmy) or month/day (mdy); needed
                  when every date fits both
  --csv           write the row-by-row comparison instead, as CSV (RFC 4180, CR LF):
                  row,date,column,statement,plan,difference, a row for each column
                  (interest, principal, payment, balance) of each statement row
  --json          write the report as one JSON document: statement_rows,
                  matching_rows, first_difference, matching_terms, closest (when
                  none match), choices and rows (docs/plan-summary.schema.json)
  --help          show this help

Exit status: 0 some terms match every row; 1 no terms do, or the plan's entries are
refused; 2 a file that cannot be read, or a statement the reader refuses (the line
and the column on standard error); 64 wrong use.
)help";

} // namespace

const std::vector<CommandHelp>& Commands()
{
    // Only the plan's words are derived from its option tables. For compare and reconcile the
    // words are listed by hand, so a new option there has to be added both to the help text and to
    // this list.
    static const std::vector<CommandHelp> commands = {
        {"plan", "the loan planner: extra payments, lump sums, rate changes", PlanHelp(),
         PlanOptionWords()},
        {"compare", "saved plans side by side", kCompareHelp, {"--csv", "--json", "--decimal", "--help"}},
        {"reconcile", "a lender's statement beside a saved plan", kReconcileHelp,
         {"--csv", "--json", "--date-order", "--help"}},
    };
    return commands;
}

// The name must match exactly, including case; an unknown or empty name gives nullptr. The pointer
// refers into the static list and stays valid, so the caller must not free it. The first call also
// builds the complete plan help, because Commands() does.
const CommandHelp* FindCommand(std::string_view name)
{
    for (const CommandHelp& command : Commands())
        if (command.name == name)
            return &command;
    return nullptr;
}

// Names only, without their values, like the words of the commands; the list is kept by hand.
const std::vector<std::string_view>& MainOptions()
{
    static const std::vector<std::string_view> options = {
        "--decimal", "--thousands", "--effective", "--batch", "--jobs",
        "--list",    "--help",      "--version"};
    return options;
}

// Looks at words only, without knowing which options take a value: "--help" counts even directly
// after an option that expects one. Only the exact word matches, and an empty list gives false.
bool AsksForHelp(const std::vector<std::string_view>& arguments)
{
    for (const std::string_view argument : arguments) {
        // "--" ends the options, so a "--help" after it is an ordinary text: "--help --" asks for
        // help, "-- --help" does not.
        if (argument == "--")
            return false;
        if (argument == "--help")
            return true;
    }
    return false;
}

std::string VersionText()
{
    // TARVELLO_VERSION has to be a macro that expands to a string literal, since the compiler
    // joins it with the literals on either side.
    return "tarvello-calc (Tarvello) " TARVELLO_VERSION "\n"
           "License GPL-3.0-or-later: GNU GPL version 3 or later "
           "<https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

} // namespace tarvello::cli
