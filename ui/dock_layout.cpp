/*
 * Keeps a list of layout items, each with a side and a height, and turns it into widget geometry.
 * Dock adds, changes or removes an entry and invalidates the layout, after which Qt asks for the
 * sizes again and calls setGeometry to place the entries. List order matters: on either edge, the
 * earlier entry lies nearer that edge. Items that report themselves empty, such as hidden widgets,
 * count neither for size nor for placing.
 */
#include "ui/dock_layout.h"

#include <QWidget>

namespace tarvello::ui {

DockLayout::DockLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

DockLayout::~DockLayout()
{
    // The layout owns its items but not the widgets in them: deleting a QWidgetItem leaves the
    // widget alive.
    for (const Entry& entry : entries_)
        delete entry.item;
}

void DockLayout::Dock(QWidget* child, TAlign side, int height)
{
    const int index = IndexOf(child);
    if (side == TAlign::alNone) {
        // takeAt only hands the item over, so it has to be deleted here.
        if (index >= 0)
            delete takeAt(index);
        return;
    }
    if (index >= 0) {
        // A child docked again keeps its place in the list, and with it its rank among the
        // children of its new side.
        entries_[index].align = side;
        entries_[index].height = height;
    } else {
        // Takes the child out of any other layout and makes it a child of the layout's parent
        // widget, which the item alone would not do.
        addChildWidget(child);
        entries_.append({new QWidgetItem(child), side, height});
    }
    invalidate();
}

TAlign DockLayout::AlignOf(const QWidget* child) const
{
    const int index = IndexOf(child);
    return index >= 0 ? entries_[index].align : TAlign::alNone;
}

int DockLayout::IndexOf(const QWidget* child) const
{
    for (int i = 0; i < entries_.size(); ++i) {
        if (entries_[i].item->widget() == child)
            return i;
    }
    return -1;
}

void DockLayout::addItem(QLayoutItem* item)
{
    entries_.append({item, TAlign::alClient, 0});
    invalidate();
}

QLayoutItem* DockLayout::itemAt(int index) const
{
    return index >= 0 && index < entries_.size() ? entries_[index].item : nullptr;
}

QLayoutItem* DockLayout::takeAt(int index)
{
    if (index < 0 || index >= entries_.size())
        return nullptr;
    QLayoutItem* item = entries_.takeAt(index).item;
    invalidate();
    return item;
}

int DockLayout::count() const
{
    return entries_.size();
}

int DockLayout::EdgeHeights() const
{
    int total = 0;
    for (const Entry& entry : entries_) {
        if (!entry.item->isEmpty() && entry.align != TAlign::alClient)
            total += entry.height;
    }
    return total;
}

QSize DockLayout::minimumSize() const
{
    const QMargins margins = contentsMargins();
    // The fill children's own minimum is left out, so the parent may shrink until just the docked
    // bars fit.
    return QSize(margins.left() + margins.right(),
                 EdgeHeights() + margins.top() + margins.bottom());
}

QSize DockLayout::sizeHint() const
{
    QSize fill(0, 0);
    for (const Entry& entry : entries_) {
        // Fill children share one rectangle, so the largest width and height count, not their sum.
        if (!entry.item->isEmpty() && entry.align == TAlign::alClient)
            fill = fill.expandedTo(entry.item->sizeHint());
    }
    return minimumSize() + fill;
}

Qt::Orientations DockLayout::expandingDirections() const
{
    return Qt::Horizontal | Qt::Vertical;
}

void DockLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // contentsRect works from the rectangle that the base class has just stored, so that call must
    // come first.
    QRect free = contentsRect();
    for (const Entry& entry : entries_) {
        if (entry.align == TAlign::alTop && !entry.item->isEmpty()) {
            entry.item->setGeometry(QRect(free.left(), free.top(), free.width(), entry.height));
            free.setTop(free.top() + entry.height);
        }
    }
    for (const Entry& entry : entries_) {
        if (entry.align == TAlign::alBottom && !entry.item->isEmpty()) {
            // QRect's bottom is the last row inside, hence the + 1: with rows 0 to 99 free, a bar
            // 20 high starts at 80 and leaves rows 0 to 79.
            entry.item->setGeometry(QRect(free.left(), free.bottom() + 1 - entry.height,
                                          free.width(), entry.height));
            free.setBottom(free.bottom() - entry.height);
        }
    }
    for (const Entry& entry : entries_) {
        if (entry.align == TAlign::alClient && !entry.item->isEmpty())
            entry.item->setGeometry(free);
    }
}

} // namespace tarvello::ui
