#include "cli/signal_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <iterator>

namespace tarvello::cli {

namespace {

// The write end of the pipe the handler reports signals through. The handler runs on
// whichever thread the kernel picks, so the descriptor is published atomically.
std::atomic<int> g_signalPipe{-1};
// Set by the first signal: a second one does not wait for the watch.
std::atomic<bool> g_signalled{false};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "a signal handler may use only lock-free atomics");

constexpr int kEndingSignals[] = {SIGINT, SIGTERM};
constexpr unsigned char kStopWatching = 0;

// Ends the process as the signal's default action does, from any thread.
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

// Writes the signal's number into the pipe and does nothing else but what is
// async-signal-safe. A signal that comes while an earlier one is handled ends the
// process at once: its default action, raised here, is taken when the handler returns.
extern "C" void ReportSignal(int signal)
{
    const int savedErrno = errno;
    if (g_signalled.exchange(true)) {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
        ::raise(signal);
    } else {
        const unsigned char byte = static_cast<unsigned char>(signal);
        [[maybe_unused]] const ssize_t written = ::write(g_signalPipe.load(), &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

SignalWatch::SignalWatch(std::function<void()> onSignal) : onSignal_(std::move(onSignal))
{
    static_assert(std::size(kEndingSignals) == kSignalCount, "a slot for every signal");
    if (::pipe2(pipe_, O_CLOEXEC) != 0)
        return;  // no watch: the signals keep their default action
    ::fcntl(pipe_[1], F_SETFL, O_NONBLOCK);
    g_signalled.store(false);
    g_signalPipe.store(pipe_[1]);
    thread_ = std::thread([this] { Watch(); });
    for (std::size_t i = 0; i < kSignalCount; ++i) {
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

SignalWatch::~SignalWatch()
{
    if (!thread_.joinable())
        return;
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        if (installed_[i])
            ::sigaction(kEndingSignals[i], &previous_[i], nullptr);
    }
    // A signal that came before the handlers went is still in the pipe, behind which
    // the stop goes: the watch ends the process for it.
    const unsigned char stop = kStopWatching;
    while (::write(pipe_[1], &stop, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
    g_signalPipe.store(-1);
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void SignalWatch::Watch()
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

} // namespace tarvello::cli
