// The loan plan: CheckPlanEntries, ReadPlanEntries, BuildLoanPlan, its rows read back
// in every way, its dates, years and CSV, each under a caller's floating-point
// environment that varies from input to input. The entry check must never throw and
// must agree with the mortgage's own check; entries it passes must read; the plan must
// be, bit for bit, a reference worked out from the schedule rules here (and the
// mortgage schedule when it has none of the planner's own options); its dates and
// yearly subtotals must be the reference calendar's; its CSV must be the reference's
// bytes; and every call must leave the caller's environment as it was.
//
// Input: byte 0 is the decimal separator; bytes 1-3 the environment (see FpChoice);
// byte 4 the switches (bit 0 recast, bit 1 the semicolon CSV, bit 2 accelerated, bit 3
// keep payment); byte 5 the payments a year (see PaymentsPerYearFrom); byte 6 the
// lists' rows (bits 0-1 rate changes, bits 2-3 yearly lump sums). Then texts ended by a
// NUL byte or the end of the input: principal, rate, months, repayments per month,
// extra, its first period, the first payment date, compounding, interest-only
// payments, renewal term, the extra's last period; then the rate changes and yearly
// lump sums, each as period and value, and up to eight one-off lump sums as period and
// amount.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/failures.h"
#include "engine/formulas.h"
#include "engine/loan_plan.h"
#include "engine/mortgage.h"
#include "fuzz/evaluation_oracle.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/run_step.h"

