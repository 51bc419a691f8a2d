#pragma once
// Shared by the window's tests: a main window on the offscreen platform, message boxes
// and help requests recorded instead of shown, and the commands a user gives.

#include "ui/message_boxes.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QAction;
class QWidget;

namespace tarvello {
class TKvAlignEdit;
}

namespace tarvello::ui {

class TTv_Form1;

// Records every box as "Error: text", "Information: text" or "Tarvello: text" and
// answers it at once.
class RecordingMessageBoxes : public MessageBoxes
{
public:
    RecordingMessageBoxes();
    ~RecordingMessageBoxes() override;

    void showError(const QString& text) override { shown << QStringLiteral("Error: ") + text; }
    void showInformation(const QString& text) override
    {
        shown << QStringLiteral("Information: ") + text;
    }
    void showFailure(const QString& text) override
    {
        shown << QStringLiteral("Tarvello: ") + text;
    }

    QStringList shown;

private:
    MessageBoxes* previous_;
};

// Records help requests as "context N" or "finder N" instead of opening the viewer.
class RecordingHelp
{
public:
    RecordingHelp();
    ~RecordingHelp();
    QStringList requests;
};

// Runs the test in a temporary working directory, where MORTGAGE.TXT lands.
class TemporaryWorkingDirectory
{
public:
    TemporaryWorkingDirectory();
    ~TemporaryWorkingDirectory();
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// The main window shown and active, with "." and "," as separators unless given others.
std::unique_ptr<TTv_Form1> ShowMainWindow();
std::unique_ptr<TTv_Form1> ShowMainWindow(char decimal, char thousands);

// Runs a script of user commands, separated by ";":
//   a component name: triggers that menu item or clicks that button (FinalValue1,
//   Mortgage1, CalcBtn, RptBtn, CancelBtn, ClearBtn2, ...);
//   Name=text: puts text into the entry field of that name.
// Events are processed after each step.
void Run(TTv_Form1& window, const QString& script);

// The mortgage entries in one go, and the four texts read back.
void EnterMortgage(TTv_Form1& window, const QString& principal, const QString& rate,
                   const QString& months, const QString& perMonth);
QStringList MortgageTexts(const TTv_Form1& window);

// The object name of the widget with the keyboard focus, or "" when none has it.
QString FocusName();

} // namespace tarvello::ui
