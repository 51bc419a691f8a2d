// tarvello-render-icon: draws the application icon, an SVG file, as a square PNG of the
// given size, for the fixed-size folders of the icon theme. Run at build time, so only
// the SVG is kept in the source tree.
//
// Usage: tarvello-render-icon ICON.svg OUTPUT.png SIZE

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "Usage: tarvello-render-icon ICON.svg OUTPUT.png SIZE\n");
        return 64;
    }
    const QString svgPath = QString::fromLocal8Bit(argv[1]);
    const QString pngPath = QString::fromLocal8Bit(argv[2]);
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[3]).toInt(&ok);
    if (!ok || size < 1 || size > 1024) {
        std::fprintf(stderr, "tarvello-render-icon: SIZE must be 1 to 1024, not '%s'\n", argv[3]);
        return 64;
    }

    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "tarvello-render-icon: cannot read '%s'\n", argv[1]);
        return 1;
    }
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    if (!image.save(pngPath, "PNG")) {
        std::fprintf(stderr, "tarvello-render-icon: cannot write '%s'\n", argv[2]);
        return 1;
    }
    return 0;
}
