#include "batch_evaluation.h"

#include <cassert>
#include <stdexcept>
#include <vector>

#include "checked_arithmetic.h"
#include "formulas.h"
#include "transactions.h"

namespace tarvello {

namespace {

// The work of a segment, counted in compounding passes: a segment closes once the
// next request would take it past kSegmentPasses, which keeps a segment to a few
// milliseconds. Every request also counts kPassesPerRequest for its conversions,
// formula and formatting.
constexpr std::uint64_t kSegmentPasses = std::uint64_t{4} << 20;
constexpr std::uint64_t kPassesPerRequest = 256;

// A request waiting for its compounding loop.
struct Compounding {
    std::size_t index;
    const TransactionInfo* row;
    EntryValues values;
};

// Scratch space of one thread, kept from call to call.
struct Scratch {
    std::vector<Compounding> waiting;
    std::vector<CompoundingInputs> inputs;
    std::vector<CompoundingOutcome> outcomes;
};

Scratch& ThreadScratch()
{
    static thread_local Scratch scratch;
    return scratch;
}

} // namespace

Answer AnswerOf(EvaluationOutcome outcome)
{
    switch (outcome.kind) {
    case EvaluationOutcome::Computed:
        return {Answer::Computed, std::move(outcome.resultText)};
    case EvaluationOutcome::Refused:
        return {Answer::Refused, std::move(outcome.message)};
    case EvaluationOutcome::Incomplete:
        break;
    }
    return {Answer::Incomplete, std::move(outcome.message)};
}

Answer AnswerOf(const Failure& failure)
{
    return {Answer::Failed, FailureReportText(failure.what())};
}

void EvaluateBatch(const BatchRequest* requests, std::size_t count,
                   const NumberSeparators& separators, Answer* answers,
                   const std::function<void(std::size_t)>& finished)
{
    // One scope for the whole batch. A failure leaves its flag raised; it is cleared
    // before the next request, which starts, as a scope of its own would, with none.
    FloatingPointScope scope;
    Scratch& scratch = ThreadScratch();

    std::size_t begin = 0;
    while (begin < count) {
        // The requests of the segment in order: all but the compounding steps.
        scratch.waiting.clear();
        scratch.inputs.clear();
        std::uint64_t work = 0;
        std::size_t end = begin;
        for (; end < count; ++end) {
            const BatchRequest& request = requests[end];
            if (!IsCalculatorCode(request.code))
                throw std::invalid_argument("not a calculator transaction code: " +
                                            std::to_string(request.code));
            if (!EntriesComplete(request.texts)) {
                answers[end] = AnswerOf(IncompleteOutcome());
                work += kPassesPerRequest;
                continue;
            }
            const TransactionInfo& row = TransactionFor(request.code);
            try {
                const EntryValues values = ConvertEntries(row, request.texts, separators.decimal);
                if (row.compounding != nullptr) {
                    const CompoundingInputs inputs = row.compounding->inputs(values);
                    const std::uint64_t passes =
                        kPassesPerRequest + static_cast<std::uint64_t>(inputs.N > 0 ? inputs.N : 0);
                    // A long loop starts a segment of its own: it is converted again then.
                    if (work > 0 && work + passes > kSegmentPasses)
                        break;
                    work += passes;
                    scratch.waiting.push_back({end, &row, values});
                    scratch.inputs.push_back(inputs);
                } else {
                    answers[end] = AnswerOf(OutcomeOf(row, row.formula(values), separators));
                    work += kPassesPerRequest;
                }
            } catch (const Failure& failure) {
                fp::ClearFlags();
                answers[end] = AnswerOf(failure);
                work += kPassesPerRequest;
            }
            if (work >= kSegmentPasses) {
                ++end;
                break;
            }
        }

        // Every segment holds a request at least (the first one always fits), so the
        // loop ends and finished() always hears of more answers than before.
        assert(end > begin);
        assert(scratch.waiting.size() == scratch.inputs.size());

        // The loops side by side, then the rest of each formula.
        scratch.outcomes.resize(scratch.inputs.size());
        CompoundFactors(scratch.inputs.data(), scratch.inputs.size(), scratch.outcomes.data());
        for (std::size_t i = 0; i < scratch.waiting.size(); ++i) {
            const Compounding& request = scratch.waiting[i];
            const CompoundingOutcome& outcome = scratch.outcomes[i];
            try {
                if (outcome.failed)
                    throw ArithmeticFailure(outcome.failure);
                const FormulaResult result =
                    request.row->compounding->finish(request.values, outcome.growth);
                answers[request.index] = AnswerOf(OutcomeOf(*request.row, result, separators));
            } catch (const Failure& failure) {
                fp::ClearFlags();
                answers[request.index] = AnswerOf(failure);
            }
        }

        finished(end);
        begin = end;
    }
}

} // namespace tarvello