namespace {

using tarvello::LoanPlan;
using tarvello::LoanPlanInputs;
using tarvello::PlanRow;
using fuzz::Cents;  // rounds a double to whole cents
using fuzz::FailureText;
using fuzz::Run;
using fuzz::SameBits;
using fuzz::ScheduleFailure;
using fuzz::Store;

// Plans of up to this many periods are built and checked; longer ones run the same
// steps and only take longer (the unit tests and the benchmark cover a million).
constexpr std::int64_t kLongestFuzzedPlan = 3000;

bool SameRow(const PlanRow& a, const PlanRow& b)
{
    return SameBits(a.payment, b.payment) && SameBits(a.extra, b.extra) &&
           SameBits(a.interest, b.interest) && SameBits(a.principal, b.principal) &&
           SameBits(a.balance, b.balance) && a.interestToDate == b.interestToDate &&
           a.principalToDate == b.principalToDate;
}

std::string RowText(const PlanRow& r)
{
    char text[400];
    std::snprintf(text, sizeof text,
                  "payment %a extra %a interest %a principal %a balance %a "
                  "interestToDate %lld principalToDate %lld cents",
                  r.payment, r.extra, r.interest, r.principal, r.balance,
                  static_cast<long long>(r.interestToDate),
                  static_cast<long long>(r.principalToDate));
    return text;
}

// ---- Reference: the calendar -------------------------------------------------------

bool IsLeap(std::int64_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t MonthLength(std::int64_t year, std::int32_t month)
{
    if (month == 2)
        return IsLeap(year) ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// The payment dates of periods 1 to count after a start: months apart (both payments
// of a month in it for 24 a year), the start's day or the month's last day, the second
// payment of a month 15 days after the first; or every 14 or 7 days, counted a day at a
// time.
std::vector<tarvello::PlanDate> ReferenceDates(const tarvello::PlanDate& start,
                                               std::int32_t perYear, std::int32_t count)
{
    std::vector<tarvello::PlanDate> dates;
    dates.reserve(static_cast<std::size_t>(count));
    tarvello::PlanDate day = start;
    for (std::int32_t k = 1; k <= count; ++k) {
        if (perYear == 26 || perYear == 52) {
            if (k > 1) {
                for (int step = perYear == 26 ? 14 : 7; step > 0; --step) {
                    if (++day.day > MonthLength(day.year, day.month)) {
                        day.day = 1;
                        if (++day.month > 12) {
                            day.month = 1;
                            ++day.year;
                        }
                    }
                }
            }
            dates.push_back(day);
            continue;
        }
        const std::int64_t monthsOn =
            perYear == 24 ? (k - 1) / 2 : std::int64_t{k - 1} * 12 / perYear;
        const std::int64_t month = start.month - 1 + monthsOn;
        tarvello::PlanDate date{static_cast<std::int32_t>(start.year + month / 12),
                                static_cast<std::int32_t>(month % 12 + 1), 0};
        if (start.day != 0)
            date.day = std::min(start.day + (perYear == 24 && (k - 1) % 2 == 1 ? 15 : 0),
                                MonthLength(date.year, date.month));
        dates.push_back(date);
    }
    return dates;
}

std::string DateText(const tarvello::PlanDate& date)
{
    char text[32];
    if (date.day == 0)
        std::snprintf(text, sizeof text, "%04d-%02d", date.year, date.month);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// ---- Reference: the plan, from the schedule rules ---------------------------------------

// A double of whole cents as its number of cents.
std::int64_t WholeCents(double amount)
{
    return std::llrint(static_cast<long double>(amount) * 100);
}

// The engine's failure of a formula the schedule calls, as the reference's.
template <typename Formula>
double EngineFormula(Formula formula)
{
    try {
        return formula();
    } catch (const tarvello::ArithmeticFailure& failure) {
        throw ScheduleFailure{failure.what()};
    }
}

double Regular(double balance, double rate, std::int32_t periods, std::int32_t perYear)
{
    // A rate whose effect over the periods is negligible pays as a rate of 0.
    if (static_cast<long double>(periods) * std::fabs(rate) / 100 / perYear < 1e-8L)
        return Cents(Store(static_cast<long double>(balance) / periods));
    return Cents(EngineFormula([&] { return tarvello::LoanPayment(balance, rate, periods, perYear); }));
}

// The annual rate paid with each of perYear payments for a rate compounded some times
// a year: the conversion is a formula of its own, checked by the unit tests; here it is
// only called where the schedule rules call it.
double RateAt(double rate, std::int32_t compounding, std::int32_t perYear)
{
    return EngineFormula([&] { return tarvello::RateAtFrequency(rate, compounding, perYear); });
}

// The principal the plan runs on: rounded to whole cents when it holds a fraction of a
// cent; a principal of whole cents keeps its bits, which may lie a unit in the last
// place from the rounded value, so that the plan stays the mortgage's.
double PlanPrincipal(double principal)
{
    const double cents = Cents(principal);
    if (cents == principal || cents == std::nextafter(principal, 0.0) ||
        cents == std::nextafter(principal, std::numeric_limits<double>::infinity()))
        return principal;
    return cents;
}

// The planner refuses a balance that grows until its cents could drift: the balance
// times the periods above the largest amount.
struct BalanceRefused {};

struct ReferencePlan {
    std::vector<PlanRow> rows;
    double regular = 0, finalRegular = 0;  // the first regular payment (after interest-only)
    std::int64_t totalPaid = 0, totalExtra = 0;
    std::int32_t uncoveredFrom = 0;
    std::optional<tarvello::PlanTermEnd> termEnd;
};

// The schedule of the inputs; without changes, the same loan without the extra, the
// lump sums and acceleration (its base).
ReferencePlan Reference(const LoanPlanInputs& in, bool withChanges)
{
    const std::int32_t perYear = in.perYear;
    const auto periods = static_cast<std::int32_t>(std::int64_t{in.months} * perYear / 12);
    const std::int32_t interestOnly = in.interestOnly;
    const std::int32_t extraUntil = in.extraUntil == 0 ? periods : in.extraUntil;
    std::vector<tarvello::RateChange> changes = in.rateChanges;
    std::sort(changes.begin(), changes.end(),
              [](const tarvello::RateChange& a, const tarvello::RateChange& b) {
                  return a.period < b.period;
              });

    ReferencePlan plan;
    const double borrowed = PlanPrincipal(in.principal);
    double annual = RateAt(in.rate, in.compounding, perYear);
    double regular = Regular(borrowed, annual, periods - interestOnly, perYear);
    if (withChanges && in.accelerated) {
        // A half or a quarter of the monthly payment of the same loan.
        const double monthly = Regular(borrowed, RateAt(in.rate, in.compounding, 12), in.months, 12);
        regular = Cents(Store(static_cast<long double>(monthly) / (perYear == 26 ? 2 : 4)));
    }
    plan.regular = regular;
    double p = Store(static_cast<long double>(annual) / perYear);
    double balance = borrowed;
    const std::int64_t termPeriod = std::int64_t{in.termMonths} * perYear / 12;
    std::int64_t interestToDate = 0, principalToDate = 0, total = 0;
    std::size_t nextChange = 0;
    for (std::int32_t period = 1;; ++period) {
        if (nextChange < changes.size() && changes[nextChange].period == period) {
            annual = RateAt(changes[nextChange].rate, in.compounding, perYear);
            p = Store(static_cast<long double>(annual) / perYear);
            if (!in.keepPayment && period > interestOnly)
                regular = Regular(balance, annual, periods - period + 1, perYear);
            ++nextChange;
        }
        if (interestOnly > 0 && period == interestOnly + 1) {
            regular = Regular(balance, annual, periods - interestOnly, perYear);
            plan.regular = regular;
        }
        const double interest = Cents(Store(static_cast<long double>(balance) * p / 100));
        const double due = period <= interestOnly ? interest : regular;
        bool lumpHere = false;
        double payment;
        if (period == periods) {
            payment = Store(static_cast<long double>(balance) + interest);
        } else {
            double extra = withChanges && period >= in.extraFrom && period <= extraUntil ? in.extra : 0;
            if (withChanges) {
                long double sum = extra;
                for (const tarvello::LumpSum& lump : in.lumps) {
                    if (lump.period == period) {
                        sum += Cents(lump.amount);
                        lumpHere = true;
                    }
                }
                for (const tarvello::LumpSum& lump : in.yearlyLumps) {
                    if (lump.period <= period && (period - lump.period) % perYear == 0) {
                        sum += Cents(lump.amount);
                        lumpHere = true;
                    }
                }
                if (lumpHere)
                    extra = Store(sum);
            }
            payment = extra == 0 ? due : Store(static_cast<long double>(due) + extra);
        }
        double principal = Store(static_cast<long double>(payment) - interest);
        balance = Store(static_cast<long double>(balance) - principal);
        if (balance < 0) {
            payment = Store(static_cast<long double>(payment) + balance);
            principal = Store(static_cast<long double>(principal) + balance);
            balance = 0;
        }
        if (static_cast<long double>(balance) * periods > tarvello::kPlanLargestAmount)
            throw BalanceRefused{};
        total += WholeCents(payment);
        interestToDate += WholeCents(interest);
        principalToDate += WholeCents(principal);
        double shown = 0;
        if (period != periods) {
            const double above = Store(static_cast<long double>(payment) - due);
            shown = above > 0 ? above : 0;
            if (plan.uncoveredFrom == 0 && due < interest)
                plan.uncoveredFrom = period;
        }
        plan.totalExtra += WholeCents(shown);
        plan.rows.push_back(
            PlanRow{payment, shown, interest, principal, balance, interestToDate, principalToDate});
        if (period == termPeriod)
            plan.termEnd = tarvello::PlanTermEnd{period, balance, interestToDate};
        if (period == periods || balance == 0)
            break;
        if (withChanges && in.recast && lumpHere && balance > 0)
            regular = Regular(balance, annual, periods - period, perYear);
    }
    if (termPeriod > 0 && !plan.termEnd)
        plan.termEnd = tarvello::PlanTermEnd{static_cast<std::int32_t>(termPeriod), 0, interestToDate};
    plan.finalRegular = regular;
    plan.totalPaid = total;
    return plan;
}

// The yearly subtotals of rows: calendar years of their dates, or years of perYear
// payments each counted from 1.
std::vector<tarvello::PlanYear> ReferenceYears(const std::vector<PlanRow>& rows,
                                               const std::vector<tarvello::PlanDate>& dates,
                                               std::int32_t perYear)
{
    std::vector<tarvello::PlanYear> years;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto year = dates.empty() ? static_cast<std::int32_t>(i / perYear) + 1 : dates[i].year;
        const auto period = static_cast<std::int32_t>(i + 1);
        if (years.empty() || years.back().year != year)
            years.push_back(tarvello::PlanYear{year, period, period, 0, 0, 0, 0, 0});
        tarvello::PlanYear& y = years.back();
        const PlanRow& r = rows[i];
        y.lastPeriod = period;
        y.payment += WholeCents(r.payment);
        y.extra += WholeCents(r.extra);
        y.interest += WholeCents(r.interest);
        y.principal += WholeCents(r.principal);
        y.balance = r.balance;
    }
    return years;
}

bool SameYears(const std::vector<tarvello::PlanYear>& a, const std::vector<tarvello::PlanYear>& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](const tarvello::PlanYear& x, const tarvello::PlanYear& y) {
                          return x.year == y.year && x.firstPeriod == y.firstPeriod &&
                                 x.lastPeriod == y.lastPeriod && x.payment == y.payment &&
                                 x.extra == y.extra && x.interest == y.interest &&
                                 x.principal == y.principal && SameBits(x.balance, y.balance);
                      });
}

bool SameTermEnd(const std::optional<tarvello::PlanTermEnd>& a,
                 const std::optional<tarvello::PlanTermEnd>& b)
{
    return a.has_value() == b.has_value() &&
           (!a || (a->period == b->period && SameBits(a->balance, b->balance) &&
                   a->interest == b->interest));
}

// The CSV of the reference rows, with the reference dates.
std::string ReferenceCsv(const std::vector<PlanRow>& rows,
                         const std::vector<tarvello::PlanDate>& dates, bool semicolon)
{
    const char separator = semicolon ? ';' : ',';
    const char decimal = semicolon ? ',' : '.';
    std::string csv = tarvello::kPlanCsvHeader;
    if (semicolon)
        std::replace(csv.begin(), csv.end(), ',', ';');
    csv += "\r\n";
    char field[fuzz::kLongestCents];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        csv += std::to_string(i + 1);
        csv += separator;
        if (!dates.empty())
            csv += DateText(dates[i]);
        const PlanRow& r = rows[i];
        for (const double v : {r.payment, r.extra, r.interest, r.principal, r.balance}) {
            csv += separator;
            csv.append(field, fuzz::ReferenceCentsInto(v, decimal, field));
        }
        for (const std::int64_t v : {r.interestToDate, r.principalToDate}) {
            csv += separator;
            const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v)
                                                  : static_cast<std::uint64_t>(v);
            std::snprintf(field, sizeof field, "%s%llu%c%02llu", v < 0 ? "-" : "",
                          static_cast<unsigned long long>(magnitude / 100), decimal,
                          static_cast<unsigned long long>(magnitude % 100));
            csv += field;
        }
        csv += "\r\n";
    }
    return csv;
}

