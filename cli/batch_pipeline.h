#pragma once
// The machinery of tarvello-calc's batches (--batch and plan --batch): blocks of lines
// answered by worker threads and written strictly in input order, and the answers ready
// written out, in whole lines, on SIGINT and SIGTERM before the process ends.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/io.h"

namespace tarvello::cli {

// One line of a block: where its text is in the block's input.
struct BatchLine {
    std::size_t offset = 0;
    std::size_t length = 0;
    bool tooLong = false;  // over the batch's line limit: its text is not kept
};

// The lines of a block as an answerer sees them.
class BatchLines {
public:
    BatchLines(const std::string& input, const std::vector<BatchLine>& lines,
               std::uint64_t firstNumber)
        : input_(input), lines_(lines), firstNumber_(firstNumber)
    {
    }
    std::size_t Count() const { return lines_.size(); }
    // The line's number in the input, counted from 1.
    std::uint64_t Number(std::size_t i) const { return firstNumber_ + i; }
    bool TooLong(std::size_t i) const { return lines_[i].tooLong; }
    std::string_view Text(std::size_t i) const
    {
        return std::string_view(input_.data() + lines_[i].offset, lines_[i].length);
    }

private:
    const std::string& input_;
    const std::vector<BatchLine>& lines_;
    std::uint64_t firstNumber_;
};

// What a batch answers its lines with: the calculator's requests (batch.h) or the
// planner's plans (plan_batch.h). One answerer serves every worker at once.
class BatchAnswerer {
public:
    virtual ~BatchAnswerer() = default;
    // The most bytes the answer line to a line of `lineBytes` bytes can take (0 for a
    // line over the limit); the memory budget counts on it.
    virtual std::size_t AnswerBytesBound(std::size_t lineBytes) const = 0;
    // The bytes answering keeps for each line besides its text and its answer.
    virtual std::size_t LineBookkeepingBytes() const = 0;
    // Answers the lines in order, one answer line (ending in a line feed) each: hands
    // runs of whole answer lines to `publish` as soon as they are ready, and every
    // answer before it returns.
    virtual void Answer(const BatchLines& lines,
                        const std::function<void(std::string)>& publish) const = 0;
};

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

    void Clear();

    std::string input_;
    std::vector<BatchLine> lines_;
    const BatchAnswerer* answerer_ = nullptr;  // set by the pipeline
    std::uint64_t firstNumber_ = 1;   // the number of its first line, set when dispatched
    std::size_t answerBound_ = 0;     // the most bytes the lines' answers can take
    std::size_t maxAnswerBytes_ = 0;  // set by the pipeline
    std::size_t charged_ = 0;         // what the pipeline counts for it while in flight
    std::size_t answeredBytes_ = 0;   // the answer bytes it gave, for Clear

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

    BatchPipeline(int outFd, const BatchAnswerer& answerer, int jobs);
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
    // called when a signal ends the batch. Waits for them at most `patience`; then the
    // writer finishes the piece of whole lines it is writing (waiting at most `lineEnd`)
    // and writes no more. Each write is whole lines (LineWriter), so that a reader sees
    // whole lines only, however the process ends.
    void WriteReadyAnswers(std::chrono::milliseconds patience, std::chrono::milliseconds lineEnd);

private:
    void Work();
    void Write();
    void Evaluate(BatchBlock& block);
    void Publish(BatchBlock& block, std::string chunk);
    bool WriteChunk(std::string_view chunk);
    void Fail(std::exception_ptr failure);
    void Stop() noexcept;

    LineWriter out_;  // the writer's
    const BatchAnswerer& answerer_;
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
    std::uint64_t nextLineNumber_ = 1; // the reader's: the number of the next line
    bool closing_ = false;
    bool stopped_ = false;
    bool ending_ = false;              // a signal: write what is ready, then nothing
    std::atomic<bool> cutOff_{false};  // a signal's patience is over: end the line, stop
    bool writerDone_ = false;          // the writer has returned
    std::exception_ptr failure_;

    std::vector<std::thread> workers_;
    std::thread writer_;
};

// Answers every line of inFd on outFd with `answerer`, in order, in constant memory,
// the lines taken in blocks by `jobs` worker threads; lines over `maxLineBytes` are
// handed to the answerer as too long. Answers go out as soon as they and all before
// them are ready. Throws IoFailure when a stream fails; the answers to the lines before
// are written first. On SIGINT or SIGTERM the answers ready are written, in whole
// lines, then the process ends as the signal's default action ends it.
void RunLineBatch(int inFd, int outFd, std::size_t maxLineBytes, const BatchAnswerer& answerer,
                  int jobs);

} // namespace tarvello::cli
