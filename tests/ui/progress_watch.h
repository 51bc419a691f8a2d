#pragma once
// Watches for progress dialogs: counts those that show and, when asked to, presses their
// Cancel as soon as one shows.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QProgressDialog>
#include <QSet>

namespace tarvello::ui::testing {

class ProgressWatch : public QObject
{
public:
    explicit ProgressWatch(bool cancel) : cancel_(cancel) { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }

    // How many progress dialogs have shown.
    int shown() const { return static_cast<int>(seen_.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QProgressDialog*>(watched);
            if (dialog != nullptr && !seen_.contains(dialog)) {
                seen_.insert(dialog);
                if (cancel_)
                    dialog->cancel();
            }
        }
        return false;
    }

private:
    bool cancel_;
    QSet<QObject*> seen_;
};

} // namespace tarvello::ui::testing
