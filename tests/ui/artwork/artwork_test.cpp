// The pictures compiled into the program: each one is there under the name the window
// asks for, is valid SVG of the size the layout gives it, and actually draws something.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

namespace {

QImage Render(const QString& resource, QSize size)
{
    QSvgRenderer renderer(resource);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Share of opaque pixels, and how many are strongly coloured, and how many of those red.
struct Coverage {
    double opaque = 0;
    int saturatedPixels = 0;
    int redPixels = 0;
};

Coverage Measure(const QImage& image)
{
    Coverage c;
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor px = image.pixelColor(x, y);
            if (px.alpha() < 200)
                continue;
            ++opaque;
            if (px.hsvSaturation() > 120) {
                ++c.saturatedPixels;
                const int hue = px.hsvHue();
                if (hue <= 15 || hue >= 345)
                    ++c.redPixels;
            }
        }
    }
    c.opaque = double(opaque) / (image.width() * image.height());
    return c;
}

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureIsThere_data();
    void everyPictureIsThere();
    void crossIsGreyThenRed();
};

void ArtworkTest::everyPictureIsThere_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("minimumCover");

    QTest::newRow("banner") << ":/artwork/banner.svg" << QSize(470, 140) << 1.0;
    QTest::newRow("about") << ":/artwork/about.svg" << QSize(280, 120) << 0.95;
    QTest::newRow("icon") << ":/artwork/tarvello.svg" << QSize(256, 256) << 0.5;
    for (const char* glyph : {"calculate", "retry", "cancel", "help", "exit"}) {
        for (const char* set : {"", "-hot"}) {
            const QString name = QStringLiteral("glyph-%1%2").arg(glyph, set);
            QTest::newRow(qPrintable(name))
                << ":/artwork/" + name + ".svg" << QSize(24, 24) << 0.2;
        }
    }
}

void ArtworkTest::everyPictureIsThere()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QFETCH(double, minimumCover);

    QSvgRenderer renderer(resource);
    QVERIFY2(renderer.isValid(), qPrintable(resource));
    QCOMPARE(renderer.defaultSize(), size);
    // Drawn at 1x and 2x, the picture covers as much of its area as it should.
    for (int scale : {1, 2}) {
        const Coverage c = Measure(Render(resource, size * scale));
        QVERIFY2(c.opaque >= minimumCover, qPrintable(QString::number(c.opaque)));
    }
}

void ArtworkTest::crossIsGreyThenRed()
{
    const Coverage subdued = Measure(Render(":/artwork/glyph-cancel.svg", {24, 24}));
    const Coverage bright = Measure(Render(":/artwork/glyph-cancel-hot.svg", {24, 24}));
    QCOMPARE(subdued.saturatedPixels, 0);
    QVERIFY(bright.redPixels > 50);
}

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
