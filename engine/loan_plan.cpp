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
#include "schedule_arithmetic.h"
#include "schedule_stepper.h"

// Dates. Without a start the rows have none. With a start month (YYYY-MM), period k
// falls in the month start + (k - 1) × 12 / P for P = 1, 2, 4, 12, and both periods of
// a month share it for P = 24. With a start date (YYYY-MM-DD) of day D: for P = 1, 2,
// 4, 12 the day D of that month, or the month's last day when it has fewer; for P = 24
// day D for the first payment of a month and day D + 15 (or the last day) for the
// second; for P = 26 and 52 every 14 or 7 days from the start.

namespace tarvello {

namespace {

using fp::Fresh;
using schedule::RoundToCents;
using schedule::StoreChecked;

// ---- Calendar ------------------------------------------------------------------------

bool IsLeapYear(std::int64_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t DaysInMonth(std::int64_t year, std::int32_t month)
{
    static constexpr std::int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day)
{
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

PlanDate CivilFromDays(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2);
    return PlanDate{static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
                    static_cast<std::int32_t>(day)};
}

bool IsValidDate(const PlanDate& date)
{
    if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12)
        return false;
    return date.day == 0 || (date.day >= 1 && date.day <= DaysInMonth(date.year, date.month));
}

bool DayBased(std::int32_t perYear) { return perYear == 26 || perYear == 52; }

// The first period whose payment falls in `year` or later (1 when the start does).
std::int64_t FirstPeriodOfYear(const PlanDate& start, std::int32_t perYear, std::int64_t year)
{
    if (DayBased(perYear)) {
        const std::int64_t from =
            DaysFromCivil(start.year, start.month, start.day == 0 ? 1 : start.day);
        const std::int64_t days = DaysFromCivil(year, 1, 1) - from;
        const std::int64_t step = perYear == 26 ? 14 : 7;
        return days <= 0 ? 1 : (days + step - 1) / step + 1;
    }
    const std::int64_t months = (year - start.year) * 12 - (start.month - 1);
    if (months <= 0)
        return 1;
    if (perYear == 24)
        return 2 * months + 1;
    const std::int64_t monthsApart = 12 / perYear;
    return (months + monthsApart - 1) / monthsApart + 1;
}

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

// ---- The checks of the inputs --------------------------------------------------------

PlanCheck Rejected(PlanField field, Message message, std::int32_t row = -1,
                   MessageKind kind = MessageKind::Error)
{
    return PlanCheck{field, row, std::move(message), kind};
}

bool IsPaymentsPerYear(std::int32_t perYear)
{
    return std::find(std::begin(kPlanPaymentsPerYear), std::end(kPlanPaymentsPerYear), perYear) !=
           std::end(kPlanPaymentsPerYear);
}

bool IsPlanAmount(double amount) { return amount >= 0 && amount <= kPlanLargestAmount; }

// Failures met while reading the texts, each at its field (and row): the ordered checks
// below report one when they reach that field, so the first failing field decides
// whether its text did not convert or its value broke a rule.
struct ReadFailures {
    std::vector<PlanCheck> failures;
    // Rows of the lists as typed, for the rows kept (rows with both texts empty are
    // skipped).
    std::vector<std::int32_t> rateChangeRows, lumpRows, yearlyLumpRows;

