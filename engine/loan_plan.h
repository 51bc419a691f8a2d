#pragma once
// The loan planner: the mortgage schedule with a recurring extra payment, lump sums
// and an optional recast, compared against the same loan without them, with yearly
// subtotals, payment months and the schedule as CSV.
//
// The arithmetic is the mortgage schedule's (mortgage.h): amounts stored as doubles
// between steps, each step in the extended format, the same rounding to whole cents,
// the same order of operations and the same stop rules. With no extra and no lump sum
// the rows are bit for bit those of BuildMortgageSchedule. The differences:
//   - a rate of 0 is allowed: the regular payment is principal / N (divided in the
//     extended format, stored as a double, rounded to cents) and every interest is 0;
//   - each period's extra is X from period K on, plus that period's lump sums (X first,
//     then the lump sums in the order given, added in the extended format and stored
//     once as a double); a payment before period N is the regular payment + the extra;
//     period N still repays balance + interest;
//   - with recast, after a period that carried a lump sum and left a balance above 0,
//     the regular payment is worked out afresh from that balance for the N - period
//     periods left (LoanPayment rounded to cents; at rate 0 balance / periods left).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "atomic_file.h"
#include "mortgage.h"
#include "mortgage_report.h"  // ReportSink, the sinks' other name

namespace tarvello {

// A calendar month; year 1 to 9999 when read, later months may run past 9999.
struct PlanMonth {
    std::int32_t year = 0;
    std::int32_t month = 0;  // 1 to 12

    friend bool operator==(const PlanMonth& a, const PlanMonth& b)
    {
        return a.year == b.year && a.month == b.month;
    }
    friend bool operator!=(const PlanMonth& a, const PlanMonth& b) { return !(a == b); }
};

struct LumpSum {
    std::int32_t period = 0;  // 1 or more; a period past the schedule's end has no effect
    double amount = 0;        // above 0, in whole cents
};

struct LoanPlanInputs {
    MortgageTerms loan;               // as ReadMortgageTerms gives them
    double extra = 0;                 // recurring extra per period, 0 or more, whole cents
    std::int32_t extraFrom = 1;       // first period that carries the extra, 1 or more
    std::vector<LumpSum> lumps;       // any order; several in one period add up
    bool recast = false;
    std::optional<PlanMonth> start;   // month of the first payment
};

// One row of the plan; its period is its index + 1.
struct PlanRow {
    double payment = 0;          // what is paid in this period
    double extra = 0;            // payment - regular payment when above 0, else 0; 0 at period N
    double interest = 0;         // whole cents
    double principal = 0;        // the part of the payment that reduces the debt
    double balance = 0;          // still owed after this payment
    double interestToDate = 0;
    double principalToDate = 0;
};

// Interest and principal paid in one year of the schedule. With a first-payment month
// the years are calendar years (the first and last may be partial); without one they
// are years of the loan (12 months each from the first payment), numbered from 1.
struct PlanYear {
    std::int32_t year = 0;         // calendar year, or the loan year 1, 2, ...
    std::int32_t firstPeriod = 0;  // periods of the rows in this year, inclusive
    std::int32_t lastPeriod = 0;
    double payment = 0;            // sums over the year's rows
    double extra = 0;
    double interest = 0;
    double principal = 0;
    double balance = 0;            // balance after the year's last row
};

struct PlanSummary {
    double regularPayment = 0;         // the first regular payment
    double finalRegularPayment = 0;    // the regular payment in effect at the end (recasts)
    std::int32_t payments = 0;         // rows of the schedule
    double lastPayment = 0;
    double totalPaid = 0;              // sum of the payments in row order
    double totalInterest = 0;          // interest to date of the last row
    std::int32_t basePayments = 0;     // the same loan without extra and lump sums
    double baseTotalInterest = 0;
    double baseTotalPaid = 0;
    std::int32_t paymentsSaved = 0;    // basePayments - payments
    double interestSaved = 0;          // baseTotalInterest - totalInterest
    std::optional<PlanMonth> payoffMonth;      // month of the last row, with a start month
    std::optional<PlanMonth> basePayoffMonth;
};

// The running state of a schedule before a period: what a row needs besides the
// inputs. The plan keeps one every kPlanCheckpointInterval periods and recomputes rows
// from the nearest one, so a million rows cost a few megabytes, not sixty.
struct PlanState {
    std::int32_t period = 0;       // periods done
    std::int32_t nextLump = 0;     // index of the next lump sum, in period order
    double balance = 0;
    double interestToDate = 0;
    double principalToDate = 0;
    double totalPaid = 0;
    double regularPayment = 0;     // in effect for the next period
};

inline constexpr std::int32_t kPlanCheckpointInterval = 32;

// A built plan. Nothing in it changes after BuildLoanPlan, so several threads may read
// one plan at once. A default-constructed plan has no rows.
class LoanPlan {
public:
    const LoanPlanInputs& Inputs() const { return inputs_; }
    const PlanSummary& Summary() const { return summary_; }

    // True when the plan has a recurring extra above 0 or a lump sum.
    bool HasChanges() const;

    std::int32_t RowCount() const { return rowCount_; }

    // The row of period index + 1, index 0 to RowCount() - 1. Rows are not stored:
    // each is recomputed, bit for bit as the plan was built, from the nearest
    // checkpoint before it (at most kPlanCheckpointInterval - 1 rows back; about a
    // microsecond). For runs of rows ReadRows is faster.
    PlanRow Row(std::int32_t index) const;

    // Rows first to first + count - 1 (within 0 to RowCount() - 1) into out, in one
    // pass.
    void ReadRows(std::int32_t first, std::int32_t count, PlanRow* out) const;

