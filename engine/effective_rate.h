#pragma once
// The effective annual rate of a nominal one. Every annual rate Tarvello takes or gives
// is nominal: the rate per period times the periods a year. Compounded n times a year,
// a nominal rate r % grows money by (1 + r/100/n)^n - 1 in a year, which is the rate
// that quotes such as the European APR or a savings AER give.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "evaluation.h"
#include "number_text.h"

namespace tarvello {

// 100 * ((1 + r/100/n)^n - 1) for a nominal annual rate r in percent and n periods a
// year (n >= 1), worked out in the extended format and rounded to a double. Opens a
// FloatingPointScope; throws ArithmeticFailure (an effective rate beyond the double
// range, or r/100/n not above -1), std::invalid_argument for n < 1.
double EffectiveAnnualRate(double nominalPercent, std::int32_t periodsPerYear);

// For the calculator transactions whose result is an annual rate (codes 3, 15, 16 and
// 17), the index of the entry that holds the periods a year; nullopt for the others.
std::optional<std::size_t> PeriodsPerYearEntry(std::int32_t code);

// The effective annual rate beside a computed rate result, worked out from the result
// as shown (resultText, six decimals, the separators given) and the periods a year
// among the entries, written with six decimals as the rate is. code must have a
// PeriodsPerYearEntry. Throws ConversionFailure or ArithmeticFailure.
std::string EffectiveRateOfResult(std::int32_t code, const EntryTexts& texts,
                                  std::string_view resultText,
                                  const NumberSeparators& separators);

} // namespace tarvello
