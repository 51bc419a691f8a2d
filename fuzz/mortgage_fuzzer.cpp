// The mortgage path: ValidateMortgageEntries, ReadMortgageTerms, BuildMortgageSchedule
// and the report written to memory through a ReportSink, each under a caller's
// floating-point environment that varies from input to input. Each step must give
// exactly what a reference worked out from the rules gives (check and message,
// terms, every row bit for bit, every byte of the report), and leave the caller's
// environment as it was.
//
// Input: byte 0 is the decimal separator, its top bit choosing the mode; bytes 1-3 the
// environment (see FpChoice); byte 4 where the sink fails (0: never, n: after n × 512
// bytes). Then, from entries: the four entry texts, each ended by a NUL byte or the
// end of the input (no caller can pass a NUL inside an entry text). Or, in the
// report-only mode: terms and a schedule made of raw bytes, so that the report writer
// also sees amounts and periods that no entries lead to.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/failures.h"
#include "engine/formulas.h"
#include "engine/mortgage.h"
#include "engine/mortgage_report.h"
#include "fuzz/evaluation_oracle.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/run_step.h"

namespace {

using tarvello::MortgageRow;
using tarvello::MortgageSchedule;
using tarvello::MortgageTerms;
using fuzz::Cents;
using fuzz::FailureText;
using fuzz::Run;
using fuzz::SameBits;
using fuzz::ScheduleFailure;
using fuzz::Store;

constexpr const char* kInvalidPrincipal = "Invalid Principal Value";
constexpr const char* kInvalidRate = "Invalid Interest Rate";
constexpr const char* kInvalidTerm = "Invalid Term of Loan";
constexpr const char* kInvalidPerMonth = "Number of payment per month should be 1 or 2";

// Schedules of up to this many periods are built and checked; longer terms run the
// same loop and only take longer. Building a period, working out its reference and
// checking its report line costs about 4 microseconds under the sanitizers, so the
// longest input takes some 20 ms and a typical one well under 1 ms, which keeps the
// fuzzing at hundreds of inputs a second. The bound still lets a report outgrow the
// writer's 256 KB buffer (about 4000 rows), so blocks handed to the sink mid-report
// are checked too. Terms that pass the checks go up to 500000 months (a million
// periods); the unit tests and the benchmark cover those.
constexpr std::int64_t kLongestFuzzedSchedule = 5000;

void CheckFailure(const FailureText& actual, const FailureText& expected, const std::string& what)
{
    FUZZ_CHECK(actual.message == expected.message && actual.type == expected.type,
               what + "\nexpected failure (" + expected.type + ") " +
                   fuzz::Quoted(expected.message) + "\nactual failure (" + actual.type + ") " +
                   fuzz::Quoted(actual.message));
}

// ---- Reference: the checks -----------------------------------------------------------

struct ExpectedCheck {
    int entry = 0;
    const char* message = "";
    FailureText failure;  // a conversion failure instead of a check
};

ExpectedCheck ExpectCheck(const fuzz::Texts& t, char decimal)
{
    ExpectedCheck expected;
    auto reject = [&expected](int entry, const char* message) {
        expected.entry = entry;
        expected.message = message;
        return expected;
    };
    auto notReal = [&expected](std::string_view text) {
        expected.failure = {fuzz::NotRealMessage(text), "conversion"};
        return expected;
    };
    // The real entries are compared as converted, before any rounding to a double.
    const char* const messages[3] = {kInvalidPrincipal, kInvalidRate, kInvalidTerm};
    for (int i = 0; i < 3; ++i) {
        if (t[i].empty())
            return reject(i + 1, messages[i]);
        const fuzz::RealEntry entry = fuzz::ReferenceReal(t[i], decimal);
        if (entry.kind == fuzz::RealEntry::NotANumber)
            return notReal(t[i]);
        const long double v = entry.extended;
        const bool passes = i == 0 ? v > 0 : i == 1 ? v < 100 : v > 0 && v <= 500000;
        if (!passes)
            return reject(i + 1, messages[i]);
    }
    if (t[3].empty())
        return reject(4, kInvalidPerMonth);
    const fuzz::WholeEntry perMonth = fuzz::ReferenceWhole(t[3]);
    if (!perMonth.ok) {
        expected.failure = {fuzz::NotWholeMessage(t[3]), "conversion"};
        return expected;
    }
    if (perMonth.value != 1 && perMonth.value != 2)
        return reject(4, kInvalidPerMonth);
    return expected;
}

// ---- Reference: the terms ------------------------------------------------------------

struct ExpectedTerms {
    MortgageTerms terms;
    FailureText failure;
};

ExpectedTerms ExpectTerms(const fuzz::Texts& t, char decimal)
{
    ExpectedTerms expected;
    double* const reals[2] = {&expected.terms.principal, &expected.terms.rate};
    for (int i = 0; i < 2; ++i) {
        const fuzz::RealEntry entry = fuzz::ReferenceReal(t[i], decimal);
        if (entry.kind == fuzz::RealEntry::NotANumber) {
            expected.failure = {fuzz::NotRealMessage(t[i]), "conversion"};
            return expected;
        }
        if (entry.kind == fuzz::RealEntry::BeyondDouble) {
            expected.failure = {std::string(tarvello::kOverflowMessage), "arithmetic"};
            return expected;
        }
        *reals[i] = entry.value;
    }
    std::int32_t* const wholes[2] = {&expected.terms.months, &expected.terms.perMonth};
    for (int i = 2; i < 4; ++i) {
        const fuzz::WholeEntry entry = fuzz::ReferenceWhole(t[i]);
        if (!entry.ok) {
            expected.failure = {fuzz::NotWholeMessage(t[i]), "conversion"};
            return expected;
        }
        *wholes[i - 2] = entry.value;
    }
    return expected;
}

// ---- Reference: the schedule ---------------------------------------------------------

MortgageSchedule ReferenceSchedule(const MortgageTerms& terms)
{
    const std::int32_t periods = terms.months * terms.perMonth;
    const std::int32_t periodsPerYear = 12 * terms.perMonth;
    MortgageSchedule s;
    try {
        s.regularPayment =
            Cents(tarvello::LoanPayment(terms.principal, terms.rate, periods, periodsPerYear));
    } catch (const tarvello::ArithmeticFailure& failure) {
        throw ScheduleFailure{failure.what()};
    }
    const double p = Store(static_cast<long double>(terms.rate) / periodsPerYear);
    double balance = terms.principal, interestToDate = 0, amortizedToDate = 0, total = 0;
    double payment = s.regularPayment;
    for (std::int32_t period = 1;; ++period) {
        const double interest = Cents(Store(static_cast<long double>(balance) * p / 100));
        if (period == periods)
            payment = Store(static_cast<long double>(balance) + interest);
        double amortized = Store(static_cast<long double>(payment) - interest);
        balance = Store(static_cast<long double>(balance) - amortized);
        if (balance < 0) {
            payment = Store(static_cast<long double>(payment) + balance);
            amortized = Store(static_cast<long double>(amortized) + balance);
            balance = 0;
        }
        total = Store(static_cast<long double>(total) + payment);
        interestToDate = Store(static_cast<long double>(interestToDate) + interest);
        amortizedToDate = Store(static_cast<long double>(amortizedToDate) + amortized);
        s.rows.push_back(
            MortgageRow{period, balance, interest, interestToDate, amortized, amortizedToDate, payment});
        if (period == periods || balance == 0)
            break;
    }
    s.lastPayment = s.rows.back().payment;
    s.totalPayments = total;
    s.costOfBorrowing = static_cast<long double>(total) - terms.principal;
    return s;
}

std::string RowText(const MortgageRow& r)
{
    char text[400];
    std::snprintf(text, sizeof text, "period %d balance %a interest %a interestToDate %a "
                  "amortized %a amortizedToDate %a payment %a",
                  r.period, r.balance, r.interest, r.interestToDate, r.amortized,
                  r.amortizedToDate, r.payment);
    return text;
}

void CheckSchedule(const MortgageSchedule& actual, const MortgageSchedule& expected,
                   const std::string& what)
{
    FUZZ_CHECK(actual.rows.size() == expected.rows.size(),
               what + "\nrows: expected " + std::to_string(expected.rows.size()) + ", actual " +
                   std::to_string(actual.rows.size()));
    for (std::size_t i = 0; i < actual.rows.size(); ++i) {
        const MortgageRow& a = actual.rows[i];
        const MortgageRow& e = expected.rows[i];
        const bool same = a.period == e.period && SameBits(a.balance, e.balance) &&
                          SameBits(a.interest, e.interest) &&
                          SameBits(a.interestToDate, e.interestToDate) &&
                          SameBits(a.amortized, e.amortized) &&
                          SameBits(a.amortizedToDate, e.amortizedToDate) &&
                          SameBits(a.payment, e.payment);
        FUZZ_CHECK(same, what + "\nrow " + std::to_string(i + 1) + ": expected " + RowText(e) +
                             "\nactual " + RowText(a));
    }
    FUZZ_CHECK(SameBits(actual.regularPayment, expected.regularPayment) &&
                   SameBits(actual.lastPayment, expected.lastPayment) &&
                   SameBits(actual.totalPayments, expected.totalPayments) &&
                   SameBits(actual.costOfBorrowing, expected.costOfBorrowing),
               what + "\nthe summary differs from the reference");
}

// ---- Reference: the report ------------------------------------------------------------

std::string ExpectReport(const MortgageTerms& terms, const MortgageSchedule& s, char decimal)
{
    using fuzz::PadLeft;
    using fuzz::PadRight;
    const std::string separator = " " + std::string(63, '=');
    std::vector<std::string> lines = {
        "             MORTGAGE - Analysis of loan repayments",
        separator,
        " Principal(amount borrowed) = " + PadRight(fuzz::ReferenceFixed(terms.principal, 2, decimal), 10),
        " Annual Interest Rate(%)    = " + PadRight(fuzz::ReferenceFixed(terms.rate, 6, decimal), 2),
        " Term of loan (in months)   = " + PadRight(std::to_string(terms.months), 5),
        " Number payments per month  = " + PadRight(std::to_string(terms.perMonth), 1),
        " Regular Payment per period = " + PadRight(fuzz::ReferenceFixed(s.regularPayment, 2, decimal), 10),
        separator,
        std::string(23, ' ') + "Repayment Schedule" + std::string(23, ' '),
        " " + std::string(63, '-'),
        // The rows come here; then:
        separator,
        "",
        " Last payment      = " + PadLeft(fuzz::ReferenceFixed(s.lastPayment, 2, decimal), 11),
        " Total payments    = " + PadLeft(fuzz::ReferenceFixed(s.totalPayments, 2, decimal), 11),
        " Cost of borrowing = " + PadLeft(fuzz::ReferenceFixed(s.costOfBorrowing, 2, decimal), 11),
    };
    std::string report;
    report.reserve(s.rows.size() * 66 + 1024);
    for (std::size_t i = 0; i < 10; ++i)
        report += lines[i] + "\r\n";
    // The rows without a string of their own per field: they are most of the work.
    char field[fuzz::kLongestCents];
    auto appendField = [&report, &field](std::size_t size, std::size_t width) {
        if (size < width)
            report.append(width - size, ' ');
        report.append(field, size);
    };
    for (const MortgageRow& r : s.rows) {
        appendField(static_cast<std::size_t>(std::snprintf(field, sizeof field, "%d", r.period)), 5);
        const double amounts[5] = {r.balance, r.interest, r.interestToDate, r.amortized,
                                   r.amortizedToDate};
        const std::size_t widths[5] = {13, 10, 10, 10, 11};
        for (int f = 0; f < 5; ++f) {
            report += ' ';
            appendField(fuzz::ReferenceCentsInto(amounts[f], decimal, field), widths[f]);
        }
        report += "\r\n";
    }
    for (std::size_t i = 10; i < lines.size(); ++i)
        report += lines[i] + "\r\n";
    return report;
}

// Collects the report in memory; with a limit, refuses any write that would go past it,
// as a full disk would.
class MemorySink : public tarvello::ReportSink {
public:
    explicit MemorySink(std::size_t limit) : limit_(limit) {}
    void Write(const char* data, std::size_t size) override
    {
        FUZZ_CHECK(size > 0, "the report writer handed the sink an empty block");
        if (limit_ != 0 && bytes.size() + size > limit_)
            throw tarvello::FileFailure("Cannot write MORTGAGE.TXT: No space left on device");
        bytes.append(data, size);
    }
    std::string bytes;

private:
    std::size_t limit_;
};

void CheckReport(const MortgageTerms& terms, const MortgageSchedule& schedule, char decimal,
                 std::size_t limit, const fuzz::FpChoice& environment, const std::string& input)
{
    MemorySink sink(limit);
    const std::string what = "WriteMortgageReport, " + input;
    auto [done, failure] = Run(environment, what, [&] {
        tarvello::WriteMortgageReport(terms, schedule, decimal, sink);
        return true;
    });
    const std::string expected = ExpectReport(terms, schedule, decimal);
    if (!done) {
        // Only the sink's own refusal may stop the report, and only once it is full.
        CheckFailure(failure, {"Cannot write MORTGAGE.TXT: No space left on device", "file"}, what);
        FUZZ_CHECK(limit != 0 && expected.size() > limit &&
                       expected.compare(0, sink.bytes.size(), sink.bytes) == 0,
                   what + "\nthe report stopped early or wrote wrong bytes before the failure");
        return;
    }
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = sink.bytes.find('\n', at)) != std::string::npos; ++at) {
        FUZZ_CHECK(at > 0 && sink.bytes[at - 1] == '\r', what + "\na line ends without CR LF");
        ++lines;
    }
    FUZZ_CHECK(!sink.bytes.empty() && sink.bytes.back() == '\n',
               what + "\nthe report's last line has no line end");
    FUZZ_CHECK(lines == schedule.rows.size() + 15,
               what + "\nthe report has " + std::to_string(lines) + " lines for " +
                   std::to_string(schedule.rows.size()) + " rows");
    if (sink.bytes != expected) {
        std::size_t at = 0;
        while (at < expected.size() && at < sink.bytes.size() && expected[at] == sink.bytes[at])
            ++at;
        const std::size_t lineStart = expected.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
        FUZZ_CHECK(false, what + "\nthe report differs at byte " + std::to_string(at) +
                              "\nexpected line " +
                              fuzz::Quoted(expected.substr(from, expected.find('\n', from) - from)) +
                              "\nactual line   " +
                              fuzz::Quoted(sink.bytes.substr(from, sink.bytes.find('\n', from) - from)));
    }
}