    // The month of a row's payment; empty without a start month. With two payments a
    // month, both rows of a month have the same month.
    std::optional<PlanMonth> RowMonth(std::int32_t index) const;

    // Yearly subtotals of the plan and of the base schedule, in order.
    const std::vector<PlanYear>& Years() const { return years_; }
    const std::vector<PlanYear>& BaseYears() const { return baseYears_; }

    // The index into Years() of the year that holds a row.
    std::int32_t YearOfRow(std::int32_t index) const;

private:
    friend LoanPlan BuildLoanPlan(const LoanPlanInputs& inputs);

    LoanPlanInputs inputs_;
    PlanSummary summary_;
    std::int32_t rowCount_ = 0;
    std::vector<LumpSum> lumps_;           // by period; the order given within one
    std::vector<PlanState> checkpoints_;   // before periods 1, 1 + interval, ...
    std::vector<PlanYear> years_;
    std::vector<PlanYear> baseYears_;
};

// Builds the plan and the base schedule. The extra and the lump sums are rounded to
// whole cents first (Inputs() holds them rounded). Throws ArithmeticFailure as the
// mortgage schedule does, when the plan or its base schedule fails (the summary needs
// both), and Failure with the mortgage check's message for terms that
// ValidateMortgageEntries would reject (months outside 1 to kLongestMortgageTermMonths,
// repayments other than 1 or 2). Inputs that break the rules above (extra below 0,
// extraFrom below 1, a lump with a period below 1 or an amount of 0 cents or less, a
// start month outside 1 to 12) throw Failure with the message of the matching check
// below.
LoanPlan BuildLoanPlan(const LoanPlanInputs& inputs);

// ---- Reading the planner's entries --------------------------------------------------

// Messages of the planner's own entry checks.
inline constexpr const char* kInvalidExtraPayment = "Invalid Extra Payment";
inline constexpr const char* kInvalidExtraFrom = "Invalid First Period of the Extra Payment";
inline constexpr const char* kInvalidLumpPeriod = "Invalid Period of Lump Sum";
inline constexpr const char* kInvalidLumpAmount = "Invalid Lump Sum";
inline constexpr const char* kInvalidStartMonth = "First payment month should be YYYY-MM";

// Reads an amount entry (the extra or a lump sum) with the mortgage's text-to-real
// conversion and rounds it to whole cents. Does not check its sign. Throws
// ConversionFailure for a text that is not a number and ArithmeticFailure for an
// amount whose cents do not fit 64 bits.
double ReadPlanAmount(std::string_view text, char decimal);

// Reads a period entry (the extra's first period, a lump's period) as a whole number.
// Throws ConversionFailure for a text that is not a whole number.
std::int32_t ReadPlanPeriod(std::string_view text);

// Reads "YYYY-MM" (four digits, a hyphen, two digits, month 01 to 12, year not 0000).
// Empty when the text is anything else.
std::optional<PlanMonth> ParsePlanMonth(std::string_view text);

// "YYYY-MM"; a year past 9999 is written with all its digits.
std::string FormatPlanMonth(const PlanMonth& month);

// The planner's entries as typed.
struct PlanEntryTexts {
    std::string principal, rate, months, perMonth;  // the mortgage's four entries
    std::string extra;            // empty means 0
    std::string extraFrom;        // empty means 1
    struct Lump {
        std::string period, amount;
    };
    std::vector<Lump> lumps;      // a row with both texts empty is skipped
    bool recast = false;
    std::string start;            // empty means no start month
};

enum class PlanField {
    None, Principal, Rate, Months, PerMonth, Extra, ExtraFrom, LumpPeriod, LumpAmount, Start
};

// The result of checking the entries: the first field that fails and its message.
struct PlanCheck {
    PlanField field = PlanField::None;
    std::int32_t lump = -1;       // index into PlanEntryTexts::lumps for a lump field
    std::string message;          // empty when field is None
    MessageKind kind = MessageKind::Error;
};

// Checks the entries in order: the four mortgage entries exactly as
// ValidateMortgageEntries does (then read as ReadMortgageTerms reads them), the extra
// (a number, 0 or more), its first period (a whole number, 1 or more), each lump (a
// period of 1 or more, an amount above 0) and the start month. Never throws: a text
// that is not a number is reported at its field with the conversion's message, an
// amount too large for cents with the arithmetic failure's message.
PlanCheck CheckPlanEntries(const PlanEntryTexts& texts, char decimal);

// Reads entries that CheckPlanEntries passed. Throws the conversion and arithmetic
// failures of the readers above.
LoanPlanInputs ReadPlanEntries(const PlanEntryTexts& texts, char decimal);

// ---- The schedule as CSV --------------------------------------------------------------

// Standard: "," between fields, "." as decimal point. Semicolon: ";" between fields,
// "," as decimal comma, for spreadsheets set to such a locale.
enum class CsvDialect { Standard, Semicolon };

inline constexpr const char* kPlanCsvHeader =
    "period,date,payment,extra,interest,principal,balance,interest_to_date,principal_to_date";

// Writes the header and one line per row, each ended by CR LF (RFC 4180). Amounts have
// two decimals, no grouping, halves away from zero and no minus sign on a zero; date is
// the row's YYYY-MM, empty without a start month. Throws what the sink throws.
void WritePlanCsv(const LoanPlan& plan, CsvDialect dialect, ByteSink& sink);

// Writes the CSV to the named file through ReplaceFile: an earlier file stays as it was
// until the new one is complete, and stays as it was when writing fails. Throws
// FileFailure "Cannot write NAME: reason".
void WritePlanCsvFile(const LoanPlan& plan, CsvDialect dialect, const std::string& fileName);

} // namespace tarvello
