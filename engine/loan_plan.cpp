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

LoanPlan BuildLoanPlan(const LoanPlanInputs& inputs)
{
    FloatingPointScope scope;

    // Only inputs that pass the entry checks are scheduled, which bounds the schedule
    // at 500000 × 52 / 12 rows and every amount at whole cents below 2^53.
    const PlanCheck check = CheckPlanInputs(inputs);
    if (!check.Passed())
        throw Failure(check.message);

    LoanPlan plan;
    plan.inputs_ = inputs;
    // Amounts are whole cents, whoever built the inputs (the readers round already;
    // rounding a whole number of cents again leaves it as it is).
    LoanPlanInputs& rounded = plan.inputs_;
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
    plan.lists_ = std::make_shared<const schedule::ScheduleLists>(schedule::ListsOf(rounded));

    const std::int32_t periods = PlanPeriods(rounded);
    const std::int32_t perYear = rounded.perYear;
    const bool exactRule = exact::IsExactRule(rounded.rounding);
    const double annualRate = RateAtFrequency(rounded.rate, rounded.compounding, perYear);
    double baseRegular = 0;
    double regular = 0;
    if (exactRule) {
        LoanPlanInputs unaccelerated = rounded;
        unaccelerated.accelerated = false;
        baseRegular = static_cast<double>(schedule::ExactFirstPayment(unaccelerated)) / 100;
        regular = static_cast<double>(schedule::ExactFirstPayment(rounded)) / 100;
    } else {
        baseRegular = schedule::RegularPayment(rounded.principal, annualRate,
                                               periods - rounded.interestOnly, perYear);
        regular = baseRegular;
    }
    if (rounded.accelerated && !exactRule) {
        const double monthlyRate = RateAtFrequency(rounded.rate, rounded.compounding, 12);
        const double monthly =
            schedule::RegularPayment(rounded.principal, monthlyRate, rounded.months, 12);
        regular = RoundToCents(fp::ToDouble(fp::Div(monthly, perYear == 26 ? 2 : 4)));
    }

    plan.checkpoints_.reserve(static_cast<std::size_t>(periods / kPlanCheckpointInterval + 1));
    PlanSummary& summary = plan.summary_;
    summary.regularPayment = regular;
    const std::int32_t termPeriod =
        static_cast<std::int32_t>(std::int64_t{rounded.termMonths} * perYear / 12);

    // A balance that grows (a kept payment below the interest after a rate change) is
    // held to the bound the checks put on the principal: each period's arithmetic may
    // be off by half a unit in the last place of the balance, and only while the
    // balance times the periods stays within the largest amount do those errors stay
    // below a cent over the whole schedule. A balance that never grows never passes it.
    const auto checkBalance = [periods](double balance) {
        if (fp::Mul(balance, periods) > kPlanLargestAmount)
            throw PlanRefusal(CheckReason::BalanceTooLarge);
    };

    // An equal-principal loan's first payment that repays principal stands for its
    // regular payment; its principal part is shown beside it.
    const bool equalPrincipal = rounded.method == PlanMethod::EqualPrincipal;
    const std::int32_t firstRepaying = rounded.interestOnly + 1;
    const bool paymentFromRow = rounded.interestOnly > 0 || equalPrincipal;

    YearTotals years(rounded.start, perYear, plan.years_);
    schedule::Stepper stepper(rounded, periods, *plan.lists_,
                              schedule::FirstState(rounded, regular));
    PlanRow row;
    for (bool last = false; !last;) {
        if (stepper.State().period % kPlanCheckpointInterval == 0)
            plan.checkpoints_.push_back(stepper.State());
        last = stepper.Step(row);
        checkBalance(row.balance);
        const std::int32_t period = stepper.State().period;
        years.Add(period, row, stepper.CentsOfRow());
        schedule::AddCents(summary.totalExtra, stepper.CentsOfRow().extra);
        if (paymentFromRow && period == firstRepaying) {
            summary.regularPayment = stepper.Due();
            if (equalPrincipal)
                summary.principalPart = static_cast<double>(stepper.State().paymentCents) / 100;
        }
        if (summary.uncoveredFrom == 0 && stepper.Uncovered())
            summary.uncoveredFrom = period;
        if (period == termPeriod)
            summary.termEnd = PlanTermEnd{termPeriod, row.balance, row.interestToDate};
    }
    const PlanState& end = stepper.State();
    plan.rowCount_ = end.period;

    summary.finalRegularPayment = end.regularPayment;
    summary.payments = end.period;
    summary.lastPayment = row.payment;
    summary.totalPaid = end.totalPaid;
    summary.totalInterest = end.interestToDate;
    summary.payoffDate = DateOf(rounded, end.period);
    if (termPeriod > 0 && !summary.termEnd)
        summary.termEnd = PlanTermEnd{termPeriod, 0, end.interestToDate};

    if (plan.HasChanges()) {
        // The same loan with no extra, no lump sum and no acceleration; only its totals
        // and years are kept.
        LoanPlanInputs baseInputs = rounded;
        baseInputs.extra = 0;
        baseInputs.lumps.clear();
        baseInputs.yearlyLumps.clear();
        baseInputs.accelerated = false;
        const schedule::ScheduleLists baseLists = schedule::ListsOf(baseInputs);
        YearTotals baseYears(rounded.start, perYear, plan.baseYears_);
        schedule::Stepper base(baseInputs, periods, baseLists,
                               schedule::FirstState(baseInputs, baseRegular));
        summary.baseRegularPayment = baseRegular;
        for (bool last = false; !last;) {
            last = base.Step(row);
            checkBalance(row.balance);
            const std::int32_t period = base.State().period;
            baseYears.Add(period, row, base.CentsOfRow());
            if (paymentFromRow && period == firstRepaying)
                summary.baseRegularPayment = base.Due();
            if (period == termPeriod)
                summary.baseTermEnd = PlanTermEnd{termPeriod, row.balance, row.interestToDate};
        }
        if (termPeriod > 0 && !summary.baseTermEnd)
            summary.baseTermEnd = PlanTermEnd{termPeriod, 0, base.State().interestToDate};
        summary.basePayments = base.State().period;
        summary.baseTotalPaid = base.State().totalPaid;
        summary.baseTotalInterest = base.State().interestToDate;
    } else {
        plan.baseYears_ = plan.years_;
        summary.baseRegularPayment = summary.regularPayment;
        summary.baseTermEnd = summary.termEnd;
        summary.basePayments = end.period;
        summary.baseTotalPaid = end.totalPaid;
        summary.baseTotalInterest = end.interestToDate;
    }
    summary.basePayoffDate = DateOf(rounded, summary.basePayments);
    AddFundingTerms(rounded, summary);
    summary.paymentsSaved = summary.basePayments - summary.payments;
    summary.interestSaved = summary.baseTotalInterest - summary.totalInterest;
    return plan;
}

} // namespace tarvello
