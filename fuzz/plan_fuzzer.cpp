// The loan plan: CheckPlanEntries, ReadPlanEntries, BuildLoanPlan, its rows read back
// in every way, and its CSV, each under a caller's floating-point environment that
// varies from input to input. The entry check must never throw and must agree with the
// mortgage's own check; entries it passes must read; the plan must be, bit for bit, a
// reference worked out from the schedule rules here (and the mortgage schedule when it
// has no extra and no lump sum); its CSV must be the reference's bytes; and every call
// must leave the caller's environment as it was.
//
// Input: byte 0 is the decimal separator; bytes 1-3 the environment (see FpChoice);
// byte 4 the switches (bit 0 recast, bit 1 the semicolon CSV). Then texts ended by a
// NUL byte or the end of the input: principal, rate, months, repayments per month,
// extra, its first period, the first-payment month, then up to eight lump sums as
// period and amount.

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

// ---- Reference: the plan, from the schedule rules ---------------------------------------

// A double of whole cents as its number of cents.
std::int64_t WholeCents(double amount)
{
    return std::llrint(static_cast<long double>(amount) * 100);
}

double Regular(double balance, double rate, std::int32_t periods, std::int32_t perYear)
{
    // A rate whose effect over the periods is negligible pays as a rate of 0.
    if (static_cast<long double>(periods) * std::fabs(rate) / 100 / perYear < 1e-8L)
        return Cents(Store(static_cast<long double>(balance) / periods));
    try {
        return Cents(tarvello::LoanPayment(balance, rate, periods, perYear));
    } catch (const tarvello::ArithmeticFailure& failure) {
        throw ScheduleFailure{failure.what()};
    }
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
    double regular = 0, finalRegular = 0;
    std::int64_t totalPaid = 0;
};

ReferencePlan Reference(const LoanPlanInputs& in, bool withChanges)
{
    const std::int32_t periods = in.months * in.perYear / 12;
    const std::int32_t perYear = in.perYear;
    ReferencePlan plan;
    const double borrowed = PlanPrincipal(in.principal);
    double regular = Regular(borrowed, in.rate, periods, perYear);
    plan.regular = regular;
    const double p = Store(static_cast<long double>(in.rate) / perYear);
    double balance = borrowed;
    std::int64_t interestToDate = 0, principalToDate = 0, total = 0;
    for (std::int32_t period = 1;; ++period) {
        const double interest = Cents(Store(static_cast<long double>(balance) * p / 100));
        bool lumpHere = false;
        double payment;
        if (period == periods) {
            payment = Store(static_cast<long double>(balance) + interest);
        } else {
            long double extra = withChanges && period >= in.extraFrom ? in.extra : 0.0;
            if (withChanges) {
                for (const tarvello::LumpSum& lump : in.lumps) {
                    if (lump.period == period) {
                        extra += Cents(lump.amount);
                        lumpHere = true;
                    }
                }
            }
            payment = Store(static_cast<long double>(regular) + Store(extra));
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
            const double above = Store(static_cast<long double>(payment) - regular);
            shown = above > 0 ? above : 0;
        }
        plan.rows.push_back(
            PlanRow{payment, shown, interest, principal, balance, interestToDate, principalToDate});
        if (period == periods || balance == 0)
            break;
        if (withChanges && in.recast && lumpHere && balance > 0)
            regular = Regular(balance, in.rate, periods - period, perYear);
    }
    plan.finalRegular = regular;
    plan.totalPaid = total;
    return plan;
}

