#include "cli/mortgage_command.h"

#include "cli/exit_codes.h"
#include "cli/io.h"
#include "engine/atomic_file.h"
#include "engine/failures.h"
#include "engine/mortgage.h"
#include "engine/mortgage_report.h"

namespace tarvello::cli {

int RunMortgage(const EntryTexts& texts, char decimal)
{
    try {
        const MortgageCheck check =
            ValidateMortgageEntries(texts[0], texts[1], texts[2], texts[3], decimal);
        if (!check.Passed()) {
            PrintError(check.message.English());
            return kExitNotComputed;
        }
        const MortgageTerms terms =
            ReadMortgageTerms(texts[0], texts[1], texts[2], texts[3], decimal);
        const MortgageSchedule schedule = BuildMortgageSchedule(terms);
        // Written to a temporary file and renamed over MORTGAGE.TXT only when complete;
        // a named temporary file goes when Ctrl-C, a hang-up or a kill ends the program.
        RemoveTemporaryFilesOnSignals();
        WriteMortgageReport(terms, schedule, decimal);
        return kExitComputed;
    } catch (const Failure& failure) {
        PrintError(FailureReportText(failure.what()));
        return kExitFailure;
    }
}

} // namespace tarvello::cli
