#pragma once
// Interest by the day: the calendar, the day-count conventions lenders use for the year
// fraction of a period, the funding date (the day the money is paid out, when interest
// starts) and the interest charged at funding for the days before a regular first
// period. Every fraction is an exact rational, so the interest of a period can be
// rounded exactly (exact_payment.h).
//
// Dates follow the planner's rule for payment dates (plan_calendar.h): with P = 1, 2, 4
// or 12 payments a year every 12 / P months on the first payment's day D, or on the
// month's last day when it has fewer; with 24, day D and day D + 15 (or the last day)
// of each month; with 26 and 52 every 14 or 7 days.

#include <cstdint>

#include "exact_cents.h"
#include "failures.h"
#include "message.h"
#include "plan_calendar.h"
#include "translatable.h"

namespace tarvello::exact {

// ---- Calendar (the proleptic Gregorian calendar) -------------------------------------

// The planner's own calendar (plan_calendar.h).
using tarvello::DateOfDayNumber;
using tarvello::DayNumber;
using tarvello::DaysInMonth;
using tarvello::IsLeapYear;
// Calendar days from `from` to `to` (negative when `to` comes first).
std::int64_t DaysBetween(const PlanDate& from, const PlanDate& to);
// `months` months before `date` (months >= 0) on day `nominalDay`, or on that month's last
// day when it has fewer.
PlanDate MonthsBefore(const PlanDate& date, std::int32_t nominalDay, std::int32_t months);

// The payment date one period before the first payment, by the plan's date rule: the
// default funding date. A month earlier on the same day, or that month's last day (3, 6
// or 12 months for 4, 2 and 1 payments a year); with 24, day D + 15 (or the last day)
// of the month before; 14 or 7 days earlier with 26 and 52. The first payment's day is
// D (1 to 15 with 24). Throws std::invalid_argument for a date without a day or a
// payment frequency the planner does not offer.
PlanDate PaymentDateBefore(const PlanDate& firstPayment, std::int32_t perYear);

// ---- Day counts ----------------------------------------------------------------------

enum class DayCount {
    kPeriodic,     // 1 / P a period, whatever the calendar
    k30_360,       // US 30/360 (bond basis)
    k30E_360,      // European 30E/360 (Eurobond basis)
    kActual365,    // days / 365
    kActual360,    // days / 360
    kActualActual  // each day 1/365 or 1/366 by its own calendar year
};

// An exact non-negative fraction.
struct Fraction {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    friend bool operator==(Fraction a, Fraction b)
    {
        return static_cast<__int128>(a.numerator) * b.denominator ==
               static_cast<__int128>(b.numerator) * a.denominator;
    }
};

// 30/360 day counts between two dates: 360 × (Y2 − Y1) + 30 × (M2 − M1) + (D2 − D1), where
// for 30/360 a D1 of 31 or the last day of February becomes 30, and a D2 of 31 becomes 30
// when D1 is then 30; for 30E/360 a 31 on either side becomes 30.
std::int64_t Days30360(DayCount count, const PlanDate& from, const PlanDate& to);

// The year fraction of a period from one payment date to the next (period 2 and on).
// Periodic, 30/360 and 30E/360: 1 / P (each regular month counts 30 days); actual/365 and
// actual/360: days / 365 or / 360; actual/actual: the days of each calendar year over its
// length, as one fraction over 365 × 366.
Fraction PeriodYearFraction(DayCount count, const PlanDate& from, const PlanDate& to,
                            std::int32_t perYear);

// The year fraction of the first period, from the funding date to the first payment. As a
// later period's, except for 30/360 and 30E/360 from a funding date that is not exactly one
// period before (PaymentDateBefore): its 30/360 days over 360. The periodic count stays
// 1 / P: the days before a regular first period are charged at funding.
Fraction FirstPeriodYearFraction(DayCount count, const PlanDate& funded,
                                 const PlanDate& firstPayment, std::int32_t perYear);

// The interest charged at funding with the periodic count and a funding date earlier than
// one period before the first payment: principal × rate / 100 × days / 365 rounded by the
// rule, the days from the funding date to PaymentDateBefore(firstPayment). 0 when there
// are none.
Cents InterestAtFunding(Cents principal, ExactRate rate, const PlanDate& funded,
                        const PlanDate& firstPayment, std::int32_t perYear, RoundingRule rule);

// ---- Checks --------------------------------------------------------------------------

inline constexpr const char* kDayCountNeeds30360Frequency = TARVELLO_TRANSLATE_NOOP(
    "Messages", "30/360 and 30E/360 need 1, 2, 4, 12 or 24 payments a year");
inline constexpr const char* kFundedNotBeforeFirstPayment = TARVELLO_TRANSLATE_NOOP(
    "Messages", "The money should be paid out before the first payment date");
inline constexpr const char* kFundedTooEarly = TARVELLO_TRANSLATE_NOOP(
    "Messages", "The money should be paid out at most 366 days before the first payment date");
inline constexpr const char* kFundedAfterOnePeriod = TARVELLO_TRANSLATE_NOOP(
    "Messages", "With interest by the payment period the money should be paid out at least "
                "one period before the first payment date");

// kDayCountNeeds30360Frequency for 30/360 or 30E/360 with 26 or 52 payments a year, else
// an empty message.
Message CheckDayCount(DayCount count, std::int32_t perYear);

// The first rule a funding date breaks, or an empty message: before the first payment
// and at most 366 days before it; with the periodic count not later than one period
// before it. Dates need their day.
Message CheckFunding(DayCount count, const PlanDate& funded, const PlanDate& firstPayment,
                     std::int32_t perYear);

} // namespace tarvello::exact
