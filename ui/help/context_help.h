#pragma once

#include <QtGlobal>

#include <optional>

class QAction;
class QWidget;

namespace tarvello::ui {

// The help context that F1 asks for. With a menu item highlighted: its "helpContext"
// property, else that of the nearest enclosing menu's item with a non-zero context, else
// 0 (a request is still sent). Otherwise the first of the focus widget and its parents,
// up to its own window, with a non-zero "helpContext"; with none, no request at all
// (std::nullopt).
std::optional<quint32> HelpContextForF1(QWidget* focusWidget, QAction* highlightedMenuAction);

} // namespace tarvello::ui
