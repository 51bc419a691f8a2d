/*
 * Passes event delivery through the failure reporter.
 */
#include "ui/tarvello_application.h"

#include "ui/failure_report.h"

namespace tarvello::ui {

TarvelloApplication::TarvelloApplication(int& argc, char** argv) : QApplication(argc, argv)
{
}

bool TarvelloApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    // If delivery throws, the assignment is skipped and the event counts as not handled.
    RunReportingFailures([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace tarvello::ui