class MemorySink : public tarvello::ByteSink {
public:
    void Write(const char* data, std::size_t size) override
    {
        FUZZ_CHECK(size > 0, "the CSV writer handed the sink an empty block");
        bytes.append(data, size);
    }
    std::string bytes;
};

// ---- The checks ---------------------------------------------------------------------

void CheckAgainstMortgageCheck(const tarvello::PlanCheck& check,
                               const tarvello::PlanEntryTexts& t, char decimal,
                               const fuzz::FpChoice& environment, const std::string& input)
{
    using tarvello::PlanField;
    const std::string message = check.message.English();
    const PlanField fields[4] = {PlanField::Principal, PlanField::Rate, PlanField::Months,
                                 PlanField::PerMonth};
    // The planner's option values are checked before the mortgage's entries.
    if (check.field != PlanField::None &&
        std::find(std::begin(fields), std::end(fields), check.field) == std::end(fields))
        return;
    // With payments a year given, the mortgage's fourth entry is not the plan's.
    const std::string perMonth = t.perYear == 0 ? t.perMonth : std::string("1");
    const std::string what = "ValidateMortgageEntries beside CheckPlanEntries, " + input;
    auto [mortgage, failure] = Run(environment, what, [&] {
        return tarvello::ValidateMortgageEntries(t.principal, t.rate, t.months, perMonth, decimal);
    });
    if (!mortgage) {
        const bool atMortgageField = std::find(std::begin(fields), std::end(fields), check.field) !=
                                     std::end(fields);
        FUZZ_CHECK(atMortgageField && message == failure.message,
                   what + "\nthe mortgage check failed with " + fuzz::Quoted(failure.message) +
                       ", the plan's check says " + fuzz::Quoted(message));
        return;
    }
    if (!mortgage->Passed()) {
        FUZZ_CHECK(check.field == mortgage->field &&
                       message == mortgage->message.English() && check.kind == mortgage->kind,
                   what + "\nthe mortgage check rejects entry " +
                       std::to_string(tarvello::MortgageEntryNumber(*mortgage)) +
                       ", the plan's check says " + fuzz::Quoted(message));
        return;
    }
    // The mortgage passes: the plan's check may still reject a mortgage field for its
    // own range of the principal and size of loan, or for its reading (an integer
    // term, a rate that rounds to 100).
    if (check.field == PlanField::Principal &&
        (message == tarvello::kInvalidPrincipal || message == tarvello::kPlanTooLarge))
        return;
    if (check.field == PlanField::Rate && message == tarvello::kInvalidRate)
        return;
    if (std::find(std::begin(fields), std::end(fields), check.field) != std::end(fields)) {
        const auto [terms, readFailure] = Run(environment, "ReadMortgageTerms, " + input, [&] {
            return tarvello::ReadMortgageTerms(t.principal, t.rate, t.months, perMonth, decimal);
        });
        // A term that is no whole number of the plan's payments.
        if (terms && check.field == PlanField::Months && message == tarvello::kInvalidTerm &&
            t.perYear != 0 && std::int64_t{terms->months} * t.perYear % 12 != 0)
            return;
        FUZZ_CHECK(!terms && readFailure.message == message,
                   what + "\nthe plan's check rejects a mortgage entry the mortgage takes: " +
                       fuzz::Quoted(message));
    }
}

