// Plan files: ParsePlanDocument on any bytes. A document either reads or fails with
// PlanFileFailure and a message (never another exception, a crash or a hang); one that
// reads writes back to bytes that read to the same document and write to the same
// bytes; its entries pass through the planner's check without an exception, and
// entries the check passes read and, for plans short enough to fuzz, build or are
// refused for a balance that grows too large.
//
// Input: the file's bytes.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/failures.h"
#include "engine/loan_plan.h"
#include "engine/plan_file.h"
#include "fuzz/fuzz_support.h"

namespace {

using tarvello::PlanDocument;

// Plans of up to this many periods are built; longer ones only take longer.
constexpr std::int64_t kLongestFuzzedPlan = 3000;

std::string Shown(std::string_view bytes)
{
    return "input of " + std::to_string(bytes.size()) + " bytes";
}

void CheckEntries(const PlanDocument& document, std::string_view bytes)
{
    const tarvello::PlanCheck check = tarvello::CheckPlanEntries(document.entries, '.');
    FUZZ_CHECK((check.field == tarvello::PlanField::None) == check.message.Empty(),
               Shown(bytes) + ": the check's field and message disagree: " +
                   check.message.English());
    if (check.field != tarvello::PlanField::None)
        return;
    try {
        const tarvello::LoanPlanInputs inputs = tarvello::ReadPlanEntries(document.entries, '.');
        if (tarvello::PlanPeriods(inputs) <= kLongestFuzzedPlan)
            tarvello::BuildLoanPlan(inputs);
    } catch (const tarvello::ArithmeticFailure&) {
        // A plan's arithmetic may fail as typed entries' would.
    } catch (const tarvello::PlanRefusal& refusal) {
        // Entries that pass their checks may still build a balance that grows past
        // what keeps its cents exact (a kept payment below a raised rate's interest):
        // the planner refuses it with its message, as it would typed entries.
        FUZZ_CHECK(refusal.message().Source() == tarvello::kPlanBalanceTooLarge,
                   Shown(bytes) + ": the plan was refused with " + refusal.message().English());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    PlanDocument document;
    try {
        document = tarvello::ParsePlanDocument(bytes);
    } catch (const tarvello::PlanFileFailure& failure) {
        FUZZ_CHECK(*failure.what() != '\0', Shown(bytes) + ": a failure without a message");
        return 0;
    }

    const std::string written = tarvello::WritePlanDocument(document);
    FUZZ_CHECK(!written.empty() && written.back() == '\n',
               Shown(bytes) + ": the written document does not end with a newline");
    PlanDocument again;
    try {
        again = tarvello::ParsePlanDocument(written);
    } catch (const tarvello::PlanFileFailure& failure) {
        FUZZ_CHECK(false, Shown(bytes) + ": the written document does not read: " +
                              failure.what() + "\n" + written);
    }
    FUZZ_CHECK(tarvello::WritePlanDocument(again) == written,
               Shown(bytes) + ": writing what was read back gives other bytes:\n" + written);
    CheckEntries(document, bytes);
    return 0;
}
