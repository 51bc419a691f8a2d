/*
 * Draws SVG resources into transparent pixmaps at device resolution and gathers such pixmaps into
 * icons.
 */
#include "ui/svg_pixmap.h"

#include <QPainter>
#include <QSvgRenderer>

#include <QtMath>

namespace tarvello::ui {

QPixmap RenderSvg(const QString& resource, QSize logicalSize, qreal devicePixelRatio)
{
    // Rounding up keeps a fractional size from losing its last pixel: 25 at ratio 1.5 gives 37.5,
    // so 38.
    const QSize pixels(qCeil(logicalSize.width() * devicePixelRatio),
                       qCeil(logicalSize.height() * devicePixelRatio));
    QPixmap pixmap(pixels);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    // Set only after painting: a painter opened on a pixmap with ratio 2 would scale its
    // coordinates, drawing the picture twice too large. An invalid resource leaves the pixmap
    // transparent.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon SvgIcon(const QString& resource, const QList<int>& sizes, const QString& hotResource)
{
    QIcon icon;
    for (const int size : sizes) {
        for (const qreal ratio : {1.0, 2.0}) {
            icon.addPixmap(RenderSvg(resource, QSize(size, size), ratio), QIcon::Normal);
            if (!hotResource.isEmpty())
                icon.addPixmap(RenderSvg(hotResource, QSize(size, size), ratio), QIcon::Active);
        }
    }
    return icon;
}

} // namespace tarvello::ui
