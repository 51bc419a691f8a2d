#pragma once
// Plain calendar arithmetic on PlanDate (proleptic Gregorian calendar): a date as a day
// number and back, the days of a month, and the ISO text. The statement reader checks
// and sorts dates with it, and the reconcile search counts funding days back from the
// first payment.

#include <cstdint>
#include <cstdio>
#include <string>

#include "loan_plan.h"

namespace tarvello::civil_days {

constexpr bool IsLeapYear(std::int32_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr std::int32_t DaysInMonth(std::int32_t year, std::int32_t month)
{
    constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// True for a date with a day that exists (year 1 to 9999).
constexpr bool IsValidDay(const PlanDate& date)
{
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
           date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

// Days since 1970-01-01 (negative before it). The date must have a day.
constexpr std::int64_t DayNumber(const PlanDate& date)
{
    // Years counted from March, so that the leap day is the last day of its year.
    const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t monthFromMarch = (date.month + 9) % 12;
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra =
        yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The date of a day number; the inverse of DayNumber.
constexpr PlanDate DateOfDay(std::int64_t dayNumber)
{
    const std::int64_t shifted = dayNumber + 719468;
    const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const std::int64_t dayOfEra = shifted - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    PlanDate date;
    date.day = static_cast<std::int32_t>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    date.month = static_cast<std::int32_t>(monthFromMarch < 10 ? monthFromMarch + 3
                                                               : monthFromMarch - 9);
    date.year = static_cast<std::int32_t>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

// "YYYY-MM-DD" (or "YYYY-MM" for a date without a day).
inline std::string IsoDateText(const PlanDate& date)
{
    char text[16];
    if (date.day == 0)
        std::snprintf(text, sizeof text, "%04d-%02d", date.year, date.month);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

} // namespace tarvello::civil_days
