#pragma once
// Colour values as the window's layout gives them: a 32-bit signed number holding either
// an RGB colour (red in the lowest byte, then green, then blue) or, with the top bit set,
// a system colour named by its index in the low byte. System colours follow the desktop's
// colour scheme, so they are looked up in the application palette each time they are used.

#include <QColor>

#include <cstdint>

namespace tarvello {

using TColor = std::int32_t;

// The top bit marks a system colour.
inline constexpr TColor clSystemColor = INT32_MIN;

constexpr TColor SystemColor(int index) { return clSystemColor | (index & 0xFF); }
constexpr bool IsSystemColor(TColor color) { return color < 0; }
constexpr TColor RgbColor(int red, int green, int blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

// The classic desktop indexes of the system colours in use.
enum SystemColorIndex : int {
    kWindowIndex = 5,   // background of text fields
    kBtnFaceIndex = 15, // dialogs, panels and buttons
    kInfoBkIndex = 24,  // tooltip background
};

inline constexpr TColor clWindow = SystemColor(kWindowIndex);
inline constexpr TColor clBtnFace = SystemColor(kBtnFaceIndex);
inline constexpr TColor clInfoBk = SystemColor(kInfoBkIndex);

// Fixed RGB colours.
inline constexpr TColor clBlack = RgbColor(0, 0, 0);
inline constexpr TColor clMaroon = RgbColor(128, 0, 0);
inline constexpr TColor clGreen = RgbColor(0, 128, 0);
inline constexpr TColor clNavy = RgbColor(0, 0, 128);
inline constexpr TColor clTeal = RgbColor(0, 128, 128);
inline constexpr TColor clSilver = RgbColor(192, 192, 192);
inline constexpr TColor clLime = RgbColor(0, 255, 0);
inline constexpr TColor clYellow = RgbColor(255, 255, 0);
inline constexpr TColor clBlue = RgbColor(0, 0, 255);
inline constexpr TColor clAqua = RgbColor(0, 255, 255);
inline constexpr TColor clWhite = RgbColor(255, 255, 255);

// The colour to paint: an RGB colour as it is, a system colour from the application
// palette of the desktop in use (clWindow is the Base role, clInfoBk the ToolTipBase role,
// clBtnFace the Window role). Any other system index gives the Window role.
QColor ToQColor(TColor color);

} // namespace tarvello
