#pragma once
// Work of the planner that can take a while (a plan of a million payments, a goal seek
// that builds a few dozen of them) runs on a worker thread, so that the window keeps
// answering while the user types. Only the latest work counts: work started again
// replaces what was asked before, and a result of entries that have changed since is
// dropped. The result is shown on the window's thread. While work runs for longer than
// the main window waits before it shows the progress of long work, a busy line says so.
//
// The engine is reentrant (pure functions on their inputs; the floating-point settings
// are kept per thread), so work may build plans on any thread.

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QTimer;

namespace tarvello::ui {

class BackgroundWork : public QObject
{
    Q_OBJECT

public:
    // What the work hands back: run on the window's thread to show its result.
    using Show = std::function<void()>;
    // The work itself, run on a worker thread. It must not touch widgets; an exception
    // it throws is thrown again on the window's thread, where the result is shown.
    using Job = std::function<Show()>;

    explicit BackgroundWork(QObject* parent = nullptr);
    ~BackgroundWork() override;

    // Starts job in place of any work asked before: one still waiting never runs, and
    // the result of one already running is dropped. At most one job runs at a time.
    void Start(Job job);
    // Drops the work asked for: nothing more is shown until the next Start.
    void Cancel();
    // Waits for the latest work and shows its result now, for a command that needs the
    // figures of the entries as they are (export, print). Does nothing when none is due.
    void Finish();
    // True from Start until its result is shown (or the work is cancelled).
    bool Busy() const { return requested_ != shown_; }

signals:
    void busyChanged(bool busy);
    // A result was shown.
    void resultShown();

private:
    void Launch(Job job);
    void Finished();
    void ShowResult(const Show& show);
    void SetBusy(bool busy);

    QFutureWatcher<Show> watcher_;
    quint64 requested_ = 0;    // the latest work asked for
    quint64 shown_ = 0;        // the latest work whose result was shown or dropped
    quint64 running_ = 0;      // the work on the worker thread, while running
    bool isRunning_ = false;
    std::optional<Job> waiting_;
    bool busy_ = false;
};

// A line that says what runs, with a busy bar, shown once the work has run for a while.
class WorkProgress : public QWidget
{
    Q_OBJECT

public:
    WorkProgress(const QString& text, BackgroundWork& work, QWidget* parent = nullptr);

    // How long work runs before the line shows, for every later piece of work; the
    // main window's delay for long work unless set (tests set 0).
    static void SetShowDelay(int milliseconds);

private:
    void BusyChanged(bool busy);

    QTimer* delay_ = nullptr;
};

} // namespace tarvello::ui
