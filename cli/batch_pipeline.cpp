#include "cli/batch_pipeline.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <iterator>
#include <limits>

#include "cli/batch.h"
#include "cli/io.h"
#include "cli/line_reader.h"

namespace tarvello::cli {

namespace {

constexpr std::size_t kNoRequest = std::numeric_limits<std::size_t>::max();

// How long a signal waits for a write under way before the process ends regardless
// (a reader that stopped reading must not keep the process alive).
constexpr std::chrono::milliseconds kWritePatienceOnSignal{2000};

} // namespace

// ---- Blocks ------------------------------------------------------------------------

void BatchBlock::Add(std::string_view line, bool tooLong)
{
    lines_.push_back({input_.size(), line.size(), tooLong});
    input_.append(line);
}

void BatchBlock::Clear()
{
    input_.clear();
    lines_.clear();
    ready_.clear();
    done_ = false;
}

// ---- Pipeline ----------------------------------------------------------------------

BatchPipeline::BatchPipeline(int outFd, const NumberSeparators& separators, int jobs)
    : outFd_(outFd),
      separators_(separators),
      // Two blocks per worker keep every worker busy while the writer waits for the
      // oldest; two more are being filled and written.
      maxBlocks_(2 * static_cast<std::size_t>(jobs) + 2)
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
    blockFree_.wait(lock, [this] { return stopped_ || !free_.empty() || blocks_.size() < maxBlocks_; });
    if (stopped_)
        return nullptr;
    if (!free_.empty()) {
        BatchBlock* block = free_.back();
        free_.pop_back();
        return block;
    }
    blocks_.push_back(std::make_unique<BatchBlock>());
    return blocks_.back().get();
}

void BatchPipeline::Dispatch(BatchBlock* block)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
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
    const std::size_t lineCount = block.lines_.size();
    block.requests_.clear();
    block.requestLine_.clear();
    block.lineRequest_.assign(lineCount, kNoRequest);
    block.lineUsage_.resize(lineCount);

    BatchRequest request;
    for (std::size_t i = 0; i < lineCount; ++i) {
        const BatchBlock::Line& line = block.lines_[i];
        std::string& usage = block.lineUsage_[i];
        usage.clear();
        if (line.tooLong) {
            usage = OverlongLineReason();
            continue;
        }
        const std::string_view text(block.input_.data() + line.offset, line.length);
        if (!ParseBatchLine(text, request, usage))
            continue;
        block.lineRequest_[i] = block.requests_.size();
        block.requestLine_.push_back(i);
        block.requests_.push_back(request);
    }

    // Answer lines go out as the engine finishes them: up to the line of the first
    // request not yet answered.
    std::size_t nextLine = 0;
    auto publishUpTo = [&](std::size_t endLine) {
        if (nextLine == endLine)
            return;
        std::string chunk;
        chunk.reserve((endLine - nextLine) * 24);
        for (; nextLine < endLine; ++nextLine) {
            const std::size_t r = block.lineRequest_[nextLine];
            if (r == kNoRequest)
                AppendUsageLine(chunk, block.lineUsage_[nextLine]);
            else
                AppendAnswerLine(chunk, block.answers_[r]);
        }
        Publish(block, std::move(chunk));
    };

    const std::size_t requestCount = block.requests_.size();
    block.answers_.resize(requestCount);
    EvaluateBatch(block.requests_.data(), requestCount, separators_, block.answers_.data(),
                  [&](std::size_t answered) {
                      publishUpTo(answered < requestCount ? block.requestLine_[answered]
                                                          : lineCount);
                  });
    publishUpTo(lineCount);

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
            writing_ = true;
            lock.unlock();
            try {
                for (const std::string& chunk : chunks)
                    WriteAll(outFd_, chunk, "standard output");
            } catch (...) {
                lock.lock();
                writing_ = false;
                lock.unlock();
                Fail(std::current_exception());
                lock.lock();
                break;
            }
            lock.lock();
            writing_ = false;
            continue;
        }
        if (front != nullptr && front->done_) {
            inOrder_.pop_front();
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

void BatchPipeline::WriteReadyAnswers(std::chrono::milliseconds patience)
{
    std::unique_lock<std::mutex> lock(mutex_);
    ending_ = true;
    writable_.notify_all();
    written_.wait_for(lock, patience, [this] { return writerDone_; });
}

// ---- Signals -----------------------------------------------------------------------

namespace {

// The write end of the pipe the handler reports signals through; the handler does
// nothing else (a write is async-signal-safe).
int g_signalPipe = -1;

extern "C" void ReportSignal(int signal)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe, &byte, 1);
    errno = savedErrno;
}

[[noreturn]] void EndBySignal(int signal)
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);  // not reached: the default action ends the process
}

constexpr int kEndingSignals[] = {SIGINT, SIGTERM};
constexpr unsigned char kStopWatching = 0;

// While it exists, SIGINT and SIGTERM (unless the process ignores them) are reported to
// a thread of their own, which calls onSignal and then ends the process as the
// signal's default action does.
class SignalWatch {
public:
    explicit SignalWatch(std::function<void()> onSignal) : onSignal_(std::move(onSignal))
    {
        if (::pipe2(pipe_, O_CLOEXEC) != 0)
            return;  // no watch: the signals keep their default action
        ::fcntl(pipe_[1], F_SETFL, O_NONBLOCK);
        g_signalPipe = pipe_[1];
        thread_ = std::thread([this] { Watch(); });
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
            struct sigaction action {};
            action.sa_handler = ReportSignal;
            action.sa_flags = SA_RESTART;
            sigemptyset(&action.sa_mask);
            struct sigaction previous {};
            ::sigaction(kEndingSignals[i], nullptr, &previous);
            installed_[i] = previous.sa_handler != SIG_IGN;
            if (installed_[i])
                ::sigaction(kEndingSignals[i], &action, &previous_[i]);
        }
    }

    ~SignalWatch()
    {
        if (!thread_.joinable())
            return;
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
            if (installed_[i])
                ::sigaction(kEndingSignals[i], &previous_[i], nullptr);
        }
        // A signal that came before the handlers went is still in the pipe, behind
        // which the stop goes: the watch ends the process for it.
        const unsigned char stop = kStopWatching;
        while (::write(pipe_[1], &stop, 1) < 0 && errno == EINTR) {
        }
        thread_.join();
        g_signalPipe = -1;
        ::close(pipe_[0]);
        ::close(pipe_[1]);
    }

    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

private:
    void Watch()
    {
        for (;;) {
            unsigned char byte;
            const ssize_t got = ::read(pipe_[0], &byte, 1);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0 || byte == kStopWatching)
                return;
            onSignal_();
            EndBySignal(byte);
        }
    }

    std::function<void()> onSignal_;
    int pipe_[2] = {-1, -1};
    std::thread thread_;
    bool installed_[std::size(kEndingSignals)] = {};
    struct sigaction previous_[std::size(kEndingSignals)] = {};
};

} // namespace

// ---- The batch -----------------------------------------------------------------------

void RunBatch(int inFd, int outFd, const NumberSeparators& separators, int jobs)
{
    BatchPipeline pipeline(outFd, separators, jobs);
    SignalWatch watch([&pipeline] { pipeline.WriteReadyAnswers(kWritePatienceOnSignal); });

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
        LineReader in(inFd, kMaxBatchLineBytes, dispatch);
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
