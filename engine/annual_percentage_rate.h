#pragma once
// The true cost of a loan as one rate: the US annual percentage rate (the actuarial
// method) and the EU annual percentage rate of charge. Both are the rate at which the
// payments, discounted to the day the money is paid out, equal the amount financed
// (the cash the borrower receives: the principal less fees paid at the start and the
// interest at funding).
//
//   APR:  A = Σ Pk / ((1 + f·i)(1 + i)^tk), APR = i × P × 100. The unit period is the
//         payment period; without a funding date f = 0 and tk = k. With one, whole unit
//         periods are counted back from the first payment date while the date reached is
//         not before the funding date (by the plan's date rule); t1 is their number, tk =
//         t1 + k − 1, and f the days left over 30 (month), 15 (half month), 7 or 14
//         (week, fortnight), 90 (quarter), 180 (half year) or 365 (year).
//   APRC: A = Σ Pk (1 + X)^−tk, APRC = X × 100, tk in years from the funding date (or
//         one period before the first payment): whole months counted back from the
//         payment date over 12, plus the days left over 365 (366 when they include a
//         29 February); with 26 or 52 payments a year whole weeks over 52 instead of
//         months. Without dates tk = k / P.
//
// Each root is bracketed in the extended format (false position with safeguards) until
// the interval is below 1e-12 of the rate; the figure is shown half-up to four decimals (FormatFixed(rate, 4, ...)).

#include <cstdint>
#include <optional>
#include <vector>

#include "exact_cents.h"
#include "floating_point.h"
#include "loan_plan.h"
#include "translatable.h"

namespace tarvello::exact {

inline constexpr const char* kNoAnnualPercentageRate = TARVELLO_TRANSLATE_NOOP(
    "Messages", "The payments do not repay the amount financed: no annual percentage rate");
inline constexpr const char* kAnnualPercentageRateTooHigh = TARVELLO_TRANSLATE_NOOP(
    "Messages", "The annual percentage rate lies beyond 1000 % a year");

// `count` payments of `amount` each, in periods firstPeriod, firstPeriod + 1, ...
struct PaymentRun {
    std::int32_t firstPeriod = 1;
    std::int32_t count = 1;
    Cents amount = 0;
};

// Appends the payment of a period (periods in ascending order) to the runs, extending
// the last run when it is the next period with the same amount. A plan of a million
// equal payments is then a handful of runs.
void AddPayment(std::vector<PaymentRun>& runs, std::int32_t period, Cents amount);

struct CreditCost {
    Cents financed = 0;                    // above 0
    std::vector<PaymentRun> payments;      // ascending periods, amounts of 0 or more
    std::int32_t perYear = 12;             // one of kPlanPaymentsPerYear
    std::optional<PlanDate> firstPayment;  // with its day; without it there are no dates
    std::optional<PlanDate> funded;        // before the first payment (CheckFunding)
};

// The APR's whole unit periods back from the first payment to the funding date and the
// days left over: f = restDays / unitDays.
struct UnitPeriods {
    std::int32_t whole = 0;
    std::int64_t restDays = 0;
    std::int32_t unitDays = 30;
};
UnitPeriods CountUnitPeriods(const PlanDate& funded, const PlanDate& firstPayment,
                             std::int32_t perYear);

// The APRC's time of a payment in years from the funding date; nominalDay is the day of
// the month the plan's rule puts the payment on (D, or D + 15 for the second payment of
// a month with 24 a year), before shortening to a month's last day.
Extended YearsFromFunding(const PlanDate& funded, const PlanDate& payment,
                          std::int32_t nominalDay, std::int32_t perYear);

// The rates in percent a year. Open a FloatingPointScope. Throw Failure
// kNoAnnualPercentageRate when the payments add up to less than the amount financed, and
// kAnnualPercentageRateTooHigh when the root lies beyond 1000 % a year; 0 when they add
// up to it exactly. std::invalid_argument for an amount financed of 0 or less.
Extended AnnualPercentageRate(const CreditCost& cost);
Extended AnnualPercentageRateOfCharge(const CreditCost& cost);

} // namespace tarvello::exact