    const PlanCheck* At(PlanField field, std::int32_t row = -1) const
    {
        for (const PlanCheck& failure : failures)
            if (failure.field == field && failure.row == row)
                return &failure;
        return nullptr;
    }
};

std::int32_t TypedRow(const std::vector<std::int32_t>* rows, std::size_t index)
{
    return rows && index < rows->size() ? (*rows)[index] : static_cast<std::int32_t>(index);
}

// The option values, each on its own, in the order of PlanField.
PlanCheck CheckOptionValues(const LoanPlanInputs& in, const ReadFailures* read)
{
    auto failed = [read](PlanField field, std::int32_t row = -1) {
        return read ? read->At(field, row) : nullptr;
    };
    if (const PlanCheck* f = failed(PlanField::PerYear))
        return *f;
    if (!(read && in.perYear == 0) && !IsPaymentsPerYear(in.perYear))
        return Rejected(PlanField::PerYear, kInvalidPaymentsPerYear);
    if (const PlanCheck* f = failed(PlanField::Compounding))
        return *f;
    if (in.compounding < 0 || in.compounding > kMostCompoundingsPerYear)
        return Rejected(PlanField::Compounding, kInvalidCompounding);

    for (std::size_t i = 0; i < in.rateChanges.size(); ++i) {
        const std::int32_t row = TypedRow(read ? &read->rateChangeRows : nullptr, i);
        const RateChange& change = in.rateChanges[i];
        if (const PlanCheck* f = failed(PlanField::RateChangePeriod, row))
            return *f;
        bool twice = false;
        for (std::size_t j = 0; j < i; ++j)
            twice = twice || in.rateChanges[j].period == change.period;
        if (change.period < 2 || twice)
            return Rejected(PlanField::RateChangePeriod, kInvalidRateChangePeriod, row);
        if (const PlanCheck* f = failed(PlanField::RateChangeRate, row))
            return *f;
        if (!(change.rate < 100))
            return Rejected(PlanField::RateChangeRate, kInvalidRateChangeRate, row);
    }

    if (const PlanCheck* f = failed(PlanField::InterestOnly))
        return *f;
    if (in.interestOnly < 0)
        return Rejected(PlanField::InterestOnly, kInvalidInterestOnly);
    if (const PlanCheck* f = failed(PlanField::TermMonths))
        return *f;
    if (in.termMonths < 0)
        return Rejected(PlanField::TermMonths, kInvalidTermMonths);
    if (const PlanCheck* f = failed(PlanField::Extra))
        return *f;
    if (!IsPlanAmount(in.extra))
        return Rejected(PlanField::Extra, kInvalidExtraPayment);
    if (const PlanCheck* f = failed(PlanField::ExtraFrom))
        return *f;
    if (in.extraFrom < 1)
        return Rejected(PlanField::ExtraFrom, kInvalidExtraFrom);
    if (const PlanCheck* f = failed(PlanField::ExtraUntil))
        return *f;
    if (in.extraUntil != 0 && in.extraUntil < in.extraFrom)
        return Rejected(PlanField::ExtraUntil, kInvalidExtraUntil);

    // The extra and all lump sums together stay within the largest amount: added in
    // the extended format, where sums of amounts this size are exact to the cent.
    Extended together = in.extra;
    const struct {
        const std::vector<LumpSum>& lumps;
        const std::vector<std::int32_t>* rows;
        PlanField period, amount;
    } lists[2] = {
        {in.lumps, read ? &read->lumpRows : nullptr, PlanField::LumpPeriod, PlanField::LumpAmount},
        {in.yearlyLumps, read ? &read->yearlyLumpRows : nullptr, PlanField::YearlyLumpPeriod,
         PlanField::YearlyLumpAmount},
    };
    for (const auto& list : lists) {
        for (std::size_t i = 0; i < list.lumps.size(); ++i) {
            const std::int32_t row = TypedRow(list.rows, i);
            if (const PlanCheck* f = failed(list.period, row))
                return *f;
            if (list.lumps[i].period < 1)
                return Rejected(list.period, kInvalidLumpPeriod, row);
            if (const PlanCheck* f = failed(list.amount, row))
                return *f;
            const double amount = list.lumps[i].amount;
            if (!(amount > 0) || !IsPlanAmount(amount))
                return Rejected(list.amount, kInvalidLumpAmount, row);
            together += amount;
            if (together > kPlanLargestAmount)
                return Rejected(list.amount, kPlanAmountsTooLarge, row);
        }
    }

    if (const PlanCheck* f = failed(PlanField::Start))
        return *f;
    if (in.start && !IsValidDate(*in.start))
        return Rejected(PlanField::Start, kInvalidStartDate);
    return PlanCheck{};
}

// Acceleration with what it cannot go with. perYear 0 (the payments a month not read
// yet) is 12 or 24 payments a year.
PlanCheck CheckCombinations(const LoanPlanInputs& in)
{
    if (!in.accelerated)
        return PlanCheck{};
    if (!DayBased(in.perYear))
        return Rejected(PlanField::Accelerated, kInvalidAccelerated);
    if (in.recast)
        return Rejected(PlanField::Recast, kAcceleratedWithRecast);
    if (in.interestOnly > 0)
        return Rejected(PlanField::InterestOnly, kAcceleratedWithInterestOnly);
    if (!in.rateChanges.empty() && !in.keepPayment)
        return Rejected(PlanField::KeepPayment, kAcceleratedWithRateChange);
    return PlanCheck{};
}

// The planner's range of the principal: at least half a cent, at most the largest
// amount.
bool IsPlanPrincipal(Extended principal)
{
    return principal >= 0.005L && principal <= kPlanLargestAmount;
}

// The checks that need the number of periods, in order.
PlanCheck CheckAfterEntries(const LoanPlanInputs& in)
{
    if (std::int64_t{in.months} * in.perYear % 12 != 0)
        return Rejected(PlanField::Months, kInvalidTerm);
    const std::int32_t periods = PlanPeriods(in);
    if (fp::Mul(in.principal, periods) > kPlanLargestAmount)
        return Rejected(PlanField::Principal, kPlanTooLarge);
    if (in.interestOnly >= periods)
        return Rejected(PlanField::InterestOnly, kInvalidInterestOnly);
    if (in.termMonths > in.months || std::int64_t{in.termMonths} * in.perYear % 12 != 0)
        return Rejected(PlanField::TermMonths, kInvalidTermMonths);
    if (in.start) {
        if (DayBased(in.perYear) && in.start->day == 0)
            return Rejected(PlanField::Start, kStartNeedsDay);
        if (in.perYear == 24 && in.start->day > 15)
            return Rejected(PlanField::Start, kStartDayTwiceMonthly);
        if (DateOfPeriod(*in.start, in.perYear, periods).year > 9999)
            return Rejected(PlanField::Start, kPlanTooLong);
    }
    return PlanCheck{};
}

// Every check of inputs given as numbers, in the order CheckPlanEntries runs them.
PlanCheck CheckInputs(const LoanPlanInputs& in)
{
    PlanCheck check = CheckOptionValues(in, nullptr);
    if (check.field == PlanField::None)
        check = CheckCombinations(in);
    if (check.field != PlanField::None)
        return check;
    if (!(in.principal > 0))
        return Rejected(PlanField::Principal, kInvalidPrincipal, -1, MessageKind::Information);
    if (!(in.rate < 100))
        return Rejected(PlanField::Rate, kInvalidRate);
    if (in.months < 1 || in.months > kLongestMortgageTermMonths)
        return Rejected(PlanField::Months, kInvalidTerm);
    if (!IsPlanPrincipal(in.principal))
        return Rejected(PlanField::Principal, kInvalidPrincipal, -1, MessageKind::Information);
    return CheckAfterEntries(in);
}

// The plan's dates, when it has a start.
std::optional<PlanDate> DateOf(const LoanPlanInputs& inputs, std::int32_t period)
{
    if (!inputs.start)
        return std::nullopt;
    return DateOfPeriod(*inputs.start, inputs.perYear, period);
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

PlanDate DateOfPeriod(const PlanDate& start, std::int32_t perYear, std::int32_t period)
{
    // Outside its domain (a month that does not exist, a period before the first) the
    // start itself, so that no table is read out of bounds.
    if (start.month < 1 || start.month > 12)
        return start;
    const std::int64_t k = std::max<std::int64_t>(period, 1) - 1;
    if (DayBased(perYear)) {
        const std::int64_t from =
            DaysFromCivil(start.year, start.month, start.day == 0 ? 1 : start.day);
        return CivilFromDays(from + k * (perYear == 26 ? 14 : 7));
    }
    if (perYear <= 0)
        return start;
    const std::int64_t monthsOn = perYear == 24 ? k / 2 : k * 12 / perYear;
    const std::int64_t months = std::int64_t{start.month} - 1 + monthsOn;
    const std::int64_t year = start.year + months / 12;
    const auto month = static_cast<std::int32_t>(months % 12 + 1);
    std::int32_t day = start.day;
    if (day != 0) {
        if (perYear == 24 && k % 2 == 1)
            day += 15;
        day = std::min(day, DaysInMonth(year, month));
    }
    return PlanDate{static_cast<std::int32_t>(year), month, day};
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
    const PlanCheck check = CheckInputs(inputs);
    if (check.field != PlanField::None)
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
    const double annualRate = RateAtFrequency(rounded.rate, rounded.compounding, perYear);
    const double baseRegular = schedule::RegularPayment(rounded.principal, annualRate,
                                                        periods - rounded.interestOnly, perYear);
    double regular = baseRegular;
    if (rounded.accelerated) {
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
            throw PlanRefusal(kPlanBalanceTooLarge);
    };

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
        if (rounded.interestOnly > 0 && period == rounded.interestOnly + 1)
            summary.regularPayment = stepper.Due();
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
            if (rounded.interestOnly > 0 && period == rounded.interestOnly + 1)
                summary.baseRegularPayment = base.Due();
            if (period == termPeriod)
                summary.baseTermEnd = PlanTermEnd{termPeriod, row.balance, row.interestToDate};
        }
        if (termPeriod > 0 && !summary.baseTermEnd)
            summary.baseTermEnd = PlanTermEnd{termPeriod, 0, base.State().interestToDate};
        summary.basePayments = base.State().period;
        summary.baseFinalRegularPayment = base.State().regularPayment;
        summary.baseLastPayment = row.payment;
        summary.baseTotalPaid = base.State().totalPaid;
        summary.baseTotalInterest = base.State().interestToDate;
    } else {
        plan.baseYears_ = plan.years_;
        summary.baseRegularPayment = summary.regularPayment;
        summary.baseFinalRegularPayment = summary.finalRegularPayment;
        summary.baseLastPayment = summary.lastPayment;
        summary.baseTermEnd = summary.termEnd;
        summary.basePayments = end.period;
        summary.baseTotalPaid = end.totalPaid;
        summary.baseTotalInterest = end.interestToDate;
    }
    summary.basePayoffDate = DateOf(rounded, summary.basePayments);
    summary.paymentsSaved = summary.basePayments - summary.payments;
    summary.interestSaved = summary.baseTotalInterest - summary.totalInterest;
    return plan;
}

// ---- Reading the planner's entries ----------------------------------------------------

double ReadPlanAmount(std::string_view text, char decimal)
{
    FloatingPointScope scope;
    return RoundToCents(ConvertReal(text, decimal));
}

std::int32_t ReadPlanPeriod(std::string_view text)
{
    return ConvertWhole(text);
}

std::optional<PlanDate> ParsePlanDate(std::string_view text)
{
    if (text.size() != 7 && text.size() != 10)
        return std::nullopt;
    auto digits = [&text](std::size_t from, std::size_t count, std::int32_t& value) {
        value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            value = value * 10 + (text[i] - '0');
        }
        return true;
    };
    PlanDate date;
    if (text[4] != '-' || !digits(0, 4, date.year) || !digits(5, 2, date.month))
        return std::nullopt;
    if (text.size() == 10 && (text[7] != '-' || !digits(8, 2, date.day) || date.day == 0))
        return std::nullopt;
    if (!IsValidDate(date))
        return std::nullopt;
    return date;
}

