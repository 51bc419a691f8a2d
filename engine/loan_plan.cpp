#include "loan_plan.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "failures.h"
#include "formulas.h"
#include "number_text.h"
#include "schedule_arithmetic.h"

namespace tarvello {

namespace {

using fp::Fresh;
using schedule::RoundToCents;
using schedule::StoreChecked;

// The mortgage check's messages for terms it would reject.
constexpr const char* kInvalidTerm = "Invalid Term of Loan";
constexpr const char* kInvalidPerMonth = "Number of payment per month should be 1 or 2";

// The lump sums in period order; those of one period stay in the order given, which
// is the order they are added in.
std::vector<LumpSum> LumpsByPeriod(std::vector<LumpSum> lumps)
{
    std::stable_sort(lumps.begin(), lumps.end(),
                     [](const LumpSum& a, const LumpSum& b) { return a.period < b.period; });
    return lumps;
}

// The regular payment for a balance over the periods left: LoanPayment rounded to
// cents, or at a rate of 0 the balance divided by the periods (in the extended format,
// stored as a double), rounded to cents. LoanPayment itself divides zero by zero there.
double RegularPayment(double balance, double rate, std::int32_t periods,
                      std::int32_t periodsPerYear)
{
    if (rate == 0)
        return RoundToCents(fp::ToDouble(fp::Div(balance, periods)));
    return RoundToCents(LoanPayment(balance, rate, periods, periodsPerYear));
}

// Adds rows up into years: calendar years after a first-payment month, else years of
// the loan counted from 1.
class YearTotals {
public:
    YearTotals(const std::optional<PlanMonth>& start, std::int32_t perMonth,
               std::vector<PlanYear>& years)
        : firstMonth_(start ? start->month - 1 : 0),
          firstYear_(start ? start->year : 1),
          perMonth_(perMonth),
          years_(years)
    {
    }

    void Add(std::int32_t period, const PlanRow& row)
    {
        const std::int32_t index = (firstMonth_ + (period - 1) / perMonth_) / 12;
        if (index != current_) {
            current_ = index;
            years_.push_back(PlanYear{firstYear_ + index, period, period, 0, 0, 0, 0, 0});
        }
        PlanYear& year = years_.back();
        year.lastPeriod = period;
        year.payment = StoreChecked(Fresh(year.payment) + row.payment);
        year.extra = StoreChecked(Fresh(year.extra) + row.extra);
        year.interest = StoreChecked(Fresh(year.interest) + row.interest);
        year.principal = StoreChecked(Fresh(year.principal) + row.principal);
        year.balance = row.balance;
    }

private:
    std::int32_t firstMonth_;
    std::int32_t firstYear_;
    std::int32_t perMonth_;
    std::int32_t current_ = -1;
    std::vector<PlanYear>& years_;
};

// One period at a time of the mortgage schedule's loop, with the planner's extra
// payments and recasts. The plan's build and every later reading of its rows run the
// very same steps from the same states, so a row read later is the row built.
class ScheduleStepper {
public:
    ScheduleStepper(const LoanPlanInputs& inputs, const std::vector<LumpSum>& lumps,
                    const PlanState& state)
        : loan_(inputs.loan),
          periods_(inputs.loan.months * inputs.loan.perMonth),
          periodsPerYear_(12 * inputs.loan.perMonth),
          // The periodic rate stays a percentage: 6 % a year paid monthly gives 0.5.
          periodicRate_(fp::ToDouble(fp::Div(inputs.loan.rate, periodsPerYear_))),
          extra_(inputs.extra),
          extraFrom_(inputs.extraFrom),
          recast_(inputs.recast),
          lumps_(lumps),
          state_(state)
    {
    }

    const PlanState& State() const { return state_; }

