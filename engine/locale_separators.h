#pragma once
// The number separators of a locale as the single ASCII characters the engine reads and
// writes with. One rule for the window (which asks Qt for the locale's separators) and
// the command line (which asks the C library), so both read and write numbers alike.

#include "number_text.h"

namespace tarvello {

// The separators for a locale's decimal point and thousands separator, given as Unicode
// code points (0 where the locale names none or uses more than one character): a
// no-break or thin space becomes ' ', an apostrophe-like mark becomes '\'', and a
// separator with no close ASCII counterpart becomes '.' (decimal) or ',' (thousands),
// as does a decimal point the entry grammar reads otherwise (a blank, a sign, a
// digit or an exponent letter). The two never come out equal.
NumberSeparators SeparatorsOfCodePoints(char32_t decimal, char32_t thousands);

// The separators of a locale of the C library (its LC_NUMERIC, read in its own
// character set), or "." and "," when no such locale is installed.
// An empty name is the user's locale, from LC_ALL, LC_NUMERIC and LANG. Sets `found`,
// when given, to whether the locale was there.
NumberSeparators SeparatorsOfCLocale(const char* name, bool* found = nullptr);

} // namespace tarvello
