#pragma once
// The loan planner's calendar: payment dates, and payments by a date.
//
// Without a start the rows have no dates. With a start month (YYYY-MM), period k falls
// in the month start + (k - 1) x 12 / P for P = 1, 2, 4, 12, and both periods of a
// month share it for P = 24. With a start date (YYYY-MM-DD) of day D: for P = 1, 2, 4,
// 12 the day D of that month, or the month's last day when it has fewer; for P = 24 day
// D for the first payment of a month and day D + 15 (or the last day) for the second;
// for P = 26 and 52 every 14 or 7 days from the start.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvello {

// A calendar date. Day 0 means a month without a day (a start given as YYYY-MM).
// Year 1 to 9999 when read.
struct PlanDate {
    std::int32_t year = 0;
    std::int32_t month = 0;  // 1 to 12
    std::int32_t day = 0;    // 0, or 1 to the month's last day

    friend bool operator==(const PlanDate& a, const PlanDate& b)
    {
        return a.year == b.year && a.month == b.month && a.day == b.day;
    }
    friend bool operator!=(const PlanDate& a, const PlanDate& b) { return !(a == b); }
};

// Whether a date exists: year 1 to 9999, month 1 to 12, day 0 (a month) or a day of
// the month.
bool IsValidPlanDate(const PlanDate& date);

// The proleptic Gregorian calendar: leap years, the days of a month, and a date with its
// day as days since 1970-01-01 and back.
bool IsLeapYear(std::int64_t year);
std::int32_t DaysInMonth(std::int64_t year, std::int32_t month);
std::int64_t DayNumber(const PlanDate& date);
PlanDate DateOfDayNumber(std::int64_t days);

// True for payments every two weeks or every week, whose dates go by days.
bool PaysByDays(std::int32_t perYear);

// The date of a period's payment after a start date (the rules above): months for
// perYear 1, 2, 4, 12 and 24 (day kept, or the month's last day), 14 or 7 days for 26
// and 52. Years past 9999 are counted on. For a start month outside 1 to 12 or perYear
// 0 or less, the start itself.
PlanDate DateOfPeriod(const PlanDate& start, std::int32_t perYear, std::int32_t period);

// The first period whose payment falls in `year` or later (1 when the start does).
std::int64_t FirstPeriodOfYear(const PlanDate& start, std::int32_t perYear, std::int64_t year);

// The payments made by `date`, of the first `periods` periods from `start`: those
// whose date is on or before it, a payment in a month without a day (a start YYYY-MM)
// counting as made by any day of its month, and a date YYYY-MM meaning the end of its
// month. 0 when the first payment comes after it.
std::int32_t PaymentsMadeBy(const PlanDate& start, std::int32_t perYear, std::int32_t periods,
                            const PlanDate& date);

// The first payment on or after `date`: its number (1 or more), or 0 when none falls
// before the year 9999 ends. A date YYYY-MM means the month's first payment date: the
// payments are compared by month.
std::int32_t PaymentOnOrAfter(const PlanDate& start, std::int32_t perYear, const PlanDate& date);

// Reads "YYYY-MM" or "YYYY-MM-DD" (a date that exists; year 0001 to 9999). Empty when
// the text is anything else.
std::optional<PlanDate> ParsePlanDate(std::string_view text);

// "YYYY-MM", or "YYYY-MM-DD" when the day is not 0; a year past 9999 with all its
// digits.
std::string FormatPlanDate(const PlanDate& date);

// FormatPlanDate's text written at out, which has room for kLongestPlanDate bytes;
// returns its end.
inline constexpr std::size_t kLongestPlanDate = 16;
char* WritePlanDate(char* out, const PlanDate& date);

} // namespace tarvello
