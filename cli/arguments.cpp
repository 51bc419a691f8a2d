#include "cli/arguments.h"

#include <string_view>

#include "cli/command_help.h"
#include "cli/suggest.h"
#include "engine/effective_rate.h"

namespace tarvello::cli {

std::string SeparatorProblem(std::string_view option, std::string_view value, bool decimal)
{
    const std::string quoted = "'" + std::string(value) + "'";
    if (value.size() != 1 || value[0] < ' ' || value[0] > '~')
        return std::string(option) + " takes one ASCII character, not " + quoted;
    const char c = value[0];
    if (c >= '0' && c <= '9')
        return std::string(option) + " cannot be a digit";
    // Signs and exponents are read as part of a number, so either separator would make
    // results unreadable ("-1-061-677.81") and entries ambiguous. A blank surrounds a
    // number in an entry: no decimal separator, but the locales' own thousands one.
    if (c == '+' || c == '-' || c == 'e' || c == 'E' || (decimal && c == ' '))
        return quoted + (decimal ? " cannot be the decimal separator"
                                 : " cannot be the thousands separator");
    return {};
}

namespace {

// The number of worker threads a --jobs value names, or 0 when it names none.
int ParseJobs(std::string_view value)
{
    if (value.empty() || value.size() > 3)
        return 0;
    int jobs = 0;
    for (const char c : value) {
        if (c < '0' || c > '9')
            return 0;
        jobs = jobs * 10 + (c - '0');
    }
    return jobs <= kMaxJobs ? jobs : 0;
}

} // namespace

ParsedArguments ParseArguments(int argc, const char* const* argv)
{
    ParsedArguments parsed;
    Invocation& invocation = parsed.invocation;
    auto fail = [&parsed](std::string why) {
        parsed.usageError = std::move(why);
        return parsed;
    };

    bool batch = false, list = false, help = false, version = false;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg.size() < 2 || arg[0] != '-')
            break;
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        if (name == "--decimal" || name == "--thousands") {
            std::string_view value;
            if (equals != std::string_view::npos)
                value = arg.substr(equals + 1);
            else if (i + 1 < argc)
                value = argv[++i];
            else
                return fail(std::string(name) + " needs a character");
            const bool decimal = name == "--decimal";
            if (std::string problem = SeparatorProblem(name, value, decimal); !problem.empty())
                return fail(problem);
            (decimal ? invocation.decimal : invocation.thousands) = value[0];
        } else if (name == "--jobs") {
            std::string_view value;
            if (equals != std::string_view::npos)
                value = arg.substr(equals + 1);
            else if (i + 1 < argc)
                value = argv[++i];
            const int jobs = ParseJobs(value);
            if (jobs == 0)
                return fail("--jobs takes a whole number from 1 to " + std::to_string(kMaxJobs) +
                            ", not '" + std::string(value) + "'");
            invocation.jobs = jobs;
        } else if (arg == "--batch") {
            batch = true;
        } else if (arg == "--list") {
            list = true;
        } else if (arg == "--help") {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else if (arg == "--effective") {
            invocation.effective = true;
        } else {
            return fail("unknown option '" + std::string(arg) + "'" +
                        DidYouMean(name, MainOptions()));
        }
    }
    const int positional = argc - i;

    // A command's help: "plan --help", and also "--help plan".
    if (positional > 0) {
        const std::vector<std::string_view> rest(argv + i + 1, argv + argc);
        const CommandHelp* command = FindCommand(argv[i]);
        if (command != nullptr && (help || AsksForHelp(rest))) {
            invocation.mode = Invocation::CommandHelp;
            invocation.command = command->name;
            return parsed;
        }
    }
    if (help || version) {
        invocation.mode = help ? Invocation::Help : Invocation::Version;
        return parsed;
    }
    if (batch + list > 1)
        return fail("--batch and --list do not go together");
    if (invocation.jobs && !batch)
        return fail("--jobs goes with --batch only");
    const std::string effectiveMisused =
        "--effective goes with the rate codes " + RateCodesText() + " only";
    if (invocation.effective && (list || batch))
        return fail(effectiveMisused);
    if (list || batch) {
        if (positional > 0)
            return fail(std::string(list ? "--list" : "--batch") +
                        " takes no CODE or texts");
        invocation.mode = list ? Invocation::List : Invocation::Batch;
    } else {
        if (positional == 0)
            return fail("missing CODE and the four texts");
        const std::string_view word = argv[i];
        if (word == "plan" || word == "compare" || word == "reconcile") {
            if (invocation.effective)
                return fail(effectiveMisused);
            invocation.mode = word == "plan"      ? Invocation::Plan
                              : word == "compare" ? Invocation::Compare
                                                  : Invocation::Reconcile;
            invocation.planArguments.assign(argv + i + 1, argv + argc);
            return parsed;
        }
        invocation.mode = Invocation::Request;
        invocation.code = ParseCode(argv[i]);
        if (invocation.code == 0) {
            std::vector<std::string_view> commands;
            for (const CommandHelp& command : Commands())
                commands.push_back(command.name);
            return fail("unknown code '" + std::string(argv[i]) + "' (codes are " +
                        TransactionCodesText() + ")" + DidYouMean(argv[i], commands));
        }
        if (invocation.effective && !PeriodsPerYearEntry(invocation.code))
            return fail(effectiveMisused);
        if (positional != 5)
            return fail("code " + std::to_string(invocation.code) + " takes four texts, not " +
                        std::to_string(positional - 1));
        for (int t = 0; t < 4; ++t)
            invocation.texts[t] = argv[i + 1 + t];
    }
    if (invocation.decimal && invocation.thousands && *invocation.decimal == *invocation.thousands)
        return fail("the decimal and thousands separators must differ");
    return parsed;
}

} // namespace tarvello::cli
