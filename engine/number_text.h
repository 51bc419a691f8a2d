#pragma once
// Number texts: entry conversion and result formatting. The separators are passed
// in, never read from a global locale, so the engine gives the same answer wherever
// it runs.

#include <cstdint>
#include <string>
#include <string_view>

#include "floating_point.h"

namespace tarvello {

// Single-byte (ASCII) separators; thousands may be ' '.
struct NumberSeparators {
    char decimal = '.';
    char thousands = ',';
};

// Real entry: blanks, sign, digits, decimal separator, exponent, blanks (see .cpp).
// A lone decimal separator (with or without a sign) is 0; tiny values become 0.
// Throws ConversionFailure quoting the text when it is not a number or lies beyond
// the extended range.
Extended ConvertRealExtended(std::string_view text, char decimal);
// The same, rounded to a double; a value beyond the double range throws the
// overflow ArithmeticFailure.
double ConvertReal(std::string_view text, char decimal);
// Whole entry: blanks, sign, decimal digits, in the 32-bit range.
std::int32_t ConvertWhole(std::string_view text);

// printf-style fixed notation: at least one integer digit, `decimals` decimals, the
// given decimal separator, grouping by threes when thousands != 0. A value exactly
// halfway rounds away from zero; a value that rounds to zero has no minus sign.
std::string FormatFixed(Extended value, int decimals, char decimal, char thousands = 0);

std::string FormatMoney(double value, const NumberSeparators& separators);  // "#,##0.00"
std::string FormatRate(double value, const NumberSeparators& separators);   // "0.000000"
std::string FormatPaddedCount(std::int32_t count);                          // "%10.0d"
std::string FormatPlainCount(std::int32_t count);

} // namespace tarvello
