#include "cli/plan_command.h"

#include <unistd.h>

#include <array>
#include <string>

#include "cli/arguments.h"
#include "cli/command_help.h"
#include "cli/exit_codes.h"
#include "cli/io.h"
#include "cli/suggest.h"
#include "engine/failures.h"
#include "engine/loan_plan.h"
#include "engine/mortgage.h"
#include "engine/number_text.h"

namespace tarvello::cli {

namespace {

// The command line after "plan", as given; values are checked once all options are
// known, since --decimal may come after the amounts it applies to.
struct PlanRequest {
    std::optional<char> decimal;
    std::optional<std::string_view> extra;
    std::optional<std::string_view> extraFrom;
    std::vector<std::string_view> lumps;
    bool recast = false;
    std::optional<std::string_view> start;
    bool csv = false;
    std::array<std::string_view, 4> texts;
};

struct UsageError {
    std::string reason;
};

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Options come first, in any order; the first argument that does not start with "--"
// is the first of the four texts, so a text such as "-5" is never taken for an option.
// "--" ends the options.
PlanRequest ParsePlan(const std::vector<std::string_view>& arguments)
{
    PlanRequest request;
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
        if (name == "--decimal") {
            const std::string_view c = value();
            if (std::string problem = SeparatorProblem(name, c, true); !problem.empty())
                throw UsageError{problem};
            request.decimal = c[0];
        } else if (name == "--extra") {
            request.extra = value();
        } else if (name == "--extra-from") {
            request.extraFrom = value();
        } else if (name == "--lump") {
            request.lumps.push_back(value());
        } else if (name == "--start") {
            request.start = value();
        } else if (name == "--recast") {
            noValue();
            request.recast = true;
        } else if (name == "--csv") {
            noValue();
            request.csv = true;
        } else {
            throw UsageError{"plan: unknown option " + Quoted(arg) +
                             DidYouMean(name, FindCommand("plan")->options)};
        }
    }
    const std::size_t texts = arguments.size() - i;
    if (texts != 4)
        throw UsageError{"plan takes four texts (PRINCIPAL RATE MONTHS PERMONTH), not " +
                         std::to_string(texts)};
    for (std::size_t t = 0; t < 4; ++t)
        request.texts[t] = arguments[i + t];
    return request;
}

// An amount option: a number, rounded to cents, 0 or more (above 0 when positive).
// An amount whose cents do not fit 64 bits is an arithmetic failure, not wrong use.
double OptionAmount(std::string_view option, std::string_view text, std::string_view whole,
                    char decimal, bool positive)
{
    const std::string wrong = option == "--lump"
                                  ? "--lump takes PERIOD:AMOUNT with an amount above 0, not "
                                  : std::string(option) + " takes an amount of 0 or more, not ";
    double amount = 0;
    try {
        amount = ReadPlanAmount(text, decimal);
    } catch (const ConversionFailure&) {
        throw UsageError{wrong + Quoted(whole)};
    }
    if (positive ? !(amount > 0) : !(amount >= 0))
        throw UsageError{wrong + Quoted(whole)};
    return amount;
}

std::int32_t OptionPeriod(std::string_view option, std::string_view text, std::string_view whole)
{
    const std::string wrong = option == "--lump"
                                  ? "--lump takes PERIOD:AMOUNT with a period of 1 or more, not "
                                  : std::string(option) + " takes a period of 1 or more, not ";
    std::int32_t period = 0;
    try {
        period = ReadPlanPeriod(text);
    } catch (const ConversionFailure&) {
        throw UsageError{wrong + Quoted(whole)};
    }
    if (period < 1)
        throw UsageError{wrong + Quoted(whole)};
    return period;
}

// The plan's own options as engine inputs (the loan is read later). Throws UsageError
// for a bad value, ArithmeticFailure for an amount too large for cents.
LoanPlanInputs ReadOptions(const PlanRequest& request, char decimal)
{
    LoanPlanInputs inputs;
    if (request.extra)
        inputs.extra = OptionAmount("--extra", *request.extra, *request.extra, decimal, false);
    if (request.extraFrom)
        inputs.extraFrom = OptionPeriod("--extra-from", *request.extraFrom, *request.extraFrom);
    for (const std::string_view lump : request.lumps) {
        const std::size_t colon = lump.find(':');
        if (colon == std::string_view::npos)
            throw UsageError{"--lump takes PERIOD:AMOUNT, not " + Quoted(lump)};
        const std::int32_t period = OptionPeriod("--lump", lump.substr(0, colon), lump);
        const double amount = OptionAmount("--lump", lump.substr(colon + 1), lump, decimal, true);
        inputs.lumps.push_back(LumpSum{period, amount});
    }
    inputs.recast = request.recast;
    if (request.start) {
        inputs.start = ParsePlanMonth(*request.start);
        if (!inputs.start)
            throw UsageError{"--start takes a month YYYY-MM (month 01 to 12), not " +
                             Quoted(*request.start)};
    }
    return inputs;
}

std::string Summary(const LoanPlan& plan, char decimal)
{
    const PlanSummary& s = plan.Summary();
    std::string text;
    auto line = [&text](const char* key, const std::string& value) {
        text.append(key).append(": ").append(value).push_back('\n');
    };
    auto amount = [decimal](double value) { return FormatFixed(value, 2, decimal); };
    line("regular payment", amount(s.regularPayment));
    if (plan.Inputs().recast)
        line("regular payment after recasts", amount(s.finalRegularPayment));
    line("payments", std::to_string(s.payments));
    line("last payment", amount(s.lastPayment));
    line("total paid", amount(s.totalPaid));
    line("total interest", amount(s.totalInterest));
    if (plan.HasChanges()) {
        line("base payments", std::to_string(s.basePayments));
        line("base total interest", amount(s.baseTotalInterest));
        line("payments saved", std::to_string(s.paymentsSaved));
        line("interest saved", amount(s.interestSaved));
    }
    return text;
}

class StandardOutputSink : public ByteSink {
public:
    void Write(const char* data, std::size_t size) override
    {
        WriteAll(STDOUT_FILENO, std::string_view(data, size), "standard output");
    }
};

} // namespace

