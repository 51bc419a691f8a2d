#include "cli/plan_command.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "cli/arguments.h"
#include "cli/command_help.h"
#include "cli/exit_codes.h"
#include "cli/io.h"
#include "cli/plan_summary.h"
#include "cli/suggest.h"
#include "engine/failures.h"
#include "engine/loan_plan.h"
#include "engine/number_text.h"
#include "engine/payoff_search.h"
#include "engine/plan_file.h"
#include "engine/plan_options.h"

namespace tarvello::cli {

namespace {

// The command line after "plan", as given; values are checked once all options are
// known, since --decimal may come after the amounts it applies to.
struct PlanRequest {
    std::optional<char> decimal;
    PlanEntryTexts entries;                    // the option values; the texts come later
    // The values given to a list option ("K:A", one per row of its list) or a choice
    // (the last given), as they were given.
    std::map<const PlanOptionRow*, std::vector<std::string_view>> given;
    std::string firstLoanOption;               // the first loan option given, for --open
    bool csv = false;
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

// The loan option named `name` ("--extra") on the command line, or null.
const PlanOptionRow* CommandLineOption(std::string_view name)
{
    for (const PlanOptionRow& row : PlanOptions())
        if (name == row.commandLine)
            return &row;
    return nullptr;
}

// A list option's form, "PERIOD:AMOUNT": the first word of its usage.
std::string PairForm(const PlanOptionRow& option)
{
    const std::string_view usage = option.usage;
    return std::string(usage.substr(0, usage.find(' ')));
}

// Options come anywhere, in any order, as GNU tools take them: an argument that starts
// with "--" is an option (with its value), any other is a text, so a text such as "-5"
// is never taken for an option. "--" ends the options: all after it are texts.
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
        if (arg.substr(0, 2) != "--") {
            request.texts.push_back(arg);
            continue;
        }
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
        const PlanOptionRow* option = CommandLineOption(name);
        if (!option)
            throw UsageError{"plan: unknown option " + Quoted(arg) +
                             DidYouMean(name, FindCommand("plan")->options)};
        loanOption();
        switch (option->kind) {
        case PlanOptionKind::Flag:
            noValue();
            e.*option->flag = true;
            break;
        case PlanOptionKind::Choice: request.given[option] = {value()}; break;
        case PlanOptionKind::List: request.given[option].push_back(value()); break;
        default: e.*option->text = std::string(value()); break;
        }
    }
    request.texts.insert(request.texts.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i),
                         arguments.end());
    return request;
}

