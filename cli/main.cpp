// tarvello-calc: Tarvello's calculator transactions and mortgage report from the
// command line, on the same engine as the window.

#include <exception>
#include <new>
#include <string>

#include <sched.h>
#include <unistd.h>

#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/command_help.h"
#include "cli/compare_command.h"
#include "cli/exit_codes.h"
#include "cli/io.h"
#include "cli/mortgage_command.h"
#include "cli/plan_batch.h"
#include "cli/plan_command.h"
#include "cli/reconcile_command.h"
#include "cli/request.h"
#include "cli/standard_streams.h"
#include "cli/texts.h"
#include "engine/atomic_file.h"
#include "engine/effective_rate.h"
#include "engine/evaluation.h"
#include "engine/failures.h"
#include "engine/locale_separators.h"
#include "engine/transactions.h"

namespace tarvello::cli {
namespace {

// The separators given on the command line, the locale's for those not given. A
// locale separator equal to the one given gives way, so the two always differ.
NumberSeparators ChosenSeparators(const Invocation& invocation)
{
    NumberSeparators separators;
    // The locale is consulted only when at least one separator is missing.
    if (!invocation.decimal || !invocation.thousands)
        separators = SeparatorsOfCLocale("");
    if (invocation.decimal) {
        separators.decimal = *invocation.decimal;
        // If the locale has "." and "," and the user gives "," as the decimal, the thousands
        // separator would be "," too, so it becomes ".".
        if (!invocation.thousands && separators.thousands == separators.decimal)
            separators.thousands = separators.decimal == ',' ? '.' : ',';
    }
    if (invocation.thousands) {
        separators.thousands = *invocation.thousands;
        // The mirror case: "." given for thousands against a locale decimal of "." turns the
        // decimal into ",".
        if (!invocation.decimal && separators.decimal == separators.thousands)
            separators.decimal = separators.thousands == '.' ? ',' : '.';
    }
    return separators;
}

// The processors this process may run on: the default number of --batch workers.
int AvailableCores()
{
    cpu_set_t cpus;
    // Counts the processors in the affinity mask, not those of the machine: a process bound to 3
    // of 16 gets 3. The count is capped at kMaxJobs, and a failed call gives one worker.
    if (::sched_getaffinity(0, sizeof cpus, &cpus) == 0) {
        const int count = CPU_COUNT(&cpus);
        if (count > 0)
            return count < kMaxJobs ? count : kMaxJobs;
    }
    return 1;
}

// Unlike PrintError, this lets IoFailure through, so a result that could not be written ends in
// main with kExitFailure.
void PrintToStdout(std::string_view text)
{
    WriteAll(STDOUT_FILENO, text, "standard output");
}

int RunRequest(const Invocation& invocation, const NumberSeparators& separators)
{
    // The mortgage report has its own path and status, and must branch off before AnswerRequest;
    // it takes only the decimal separator.
    if (invocation.code == kMortgageCode)
        return RunMortgage(invocation.texts, separators.decimal);

    const Answer answer = AnswerRequest(invocation.code, invocation.texts, separators);
    switch (answer.kind) {
    case Answer::Computed:
        PrintToStdout(answer.text + '\n');
        // From the rate as printed, so the two lines agree.
        if (invocation.effective)
            PrintToStdout("effective annual rate: " +
                          EffectiveRateOfResult(invocation.code, invocation.texts, answer.text,
                                                separators) +
                          '\n');
        return kExitComputed;
    case Answer::Refused:
        // A refusal puts the fixed result text on standard output and the reason on standard
        // error. An incomplete request writes nothing to standard output, though both return the
        // same status.
        PrintToStdout(std::string(kRefusedResultText) + '\n');
        PrintError(answer.text);
        return kExitNotComputed;
    case Answer::Incomplete:
        PrintError(answer.text);
        return kExitNotComputed;
    case Answer::Failed:
        break;
    }
    PrintError(answer.text);
    return kExitFailure;
}

int Run(int argc, const char* const* argv)
{
    const ParsedArguments parsed = ParseArguments(argc, argv);
    // The invocation is used only once usageError is known to be empty.
    if (!parsed.usageError.empty()) {
        PrintError("tarvello-calc: " + parsed.usageError);
        // PrintError would turn the line feeds of a text with several lines into \x0A, so the
        // usage text goes out through PrintErrorText.
        PrintErrorText(UsageText());
        return kExitUsage;
    }
    const Invocation& invocation = parsed.invocation;
    switch (invocation.mode) {
    case Invocation::Help:
        PrintToStdout(HelpText());
        return kExitComputed;
    case Invocation::Version:
        PrintToStdout(VersionText());
        return kExitComputed;
    case Invocation::CommandHelp:
        // FindCommand gives nullptr for an unknown name, so this mode requires a command that is
        // in the table.
        PrintToStdout(FindCommand(invocation.command)->text);
        return kExitComputed;
    case Invocation::List:
        PrintToStdout(ListText());
        return kExitComputed;
    case Invocation::Batch:
        // The status does not depend on how single requests turn out; only an exception from
        // RunBatch changes it.
        RunBatch(STDIN_FILENO, STDOUT_FILENO, ChosenSeparators(invocation),
                 invocation.jobs ? *invocation.jobs : AvailableCores());
        return kExitComputed;
    case Invocation::Plan:
        // Batches branch off before the signal handling is set up, which serves the single plan
        // alone.
        if (IsPlanBatch(invocation.planArguments))
            return RunPlanBatch(invocation.planArguments, ChosenSeparators(invocation).decimal,
                                AvailableCores());
        // An interrupted --save leaves no temporary file behind.
        RemoveTemporaryFilesOnSignals();
        // Passes the resolved decimal and also the option as given, so that an explicit choice can
        // be told from the locale's.
        return RunPlan(invocation.planArguments, ChosenSeparators(invocation).decimal,
                       invocation.decimal);
    case Invocation::Compare:
        // Only an explicit --decimal is handed on, so the locale does not affect the comparison.
        return RunCompare(invocation.planArguments, invocation.decimal);
    case Invocation::Reconcile:
        return RunReconcile(invocation.planArguments);
    case Invocation::Request:
        break;
    }
    return RunRequest(invocation, ChosenSeparators(invocation));
}

} // namespace
} // namespace tarvello::cli

int main(int argc, char** argv)
{
    using namespace tarvello;
    // Must come before anything opens a file: a new descriptor takes the lowest free number, so
    // with standard output closed a data file could become descriptor 1 and receive the results.
    if (!cli::HoldClosedStandardStreams()) {
        cli::PrintError("tarvello-calc: standard input, output or error is closed, and "
                        "/dev/null cannot be opened in its place");
        return cli::kExitFailure;
    }
    // Nothing escapes: every failure ends in a message and an exit status.
    try {
        return cli::Run(argc, argv);
    } catch (const Failure& failure) {
        cli::PrintError(FailureReportText(failure.what()));
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so its handler has to stand before the
        // general one.
        cli::PrintError("tarvello-calc: out of memory");
    } catch (const std::exception& e) {
        // An IoFailure from a write to standard output, such as a full disk, arrives here with its
        // message.
        cli::PrintError(std::string("tarvello-calc: ") + e.what());
    } catch (...) {
        cli::PrintError("tarvello-calc: unexpected failure");
    }
    // Reached from each handler above, after its message.
    return cli::kExitFailure;
}
