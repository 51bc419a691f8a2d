/*
 * Turns pairs of calendar dates into exact year fractions for loan interest, and decides which
 * funding dates a loan may have. The date one payment period before the first payment is the
 * shared reference: the first-period fraction, the interest due at funding and the funding check
 * all compare the funding date with it. Fractions stay integer ratios, and money is rounded once,
 * in the last division. The checks report through a Message, while the calculations throw on input
 * they cannot handle.
 */
#include "day_count.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace tarvello::exact {

namespace {

void RequireDay(const PlanDate& date)
{
    // The month is tested first, so DaysInMonth is only called with a month from 1 to 12. A date
    // without a day (day 0) is refused here too.
    if (date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysInMonth(date.year, date.month))
        throw std::invalid_argument("a day count needs dates with their day");
}

Fraction Reduced(std::int64_t numerator, std::int64_t denominator)
{
    // A numerator of 0 gives the denominator as divisor, so no days become 0/1.
    const std::int64_t g = std::gcd(numerator, denominator);
    return g > 1 ? Fraction{numerator / g, denominator / g} : Fraction{numerator, denominator};
}

bool LastOfFebruary(const PlanDate& date)
{
    return date.month == 2 && date.day == DaysInMonth(date.year, 2);
}

} // namespace

std::int64_t DaysBetween(const PlanDate& from, const PlanDate& to)
{
    return DayNumber(to) - DayNumber(from);
}

// Works on a running month count, then cuts the nominal day to the month's length: one month
// before 31 March 2023 is 28 February.
PlanDate MonthsBefore(const PlanDate& date, std::int32_t nominalDay, std::int32_t months)
{
    const std::int64_t index = std::int64_t{date.year} * 12 + (date.month - 1) - months;
    // Rounds down for a negative index too, which keeps the month within 1 to 12: index -1 is
    // month 12 of year -1.
    const std::int64_t year = index >= 0 ? index / 12 : (index - 11) / 12;
    const auto month = static_cast<std::int32_t>(index - year * 12 + 1);
    return PlanDate{static_cast<std::int32_t>(year), month,
                    std::min(nominalDay, DaysInMonth(year, month))};
}

PlanDate PaymentDateBefore(const PlanDate& firstPayment, std::int32_t perYear)
{
    RequireDay(firstPayment);
    switch (perYear) {
    case 1:
    case 2:
    case 4:
    case 12:
        return MonthsBefore(firstPayment, firstPayment.day, 12 / perYear);
    case 24:
        return MonthsBefore(firstPayment, firstPayment.day + 15, 1);
    case 26:
    case 52:
        return DateOfDayNumber(DayNumber(firstPayment) - (perYear == 26 ? 14 : 7));
    default:
        throw std::invalid_argument("payments a year the planner does not offer");
    }
}

std::int64_t Days30360(DayCount count, const PlanDate& from, const PlanDate& to)
{
    std::int64_t d1 = from.day;
    std::int64_t d2 = to.day;
    if (count == DayCount::k30E_360) {
        d1 = std::min<std::int64_t>(d1, 30);
        d2 = std::min<std::int64_t>(d2, 30);
    } else {
        // The start day is settled first because the end day's rule reads it: 31 January to 31
        // March counts 60 days, 15 January to 31 March 76.
        if (d1 == 31 || LastOfFebruary(from))
            d1 = 30;
        if (d2 == 31 && d1 == 30)
            d2 = 30;
    }
    return 360 * (std::int64_t{to.year} - from.year) + 30 * (std::int64_t{to.month} - from.month) +
           (d2 - d1);
}

