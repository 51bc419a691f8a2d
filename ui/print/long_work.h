#pragma once
// Progress for work that can take a while (indexing a long report for the view,
// printing it): once the work has run for half a second, a progress dialog with Cancel
// shows over the window; shorter work never shows one.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>

#include <memory>

class QProgressDialog;
class QWidget;

namespace tarvello::ui {

class LongWork
{
    Q_DECLARE_TR_FUNCTIONS(tarvello::ui::LongWork)

public:
    // How long work runs before its progress dialog shows.
    static constexpr int kDefaultShowDelayMs = 500;

    // label: what the dialog says the work is ("Loading the report...").
    LongWork(QWidget* parent, const QString& label);
    ~LongWork();

    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    // Tells how far the work has come (done of total units) and lets the dialog answer
    // the user; false once the user has cancelled, and from then on.
    bool Step(qint64 done, qint64 total);

    // The delay before the dialog shows, for every later piece of work; tests shorten it.
    static void SetShowDelay(int milliseconds);

private:
    QWidget* parent_;
    QString label_;
    QElapsedTimer clock_;
    std::unique_ptr<QProgressDialog> dialog_;
    bool cancelled_ = false;
};

} // namespace tarvello::ui
