#pragma once
// The number separators of the user's locale, shared by the window and tarvello-calc so
// that both read and write numbers alike.

#include "engine/number_text.h"

class QLocale;

namespace tarvello {

// The decimal point and thousands separator of the system locale (QLocale::system()).
NumberSeparators SystemSeparators();

// The separators of one locale as single ASCII characters: a no-break or thin space
// becomes ' ', an apostrophe-like mark becomes '\'', and a separator the locale does
// not name, or one with no close ASCII counterpart, becomes '.' (decimal) or ','
// (thousands). The two never come out equal.
NumberSeparators SeparatorsOf(const QLocale& locale);

} // namespace tarvello
