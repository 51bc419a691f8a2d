#pragma once
// Message boxes recorded instead of shown, for the window's and the planner's tests: each
// box's text in order, installed for the object's lifetime.

#include "ui/message_boxes.h"

#include <QString>
#include <QStringList>

namespace tarvello::ui {

class RecordedBoxes : public MessageBoxes
{
public:
    // Labelled, each text is preceded by its kind: "Error: ", "Information: " or, for a
    // failure, "Tarvello: " (the failure box's title).
    explicit RecordedBoxes(bool labelled = false)
        : labelled_(labelled), previous_(InstallMessageBoxes(this))
    {
    }
    ~RecordedBoxes() override { InstallMessageBoxes(previous_); }
    RecordedBoxes(const RecordedBoxes&) = delete;
    RecordedBoxes& operator=(const RecordedBoxes&) = delete;

    void showError(const QString& text) override { Record("Error: ", text); }
    void showInformation(const QString& text) override { Record("Information: ", text); }
    void showFailure(const QString& text) override { Record("Tarvello: ", text); }

    QStringList shown;

private:
    void Record(const char* label, const QString& text)
    {
        shown << (labelled_ ? QString::fromLatin1(label) + text : text);
    }

    bool labelled_;
    MessageBoxes* previous_;
};

} // namespace tarvello::ui
