// tarvello-calc --batch on the batch pipeline: a block's requests evaluated together.

#include <limits>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/batch_pipeline.h"

namespace tarvello::cli {

namespace {

constexpr std::size_t kNoRequest = std::numeric_limits<std::size_t>::max();

// The calculator's requests, a block's requests evaluated together by EvaluateBatch.
class CalculatorAnswerer : public BatchAnswerer {
public:
    explicit CalculatorAnswerer(const NumberSeparators& separators) : separators_(separators) {}

    std::size_t AnswerBytesBound(std::size_t lineBytes) const override
    {
        return cli::AnswerBytesBound(lineBytes);
    }
    std::size_t LineBookkeepingBytes() const override
    {
        return sizeof(BatchRequest) + 2 * sizeof(std::size_t) + sizeof(std::string) +
               sizeof(tarvello::Answer);
    }
    void Answer(const BatchLines& lines,
                const std::function<void(std::string)>& publish) const override;

private:
    const NumberSeparators separators_;
};

void CalculatorAnswerer::Answer(const BatchLines& lines,
                                const std::function<void(std::string)>& publish) const
{
    const std::size_t lineCount = lines.Count();
    std::vector<BatchRequest> requests;
    std::vector<std::size_t> requestLine;                       // the line of each request
    std::vector<std::size_t> lineRequest(lineCount, kNoRequest);  // each line's request
    std::vector<std::string> lineUsage(lineCount);  // the reason of a line that is no request
    requests.reserve(lineCount);
    requestLine.reserve(lineCount);

    BatchRequest request;
    for (std::size_t i = 0; i < lineCount; ++i) {
        if (lines.TooLong(i)) {
            lineUsage[i] = OverlongLineReason();
            continue;
        }
        if (!ParseBatchLine(lines.Text(i), request, lineUsage[i]))
            continue;
        lineRequest[i] = requests.size();
        requestLine.push_back(i);
        requests.push_back(request);
    }

    // Answer lines go out as the engine finishes them: up to the line of the first
    // request not yet answered.
    const std::size_t requestCount = requests.size();
    std::vector<tarvello::Answer> answers(requestCount);
    std::size_t nextLine = 0;
    auto publishUpTo = [&](std::size_t endLine) {
        if (nextLine == endLine)
            return;
        std::string chunk;
        chunk.reserve((endLine - nextLine) * 24);
        for (; nextLine < endLine; ++nextLine) {
            const std::size_t r = lineRequest[nextLine];
            if (r == kNoRequest)
                AppendUsageLine(chunk, lineUsage[nextLine]);
            else
                AppendAnswerLine(chunk, answers[r]);
        }
        publish(std::move(chunk));
    };
    EvaluateBatch(requests.data(), requestCount, separators_, answers.data(),
                  [&](std::size_t answered) {
                      publishUpTo(answered < requestCount ? requestLine[answered] : lineCount);
                  });
    publishUpTo(lineCount);
}

} // namespace

void RunBatch(int inFd, int outFd, const NumberSeparators& separators, int jobs)
{
    const CalculatorAnswerer answerer(separators);
    RunLineBatch(inFd, outFd, kMaxBatchLineBytes, answerer, jobs);
}

} // namespace tarvello::cli
