// A period of the loan planner's schedule under an exact rounding rule: whole cents in
// 64-bit integers, rates as exact decimals, each rounding of an exact rational by the
// rule (schedule_stepper.h lists the steps; they are the report rule's, on these
// numbers).

#include <cstdint>
#include <optional>

#include "exact_payment.h"
#include "schedule_stepper.h"

namespace tarvello::schedule {

namespace {

using exact::ExactRate;

// An amount of whole cents (a double that came from cents) as its cents.
Cents CentsOf(double amount)
{
    return ToCents(amount);
}

double AmountOf(Cents cents)
{
    return static_cast<double>(cents) / 100;
}

ExactRate RateOf(const LoanPlanInputs& inputs, double rate, std::int32_t perYear)
{
    return exact::RateAtCompounding(exact::ExactRateOfDouble(rate), inputs.compounding,
                                    perYear);
}

// The annuity payment, refusing a periodic rate of -100 % or less as the report rule's
// arithmetic does: a division by zero at -100 %, an invalid operation below.
Cents Annuity(Cents balance, ExactRate rate, std::int32_t periods, std::int32_t perYear,
              exact::RoundingRule rule, exact::PaymentRounding up)
{
    const std::int64_t least = -100 * std::int64_t{perYear} * exact::kRateUnitsPerPercent;
    if (rate.units <= least)
        throw ArithmeticFailure(rate.units == least ? ArithmeticKind::DivisionByZero
                                                    : ArithmeticKind::InvalidOperation);
    return exact::AnnuityPayment(balance, rate, periods, perYear, rule, up);
}

} // namespace

std::optional<PlanDate> FundingDate(const LoanPlanInputs& inputs)
{
    if (inputs.funded)
        return inputs.funded;
    if (!inputs.start || inputs.start->day == 0)
        return std::nullopt;
    return exact::PaymentDateBefore(*inputs.start, inputs.perYear);
}

Cents ExactFirstPayment(const LoanPlanInputs& inputs)
{
    const std::int32_t periods = PlanPeriods(inputs);
    const Cents principal = CentsOf(inputs.principal);
    const exact::RoundingRule rule = inputs.rounding;
    const exact::PaymentRounding up = inputs.paymentRounding;
    const ExactRate rate = RateOf(inputs, inputs.rate, inputs.perYear);
    if (inputs.method == PlanMethod::EqualPrincipal)
        return exact::EqualPrincipalPart(principal, periods - inputs.interestOnly, rule, up);
    if (inputs.initialRepayment > 0)
        return exact::InitialRepaymentPayment(
            principal, rate, exact::ExactRateOfDouble(inputs.initialRepayment), inputs.perYear,
            rule, up);
    if (inputs.accelerated) {
        const Cents monthly = Annuity(
            principal, RateOf(inputs, inputs.rate, 12), inputs.months, 12, rule, up);
        return exact::AcceleratedPayment(monthly, inputs.perYear, rule, up);
    }
    return Annuity(principal, rate, periods - inputs.interestOnly, inputs.perYear,
                                 rule, up);
}

exact::Fraction Stepper::YearFraction(std::int32_t period) const
{
    if (inputs_.dayCount == exact::DayCount::kPeriodic)
        return exact::Fraction{1, perYear_};
    // The checks give a day count a start with its day.
    const PlanDate to = DateOfPeriod(*inputs_.start, perYear_, period);
    if (period == 1)
        return exact::FirstPeriodYearFraction(inputs_.dayCount, *FundingDate(inputs_), to,
                                              perYear_);
    return exact::PeriodYearFraction(inputs_.dayCount,
                                     DateOfPeriod(*inputs_.start, perYear_, period - 1), to,
                                     perYear_);
}

bool Stepper::StepExact(PlanRow& row)
{
    PlanState& s = state_;
    const std::int32_t period = ++s.period;
    const exact::RoundingRule rule = inputs_.rounding;
    const exact::PaymentRounding up = inputs_.paymentRounding;
    const bool equalPrincipal = inputs_.method == PlanMethod::EqualPrincipal;
    // A payment fixed by the contract (the initial repayment rate) stays, as one kept.
    const bool keep = keepPayment_ || inputs_.initialRepayment > 0;

    auto change = static_cast<std::size_t>(s.nextRateChange);
    if (change < lists_.rateChanges.size() && lists_.rateChanges[change].period == period) {
        s.rateUnits = RateOf(inputs_, lists_.rateChanges[change].rate, perYear_).units;
        // An equal-principal loan keeps its principal part.
        if (!keep && !equalPrincipal && period > interestOnly_)
            s.paymentCents = Annuity(s.balanceCents, ExactRate{s.rateUnits},
                                                   periods_ - period + 1, perYear_, rule, up);
        s.nextRateChange = static_cast<std::int32_t>(change + 1);
    }
    if (interestOnly_ > 0 && period == interestOnly_ + 1) {
        // Repayment starts with the balance as extras and lump sums have left it.
        if (equalPrincipal)
            s.paymentCents =
                exact::EqualPrincipalPart(s.balanceCents, periods_ - interestOnly_, rule, up);
        else if (!keep)
            s.paymentCents = Annuity(s.balanceCents, ExactRate{s.rateUnits},
                                                   periods_ - interestOnly_, perYear_, rule, up);
    }

    const Cents interest =
        exact::PeriodInterest(s.balanceCents, ExactRate{s.rateUnits}, YearFraction(period), rule);
    Cents due = s.paymentCents;
    if (period <= interestOnly_)
        due = interest;
    else if (equalPrincipal)
        due = s.paymentCents + interest;

    auto lump = static_cast<std::size_t>(s.nextLump);
    bool lumpHere = false;
    Cents payment;
    if (period == periods_) {
        // The last period repays whatever is still owed, with no extra.
        payment = s.balanceCents + interest;
    } else {
        Cents extra = period >= extraFrom_ && period <= extraUntil_ ? CentsOf(extra_) : 0;
        for (; lump < lists_.lumps.size() && lists_.lumps[lump].period == period; ++lump) {
            AddCents(extra, CentsOf(lists_.lumps[lump].amount));
            lumpHere = true;
        }
        if (!lists_.yearlyFrom.empty()) {
            const auto residue = static_cast<std::size_t>(period % perYear_);
            for (auto i = static_cast<std::size_t>(lists_.yearlyFrom[residue]);
                 i < static_cast<std::size_t>(lists_.yearlyFrom[residue + 1]); ++i) {
                if (lists_.yearlyLumps[i].period <= period) {
                    AddCents(extra, CentsOf(lists_.yearlyLumps[i].amount));
                    lumpHere = true;
                }
            }
        }
        payment = due + extra;
    }

    Cents amortized = payment - interest;
    s.balanceCents -= amortized;
    // A payment that overshoots the debt is cut back by the overshoot; this ends the
    // schedule early.
    if (s.balanceCents < 0) {
        payment += s.balanceCents;
        amortized += s.balanceCents;
        s.balanceCents = 0;
    }
    const Cents shownExtra = period != periods_ && payment > due ? payment - due : 0;
    due_ = AmountOf(due);
    uncovered_ = period != periods_ && due < interest;

    cents_ = RowCents{payment, shownExtra, interest, amortized};
    s.balance = AmountOf(s.balanceCents);
    row.payment = AmountOf(payment);
    row.extra = AmountOf(shownExtra);
    row.interest = AmountOf(interest);
    row.principal = AmountOf(amortized);
    row.balance = s.balance;

    while (lump < lists_.lumps.size() && lists_.lumps[lump].period == period)
        ++lump;
    s.nextLump = static_cast<std::int32_t>(lump);
    const bool last = period == periods_ || s.balanceCents == 0;
    // The term stays; the payment is worked out afresh for the periods left.
    if (!last && recast_ && lumpHere)
        s.paymentCents = Annuity(s.balanceCents, ExactRate{s.rateUnits},
                                               periods_ - period, perYear_, rule, up);
    s.regularPayment = AmountOf(s.paymentCents);
    return last;
}

} // namespace tarvello::schedule
