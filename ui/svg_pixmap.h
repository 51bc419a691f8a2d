#pragma once
// Renders the program's SVG artwork into pixmaps sharp at the screen's pixel density.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tarvello::ui {

// The SVG resource drawn at a logical size, with devicePixelRatio pixels per logical one.
QPixmap RenderSvg(const QString& resource, QSize logicalSize, qreal devicePixelRatio);

// An icon holding the SVG at the given logical sizes, at 1x and 2x. When hotResource is
// given, its drawing is the icon's Active mode, shown while the pointer is over a button.
QIcon SvgIcon(const QString& resource, const QList<int>& sizes,
              const QString& hotResource = QString());

} // namespace tarvello::ui
