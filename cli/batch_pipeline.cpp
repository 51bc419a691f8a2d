#include "cli/batch_pipeline.h"

#include <malloc.h>

#include <algorithm>
#include <cassert>
#include <cstring>

#include "cli/io.h"
#include "cli/line_reader.h"
#include "cli/signal_watch.h"

namespace tarvello::cli {

namespace {

// How long a signal waits for the answers ready to be written, and then for the answer
// line under way to be finished, before the process ends regardless (a reader that
// stopped reading must not keep the process alive): together short enough that a
// signal ends the batch within a second whatever it waits on.
constexpr std::chrono::milliseconds kWritePatienceOnSignal{250};
constexpr std::chrono::milliseconds kLineEndPatienceOnSignal{500};

// The writer writes at most this much at a time, so that it looks between writes
// whether a signal asks it to stop at the end of the line.
constexpr std::size_t kWritePieceBytes = 16 * 1024;

// A block whose buffers grew beyond these (long lines, long answers) gives the memory
// back when it is written, rather than keeping it for the next lines.
constexpr std::size_t kKeptInputBytes = 2 * BatchBlock::kMaxInputBytes;
constexpr std::size_t kKeptAnswerBytes = 256 * 1024;

// Allocations of at least this size get pages of their own (see RunBatch).
constexpr int kOwnPagesFromBytes = 64 * 1024;

// Blocks may hold this many answer bytes at most when none needs to be held back to keep
// the pipeline in its memory budget.
constexpr std::size_t kMaxAnswerBytesPerBlock = 1024 * 1024;

} // namespace

// ---- Blocks ------------------------------------------------------------------------

void BatchBlock::Add(std::string_view line, bool tooLong)
{
    lines_.push_back({input_.size(), line.size(), tooLong});
    input_.append(line);
    answerBound_ += answerer_->AnswerBytesBound(tooLong ? 0 : line.size());
}

std::size_t BatchBlock::Footprint() const
{
    const std::size_t perLine = sizeof(BatchLine) + answerer_->LineBookkeepingBytes();
    return input_.size() + lines_.size() * perLine + 2 * answerBound_;
}

void BatchBlock::Clear()
{
    if (input_.capacity() > kKeptInputBytes || answeredBytes_ > kKeptAnswerBytes) {
        std::string().swap(input_);
        std::vector<BatchLine>().swap(lines_);
    }
    input_.clear();
    lines_.clear();
    ready_.clear();
    answerBound_ = 0;
    charged_ = 0;
    answeredBytes_ = 0;
    done_ = false;
}

// ---- Pipeline ----------------------------------------------------------------------

BatchPipeline::BatchPipeline(int outFd, const BatchAnswerer& answerer, int jobs)
    : out_(outFd, "standard output"),
      answerer_(answerer),
      // Two blocks per worker keep every worker busy while the writer waits for the
      // oldest; two more are being filled and written.
      maxBlocks_(2 * static_cast<std::size_t>(jobs) + 2),
      // Every block in flight fits in the budget with lines of common length (each
      // block's footprint is a little over twice its answer bytes); only long lines
      // make the pipeline hold blocks back.
      answerBytesPerBlock_(
          std::min(kMaxAnswerBytesPerBlock, kMaxBytesInFlight / (3 * maxBlocks_)))
{
    try {
        writer_ = std::thread([this] { Write(); });
        for (int i = 0; i < jobs; ++i)
            workers_.emplace_back([this] { Work(); });
    } catch (...) {
        Stop();
        throw;
    }
}

BatchPipeline::~BatchPipeline()
{
    Stop();
}

BatchBlock* BatchPipeline::Acquire()
{
    std::unique_lock<std::mutex> lock(mutex_);
    blockFree_.wait(lock, [this] {
        if (stopped_)
            return true;
        if (!inOrder_.empty() && bytesInFlight_ >= kMaxBytesInFlight)
            return false;
        return !free_.empty() || blocks_.size() < maxBlocks_;
    });
    if (stopped_)
        return nullptr;
    BatchBlock* block;
    if (!free_.empty()) {
        block = free_.back();
        free_.pop_back();
    } else {
        blocks_.push_back(std::make_unique<BatchBlock>());
        block = blocks_.back().get();
    }
    block->maxAnswerBytes_ = answerBytesPerBlock_;
    block->answerer_ = &answerer_;
    return block;
}

void BatchPipeline::Dispatch(BatchBlock* block)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        block->charged_ = block->Footprint();
        block->firstNumber_ = nextLineNumber_;
        nextLineNumber_ += block->lines_.size();
        bytesInFlight_ += block->charged_;
        todo_.push_back(block);
        inOrder_.push_back(block);
    }
    workAvailable_.notify_one();
}

void BatchPipeline::Finish()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
    }
    workAvailable_.notify_all();
    writable_.notify_all();
    Stop();
    if (failure_)
        std::rethrow_exception(failure_);
}

void BatchPipeline::Stop() noexcept
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
    }
    workAvailable_.notify_all();
    writable_.notify_all();
    for (std::thread& worker : workers_) {
        if (worker.joinable())
            worker.join();
    }
    if (writer_.joinable())
        writer_.join();
}

void BatchPipeline::Fail(std::exception_ptr failure)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!failure_)
            failure_ = failure;
        stopped_ = true;
    }
    workAvailable_.notify_all();
    writable_.notify_all();
    blockFree_.notify_all();
    written_.notify_all();
}

