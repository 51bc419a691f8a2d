#pragma once
// Every message the program shows goes through MessageBoxes, so that a test can record
// what was shown and answer it without a person. Each box is modal and has a single OK.

#include <QString>

namespace tarvello::ui {

class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // An error the program found itself: title "Error".
    virtual void showError(const QString& text) = 0;
    // A notice: title "Information".
    virtual void showInformation(const QString& text) = 0;
    // A failure that stopped a command: the application title "Tarvello", error icon.
    virtual void showFailure(const QString& text) = 0;
};

// Modal message boxes over the active window.
class ModalMessageBoxes : public MessageBoxes
{
public:
    void showError(const QString& text) override;
    void showInformation(const QString& text) override;
    void showFailure(const QString& text) override;
};

// The boxes in use: the modal ones unless others were installed.
MessageBoxes& Messages();

// Puts boxes in place of the modal ones (nullptr restores them) and returns the boxes
// that were in use before, or nullptr when those were the modal ones. The caller keeps
// ownership.
MessageBoxes* InstallMessageBoxes(MessageBoxes* boxes);

} // namespace tarvello::ui
