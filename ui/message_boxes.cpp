/*
 * Shows messages through whichever MessageBoxes is installed, falling back to one modal set that
 * lasts for the program's run; the three modal kinds share ShowModal and differ just in icon and
 * title.
 */
#include "ui/message_boxes.h"

#include "ui/application_title.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace tarvello::ui {

namespace {

MessageBoxes* installed = nullptr;

void ShowModal(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
    // Plain text keeps Qt from guessing at markup, so a "<" in a message appears as typed.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    // The window the box stood over gets the focus back, also where no window manager
    // hands it back.
    if (owner && owner->isVisible())
        owner->activateWindow();
}

} // namespace

void ModalMessageBoxes::showError(const QString& text)
{
    ShowModal(QMessageBox::Critical, QCoreApplication::translate("MessageBoxes", "Error"), text);
}

void ModalMessageBoxes::showInformation(const QString& text)
{
    ShowModal(QMessageBox::Information, QCoreApplication::translate("MessageBoxes", "Information"),
              text);
}

void ModalMessageBoxes::showFailure(const QString& text)
{
    ShowModal(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle), text);
}

MessageBoxes& Messages()
{
    static ModalMessageBoxes modal;
    // installed is read at each call, so a reference kept from earlier does not follow a later
    // InstallMessageBoxes.
    return installed ? *installed : modal;
}

MessageBoxes* InstallMessageBoxes(MessageBoxes* boxes)
{
    MessageBoxes* previous = installed;
    installed = boxes;
    return previous;
}

} // namespace tarvello::ui
