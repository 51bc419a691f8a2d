#include "cli/command_help.h"

namespace tarvello::cli {

namespace {

constexpr std::string_view kPlanHelp =
    "Usage: tarvello-calc plan [options] PRINCIPAL RATE MONTHS [PERMONTH]\n"
    R"(       tarvello-calc plan --open FILE [--csv] [--decimal C] [--payoff-within K]

The loan planner: the mortgage's repayment schedule, rounded to whole cents, with
extra payments, lump sums, rate changes and other payment plans, compared with the
same loan without the extra payments.

PRINCIPAL RATE MONTHS PERMONTH are the mortgage's four entries: the amount borrowed,
the nominal annual rate in percent, the term in months and 1 or 2 payments a month,
checked as code 14 checks them (a rate of 0 is allowed here). With --per-year,
PERMONTH is left out. Amounts are rounded to whole cents.

Payments:
  --per-year P       P payments a year: 1, 2, 4, 12, 24, 26 or 52 (then give
                     three texts, without PERMONTH)
  --compounding C    interest compounded C times a year (1 to 365) whatever the
                     payments; without it, once a payment
  --accelerated      with --per-year 26 or 52: half (or a quarter) of the
                     monthly payment every two weeks (or every week)
  --interest-only I  the first I payments are the interest only
  --rate-change K:R  the annual rate becomes R % from payment K (2 or later);
                     may be repeated
  --keep-payment     the payment stays when the rate changes, so the term (or a
                     last balloon payment) moves; without it, the payment is
                     worked out afresh
  --term-months T    the contract term: also print the balance owed and the
                     interest paid after T months (a renewal)
Extra payments:
  --extra X          an extra X paid with every regular payment (0 or more)
  --extra-from K     the extra starts with payment K (default 1)
  --extra-until U    the extra stops after payment U
  --lump K:A         a lump sum A paid with payment K; may be repeated, and lump
                     sums of one payment add up
  --lump-yearly K:A  a lump sum A paid with payment K and every year after it;
                     may be repeated
  --recast           after each lump sum, work the regular payment out afresh
                     for the payments left, so the term stays and the payment
                     falls; without it the payment stays and the term shortens
  --payoff-within K  first print "extra needed: X", the smallest extra per
                     payment in whole cents that pays the loan off within K
                     payments (or by the date K, YYYY-MM or YYYY-MM-DD, with
                     --start), then the plan with that extra (not with --extra)
Dates, files and output:
  --start DATE       the first payment's date, YYYY-MM or YYYY-MM-DD, for the
                     dates of the summary and the CSV
  --save FILE        also write the plan to the plan file FILE (.tarvello)
  --open FILE        read the plan from the plan file FILE instead of the
                     loan options and texts (--save, --payoff-within, --csv
                     and --decimal may go with it)
  --csv              write the schedule as CSV (RFC 4180, CR LF) on standard
                     output: period,date,payment,extra,interest,principal,balance,
                     interest_to_date,principal_to_date
                     (amounts with "." and two decimals; date empty without --start)
  --decimal C        the decimal separator of the texts and of the summary
  --help             show this help

Without --csv it prints a summary, one "key: value" line each: regular payment,
regular payment after recasts (with --recast) or after rate changes, payments,
last payment date (with --start), last payment, balloon (the last payment again
when it is more than twice the regular payment), total paid, total interest,
balance at end of term and interest in term (with --term-months) and, with an
extra, a lump sum or --accelerated, the comparison with the same loan without
them: base payments, base last payment date, base total interest, payments
saved, interest saved. Amounts use "." unless --decimal gives another separator.
Example: tarvello-calc plan --extra 100 100000 6 360 1

Exit status: 0 the plan printed; 1 an entry rejected (the message on standard
error); 2 an arithmetic failure or a file that cannot be read or written;
64 wrong use, including a bad option value.
)";

constexpr std::string_view kCompareHelp =
    "Usage: tarvello-calc compare FILE FILE [FILE [FILE]] [--csv] [--decimal C]\n"
    R"(
Prints two to four saved plans (tarvello-calc plan --save, or the planner's
File > Save) side by side: a header line with the plans' names, then one line per
summary key of "tarvello-calc plan", each plan's value in its column (empty where
a plan has no such line).

  --csv        write the comparison as CSV (RFC 4180, CR LF): the first row
               "measure" and the names, then one row per key, amounts with "."
  --decimal C  the decimal separator of the amounts
  --help       show this help

Exit status: 0 compared; 2 a file that cannot be opened or is not a plan file
("Cannot open FILE: ..." on standard error); 64 wrong use.
)";

} // namespace

const std::vector<CommandHelp>& Commands()
{
    static const std::vector<CommandHelp> commands = {
        {"plan", "the loan planner: extra payments, lump sums, rate changes", kPlanHelp,
         {"--per-year", "--compounding", "--accelerated", "--interest-only", "--rate-change",
          "--keep-payment", "--term-months", "--extra", "--extra-from", "--extra-until",
          "--lump", "--lump-yearly", "--recast", "--payoff-within", "--start", "--save",
          "--open", "--csv", "--decimal", "--help"}},
        {"compare", "saved plans side by side", kCompareHelp, {"--csv", "--decimal", "--help"}},
    };
    return commands;
}

const CommandHelp* FindCommand(std::string_view name)
{
    for (const CommandHelp& command : Commands())
        if (command.name == name)
            return &command;
    return nullptr;
}

const std::vector<std::string_view>& MainOptions()
{
    static const std::vector<std::string_view> options = {
        "--decimal", "--thousands", "--effective", "--batch", "--jobs",
        "--list",    "--help",      "--version"};
    return options;
}

bool AsksForHelp(const std::vector<std::string_view>& arguments)
{
    for (const std::string_view argument : arguments) {
        if (argument == "--")
            return false;
        if (argument == "--help")
            return true;
    }
    return false;
}

std::string VersionText()
{
    return "tarvello-calc (Tarvello) " TARVELLO_VERSION "\n"
           "License GPL-3.0-or-later: GNU GPL version 3 or later "
           "<https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

} // namespace tarvello::cli
