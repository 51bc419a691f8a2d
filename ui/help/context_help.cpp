#include "ui/help/context_help.h"

#include <QAction>
#include <QMenu>
#include <QVariant>
#include <QWidget>

namespace tarvello::ui {

namespace {

quint32 ContextOf(const QObject* object)
{
    if (object == nullptr)
        return 0;
    bool ok = false;
    const int context = object->property(kHelpContextProperty).toInt(&ok);
    return ok && context > 0 ? static_cast<quint32>(context) : 0;
}

// The menu that shows this action as one of its items, if any.
QMenu* MenuContaining(const QAction* action)
{
    const auto widgets = action->associatedObjects();
    for (QObject* object : widgets) {
        auto* menu = qobject_cast<QMenu*>(object);
        if (menu != nullptr && menu->menuAction() != action)
            return menu;
    }
    return nullptr;
}

} // namespace

void SetHelpContext(QObject* object, int context)
{
    object->setProperty(kHelpContextProperty, context);
}

std::optional<quint32> HelpContextForF1(QWidget* focusWidget, QAction* highlightedMenuAction)
{
    if (highlightedMenuAction != nullptr) {
        // Walk outwards through the enclosing menus; guard against a menu that is (oddly)
        // inside itself.
        const QAction* action = highlightedMenuAction;
        for (int depth = 0; action != nullptr && depth < 64; ++depth) {
            if (const quint32 context = ContextOf(action))
                return context;
            QMenu* menu = MenuContaining(action);
            action = menu != nullptr ? menu->menuAction() : nullptr;
        }
        return 0u;
    }
    // The walk ends at the focused control's own window: a dialog does not take over the
    // context of the window that owns it.
    for (QWidget* widget = focusWidget; widget != nullptr; widget = widget->parentWidget()) {
        if (const quint32 context = ContextOf(widget))
            return context;
        if (widget->isWindow())
            break;
    }
    return std::nullopt;
}

} // namespace tarvello::ui