int RunPlan(const std::vector<std::string_view>& arguments, char readDecimal,
            std::optional<char> givenDecimal)
{
    PlanRequest request;
    LoanPlanInputs inputs;
    char decimal = readDecimal;
    try {
        request = ParsePlan(arguments);
        if (request.decimal) {
            decimal = *request.decimal;
            givenDecimal = request.decimal;
        }
        inputs = ReadOptions(request, decimal);
    } catch (const UsageError& error) {
        PrintError("tarvello-calc: " + error.reason);
        return kExitUsage;
    } catch (const Failure& failure) {
        PrintError(FailureReportText(failure.what()));
        return kExitFailure;
    }

    try {
        const auto& t = request.texts;
        const MortgageCheck check = ValidateMortgageEntries(t[0], t[1], t[2], t[3], decimal);
        if (check.entry != 0) {
            PrintError(check.message);
            return kExitNotComputed;
        }
        inputs.loan = ReadMortgageTerms(t[0], t[1], t[2], t[3], decimal);
        const LoanPlan plan = BuildLoanPlan(inputs);
        if (request.csv) {
            StandardOutputSink sink;
            WritePlanCsv(plan, CsvDialect::Standard, sink);
        } else {
            WriteAll(STDOUT_FILENO, Summary(plan, givenDecimal.value_or('.')),
                     "standard output");
        }
        return kExitComputed;
    } catch (const Failure& failure) {
        PrintError(FailureReportText(failure.what()));
        return kExitFailure;
    } catch (const IoFailure& failure) {
        PrintError(std::string("tarvello-calc: ") + failure.what());
        return kExitFailure;
    }
}

} // namespace tarvello::cli