char* WritePlanDate(char* out, const PlanDate& date)
{
    // The year with at least four digits; later years with all of theirs.
    char digits[12];
    std::int32_t count = 0;
    for (std::int64_t year = date.year < 0 ? 0 : date.year; year > 0 || count < 4; year /= 10)
        digits[count++] = static_cast<char>('0' + year % 10);
    while (count > 0)
        *out++ = digits[--count];
    auto two = [&out](std::int32_t value) {
        *out++ = '-';
        *out++ = static_cast<char>('0' + value / 10);
        *out++ = static_cast<char>('0' + value % 10);
    };
    two(date.month);
    if (date.day != 0)
        two(date.day);
    return out;
}

std::string FormatPlanDate(const PlanDate& date)
{
    char text[kLongestPlanDate];
    return std::string(text, WritePlanDate(text, date));
}

char* WriteCents(char* out, Cents cents, char decimal)
{
    // The magnitude as unsigned, so the most negative number has one too.
    std::uint64_t magnitude =
        cents < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    if (cents < 0)
        *out++ = '-';
    char digits[24];
    std::int32_t count = 0;
    for (; magnitude > 0 || count < 3; magnitude /= 10)
        digits[count++] = static_cast<char>('0' + magnitude % 10);
    while (count > 2)
        *out++ = digits[--count];
    *out++ = decimal;
    *out++ = digits[1];
    *out++ = digits[0];
    return out;
}

