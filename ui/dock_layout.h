#pragma once
// Docking of child widgets to the edges of their parent, the way the window's panels are
// laid out: every visible top-docked child takes the full width at the top, in the order
// docked, then the bottom-docked ones from the bottom up, and the fill children take what
// is left. Hidden children give up their space. Children that are not docked keep the
// geometry they were given.

#include <QLayout>
#include <QList>

namespace tarvello::ui {

enum class TAlign { alNone, alTop, alBottom, alClient };

class DockLayout : public QLayout
{
    Q_OBJECT

public:
    explicit DockLayout(QWidget* parent);
    ~DockLayout() override;

    // Docks a child of the parent widget; height is its height for alTop and alBottom.
    // alNone undocks it, leaving it where it is.
    void Dock(QWidget* child, TAlign side, int height = 0);
    TAlign AlignOf(const QWidget* child) const;

    void addItem(QLayoutItem* item) override;  // docks as alClient
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item;
        TAlign align;
        int height;
    };
    int IndexOf(const QWidget* child) const;
    int EdgeHeights() const;

    QList<Entry> entries_;
};

} // namespace tarvello::ui
