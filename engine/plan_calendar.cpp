/*
 * Turns payment numbers into calendar dates and back for a loan schedule. Schedules of 26 or 52
 * payments a year are computed on a running day count, the others on a month count, so that months
 * of different length cause no drift. DateOfPeriod is the core: both searches at the end probe it
 * by bisection, which works because its dates never go backwards as the period grows. Day 0 marks
 * a month without a day, and each function gives it its own meaning. Nothing here keeps state
 * between calls.
 */
#include "plan_calendar.h"

#include <algorithm>

namespace tarvello {

namespace {

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day)
{
    // Counts years from March, so that the leap day is the last day of a year and shifts no month
    // after it. January and February thus belong to the year before: 1970-01-01 is handled as year
    // 1969, day 306.
    year -= month <= 2;
    // Division truncates toward zero, so negative years are moved down by 399 first to land in the
    // right 400-year era.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 gives the days before month m: 0, 31, 61, 92 and so
    // on, without a table.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    return era * 146097 + dayOfEra - 719468;
}

PlanDate CivilFromDays(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on an era's final day:
    // 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2);
    return PlanDate{static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
                    static_cast<std::int32_t>(day)};
}

} // namespace

bool IsLeapYear(std::int64_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t DaysInMonth(std::int64_t year, std::int32_t month)
{
    static constexpr std::int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table directly.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Needs a real day: day 0 would come out as the last day of the month before.
std::int64_t DayNumber(const PlanDate& date)
{
    return DaysFromCivil(date.year, date.month, date.day);
}

PlanDate DateOfDayNumber(std::int64_t days)
{
    return CivilFromDays(days);
}

bool IsValidPlanDate(const PlanDate& date)
{
    if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12)
        return false;
    // DaysInMonth is reached only once the month is known to be in range.
    return date.day == 0 || (date.day >= 1 && date.day <= DaysInMonth(date.year, date.month));
}

bool PaysByDays(std::int32_t perYear) { return perYear == 26 || perYear == 52; }

// The first period whose payment falls in `year` or later (1 when the start does).
std::int64_t FirstPeriodOfYear(const PlanDate& start, std::int32_t perYear, std::int64_t year)
{
    if (PaysByDays(perYear)) {
        const std::int64_t from =
            DaysFromCivil(start.year, start.month, start.day == 0 ? 1 : start.day);
        const std::int64_t days = DaysFromCivil(year, 1, 1) - from;
        const std::int64_t step = perYear == 26 ? 14 : 7;
        // Rounds up to whole steps, then adds 1 because period 1 is the start. From 2024-01-01
        // every 14 days, 2025 begins 366 days on: 27 steps, so period 28, on 2025-01-13.
        return days <= 0 ? 1 : (days + step - 1) / step + 1;
    }
    // Months from the start's month to January of the year; the day plays no part, since a payment
    // never leaves its month.
    const std::int64_t months = (year - start.year) * 12 - (start.month - 1);
    if (months <= 0)
        return 1;
    if (perYear == 24)
        return 2 * months + 1;
    // Needs a perYear that divides 12. Quarterly from March 2024, January 2025 is 10 months on: 4
    // steps, so period 5, in March 2025.
    const std::int64_t monthsApart = 12 / perYear;
    return (months + monthsApart - 1) / monthsApart + 1;
}

PlanDate DateOfPeriod(const PlanDate& start, std::int32_t perYear, std::int32_t period)
{
    // Outside its domain (a month that does not exist, a period before the first) the
    // start itself, so that no table is read out of bounds.
    if (start.month < 1 || start.month > 12)
        return start;
    const std::int64_t k = std::max<std::int64_t>(period, 1) - 1;
    if (PaysByDays(perYear)) {
        const std::int64_t from =
            DaysFromCivil(start.year, start.month, start.day == 0 ? 1 : start.day);
        return CivilFromDays(from + k * (perYear == 26 ? 14 : 7));
    }
    if (perYear <= 0)
        return start;
    // At 24 a year, periods 1 and 2 share the first month, 3 and 4 the next.
    const std::int64_t monthsOn = perYear == 24 ? k / 2 : k * 12 / perYear;
    const std::int64_t months = std::int64_t{start.month} - 1 + monthsOn;
    const std::int64_t year = start.year + months / 12;
    const auto month = static_cast<std::int32_t>(months % 12 + 1);
    // Starts from the original day each time, not from the previous payment's, so a start on the
    // 31st pays on 29 February 2024 and on the 31st again in March.
    std::int32_t day = start.day;
    if (day != 0) {
        if (perYear == 24 && k % 2 == 1)
            day += 15;
        // The cap comes after the 15 days are added: a start on 20 January puts the second payment
        // on day 35, which becomes the 31st.
        day = std::min(day, DaysInMonth(year, month));
    }
    return PlanDate{static_cast<std::int32_t>(year), month, day};
}

std::optional<PlanDate> ParsePlanDate(std::string_view text)
{
    // The length test comes first, because the fixed positions read below depend on it.
    if (text.size() != 7 && text.size() != 10)
        return std::nullopt;
    auto digits = [&text](std::size_t from, std::size_t count, std::int32_t& value) {
        value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            value = value * 10 + (text[i] - '0');
        }
        return true;
    };
    PlanDate date;
    if (text[4] != '-' || !digits(0, 4, date.year) || !digits(5, 2, date.month))
        return std::nullopt;
    // A typed day 00 is refused, since day 0 stands for a month without a day.
    if (text.size() == 10 && (text[7] != '-' || !digits(8, 2, date.day) || date.day == 0))
        return std::nullopt;
    if (!IsValidPlanDate(date))
        return std::nullopt;
    return date;
}

