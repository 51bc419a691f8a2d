#include "ui/planner/background_work.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>

#include <exception>
#include <memory>

#include "ui/failure_report.h"
#include "ui/print/long_work.h"

namespace tarvello::ui {

namespace {

int g_showDelayMs = LongWork::kDefaultShowDelayMs;

} // namespace

BackgroundWork::BackgroundWork(QObject* parent) : QObject(parent)
{
    connect(&watcher_, &QFutureWatcherBase::finished, this, &BackgroundWork::Finished);
}

// A job still running keeps only its own copies and the promise it fills; its result,
// if it comes, is dropped with the promise.
BackgroundWork::~BackgroundWork() = default;

void BackgroundWork::Start(Job job)
{
    ++requested_;
    SetBusy(true);
    if (isRunning_)
        waiting_ = std::move(job);
    else
        Launch(std::move(job));
}

void BackgroundWork::Cancel()
{
    ++requested_;
    shown_ = requested_;
    waiting_.reset();
    SetBusy(false);
}

void BackgroundWork::Finish()
{
    if (!Busy())
        return;
    if (waiting_) {
        // The running job is out of date: the one waiting runs here and now.
        const Job job = std::move(*waiting_);
        waiting_.reset();
        Show show;
        try {
            show = job();
        } catch (...) {
            shown_ = requested_;
            SetBusy(false);
            throw;
        }
        ShowResult(show);
        return;
    }
    watcher_.waitForFinished();
    if (running_ == requested_ && watcher_.future().resultCount() > 0)
        ShowResult(watcher_.future().result());
}

void BackgroundWork::Launch(Job job)
{
    running_ = requested_;
    isRunning_ = true;
    auto promise = std::make_shared<QPromise<Show>>();
    watcher_.setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, job = std::move(job)] {
        Show show;
        try {
            show = job();
        } catch (...) {
            show = [failure = std::current_exception()] { std::rethrow_exception(failure); };
        }
        promise->addResult(std::move(show));
        promise->finish();
    });
}

void BackgroundWork::Finished()
{
    isRunning_ = false;
    Show show;
    const bool current = running_ == requested_ && shown_ != requested_
                      && watcher_.future().resultCount() > 0;
    if (current)
        show = watcher_.future().result();
    if (waiting_) {
        Job job = std::move(*waiting_);
        waiting_.reset();
        Launch(std::move(job));
    }
    if (current)
        RunReportingFailures([this, &show] { ShowResult(show); });
}

void BackgroundWork::ShowResult(const Show& show)
{
    shown_ = requested_;
    SetBusy(false);
    // The result is shown once, even if showing it throws (the caller reports that).
    if (show)
        show();
    emit resultShown();
}

void BackgroundWork::SetBusy(bool busy)
{
    if (busy == busy_)
        return;
    busy_ = busy;
    emit busyChanged(busy);
}

WorkProgress::WorkProgress(const QString& text, BackgroundWork& work, QWidget* parent)
    : QWidget(parent)
{
    auto* label = new QLabel(text);
    auto* bar = new QProgressBar;
    bar->setRange(0, 0);  // busy: the engine does not say how far it has come
    bar->setTextVisible(false);
    bar->setMaximumWidth(bar->fontMetrics().averageCharWidth() * 16);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(bar);
    layout->addStretch();
    // Its room stays when it hides, so that nothing below it moves.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();

    delay_ = new QTimer(this);
    delay_->setSingleShot(true);
    connect(delay_, &QTimer::timeout, this, &QWidget::show);
    connect(&work, &BackgroundWork::busyChanged, this, &WorkProgress::BusyChanged);
}

void WorkProgress::SetShowDelay(int milliseconds)
{
    g_showDelayMs = milliseconds;
}

void WorkProgress::BusyChanged(bool busy)
{
    if (!busy) {
        delay_->stop();
        hide();
    } else if (g_showDelayMs <= 0) {
        show();
    } else {
        delay_->start(g_showDelayMs);
    }
}

} // namespace tarvello::ui
