/*
 * Takes help requests and passes them to the handler if one is set, else shows them in a help
 * window. That window is made by the first request that needs it, placed beside the window the
 * request came from, and used again by later ones. instance hands out one shared layer, which
 * carries the help file name, the handler and the viewer from call to call.
 */
#include "ui/help/help_layer.h"

#include "ui/help/help_viewer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tarvello::ui {

namespace {

// The window the request came from: the active one, else any visible top-level window.
QWidget* RequestingWindow(const QWidget* viewer)
{
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != viewer)
        return active;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window != viewer && window->isVisible() && window->isWindow())
            return window;
    }
    return nullptr;
}

// Puts a new help window beside the requesting window: to its right when there is room,
// else to its left, else against the right edge of the screen.
void PlaceBeside(QWidget* viewer, const QWidget* owner)
{
    QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    // Cut to the screen first, so that the positions worked out below hold for the final size.
    const QSize size(std::min(viewer->width(), available.width()),
                     std::min(viewer->height(), available.height()));
    viewer->resize(size);
    if (owner == nullptr) {
        QRect frame(QPoint(), size);
        frame.moveCenter(available.center());
        viewer->move(frame.topLeft());
        return;
    }
    const QRect beside = owner->frameGeometry();
    // On a screen 1920 wide, a viewer of 600 goes to x = 1000 beside an owner covering 0 to 999.
    // For an owner covering 700 to 1699 the right side lacks room, so it goes to 100; if neither
    // side fits, it stays at 1320.
    int x = available.right() + 1 - size.width();
    if (beside.right() + 1 + size.width() <= available.right() + 1)
        x = beside.right() + 1;
    else if (beside.left() - size.width() >= available.left())
        x = beside.left() - size.width();
    // Level with the owner's top, but moved up where the viewer would run off the bottom. The max
    // keeps the upper bound from falling below the lower one, which std::clamp requires.
    const int y = std::clamp(beside.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - size.height()));
    viewer->move(x, y);
}

} // namespace

HelpLayer& HelpLayer::instance()
{
    static HelpLayer layer;
    return layer;
}

void HelpLayer::setHelpFile(const QString& helpFile)
{
    helpFile_ = helpFile;
}

QString HelpLayer::helpFile() const
{
    return helpFile_;
}

void HelpLayer::request(unsigned command, quint32 data)
{
    // Setting an empty handler brings the viewer back into use.
    if (handler_)
        handler_(command, data, helpFile_);
    else
        showInViewer(command, data, helpFile_);
}

void HelpLayer::setRequestHandler(RequestHandler handler)
{
    handler_ = std::move(handler);
}

HelpViewer* HelpLayer::viewer() const
{
    return viewer_.data();
}

HelpViewer* HelpLayer::ensureViewer()
{
    if (viewer_)
        return viewer_;
    // The viewer is also the context of the connection below, so the connection goes if the viewer
    // is deleted earlier and it is not deleted twice.
    auto* viewer = new HelpViewer;
    PlaceBeside(viewer, RequestingWindow(viewer));
    viewer_ = viewer;
    // The viewer has no owner widget, so it goes with the program's event loop.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, viewer,
                     [viewer] { delete viewer; });
    return viewer;
}

void HelpLayer::showInViewer(unsigned command, quint32 data, const QString& helpFile)
{
    // Other commands are dropped before a viewer is created for them.
    if (command != HELP_CONTEXT && command != HELP_FINDER)
        return;
    HelpViewer* viewer = ensureViewer();
    if (command == HELP_CONTEXT)
        viewer->showContext(helpFile, data);
    else
        viewer->showContents(helpFile);
    // show would leave a minimized window minimized.
    if (viewer->isMinimized())
        viewer->showNormal();
    else
        viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

} // namespace tarvello::ui
