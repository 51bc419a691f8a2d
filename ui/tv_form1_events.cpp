// The main window's events: the first activation (FormActivate), centring on the first
// show, closing (Exit) with the planners, and the running of commands through the
// failure report.

#include "ui/tv_form1.h"

#include "ui/failure_report.h"
#include "ui/planner/planner_document.h"
#include "ui/tpanel.h"

#include <QCloseEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

namespace tarvello::ui {

void TTv_Form1::FormActivate()
{
    ClearMortgageEntries = true;
    ui_.Panel5->show();
    ui_.Panel2->SetCaption(tr("Select financial transactions from the Main Menu"));
}

bool TTv_Form1::event(QEvent* event)
{
    // FormActivate runs once, when the window first becomes active; closing a message
    // box or the About box gives the focus back without running it again.
    // A new desktop palette: the captions' colours are chosen anew.
    if (event->type() == QEvent::ApplicationPaletteChange)
        RunReportingFailures([this] { ApplyCaptionColours(); });
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        RunReportingFailures([this] { FormActivate(); });
    }
    return QMainWindow::event(event);
}

void TTv_Form1::showEvent(QShowEvent* event)
{
    // Centred on the screen the first time it is shown.
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        if (QScreen* screen = this->screen()) {
            setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                            screen->availableGeometry()));
        }
    }
    QMainWindow::showEvent(event);
}

void TTv_Form1::closeEvent(QCloseEvent* event)
{
    // The planners close with the main window, so no window outlives it and the program
    // ends; each plan with unsaved changes is asked about once, and a Cancel keeps all.
    bool mayClose = false;
    RunReportingFailures([&] { mayClose = PlannerDocument::CloseAll(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

std::function<void()> TTv_Form1::Command(void (TTv_Form1::*handler)())
{
    return [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); };
}

void TTv_Form1::RunCommand(const std::function<void()>& command)
{
    recovery_ = nullptr;
    const bool ranThrough = RunReportingFailures(command);
    const std::function<void()> recovery = std::move(recovery_);
    recovery_ = nullptr;
    if (!ranThrough && recovery)
        RunReportingFailures(recovery);
    // A command that hides the control with the focus leaves the focus to the window
    // itself when no other control takes it, so keys never reach a hidden field.
    QWidget* focus = focusWidget();
    if (focus != nullptr && focus != this && !focus->isVisibleTo(this))
        focus->clearFocus();
}

} // namespace tarvello::ui
