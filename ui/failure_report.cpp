#include "ui/failure_report.h"

#include "ui/message_boxes.h"
#include "ui/translated_message.h"

#include <QString>

#include <exception>

namespace tarvello::ui {

bool RunReportingFailures(const std::function<void()>& code) noexcept
{
    QString message;
    try {
        code();
        return true;
    } catch (const std::exception& failure) {
        message = FailureText(failure);
    } catch (...) {
        message = UnknownFailureText();
    }
    // Shown outside the handler: the box runs a nested event loop of its own.
    Messages().showFailure(message);
    return false;
}

} // namespace tarvello::ui
