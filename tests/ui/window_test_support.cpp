/*
 * Gives each test function a live main window, drives it by object name and reads back what it
 * did. init builds the surroundings first and the window last, and cleanup takes them down in
 * reverse. While a test runs, help requests land in a list through a process-wide handler. The
 * free functions take the window by reference and look its controls up afresh on each call, so
 * they keep no state between calls.
 */
#include "window_test_support.h"

#include "controls/KvAlignEdit.h"
#include "engine/transactions.h"
#include "ui/help/context_help.h"
#include "ui/help/help_layer.h"
#include "ui/tv_form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

namespace tarvello::ui {

RecordingHelp::RecordingHelp()
{
    // The handler captures this and sits in a process-wide object, so the destructor has to remove
    // it before requests is gone. A HELP_CONTEXT request with data 12 is recorded as "context 12";
    // every other command becomes "finder".
    HelpLayer::instance().setRequestHandler(
        [this](unsigned command, quint32 data, const QString&) {
            const QString kind = command == HELP_CONTEXT ? QStringLiteral("context")
                                                          : QStringLiteral("finder");
            requests << QStringLiteral("%1 %2").arg(kind).arg(data);
        });
}

RecordingHelp::~RecordingHelp()
{
    HelpLayer::instance().setRequestHandler({});
}

TemporaryWorkingDirectory::TemporaryWorkingDirectory() : previous_(QDir::currentPath())
{
    QDir::setCurrent(dir_.path());
}

TemporaryWorkingDirectory::~TemporaryWorkingDirectory()
{
    // Runs before dir_ is destroyed, so the process has left the folder by the time it is deleted.
    QDir::setCurrent(previous_);
}

WindowTest::~WindowTest() = default;

void WindowTest::init()
{
    // Every warning but the offscreen platform's notes on what it cannot do.
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!This plugin does not support ).*")));
    directory_ = std::make_unique<TemporaryWorkingDirectory>();
    // What the window keeps between sessions goes to the test's own folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, directory_->path());
    boxes_ = std::make_unique<RecordingMessageBoxes>();
    help_ = std::make_unique<RecordingHelp>();
    QVERIFY(reopenWindow('.', ','));
}

void WindowTest::cleanup()
{
    // The window goes first, while the recorders and the folder it may still use exist.
    window_.reset();
    help_.reset();
    boxes_.reset();
    directory_.reset();
}

bool WindowTest::reopenWindow(char decimal, char thousands)
{
    // Destroys the old window before the new one is built, so two never coexist. Pointers and
    // references obtained from the old window dangle afterwards.
    window_.reset();
    window_ = std::make_unique<TTv_Form1>(NumberSeparators{decimal, thousands});
    window_->show();
    window_->activateWindow();
    return QTest::qWaitForWindowActive(window_.get());
}

TKvAlignEdit* WindowTest::field(const QString& name) const
{
    return find<TKvAlignEdit>(name);
}

void Run(TTv_Form1& window, const QString& script)
{
    const QStringList steps = script.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& step : steps) {
        // Splits at the first "=", so "MortEdit2=a=b" enters "a=b" and "MortEdit2=" empties the
        // field. A text cannot contain ";", and spaces are not trimmed.
        const qsizetype equals = step.indexOf(QLatin1Char('='));
        if (equals >= 0) {
            auto* field = window.findChild<TKvAlignEdit*>(step.left(equals));
            QVERIFY2(field != nullptr, qPrintable(step));
            field->setText(step.mid(equals + 1));
        } else if (auto* action = window.findChild<QAction*>(step)) {
            // Triggering a disabled action, like clicking a disabled button, does nothing and
            // reports no failure.
            action->trigger();
        } else if (auto* button = window.findChild<QAbstractButton*>(step)) {
            button->click();
        } else {
            QFAIL(qPrintable(QStringLiteral("no command ") + step));
        }
        QCoreApplication::processEvents();
    }
}

QAction* TransactionItem(const TTv_Form1& window, int code)
{
    const TransactionInfo& row = TransactionFor(code);
    const auto actions = window.findChildren<QAction*>();
    for (QAction* action : actions) {
        if (action->text() == QString::fromLatin1(row.menuItem)
            && action->property(kHelpContextProperty).toInt() == row.helpContext)
            return action;
    }
    return nullptr;
}

void ChooseTransaction(TTv_Form1& window, int code)
{
    QAction* item = TransactionItem(window, code);
    // On failure this returns from the helper alone; the calling test carries on, marked as
    // failed.
    QVERIFY2(item != nullptr, qPrintable(QStringLiteral("no menu item for %1").arg(code)));
    item->trigger();
    QCoreApplication::processEvents();
}

void EnterMortgage(TTv_Form1& window, const QString& principal, const QString& rate,
                   const QString& months, const QString& perMonth)
{
    // Find ends the run on a missing field, so the result needs no null check. Unlike Run, this
    // processes no events.
    Find<TKvAlignEdit>(window, QStringLiteral("MortEdit1"))->setText(principal);
    Find<TKvAlignEdit>(window, QStringLiteral("MortEdit2"))->setText(rate);
    Find<TKvAlignEdit>(window, QStringLiteral("MortEdit3"))->setText(months);
    Find<TKvAlignEdit>(window, QStringLiteral("MortEdit4"))->setText(perMonth);
}

QStringList MortgageTexts(const TTv_Form1& window)
{
    QStringList texts;
    // Same order as the parameters of EnterMortgage.
    for (const char* name : {"MortEdit1", "MortEdit2", "MortEdit3", "MortEdit4"})
        texts << Find<TKvAlignEdit>(window, QString::fromLatin1(name))->text();
    return texts;
}

QString FocusName()
{
    QWidget* focus = QApplication::focusWidget();
    // A focused widget without an object name gives "" too.
    return focus != nullptr ? focus->objectName() : QString();
}

} // namespace tarvello::ui
