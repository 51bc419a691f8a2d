/*
 * Builds fonts from an ordered list of families, of which Qt takes the first it finds, with the
 * style hint to guide the choice when none is installed. The screen fonts share MakeFont, while
 * PrintFont sets up its own.
 */
#include "ui/fonts.h"

#include <QStringList>

namespace tarvello::ui {

namespace {

QFont MakeFont(const QStringList& families, QFont::StyleHint hint, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    // A pixel size keeps the text equally high whatever the screen's DPI.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

QFont MsSansSerifFont(int pixelSize, bool bold)
{
    // The bitmap face of old desktops; a neutral sans with Arial's metrics stands in.
    return MakeFont({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                    QFont::SansSerif, pixelSize, bold);
}

QFont SystemFont(int pixelSize, bool bold)
{
    // MsSansSerifFont's families in the opposite order, so the faces differ only where both are
    // installed.
    return MakeFont({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")},
                    QFont::SansSerif, pixelSize, bold);
}

QFont ArialFont(int pixelSize, bool bold)
{
    return MakeFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
                    QFont::SansSerif, pixelSize, bold);
}

QFont TimesNewRomanFont(int pixelSize, bool bold)
{
    return MakeFont({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
                    QFont::Serif, pixelSize, bold);
}

QFont CourierNewFont(int pixelSize, bool bold)
{
    QFont font = MakeFont({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                           QStringLiteral("DejaVu Sans Mono")},
                          QFont::TypeWriter, pixelSize, bold);
    font.setFixedPitch(true);
    return font;
}

QFont PrintFont(double points, bool bold)
{
    // MakeFont's fixed pixel size would not follow the device: 10 points are about 13 pixels at 96
    // dpi but 83 at 600.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace tarvello::ui
