#include "controls/colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace tarvello {

namespace {

struct SystemRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

SystemRole RoleOf(int index)
{
    switch (index) {
    case 5: return {QPalette::Active, QPalette::Base};
    case 8: return {QPalette::Active, QPalette::Text};
    case 13: return {QPalette::Active, QPalette::Highlight};
    case 14: return {QPalette::Active, QPalette::HighlightedText};
    case 15: return {QPalette::Active, QPalette::Window};
    case 16: return {QPalette::Active, QPalette::Dark};
    case 17: return {QPalette::Disabled, QPalette::Text};
    case 18: return {QPalette::Active, QPalette::ButtonText};
    case 20: return {QPalette::Active, QPalette::Light};
    case 23: return {QPalette::Active, QPalette::ToolTipText};
    case 24: return {QPalette::Active, QPalette::ToolTipBase};
    default: return {QPalette::Active, QPalette::Window};
    }
}

} // namespace

QColor ToQColor(TColor color)
{
    if (IsSystemColor(color)) {
        const SystemRole r = RoleOf(color & 0xFF);
        return QGuiApplication::palette().color(r.group, r.role);
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace tarvello