std::string FormatCents(Cents cents, char decimal)
{
    char text[kLongestCents];
    return std::string(text, WriteCents(text, cents, decimal));
}

namespace {

// True for a text of the shape YYYY-MM or YYYY-MM-DD, digits and hyphens, whether or
// not the date exists.
bool HasDateShape(std::string_view text)
{
    if (text.size() != 7 && text.size() != 10)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool hyphen = i == 4 || i == 7;
        if (hyphen ? text[i] != '-' : (text[i] < '0' || text[i] > '9'))
            return false;
    }
    return true;
}

// Runs one reading step; a failure becomes a rejection of the field with its message.
template <class Read>
bool Reads(Read&& read, PlanField field, std::int32_t row, PlanCheck& check)
{
    try {
        read();
        return true;
    } catch (const Failure& failure) {
        check = Rejected(field, failure.message(), row);
        return false;
    }
}

// Reads the option texts into inputs. A text that does not read leaves its value as
// it was and is recorded at its field: the conversion's message for a text that is not
// a number, the field's own message for a value out of every range (an amount too
// large for cents, a rate beyond the double range, an empty half of a row).
void ReadOptions(const PlanEntryTexts& texts, char decimal, LoanPlanInputs& in,
                 ReadFailures& read)
{
    auto readWhole = [&read](const std::string& text, PlanField field, std::int32_t row,
                             std::int32_t& value) {
        try {
            value = ReadPlanPeriod(text);
        } catch (const Failure& failure) {
            read.failures.push_back(Rejected(field, failure.message(), row));
        }
    };
    auto readAmount = [&read, decimal](const std::string& text, PlanField field, std::int32_t row,
                                       const char* message, double& value) {
        try {
            value = ReadPlanAmount(text, decimal);
        } catch (const ConversionFailure& failure) {
            read.failures.push_back(Rejected(field, failure.message(), row));
        } catch (const Failure&) {
            read.failures.push_back(Rejected(field, message, row));
        }
    };

    in.perYear = texts.perYear;
    if (!texts.compounding.empty()) {
        readWhole(texts.compounding, PlanField::Compounding, -1, in.compounding);
        if (in.compounding == 0)
            in.compounding = -1;  // given as 0: not a number of compoundings a year
    }
    in.accelerated = texts.accelerated;
    for (std::size_t i = 0; i < texts.rateChanges.size(); ++i) {
        const PlanEntryTexts::RateChange& typed = texts.rateChanges[i];
        if (typed.period.empty() && typed.rate.empty())
            continue;
        const auto row = static_cast<std::int32_t>(i);
        RateChange change;
        if (typed.period.empty())
            read.failures.push_back(
                Rejected(PlanField::RateChangePeriod, kInvalidRateChangePeriod, row));
        else
            readWhole(typed.period, PlanField::RateChangePeriod, row, change.period);
        if (typed.rate.empty()) {
            read.failures.push_back(
                Rejected(PlanField::RateChangeRate, kInvalidRateChangeRate, row));
        } else {
            try {
                FloatingPointScope scope;
                change.rate = ConvertReal(typed.rate, decimal);
            } catch (const ConversionFailure& failure) {
                read.failures.push_back(Rejected(PlanField::RateChangeRate, failure.message(), row));
            } catch (const Failure&) {
                read.failures.push_back(
                    Rejected(PlanField::RateChangeRate, kInvalidRateChangeRate, row));
            }
        }
        in.rateChanges.push_back(change);
        read.rateChangeRows.push_back(row);
    }
    in.keepPayment = texts.keepPayment;
    if (!texts.interestOnly.empty())
        readWhole(texts.interestOnly, PlanField::InterestOnly, -1, in.interestOnly);
    if (!texts.termMonths.empty())
        readWhole(texts.termMonths, PlanField::TermMonths, -1, in.termMonths);
    if (!texts.extra.empty())
        readAmount(texts.extra, PlanField::Extra, -1, kInvalidExtraPayment, in.extra);
    if (!texts.extraFrom.empty())
        readWhole(texts.extraFrom, PlanField::ExtraFrom, -1, in.extraFrom);
    if (!texts.extraUntil.empty())
        readWhole(texts.extraUntil, PlanField::ExtraUntil, -1, in.extraUntil);

    const struct {
        const std::vector<PlanEntryTexts::Lump>& typed;
        std::vector<LumpSum>& lumps;
        std::vector<std::int32_t>& rows;
        PlanField period, amount;
    } lists[2] = {
        {texts.lumps, in.lumps, read.lumpRows, PlanField::LumpPeriod, PlanField::LumpAmount},
        {texts.yearlyLumps, in.yearlyLumps, read.yearlyLumpRows, PlanField::YearlyLumpPeriod,
         PlanField::YearlyLumpAmount},
    };
    for (const auto& list : lists) {
        for (std::size_t i = 0; i < list.typed.size(); ++i) {
            const PlanEntryTexts::Lump& typed = list.typed[i];
            if (typed.period.empty() && typed.amount.empty())
                continue;
            const auto row = static_cast<std::int32_t>(i);
            LumpSum lump{1, 0.01};
            if (typed.period.empty())
                read.failures.push_back(Rejected(list.period, kInvalidLumpPeriod, row));
            else
                readWhole(typed.period, list.period, row, lump.period);
            if (typed.amount.empty())
                read.failures.push_back(Rejected(list.amount, kInvalidLumpAmount, row));
            else
                readAmount(typed.amount, list.amount, row, kInvalidLumpAmount, lump.amount);
            list.lumps.push_back(lump);
            list.rows.push_back(row);
        }
    }
    in.recast = texts.recast;
    if (!texts.start.empty()) {
        in.start = ParsePlanDate(texts.start);
        if (!in.start)
            read.failures.push_back(Rejected(
                PlanField::Start, HasDateShape(texts.start) ? kStartDateDoesNotExist : kInvalidStartDate));
    }
}

