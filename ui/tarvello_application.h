#pragma once
// The application object. Program code runs through the central failure report; as a
// last resort, a failure that still leaves an event handler is reported there too
// instead of escaping into Qt's event loop.

#include <QApplication>

namespace tarvello::ui {

class TarvelloApplication : public QApplication
{
    Q_OBJECT

public:
    TarvelloApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tarvello::ui
