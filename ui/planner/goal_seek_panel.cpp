/*
 * Turns a goal, a number of payments or a date, into an extra payment that the user can put into
 * the plan. Refresh is the centre: it drops the earlier result, and Search checks the goal and the
 * entries and reduces either kind of goal to a number of payments. Seek then looks for the extra
 * on a worker thread, and ShowFound words the outcome and keeps an extra in found_. UseExtra
 * repeats the whole search before it writes anything.
 */
#include "ui/planner/goal_seek_panel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "engine/failures.h"
#include "engine/floating_point.h"
#include "engine/payoff_search.h"
#include "ui/failure_report.h"
#include "ui/planner/background_work.h"
#include "ui/translated_message.h"

namespace tarvello::ui {

namespace {

// Changes less than this apart lead to one search, after the last of them.
constexpr int kFollowDelayMs = 200;

// The values are the indexes of the mode combo's items, so they must keep the order in which the
// constructor adds them.
enum Mode { WithinPayments = 0, ByDate = 1 };

// The goal "within N payments" as the result texts name it.
QString WithinText(std::int32_t count)
{
    return count == 1 ? GoalSeekPanel::tr("within 1 payment")
                      : GoalSeekPanel::tr("within %1 payments").arg(count);
}

} // namespace

// Without a first payment date no payment can be dated, and the result is 0, the same as for a
// date before the first payment. A caller that must tell the two apart checks inputs.start itself,
// as Search does. With monthly payments from 2030-01, the date 2030-06 gives 6.
std::int32_t PaymentsByDate(const LoanPlanInputs& inputs, const PlanDate& date)
{
    if (!inputs.start)
        return 0;
    return PaymentsMadeBy(*inputs.start, inputs.perYear, PlanPeriods(inputs), date);
}

struct GoalSeekPanel::Widgets {
    QLineEdit* target = nullptr;
    QComboBox* mode = nullptr;
    QLabel* result = nullptr;
    QPushButton* use = nullptr;
    QTimer* follow = nullptr;
    BackgroundWork* work = nullptr;
};

GoalSeekPanel::GoalSeekPanel(const NumberSeparators& separators,
                             std::function<PlanEntryTexts()> entries,
                             std::function<void(const QString& extra)> setExtra, QWidget* parent)
    : QWidget(parent), separators_(separators), entries_(std::move(entries)),
      setExtra_(std::move(setExtra)), w_(std::make_unique<Widgets>())
{
    Widgets& w = *w_;
    setObjectName(QStringLiteral("goalSeekPanel"));
    setAccessibleName(tr("Goal seek"));

    // "Goal: pay off [within N payments | by the date] [target]".
    auto* caption = new QLabel(tr("&Goal: pay off"));
    w.mode = new QComboBox;
    w.mode->setObjectName(QStringLiteral("goalSeekModeCombo"));
    w.mode->setAccessibleName(tr("Pay off"));
    w.mode->addItem(tr("within N payments"));
    w.mode->addItem(tr("by the date"));
    w.target = new QLineEdit;
    w.target->setObjectName(QStringLiteral("goalSeekTargetEdit"));
    w.target->setAccessibleName(tr("Goal: payments, or the date"));
    w.target->setToolTip(tr("The number of payments, or the date (YYYY-MM or "
                            "YYYY-MM-DD), to be free of the loan by"));
    w.target->setAlignment(Qt::AlignRight);
    w.target->setPlaceholderText(tr("N", "placeholder for a number of payments"));
    // The sample is one character longer than a full YYYY-MM-DD date, so either form of date fits.
    w.target->setMaximumWidth(w.target->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-000")) + 16);
    caption->setBuddy(w.target);
    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(w.mode);
    row->addWidget(w.target);
    row->addStretch();

    w.result = new QLabel;
    w.result->setObjectName(QStringLiteral("goalSeekResult"));
    w.result->setWordWrap(true);
    w.result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // No Alt key of its own: every letter of it already has an owner in the planner
    // window (Alt+U is the renewal term's); Tab from the goal reaches it.
    w.use = new QPushButton(tr("Use This Extra"));
    w.use->setObjectName(QStringLiteral("goalSeekUseButton"));
    w.use->setToolTip(tr("Puts the extra found into the extra with each payment"));
    w.work = new BackgroundWork(this);
    auto* progress = new WorkProgress(tr("Looking for the extra..."), *w.work);
    progress->setObjectName(QStringLiteral("goalSeekProgress"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(w.use);
    buttons->addWidget(progress, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(w.result);
    layout->addLayout(buttons);

    w.follow = new QTimer(this);
    w.follow->setSingleShot(true);
    w.follow->setInterval(kFollowDelayMs);
    connect(w.follow, &QTimer::timeout, this, &GoalSeekPanel::Refresh);
    // textEdited comes from the user's typing, not from setText. Typing waits for a pause, while
    // Enter and a change of mode search at once.
    connect(w.target, &QLineEdit::textEdited, this, &GoalSeekPanel::FollowChanges);
    // The typed goal stays when the mode changes and is read afresh as the other kind.
    connect(w.mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int mode) {
        w_->target->setPlaceholderText(mode == ByDate
                                           ? tr("YYYY-MM", "placeholder for a date")
                                           : tr("N", "placeholder for a number of payments"));
        Refresh();
    });
    connect(w.target, &QLineEdit::returnPressed, this, &GoalSeekPanel::Refresh);
    connect(w.use, &QPushButton::clicked, this, [this] { RunReportingFailures([this] { UseExtra(); }); });
    // Sets the first state: the goal is still empty, so Search shows its hint and returns before
    // it calls entries_, and the button goes off.
    Refresh();
}

GoalSeekPanel::~GoalSeekPanel() = default;

bool GoalSeekPanel::Searching() const
{
    // During the pause no work runs yet, but found_ may still hold the result for the earlier
    // entries, so a waiting timer counts as searching too.
    return w_->work->Busy() || w_->follow->isActive();
}

void GoalSeekPanel::FollowChanges()
{
    // Starting a running timer begins its delay again. The old result stays on show until Refresh
    // runs.
    w_->follow->start();
}

void GoalSeekPanel::Refresh()
{
    // A search asked for directly replaces the one that was waiting, which would otherwise repeat
    // it.
    w_->follow->stop();
    // A search still running is for the entries as they were.
    w_->work->Cancel();
    found_.reset();
    // While the user types, a failure of the search is its result, shown in its place.
    try {
        Search();
    } catch (const std::exception& failure) {
        found_.reset();
        ShowResult(FailureText(failure));
    }
    // found_ was emptied above and ShowFound alone fills it, so the button is off while the worker
    // searches; ShowFound turns it on.
    w_->use->setEnabled(found_.has_value());
}

void GoalSeekPanel::ShowResult(const QString& text)
{
    w_->result->setText(text);
}

// Each early return leaves found_ empty and a text saying what is missing, so the button stays off
// until the goal and the entries can be used.
void GoalSeekPanel::Search()
{
    const QString target = w_->target->text().trimmed();
    const bool byDate = w_->mode->currentIndex() == ByDate;
    if (target.isEmpty()) {
        ShowResult(byDate ? tr("Type the date to be free of the loan by, as YYYY-MM or "
                               "YYYY-MM-DD, to see the extra it takes.")
                          : tr("Type the number of payments to be free of the loan in, "
                               "to see the extra it takes."));
        return;
    }
    // The extra is what is looked for: its own entry does not count.
    PlanEntryTexts texts = entries_();
    texts.extra.clear();
    // Checked after the extra is cleared, so a mistyped extra does not hold up the search that is
    // to replace it.
    const PlanCheck check = CheckPlanEntries(texts, separators_.decimal);
    if (check.field != PlanField::None) {
        ShowResult(tr("Correct the plan's entries first: %1")
                       .arg(TranslatedMessage(check.message)));
        return;
    }
    const LoanPlanInputs inputs = ReadPlanEntries(texts, separators_.decimal);

    // Both modes end in the same two values: the number of payments to search with, and the words
    // for the goal in the result. A date of 2030-06 may give 6 and "by 2030-06"; a typed 12 gives
    // 12 and "within 12 payments".
    std::int32_t within = 0;
    QString goal;
    if (byDate) {
        const std::optional<PlanDate> date = ParsePlanDate(target.toStdString());
        if (!date) {
            ShowResult(tr("Type the date as YYYY-MM or YYYY-MM-DD."));
            return;
        }
        // Must come before PaymentsByDate, whose 0 for a missing start would otherwise be reported
        // below as a first payment that falls too late.
        if (!inputs.start) {
            ShowResult(tr("A goal by a date needs the plan's first payment date."));
            return;
        }
        within = PaymentsByDate(inputs, *date);
        //: %1 is a date, YYYY-MM or YYYY-MM-DD; the goal in "the loan is paid off %1"
        goal = tr("by %1").arg(QString::fromStdString(FormatPlanDate(*date)));
        if (within == 0) {
            ShowResult(tr("The first payment falls after %1: no extra can pay the loan "
                          "off by then.")
                           .arg(QString::fromStdString(FormatPlanDate(*date))));
            return;
        }
    } else {
        bool number = false;
        within = target.toInt(&number);
        // toInt clears the flag for text such as "12.5" or "1,000" and for a number too large for
        // an int; 0 and negative numbers are caught by the second test.
        if (!number || within < 1) {
            ShowResult(tr("Type the number of payments as a whole number, 1 or more."));
            return;
        }
        goal = WithinText(within);
    }

    Seek(inputs, within, goal);
}

void GoalSeekPanel::Seek(const LoanPlanInputs& inputs, std::int32_t within, const QString& goal)
{
    // A search builds a few dozen plans, which takes a while for a long loan: it runs on
    // a worker thread, and its result is shown when it comes unless the entries or the
    // goal have changed by then.
    w_->work->Start([this, inputs, within, goal]() -> BackgroundWork::Show {
        try {
            FloatingPointScope scope;
            const PayoffSearchResult result = FindExtraForPayoff(inputs, within);
            // The inputs and the goal travel with the result as copies, so the text describes the
            // plan that was searched.
            return [this, result, inputs, within, goal] { ShowFound(result, inputs, within, goal); };
        } catch (const std::exception&) {
            // The exception is kept beyond its catch block and thrown again inside the returned
            // function, because the label may be touched only on the GUI thread.
            return [this, failure = std::current_exception()] {
                try {
                    std::rethrow_exception(failure);
                } catch (const std::exception& caught) {
                    ShowResult(FailureText(caught));
                }
            };
        }
    });
}

void GoalSeekPanel::ShowFound(const PayoffSearchResult& result, const LoanPlanInputs& inputs,
                              std::int32_t within, const QString& goal)
{
    // Only Found goes on past the switch; the other outcomes leave found_ empty and the button
    // off.
    switch (result.outcome) {
    case PayoffSearchResult::Outcome::NoneNeeded:
        //: %1 is the goal: "within 12 payments" or "by 2030-06"
        ShowResult(tr("No extra is needed: without one the loan is paid off %1.").arg(goal));
        return;
    case PayoffSearchResult::Outcome::Impossible:
        // With a goal of 12 payments and an extra that starts with payment 24, no extra is paid in
        // time, and the text says why. An extra that starts with payment 12 itself still counts,
        // so it gets the general text.
        if (inputs.extraFrom > within)
            ShowResult(tr("No extra can pay the loan off %1: the extra starts with payment "
                          "%2, after payment %3.")
                           .arg(goal)
                           .arg(inputs.extraFrom)
                           .arg(within));
        else
            ShowResult(tr("No extra payment pays the loan off %1.").arg(goal));
        return;
    case PayoffSearchResult::Outcome::Found:
        break;
    }
    // The amount shown and the one UseExtra writes are both formatted from these cents, so they
    // agree.
    found_ = AmountToCents(result.extra);
    const QString amount = QString::fromStdString(FormatCents(*found_, separators_.decimal));
    // Whole sentences for each span of the extra, so that a language may order them its
    // own way.
    const bool from = inputs.extraFrom > 1;
    // An extraUntil of 0 means that no last payment is set, and an extra from payment 1 needs no
    // mention. A span from 13 to 24 names both ends; from 1 with 0 names neither.
    const bool until = inputs.extraUntil > 0;
    if (from && until)
        ShowResult(tr("Extra needed to pay off %1: %2 with each payment from payment %3 to "
                      "payment %4.")
                       .arg(goal, amount)
                       .arg(inputs.extraFrom)
                       .arg(inputs.extraUntil));
    else if (from)
        ShowResult(tr("Extra needed to pay off %1: %2 with each payment from payment %3.")
                       .arg(goal, amount)
                       .arg(inputs.extraFrom));
    else if (until)
        ShowResult(tr("Extra needed to pay off %1: %2 with each payment to payment %3.")
                       .arg(goal, amount)
                       .arg(inputs.extraUntil));
    else
        ShowResult(tr("Extra needed to pay off %1: %2 with each payment.").arg(goal, amount));
    // Refresh set the button before this result came, so it is turned on here.
    w_->use->setEnabled(true);
}

void GoalSeekPanel::UseExtra()
{
    // The entries may have changed since the search: search again before using it.
    Refresh();
    // Waits for the worker's result, so that found_ below belongs to the entries as they are now.
    w_->work->Finish();
    // Empty when no extra is needed, none is enough, an entry or the goal is wrong, or the search
    // failed; the plan is then left alone and the label gives the reason.
    if (!found_)
        return;
    // Written with the decimal separator that Search reads the entries with. The signal follows
    // the change, so whoever receives it finds the new extra in place.
    setExtra_(QString::fromStdString(FormatCents(*found_, separators_.decimal)));
    emit extraApplied();
}

} // namespace tarvello::ui
