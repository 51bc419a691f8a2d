#pragma once

#include <QDialog>
#include <QPoint>

class QLabel;
class QPushButton;

namespace tarvello::ui {

// The About box: the program's picture, its name with a shadow, its version and an OK
// button, and where the window is not in English a line saying that the help is. Shown
// modally; centred on the screen the first time, and reopened where it was
// last closed afterwards (for the life of the program, whichever instance shows it).
// F1 does nothing in it.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    // Client size of the box, fixed; the title and version take a band of their own
    // under the picture. Texts that need more room (a translation's) make it larger.
    static constexpr int kTextBandHeight = 30;
    static constexpr int ClientWidth = 290;
    static constexpr int ClientHeight = 189 + kTextBandHeight;

    // The resource path of the picture (280 x 120), drawn stretched over the panel.
    static const char* const PicturePath;

    // "The help topics are in English." in the window's language, or "" where that is
    // English or where the help has its topics in the window's language.
    static QString helpLanguageNote();

    // Forgets the remembered position, so the next box is centred again (for tests).
    static void forgetPosition();

    void setVisible(bool visible) override;

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool isHelpKey(const QEvent* event);
    void placeBeforeShowing();
};

} // namespace tarvello::ui