// The mortgage's four entries exactly as ValidateMortgageEntries checks them (the
// payments a month only without perYear), then read field by field in the same order,
// so a failure is reported at the field whose text caused it; then the planner's range
// of the principal.
PlanCheck CheckLoanEntries(const PlanEntryTexts& texts, char decimal, LoanPlanInputs& in)
{
    PlanCheck check;
    const bool perMonthGiven = texts.perYear == 0;
    const std::string& perMonth = perMonthGiven ? texts.perMonth : std::string("1");
    const int fieldCount = perMonthGiven ? 4 : 3;
    const PlanField fields[4] = {PlanField::Principal, PlanField::Rate, PlanField::Months,
                                 PlanField::PerMonth};
    const std::string* typed[4] = {&texts.principal, &texts.rate, &texts.months, &perMonth};

    MortgageCheck mortgage;
    try {
        mortgage = ValidateMortgageEntries(texts.principal, texts.rate, texts.months, perMonth,
                                           decimal);
    } catch (const Failure& failure) {
        // The check converts the entries in order and stops at the first rejection, so
        // the failing entry is the first whose own conversion fails.
        for (int i = 0; i < fieldCount; ++i) {
            const std::string& text = *typed[i];
            const bool converts = Reads(
                [&] {
                    if (!text.empty()) {
                        if (i < 3)
                            ConvertRealExtended(text, decimal);
                        else
                            ConvertWhole(text);
                    }
                },
                fields[i], -1, check);
            if (!converts)
                return check;
        }
        return Rejected(PlanField::Principal, failure.message());
    }
    if (mortgage.entry != 0)
        return Rejected(fields[mortgage.entry - 1], mortgage.message, -1, mortgage.kind);

    {
        FloatingPointScope scope;
        if (!IsPlanPrincipal(ConvertRealExtended(texts.principal, decimal)))
            return Rejected(PlanField::Principal, kInvalidPrincipal, -1, MessageKind::Information);
    }
    std::int32_t perMonthValue = 1;
    if (!Reads([&] { in.principal = ConvertReal(texts.principal, decimal); },
               PlanField::Principal, -1, check) ||
        !Reads([&] { in.rate = ConvertReal(texts.rate, decimal); }, PlanField::Rate, -1, check) ||
        !Reads([&] { in.months = ConvertWhole(texts.months); }, PlanField::Months, -1, check) ||
        !Reads([&] { perMonthValue = ConvertWhole(perMonth); }, PlanField::PerMonth, -1, check))
        return check;
    if (perMonthGiven)
        in.perYear = 12 * perMonthValue;
    // What the text checks above cannot see: a rate just below 100 that rounds to 100
    // as a double, a principal that rounds out of the range.
    if (!(in.rate < 100))
        return Rejected(PlanField::Rate, kInvalidRate);
    if (!IsPlanPrincipal(in.principal))
        return Rejected(PlanField::Principal, kInvalidPrincipal, -1, MessageKind::Information);
    return check;
}

} // namespace

