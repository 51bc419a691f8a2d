#pragma once
// Private to the engine: one period at a time of a repayment schedule. The mortgage
// schedule and the loan planner (its plan, its base schedule and every later reading of
// its rows) all run these steps, so they follow one set of rules. Call inside a
// FloatingPointScope.
//
// Each step is one operation in the extended format, checked, and a value kept between
// steps is stored as a double. Period k = 1, 2, ..., N:
//   1. A rate change at k: the annual rate becomes RateAtFrequency(Rk, C, P) and the
//      periodic rate that / P; unless the payment is kept or k is an interest-only
//      period, the regular payment is worked out afresh for the balance over the
//      N - k + 1 periods left.
//   2. At the first period after the interest-only ones (k = I + 1) the regular
//      payment is worked out for the balance over the N - I periods left.
//   3. The interest is balance × periodic rate / 100 rounded to cents. The payment due
//      is the interest in an interest-only period, else the regular payment. The extra
//      of the period is X when extraFrom <= k <= extraUntil (or no extraUntil), then
//      the one-off lump sums of k in the order given, then the yearly ones of k in the
//      order given, added in the extended format and stored once. The payment is the
//      payment due + that extra, except at period N, which repays balance + interest.
//      A payment that overshoots the debt is cut back and ends the schedule; with
//      recast, a period with a lump sum that leaves a balance works the regular payment
//      out afresh over the N - k periods left.
//   4. The row's extra is payment - payment due when above 0; 0 at period N.
//
// Under the exact rules (half up, half even) a period runs the same steps on whole
// cents and exact rates (StepExact, exact_schedule.cpp), each rounding of an exact
// rational by the rule: the interest over the period's year fraction (1 / P, or by the
// day count from the funding date), the annuity payment, an equal-principal loan's
// principal part, and a payment fixed by the initial repayment rate.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "checked_arithmetic.h"
#include "formulas.h"
#include "loan_plan.h"
#include "schedule_arithmetic.h"

namespace tarvello::schedule {

// Below this size of N × |rate| / 100 / P the payment formula's 1 - V cancels to a few
// digits, so the regular payment is worked out as at a rate of 0.
inline constexpr Extended kNegligibleRate = 1e-8L;

// The regular payment for a balance over `periods` periods at the annual rate `rate`
// with `perYear` payments a year: LoanPayment rounded to cents, or for a rate whose
// effect over the periods is negligible (0 included, where LoanPayment divides zero by
// zero) the balance divided by the periods, rounded to cents.
inline double RegularPayment(double balance, double rate, std::int32_t periods,
                             std::int32_t perYear)
{
    const Extended size =
        fp::Div(fp::Div(fp::Mul(periods, std::fabs(rate)), 100), perYear);
    if (size < kNegligibleRate)
        return RoundToCents(fp::ToDouble(fp::Div(balance, periods)));
    return RoundToCents(LoanPayment(balance, rate, periods, perYear));
}

// The periodic rate stays a percentage: 6 % a year paid monthly gives 0.5.
inline double PeriodicRate(double annualRate, std::int32_t perYear)
{
    return fp::ToDouble(fp::Div(annualRate, perYear));
}

// An amount of whole cents as a number of cents: the product with 100 in the extended
// format, rounded to the nearest integer. Beyond the 64-bit range it is the
// invalid-operation failure, as RoundToCents.
inline Cents ToCents(double amount)
{
    const Extended cents = fp::Fresh(amount) * 100;
    if (!(cents >= -0x1p63L && cents < 0x1p63L - 0.5L))
        throw ArithmeticFailure(ArithmeticKind::InvalidOperation);
    return RoundToWhole(cents);
}

// Adds cents to a running total; a total beyond 64 bits is the overflow failure.
inline void AddCents(Cents& total, Cents amount)
{
    if (__builtin_add_overflow(total, amount, &total))
        throw ArithmeticFailure(ArithmeticKind::Overflow);
}

// The lists a schedule reads besides the inputs' numbers, prepared once.
struct ScheduleLists {
    std::vector<LumpSum> lumps;             // one-off, by period; the order given within one
    std::vector<LumpSum> yearlyLumps;       // by period % perYear; the order given within one
    std::vector<std::int32_t> yearlyFrom;   // perYear + 1 offsets into yearlyLumps, or empty
    std::vector<std::int32_t> yearlyStarts; // each residue's first periods, ascending, at the
                                            // same offsets
    std::vector<RateChange> rateChanges;    // by period
};

ScheduleLists ListsOf(const LoanPlanInputs& inputs);

// Under an exact rule: the first regular payment of a plan in cents (the annuity, the
// accelerated share of the monthly payment, the payment of the initial repayment rate,
// or an equal-principal loan's principal part), for the inputs as they are (a base
// schedule: without acceleration). Worked out afresh after interest-only periods.
Cents ExactFirstPayment(const LoanPlanInputs& inputs);

// Under an exact rule: the funding date (given, or one period before the first payment)
// when the plan has a start with its day; else none.
std::optional<PlanDate> FundingDate(const LoanPlanInputs& inputs);

// The state before period 1.
PlanState FirstState(const LoanPlanInputs& inputs, double regularPayment);

class Stepper {
public:
    Stepper(const LoanPlanInputs& inputs, std::int32_t periods, const ScheduleLists& lists,
            const PlanState& state)
        : lists_(lists),
          periods_(periods),
          perYear_(inputs.perYear),
          compounding_(inputs.compounding),
          interestOnly_(inputs.interestOnly),
          keepPayment_(inputs.keepPayment),
          recast_(inputs.recast),
          extra_(inputs.extra),
          extraFrom_(inputs.extraFrom),
          extraUntil_(inputs.extraUntil == 0 ? periods : inputs.extraUntil),
          exact_(exact::IsExactRule(inputs.rounding)),
          inputs_(inputs),
          state_(state)
    {
        if (!lists_.yearlyFrom.empty())
            yearlySums_.resize(static_cast<std::size_t>(perYear_));
    }