// Adds no terminating zero; the caller uses the returned end. Ten year digits and two groups of a
// hyphen and two digits fill the 16 bytes exactly.
char* WritePlanDate(char* out, const PlanDate& date)
{
    // The year with at least four digits; later years with all of theirs.
    char digits[12];
    std::int32_t count = 0;
    for (std::int64_t year = date.year < 0 ? 0 : date.year; year > 0 || count < 4; year /= 10)
        digits[count++] = static_cast<char>('0' + year % 10);
    while (count > 0)
        *out++ = digits[--count];
    auto two = [&out](std::int32_t value) {
        *out++ = '-';
        *out++ = static_cast<char>('0' + value / 10);
        *out++ = static_cast<char>('0' + value % 10);
    };
    two(date.month);
    if (date.day != 0)
        two(date.day);
    return out;
}

std::string FormatPlanDate(const PlanDate& date)
{
    char text[kLongestPlanDate];
    return std::string(text, WritePlanDate(text, date));
}

namespace {

// Whether a payment on `date` (day 0: some day of its month) is made by `target` (day
// 0: by the end of its month).
bool MadeBy(const PlanDate& date, const PlanDate& target)
{
    if (date.year != target.year)
        return date.year < target.year;
    if (date.month != target.month)
        return date.month < target.month;
    return date.day == 0 || target.day == 0 || date.day <= target.day;
}

// Day 0 sorts ahead of every real day of its month. A payment dated only March therefore comes
// before 15 March here, while MadeBy counts it as made by then.
bool Before(const PlanDate& a, const PlanDate& b)
{
    if (a.year != b.year)
        return a.year < b.year;
    if (a.month != b.month)
        return a.month < b.month;
    return a.day < b.day;
}

} // namespace

std::int32_t PaymentsMadeBy(const PlanDate& start, std::int32_t perYear, std::int32_t periods,
                            const PlanDate& date)
{
    // Payment dates only move forward: the last one made by the date is found by
    // halving.
    std::int32_t low = 0, high = std::max(periods, 0);
    while (low < high) {
        // Rounds up, so that low = middle always advances; rounding down would loop forever once
        // high is low + 1. It also keeps period 0, which means no payment made, from being probed.
        const std::int32_t middle = low + (high - low + 1) / 2;
        if (MadeBy(DateOfPeriod(start, perYear, middle), date))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

std::int32_t PaymentOnOrAfter(const PlanDate& start, std::int32_t perYear, const PlanDate& date)
{
    if (perYear <= 0)
        return 0;
    const std::int64_t years = 9999 - std::int64_t{start.year} + 1;
    std::int32_t low = 1;
    // The product is formed in 64 bits and clamped before it is narrowed; the lower limit of 1
    // keeps high from falling below low.
    auto high = static_cast<std::int32_t>(std::clamp<std::int64_t>(years * perYear, 1, 1 << 30));
    const auto dateOf = [&](std::int32_t period) {
        PlanDate d = DateOfPeriod(start, perYear, period);
        if (date.day == 0)
            d.day = 0;  // a month: compared by month
        return d;
    };
    // The bisection assumes that high is not before the date. Without this test it would end on
    // high even when that payment comes too early.
    if (Before(dateOf(high), date))
        return 0;
    while (low < high) {
        // Rounds down, so middle stays below high and both branches shrink the range.
        const std::int32_t middle = low + (high - low) / 2;
        if (Before(dateOf(middle), date))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace tarvello
