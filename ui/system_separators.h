#pragma once
// The number separators of the user's locale for the window, from Qt's locale data. The
// command line reads the C library's locale (engine/locale_separators.h); both turn a
// locale's separators into ASCII by the same rule, so they write numbers alike. The
// window's fields also read grouping and the other decimal mark in what is typed
// (controls/number_entry_reading.h), which the command line refuses.

#include "engine/number_text.h"

class QLocale;

namespace tarvello {

// The decimal point and thousands separator of the system locale (QLocale::system()).
NumberSeparators SystemSeparators();

// The separators of one locale as single ASCII characters, by SeparatorsOfCodePoints.
NumberSeparators SeparatorsOf(const QLocale& locale);

} // namespace tarvello
