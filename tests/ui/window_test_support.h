#pragma once
// Shared by the window's tests: a main window on the offscreen platform, message boxes
// and help requests recorded instead of shown, and the commands a user gives.

#include "tests/ui/recorded_message_boxes.h"
#include "ui/message_boxes.h"
#include "ui/tv_form1.h"

#include <QDir>
#include <QList>
#include <QObject>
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
class RecordingMessageBoxes : public RecordedBoxes
{
public:
    RecordingMessageBoxes() : RecordedBoxes(true) {}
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

// The window's control of that name and type. A control that is not there ends the test
// run with its name: the names are the window's interface to its tests.
template <typename T = QWidget>
T* Find(const QObject& window, const QString& name)
{
    T* child = window.findChild<T*>(name, Qt::FindChildrenRecursively);
    if (child == nullptr)
        qFatal("the window has no %s named %s", T::staticMetaObject.className(),
               qPrintable(name));
    return child;
}

// The window tests' fixture: for each test function a temporary working directory,
// recorded message boxes and help requests, and a main window shown and active (with
// "." and "," as separators). Any warning fails the test.
class WindowTest : public QObject
{
    Q_OBJECT

public:
    ~WindowTest() override;

protected:
    TTv_Form1& window() { return *window_; }
    template <typename T = QWidget>
    T* find(const QString& name) const
    {
        return Find<T>(*window_, name);
    }
    TKvAlignEdit* field(const QString& name) const;
    QStringList& boxes() { return boxes_->shown; }
    QStringList& helpRequests() { return help_->requests; }
    QString workingDirectory() const { return directory_->path(); }

    // Replaces the window by one with other separators; false when it does not become
    // active.
    [[nodiscard]] bool reopenWindow(char decimal, char thousands);

private slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<TemporaryWorkingDirectory> directory_;
    std::unique_ptr<RecordingMessageBoxes> boxes_;
    std::unique_ptr<RecordingHelp> help_;
    std::unique_ptr<TTv_Form1> window_;
};

// Runs a script of user commands, separated by ";":
//   a component name: triggers that menu item or clicks that button (FinalValue1,
//   Mortgage1, CalcBtn, RptBtn, CancelBtn, ClearBtn2, ...);
//   Name=text: puts text into the entry field of that name.
// Events are processed after each step.
void Run(TTv_Form1& window, const QString& script);

// The menu item of a transaction code: the one whose caption and help context are those
// of the code's row in the transaction table (nullptr when there is none).
QAction* TransactionItem(const TTv_Form1& window, int code);
// Chooses a transaction through its menu item, then processes events.
void ChooseTransaction(TTv_Form1& window, int code);

// The mortgage entries in one go, and the four texts read back.
void EnterMortgage(TTv_Form1& window, const QString& principal, const QString& rate,
                   const QString& months, const QString& perMonth);
QStringList MortgageTexts(const TTv_Form1& window);

// The object name of the widget with the keyboard focus, or "" when none has it.
QString FocusName();

} // namespace tarvello::ui
