// Help from the main window: the Help tool button, Help > Contents, Help > About, and F1,
// which asks for the help context of the highlighted menu item or of the focused control.

#include "ui/tv_form1.h"

#include "engine/transactions.h"
#include "ui/about/about_box.h"
#include "ui/application_title.h"
#include "ui/failure_report.h"
#include "ui/help/context_help.h"
#include "ui/help/help_layer.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace tarvello::ui {

namespace {

// Answers F1 pressed in the main window or in one of its open menus.
class HelpKeyFilter : public QObject
{
public:
    explicit HelpKeyFilter(QMainWindow* window) : window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress
            || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr)
            return false;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const bool inMenu = menu != nullptr && menu == widget;
        if (!inMenu && widget->window() != window_)
            return false;
        RunReportingFailures([&] { AskForHelp(inMenu ? menu : nullptr, widget); });
        return true;
    }

private:
    // keyReceiver: the widget that got the key, the focused control of the window.
    void AskForHelp(QMenu* openMenu, QWidget* keyReceiver) const
    {
        // The highlighted menu item: in an open menu, or on the menu bar while it is
        // worked with the keyboard.
        QAction* highlighted = nullptr;
        if (openMenu != nullptr)
            highlighted = openMenu->activeAction();
        else if (window_->menuBar()->hasFocus())
            highlighted = window_->menuBar()->activeAction();
        if (openMenu != nullptr && highlighted == nullptr)
            highlighted = openMenu->menuAction();

        const std::optional<quint32> context = HelpContextForF1(keyReceiver, highlighted);
        if (context)
            HelpLayer::instance().request(HELP_CONTEXT, *context);
    }

    QMainWindow* window_;
};

} // namespace

void TTv_Form1::InstallHelpKey()
{
    helpKey_ = std::make_unique<HelpKeyFilter>(this);
    qApp->installEventFilter(helpKey_.get());
}

void TTv_Form1::HelpBtn1Click()
{
    if (IsTransactionCode(TransType))
        HelpLayer::instance().request(HELP_CONTEXT,
                                      static_cast<quint32>(TransactionFor(TransType).helpContext));
    else
        Contents1Click();
}

void TTv_Form1::Contents1Click()
{
    HelpLayer::instance().setHelpFile(QString::fromLatin1(kHelpFileName));
    HelpLayer::instance().request(HELP_FINDER, 0);
}

void TTv_Form1::About1Click()
{
    if (AboutBox != nullptr) {
        AboutBox->exec();
        // The focus comes back here, also where no window manager hands it back.
        activateWindow();
    }
}

} // namespace tarvello::ui