void BatchPipeline::Work()
{
    for (;;) {
        BatchBlock* block;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            workAvailable_.wait(lock, [this] { return stopped_ || closing_ || !todo_.empty(); });
            if (stopped_ || todo_.empty())
                return;
            block = todo_.front();
            todo_.pop_front();
        }
        try {
            Evaluate(*block);
        } catch (...) {
            Fail(std::current_exception());
            return;
        }
    }
}

void BatchPipeline::Evaluate(BatchBlock& block)
{
    const BatchLines lines(block.input_, block.lines_, block.firstNumber_);
    answerer_.Answer(lines, [&](std::string chunk) {
        block.answeredBytes_ += chunk.size();
        Publish(block, std::move(chunk));
    });
    // The memory budget counts on this bound.
    assert(block.answeredBytes_ <= block.answerBound_);

    {
        std::lock_guard<std::mutex> lock(mutex_);
        block.done_ = true;
    }
    writable_.notify_one();
}

void BatchPipeline::Publish(BatchBlock& block, std::string chunk)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        block.ready_.push_back(std::move(chunk));
    }
    writable_.notify_one();
}

void BatchPipeline::Write()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        writable_.wait(lock, [this] {
            if (stopped_ || ending_)
                return true;
            if (inOrder_.empty())
                return closing_;
            return !inOrder_.front()->ready_.empty() || inOrder_.front()->done_;
        });
        if (stopped_)
            break;
        if (inOrder_.empty() && !ending_)
            break;  // closing, and every answer written
        BatchBlock* front = inOrder_.empty() ? nullptr : inOrder_.front();
        if (front != nullptr && !front->ready_.empty()) {
            std::vector<std::string> chunks;
            chunks.swap(front->ready_);
            lock.unlock();
            bool cutOff = false;
            try {
                for (const std::string& chunk : chunks) {
                    if ((cutOff = !WriteChunk(chunk)))
                        break;
                }
            } catch (...) {
                Fail(std::current_exception());
                lock.lock();
                break;
            }
            lock.lock();
            if (cutOff)
                break;
            continue;
        }
        if (front != nullptr && front->done_) {
            inOrder_.pop_front();
            bytesInFlight_ -= front->charged_;
            front->Clear();
            free_.push_back(front);
            blockFree_.notify_one();
            continue;
        }
        // Ending on a signal, and the next answer is not ready: all that is, is written.
        break;
    }
    writerDone_ = true;
    written_.notify_all();
}

// A chunk is whole answer lines. It goes out in pieces of whole lines; once a signal's
// patience is over, nothing more is written (false then).
bool BatchPipeline::WriteChunk(std::string_view chunk)
{
    while (!chunk.empty()) {
        if (cutOff_.load(std::memory_order_relaxed))
            return false;
        // The whole lines within a piece, or else the one line that is longer.
        std::size_t piece = chunk.substr(0, kWritePieceBytes).rfind('\n');
        if (piece == std::string_view::npos)
            piece = chunk.find('\n');
        piece = piece == std::string_view::npos ? chunk.size() : piece + 1;
        out_.Write(chunk.substr(0, piece));
        chunk.remove_prefix(piece);
    }
    return !cutOff_.load(std::memory_order_relaxed);
}

void BatchPipeline::WriteReadyAnswers(std::chrono::milliseconds patience,
                                      std::chrono::milliseconds lineEnd)
{
    std::unique_lock<std::mutex> lock(mutex_);
    ending_ = true;
    writable_.notify_all();
    if (written_.wait_for(lock, patience, [this] { return writerDone_; }))
        return;
    cutOff_.store(true);
    written_.wait_for(lock, lineEnd, [this] { return writerDone_; });
}

// ---- The batch -----------------------------------------------------------------------

void RunLineBatch(int inFd, int outFd, std::size_t maxLineBytes, const BatchAnswerer& answerer,
                  int jobs)
{
    // Long answers are allocated on their own pages and given back when written, so the
    // memory the process holds follows what the pipeline holds; by default the C library
    // raises this threshold as large blocks are freed and keeps them in its arenas.
    ::mallopt(M_MMAP_THRESHOLD, kOwnPagesFromBytes);
    BatchPipeline pipeline(outFd, answerer, jobs);
    SignalWatch watch([&pipeline] {
        pipeline.WriteReadyAnswers(kWritePatienceOnSignal, kLineEndPatienceOnSignal);
    });

    BatchBlock* current = nullptr;
    // A partly filled block goes to the workers whenever the input may keep us
    // waiting, so each answer goes out before the next line is awaited.
    auto dispatch = [&] {
        if (current != nullptr) {
            pipeline.Dispatch(current);
            current = nullptr;
        }
    };
    std::exception_ptr readFailure;
    try {
        LineReader in(inFd, maxLineBytes, dispatch);
        LineReader::Line line;
        while (in.Next(line)) {
            if (current == nullptr && (current = pipeline.Acquire()) == nullptr)
                break;
            current->Add(line.text, line.tooLong);
            if (current->Full())
                dispatch();
        }
    } catch (...) {
        // Whatever ends the input, the answers to the lines before still go out.
        readFailure = std::current_exception();
    }
    dispatch();
    pipeline.Finish();
    if (readFailure)
        std::rethrow_exception(readFailure);
}

} // namespace tarvello::cli