void CheckPlan(const LoanPlanInputs& inputs, bool semicolon, const fuzz::FpChoice& environment,
               const std::string& input)
{
    const std::int64_t periods = static_cast<std::int64_t>(inputs.months) * inputs.perYear / 12;
    if (periods > kLongestFuzzedPlan)
        return;

    std::optional<ReferencePlan> expected, base;
    FailureText expectedFailure;
    // The plan fails when either schedule fails: its summary needs both. The base is
    // the plan itself when nothing changes it.
    const bool changes = inputs.extra > 0 || !inputs.lumps.empty() ||
                         !inputs.yearlyLumps.empty() || inputs.accelerated;
    try {
        ReferencePlan withChanges = Reference(inputs, true);
        base = changes ? Reference(inputs, false) : withChanges;
        expected = std::move(withChanges);
    } catch (const ScheduleFailure& failure) {
        expectedFailure = {failure.message, "arithmetic"};
    } catch (const BalanceRefused&) {
        expectedFailure = {tarvello::kPlanBalanceTooLarge, "check"};
    }

    const std::string what = "BuildLoanPlan, " + input;
    auto [built, failure] = Run(environment, what, [&] { return tarvello::BuildLoanPlan(inputs); });
    if (!built) {
        FUZZ_CHECK(!expected && failure.message == expectedFailure.message &&
                       failure.type == expectedFailure.type,
                   what + "\nfailed with " + fuzz::Quoted(failure.message) + " (" + failure.type +
                       "), expected " + fuzz::Quoted(expectedFailure.message));
        return;
    }
    FUZZ_CHECK(expected.has_value(),
               what + "\nbuilt a plan, expected " + fuzz::Quoted(expectedFailure.message));
    const LoanPlan& plan = *built;
    FUZZ_CHECK(plan.HasChanges() == changes, what + "\nHasChanges differs from the reference");

    // Rows: read singly (from the checkpoints), and all in one pass.
    const std::int32_t count = plan.RowCount();
    FUZZ_CHECK(count == static_cast<std::int32_t>(expected->rows.size()),
               what + "\nrows: expected " + std::to_string(expected->rows.size()) + ", actual " +
                   std::to_string(count));
    std::vector<PlanRow> all(static_cast<std::size_t>(count));
    const bool read = Run(environment, what + " (ReadRows)", [&] {
                          plan.ReadRows(0, count, all.data());
                          return true;
                      }).first.has_value();
    FUZZ_CHECK(read, what + "\nReadRows failed");
    for (std::int32_t i = 0; i < count; ++i) {
        const PlanRow& e = expected->rows[static_cast<std::size_t>(i)];
        FUZZ_CHECK(SameRow(all[static_cast<std::size_t>(i)], e),
                   what + "\nrow " + std::to_string(i + 1) + ": expected " + RowText(e) +
                       "\nactual " + RowText(all[static_cast<std::size_t>(i)]));
    }
    for (std::int32_t i = count - 1; i >= 0; i -= 7) {
        const std::optional<PlanRow> row =
            Run(environment, what + " (Row)", [&] { return plan.Row(i); }).first;
        FUZZ_CHECK(row && SameRow(*row, expected->rows[static_cast<std::size_t>(i)]),
                   what + "\nRow(" + std::to_string(i) + ") differs from the reference");
    }

    // The dates, from the reference calendar, for the rows of both schedules.
    std::vector<tarvello::PlanDate> dates, baseDates;
    if (inputs.start) {
        dates = ReferenceDates(*inputs.start, inputs.perYear, count);
        baseDates = ReferenceDates(*inputs.start, inputs.perYear,
                                   static_cast<std::int32_t>(base->rows.size()));
    }
    for (std::int32_t i = 0; i < count; i += 1 + i / 3) {
        const std::optional<tarvello::PlanDate> date = plan.RowDate(i);
        FUZZ_CHECK(date.has_value() == inputs.start.has_value() &&
                       (!date || *date == dates[static_cast<std::size_t>(i)]),
                   what + "\nthe date of row " + std::to_string(i + 1) + " is " +
                       (date ? DateText(*date) : "none") + ", expected " +
                       (inputs.start ? DateText(dates[static_cast<std::size_t>(i)]) : "none"));
    }

    const tarvello::PlanSummary& s = plan.Summary();
    const PlanRow& last = expected->rows.back();
    const auto payoff = [](const std::vector<tarvello::PlanDate>& d) {
        return d.empty() ? std::optional<tarvello::PlanDate>() : d.back();
    };
    FUZZ_CHECK(SameBits(s.regularPayment, expected->regular) &&
                   SameBits(s.finalRegularPayment, expected->finalRegular) &&
                   s.payments == count && SameBits(s.lastPayment, last.payment) &&
                   s.totalPaid == expected->totalPaid && s.totalInterest == last.interestToDate &&
                   s.totalExtra == expected->totalExtra &&
                   s.basePayments == static_cast<std::int32_t>(base->rows.size()) &&
                   SameBits(s.baseRegularPayment, base->regular) &&
                   s.baseTotalInterest == base->rows.back().interestToDate &&
                   s.baseTotalPaid == base->totalPaid &&
                   s.paymentsSaved == s.basePayments - s.payments &&
                   s.interestSaved == s.baseTotalInterest - s.totalInterest &&
                   s.uncoveredFrom == expected->uncoveredFrom &&
                   s.payoffDate == payoff(dates) && s.basePayoffDate == payoff(baseDates) &&
                   SameTermEnd(s.termEnd, expected->termEnd) &&
                   SameTermEnd(s.baseTermEnd, base->termEnd),
               what + "\nthe summary differs from the reference");

    // The years: calendar years of the dates, or years of the loan.
    FUZZ_CHECK(SameYears(plan.Years(), ReferenceYears(expected->rows, dates, inputs.perYear)),
               what + "\nthe yearly subtotals differ from the reference");
    FUZZ_CHECK(SameYears(plan.BaseYears(), ReferenceYears(base->rows, baseDates, inputs.perYear)),
               what + "\nthe base schedule's yearly subtotals differ from the reference");
    for (std::int32_t i = 0; i < count; i += 1 + i / 3) {
        const std::int32_t year = plan.YearOfRow(i);
        FUZZ_CHECK(year >= 0 && static_cast<std::size_t>(year) < plan.Years().size() &&
                       plan.Years()[static_cast<std::size_t>(year)].firstPeriod <= i + 1 &&
                       plan.Years()[static_cast<std::size_t>(year)].lastPeriod >= i + 1,
                   what + "\nYearOfRow(" + std::to_string(i) + ") is not the row's year");
    }

    // With none of the planner's own options the rows are the mortgage schedule's
    // (which cannot take rate 0, and works its payment out with the formula at rates
    // near it).
    const bool mortgageLike = (inputs.perYear == 12 || inputs.perYear == 24) &&
                              (inputs.compounding == 0 || inputs.compounding == inputs.perYear) &&
                              inputs.rateChanges.empty() && inputs.interestOnly == 0;
    const tarvello::MortgageTerms terms{inputs.principal, inputs.rate, inputs.months,
                                        inputs.perYear / 12};
    if (mortgageLike && !plan.HasChanges() && PlanPrincipal(inputs.principal) == inputs.principal &&
        static_cast<long double>(periods) * std::fabs(inputs.rate) / 100 / inputs.perYear >= 1e-8L) {
        const auto mortgage = Run(environment, "BuildMortgageSchedule, " + input, [&] {
                                  return tarvello::BuildMortgageSchedule(terms);
                              }).first;
        FUZZ_CHECK(mortgage && mortgage->rows.size() == all.size(),
                   what + "\nthe mortgage schedule differs in its rows");
        for (std::size_t i = 0; i < all.size(); ++i) {
            const tarvello::MortgageRow& m = mortgage->rows[i];
            FUZZ_CHECK(SameBits(m.payment, all[i].payment) && SameBits(m.balance, all[i].balance) &&
                           SameBits(m.interest, all[i].interest) &&
                           SameBits(m.amortized, all[i].principal),
                       what + "\nrow " + std::to_string(i + 1) + " differs from the mortgage's");
        }
    }

    // The CSV.
    MemorySink sink;
    const auto dialect = semicolon ? tarvello::CsvDialect::Semicolon : tarvello::CsvDialect::Standard;
    const bool written = Run(environment, what + " (WritePlanCsv)", [&] {
                             tarvello::WritePlanCsv(plan, dialect, sink);
                             return true;
                         }).first.has_value();
    FUZZ_CHECK(written, what + "\nWritePlanCsv failed");
    const std::string csv = ReferenceCsv(expected->rows, dates, semicolon);
    if (sink.bytes != csv) {
        std::size_t at = 0;
        while (at < csv.size() && at < sink.bytes.size() && csv[at] == sink.bytes[at])
            ++at;
        FUZZ_CHECK(false, what + "\nthe CSV differs at byte " + std::to_string(at) + ": expected " +
                              fuzz::Quoted(csv.substr(at, 40)) + ", actual " +
                              fuzz::Quoted(sink.bytes.substr(at, 40)));
    }
}

