#pragma once

#include <QtGlobal>

#include <optional>

class QAction;
class QObject;
class QWidget;

namespace tarvello::ui {

// The dynamic property that carries a menu item's or a control's help context number.
inline constexpr char kHelpContextProperty[] = "helpContext";

// Gives a menu item or a control its help context (0: none of its own).
void SetHelpContext(QObject* object, int context);

// The help context that F1 asks for. With a menu item highlighted: its "helpContext"
// property, else that of the nearest enclosing menu's item with a non-zero context, else
// 0 (a request is still sent). Otherwise the first of the focus widget and its parents,
// up to its own window, with a non-zero "helpContext"; with none, no request at all
// (std::nullopt).
std::optional<quint32> HelpContextForF1(QWidget* focusWidget, QAction* highlightedMenuAction);

} // namespace tarvello::ui
