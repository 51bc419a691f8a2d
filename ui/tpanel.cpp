/*
 * Paints a panel from the outside in and reports it to accessibility tools. The drawing steps
 * share one rectangle, which each frame shrinks, so the colour and caption get only what the
 * border and bevels leave. The setters store a value and request a repaint; those that alter the
 * frame also pass its new width to the panel's layout as margins. The accessible object reads the
 * role and caption from the panel when asked, holding no copy.
 */
#include "ui/tpanel.h"

#include <QAccessibleWidget>
#include <QLayout>
#include <QPainter>
#include <QPalette>

namespace tarvello::ui {

namespace {

constexpr int kSingleBorderWidth = 2;

// Draws a one-pixel frame just inside rect, light colour on the top and left edges and
// dark on the bottom and right, and shrinks rect to what lies inside it.
void Frame3D(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.right();
    const int bottom = rect.bottom();
    painter.setPen(topLeft);
    painter.drawLine(left, bottom, left, top);
    painter.drawLine(left, top, right, top);
    // Drawn second, this colour takes the two corners both pens touch, top right and bottom left.
    painter.setPen(bottomRight);
    painter.drawLine(right, top, right, bottom);
    painter.drawLine(right, bottom, left, bottom);
    rect.adjust(1, 1, -1, -1);
}

// With bvNone nothing is drawn and rect keeps its size, which matches FrameWidth counting 0 for
// that bevel.
void DrawBevel(QPainter& painter, QRect& rect, TPanelBevel bevel, const QPalette& palette)
{
    const QColor highlight = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Dark);
    if (bevel == TPanelBevel::bvRaised)
        Frame3D(painter, rect, highlight, shadow);
    else if (bevel == TPanelBevel::bvLowered)
        Frame3D(painter, rect, shadow, highlight);
}

// What accessibility tools see of a panel: its role, and its caption as its name.
class PanelAccessible : public QAccessibleWidget
{
public:
    explicit PanelAccessible(TPanel* panel) : QAccessibleWidget(panel) {}

    QAccessible::Role role() const override { return panel()->AccessibleRole(); }

    QString text(QAccessible::Text t) const override
    {
        // A name set explicitly on the widget wins over the caption.
        if (t == QAccessible::Name && panel()->accessibleName().isEmpty())
            return panel()->Caption();
        return QAccessibleWidget::text(t);
    }

private:
    TPanel* panel() const { return static_cast<TPanel*>(widget()); }
};

// Qt offers an object to the factories by class name, going up through its base classes. The name
// test is what makes the cast to TPanel valid; nullptr leaves other objects to other factories.
QAccessibleInterface* PanelAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(TPanel::staticMetaObject.className())
        && object != nullptr && object->isWidgetType())
        return new PanelAccessible(static_cast<TPanel*>(object));
    return nullptr;
}

} // namespace

TPanel::TPanel(QWidget* parent) : QFrame(parent)
{
    // The static's initialiser runs once per process, so creating more panels does not register
    // the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(PanelAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setFrameShape(QFrame::NoFrame);
}

void TPanel::SetBevelOuter(TPanelBevel bevel)
{
    bevelOuter_ = bevel;
    FrameChanged();
}

void TPanel::SetBevelInner(TPanelBevel bevel)
{
    bevelInner_ = bevel;
    FrameChanged();
}

void TPanel::SetSingleBorder(bool on)
{
    singleBorder_ = on;
    FrameChanged();
}

void TPanel::SetColor(TColor color)
{
    color_ = color;
    update();
}

void TPanel::SetCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
    // The caption serves as the name only while no explicit one is set, so otherwise the name has
    // not changed.
    if (accessibleName().isEmpty()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

int TPanel::BorderWidth() const
{
    return singleBorder_ ? kSingleBorderWidth : 0;
}

// Must agree with what paintEvent draws: a border with a raised outer and no inner bevel gives 2 +
// 1 + 0 = 3.
int TPanel::FrameWidth() const
{
    return BorderWidth() + (bevelOuter_ != TPanelBevel::bvNone ? 1 : 0)
        + (bevelInner_ != TPanelBevel::bvNone ? 1 : 0);
}

// Only the border shifts the child, not the bevels: left 0 lands at x = 2 with a border. The
// offset is applied once, so a later SetSingleBorder does not move children already placed.
void TPanel::Place(QWidget* child, int left, int top, int width, int height)
{
    child->setGeometry(left + BorderWidth(), top + BorderWidth(), width, height);
}

void TPanel::Place(QWidget* child, int left, int top)
{
    child->move(left + BorderWidth(), top + BorderWidth());
}

void TPanel::FrameChanged()
{
    // Children put in by Place are not touched here. A layout installed later gets these margins
    // only at the next frame change.
    if (QLayout* docking = layout()) {
        const int inset = FrameWidth();
        docking->setContentsMargins(inset, inset, inset, inset);
    }
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    QRect rect = this->rect();

    if (singleBorder_) {
        // The sunken edge: shadow outside, dark shadow inside.
        Frame3D(painter, rect, colours.color(QPalette::Dark), colours.color(QPalette::Light));
        Frame3D(painter, rect, colours.color(QPalette::Shadow),
                colours.color(QPalette::Midlight));
    }
    DrawBevel(painter, rect, bevelOuter_, colours);
    DrawBevel(painter, rect, bevelInner_, colours);
    painter.fillRect(rect, ToQColor(color_));

    if (!caption_.isEmpty()) {
        painter.setFont(font());
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}

} // namespace tarvello::ui