// The values the command line reads itself, and the form of the pairs: wrong use
// before anything else is checked.
void ReadOptionForms(PlanRequest& request)
{
    PlanEntryTexts& e = request.entries;
    for (const PlanOptionRow& option : PlanOptions()) {
        const auto given = request.given.find(&option);
        if (given == request.given.end())
            continue;
        if (option.kind == PlanOptionKind::List) {
            for (const std::string_view pair : given->second) {
                auto [period, value] = SplitPair(option.commandLine, pair, PairForm(option).c_str());
                option.list->addTyped(e, std::move(period), std::move(value));
            }
        } else if (option.kind == PlanOptionKind::Choice) {
            e.*option.number = PositiveWhole(given->second.back());
            if (e.*option.number < 1)
                throw UsageError{std::string(option.commandLine) + " takes " + option.usage +
                                 ", not " + Quoted(given->second.back())};
        }
    }
    if (request.payoffWithin && PositiveWhole(*request.payoffWithin) < 1 &&
        !ParsePlanDate(*request.payoffWithin))
        throw UsageError{"--payoff-within takes a number of payments from 1 to " +
                         std::string(kLargestPeriodText) +
                         " or a date YYYY-MM or YYYY-MM-DD, not " + Quoted(*request.payoffWithin)};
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
Outcome MortgageEntryOutcome(const PlanCheck& check)
{
    if (check.reason == CheckReason::NotANumber || check.reason == CheckReason::BeyondNumberRange)
        return {kExitFailure, FailureReportText(ShortEnglish(check.message))};
    return {kExitNotComputed, ShortEnglish(check.message)};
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

// The loan's payments from the texts given, when they read.
std::optional<std::int64_t> GivenPeriods(const PlanRequest& request)
{
    const std::optional<std::int32_t> months =
        request.texts.size() >= 3 ? WholeOf(request.texts[2]) : std::nullopt;
    if (!months)
        return std::nullopt;
    const PlanEntryTexts& e = request.entries;
    const std::int32_t perYear = e.perYear != 0 ? e.perYear : 12 * WholeOf(e.perMonth).value_or(1);
    return static_cast<std::int64_t>(*months) * perYear / 12;
}

// The value given for the option a check refused, quoted: a list's row as given
// ("K:A"), a choice as given, else the option's text.
std::string GivenValue(const PlanCheck& check, const PlanOptionRow& option,
                       const PlanRequest& request)
{
    if (option.kind == PlanOptionKind::List || option.kind == PlanOptionKind::Choice) {
        const auto given = request.given.find(&option);
        if (given == request.given.end() || given->second.empty())
            return "''";
        const std::vector<std::string_view>& values = given->second;
        if (option.kind == PlanOptionKind::Choice)
            return Quoted(values.back());
        const auto at = static_cast<std::size_t>(check.row);
        return check.row >= 0 && at < values.size() ? Quoted(values[at]) : "''";
    }
    return Quoted(request.entries.*option.text);
}

// The command line's words for a rule between options, or between an option and the
// loan; empty for a refusal of an option's own value.
std::optional<std::string> RuleMessage(const PlanCheck& check, const PlanRequest& request)
{
    const PlanEntryTexts& e = request.entries;
    switch (check.reason) {
    case CheckReason::AmountsTooLarge:
        return "--extra and the lump sums add up to more than " + std::string(kLargestAmountText);
    case CheckReason::AcceleratedNeedsWeeks: return "--accelerated needs --per-year 26 or 52";
    case CheckReason::AcceleratedWithRecast: return "--accelerated does not go with --recast";
    case CheckReason::AcceleratedWithInterestOnly:
        return "--accelerated does not go with --interest-only";
    case CheckReason::AcceleratedWithRateChange:
        return "--accelerated with --rate-change needs --keep-payment";
    case CheckReason::RateChangeTwice: {
        const std::size_t r = static_cast<std::size_t>(std::max(check.row, 0));
        const std::optional<std::int32_t> period =
            r < e.rateChanges.size() ? WholeOf(e.rateChanges[r].period) : std::nullopt;
        if (!period)
            return std::nullopt;
        return "--rate-change: two rate changes at payment " + std::to_string(*period) + " (" +
               GivenValue(check, *PlanOptionOf(check.field), request) + ")";
    }
    case CheckReason::PeriodDateNeedsStart: {
        const PlanOptionRow& option = *PlanOptionOf(check.field);
        return std::string(option.commandLine) + " " + GivenValue(check, option, request) +
               ": a payment given as a date needs --start";
    }
    case CheckReason::InterestOnlyNotFewer: {
        const std::optional<std::int64_t> periods = GivenPeriods(request);
        if (!periods)
            return std::nullopt;
        return "--interest-only takes a count from 0 to " + std::to_string(*periods - 1) +
               ", fewer than the loan's " + std::to_string(*periods) + " payments, not " +
               Quoted(e.interestOnly);
    }
    case CheckReason::TermMonthsBeyondLoan:
        if (request.texts.size() < 3)
            return std::nullopt;
        return "--term-months takes 1 to " + std::string(request.texts[2]) +
               " months (the loan's term) that make a whole number of payments, not " +
               Quoted(e.termMonths);
    case CheckReason::StartNeedsDay:
        return "--start needs a day (YYYY-MM-DD) with --per-year 26 or 52, not " + Quoted(e.start);
    case CheckReason::StartDayTwiceMonthly:
        return "--start takes a day from 1 to 15 with --per-year 24, not " + Quoted(e.start);
    case CheckReason::PlanTooLong:
        return "--start " + e.start + ": the last payment would fall after the year 9999";
    case CheckReason::NeedsExactRounding:
        return std::string(PlanOptionOf(check.field)->commandLine) +
               " needs --rounding half-up or half-even, not report";
    case CheckReason::DayCountNeedsDay:
        return "--day-count " + e.dayCount + " needs --start with a day (YYYY-MM-DD)";
    case CheckReason::DayCountWithCompounding:
        return "--day-count " + e.dayCount + " does not go with --compounding " + e.compounding;
    case CheckReason::DayCountFrequency:
        return "--day-count " + e.dayCount + " needs --per-year 1, 2, 4, 12 or 24";
    case CheckReason::FundedNeedsDay:
        return "--funded needs --start with a day (YYYY-MM-DD)";
    case CheckReason::FundedNotBeforeFirstPayment:
        return "--funded " + e.funded + " should come before the first payment date " + e.start;
    case CheckReason::FundedTooEarly:
        return "--funded " + e.funded + " should be at most 366 days before the first payment "
               "date " + e.start;
    case CheckReason::FundedAfterOnePeriod:
        return "--funded " + e.funded + " should be at least one period before the first "
               "payment date " + e.start + " with --day-count periodic";
    case CheckReason::EqualPrincipalWithAccelerated:
        return "--method equal-principal does not go with --accelerated";
    case CheckReason::EqualPrincipalWithKeepPayment:
        return "--method equal-principal does not go with --keep-payment";
    case CheckReason::EqualPrincipalWithRecast:
        return "--method equal-principal does not go with --recast";
    case CheckReason::InitialRepaymentWithAccelerated:
        return "--initial-repayment does not go with --accelerated";
    case CheckReason::InitialRepaymentWithEqualPrincipal:
        return "--initial-repayment does not go with --method equal-principal";
    case CheckReason::InitialRepaymentWithRecast:
        return "--initial-repayment does not go with --recast";
    default:
        break;
    }
    if (check.field == PlanField::ExtraUntil) {
        // Its lower limit is the extra's first payment, whatever refused it.
        const std::int32_t from = e.extraFrom.empty() ? 1 : WholeOf(e.extraFrom).value_or(1);
        return "--extra-until takes 0 (to the end) or a period from " + std::to_string(from) +
               " (the extra's first payment) to " + std::string(kLargestPeriodText) +
               ", not " + Quoted(e.extraUntil);
    }
    return std::nullopt;
}

// The wrong use an option's rejection stands for: the option, its real limits and the
// value given.
std::string OptionMessage(const PlanCheck& check, const PlanRequest& request)
{
    if (std::optional<std::string> rule = RuleMessage(check, request))
        return *rule;
    const PlanOptionRow* option = PlanOptionOf(check.field);
    if (!option)
        return ShortEnglish(check.message);
    const bool ofValue = option->kind == PlanOptionKind::List && check.field == option->valueField;
    const bool unreadable =
        check.reason == CheckReason::NotANumber || check.reason == CheckReason::BeyondNumberRange;
    const bool ownLimits = unreadable ||
                           check.reason == (ofValue ? option->valueOutOfRange : option->outOfRange) ||
                           (option->kind == PlanOptionKind::Date &&
                            check.reason == option->valueOutOfRange);
    if (!ownLimits)
        return std::string(option->commandLine) + ": " + ShortEnglish(check.message);
    return std::string(option->commandLine) + " takes " +
           (ofValue ? option->valueUsage : option->usage) + ", not " +
           GivenValue(check, *option, request);
}

// The outcome of a failed check of typed entries: wrong use for an option, the
// mortgage's statuses for its entries, a refusal for the planner's size limit.
Outcome TypedEntriesOutcome(const PlanCheck& check, const PlanRequest& request)
{
    if (check.reason == CheckReason::PlanTooLarge)
        return {kExitNotComputed, ShortEnglish(check.message)};
    if (IsMortgageField(check.field))
        return MortgageEntryOutcome(check);
    return {kExitUsage, "tarvello-calc: " + OptionMessage(check, request)};
}

class StandardOutputSink : public ByteSink {
public:
    void Write(const char* data, std::size_t size) override
    {
        WriteAll(STDOUT_FILENO, std::string_view(data, size), "standard output");
    }
};

// Everything after the command line is read: the checks, the plan, the file, the output.
int RunRequest(PlanRequest& request, char decimal, char outputDecimal)
{
    PlanDocument document;
    PlanEntryTexts& texts = document.entries;
    if (request.open) {
        document = ReadPlanFile(*request.open);  // FileFailure: status 2
        decimal = '.';
        if (request.payoffWithin)
            texts.extra.clear();  // the extra is what --payoff-within finds
        const PlanCheck check = CheckPlanEntries(texts, decimal);
        if (!check.Passed()) {
            PrintError(PlanFileRefusal(*request.open, check));
            return kExitNotComputed;
        }
    } else {
        const PlanCheck options = CheckPlanOptions(request.entries, decimal);
        if (!options.Passed()) {
            const Outcome outcome = TypedEntriesOutcome(options, request);
            PrintError(outcome.message);
            return outcome.status;
        }
        const bool perYear = request.entries.perYear != 0;
        const std::size_t wanted = perYear ? 3 : 4;
        if (request.texts.size() != wanted)
            throw UsageError{perYear
                                 ? "plan takes three texts (PRINCIPAL RATE MONTHS) with "
                                   "--per-year, not " + std::to_string(request.texts.size())
                                 : "plan takes four texts (PRINCIPAL RATE MONTHS PERMONTH), "
                                   "not " + std::to_string(request.texts.size())};
        request.entries.principal = std::string(request.texts[0]);
        request.entries.rate = std::string(request.texts[1]);
        request.entries.months = std::string(request.texts[2]);
        if (!perYear)
            request.entries.perMonth = std::string(request.texts[3]);
        const PlanCheck check = CheckPlanEntries(request.entries, decimal);
        if (!check.Passed()) {
            const Outcome outcome = TypedEntriesOutcome(check, request);
            PrintError(outcome.message);
            return outcome.status;
        }
        texts = request.entries;
    }

    LoanPlanInputs inputs = ReadPlanEntries(texts, decimal);
    std::string firstLine;
    if (request.payoffWithin) {
        // K payments, or the payments made by a date.
        std::int32_t within = PositiveWhole(*request.payoffWithin);
        const std::optional<PlanDate> by =
            within < 1 ? ParsePlanDate(*request.payoffWithin) : std::nullopt;
        if (by) {
            if (!inputs.start)
                throw UsageError{"--payoff-within with a date needs --start"};
            within = PaymentsMadeBy(*inputs.start, inputs.perYear, PlanPeriods(inputs), *by);
        }
        const PayoffSearchResult found = within < 1 ? PayoffSearchResult{}
                                                    : FindExtraForPayoff(inputs, within);
        if (found.outcome == PayoffSearchResult::Outcome::Impossible) {
            PrintError(by ? "No extra payment pays the loan off by " + FormatPlanDate(*by)
                          : "No extra payment pays the loan off within " +
                                std::to_string(within) + " payments");
            return kExitNotComputed;
        }
        inputs.extra = found.extra;
        const Cents cents = AmountToCents(found.extra);
        firstLine = "extra needed: " + FormatCents(cents, outputDecimal) + "\n";
        texts.extra = found.outcome == PayoffSearchResult::Outcome::Found
                          ? FormatCents(cents, decimal)
                          : std::string();
    }
    const LoanPlan plan = BuildLoanPlan(inputs);

    if (request.save) {
        PlanDocument saved = document;
        saved.entries = ConvertDecimal(texts, decimal, '.');
        WritePlanFile(saved, *request.save);
    }

    if (request.csv) {
        StandardOutputSink sink;
        WritePlanCsv(plan, CsvDialect::Standard, sink);
    } else {
        WriteAll(STDOUT_FILENO, firstLine + PlanSummaryText(PlanSummaryLines(plan, outputDecimal)),
                 "standard output");
    }
    return kExitComputed;
}

} // namespace

int RunPlan(const std::vector<std::string_view>& arguments, char readDecimal,
            std::optional<char> givenDecimal)
{
    try {
        PlanRequest request = ParsePlan(arguments);
        if (request.decimal) {
            readDecimal = *request.decimal;
            givenDecimal = request.decimal;
        }
        ReadOptionForms(request);
        return RunRequest(request, readDecimal, givenDecimal.value_or('.'));
    } catch (const UsageError& error) {
        PrintError("tarvello-calc: " + error.reason);
        return kExitUsage;
    } catch (const PlanRefusal& refusal) {
        // A balance that grows past the size limit (in the plan or in the plans the
        // payoff search tries) is refused as a principal past it is.
        PrintError(refusal.what());
        return kExitNotComputed;
    } catch (const Failure& failure) {
        PrintError(FailureReportText(ShortEnglish(failure.message())));
        return kExitFailure;
    } catch (const IoFailure& failure) {
        PrintError(std::string("tarvello-calc: ") + failure.what());
        return kExitFailure;
    }
}

} // namespace tarvello::cli
