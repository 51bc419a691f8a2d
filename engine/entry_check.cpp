/*
 * Turns the reason code of a failed check into the fixed text the user reads, through one switch
 * that allocates nothing and keeps no state. Several reasons share a text, so the mapping cannot
 * be run backwards: code that has to tell failures apart must keep the CheckReason beside the
 * message.
 */
#include "entry_check.h"

#include "day_count.h"
#include "loan_plan.h"
#include "mortgage.h"

namespace tarvello {

const char* CheckReasonMessage(CheckReason reason)
{
    // The switch has no default label, so a compiler that warns about unhandled enumerators can
    // point here when a CheckReason is added without its text.
    switch (reason) {
    // An empty text does not mean the check passed, since NotANumber and BeyondNumberRange are
    // failures as well; EntryCheck::Passed() therefore tests the reason and not the message.
    case CheckReason::None:
    case CheckReason::NotANumber:
    case CheckReason::BeyondNumberRange: return "";
    case CheckReason::InvalidPrincipal: return kInvalidPrincipal;
    case CheckReason::InvalidRate: return kInvalidRate;
    case CheckReason::InvalidTerm: return kInvalidTerm;
    case CheckReason::InvalidPerMonth: return kInvalidPerMonth;
    case CheckReason::InvalidPaymentsPerYear: return kInvalidPaymentsPerYear;
    case CheckReason::InvalidCompounding: return kInvalidCompounding;
    // Both rate change reasons read the same to the user; only the reason says which rule was
    // broken.
    case CheckReason::RateChangePeriodOutOfRange:
    case CheckReason::RateChangeTwice: return kInvalidRateChangePeriod;
    case CheckReason::PeriodDateNeedsStart: return kPeriodDateNeedsStart;
    case CheckReason::RateChangeRateOutOfRange: return kInvalidRateChangeRate;
    // One reason is the option's own range, the other its limit against the loan, and one text has
    // to fit both. The term months below follow the same pattern.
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
    case CheckReason::InvalidRounding: return kInvalidRounding;
    case CheckReason::InvalidPaymentRounding: return kInvalidPaymentRounding;
    case CheckReason::InvalidDayCount: return kInvalidDayCount;
    case CheckReason::InvalidFundedDate: return kInvalidFundedDate;
    case CheckReason::FundedDateDoesNotExist: return kFundedDateDoesNotExist;
    case CheckReason::InvalidMethod: return kInvalidMethod;
    case CheckReason::InitialRepaymentOutOfRange: return kInvalidInitialRepayment;
    case CheckReason::NeedsExactRounding: return kNeedsExactRounding;
    case CheckReason::DayCountNeedsDay: return kDayCountNeedsDay;
    case CheckReason::DayCountWithCompounding: return kDayCountWithCompounding;
    // The texts qualified with exact:: are declared in day_count.h beside CheckDayCount and
    // CheckFunding, so rewording one there changes it here too.
    case CheckReason::DayCountFrequency: return exact::kDayCountNeeds30360Frequency;
    case CheckReason::FundedNeedsDay: return kFundedNeedsDay;
    case CheckReason::FundedNotBeforeFirstPayment: return exact::kFundedNotBeforeFirstPayment;
    case CheckReason::FundedTooEarly: return exact::kFundedTooEarly;
    case CheckReason::FundedAfterOnePeriod: return exact::kFundedAfterOnePeriod;
    // The shared text must stay true for all three combinations; a new one that it does not cover
    // needs its own constant.
    case CheckReason::EqualPrincipalWithAccelerated:
    case CheckReason::EqualPrincipalWithKeepPayment:
    case CheckReason::EqualPrincipalWithRecast: return kEqualPrincipalWith;
    case CheckReason::InitialRepaymentWithAccelerated:
    case CheckReason::InitialRepaymentWithEqualPrincipal:
    case CheckReason::InitialRepaymentWithRecast: return kInitialRepaymentWith;
    }
    // Reached only by a value that matches no enumerator, such as 200 cast to CheckReason, which
    // the std::uint8_t base can hold. Without this return such a value would run off the end of
    // the function, which is undefined behaviour.
    return "";
}

} // namespace tarvello
