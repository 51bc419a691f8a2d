#pragma once
// The result of checking entries: the first entry that fails, why (a reason code that
// callers decide on) and the message the user reads. The mortgage's check and the
// planner's share this shape; a caller picks its exit status, its own wording or the
// field to mark from the reason, never from the message's text.

#include <cstdint>

#include "message.h"

namespace tarvello {

enum class MessageKind { Information, Error };

// The entries of the mortgage (its four) and of the loan planner (those and its
// options), as checks name them.
enum class PlanField {
    None,
    Principal, Rate, Months, PerMonth,      // the mortgage's four entries
    PerYear, Compounding, Accelerated,
    RateChangePeriod, RateChangeRate, KeepPayment,
    InterestOnly, TermMonths,
    Extra, ExtraFrom, ExtraUntil,
    LumpPeriod, LumpAmount, YearlyLumpPeriod, YearlyLumpAmount,
    Recast, Start,
    Rounding, PaymentRounding, DayCount, Funded, Method, InitialRepayment
};

// Why an entry was refused. Each reason of a rule has one message (CheckReasonMessage);
// the two reasons of a reading failure carry the failure's own message, which quotes
// the text.
enum class CheckReason : std::uint8_t {
    None,
    // Reading: the text is not a number (ConversionFailure), or its number lies beyond
    // the double range (ArithmeticFailure).
    NotANumber,
    BeyondNumberRange,
    // The mortgage's four entries.
    InvalidPrincipal,
    InvalidRate,
    InvalidTerm,
    InvalidPerMonth,
    // The planner's options, each on its own.
    InvalidPaymentsPerYear,
    InvalidCompounding,
    RateChangePeriodOutOfRange,
    RateChangeRateOutOfRange,
    InterestOnlyOutOfRange,
    TermMonthsOutOfRange,
    ExtraOutOfRange,
    ExtraFromOutOfRange,
    LumpPeriodOutOfRange,
    LumpAmountOutOfRange,
    InvalidStartDate,
    StartDateDoesNotExist,
    InvalidRounding,
    InvalidPaymentRounding,
    InvalidDayCount,
    InvalidFundedDate,
    FundedDateDoesNotExist,
    InvalidMethod,
    InitialRepaymentOutOfRange,
    // Rules between options or between an option and the loan.
    RateChangeTwice,
    PeriodDateNeedsStart,
    ExtraUntilBeforeFrom,
    AmountsTooLarge,
    AcceleratedNeedsWeeks,
    AcceleratedWithRecast,
    AcceleratedWithInterestOnly,
    AcceleratedWithRateChange,
    InterestOnlyNotFewer,
    TermMonthsBeyondLoan,
    StartNeedsDay,
    StartDayTwiceMonthly,
    PlanTooLong,
    PlanTooLarge,
    NeedsExactRounding,         // a day count, equal principal, ... with the report rule
    DayCountNeedsDay,
    DayCountWithCompounding,
    DayCountFrequency,
    FundedNeedsDay,
    FundedNotBeforeFirstPayment,
    FundedTooEarly,
    FundedAfterOnePeriod,
    EqualPrincipalWithAccelerated,
    EqualPrincipalWithKeepPayment,
    EqualPrincipalWithRecast,
    InitialRepaymentWithAccelerated,
    InitialRepaymentWithEqualPrincipal,
    InitialRepaymentWithRecast,
    // Met while the schedule is built.
    BalanceTooLarge,
};

// The message of a rule's reason (a marked English text); empty for None and for the
// reading reasons, whose message is the failure's.
const char* CheckReasonMessage(CheckReason reason);

// The first entry that failed. `Field` names the entry (PlanField for the planner's
// and the mortgage's entries).
template <class Field>
struct EntryCheck {
    Field field{};                // Field{} (None) when every entry passed
    std::int32_t row = -1;        // index into the list of a list's field
    Message message;              // empty when field is None
    MessageKind kind = MessageKind::Error;
    CheckReason reason = CheckReason::None;

    bool Passed() const { return reason == CheckReason::None; }
};

} // namespace tarvello