// The payments a year from a byte: 0 leaves them to the repayments per month; 1 to 7
// are the planner's choices; the rest, numbers it must refuse or take.
std::int32_t PaymentsPerYearFrom(std::uint8_t byte)
{
    const int choice = byte % 16;
    if (choice == 0)
        return 0;
    if (choice <= 7)
        return tarvello::kPlanPaymentsPerYear[choice - 1];
    return choice;  // 8 to 15: 12 among them
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Bytes bytes(data, size);
    const char decimal = fuzz::DecimalFrom(bytes.Take());
    const fuzz::FpChoice environment = fuzz::FpChoice::From(bytes);
    const std::uint8_t switches = bytes.Take();
    const std::int32_t perYear = PaymentsPerYearFrom(bytes.Take());
    const std::uint8_t lists = bytes.Take();
    fuzz::SetDefaultFpEnvironment();

    constexpr std::size_t kFixed = 11;
    const std::size_t rateChanges = lists & 3;
    const std::size_t yearlyLumps = (lists >> 2) & 3;
    std::vector<std::string> texts;
    while (!bytes.Rest().empty() && texts.size() < kFixed + 2 * (rateChanges + yearlyLumps + 8))
        texts.emplace_back(bytes.TakeText());
    texts.resize(std::max<std::size_t>(texts.size(), kFixed + 2 * (rateChanges + yearlyLumps)));

    tarvello::PlanEntryTexts entries;
    // The reference here is the report rule's binary arithmetic.
    entries.rounding = "report";
    entries.principal = texts[0];
    entries.rate = texts[1];
    entries.months = texts[2];
    entries.perMonth = texts[3];
    entries.extra = texts[4];
    entries.extraFrom = texts[5];
    entries.start = texts[6];
    entries.compounding = texts[7];
    entries.interestOnly = texts[8];
    entries.termMonths = texts[9];
    entries.extraUntil = texts[10];
    std::size_t next = kFixed;
    for (std::size_t i = 0; i < rateChanges; ++i, next += 2)
        entries.rateChanges.push_back({texts[next], texts[next + 1]});
    for (std::size_t i = 0; i < yearlyLumps; ++i, next += 2)
        entries.yearlyLumps.push_back({texts[next], texts[next + 1]});
    for (; next + 1 < texts.size(); next += 2)
        entries.lumps.push_back({texts[next], texts[next + 1]});
    entries.perYear = perYear;
    entries.recast = (switches & 1) != 0;
    entries.accelerated = (switches & 4) != 0;
    entries.keepPayment = (switches & 8) != 0;

    std::string input = "plan entries";
    for (const std::string& t : texts)
        input += " " + fuzz::Quoted(t);
    input += ", " + std::to_string(perYear) + " a year, " + std::to_string(rateChanges) +
             " rate changes, " + std::to_string(yearlyLumps) + " yearly lump sums";
    input += entries.recast ? ", recast" : "";
    input += entries.accelerated ? ", accelerated" : "";
    input += entries.keepPayment ? ", keep payment" : "";
    input += ", decimal " + fuzz::Quoted(std::string_view(&decimal, 1));

    auto [check, checkFailure] = Run(environment, "CheckPlanEntries, " + input,
                                     [&] { return tarvello::CheckPlanEntries(entries, decimal); });
    FUZZ_CHECK(check.has_value(),
               "CheckPlanEntries threw " + fuzz::Quoted(checkFailure.message) + ", " + input);
    CheckAgainstMortgageCheck(*check, entries, decimal, environment, input);
    FUZZ_CHECK(check->field == tarvello::PlanField::None ? check->message.Empty()
                                                         : !check->message.Empty(),
               "CheckPlanEntries gave a field without a message or the reverse, " + input);
    if (check->field != tarvello::PlanField::None)
        return 0;

    auto [inputs, readFailure] = Run(environment, "ReadPlanEntries, " + input,
                                     [&] { return tarvello::ReadPlanEntries(entries, decimal); });
    FUZZ_CHECK(inputs.has_value(),
               "ReadPlanEntries failed on entries the check passed: " +
                   fuzz::Quoted(readFailure.message) + ", " + input);
    const auto lumpsRead = [](const std::vector<tarvello::LumpSum>& lumps) {
        return std::all_of(lumps.begin(), lumps.end(), [](const tarvello::LumpSum& l) {
            return l.period >= 1 && l.amount > 0;
        });
    };
    FUZZ_CHECK(inputs->extra >= 0 && inputs->extraFrom >= 1 && lumpsRead(inputs->lumps) &&
                   lumpsRead(inputs->yearlyLumps) && inputs->interestOnly >= 0 &&
                   inputs->compounding >= 0 &&
                   std::all_of(inputs->rateChanges.begin(), inputs->rateChanges.end(),
                               [](const tarvello::RateChange& c) { return c.period >= 2; }),
               "ReadPlanEntries gave values the check should have refused, " + input);
    CheckPlan(*inputs, (switches & 2) != 0, environment, input);
    return 0;
}
