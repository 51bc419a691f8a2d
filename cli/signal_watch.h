#pragma once
// SIGINT and SIGTERM handed from their handler to a thread of its own, where ending the
// process can do more than a handler may (wait for a lock, write answers).

#include <signal.h>

#include <cstddef>
#include <functional>
#include <thread>

namespace tarvello::cli {

// While it exists, SIGINT and SIGTERM (unless the process ignores them) are reported to
// a thread of its own, which calls onSignal and then ends the process as the signal's
// default action does. A second signal while onSignal runs ends the process at once.
// One watch at a time.
class SignalWatch {
public:
    explicit SignalWatch(std::function<void()> onSignal);
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

private:
    static constexpr std::size_t kSignalCount = 2;

    void Watch();

    std::function<void()> onSignal_;
    int pipe_[2] = {-1, -1};
    std::thread thread_;
    bool installed_[kSignalCount] = {};
    struct sigaction previous_[kSignalCount] = {};
};

} // namespace tarvello::cli
