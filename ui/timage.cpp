/*
 * Paints one SVG picture from a pixmap kept between paints.
 */
#include "ui/timage.h"

#include "ui/svg_pixmap.h"

#include <QPainter>

namespace tarvello::ui {

TImage::TImage(const QString& resource, QSize pictureSize, QWidget* parent)
    : QWidget(parent), resource_(resource), pictureSize_(pictureSize)
{
}

void TImage::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    // Null means nothing has been painted yet; a changed ratio, as after moving to another screen,
    // renders the picture again.
    if (rendered_.isNull() || !qFuzzyCompare(rendered_.devicePixelRatio(), ratio))
        rendered_ = RenderSvg(resource_, pictureSize_, ratio);
    QPainter painter(this);
    painter.drawPixmap(0, 0, rendered_);
}

} // namespace tarvello::ui
