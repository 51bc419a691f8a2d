#include "loan_plan.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include "checked_arithmetic.h"
#include "failures.h"
#include "formulas.h"
#include "number_text.h"
#include "plan_options.h"
#include "schedule_arithmetic.h"
#include "schedule_stepper.h"

namespace tarvello {

namespace {

using fp::Fresh;
using schedule::RoundToCents;
using schedule::StoreChecked;

// ---- Yearly subtotals ----------------------------------------------------------------

// Adds rows up into years: calendar years of the payment dates after a start, else
// years of the loan of perYear payments each, counted from 1.
class YearTotals {
public:
    YearTotals(const std::optional<PlanDate>& start, std::int32_t perYear,
               std::vector<PlanYear>& years)
        : start_(start), perYear_(perYear), years_(years)
    {
    }

    void Add(std::int32_t period, const PlanRow& row, const schedule::Stepper::RowCents& cents)
    {
        if (period >= nextYearFrom_) {
            const std::int64_t year = years_.empty() ? (start_ ? start_->year : 1)
                                                     : std::int64_t{years_.back().year} + 1;
            nextYearFrom_ = start_ ? FirstPeriodOfYear(*start_, perYear_, year + 1)
                                   : std::int64_t{perYear_} * year + 1;
            years_.push_back(PlanYear{static_cast<std::int32_t>(year), period, period, 0, 0, 0,
                                      0, 0});
        }
        PlanYear& year = years_.back();
        year.lastPeriod = period;
        schedule::AddCents(year.payment, cents.payment);
        schedule::AddCents(year.extra, cents.extra);
        schedule::AddCents(year.interest, cents.interest);
        schedule::AddCents(year.principal, cents.principal);
        year.balance = row.balance;
    }

private:
    const std::optional<PlanDate>& start_;
    std::int32_t perYear_;
    std::int64_t nextYearFrom_ = 1;
    std::vector<PlanYear>& years_;
};

// The plan's dates, when it has a start.
std::optional<PlanDate> DateOf(const LoanPlanInputs& inputs, std::int32_t period)
{
    if (!inputs.start)
        return std::nullopt;
    return DateOfPeriod(*inputs.start, inputs.perYear, period);
}

// The days of the first period and the interest charged at funding for the days before
// a regular first period (the periodic count only; a day count charges them in the
// first period). Under the report rule that one amount is rounded half up.
void AddFundingTerms(const LoanPlanInputs& inputs, PlanSummary& summary)
{
    const bool byDay = inputs.dayCount != exact::DayCount::kPeriodic;
    if (!byDay && !inputs.funded)
        return;
    const std::optional<PlanDate> funded = schedule::FundingDate(inputs);
    if (!funded || !inputs.start)
        return;
    summary.firstPeriodDays = static_cast<std::int32_t>(exact::DaysBetween(*funded, *inputs.start));
    if (byDay)
        return;
    const exact::RoundingRule rule =
        exact::IsExactRule(inputs.rounding) ? inputs.rounding : exact::RoundingRule::kHalfUp;
    const exact::ExactRate rate = exact::RateAtCompounding(
        exact::ExactRateOfDouble(inputs.rate), inputs.compounding, inputs.perYear);
    summary.interestAtFunding = exact::InterestAtFunding(
        schedule::ToCents(inputs.principal), rate, *funded, *inputs.start, inputs.perYear, rule);
    schedule::AddCents(summary.totalInterest, summary.interestAtFunding);
    schedule::AddCents(summary.baseTotalInterest, summary.interestAtFunding);
}

} // namespace

// ---- The schedule --------------------------------------------------------------------

namespace schedule {

ScheduleLists ListsOf(const LoanPlanInputs& inputs)
{
    ScheduleLists lists;
    lists.lumps = inputs.lumps;
    std::stable_sort(lists.lumps.begin(), lists.lumps.end(),
                     [](const LumpSum& a, const LumpSum& b) { return a.period < b.period; });
    if (!inputs.yearlyLumps.empty()) {
        const std::int32_t perYear = inputs.perYear;
        lists.yearlyLumps = inputs.yearlyLumps;
        std::stable_sort(lists.yearlyLumps.begin(), lists.yearlyLumps.end(),
                         [perYear](const LumpSum& a, const LumpSum& b) {
                             return a.period % perYear < b.period % perYear;
                         });
        lists.yearlyFrom.assign(static_cast<std::size_t>(perYear) + 1, 0);
        for (const LumpSum& lump : lists.yearlyLumps)
            ++lists.yearlyFrom[static_cast<std::size_t>(lump.period % perYear) + 1];
        for (std::size_t i = 1; i < lists.yearlyFrom.size(); ++i)
            lists.yearlyFrom[i] += lists.yearlyFrom[i - 1];
        lists.yearlyStarts.reserve(lists.yearlyLumps.size());
        for (const LumpSum& lump : lists.yearlyLumps)
            lists.yearlyStarts.push_back(lump.period);
        for (std::size_t r = 0; r + 1 < lists.yearlyFrom.size(); ++r)
            std::sort(lists.yearlyStarts.begin() + lists.yearlyFrom[r],
                      lists.yearlyStarts.begin() + lists.yearlyFrom[r + 1]);
    }
    lists.rateChanges = inputs.rateChanges;
    std::sort(lists.rateChanges.begin(), lists.rateChanges.end(),
              [](const RateChange& a, const RateChange& b) { return a.period < b.period; });
    return lists;
}

PlanState FirstState(const LoanPlanInputs& inputs, double regularPayment)
{
    PlanState state;
    state.balance = inputs.principal;
    state.annualRate = RateAtFrequency(inputs.rate, inputs.compounding, inputs.perYear);
    state.periodicRate = PeriodicRate(state.annualRate, inputs.perYear);
    state.regularPayment = regularPayment;
    if (exact::IsExactRule(inputs.rounding)) {
        state.balanceCents = ToCents(inputs.principal);
        state.rateUnits = exact::RateAtCompounding(exact::ExactRateOfDouble(inputs.rate),
                                                   inputs.compounding, inputs.perYear)
                              .units;
        state.paymentCents = ToCents(regularPayment);
    }
    return state;
}

} // namespace schedule

LoanPlanInputs PlanOfMortgage(const MortgageTerms& terms)
{
    LoanPlanInputs inputs;
    inputs.principal = terms.principal;
    inputs.rate = terms.rate;
    inputs.months = terms.months;
    inputs.perYear = 12 * terms.perMonth;
    return inputs;
}

std::int32_t PlanPeriods(const LoanPlanInputs& inputs)
{
    return static_cast<std::int32_t>(std::int64_t{inputs.months} * inputs.perYear / 12);
}

double RateAtFrequency(double rate, std::int32_t compounding, std::int32_t perYear)
{
    if (compounding == 0 || compounding == perYear)
        return rate;
    FloatingPointScope scope;
    const Extended a = fp::Div(rate, 100);
    const Extended b = fp::Div(a, compounding);
    const Extended ln = fp::Log1p(b);
    const Extended q = fp::Div(compounding, perYear);
    const Extended e = fp::Mul(q, ln);
    const Extended g = fp::Expm1(e);
    const Extended h = fp::Mul(g, perYear);
    return fp::ToDouble(fp::Mul(h, 100));
}

bool LoanPlan::HasChanges() const
{
    return inputs_.extra > 0 || !inputs_.lumps.empty() || !inputs_.yearlyLumps.empty() ||
           inputs_.accelerated;
}

std::optional<PlanDate> LoanPlan::RowDate(std::int32_t index) const
{
    return DateOf(inputs_, index + 1);
}

PlanRow LoanPlan::Row(std::int32_t index) const
{
    PlanRow row;
    ReadRows(index, 1, &row);
    return row;
}

void LoanPlan::ReadRows(std::int32_t first, std::int32_t count, PlanRow* out) const
{
    assert(first >= 0 && count >= 0 && std::int64_t{first} + count <= rowCount_);
    if (count <= 0)
        return;
    // Outside the rows (a caller's mistake) the rows read are left empty.
    std::int32_t skip = 0;
    if (first < 0) {
        skip = static_cast<std::int32_t>(std::min<std::int64_t>(count, -std::int64_t{first}));
        std::fill(out, out + skip, PlanRow{});
    }
    const std::int64_t from = std::int64_t{first} + skip;
    const std::int64_t end = std::min<std::int64_t>(std::int64_t{first} + count, rowCount_);
    if (from < end) {
        FloatingPointScope scope;
        const auto checkpoint = static_cast<std::size_t>(from / kPlanCheckpointInterval);
        schedule::Stepper stepper(inputs_, PlanPeriods(inputs_), *lists_, checkpoints_[checkpoint]);
        PlanRow skipped;
        for (std::int64_t i = stepper.State().period; i < from; ++i)
            stepper.Step(skipped);
        for (std::int64_t i = from; i < end; ++i)
            stepper.Step(out[i - first]);
    }
    const std::int64_t done = std::max(from, end) - first;
    std::fill(out + done, out + count, PlanRow{});
}

std::int32_t LoanPlan::YearOfRow(std::int32_t index) const
{
    if (inputs_.start)
        return DateOfPeriod(*inputs_.start, inputs_.perYear, index + 1).year - inputs_.start->year;
    return index / inputs_.perYear;
}

namespace {

// The inputs with every amount in whole cents, whoever built them (the readers round
// already; rounding a whole number of cents again leaves it as it is).
LoanPlanInputs RoundedInputs(const LoanPlanInputs& inputs)
{
    LoanPlanInputs rounded = inputs;
    // The principal too, unless it is whole cents already: then it keeps its bits (the
    // double nearest its text, as the mortgage reads it), which may lie a unit in the
    // last place from RoundToCents's, so that the rows stay the mortgage's. A fraction
    // of a cent would otherwise stay in the balance, and the last row's amounts, the
    // CSV's figures (halves away from zero) and the totals in cents (halves to even)
    // could disagree by a cent.
    const double principalCents = RoundToCents(inputs.principal);
    if (principalCents != inputs.principal &&
        principalCents != std::nextafter(inputs.principal, 0.0) &&
        principalCents != std::nextafter(inputs.principal, std::numeric_limits<double>::infinity()))
        rounded.principal = principalCents;
    rounded.extra = RoundToCents(inputs.extra);
    for (std::vector<LumpSum>* list : {&rounded.lumps, &rounded.yearlyLumps}) {
        for (LumpSum& lump : *list) {
            lump.amount = RoundToCents(lump.amount);
            if (!(lump.amount > 0))
                throw Failure(kInvalidLumpAmount);
        }
    }
    return rounded;
}

// The regular payment of the base schedule, and the plan's (a half or a quarter of the
// monthly payment when accelerated).
struct RegularPayments {
    double base = 0;
    double plan = 0;
};

RegularPayments RegularPaymentsOf(const LoanPlanInputs& in)
{
    const std::int32_t periods = PlanPeriods(in);
    const double annualRate = RateAtFrequency(in.rate, in.compounding, in.perYear);
    RegularPayments payments;
    if (exact::IsExactRule(in.rounding)) {
        LoanPlanInputs unaccelerated = in;
        unaccelerated.accelerated = false;
        payments.base = static_cast<double>(schedule::ExactFirstPayment(unaccelerated)) / 100;
        payments.plan = static_cast<double>(schedule::ExactFirstPayment(in)) / 100;
        return payments;
    }
    payments.base = schedule::RegularPayment(in.principal, annualRate,
                                             periods - in.interestOnly, in.perYear);
    payments.plan = payments.base;
    if (in.accelerated) {
        const double monthlyRate = RateAtFrequency(in.rate, in.compounding, 12);
        const double monthly = schedule::RegularPayment(in.principal, monthlyRate, in.months, 12);
        payments.plan = RoundToCents(fp::ToDouble(fp::Div(monthly, in.perYear == 26 ? 2 : 4)));
    }
    return payments;
}

// A balance that grows (a kept payment below the interest after a rate change) is held
// to the bound the checks put on the principal: each period's arithmetic may be off by
// half a unit in the last place of the balance, and only while the balance times the
// periods stays within the largest amount do those errors stay below a cent over the
// whole schedule. A balance that never grows never passes it.
void CheckBalance(double balance, std::int32_t periods)
{
    if (fp::Mul(balance, periods) > kPlanLargestAmount)
        throw PlanRefusal(CheckReason::BalanceTooLarge);
}

// What one run of a schedule from its first period to its last gives: the plan's run
// and its base schedule's alike.
struct ScheduleRun {
    PlanState end;
    PlanRow lastRow;
    double regularPayment = 0;  // the first regular one (after interest-only payments)
    std::optional<PlanTermEnd> termEnd;
    Cents totalExtra = 0;
    std::int32_t uncoveredFrom = 0;
    double principalPart = 0;   // an equal-principal loan's
};

// Steps the schedule of `in` through, adding its rows into `years`, and keeping a
// checkpoint every kPlanCheckpointInterval periods into `checkpoints` when given.
ScheduleRun RunSchedule(const LoanPlanInputs& in, const schedule::ScheduleLists& lists,
                        double regular, std::vector<PlanYear>& years,
                        std::vector<PlanState>* checkpoints)
{
    const std::int32_t periods = PlanPeriods(in);
    const auto termPeriod =
        static_cast<std::int32_t>(std::int64_t{in.termMonths} * in.perYear / 12);
    ScheduleRun run;
    run.regularPayment = regular;
    const bool equalPrincipal = in.method == PlanMethod::EqualPrincipal;
    YearTotals totals(in.start, in.perYear, years);
    schedule::Stepper stepper(in, periods, lists, schedule::FirstState(in, regular));
    PlanRow& row = run.lastRow;
    for (bool last = false; !last;) {
        if (checkpoints && stepper.State().period % kPlanCheckpointInterval == 0)
            checkpoints->push_back(stepper.State());
        last = stepper.Step(row);
        CheckBalance(row.balance, periods);
        const std::int32_t period = stepper.State().period;
        // The stepper ends the schedule at its last period at the latest.
        assert(period >= 1 && period <= periods);
        totals.Add(period, row, stepper.CentsOfRow());
        schedule::AddCents(run.totalExtra, stepper.CentsOfRow().extra);
        // An equal-principal loan's first payment that repays principal stands for its
        // regular payment; its principal part is shown beside it.
        if ((in.interestOnly > 0 || equalPrincipal) && period == in.interestOnly + 1) {
            run.regularPayment = stepper.Due();
            if (equalPrincipal)
                run.principalPart = static_cast<double>(stepper.State().paymentCents) / 100;
        }
        if (run.uncoveredFrom == 0 && stepper.Uncovered())
            run.uncoveredFrom = period;
        if (period == termPeriod)
            run.termEnd = PlanTermEnd{termPeriod, row.balance, row.interestToDate};
    }
    run.end = stepper.State();
    if (termPeriod > 0 && !run.termEnd)
        run.termEnd = PlanTermEnd{termPeriod, 0, run.end.interestToDate};
    return run;
}

// The same loan with no extra, no lump sum and no acceleration.
LoanPlanInputs BaseInputs(const LoanPlanInputs& in)
{
    LoanPlanInputs base = in;
    base.extra = 0;
    base.lumps.clear();
    base.yearlyLumps.clear();
    base.accelerated = false;
    return base;
}

void SetSummary(PlanSummary& summary, const ScheduleRun& run, const ScheduleRun& base,
                const LoanPlanInputs& in)
{
    summary.regularPayment = run.regularPayment;
    summary.finalRegularPayment = run.end.regularPayment;
    summary.payments = run.end.period;
    summary.lastPayment = run.lastRow.payment;
    summary.totalPaid = run.end.totalPaid;
    summary.totalInterest = run.end.interestToDate;
    summary.totalExtra = run.totalExtra;
    summary.uncoveredFrom = run.uncoveredFrom;
    summary.termEnd = run.termEnd;
    summary.payoffDate = DateOf(in, run.end.period);
    summary.baseRegularPayment = base.regularPayment;
    summary.baseFinalRegularPayment = base.end.regularPayment;
    summary.baseLastPayment = base.lastRow.payment;
    summary.baseTermEnd = base.termEnd;
    summary.basePayments = base.end.period;
    summary.baseTotalPaid = base.end.totalPaid;
    summary.baseTotalInterest = base.end.interestToDate;
    summary.basePayoffDate = DateOf(in, summary.basePayments);
    summary.principalPart = run.principalPart;
    AddFundingTerms(in, summary);
    summary.paymentsSaved = summary.basePayments - summary.payments;
    summary.interestSaved = summary.baseTotalInterest - summary.totalInterest;
}

} // namespace

LoanPlan BuildLoanPlan(const LoanPlanInputs& inputs)
{
    FloatingPointScope scope;

    // Only inputs that pass the entry checks are scheduled, which bounds the schedule
    // at 500000 × 52 / 12 rows and every amount at whole cents below 2^53.
    const PlanCheck check = CheckPlanInputs(inputs);
    if (!check.Passed())
        throw Failure(check.message);

    LoanPlan plan;
    plan.inputs_ = RoundedInputs(inputs);
    const LoanPlanInputs& rounded = plan.inputs_;
    plan.lists_ = std::make_shared<const schedule::ScheduleLists>(schedule::ListsOf(rounded));
    const RegularPayments regular = RegularPaymentsOf(rounded);

    plan.checkpoints_.reserve(
        static_cast<std::size_t>(PlanPeriods(rounded) / kPlanCheckpointInterval + 1));
    const ScheduleRun run =
        RunSchedule(rounded, *plan.lists_, regular.plan, plan.years_, &plan.checkpoints_);
    plan.rowCount_ = run.end.period;

    if (plan.HasChanges()) {
        // Only the base schedule's totals and years are kept.
        const LoanPlanInputs baseInputs = BaseInputs(rounded);
        const ScheduleRun base = RunSchedule(baseInputs, schedule::ListsOf(baseInputs),
                                             regular.base, plan.baseYears_, nullptr);
        SetSummary(plan.summary_, run, base, rounded);
    } else {
        plan.baseYears_ = plan.years_;
        SetSummary(plan.summary_, run, run, rounded);
    }
    return plan;
}

} // namespace tarvello
