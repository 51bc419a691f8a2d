#pragma once

#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace tarvello::ui {

class HelpViewer;

// Help request commands: show the topic of a context number, or show the contents.
constexpr unsigned HELP_CONTEXT = 1;
constexpr unsigned HELP_FINDER = 11;

// The program's one way into its help. A request carries the current help-file name to a
// handler: by default the help viewer, a window of its own beside the main window,
// created on first use and raised on every request; tests install a recorder instead.
// Requests are fire-and-forget: nothing comes back, and a missing help file or topic is
// told in the viewer's own window.
class HelpLayer
{
public:
    using RequestHandler =
        std::function<void(unsigned command, quint32 data, const QString& helpFile)>;

    static HelpLayer& instance();

    void setHelpFile(const QString& helpFile);
    QString helpFile() const;

    // Hands the request, with the current help-file name, to the handler.
    void request(unsigned command, quint32 data);

    // Replaces the handler; an empty handler restores the help viewer.
    void setRequestHandler(RequestHandler handler);

    // The help viewer, once a request has created it (else nullptr).
    HelpViewer* viewer() const;

    HelpLayer(const HelpLayer&) = delete;
    HelpLayer& operator=(const HelpLayer&) = delete;

private:
    HelpLayer() = default;
    ~HelpLayer() = default;

    void showInViewer(unsigned command, quint32 data, const QString& helpFile);
    HelpViewer* ensureViewer();

    QString helpFile_;
    RequestHandler handler_;
    QPointer<HelpViewer> viewer_;
};

} // namespace tarvello::ui
