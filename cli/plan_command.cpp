#include "cli/plan_command.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "cli/arguments.h"
#include "cli/command_help.h"
#include "cli/exit_codes.h"
#include "cli/io.h"
#include "cli/plan_json.h"
#include "cli/plan_summary.h"
#include "cli/suggest.h"
#include "engine/failures.h"
#include "engine/loan_plan.h"
#include "engine/number_text.h"
#include "engine/payoff_search.h"
#include "engine/plan_file.h"

namespace tarvello::cli {

namespace {

// The command line after "plan", as given; values are checked once all options are
// known, since --decimal may come after the amounts it applies to.
struct PlanRequest {
    std::optional<char> decimal;
    PlanEntryTexts entries;                    // the option values; the texts come later
    std::optional<std::string_view> perYear;
    std::vector<std::string_view> lumps;       // "K:A" as given, one per entries.lumps row
    std::vector<std::string_view> yearlyLumps;
    std::vector<std::string_view> rateChanges;
    std::string firstLoanOption;               // the first loan option given, for --open
    bool csv = false;
    bool json = false;
    std::optional<std::string> save, open;
    std::optional<std::string_view> payoffWithin;
    std::vector<std::string_view> texts;
};

struct UsageError {
    std::string reason;
};

// Ends the command with a status and a message on standard error.
struct Outcome {
    int status;
    std::string message;
};

constexpr const char* kLargestPeriodText = "2147483647";
constexpr const char* kLargestAmountText = "10000000000000";

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// "K:A" split at its first colon; wrong use without one (or with both halves empty,
// which the planner would skip as an empty row).
std::pair<std::string, std::string> SplitPair(std::string_view option, std::string_view value,
                                              const char* form)
{
    const std::size_t colon = value.find(':');
    if (colon == std::string_view::npos || value.size() == 1)
        throw UsageError{std::string(option) + " needs " + form + ", not " + Quoted(value)};
    return {std::string(value.substr(0, colon)), std::string(value.substr(colon + 1))};
}

// A whole number of 1 or more for an option the command line reads itself.
std::int32_t PositiveWhole(std::string_view text)
{
    try {
        return ReadPlanPeriod(text);
    } catch (const ConversionFailure&) {
        return 0;
    }
}

// Options come first, in any order; the first argument that does not start with "--"
// is the first of the texts, so a text such as "-5" is never taken for an option.
// "--" ends the options.
PlanRequest ParsePlan(const std::vector<std::string_view>& arguments)
{
    PlanRequest request;
    PlanEntryTexts& e = request.entries;
    std::size_t i = 0;
    for (; i < arguments.size(); ++i) {
        const std::string_view arg = arguments[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg.substr(0, 2) != "--")
            break;
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        auto value = [&]() -> std::string_view {
            if (equals != std::string_view::npos)
                return arg.substr(equals + 1);
            if (i + 1 < arguments.size())
                return arguments[++i];
            throw UsageError{std::string(name) + " needs a value"};
        };
        auto noValue = [&] {
            if (equals != std::string_view::npos)
                throw UsageError{std::string(name) + " takes no value"};
        };
        auto loanOption = [&] {
            if (request.firstLoanOption.empty())
                request.firstLoanOption = std::string(name);
        };
        if (name == "--decimal") {
            const std::string_view c = value();
            if (std::string problem = SeparatorProblem(name, c, true); !problem.empty())
                throw UsageError{problem};
            request.decimal = c[0];
            continue;
        }
        if (name == "--csv") {
            noValue();
            request.csv = true;
            continue;
        }
        if (name == "--json") {
            noValue();
            request.json = true;
            continue;
        }
        if (name == "--save" || name == "--open") {
            const std::string_view file = value();
            if (file.empty())
                throw UsageError{std::string(name) + " needs a file name"};
            (name == "--save" ? request.save : request.open) = std::string(file);
            continue;
        }
        if (name == "--payoff-within") {
            request.payoffWithin = value();
            continue;
        }
        loanOption();
        if (name == "--extra") {
            e.extra = std::string(value());
        } else if (name == "--extra-from") {
            e.extraFrom = std::string(value());
        } else if (name == "--extra-until") {
            e.extraUntil = std::string(value());
        } else if (name == "--lump") {
            request.lumps.push_back(value());
        } else if (name == "--lump-yearly") {
            request.yearlyLumps.push_back(value());
        } else if (name == "--rate-change") {
            request.rateChanges.push_back(value());
        } else if (name == "--start") {
            e.start = std::string(value());
        } else if (name == "--per-year") {
            request.perYear = value();
        } else if (name == "--compounding") {
            e.compounding = std::string(value());
        } else if (name == "--interest-only") {
            e.interestOnly = std::string(value());
        } else if (name == "--term-months") {
            e.termMonths = std::string(value());
        } else if (name == "--recast") {
            noValue();
            e.recast = true;
        } else if (name == "--accelerated") {
            noValue();
            e.accelerated = true;
        } else if (name == "--keep-payment") {
            noValue();
            e.keepPayment = true;
        } else {
            throw UsageError{"plan: unknown option " + Quoted(arg) +
                             DidYouMean(name, FindCommand("plan")->options)};
        }
    }
    request.texts.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
    return request;
}

// The values the command line reads itself, and the form of the pairs: wrong use
// before anything else is checked.
void ReadOptionForms(PlanRequest& request)
{
    PlanEntryTexts& e = request.entries;
    for (const std::string_view lump : request.lumps) {
        auto [period, amount] = SplitPair("--lump", lump, "PERIOD:AMOUNT");
        e.lumps.push_back({std::move(period), std::move(amount)});
    }
    for (const std::string_view lump : request.yearlyLumps) {
        auto [period, amount] = SplitPair("--lump-yearly", lump, "PERIOD:AMOUNT");
        e.yearlyLumps.push_back({std::move(period), std::move(amount)});
    }
    for (const std::string_view change : request.rateChanges) {
        auto [period, rate] = SplitPair("--rate-change", change, "PERIOD:RATE");
        e.rateChanges.push_back({std::move(period), std::move(rate)});
    }
    if (request.perYear) {
        e.perYear = PositiveWhole(*request.perYear);
        if (e.perYear < 1)
            throw UsageError{"--per-year takes 1, 2, 4, 12, 24, 26 or 52, not " +
                             Quoted(*request.perYear)};
    }
    if (request.payoffWithin && PositiveWhole(*request.payoffWithin) < 1 &&
        !ParsePlanDate(*request.payoffWithin))
        throw UsageError{"--payoff-within takes a number of payments from 1 to " +
                         std::string(kLargestPeriodText) +
                         " or a date YYYY-MM or YYYY-MM-DD, not " + Quoted(*request.payoffWithin)};
    if (request.csv && request.json)
        throw UsageError{"--json and --csv do not go together"};
    if (request.payoffWithin && !e.extra.empty())
        throw UsageError{"--payoff-within finds the extra: it does not go with --extra"};
    if (request.open) {
        if (!request.firstLoanOption.empty())
            throw UsageError{"--open takes the loan from the file, not from " +
                             request.firstLoanOption};
        if (!request.texts.empty())
            throw UsageError{"--open takes the loan from the file, not from texts (" +
                             Quoted(request.texts[0]) + ")"};
    }
}

bool IsMortgageField(PlanField field)
{
    return field == PlanField::Principal || field == PlanField::Rate ||
           field == PlanField::Months || field == PlanField::PerMonth;
}

// A mortgage entry's rejection: a text that is not a number or beyond the double range
// is a failure (2), as for code 14; any other a rejected entry (1).
Outcome MortgageEntryOutcome(const PlanCheck& check, const PlanEntryTexts& t, char decimal)
{
    std::string_view text;
    bool whole = true;
    switch (check.field) {
    case PlanField::Principal: text = t.principal; whole = false; break;
    case PlanField::Rate: text = t.rate; whole = false; break;
    case PlanField::Months: text = t.months; break;
    default: text = t.perMonth; break;
    }
    try {
        if (whole)
            ConvertWhole(text);
        else
            ConvertReal(text, decimal);
    } catch (const Failure& failure) {
        if (check.message.English() == failure.what())
            return {kExitFailure, FailureReportText(failure.what())};
    }
    return {kExitNotComputed, check.message.English()};
}

// A whole number the text reads as, if any (for the limits a message names).
std::optional<std::int32_t> WholeOf(std::string_view text)
{
    try {
        return ConvertWhole(text);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// The wrong use an option's rejection stands for: the option, its real limits and the
// value given.
std::string OptionMessage(const PlanCheck& check, const PlanRequest& request)
{
    const PlanEntryTexts& e = request.entries;
    const std::string m = check.message.English();
    const auto row = [&check](const std::vector<std::string_view>& given) {
        return check.row >= 0 && static_cast<std::size_t>(check.row) < given.size()
                   ? Quoted(given[static_cast<std::size_t>(check.row)])
                   : std::string("''");
    };
    if (m == kPlanAmountsTooLarge)
        return "--extra and the lump sums add up to more than " + std::string(kLargestAmountText);
    // Combinations first: they name two options.
    if (m == kInvalidAccelerated)
        return "--accelerated needs --per-year 26 or 52";
    if (m == kAcceleratedWithRecast)
        return "--accelerated does not go with --recast";
    if (m == kAcceleratedWithInterestOnly)
        return "--accelerated does not go with --interest-only";
    if (m == kAcceleratedWithRateChange)
        return "--accelerated with --rate-change needs --keep-payment";

    switch (check.field) {
    case PlanField::PerYear:
        return "--per-year takes 1, 2, 4, 12, 24, 26 or 52, not " +
               Quoted(request.perYear.value_or(""));
    case PlanField::Compounding:
        return "--compounding takes a number of compoundings a year from 1 to " +
               std::to_string(kMostCompoundingsPerYear) + ", not " + Quoted(e.compounding);
    case PlanField::RateChangePeriod: {
        const std::size_t r = static_cast<std::size_t>(std::max(check.row, 0));
        const std::optional<std::int32_t> period =
            r < e.rateChanges.size() ? WholeOf(e.rateChanges[r].period) : std::nullopt;
        if (period && *period >= 2)
            return "--rate-change: two rate changes at payment " + std::to_string(*period) +
                   " (" + row(request.rateChanges) + ")";
        return "--rate-change takes PERIOD:RATE with a period from 2 to " +
               std::string(kLargestPeriodText) + ", not " + row(request.rateChanges);
    }
    case PlanField::RateChangeRate:
        return "--rate-change takes PERIOD:RATE with a rate from 0 to below 100, not " +
               row(request.rateChanges);
    case PlanField::InterestOnly: {
        const std::optional<std::int32_t> count = WholeOf(e.interestOnly);
        const std::optional<std::int32_t> months =
            request.texts.size() >= 3 ? WholeOf(request.texts[2]) : std::nullopt;
        if (count && *count > 0 && m == kInvalidInterestOnly && months) {
            const std::int32_t perYear =
                e.perYear != 0 ? e.perYear : 12 * WholeOf(e.perMonth).value_or(1);
            const std::int64_t periods = static_cast<std::int64_t>(*months) * perYear / 12;
            return "--interest-only takes a count from 0 to " + std::to_string(periods - 1) +
                   ", fewer than the loan's " + std::to_string(periods) + " payments, not " +
                   Quoted(e.interestOnly);
        }
        return "--interest-only takes a count from 0 to " + std::string(kLargestPeriodText) +
               ", not " + Quoted(e.interestOnly);
    }
    case PlanField::TermMonths: {
        const std::optional<std::int32_t> term = WholeOf(e.termMonths);
        if (term && *term >= 1 && m == kInvalidTermMonths && request.texts.size() >= 3)
            return "--term-months takes 1 to " + std::string(request.texts[2]) +
                   " months (the loan's term) that make a whole number of payments, not " +
                   Quoted(e.termMonths);
        return "--term-months takes 0 (none) or a number of months from 1 to " +
               std::string(kLargestPeriodText) + ", not " + Quoted(e.termMonths);
    }
    case PlanField::Extra:
        if (m == kInvalidExtraPayment || m.find("is not a valid") != std::string::npos)
            return "--extra takes an amount from 0 to " + std::string(kLargestAmountText) +
                   ", not " + Quoted(e.extra);
        return "--extra: " + m;
    case PlanField::ExtraFrom:
        return "--extra-from takes a period from 1 to " + std::string(kLargestPeriodText) +
               ", not " + Quoted(e.extraFrom);
    case PlanField::ExtraUntil: {
        const std::int32_t from = e.extraFrom.empty() ? 1 : WholeOf(e.extraFrom).value_or(1);
        return "--extra-until takes 0 (to the end) or a period from " + std::to_string(from) +
               " (the extra's first payment) to " + std::string(kLargestPeriodText) +
               ", not " + Quoted(e.extraUntil);
    }
    case PlanField::LumpPeriod:
    case PlanField::YearlyLumpPeriod: {
        const bool yearly = check.field == PlanField::YearlyLumpPeriod;
        return std::string(yearly ? "--lump-yearly" : "--lump") +
               " takes PERIOD:AMOUNT with a period from 1 to " + kLargestPeriodText + ", not " +
               row(yearly ? request.yearlyLumps : request.lumps);
    }
    case PlanField::LumpAmount:
    case PlanField::YearlyLumpAmount: {
        const bool yearly = check.field == PlanField::YearlyLumpAmount;
        const char* option = yearly ? "--lump-yearly" : "--lump";
        if (m == kInvalidLumpAmount || m.find("is not a valid") != std::string::npos)
            return std::string(option) + " takes PERIOD:AMOUNT with an amount from 0.01 to " +
                   kLargestAmountText + ", not " + row(yearly ? request.yearlyLumps : request.lumps);
        return std::string(option) + ": " + m;
    }
    case PlanField::Start:
        if (m == kStartNeedsDay)
            return "--start needs a day (YYYY-MM-DD) with --per-year 26 or 52, not " +
                   Quoted(e.start);
        if (m == kStartDayTwiceMonthly)
            return "--start takes a day from 1 to 15 with --per-year 24, not " + Quoted(e.start);
        if (m == kPlanTooLong)
            return "--start " + e.start + ": the last payment would fall after the year 9999";
        return "--start takes a date YYYY-MM or YYYY-MM-DD that exists, not " + Quoted(e.start);
    case PlanField::Accelerated:
        return "--accelerated: " + m;
    case PlanField::KeepPayment:
        return "--keep-payment: " + m;
    case PlanField::Recast:
        return "--recast: " + m;
    default:
        return m;
    }
}

// The outcome of a failed check of typed entries: wrong use for an option, the
// mortgage's statuses for its entries, a refusal for the planner's size limit.
Outcome TypedEntriesOutcome(const PlanCheck& check, const PlanRequest& request, char decimal)
{
    if (check.message.English() == kPlanTooLarge)
        return {kExitNotComputed, check.message.English()};
    if (IsMortgageField(check.field))
        return MortgageEntryOutcome(check, request.entries, decimal);
    return {kExitUsage, "tarvello-calc: " + OptionMessage(check, request)};
}

class StandardOutputSink : public ByteSink {
public:
    void Write(const char* data, std::size_t size) override
    {
        WriteAll(STDOUT_FILENO, std::string_view(data, size), "standard output");
    }
};

PlanOutcome Stopped(int status, std::string message)
{
    PlanOutcome outcome;
    outcome.status = status;
    outcome.message = std::move(message);
    return outcome;
}

// Whether a payment on `date` (day 0: some day of its month) is made by `target`
// (day 0: by the end of its month).
bool MadeBy(const PlanDate& date, const PlanDate& target)
{
    if (date.year != target.year)
        return date.year < target.year;
    if (date.month != target.month)
        return date.month < target.month;
    return date.day == 0 || target.day == 0 || date.day <= target.day;
}

// The payments made by `target`: the dates only grow with the period, so the last one
// made by then is found by bisection.
std::int32_t PaymentsBy(const LoanPlanInputs& inputs, const PlanDate& target)
{
    std::int32_t lo = 0, hi = PlanPeriods(inputs);
    while (lo < hi) {
        const std::int32_t middle = lo + (hi - lo + 1) / 2;
        if (MadeBy(DateOfPeriod(*inputs.start, inputs.perYear, middle), target))
            lo = middle;
        else
            hi = middle - 1;
    }
    return lo;
}

// Everything after the command line is read: the checks, the plan and the file.
PlanOutcome AnswerPlanRequest(PlanRequest& request, char decimal, char outputDecimal)
{
    PlanDocument document;
    PlanEntryTexts& texts = document.entries;
    if (request.open) {
        document = ReadPlanFile(*request.open);  // FileFailure: status 2
        decimal = '.';
        if (request.payoffWithin)
            texts.extra.clear();  // the extra is what --payoff-within finds
        const PlanCheck check = CheckPlanEntries(texts, decimal);
        if (check.field != PlanField::None || !check.message.Empty())
            return Stopped(kExitNotComputed, check.message.English());
    } else {
        const PlanCheck options = CheckPlanOptions(request.entries, decimal);
        if (options.field != PlanField::None) {
            const Outcome outcome = TypedEntriesOutcome(options, request, decimal);
            return Stopped(outcome.status, outcome.message);
        }
        const std::size_t wanted = request.perYear ? 3 : 4;
        if (request.texts.size() != wanted)
            throw UsageError{request.perYear
                                 ? "plan takes three texts (PRINCIPAL RATE MONTHS) with "
                                   "--per-year, not " + std::to_string(request.texts.size())
                                 : "plan takes four texts (PRINCIPAL RATE MONTHS PERMONTH), "
                                   "not " + std::to_string(request.texts.size())};
        request.entries.principal = std::string(request.texts[0]);
        request.entries.rate = std::string(request.texts[1]);
        request.entries.months = std::string(request.texts[2]);
        if (!request.perYear)
            request.entries.perMonth = std::string(request.texts[3]);
        const PlanCheck check = CheckPlanEntries(request.entries, decimal);
        if (check.field != PlanField::None || !check.message.Empty()) {
            const Outcome outcome = TypedEntriesOutcome(check, request, decimal);
            return Stopped(outcome.status, outcome.message);
        }
        texts = request.entries;
    }

    LoanPlanInputs inputs = ReadPlanEntries(texts, decimal);
    PlanOutcome outcome;
    if (request.payoffWithin) {
        // K payments, or the payments made by a date.
        std::int32_t within = PositiveWhole(*request.payoffWithin);
        const std::optional<PlanDate> by =
            within < 1 ? ParsePlanDate(*request.payoffWithin) : std::nullopt;
        if (by) {
            if (!inputs.start)
                throw UsageError{"--payoff-within with a date needs --start"};
            within = PaymentsBy(inputs, *by);
        }
        const PayoffSearchResult found = within < 1 ? PayoffSearchResult{}
                                                    : FindExtraForPayoff(inputs, within);
        if (found.outcome == PayoffSearchResult::Outcome::Impossible)
            return Stopped(kExitNotComputed,
                           by ? "No extra payment pays the loan off by " + FormatPlanDate(*by)
                              : "No extra payment pays the loan off within " +
                                    std::to_string(within) + " payments");
        inputs.extra = found.extra;
        const Cents cents = static_cast<Cents>(std::llround(found.extra * 100));
        outcome.summary.push_back({kExtraNeededKey, FormatCents(cents, outputDecimal)});
        texts.extra = found.outcome == PayoffSearchResult::Outcome::Found
                          ? FormatCents(cents, decimal)
                          : std::string();
    }
    outcome.plan = BuildLoanPlan(inputs);

    if (request.save) {
        PlanDocument saved = document;
        saved.entries = ConvertDecimal(texts, decimal, '.');
        WritePlanFile(saved, *request.save);
    }

    std::vector<SummaryLine> lines = PlanSummaryLines(outcome.plan, outputDecimal);
    outcome.summary.insert(outcome.summary.end(), std::make_move_iterator(lines.begin()),
                           std::make_move_iterator(lines.end()));
    outcome.csv = request.csv;
    outcome.json = request.json;
    return outcome;
}

} // namespace

PlanOutcome AnswerPlan(const std::vector<std::string_view>& arguments, char readDecimal,
                       std::optional<char> givenDecimal)
{
    try {
        PlanRequest request = ParsePlan(arguments);
        if (request.decimal) {
            readDecimal = *request.decimal;
            givenDecimal = request.decimal;
        }
        ReadOptionForms(request);
        // JSON keeps every digit with "."; the texts are still read with readDecimal.
        return AnswerPlanRequest(request, readDecimal,
                             request.json ? '.' : givenDecimal.value_or('.'));
    } catch (const UsageError& error) {
        return Stopped(kExitUsage, "tarvello-calc: " + error.reason);
    } catch (const PlanRefusal& refusal) {
        // A balance that grows past the size limit (in the plan or in the plans the
        // payoff search tries) is refused as a principal past it is.
        return Stopped(kExitNotComputed, refusal.what());
    } catch (const Failure& failure) {
        return Stopped(kExitFailure, FailureReportText(failure.what()));
    } catch (const IoFailure& failure) {
        return Stopped(kExitFailure, std::string("tarvello-calc: ") + failure.what());
    }
}

int RunPlan(const std::vector<std::string_view>& arguments, char readDecimal,
            std::optional<char> givenDecimal)
{
    const PlanOutcome outcome = AnswerPlan(arguments, readDecimal, givenDecimal);
    if (outcome.status != kExitComputed) {
        PrintError(outcome.message);
        return outcome.status;
    }
    try {
        if (outcome.csv) {
            StandardOutputSink sink;
            WritePlanCsv(outcome.plan, CsvDialect::Standard, sink);
        } else if (outcome.json) {
            WriteAll(STDOUT_FILENO, PlanJsonText(outcome.summary), "standard output");
        } else {
            WriteAll(STDOUT_FILENO, PlanSummaryText(outcome.summary), "standard output");
        }
    } catch (const Failure& failure) {
        PrintError(FailureReportText(failure.what()));
        return kExitFailure;
    } catch (const IoFailure& failure) {
        PrintError(std::string("tarvello-calc: ") + failure.what());
        return kExitFailure;
    }
    return kExitComputed;
}

} // namespace tarvello::cli
