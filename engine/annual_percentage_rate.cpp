#include "annual_percentage_rate.h"

#include <cmath>
#include <stdexcept>

#include "checked_arithmetic.h"
#include "day_count.h"
#include "failures.h"

namespace tarvello::exact {

namespace {

bool DayBased(std::int32_t perYear) { return perYear == 26 || perYear == 52; }

// The payment date `periods` unit periods before the first payment, by the plan's rule.
PlanDate PeriodsBefore(const PlanDate& first, std::int32_t perYear, std::int32_t periods)
{
    if (DayBased(perYear))
        return DateOfDayNumber(DayNumber(first) - std::int64_t{periods} * (perYear == 26 ? 14 : 7));
    if (perYear == 24)
        return periods % 2 == 1 ? MonthsBefore(first, first.day + 15, (periods + 1) / 2)
                                : MonthsBefore(first, first.day, periods / 2);
    return MonthsBefore(first, first.day, periods * (12 / perYear));
}

std::int32_t UnitDays(std::int32_t perYear)
{
    switch (perYear) {
    case 1: return 365;
    case 2: return 180;
    case 4: return 90;
    case 12: return 30;
    case 24: return 15;
    case 26: return 14;
    case 52: return 7;
    default: throw std::invalid_argument("payments a year the planner does not offer");
    }
}

// Whether a 29 February lies in [from, from + days).
bool HoldsLeapDay(const PlanDate& from, std::int64_t days)
{
    const std::int64_t start = DayNumber(from);
    for (std::int32_t year = from.year; year <= from.year + 1; ++year) {
        if (!IsLeapYear(year))
            continue;
        const std::int64_t leapDay = DayNumber(PlanDate{year, 2, 29});
        if (leapDay >= start && leapDay < start + days)
            return true;
    }
    return false;
}

Extended RestInYears(const PlanDate& from, std::int64_t days)
{
    return static_cast<Extended>(days) / (HoldsLeapDay(from, days) ? 366 : 365);
}

// The times of the payments: period k of class c = (k − 1) % cycle falls at
// base[c] + j × step with j = (k − 1) / cycle.
struct Timeline {
    std::int32_t cycle = 1;
    Extended base[2] = {1, 0};
    Extended step = 1;
};

// Σ amount × (1 + rate)^−t over the payments, with ln(1 + rate) given. Within a run of
// equal amounts the sum is geometric; between runs a class's discount factor moves on by
// one multiplication for the next period. The factors are at most 1 and the amounts
// below 2^63, so nothing here can overflow.
Extended PresentValue(const std::vector<PaymentRun>& runs, const Timeline& line, Extended logGrowth)
{
    const Extended stepLog = line.step * logGrowth;
    const Extended perStep = fp::Exp(-stepLog);
    const Extended stepDenominator = fp::Expm1(-stepLog);
    Extended factor[2] = {fp::Exp(-line.base[0] * logGrowth), fp::Exp(-line.base[1] * logGrowth)};
    std::int64_t nextJ[2] = {0, 0};
    Extended sum = 0;
    for (const PaymentRun& run : runs) {
        for (std::int32_t c = 0; c < line.cycle; ++c) {
            // The j of the run's first and last payment of class c.
            const std::int64_t first = run.firstPeriod - 1;
            const std::int64_t last = first + run.count - 1;
            std::int64_t j0 = first, j1 = last;
            if (line.cycle != 1) {
                j0 = first % line.cycle <= c ? first / line.cycle : first / line.cycle + 1;
                j1 = last % line.cycle >= c ? last / line.cycle : last / line.cycle - 1;
            }
            if (j1 < j0)
                continue;
            const std::int64_t gap = j0 - nextJ[c];
            if (gap == 1)
                factor[c] *= perStep;
            else if (gap != 0)
                factor[c] *= fp::Exp(-static_cast<Extended>(gap) * stepLog);
            const std::int64_t n = j1 - j0 + 1;
            const auto amount = static_cast<Extended>(run.amount);
            if (n == 1) {
                sum += amount * factor[c];
                factor[c] *= perStep;
            } else {
                const Extended runLog = static_cast<Extended>(n) * stepLog;
                const Extended geometric =
                    logGrowth == 0 ? static_cast<Extended>(n) : fp::Expm1(-runLog) / stepDenominator;
                sum += amount * factor[c] * geometric;
                factor[c] *= fp::Exp(-runLog);
            }
            nextJ[c] = j1 + 1;
        }
    }
    return sum;
}

// The root in [0, highest] of PV(x) = financed, PV decreasing, bracketed until the
// interval is below 1e-12: the Illinois method (false position that halves the value
// kept at an end that stays twice), with a halving step whenever three steps have not
// halved the interval, so it never takes many more steps than bisection and mostly
// takes a handful.
template <typename Value>
Extended Root(const CreditCost& cost, Extended highest, const Value& presentValue)
{
    if (cost.financed <= 0)
        throw std::invalid_argument("an annual percentage rate needs an amount financed");
    Cents total = 0;
    for (const PaymentRun& run : cost.payments) {
        Cents part;
        if (__builtin_mul_overflow(run.amount, Cents{run.count}, &part) ||
            __builtin_add_overflow(total, part, &total))
            throw ArithmeticFailure(ArithmeticKind::Overflow);
    }
    if (total < cost.financed)
        throw Failure(kNoAnnualPercentageRate);
    if (total == cost.financed)
        return 0;
    const auto financed = static_cast<Extended>(cost.financed);
    Extended low = 0, high = highest;
    Extended lowExcess = static_cast<Extended>(total) - financed;  // PV(0) - financed > 0
    Extended highExcess = presentValue(high) - financed;
    if (highExcess > 0)
        throw Failure(kAnnualPercentageRateTooHigh);
    int keptSide = 0;
    Extended widthBefore = high - low;
    for (int step = 1; high - low >= 1e-12L; ++step) {
        Extended x = step % 3 == 0 && high - low > widthBefore / 2
                         ? low + (high - low) / 2
                         : (low * highExcess - high * lowExcess) / (highExcess - lowExcess);
        if (step % 3 == 0)
            widthBefore = high - low;
        if (!(x > low && x < high))
            x = low + (high - low) / 2;
        if (!(x > low && x < high))
            break;  // no number of the format lies between them
        const Extended excess = presentValue(x) - financed;
        if (excess == 0)
            return x;
        if (excess > 0) {
            low = x;
            lowExcess = excess;
            if (keptSide > 0)
                highExcess /= 2;
            keptSide = 1;
        } else {
            high = x;
            highExcess = excess;
            if (keptSide < 0)
                lowExcess /= 2;
            keptSide = -1;
        }
    }
    return low + (high - low) / 2;
}

} // namespace

void AddPayment(std::vector<PaymentRun>& runs, std::int32_t period, Cents amount)
{
    if (!runs.empty()) {
        PaymentRun& last = runs.back();
        if (last.amount == amount && last.firstPeriod + last.count == period) {
            ++last.count;
            return;
        }
    }
    runs.push_back(PaymentRun{period, 1, amount});
}

UnitPeriods CountUnitPeriods(const PlanDate& funded, const PlanDate& firstPayment,
                             std::int32_t perYear)
{
    UnitPeriods result;
    result.unitDays = UnitDays(perYear);
    if (DayNumber(funded) >= DayNumber(firstPayment))
        throw std::invalid_argument("the money is paid out before the first payment");
    while (DayNumber(PeriodsBefore(firstPayment, perYear, result.whole + 1)) >= DayNumber(funded))
        ++result.whole;
    result.restDays = DaysBetween(funded, PeriodsBefore(firstPayment, perYear, result.whole));
    return result;
}

Extended YearsFromFunding(const PlanDate& funded, const PlanDate& payment,
                          std::int32_t nominalDay, std::int32_t perYear)
{
    FloatingPointScope scope;
    if (DayBased(perYear)) {
        const std::int64_t days = DaysBetween(funded, payment);
        return static_cast<Extended>(days / 7) / 52 + RestInYears(funded, days % 7);
    }
    std::int32_t months = 0;
    while (DayNumber(MonthsBefore(payment, nominalDay, months + 1)) >= DayNumber(funded))
        ++months;
    return static_cast<Extended>(months) / 12 +
           RestInYears(funded, DaysBetween(funded, MonthsBefore(payment, nominalDay, months)));
}

Extended AnnualPercentageRate(const CreditCost& cost)
{
    FloatingPointScope scope;
    Timeline line;
    Extended f = 0;
    if (cost.funded && cost.firstPayment) {
        const UnitPeriods unit = CountUnitPeriods(*cost.funded, *cost.firstPayment, cost.perYear);
        line.base[0] = unit.whole;
        f = static_cast<Extended>(unit.restDays) / unit.unitDays;
    }
    const Extended periodic = Root(cost, fp::Div(10, cost.perYear), [&](Extended i) {
        return PresentValue(cost.payments, line, fp::Log1p(i)) / (1 + f * i);
    });
    return periodic * cost.perYear * 100;
}

Extended AnnualPercentageRateOfCharge(const CreditCost& cost)
{
    FloatingPointScope scope;
    Timeline line;
    line.step = fp::Div(1, cost.perYear);
    line.base[0] = line.step;
    const std::optional<PlanDate>& first = cost.firstPayment;
    if (first && first->day != 0) {
        const PlanDate funded = cost.funded ? *cost.funded : PaymentDateBefore(*first, cost.perYear);
        line.base[0] = YearsFromFunding(funded, *first, first->day, cost.perYear);
        if (cost.perYear == 24) {
            // Payments on day D and on day D + 15 count their months apart.
            line.cycle = 2;
            line.step = fp::Div(1, 12);
            line.base[1] = YearsFromFunding(funded, DateOfPeriod(*first, 24, 2), first->day + 15, 24);
        }
    }
    return 100 * Root(cost, 10, [&](Extended x) {
               return PresentValue(cost.payments, line, fp::Log1p(x));
           });
}

} // namespace tarvello::exact
