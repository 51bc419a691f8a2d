#include "effective_rate.h"

#include <stdexcept>

#include "checked_arithmetic.h"
#include "floating_point.h"

namespace tarvello {

double EffectiveAnnualRate(double nominalPercent, std::int32_t periodsPerYear)
{
    if (periodsPerYear < 1)
        throw std::invalid_argument("an effective rate needs 1 or more periods a year");
    FloatingPointScope scope;
    using namespace fp;
    // ln(1 + r/100/n) once, then exp(n × that) - 1: the time does not grow with n, and
    // the extended format keeps the six decimals exact for any n up to 2^31 - 1.
    const Extended growth = Ln(Add(1, Div(Div(nominalPercent, 100), periodsPerYear)));
    const Extended yearly = Exp(Mul(growth, periodsPerYear));
    return ToDouble(Mul(Sub(yearly, 1), 100));
}

std::optional<std::size_t> PeriodsPerYearEntry(std::int32_t code)
{
    switch (code) {
    case 3:  // investment: principal, final value, compounding periods a year, months
        return 2;
    case 15:  // loan, deposits, withdrawals: two amounts, the count, the periods a year
    case 16:
    case 17:
        return 3;
    default:
        return std::nullopt;
    }
}

std::string EffectiveRateOfResult(std::int32_t code, const EntryTexts& texts,
                                  std::string_view resultText,
                                  const NumberSeparators& separators)
{
    const std::optional<std::size_t> entry = PeriodsPerYearEntry(code);
    if (!entry)
        throw std::invalid_argument("code " + std::to_string(code) + " gives no rate");
    const double shown = ConvertReal(resultText, separators.decimal);
    const std::int32_t periods = ConvertWhole(texts[*entry]);
    return FormatRate(EffectiveAnnualRate(shown, periods), separators);
}

} // namespace tarvello