// ---- The two modes ---------------------------------------------------------------------

void FromEntries(const fuzz::Texts& texts, char decimal, std::size_t limit,
                 const fuzz::FpChoice& environment)
{
    std::string input = "mortgage entries";
    for (const std::string_view t : texts)
        input += " " + fuzz::Quoted(t);
    input += ", decimal " + fuzz::Quoted(std::string_view(&decimal, 1));

    // The checks.
    const ExpectedCheck expectedCheck = ExpectCheck(texts, decimal);
    {
        const std::string what = "ValidateMortgageEntries, " + input;
        auto [check, failure] = Run(environment, what, [&] {
            return tarvello::ValidateMortgageEntries(texts[0], texts[1], texts[2], texts[3], decimal);
        });
        if (!check) {
            CheckFailure(failure, expectedCheck.failure, what);
        } else {
            FUZZ_CHECK(expectedCheck.failure.message.empty(),
                       what + "\nexpected failure " + fuzz::Quoted(expectedCheck.failure.message) +
                           ", got check of entry " + std::to_string(tarvello::MortgageEntryNumber(*check)));
            const int entry = tarvello::MortgageEntryNumber(*check);
            const std::string message = check->message.English();
            const auto kind = entry == 1 ? tarvello::MessageKind::Information
                                         : tarvello::MessageKind::Error;
            FUZZ_CHECK(entry == expectedCheck.entry && message == expectedCheck.message &&
                           (entry == 0 || check->kind == kind),
                       what + "\nexpected entry " + std::to_string(expectedCheck.entry) + " " +
                           fuzz::Quoted(expectedCheck.message) + "\nactual entry " +
                           std::to_string(entry) + " " + fuzz::Quoted(message));
        }
    }

    // The terms: read for every input, not only those that pass the checks, so the
    // schedule also meets the terms the checks would turn away (and its own guards).
    const ExpectedTerms expectedTerms = ExpectTerms(texts, decimal);
    MortgageTerms terms;
    {
        const std::string what = "ReadMortgageTerms, " + input;
        auto [read, failure] = Run(environment, what, [&] {
            return tarvello::ReadMortgageTerms(texts[0], texts[1], texts[2], texts[3], decimal);
        });
        if (!read) {
            CheckFailure(failure, expectedTerms.failure, what);
            return;
        }
        const MortgageTerms& e = expectedTerms.terms;
        FUZZ_CHECK(expectedTerms.failure.message.empty() && SameBits(read->principal, e.principal) &&
                       SameBits(read->rate, e.rate) && read->months == e.months &&
                       read->perMonth == e.perMonth,
                   what + "\nthe terms differ from the reference (expected failure " +
                       fuzz::Quoted(expectedTerms.failure.message) + ")");
        terms = *read;
    }
    FUZZ_CHECK(expectedCheck.entry != 0 || expectedCheck.failure.type == "conversion" ||
                   (terms.months >= 1 && terms.months <= 500000 &&
                    (terms.perMonth == 1 || terms.perMonth == 2)),
               "terms that pass the checks and convert lie out of range: " + input);

    // The schedule.
    FailureText expectedFailure;
    MortgageSchedule expectedSchedule;
    if (terms.months < 1 || terms.months > 500000) {
        expectedFailure = {kInvalidTerm, "check"};
    } else if (terms.perMonth != 1 && terms.perMonth != 2) {
        expectedFailure = {kInvalidPerMonth, "check"};
    } else if (static_cast<std::int64_t>(terms.months) * terms.perMonth > kLongestFuzzedSchedule) {
        return;
    } else {
        try {
            expectedSchedule = ReferenceSchedule(terms);
        } catch (const ScheduleFailure& failure) {
            expectedFailure = {failure.message, "arithmetic"};
        }
    }
    const std::string what = "BuildMortgageSchedule, " + input;
    auto [schedule, failure] =
        Run(environment, what, [&] { return tarvello::BuildMortgageSchedule(terms); });
    if (!schedule) {
        CheckFailure(failure, expectedFailure, what);
        return;
    }
    FUZZ_CHECK(expectedFailure.message.empty(),
               what + "\nexpected failure " + fuzz::Quoted(expectedFailure.message) +
                   ", got a schedule");
    CheckSchedule(*schedule, expectedSchedule, what);

    // The report.
    CheckReport(terms, *schedule, decimal, limit, environment, input);
}