Fraction PeriodYearFraction(DayCount count, const PlanDate& from, const PlanDate& to,
                            std::int32_t perYear)
{
    switch (count) {
    case DayCount::kPeriodic:
    case DayCount::k30_360:
    case DayCount::k30E_360:
        return Fraction{1, perYear};
    case DayCount::kActual365:
        return Reduced(DaysBetween(from, to), 365);
    case DayCount::kActual360:
        return Reduced(DaysBetween(from, to), 360);
    case DayCount::kActualActual: {
        // Days of each calendar year from `from` up to, not including, `to`.
        std::int64_t ordinary = 0, leap = 0;
        const std::int64_t end = DayNumber(to);
        std::int64_t day = DayNumber(from);
        // Splits the span at each 1 January. From 15 December 2023 to 15 January 2024, 17 days
        // fall in an ordinary year and 14 in a leap year.
        for (std::int32_t year = from.year; day < end; ++year) {
            const std::int64_t yearEnd = std::min(end, DayNumber(PlanDate{year + 1, 1, 1}));
            (IsLeapYear(year) ? leap : ordinary) += yearEnd - day;
            day = yearEnd;
        }
        // ordinary/365 + leap/366 over a common denominator; 17 and 14 days give 11332/133590,
        // reduced to 5666/66795.
        return Reduced(ordinary * 366 + leap * 365, 365 * 366);
    }
    }
    throw std::invalid_argument("unknown day count");
}

Fraction FirstPeriodYearFraction(DayCount count, const PlanDate& funded,
                                 const PlanDate& firstPayment, std::int32_t perYear)
{
    RequireDay(funded);
    RequireDay(firstPayment);
    // A regular first period keeps exactly 1/perYear; only an irregular one is counted in days.
    // Funded 15 January for a 1 March payment: 46/360, reduced to 23/180.
    if ((count == DayCount::k30_360 || count == DayCount::k30E_360) &&
        funded != PaymentDateBefore(firstPayment, perYear))
        return Reduced(Days30360(count, funded, firstPayment), 360);
    return PeriodYearFraction(count, funded, firstPayment, perYear);
}

// Simple interest for the days before the regular first period starts, over a 365-day year
// whatever the loan's day count. 10,000,000 cents at 6% for 10 days come to 16438.36 cents before
// rounding.
Cents InterestAtFunding(Cents principal, ExactRate rate, const PlanDate& funded,
                        const PlanDate& firstPayment, std::int32_t perYear, RoundingRule rule)
{
    const std::int64_t days = DaysBetween(funded, PaymentDateBefore(firstPayment, perYear));
    if (days <= 0)
        return 0;
    // principal × (units / 10^10) / 100 × days / 365; |principal| < 2^63 and
    // |units| < 2^50, so the product needs the checked 128-bit multiplication.
    Int128 product;
    if (__builtin_mul_overflow(static_cast<Int128>(principal), static_cast<Int128>(rate.units),
                               &product) ||
        __builtin_mul_overflow(product, static_cast<Int128>(days), &product))
        throw ArithmeticFailure(ArithmeticKind::Overflow);
    return RoundQuotient(product, static_cast<Int128>(kRateUnitsPerPercent) * 100 * 365, rule);
}

Message CheckDayCount(DayCount count, std::int32_t perYear)
{
    // Periods of 14 or 7 days are not 1/26 or 1/52 of a 360-day year, the share PeriodYearFraction
    // would give them.
    if ((count == DayCount::k30_360 || count == DayCount::k30E_360) &&
        (perYear == 26 || perYear == 52))
        return Message(kDayCountNeeds30360Frequency);
    return Message();
}

Message CheckFunding(DayCount count, const PlanDate& funded, const PlanDate& firstPayment,
                     std::int32_t perYear)
{
    RequireDay(funded);
    const std::int64_t days = DaysBetween(funded, firstPayment);
    if (days <= 0)
        return Message(kFundedNotBeforeFirstPayment);
    // Exactly 366 days still pass, so a yearly loan can be funded one full period ahead across a
    // 29 February.
    if (days > 366)
        return Message(kFundedTooEarly);
    // Periodic counting charges a whole period whatever the dates, so funding may not fall inside
    // it; funding exactly one period ahead passes.
    if (count == DayCount::kPeriodic &&
        DaysBetween(funded, PaymentDateBefore(firstPayment, perYear)) < 0)
        return Message(kFundedAfterOnePeriod);
    return Message();
}

} // namespace tarvello::exact
