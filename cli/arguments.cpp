/*
 * Turns argv into an Invocation, or into a usage error that says why it cannot. ParseArguments
 * works in a fixed order: the options, then requests for help or the version, then the flag
 * combinations, then CODE or a command. The checking steps return a reason, empty when all is
 * well, and the first reason found ends the parse. The option step leaves i at the first argument
 * it did not take, and the later steps count from there. Texts and command arguments stay views,
 * so argv must outlive the Invocation.
 */
#include "cli/arguments.h"

#include <optional>
#include <string_view>

#include "cli/command_help.h"
#include "cli/suggest.h"
#include "engine/effective_rate.h"

namespace tarvello::cli {

std::string SeparatorProblem(std::string_view option, std::string_view value, bool decimal)
{
    const std::string quoted = "'" + std::string(value) + "'";
    // The length test comes first, so an empty value is refused before value[0] is read. A
    // character that takes several bytes in UTF-8, such as a no-break space, has a size over 1 and
    // is refused too.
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

int ParseJobs(std::string_view value)
{
    // At most three digits are read, so jobs stays at 999 or below and cannot overflow. Leading
    // zeros count towards the three: "008" gives 8, "0008" gives 0.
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

namespace {

// The options of tarvello-calc itself that take no value.
struct MainFlags {
    // Kept until every option is read, because the combinations are judged afterwards: "--jobs 4
    // --batch" is as good as "--batch --jobs 4".
    bool batch = false, list = false, help = false, version = false;
};

// An option's value: after "=", else the next argument (i moves on to it); empty when
// there is none.
std::optional<std::string_view> OptionValue(std::string_view arg, int argc,
                                            const char* const* argv, int& i)
{
    const std::size_t equals = arg.find('=');
    if (equals != std::string_view::npos)
        return arg.substr(equals + 1);
    // The next argument is taken whatever it looks like: in "--decimal --list" the value is
    // "--list", which SeparatorProblem then refuses for its length. i stops on the value, and the
    // caller's ++i steps past it.
    if (i + 1 < argc)
        return std::string_view(argv[++i]);
    return std::nullopt;
}

// Reads the options before CODE or a command, from argv[i] on, leaving i at the first
// argument after them. Returns why they are wrong, or "".
std::string ReadMainOptions(int argc, const char* const* argv, int& i, Invocation& invocation,
                            MainFlags& flags)
{
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg.size() < 2 || arg[0] != '-')
            break;
        // Only the options with a value are matched by name. The flags are matched against the
        // whole argument, so "--batch=1" ends as an unknown option, with the suggestion looked up
        // for "--batch".
        const std::string_view name = arg.substr(0, arg.find('='));
        if (name == "--decimal" || name == "--thousands") {
            const std::optional<std::string_view> value = OptionValue(arg, argc, argv, i);
            if (!value)
                return std::string(name) + " needs a character";
            const bool decimal = name == "--decimal";
            if (std::string problem = SeparatorProblem(name, *value, decimal); !problem.empty())
                return problem;
            (decimal ? invocation.decimal : invocation.thousands) = (*value)[0];
        } else if (name == "--jobs") {
            const std::string_view value = OptionValue(arg, argc, argv, i).value_or("");
            const int jobs = ParseJobs(value);
            if (jobs == 0)
                return "--jobs takes a whole number from 1 to " + std::to_string(kMaxJobs) +
                       ", not '" + std::string(value) + "'";
            invocation.jobs = jobs;
        } else if (arg == "--batch") {
            flags.batch = true;
        } else if (arg == "--list") {
            flags.list = true;
        } else if (arg == "--help") {
            flags.help = true;
        } else if (arg == "--version") {
            flags.version = true;
        } else if (arg == "--effective") {
            invocation.effective = true;
        } else {
            return "unknown option '" + std::string(arg) + "'" + DidYouMean(name, MainOptions());
        }
    }
    return {};
}

std::string EffectiveMisused()
{
    return "--effective goes with the rate codes " + RateCodesText() + " only";
}

// CODE and its four texts (argv[i] on, `positional` of them), or a command's own
// command line. Returns why they are wrong, or "".
std::string ReadCodeOrCommand(const char* const* argv, int i, int positional,
                              Invocation& invocation)
{
    if (positional == 0)
        return "missing CODE and the four texts";
    const std::string_view word = argv[i];
    if (word == "plan" || word == "compare" || word == "reconcile") {
        if (invocation.effective)
            return EffectiveMisused();
        invocation.mode = word == "plan"      ? Invocation::Plan
                          : word == "compare" ? Invocation::Compare
                                              : Invocation::Reconcile;
        // positional counts the command word as well: for "plan a b" with i at 1 it is 3, and the
        // range holds argv[2] and argv[3].
        invocation.planArguments.assign(argv + i + 1, argv + i + positional);
        return {};
    }
    invocation.mode = Invocation::Request;
    invocation.code = ParseCode(argv[i]);
    if (invocation.code == 0) {
        std::vector<std::string_view> commands;
        for (const CommandHelp& command : Commands())
            commands.push_back(command.name);
        return "unknown code '" + std::string(word) + "' (codes are " + TransactionCodesText() +
               ")" + DidYouMean(word, commands);
    }
    if (invocation.effective && !PeriodsPerYearEntry(invocation.code))
        return EffectiveMisused();
    // CODE and four texts make 5. The message takes CODE off again, so a code followed by "a b" is
    // reported as 2.
    if (positional != 5)
        return "code " + std::to_string(invocation.code) + " takes four texts, not " +
               std::to_string(positional - 1);
    for (int t = 0; t < 4; ++t)
        invocation.texts[t] = argv[i + 1 + t];
    return {};
}

// The mode the flags choose, with their wrong combinations; "" when they leave it to
// CODE or a command.
std::string ReadFlags(const MainFlags& flags, int positional, Invocation& invocation)
{
    if (flags.batch && flags.list)
        return "--batch and --list do not go together";
    if (invocation.jobs && !flags.batch)
        return "--jobs goes with --batch only";
    if (invocation.effective && (flags.list || flags.batch))
        return EffectiveMisused();
    if (flags.list || flags.batch) {
        if (positional > 0)
            return std::string(flags.list ? "--list" : "--batch") + " takes no CODE or texts";
        invocation.mode = flags.list ? Invocation::List : Invocation::Batch;
    }
    return {};
}

} // namespace

ParsedArguments ParseArguments(int argc, const char* const* argv)
{
    ParsedArguments parsed;
    Invocation& invocation = parsed.invocation;
    MainFlags flags;
    int i = 1;
    parsed.usageError = ReadMainOptions(argc, argv, i, invocation, flags);
    if (!parsed.usageError.empty())
        return parsed;
    const int positional = argc - i;

    // A command's help: "plan --help", and also "--help plan".
    if (positional > 0) {
        // Needs a positional argument: with none, argv + i + 1 would lie beyond argv + argc and
        // the range would run backwards.
        const std::vector<std::string_view> rest(argv + i + 1, argv + argc);
        const CommandHelp* command = FindCommand(argv[i]);
        // Comes before ReadFlags, so "--batch plan --help" shows the help for plan instead of a
        // complaint about --batch.
        if (command != nullptr && (flags.help || AsksForHelp(rest))) {
            invocation.mode = Invocation::CommandHelp;
            invocation.command = command->name;
            return parsed;
        }
    }
    // --help wins over --version, and either wins over a combination ReadFlags would refuse, such
    // as --batch with --list. Mistakes found by ReadMainOptions have already returned.
    if (flags.help || flags.version) {
        invocation.mode = flags.help ? Invocation::Help : Invocation::Version;
        return parsed;
    }
    parsed.usageError = ReadFlags(flags, positional, invocation);
    // List and Batch have their mode from ReadFlags and take no CODE; going on would report it as
    // missing.
    if (parsed.usageError.empty() && !flags.list && !flags.batch)
        parsed.usageError = ReadCodeOrCommand(argv, i, positional, invocation);
    if (!parsed.usageError.empty() || invocation.mode == Invocation::Plan ||
        invocation.mode == Invocation::Compare || invocation.mode == Invocation::Reconcile)
        return parsed;
    // Compared only when both are given. If both were ',', nothing would tell whether "1,234"
    // holds a thousands separator or a fraction.
    if (invocation.decimal && invocation.thousands && *invocation.decimal == *invocation.thousands)
        parsed.usageError = "the decimal and thousands separators must differ";
    return parsed;
}

} // namespace tarvello::cli
