#include "window_test_support.h"

#include "controls/KvAlignEdit.h"
#include "ui/help/help_layer.h"
#include "ui/tv_form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>

namespace tarvello::ui {

RecordingMessageBoxes::RecordingMessageBoxes() : previous_(InstallMessageBoxes(this)) {}

RecordingMessageBoxes::~RecordingMessageBoxes()
{
    InstallMessageBoxes(previous_);
}

RecordingHelp::RecordingHelp()
{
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
    QDir::setCurrent(previous_);
}

std::unique_ptr<TTv_Form1> ShowMainWindow()
{
    return ShowMainWindow('.', ',');
}

std::unique_ptr<TTv_Form1> ShowMainWindow(char decimal, char thousands)
{
    auto window = std::make_unique<TTv_Form1>(NumberSeparators{decimal, thousands});
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the main window did not become active");
    return window;
}

void Run(TTv_Form1& window, const QString& script)
{
    const QStringList steps = script.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& step : steps) {
        const qsizetype equals = step.indexOf(QLatin1Char('='));
        if (equals >= 0) {
            auto* field = window.findChild<TKvAlignEdit*>(step.left(equals));
            QVERIFY2(field != nullptr, qPrintable(step));
            field->setText(step.mid(equals + 1));
        } else if (auto* action = window.findChild<QAction*>(step)) {
            action->trigger();
        } else if (auto* button = window.findChild<QAbstractButton*>(step)) {
            button->click();
        } else {
            QFAIL(qPrintable(QStringLiteral("no command ") + step));
        }
        QCoreApplication::processEvents();
    }
}

void EnterMortgage(TTv_Form1& window, const QString& principal, const QString& rate,
                   const QString& months, const QString& perMonth)
{
    window.MortEdit1->setText(principal);
    window.MortEdit2->setText(rate);
    window.MortEdit3->setText(months);
    window.MortEdit4->setText(perMonth);
}

QStringList MortgageTexts(const TTv_Form1& window)
{
    return {window.MortEdit1->text(), window.MortEdit2->text(), window.MortEdit3->text(),
            window.MortEdit4->text()};
}

QString FocusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

} // namespace tarvello::ui
