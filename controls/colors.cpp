/*
 * Turns a TColor into the QColor to paint, through the application palette or straight from its
 * bytes.
 */
#include "controls/colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace tarvello {

namespace {

QPalette::ColorRole RoleOf(int index)
{
    switch (index) {
    case kWindowIndex: return QPalette::Base;
    case kInfoBkIndex: return QPalette::ToolTipBase;
    case kBtnFaceIndex:
    default: return QPalette::Window;
    }
}

} // namespace

QColor ToQColor(TColor color)
{
    if (IsSystemColor(color)) {
        // The low byte is the index: clWindow carries 5, which gives the Base role.
        return QGuiApplication::palette().color(QPalette::Active, RoleOf(color & 0xFF));
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace tarvello
