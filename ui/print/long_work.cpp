/*
 * Shows progress for slow work and lets the user cancel it. The clock starts in the constructor,
 * and the dialog is created inside Step once the delay has passed, so the work must call Step
 * regularly and stop when it returns false.
 */
#include "ui/print/long_work.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>

namespace tarvello::ui {

namespace {

// The dialog's scale: progress is shown in thousandths.
constexpr int kProgressSteps = 1000;

int g_showDelayMs = LongWork::kDefaultShowDelayMs;

} // namespace

LongWork::LongWork(QWidget* parent, const QString& label) : parent_(parent), label_(label)
{
    clock_.start();
}

LongWork::~LongWork() = default;

void LongWork::SetShowDelay(int milliseconds)
{
    g_showDelayMs = milliseconds;
}

bool LongWork::Step(qint64 done, qint64 total)
{
    if (cancelled_)
        return false;
    if (!dialog_ && clock_.elapsed() >= g_showDelayMs) {
        dialog_ = std::make_unique<QProgressDialog>(label_, tr("Cancel"), 0,
                                                    kProgressSteps, parent_);
        dialog_->setObjectName(QStringLiteral("ProgressDialog"));
        dialog_->setWindowTitle(QCoreApplication::applicationName());
        dialog_->setWindowModality(Qt::WindowModal);
        // Otherwise reaching the maximum would reset and hide the dialog while work may still be
        // going on.
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setMinimumDuration(0);
        dialog_->show();
    }
    if (dialog_) {
        // 3 of 8 units gives 375; a total of zero shows 0 instead of dividing.
        const qint64 scaled = total > 0 ? done * kProgressSteps / total : 0;
        const int value = static_cast<int>(std::clamp<qint64>(scaled, 0, kProgressSteps));
        dialog_->setValue(value);
        // Delivers a pending click on Cancel before wasCanceled is read.
        QCoreApplication::processEvents();
        cancelled_ = dialog_->wasCanceled();
    }
    return !cancelled_;
}

} // namespace tarvello::ui