    const PlanState& State() const { return state_; }
    // The payment due of the last period stepped, and whether it fell short of that
    // period's interest (before period N).
    double Due() const { return due_; }
    bool Uncovered() const { return uncovered_; }

    // Works out the next period's row, without the running totals (the row's to-date
    // fields are left alone); true when it is the schedule's last.
    bool StepRow(PlanRow& row)
    {
        PlanState& s = state_;
        const std::int32_t period = ++s.period;

        auto change = static_cast<std::size_t>(s.nextRateChange);
        if (change < lists_.rateChanges.size() && lists_.rateChanges[change].period == period) {
            s.annualRate = RateAtFrequency(lists_.rateChanges[change].rate, compounding_, perYear_);
            s.periodicRate = PeriodicRate(s.annualRate, perYear_);
            if (!keepPayment_ && period > interestOnly_)
                s.regularPayment =
                    RegularPayment(s.balance, s.annualRate, periods_ - period + 1, perYear_);
            s.nextRateChange = static_cast<std::int32_t>(change + 1);
        }
        if (interestOnly_ > 0 && period == interestOnly_ + 1)
            s.regularPayment =
                RegularPayment(s.balance, s.annualRate, periods_ - interestOnly_, perYear_);

        // The product is formed first, then divided, both in the extended format.
        const double owed = StoreChecked(fp::Fresh(s.balance) * s.periodicRate / 100);
        const double interest = RoundToCents(owed);
        const double due = period <= interestOnly_ ? interest : s.regularPayment;

        auto lump = static_cast<std::size_t>(s.nextLump);
        bool lumpHere = false;
        double payment;
        if (period == periods_) {
            // The last period repays whatever is still owed, with no extra.
            payment = StoreChecked(fp::Fresh(s.balance) + interest);
        } else {
            double periodExtra = period >= extraFrom_ && period <= extraUntil_ ? extra_ : 0;
            Extended sum = periodExtra;
            for (; lump < lists_.lumps.size() && lists_.lumps[lump].period == period; ++lump) {
                sum = fp::Add(sum, lists_.lumps[lump].amount);
                lumpHere = true;
            }
            if (!lists_.yearlyFrom.empty())
                lumpHere = AddYearlyLumps(period, sum) || lumpHere;
            if (lumpHere)
                periodExtra = StoreChecked(sum);
            payment = periodExtra == 0 ? due : StoreChecked(fp::Fresh(due) + periodExtra);
        }

        double amortized = StoreChecked(fp::Fresh(payment) - interest);
        s.balance = StoreChecked(fp::Fresh(s.balance) - amortized);

        // A payment that overshoots the debt is cut back by the overshoot; this ends
        // the schedule early.
        if (s.balance < 0) {
            payment = StoreChecked(fp::Fresh(payment) + s.balance);
            amortized = StoreChecked(fp::Fresh(amortized) + s.balance);
            s.balance = 0;
        }

        double shownExtra = 0;
        if (period != periods_) {
            const double above = StoreChecked(fp::Fresh(payment) - due);
            if (above > 0)
                shownExtra = above;
        }
        due_ = due;
        uncovered_ = period != periods_ && due < interest;

        row.payment = payment;
        row.extra = shownExtra;
        row.interest = interest;
        row.principal = amortized;
        row.balance = s.balance;

        // Past this period's lump sums (also at period N, which adds none of them).
        while (lump < lists_.lumps.size() && lists_.lumps[lump].period == period)
            ++lump;
        s.nextLump = static_cast<std::int32_t>(lump);
        if (period == periods_ || s.balance == 0)
            return true;
        // The term stays; the payment is worked out afresh for the periods left.
        if (recast_ && lumpHere && s.balance > 0)
            s.regularPayment = RegularPayment(s.balance, s.annualRate, periods_ - period, perYear_);
        return false;
    }

