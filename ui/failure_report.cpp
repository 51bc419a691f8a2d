#include "ui/failure_report.h"

#include "engine/failures.h"
#include "ui/message_boxes.h"

#include <QString>

#include <exception>
#include <string>

namespace tarvello::ui {

bool RunReportingFailures(const std::function<void()>& code) noexcept
{
    std::string message;
    try {
        code();
        return true;
    } catch (const std::exception& failure) {
        message = failure.what();
    } catch (...) {
        message = "Unknown failure";
    }
    // Shown outside the handler: the box runs a nested event loop of its own.
    Messages().showFailure(QString::fromStdString(FailureReportText(message)));
    return false;
}

} // namespace tarvello::ui
