#pragma once
// The one place where failures end up. Program code runs on behalf of Qt (slots, event
// handlers, hooks) through RunReportingFailures: a failure it raises abandons the rest of
// that code, steps already done stay done, and its message is shown in the failure box.
// No exception ever reaches Qt's event loop, and no handler catches on its own.

#include <functional>

namespace tarvello::ui {

// True when the code ran through, false when a failure was reported.
bool RunReportingFailures(const std::function<void()>& code) noexcept;

} // namespace tarvello::ui
