#include "entry_check.h"

#include "loan_plan.h"
#include "mortgage.h"

namespace tarvello {

const char* CheckReasonMessage(CheckReason reason)
{
    switch (reason) {
    case CheckReason::None:
    case CheckReason::NotANumber:
    case CheckReason::BeyondNumberRange: return "";
    case CheckReason::InvalidPrincipal: return kInvalidPrincipal;
    case CheckReason::InvalidRate: return kInvalidRate;
    case CheckReason::InvalidTerm: return kInvalidTerm;
    case CheckReason::InvalidPerMonth: return kInvalidPerMonth;
    case CheckReason::InvalidPaymentsPerYear: return kInvalidPaymentsPerYear;
    case CheckReason::InvalidCompounding: return kInvalidCompounding;
    case CheckReason::RateChangePeriodOutOfRange:
    case CheckReason::RateChangeTwice: return kInvalidRateChangePeriod;
    case CheckReason::PeriodDateNeedsStart: return kPeriodDateNeedsStart;
    case CheckReason::RateChangeRateOutOfRange: return kInvalidRateChangeRate;
    case CheckReason::InterestOnlyOutOfRange:
    case CheckReason::InterestOnlyNotFewer: return kInvalidInterestOnly;
    case CheckReason::TermMonthsOutOfRange:
    case CheckReason::TermMonthsBeyondLoan: return kInvalidTermMonths;
    case CheckReason::ExtraOutOfRange: return kInvalidExtraPayment;
    case CheckReason::ExtraFromOutOfRange: return kInvalidExtraFrom;
    case CheckReason::ExtraUntilBeforeFrom: return kInvalidExtraUntil;
    case CheckReason::LumpPeriodOutOfRange: return kInvalidLumpPeriod;
    case CheckReason::LumpAmountOutOfRange: return kInvalidLumpAmount;
    case CheckReason::InvalidStartDate: return kInvalidStartDate;
    case CheckReason::StartDateDoesNotExist: return kStartDateDoesNotExist;
    case CheckReason::AmountsTooLarge: return kPlanAmountsTooLarge;
    case CheckReason::AcceleratedNeedsWeeks: return kInvalidAccelerated;
    case CheckReason::AcceleratedWithRecast: return kAcceleratedWithRecast;
    case CheckReason::AcceleratedWithInterestOnly: return kAcceleratedWithInterestOnly;
    case CheckReason::AcceleratedWithRateChange: return kAcceleratedWithRateChange;
    case CheckReason::StartNeedsDay: return kStartNeedsDay;
    case CheckReason::StartDayTwiceMonthly: return kStartDayTwiceMonthly;
    case CheckReason::PlanTooLong: return kPlanTooLong;
    case CheckReason::PlanTooLarge: return kPlanTooLarge;
    case CheckReason::BalanceTooLarge: return kPlanBalanceTooLarge;
    }
    return "";
}

} // namespace tarvello
