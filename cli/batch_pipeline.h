#pragma once
// The machinery of tarvello-calc --batch: blocks of lines evaluated by worker threads
// and written strictly in input order, and the answers ready written out on SIGINT and
// SIGTERM before the process ends.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/batch_evaluation.h"

namespace tarvello::cli {

// Lines of input, copied out of the reader's buffer, and their answers.
class BatchBlock {
public:
    // A block takes lines until it holds this many, or this many bytes of input, or
    // its answers may take the pipeline's answer bytes per block (AnswerBytesPerBlock).
    static constexpr std::size_t kMaxLines = 1024;
    static constexpr std::size_t kMaxInputBytes = 64 * 1024;

    void Add(std::string_view line, bool tooLong);
    bool Full() const
    {
        return lines_.size() >= kMaxLines || input_.size() >= kMaxInputBytes ||
               answerBound_ >= maxAnswerBytes_;
    }

    // The most bytes the block holds once its lines are answered: its input, the
    // bookkeeping of each line, and each answer twice (as the engine gives it and
    // quoted for output).
    std::size_t Footprint() const;

private:
    friend class BatchPipeline;

    struct Line {
        std::size_t offset = 0;
        std::size_t length = 0;
        bool tooLong = false;
    };

    void Clear();

    std::string input_;
    std::vector<Line> lines_;
    std::size_t answerBound_ = 0;     // the most bytes the lines' answers can take
    std::size_t maxAnswerBytes_ = 0;  // set by the pipeline
    std::size_t charged_ = 0;         // what the pipeline counts for it while in flight
    std::size_t answeredBytes_ = 0;   // the answer bytes it gave, for Clear

    // The worker's, while it evaluates the block.
    std::vector<BatchRequest> requests_;
    std::vector<std::size_t> requestLine_;   // the line of each request
    std::vector<std::size_t> lineRequest_;   // the request of each line, or kNoRequest
    std::vector<std::string> lineUsage_;     // the reason of a line that is no request
    std::vector<Answer> answers_;

    // Shared, under the pipeline's mutex: answers published and not yet written, and
    // whether the block's answers are all published.
    std::vector<std::string> ready_;
    bool done_ = false;
};

// Blocks go through the pipeline in input order; their answers are written in that
// order however the workers finish. Memory stays bounded whatever the input and the
// number of workers: blocks in flight may together hold at most kMaxBytesInFlight
// (counted by their Footprint, charged when dispatched and released once written), and
// with many workers the blocks are made smaller so that all of them fit in it.
class BatchPipeline {
public:
    static constexpr std::size_t kMaxBytesInFlight = 64 * 1024 * 1024;

    BatchPipeline(int outFd, const NumberSeparators& separators, int jobs);
    ~BatchPipeline();
    BatchPipeline(const BatchPipeline&) = delete;
    BatchPipeline& operator=(const BatchPipeline&) = delete;

    // An empty block to fill, once one is free and the blocks in flight leave room:
    // at most 2 * jobs + 2 blocks, and kMaxBytesInFlight, unless none is in flight.
    // nullptr when the pipeline has stopped on a failure (Finish throws it).
    BatchBlock* Acquire();
    // Hands a filled block to the workers; its answers follow those of the blocks
    // dispatched before it.
    void Dispatch(BatchBlock* block);
    // No more blocks: waits until every answer is written, then stops the threads.
    // Throws what stopped the pipeline (IoFailure on output, or a worker's failure).
    void Finish();

    // Writes the answers that are ready, in order, as far as they go without a gap;
    // called when a signal ends the batch. Waits for a write under way, at most
    // `patience`.
    void WriteReadyAnswers(std::chrono::milliseconds patience);

private:
    void Work();
    void Write();
    void Evaluate(BatchBlock& block);
    void Publish(BatchBlock& block, std::string chunk);
    void Fail(std::exception_ptr failure);
    void Stop() noexcept;

    const int outFd_;
    const NumberSeparators separators_;
    const std::size_t maxBlocks_;
    const std::size_t answerBytesPerBlock_;

    std::mutex mutex_;
    std::condition_variable workAvailable_;  // workers: a block to evaluate, or closing
    std::condition_variable writable_;       // writer: answers to write, or closing
    std::condition_variable blockFree_;      // reader: a block free again
    std::condition_variable written_;        // a signal: the ready answers written

    std::vector<std::unique_ptr<BatchBlock>> blocks_;
    std::vector<BatchBlock*> free_;
    std::deque<BatchBlock*> todo_;     // dispatched, not yet taken by a worker
    std::deque<BatchBlock*> inOrder_;  // dispatched, not yet all written
    std::size_t bytesInFlight_ = 0;    // the footprints charged for inOrder_
    bool closing_ = false;
    bool stopped_ = false;
    bool ending_ = false;              // a signal: write what is ready, then nothing
    bool writerDone_ = false;          // the writer has returned
    std::exception_ptr failure_;

    std::vector<std::thread> workers_;
    std::thread writer_;
};

} // namespace tarvello::cli