// The CSV of the reference rows, with the plan's months.
std::string ReferenceCsv(const LoanPlan& plan, const std::vector<PlanRow>& rows, bool semicolon)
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
        if (plan.Inputs().start) {
            const std::int64_t month = plan.Inputs().start->month - 1 +
                                       static_cast<std::int64_t>(i) * 12 / plan.Inputs().perYear;
            std::snprintf(field, sizeof field, "%04lld-%02lld",
                          static_cast<long long>(plan.Inputs().start->year + month / 12),
                          static_cast<long long>(month % 12 + 1));
            csv += field;
        }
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
    const std::string what = "ValidateMortgageEntries beside CheckPlanEntries, " + input;
    auto [mortgage, failure] = Run(environment, what, [&] {
        return tarvello::ValidateMortgageEntries(t.principal, t.rate, t.months, t.perMonth,
                                                 decimal);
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
            return tarvello::ReadMortgageTerms(t.principal, t.rate, t.months, t.perMonth, decimal);
        });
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
    // The plan fails when either schedule fails: its summary needs both.
    try {
        ReferencePlan withChanges = Reference(inputs, true);
        base = Reference(inputs, false);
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

    const tarvello::PlanSummary& s = plan.Summary();
    const PlanRow& last = expected->rows.back();
    FUZZ_CHECK(SameBits(s.regularPayment, expected->regular) &&
                   SameBits(s.finalRegularPayment, expected->finalRegular) &&
                   s.payments == count && SameBits(s.lastPayment, last.payment) &&
                   s.totalPaid == expected->totalPaid && s.totalInterest == last.interestToDate &&
                   s.basePayments == static_cast<std::int32_t>(base->rows.size()) &&
                   s.baseTotalInterest == base->rows.back().interestToDate &&
                   s.baseTotalPaid == base->totalPaid &&
                   s.paymentsSaved == s.basePayments - s.payments &&
                   s.interestSaved == s.baseTotalInterest - s.totalInterest,
               what + "\nthe summary differs from the reference");

    // The years cover the rows in order and add up to their totals' cents.
    std::int32_t next = 1;
    for (const tarvello::PlanYear& year : plan.Years()) {
        FUZZ_CHECK(year.firstPeriod == next && year.lastPeriod >= year.firstPeriod &&
                       SameBits(year.balance,
                                expected->rows[static_cast<std::size_t>(year.lastPeriod - 1)].balance),
                   what + "\nthe years do not follow the rows");
        next = year.lastPeriod + 1;
    }
    FUZZ_CHECK(next == count + 1, what + "\nthe years do not end with the last row");

    // Without changes the rows are the mortgage schedule's (which cannot take rate 0,
    // and works its payment out with the formula at rates near it).
    const tarvello::MortgageTerms terms{inputs.principal, inputs.rate, inputs.months,
                                        inputs.perYear / 12};
    if (!plan.HasChanges() && PlanPrincipal(inputs.principal) == inputs.principal &&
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
    const std::string csv = ReferenceCsv(plan, expected->rows, semicolon);
    if (sink.bytes != csv) {
        std::size_t at = 0;
        while (at < csv.size() && at < sink.bytes.size() && csv[at] == sink.bytes[at])
            ++at;
        FUZZ_CHECK(false, what + "\nthe CSV differs at byte " + std::to_string(at) + ": expected " +
                              fuzz::Quoted(csv.substr(at, 40)) + ", actual " +
                              fuzz::Quoted(sink.bytes.substr(at, 40)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Bytes bytes(data, size);
    const char decimal = fuzz::DecimalFrom(bytes.Take());
    const fuzz::FpChoice environment = fuzz::FpChoice::From(bytes);
    const std::uint8_t switches = bytes.Take();
    fuzz::SetDefaultFpEnvironment();

    std::vector<std::string> texts;
    while (!bytes.Rest().empty() && texts.size() < 7 + 16)
        texts.emplace_back(bytes.TakeText());
    texts.resize(std::max<std::size_t>(texts.size(), 7));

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
    for (std::size_t i = 7; i + 1 < texts.size(); i += 2)
        entries.lumps.push_back({texts[i], texts[i + 1]});
    entries.recast = (switches & 1) != 0;

    std::string input = "plan entries";
    for (const std::string& t : texts)
        input += " " + fuzz::Quoted(t);
    input += entries.recast ? ", recast" : "";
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
    FUZZ_CHECK(inputs->extra >= 0 && inputs->extraFrom >= 1 &&
                   std::all_of(inputs->lumps.begin(), inputs->lumps.end(),
                               [](const tarvello::LumpSum& l) { return l.period >= 1 && l.amount > 0; }),
               "ReadPlanEntries gave values the check should have refused, " + input);
    CheckPlan(*inputs, (switches & 2) != 0, environment, input);
    return 0;
}