// Eight bytes as a finite double: an infinity or NaN loses the top exponent bit.
double FiniteFrom(fuzz::Bytes& bytes)
{
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(bytes.Take()) << (8 * i);
    if (((bits >> 52) & 0x7FF) == 0x7FF)
        bits &= ~(std::uint64_t{1} << 62);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::int32_t Int32From(fuzz::Bytes& bytes)
{
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(bytes.Take()) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

void FromRawSchedule(fuzz::Bytes& bytes, char decimal, std::size_t limit,
                     const fuzz::FpChoice& environment)
{
    MortgageTerms terms;
    terms.principal = FiniteFrom(bytes);
    terms.rate = FiniteFrom(bytes);
    terms.months = Int32From(bytes);
    terms.perMonth = Int32From(bytes);
    MortgageSchedule schedule;
    schedule.regularPayment = FiniteFrom(bytes);
    schedule.lastPayment = FiniteFrom(bytes);
    schedule.totalPayments = FiniteFrom(bytes);
    // In extended precision, as the schedule works it out.
    schedule.costOfBorrowing = static_cast<long double>(schedule.totalPayments) - FiniteFrom(bytes);
    constexpr std::size_t kRowBytes = 4 + 5 * 8;
    std::size_t rows = bytes.Rest().size() / kRowBytes;
    for (std::size_t i = 0; i < rows; ++i) {
        MortgageRow row;
        row.period = Int32From(bytes);
        row.balance = FiniteFrom(bytes);
        row.interest = FiniteFrom(bytes);
        row.interestToDate = FiniteFrom(bytes);
        row.amortized = FiniteFrom(bytes);
        row.amortizedToDate = FiniteFrom(bytes);
        schedule.rows.push_back(row);
    }
    char text[200];
    std::snprintf(text, sizeof text, "report of raw terms %a %a %d %d with %zu rows, decimal '%c'",
                  terms.principal, terms.rate, terms.months, terms.perMonth, rows, decimal);
    CheckReport(terms, schedule, decimal, limit, environment, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Bytes bytes(data, size);
    const std::uint8_t first = bytes.Take();
    const bool rawSchedule = (first & 0x80) != 0;
    const char decimal = fuzz::DecimalFrom(first & 0x7F);
    const fuzz::FpChoice environment = fuzz::FpChoice::From(bytes);
    const std::size_t limit = std::size_t{bytes.Take()} * 512;
    fuzz::SetDefaultFpEnvironment();

    if (rawSchedule) {
        FromRawSchedule(bytes, decimal, limit, environment);
        return 0;
    }
    fuzz::Texts texts;
    for (std::string_view& text : texts)
        text = bytes.TakeText();
    FromEntries(texts, decimal, limit, environment);
    return 0;
}
