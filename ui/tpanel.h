#pragma once
// TPanel: the window's panels. A flat rectangle in its own colour, framed by one-pixel
// raised or lowered bevels drawn inside its area (an outer and an inner one), optionally
// surrounded by a sunken two-pixel border, with a caption drawn centred.

#include "controls/colors.h"

#include <QAccessible>
#include <QFrame>
#include <QString>

namespace tarvello::ui {

enum class TPanelBevel { bvNone, bvLowered, bvRaised };

class TPanel : public QFrame
{
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent = nullptr);

    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TPanelBevel bevel);
    TPanelBevel BevelInner() const { return bevelInner_; }
    void SetBevelInner(TPanelBevel bevel);

    // A sunken border around the client area (children are placed inside it).
    bool SingleBorder() const { return singleBorder_; }
    void SetSingleBorder(bool on);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // The caption is also what accessibility tools read as the panel's name.
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    // The role accessibility tools see: a pane by default, a status bar for the status
    // strip.
    QAccessible::Role AccessibleRole() const { return accessibleRole_; }
    void SetAccessibleRole(QAccessible::Role role) { accessibleRole_ = role; }

    // Pixels taken on every side by the border, and by border and bevels together (the
    // inset of a child that fills the panel).
    int BorderWidth() const;
    int FrameWidth() const;

    // Puts a child at a position of the client area (inside the border, if any).
    void Place(QWidget* child, int left, int top, int width, int height);
    void Place(QWidget* child, int left, int top);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FrameChanged();

    TPanelBevel bevelOuter_ = TPanelBevel::bvRaised;
    TPanelBevel bevelInner_ = TPanelBevel::bvNone;
    bool singleBorder_ = false;
    TColor color_ = clBtnFace;
    QString caption_;
    QAccessible::Role accessibleRole_ = QAccessible::Pane;
};

} // namespace tarvello::ui
