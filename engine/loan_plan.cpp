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

// The lump sums of one period, added up in the extended format in the order given.
struct PeriodLumps {
    std::int32_t period;
    Extended total;
};

std::vector<PeriodLumps> LumpsByPeriod(const std::vector<LumpSum>& lumps)
{
    std::vector<std::pair<std::int32_t, std::size_t>> order;
    order.reserve(lumps.size());
    for (std::size_t i = 0; i < lumps.size(); ++i)
        order.emplace_back(lumps[i].period, i);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<PeriodLumps> byPeriod;
    for (const auto& [period, index] : order) {
        const double amount = lumps[index].amount;
        if (!byPeriod.empty() && byPeriod.back().period == period)
            byPeriod.back().total = fp::Add(byPeriod.back().total, amount);
        else
            byPeriod.push_back(PeriodLumps{period, amount});
    }
    return byPeriod;
}

// The regular payment for a balance over the periods left: LoanPayment rounded to
// cents, or at a rate of 0 the balance divided by the periods (in the extended format,
// stored as a double), rounded to cents. LoanPayment itself divides zero by zero there.
double RegularPayment(double balance, double rate, std::int32_t periods,
                      std::int32_t periodsPerYear)
{
    if (rate == 0)
        return RoundToCents(fp::ToDouble(fp::Div(balance, periods)));
    return RoundToCents(unscoped::LoanPayment(balance, rate, periods, periodsPerYear));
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

struct ScheduleEnd {
    std::int32_t rows = 0;
    double regularPayment = 0;       // in effect at the end
    double lastPayment = 0;
    double totalPaid = 0;
    double totalInterest = 0;
};

// The mortgage schedule's loop with the planner's extra payments and recasts. Calls
// onRow(period, row) for each row in order.
template <class OnRow>
ScheduleEnd RunSchedule(const MortgageTerms& loan, double firstRegularPayment, double extra,
                        std::int32_t extraFrom, const std::vector<PeriodLumps>& lumps,
                        bool recast, OnRow&& onRow)
{
    const std::int32_t periods = loan.months * loan.perMonth;
    const std::int32_t periodsPerYear = 12 * loan.perMonth;
    // The periodic rate stays a percentage: 6 % a year paid monthly gives 0.5.
    const double periodicRate = fp::ToDouble(fp::Div(loan.rate, periodsPerYear));

    double regular = firstRegularPayment;
    double balance = loan.principal;
    double interestToDate = 0;
    double principalToDate = 0;
    double totalPaid = 0;
    std::size_t nextLump = 0;
    PlanRow row;

    for (std::int32_t period = 1;; ++period) {
        // The product is formed first, then divided, both in the extended format.
        const double owed = StoreChecked(Fresh(balance) * periodicRate / 100);
        const double interest = RoundToCents(owed);

        const bool lumpHere = nextLump < lumps.size() && lumps[nextLump].period == period;
        double payment;
        if (period == periods) {
            // The last period repays whatever is still owed, with no extra.
            payment = StoreChecked(Fresh(balance) + interest);
        } else {
            double periodExtra = period >= extraFrom ? extra : 0;
            if (lumpHere)
                periodExtra = StoreChecked(Fresh(periodExtra) + lumps[nextLump].total);
            payment = StoreChecked(Fresh(regular) + periodExtra);
        }

        double amortized = StoreChecked(Fresh(payment) - interest);
        balance = StoreChecked(Fresh(balance) - amortized);

        // A payment that overshoots the debt is cut back by the overshoot; this ends
        // the schedule early.
        if (balance < 0) {
            payment = StoreChecked(Fresh(payment) + balance);
            amortized = StoreChecked(Fresh(amortized) + balance);
            balance = 0;
        }

        totalPaid = StoreChecked(Fresh(totalPaid) + payment);
        interestToDate = StoreChecked(Fresh(interestToDate) + interest);
        principalToDate = StoreChecked(Fresh(principalToDate) + amortized);

        double shownExtra = 0;
        if (period != periods) {
            const double above = StoreChecked(Fresh(payment) - regular);
            if (above > 0)
                shownExtra = above;
        }

        row.payment = payment;
        row.extra = shownExtra;
        row.interest = interest;
        row.principal = amortized;
        row.balance = balance;
        row.interestToDate = interestToDate;
        row.principalToDate = principalToDate;
        onRow(period, row);

        if (lumpHere)
            ++nextLump;
        if (period == periods || balance == 0) {
            return ScheduleEnd{period, regular, payment, totalPaid, interestToDate};
        }
        // The term stays; the payment is worked out afresh for the periods left.
        if (recast && lumpHere && balance > 0)
            regular = RegularPayment(balance, loan.rate, periods - period, periodsPerYear);
    }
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
    const std::int32_t periods = loan.months * loan.perMonth;
    const std::int32_t periodsPerYear = 12 * loan.perMonth;
    const double regular = RegularPayment(loan.principal, loan.rate, periods, periodsPerYear);

    plan.rows_.reserve(static_cast<std::size_t>(periods));
    schedule::AdviseHugePages(plan.rows_.data(), plan.rows_.capacity() * sizeof(PlanRow));

    const std::vector<PeriodLumps> lumps = LumpsByPeriod(inputs.lumps);
    YearTotals years(inputs.start, loan.perMonth, plan.years_);
    const ScheduleEnd end = RunSchedule(
        loan, regular, inputs.extra, inputs.extraFrom, lumps, inputs.recast,
        [&](std::int32_t period, const PlanRow& row) {
            plan.rows_.push_back(row);
            years.Add(period, row);
        });

    PlanSummary& summary = plan.summary_;
    summary.regularPayment = regular;
    summary.finalRegularPayment = end.regularPayment;
    summary.payments = end.rows;
    summary.lastPayment = end.lastPayment;
    summary.totalPaid = end.totalPaid;
    summary.totalInterest = end.totalInterest;
    summary.payoffMonth = MonthOfPeriod(inputs.start, loan.perMonth, end.rows);

    if (plan.HasChanges()) {
        // The same loan with no extra and no lump sum; only its totals are kept.
        YearTotals baseYears(inputs.start, loan.perMonth, plan.baseYears_);
        const ScheduleEnd base =
            RunSchedule(loan, regular, 0, 1, {}, false,
                        [&](std::int32_t period, const PlanRow& row) { baseYears.Add(period, row); });
        summary.basePayments = base.rows;
        summary.baseTotalPaid = base.totalPaid;
        summary.baseTotalInterest = base.totalInterest;
    } else {
        plan.baseYears_ = plan.years_;
        summary.basePayments = end.rows;
        summary.baseTotalPaid = end.totalPaid;
        summary.baseTotalInterest = end.totalInterest;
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
    return RoundToCents(unscoped::ConvertReal(text, decimal));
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