    // Works out the next period's row; true when it is the schedule's last.
    bool Step(PlanRow& row)
    {
        PlanState& s = state_;
        const std::int32_t period = ++s.period;

        // The product is formed first, then divided, both in the extended format.
        const double owed = StoreChecked(Fresh(s.balance) * periodicRate_ / 100);
        const double interest = RoundToCents(owed);

        auto lumpIndex = static_cast<std::size_t>(s.nextLump);
        const bool lumpHere = lumpIndex < lumps_.size() && lumps_[lumpIndex].period == period;
        double payment;
        if (period == periods_) {
            // The last period repays whatever is still owed, with no extra.
            payment = StoreChecked(Fresh(s.balance) + interest);
        } else {
            double periodExtra = period >= extraFrom_ ? extra_ : 0;
            if (lumpHere) {
                // The extra, then the lump sums in the order given, added in the
                // extended format and stored once.
                Extended sum = periodExtra;
                for (; lumpIndex < lumps_.size() && lumps_[lumpIndex].period == period; ++lumpIndex)
                    sum = fp::Add(sum, lumps_[lumpIndex].amount);
                periodExtra = StoreChecked(sum);
            }
            payment = StoreChecked(Fresh(s.regularPayment) + periodExtra);
        }

        double amortized = StoreChecked(Fresh(payment) - interest);
        s.balance = StoreChecked(Fresh(s.balance) - amortized);

        // A payment that overshoots the debt is cut back by the overshoot; this ends
        // the schedule early.
        if (s.balance < 0) {
            payment = StoreChecked(Fresh(payment) + s.balance);
            amortized = StoreChecked(Fresh(amortized) + s.balance);
            s.balance = 0;
        }

        s.totalPaid = StoreChecked(Fresh(s.totalPaid) + payment);
        s.interestToDate = StoreChecked(Fresh(s.interestToDate) + interest);
        s.principalToDate = StoreChecked(Fresh(s.principalToDate) + amortized);

        double shownExtra = 0;
        if (period != periods_) {
            const double above = StoreChecked(Fresh(payment) - s.regularPayment);
            if (above > 0)
                shownExtra = above;
        }

        row.payment = payment;
        row.extra = shownExtra;
        row.interest = interest;
        row.principal = amortized;
        row.balance = s.balance;
        row.interestToDate = s.interestToDate;
        row.principalToDate = s.principalToDate;

        // Past this period's lump sums (also at period N, which adds none of them).
        while (lumpIndex < lumps_.size() && lumps_[lumpIndex].period == period)
            ++lumpIndex;
        s.nextLump = static_cast<std::int32_t>(lumpIndex);
        if (period == periods_ || s.balance == 0)
            return true;
        // The term stays; the payment is worked out afresh for the periods left.
        if (recast_ && lumpHere && s.balance > 0)
            s.regularPayment =
                RegularPayment(s.balance, loan_.rate, periods_ - period, periodsPerYear_);
        return false;
    }

private:
    const MortgageTerms& loan_;
    const std::int32_t periods_;
    const std::int32_t periodsPerYear_;
    const double periodicRate_;
    const double extra_;
    const std::int32_t extraFrom_;
    const bool recast_;
    const std::vector<LumpSum>& lumps_;
    PlanState state_;
};

PlanState FirstState(const LoanPlanInputs& inputs, double regularPayment)
{
    PlanState state;
    state.balance = inputs.loan.principal;
    state.regularPayment = regularPayment;
    return state;
}

std::optional<PlanMonth> MonthOfPeriod(const std::optional<PlanMonth>& start,
                                       std::int32_t perMonth, std::int32_t period)
{
    if (!start)
        return std::nullopt;
    const std::int64_t months = std::int64_t{start->month} - 1 + (period - 1) / perMonth;
    return PlanMonth{static_cast<std::int32_t>(start->year + months / 12),
                     static_cast<std::int32_t>(months % 12 + 1)};
}

bool IsValidMonth(const PlanMonth& month)
{
    return month.year >= 1 && month.year <= 9999 && month.month >= 1 && month.month <= 12;
}

} // namespace

bool LoanPlan::HasChanges() const
{
    return inputs_.extra > 0 || !inputs_.lumps.empty();
}

std::optional<PlanMonth> LoanPlan::RowMonth(std::int32_t index) const
{
    return MonthOfPeriod(inputs_.start, inputs_.loan.perMonth, index + 1);
}

PlanRow LoanPlan::Row(std::int32_t index) const
{
    PlanRow row;
    ReadRows(index, 1, &row);
    return row;
}

void LoanPlan::ReadRows(std::int32_t first, std::int32_t count, PlanRow* out) const
{
    if (count <= 0)
        return;
    FloatingPointScope scope;
    const auto checkpoint = static_cast<std::size_t>(first / kPlanCheckpointInterval);
    ScheduleStepper stepper(inputs_, lumps_, checkpoints_[checkpoint]);
    PlanRow skipped;
    for (std::int32_t i = stepper.State().period; i < first; ++i)
        stepper.Step(skipped);
    for (std::int32_t i = 0; i < count; ++i)
        stepper.Step(out[i]);
}

std::int32_t LoanPlan::YearOfRow(std::int32_t index) const
{
    const std::int32_t firstMonth = inputs_.start ? inputs_.start->month - 1 : 0;
    return (firstMonth + index / inputs_.loan.perMonth) / 12;
}

LoanPlan BuildLoanPlan(const LoanPlanInputs& inputs)
{
    FloatingPointScope scope;

    const MortgageTerms& loan = inputs.loan;
    // Only terms that pass the entry checks are scheduled, which bounds the schedule at
    // a million rows and keeps every count far inside 32 bits.
    if (loan.months < 1 || loan.months > kLongestMortgageTermMonths)
        throw Failure(kInvalidTerm);
    if (loan.perMonth != 1 && loan.perMonth != 2)
        throw Failure(kInvalidPerMonth);
    if (!(inputs.extra >= 0))
        throw Failure(kInvalidExtraPayment);
    if (inputs.extraFrom < 1)
        throw Failure(kInvalidExtraFrom);
    for (const LumpSum& lump : inputs.lumps) {
        if (lump.period < 1)
            throw Failure(kInvalidLumpPeriod);
        if (!(lump.amount > 0))
            throw Failure(kInvalidLumpAmount);
    }
    if (inputs.start && !IsValidMonth(*inputs.start))
        throw Failure(kInvalidStartMonth);

    LoanPlan plan;
    plan.inputs_ = inputs;
    // Amounts are whole cents, whoever built the inputs (the readers round already;
    // rounding a whole number of cents again leaves it as it is).
    plan.inputs_.extra = RoundToCents(inputs.extra);
    for (LumpSum& lump : plan.inputs_.lumps) {
        lump.amount = RoundToCents(lump.amount);
        if (!(lump.amount > 0))
            throw Failure(kInvalidLumpAmount);
    }
    const LoanPlanInputs& rounded = plan.inputs_;
    const std::int32_t periods = loan.months * loan.perMonth;
    const std::int32_t periodsPerYear = 12 * loan.perMonth;
    const double regular = RegularPayment(loan.principal, loan.rate, periods, periodsPerYear);

    plan.lumps_ = LumpsByPeriod(rounded.lumps);
    plan.checkpoints_.reserve(
        static_cast<std::size_t>(periods / kPlanCheckpointInterval + 1));

    YearTotals years(inputs.start, loan.perMonth, plan.years_);
    ScheduleStepper stepper(rounded, plan.lumps_, FirstState(rounded, regular));
    PlanRow row;
    for (bool last = false; !last;) {
        if (stepper.State().period % kPlanCheckpointInterval == 0)
            plan.checkpoints_.push_back(stepper.State());
        last = stepper.Step(row);
        years.Add(stepper.State().period, row);
    }
    const PlanState& end = stepper.State();
    plan.rowCount_ = end.period;

    PlanSummary& summary = plan.summary_;
    summary.regularPayment = regular;
    summary.finalRegularPayment = end.regularPayment;
    summary.payments = end.period;
    summary.lastPayment = row.payment;
    summary.totalPaid = end.totalPaid;
    summary.totalInterest = end.interestToDate;
    summary.payoffMonth = MonthOfPeriod(inputs.start, loan.perMonth, end.period);

    if (plan.HasChanges()) {
        // The same loan with no extra and no lump sum; only its totals are kept.
        LoanPlanInputs baseInputs;
        baseInputs.loan = loan;
        const std::vector<LumpSum> noLumps;
        YearTotals baseYears(inputs.start, loan.perMonth, plan.baseYears_);
        ScheduleStepper base(baseInputs, noLumps, FirstState(baseInputs, regular));
        for (bool last = false; !last;) {
            last = base.Step(row);
            baseYears.Add(base.State().period, row);
        }
        summary.basePayments = base.State().period;
        summary.baseTotalPaid = base.State().totalPaid;
        summary.baseTotalInterest = base.State().interestToDate;
    } else {
        plan.baseYears_ = plan.years_;
        summary.basePayments = end.period;
        summary.baseTotalPaid = end.totalPaid;
        summary.baseTotalInterest = end.interestToDate;
    }
    summary.basePayoffMonth = MonthOfPeriod(inputs.start, loan.perMonth, summary.basePayments);
    summary.paymentsSaved = summary.basePayments - summary.payments;
    summary.interestSaved =
        StoreChecked(Fresh(summary.baseTotalInterest) - summary.totalInterest);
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

std::optional<PlanMonth> ParsePlanMonth(std::string_view text)
{
    auto digit = [&text](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    if (text.size() != 7 || text[4] != '-')
        return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6})
        if (!digit(i))
            return std::nullopt;
    auto number = [&text](std::size_t from, std::size_t count) {
        std::int32_t value = 0;
        for (std::size_t i = from; i < from + count; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    const PlanMonth month{number(0, 4), number(5, 2)};
    if (!IsValidMonth(month))
        return std::nullopt;
    return month;
}

std::string FormatPlanMonth(const PlanMonth& month)
{
    char text[32];
    const int size = std::snprintf(text, sizeof text, "%04d-%02d", static_cast<int>(month.year),
                                   static_cast<int>(month.month));
    return std::string(text, static_cast<std::size_t>(size));
}

namespace {

PlanCheck Rejected(PlanField field, std::string message, std::int32_t lump = -1,
                   MessageKind kind = MessageKind::Error)
{
    return PlanCheck{field, lump, std::move(message), kind};
}

// Runs one reading step; a failure becomes a rejection of the field with its message.
template <class Read>
bool Reads(Read&& read, PlanField field, std::int32_t lump, PlanCheck& check)
{
    try {
        read();
        return true;
    } catch (const Failure& failure) {
        check = Rejected(field, failure.what(), lump);
        return false;
    }
}

} // namespace

PlanCheck CheckPlanEntries(const PlanEntryTexts& texts, char decimal)
{
    PlanCheck check;
    const PlanField mortgageFields[4] = {PlanField::Principal, PlanField::Rate,
                                         PlanField::Months, PlanField::PerMonth};
    const std::string* mortgageTexts[4] = {&texts.principal, &texts.rate, &texts.months,
                                           &texts.perMonth};

    // The mortgage's checks, then its reading, field by field in the same order, so a
    // failure is reported at the field whose text caused it.
    MortgageCheck mortgage;
    try {
        mortgage = ValidateMortgageEntries(texts.principal, texts.rate, texts.months,
                                           texts.perMonth, decimal);
    } catch (const Failure& failure) {
        // The check converts the entries in order and stops at the first rejection, so
        // the failing entry is the first whose own conversion fails.
        for (int i = 0; i < 4; ++i) {
            const std::string& text = *mortgageTexts[i];
            const bool converts = Reads(
                [&] {
                    if (!text.empty()) {
                        if (i < 3)
                            ConvertRealExtended(text, decimal);
                        else
                            ConvertWhole(text);
                    }
                },
                mortgageFields[i], -1, check);
            if (!converts)
                return check;
        }
        return Rejected(PlanField::Principal, failure.what());
    }
    if (mortgage.entry != 0)
        return Rejected(mortgageFields[mortgage.entry - 1], mortgage.message, -1, mortgage.kind);
    for (int i = 0; i < 4; ++i) {
        const std::string& text = *mortgageTexts[i];
        if (!Reads([&] { i < 2 ? (void)ConvertReal(text, decimal) : (void)ConvertWhole(text); },
                   mortgageFields[i], -1, check))
            return check;
    }

    if (!texts.extra.empty()) {
        double extra = 0;
        if (!Reads([&] { extra = ReadPlanAmount(texts.extra, decimal); }, PlanField::Extra, -1,
                   check))
            return check;
        if (!(extra >= 0))
            return Rejected(PlanField::Extra, kInvalidExtraPayment);
    }
    if (!texts.extraFrom.empty()) {
        std::int32_t from = 0;
        if (!Reads([&] { from = ReadPlanPeriod(texts.extraFrom); }, PlanField::ExtraFrom, -1,
                   check))
            return check;
        if (from < 1)
            return Rejected(PlanField::ExtraFrom, kInvalidExtraFrom);
    }
    for (std::size_t i = 0; i < texts.lumps.size(); ++i) {
        const PlanEntryTexts::Lump& lump = texts.lumps[i];
        const auto index = static_cast<std::int32_t>(i);
        if (lump.period.empty() && lump.amount.empty())
            continue;
        std::int32_t period = 0;
        if (lump.period.empty())
            return Rejected(PlanField::LumpPeriod, kInvalidLumpPeriod, index);
        if (!Reads([&] { period = ReadPlanPeriod(lump.period); }, PlanField::LumpPeriod, index,
                   check))
            return check;
        if (period < 1)
            return Rejected(PlanField::LumpPeriod, kInvalidLumpPeriod, index);
        double amount = 0;
        if (lump.amount.empty())
            return Rejected(PlanField::LumpAmount, kInvalidLumpAmount, index);
        if (!Reads([&] { amount = ReadPlanAmount(lump.amount, decimal); },
                   PlanField::LumpAmount, index, check))
            return check;
        if (!(amount > 0))
            return Rejected(PlanField::LumpAmount, kInvalidLumpAmount, index);
    }
    if (!texts.start.empty() && !ParsePlanMonth(texts.start))
        return Rejected(PlanField::Start, kInvalidStartMonth);
    return check;
}

LoanPlanInputs ReadPlanEntries(const PlanEntryTexts& texts, char decimal)
{
    LoanPlanInputs inputs;
    inputs.loan = ReadMortgageTerms(texts.principal, texts.rate, texts.months, texts.perMonth,
                                    decimal);
    if (!texts.extra.empty())
        inputs.extra = ReadPlanAmount(texts.extra, decimal);
    if (!texts.extraFrom.empty())
        inputs.extraFrom = ReadPlanPeriod(texts.extraFrom);
    for (const PlanEntryTexts::Lump& lump : texts.lumps) {
        if (lump.period.empty() && lump.amount.empty())
            continue;
        inputs.lumps.push_back(
            LumpSum{ReadPlanPeriod(lump.period), ReadPlanAmount(lump.amount, decimal)});
    }
    inputs.recast = texts.recast;
    if (!texts.start.empty())
        inputs.start = ParsePlanMonth(texts.start);
    return inputs;
}

} // namespace tarvello
