/*
 * Answers many loan plans in one run, turning each line of standard input into one JSON answer.
 * RunPlanBatch checks its own arguments before any input is read, then gives RunLineBatch a
 * PlanAnswerer to call on blocks of lines. A line must pass the length check and
 * ParsePlanBatchLine before AnswerPlan computes it; a line that fails either gets a usage answer
 * and the loop goes on. The answerer holds one constant character, so calls to Answer share no
 * changing state.
 */
#include "cli/plan_batch.h"

#include <unistd.h>

#include "cli/arguments.h"
#include "cli/batch_pipeline.h"
#include "cli/io.h"
#include "cli/plan_json.h"

namespace tarvello::cli {

namespace {

// An answer holds the summary's members (under a kilobyte) or a message, which may
// quote what the line holds: JSON writes a byte as at most six ("\u001F"), and a
// message quotes a value at most twice.
constexpr std::size_t kMaxPlanAnswerFixedBytes = 4096;
constexpr std::size_t kQuotedBytesPerLineByte = 12;

class PlanAnswerer : public BatchAnswerer {
public:
    explicit PlanAnswerer(char readDecimal) : readDecimal_(readDecimal) {}

    // Must stay an upper limit on what one line can add to the output. A line of 1000 bytes gives
    // 12 * 1000 + 4096 = 16096. A longer fixed message, or one quoting a value a third time, means
    // raising the constants.
    std::size_t AnswerBytesBound(std::size_t lineBytes) const override
    {
        return kQuotedBytesPerLineByte * lineBytes + kMaxPlanAnswerFixedBytes;
    }
    std::size_t LineBookkeepingBytes() const override { return 0; }

    // Each plan is answered on its own; answers go out every few plans, so that a
    // reader waits little for the first ones of a block.
    void Answer(const BatchLines& lines,
                const std::function<void(std::string)>& publish) const override
    {
        constexpr std::size_t kAnswersPerChunk = 64;
        std::string chunk;
        // Both are reused from line to line. The views point into the text held by lines, so they
        // are good only while that block lives.
        std::vector<std::string_view> arguments;
        std::string usage;
        for (std::size_t i = 0; i < lines.Count(); ++i) {
            if (lines.TooLong(i)) {
                AppendPlanUsageLine(chunk, lines.Number(i),
                                    "line longer than " +
                                        std::to_string(kMaxPlanBatchLineBytes) + " bytes");
            } else if (!ParsePlanBatchLine(lines.Text(i), arguments, usage)) {
                AppendPlanUsageLine(chunk, lines.Number(i), usage);
            } else {
                AppendPlanAnswerLine(chunk, lines.Number(i),
                                     AnswerPlan(arguments, readDecimal_, std::nullopt));
            }
            // Counts lines, not bytes: a block of 130 lines is published after 64, after 128, and
            // then the last 2 below the loop.
            if ((i + 1) % kAnswersPerChunk == 0) {
                publish(std::move(chunk));
                // A moved-from string has an unspecified value, so a fresh one is assigned before
                // more is appended.
                chunk = std::string();
            }
        }
        if (!chunk.empty())
            publish(std::move(chunk));
    }

private:
    const char readDecimal_;
};

void AppendAnswer(std::string& out, const nlohmann::ordered_json& answer)
{
    out += JsonText(answer, -1);
}

} // namespace

// Any status without a case of its own, kExitFailure included, becomes "failed".
const char* PlanStatusName(int exitStatus)
{
    switch (exitStatus) {
    case kExitComputed:
        return "ok";
    case kExitNotComputed:
        return "refused";
    case kExitUsage:
        return "usage";
    default:
        return "failed";
    }
}

void AppendPlanAnswerLine(std::string& out, std::uint64_t number, const PlanOutcome& outcome)
{
    // ordered_json keeps the order of insertion, so "line" comes first, then "status".
    nlohmann::ordered_json answer;
    answer["line"] = number;
    answer["status"] = PlanStatusName(outcome.status);
    if (outcome.status == kExitComputed)
        answer["summary"] = SummaryJson(outcome.summary);
    else
        answer["message"] = outcome.message;
    AppendAnswer(out, answer);
}

void AppendPlanUsageLine(std::string& out, std::uint64_t number, std::string_view why)
{
    nlohmann::ordered_json answer;
    answer["line"] = number;
    answer["status"] = PlanStatusName(kExitUsage);
    answer["message"] = why;
    AppendAnswer(out, answer);
}

// Only the exact text counts: "--batch=1" does not ask for a batch, nor does "--batch" after "--".
bool IsPlanBatch(const std::vector<std::string_view>& arguments)
{
    for (const std::string_view argument : arguments) {
        if (argument == "--")
            return false;
        if (argument == "--batch")
            return true;
    }
    return false;
}

int RunPlanBatch(const std::vector<std::string_view>& arguments, char readDecimal,
                 int defaultJobs)
{
    int jobs = defaultJobs;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view arg = arguments[i];
        const std::size_t equals = arg.find('=');
        if (arg == "--batch")
            continue;
        // Without '=', equals is npos and substr gives the whole argument, so "--jobs=4" and
        // "--jobs 4" both match. The second form also steps i past the value. When --jobs is
        // repeated, the last one wins.
        if (arg.substr(0, equals) == "--jobs") {
            std::string_view value;
            if (equals != std::string_view::npos)
                value = arg.substr(equals + 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            jobs = ParseJobs(value);
            // Zero is the mark of a refused value, which leaves 1 as the smallest count.
            if (jobs == 0) {
                PrintError("tarvello-calc: --jobs takes a whole number from 1 to " +
                           std::to_string(kMaxJobs) + ", not '" + std::string(value) + "'");
                return kExitUsage;
            }
            continue;
        }
        PrintError("tarvello-calc: plan --batch takes its plans on standard input and no "
                   "other arguments but --jobs N, not '" + std::string(arg) + "'");
        return kExitUsage;
    }
    const PlanAnswerer answerer(readDecimal);
    RunLineBatch(STDIN_FILENO, STDOUT_FILENO, kMaxPlanBatchLineBytes, answerer, jobs);
    return kExitComputed;
}

} // namespace tarvello::cli
