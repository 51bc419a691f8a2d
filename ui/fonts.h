#pragma once
// The window's typefaces at pixel sizes. The classic desktop faces resolve to Debian's
// metric-compatible ones (fonts-liberation) where the originals are missing. Glyphs are
// fully hinted, so advances are whole pixels as the layout's sizes expect: the report's
// 64 columns fit the report view, and each column heading breaks where it should.

#include <QFont>

namespace tarvello::ui {

QFont MsSansSerifFont(int pixelSize, bool bold = false);
QFont SystemFont(int pixelSize, bool bold = true);
QFont ArialFont(int pixelSize, bool bold = false);
QFont TimesNewRomanFont(int pixelSize, bool bold = false);
// Fixed pitch: the report's columns are made of padded fields.
QFont CourierNewFont(int pixelSize, bool bold = false);

// The planner's printouts (schedule and comparison): a sans face in points, which a
// printer's resolution turns into its own pixels.
QFont PrintFont(double points, bool bold = false);

} // namespace tarvello::ui