PlanCheck CheckPlanOptions(const PlanEntryTexts& texts, char decimal)
{
    FloatingPointScope scope;
    LoanPlanInputs in;
    ReadFailures read;
    ReadOptions(texts, decimal, in, read);
    return CheckOptionValues(in, &read);
}

PlanCheck CheckPlanEntries(const PlanEntryTexts& texts, char decimal)
{
    FloatingPointScope scope;
    LoanPlanInputs in;
    ReadFailures read;
    ReadOptions(texts, decimal, in, read);
    PlanCheck check = CheckOptionValues(in, &read);
    if (check.field == PlanField::None)
        check = CheckCombinations(in);
    if (check.field == PlanField::None)
        check = CheckLoanEntries(texts, decimal, in);
    if (check.field == PlanField::None)
        check = CheckAfterEntries(in);
    return check;
}

LoanPlanInputs ReadPlanEntries(const PlanEntryTexts& texts, char decimal)
{
    FloatingPointScope scope;
    LoanPlanInputs in;
    ReadFailures read;
    ReadOptions(texts, decimal, in, read);
    if (!read.failures.empty())
        throw Failure(read.failures.front().message);
    const std::string& perMonth = texts.perYear == 0 ? texts.perMonth : std::string("1");
    const MortgageTerms terms =
        ReadMortgageTerms(texts.principal, texts.rate, texts.months, perMonth, decimal);
    in.principal = terms.principal;
    in.rate = terms.rate;
    in.months = terms.months;
    in.perYear = texts.perYear == 0 ? 12 * terms.perMonth : texts.perYear;
    return in;
}

} // namespace tarvello