    // The last row's amounts in whole cents.
    struct RowCents {
        Cents payment = 0, extra = 0, interest = 0, principal = 0;
    };
    const RowCents& CentsOfRow() const { return cents_; }

    // StepRow (or StepExact) with the running totals in whole cents.
    bool Step(PlanRow& row)
    {
        const bool last = exact_ ? StepExact(row) : StepRow(row);
        PlanState& s = state_;
        if (!exact_) {
            cents_.payment = ToCents(row.payment);
            cents_.extra = row.extra == 0 ? 0 : ToCents(row.extra);
            cents_.interest = ToCents(row.interest);
            cents_.principal = ToCents(row.principal);
        }
        AddCents(s.interestToDate, cents_.interest);
        AddCents(s.principalToDate, cents_.principal);
        AddCents(s.totalPaid, cents_.payment);
        row.interestToDate = s.interestToDate;
        row.principalToDate = s.principalToDate;
        return last;
    }

    // The next period's row under an exact rule, with its amounts in CentsOfRow (the
    // row's doubles are those cents); true when it is the schedule's last.
    bool StepExact(PlanRow& row);

private:
    // The year fraction of a period under the exact rules.
    exact::Fraction YearFraction(std::int32_t period) const;

    // The sum of the yearly lump sums of a period after `sum`, in the order given. The
    // lump sums of one residue of period % perYear that have begun by a period are
    // those whose first period is at most it, so their number names them; a residue
    // keeps its last sum and reuses it while the same lump sums follow the same value,
    // which spares adding thousands of them every year of a long loan.
    bool AddYearlyLumps(std::int32_t period, Extended& sum)
    {
        const auto residue = static_cast<std::size_t>(period % perYear_);
        const auto* starts = lists_.yearlyStarts.data();
        const auto begin = static_cast<std::size_t>(lists_.yearlyFrom[residue]);
        const auto end = static_cast<std::size_t>(lists_.yearlyFrom[residue + 1]);
        const auto begun =
            static_cast<std::size_t>(std::upper_bound(starts + begin, starts + end, period) -
                                     (starts + begin));
        if (begun == 0)
            return false;
        YearlySum& last = yearlySums_[residue];
        if (last.begun == begun && last.after == sum) {
            sum = last.sum;
            return true;
        }
        last.begun = begun;
        last.after = sum;
        for (std::size_t i = begin; i < end; ++i)
            if (lists_.yearlyLumps[i].period <= period)
                sum = fp::Add(sum, lists_.yearlyLumps[i].amount);
        last.sum = sum;
        return true;
    }

    struct YearlySum {
        std::size_t begun = 0;  // 0: none kept
        Extended after = 0;
        Extended sum = 0;
    };

    const ScheduleLists& lists_;
    const std::int32_t periods_;
    const std::int32_t perYear_;
    const std::int32_t compounding_;
    const std::int32_t interestOnly_;
    const bool keepPayment_;
    const bool recast_;
    const double extra_;
    const std::int32_t extraFrom_;
    const std::int32_t extraUntil_;
    const bool exact_;
    const LoanPlanInputs& inputs_;
    PlanState state_;
    double due_ = 0;
    bool uncovered_ = false;
    RowCents cents_;
    std::vector<YearlySum> yearlySums_;  // by residue, with yearly lump sums only
};

} // namespace tarvello::schedule
