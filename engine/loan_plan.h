#pragma once
// The loan planner: a loan of any payment frequency and compounding, with rate
// changes, interest-only payments, a contract term, a recurring extra payment, one-off
// and yearly lump sums and an optional recast, compared against the same loan without
// the extra, the lump sums and acceleration; with yearly subtotals, payment dates and
// the schedule as CSV.
//
// The arithmetic is the mortgage schedule's (mortgage.h), which runs on the same
// stepper: amounts stored as doubles between steps, each step one operation in the
// extended format, the same rounding to whole cents, the same order of operations and
// the same stop rules; running totals in whole cents. With none of the planner's own
// inputs the rows are bit for bit those of BuildMortgageSchedule. The rules of each
// period are written out at the stepper (schedule_stepper.h), the rules of the dates in
// plan_calendar.h.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "atomic_file.h"
#include "day_count.h"
#include "entry_check.h"
#include "exact_cents.h"
#include "failures.h"
#include "mortgage.h"
#include "mortgage_report.h"  // ReportSink, the sinks' other name
#include "plan_calendar.h"
#include "translatable.h"

namespace tarvello {

namespace schedule {
struct ScheduleLists;
}

// An amount in whole cents. Running totals are kept in cents so that they are exact
// sums of the rows' whole-cent amounts, whatever their size.
using Cents = std::int64_t;

struct LumpSum {
    std::int32_t period = 0;  // 1 or more; a period past the schedule's end has no effect
    double amount = 0;        // above 0, in whole cents
};

// From `period` on (2 or more), the annual rate is `rate` (percent, below 100, 0 allowed).
struct RateChange {
    std::int32_t period = 0;
    double rate = 0;
};

// Payments a year the planner offers: yearly, twice a year, quarterly, monthly, twice a
// month, every two weeks, weekly.
inline constexpr std::int32_t kPlanPaymentsPerYear[] = {1, 2, 4, 12, 24, 26, 52};
inline constexpr std::int32_t kMostCompoundingsPerYear = 365;

// How the loan is repaid: the same payment each period (the annuity) or the same
// principal each period with the interest on top (falling payments).
enum class PlanMethod : std::int32_t { Annuity, EqualPrincipal };

struct LoanPlanInputs {
    double principal = 0;
    double rate = 0;                  // annual, in percent
    std::int32_t months = 0;          // the term
    std::int32_t perYear = 12;        // payments a year, one of kPlanPaymentsPerYear
    std::int32_t compounding = 0;     // compoundings a year, 1 to 365; 0: with each payment
    bool accelerated = false;         // perYear 26 or 52: a half or a quarter of the
                                      // monthly payment
    std::vector<RateChange> rateChanges;  // any order, at most one per period
    bool keepPayment = false;         // a rate change keeps the regular payment
    std::int32_t interestOnly = 0;    // the first periods pay only the interest
    std::int32_t termMonths = 0;      // contract (renewal) term in months; 0: none
    double extra = 0;                 // recurring extra per period, 0 or more, whole cents
    std::int32_t extraFrom = 1;       // first period that carries the extra, 1 or more
    std::int32_t extraUntil = 0;      // last period that carries it; 0: to the end
    std::vector<LumpSum> lumps;       // one-off; any order; several in one period add up
    std::vector<LumpSum> yearlyLumps; // paid with period K and every perYear periods after
    bool recast = false;
    std::optional<PlanDate> start;    // date (or month) of the first payment
    // The rounding rule. Report (the default of inputs built in code) is the mortgage
    // report's binary arithmetic; half up and half even compute in exact decimal cents
    // (exact_cents.h), and only they take the options below but the funding date.
    exact::RoundingRule rounding = exact::RoundingRule::kReport;
    exact::PaymentRounding paymentRounding = exact::PaymentRounding::kNearest;
    exact::DayCount dayCount = exact::DayCount::kPeriodic;
    std::optional<PlanDate> funded;   // the day interest starts; needs a start with a day
    PlanMethod method = PlanMethod::Annuity;
    double initialRepayment = 0;      // percent a year, fixes the payment; 0: none
};

// The planner's inputs for a mortgage's terms (perYear 12 or 24), nothing else set.
LoanPlanInputs PlanOfMortgage(const MortgageTerms& terms);

// The schedule's periods: months × perYear / 12 (the checks make it a whole number).
std::int32_t PlanPeriods(const LoanPlanInputs& inputs);

// One row of the plan; its period is its index + 1.
struct PlanRow {
    double payment = 0;          // what is paid in this period
    double extra = 0;            // payment - payment due when above 0, else 0; 0 at period N
    double interest = 0;         // whole cents
    double principal = 0;        // the part of the payment that reduces the debt
    double balance = 0;          // still owed after this payment
    Cents interestToDate = 0;
    Cents principalToDate = 0;
};

// Payments, interest and principal of one year of the schedule. With a start date the
// years are calendar years of the payment dates (the first and last may be partial);
// without one they are years of the loan (perYear payments each), numbered from 1.
struct PlanYear {
    std::int32_t year = 0;         // calendar year, or the loan year 1, 2, ...
    std::int32_t firstPeriod = 0;  // periods of the rows in this year, inclusive
    std::int32_t lastPeriod = 0;
    Cents payment = 0;             // sums over the year's rows
    Cents extra = 0;
    Cents interest = 0;
    Cents principal = 0;
    double balance = 0;            // balance after the year's last row
};

// The balance owed at the end of the contract (renewal) term.
struct PlanTermEnd {
    std::int32_t period = 0;       // termMonths × perYear / 12
    double balance = 0;            // after that period's payment; 0 when paid off before
    Cents interest = 0;            // interest to date after it, or the total when paid off
};

struct PlanSummary {
    double regularPayment = 0;         // the first regular payment (after interest-only)
    double finalRegularPayment = 0;    // the regular payment in effect at the end
    std::int32_t payments = 0;         // rows of the schedule
    double lastPayment = 0;
    Cents totalPaid = 0;
    Cents totalInterest = 0;
    Cents totalExtra = 0;              // the rows' extra column added up
    std::int32_t basePayments = 0;     // the same loan without extra, lump sums, acceleration
    double baseRegularPayment = 0;     // its first regular payment (after interest-only)
    Cents baseTotalInterest = 0;
    Cents baseTotalPaid = 0;
    std::int32_t paymentsSaved = 0;    // basePayments - payments (below 0: more payments)
    Cents interestSaved = 0;           // baseTotalInterest - totalInterest
    std::optional<PlanDate> payoffDate;      // date of the last row, with a start date
    std::optional<PlanDate> basePayoffDate;
    std::optional<PlanTermEnd> termEnd;      // with a contract term
    std::optional<PlanTermEnd> baseTermEnd;  // the base schedule's, with a contract term
    // The first period whose payment due no longer covers its interest (the balance
    // grows into a balloon, with keep payment); 0 when every payment covers it.
    std::int32_t uncoveredFrom = 0;
    // Equal principal: the principal part (regularPayment is then the first payment
    // that repays principal, with its interest).
    double principalPart = 0;
    // Interest charged at funding for the days before a regular first period (periodic
    // count, an early funding date); counted in totalInterest and baseTotalInterest.
    Cents interestAtFunding = 0;
    // Calendar days from the funding date to the first payment, with a day count or a
    // funding date; 0 otherwise.
    std::int32_t firstPeriodDays = 0;
};

// The running state of a schedule before a period: what a row needs besides the
// inputs. The plan keeps one every kPlanCheckpointInterval periods and recomputes rows
// from the nearest one, so a million rows cost a few megabytes, not sixty.
struct PlanState {
    std::int32_t period = 0;       // periods done
    std::int32_t nextLump = 0;     // index of the next one-off lump sum, in period order
    std::int32_t nextRateChange = 0;
    double balance = 0;
    double periodicRate = 0;       // in effect for the next period, a percentage
    double annualRate = 0;         // the rate that periodicRate comes from, after rateAt
    double regularPayment = 0;     // in effect for the next period
    Cents interestToDate = 0;
    Cents principalToDate = 0;
    Cents totalPaid = 0;
    // The exact rules' state: the balance in cents, the annual rate in exact units, and
    // the regular payment in cents (an equal-principal loan's principal part).
    Cents balanceCents = 0;
    std::int64_t rateUnits = 0;
    Cents paymentCents = 0;
};

inline constexpr std::int32_t kPlanCheckpointInterval = 32;

// A built plan. Nothing in it changes after BuildLoanPlan, so several threads may read
// one plan at once. A default-constructed plan has no rows.
class LoanPlan {
public:
    const LoanPlanInputs& Inputs() const { return inputs_; }
    const PlanSummary& Summary() const { return summary_; }

    // True when the plan has a recurring extra above 0, a lump sum or acceleration: then
    // it differs from its base schedule and the comparison is shown.
    bool HasChanges() const;

    std::int32_t RowCount() const { return rowCount_; }

    // The row of period index + 1, index 0 to RowCount() - 1. Rows are not stored:
    // each is recomputed, bit for bit as the plan was built, from the nearest
    // checkpoint before it. For runs of rows ReadRows is faster.
    PlanRow Row(std::int32_t index) const;

    // Rows first to first + count - 1 (within 0 to RowCount() - 1) into out, in one
    // pass. A range outside the rows is a caller's mistake: debug builds assert, and
    // otherwise the rows asked for outside 0 to RowCount() - 1 are written as empty
    // rows (all zero), so out is always filled and nothing is read out of bounds.
    void ReadRows(std::int32_t first, std::int32_t count, PlanRow* out) const;

    // The date of a row's payment; empty without a start. Day 0 when the start has no day.
    std::optional<PlanDate> RowDate(std::int32_t index) const;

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
    // The lump sums and rate changes in the order the schedule reads them; shared by
    // copies of the plan, never changed.
    std::shared_ptr<const schedule::ScheduleLists> lists_;
    std::vector<PlanState> checkpoints_;   // before periods 1, 1 + interval, ...
    std::vector<PlanYear> years_;
    std::vector<PlanYear> baseYears_;
};

// A plan whose entries pass their checks but whose schedule is refused as it is built
// (a balance that grows past the size limit): a refusal like an entry check's, not a
// failure of the arithmetic.
class PlanRefusal : public Failure {
public:
    explicit PlanRefusal(CheckReason reason)
        : Failure(CheckReasonMessage(reason)), reason_(reason)
    {
    }
    CheckReason reason() const noexcept { return reason_; }

private:
    CheckReason reason_;
};

// Builds the plan and, when it has changes, its base schedule. Amounts are rounded to
// whole cents first (Inputs() holds them rounded). Throws ArithmeticFailure as the
// mortgage schedule does, Failure with the matching entry check's message for inputs
// that CheckPlanEntries would reject, and PlanRefusal kPlanBalanceTooLarge for a balance
// that grows until its cents can no longer be kept exact.
LoanPlan BuildLoanPlan(const LoanPlanInputs& inputs);

// The annual rate that, divided by `perYear`, gives the periodic rate equivalent to
// `rate` compounded `compounding` times a year (0: `rate` itself). Stored as a double.
double RateAtFrequency(double rate, std::int32_t compounding, std::int32_t perYear);

// ---- Reading the planner's entries --------------------------------------------------

// Messages of the planner's own entry checks. The mortgage's four entries keep the
// mortgage's messages ("Invalid Term of Loan" also for a term that is not a whole
// number of payments).
inline constexpr const char* kInvalidPaymentsPerYear =
    TARVELLO_TRANSLATE_NOOP("Messages", "Payments a year should be 1, 2, 4, 12, 24, 26 or 52");
inline constexpr const char* kInvalidCompounding =
    TARVELLO_TRANSLATE_NOOP("Messages", "Compounding should be 1 to 365 times a year");
inline constexpr const char* kInvalidAccelerated = TARVELLO_TRANSLATE_NOOP(
    "Messages", "Accelerated payments need payments every two weeks or every week");
inline constexpr const char* kAcceleratedWithRecast =
    TARVELLO_TRANSLATE_NOOP("Messages", "Accelerated payments cannot be recast");
inline constexpr const char* kAcceleratedWithInterestOnly = TARVELLO_TRANSLATE_NOOP(
    "Messages", "Accelerated payments cannot start with interest-only payments");
inline constexpr const char* kAcceleratedWithRateChange = TARVELLO_TRANSLATE_NOOP(
    "Messages", "Accelerated payments keep their payment when the rate changes");
inline constexpr const char* kInvalidRateChangePeriod = TARVELLO_TRANSLATE_NOOP(
    "Messages", "A rate change starts at payment 2 or later, at most one per payment");
inline constexpr const char* kInvalidRateChangeRate = kInvalidRate;
// A rate change or lump sum given from a date, without a first payment date to count
// the payments from.
inline constexpr const char* kPeriodDateNeedsStart = TARVELLO_TRANSLATE_NOOP(
    "Messages", "A payment given as a date needs the first payment date");
inline constexpr const char* kInvalidInterestOnly = TARVELLO_TRANSLATE_NOOP(
    "Messages", "Interest-only payments should be fewer than the payments of the loan");
inline constexpr const char* kInvalidTermMonths = TARVELLO_TRANSLATE_NOOP(
    "Messages", "The renewal term should be 1 month to the loan's term, a whole number of "
                "payments");
inline constexpr const char* kInvalidExtraPayment =
    TARVELLO_TRANSLATE_NOOP("Messages", "Invalid Extra Payment");
inline constexpr const char* kInvalidExtraFrom =
    TARVELLO_TRANSLATE_NOOP("Messages", "Invalid First Period of the Extra Payment");
inline constexpr const char* kInvalidExtraUntil =
    TARVELLO_TRANSLATE_NOOP("Messages", "The last payment with the extra comes before its first");
inline constexpr const char* kInvalidLumpPeriod =
    TARVELLO_TRANSLATE_NOOP("Messages", "Invalid Period of Lump Sum");
inline constexpr const char* kInvalidLumpAmount =
    TARVELLO_TRANSLATE_NOOP("Messages", "Invalid Lump Sum");
inline constexpr const char* kInvalidStartDate =
    TARVELLO_TRANSLATE_NOOP("Messages", "First payment date should be YYYY-MM or YYYY-MM-DD");
inline constexpr const char* kStartDateDoesNotExist =
    TARVELLO_TRANSLATE_NOOP("Messages", "The first payment date does not exist");
inline constexpr const char* kStartNeedsDay = TARVELLO_TRANSLATE_NOOP(
    "Messages", "Payments every two weeks or every week need a first payment date with its day");
inline constexpr const char* kStartDayTwiceMonthly = TARVELLO_TRANSLATE_NOOP(
    "Messages", "With two payments a month the first payment falls on day 1 to 15");
inline constexpr const char* kPlanTooLong =
    TARVELLO_TRANSLATE_NOOP("Messages", "The last payment would fall after the year 9999");
inline constexpr const char* kPlanAmountsTooLarge = TARVELLO_TRANSLATE_NOOP(
    "Messages", "The extra payment and the lump sums add up to more than 10000000000000");
inline constexpr const char* kPlanTooLarge = TARVELLO_TRANSLATE_NOOP(
    "Messages", "Loan too large to keep every cent exact: principal times payments above "
                "10000000000000");
inline constexpr const char* kInvalidRounding = TARVELLO_TRANSLATE_NOOP(
    "Messages", "Rounding should be half up, half to even or as the mortgage report");
inline constexpr const char* kInvalidPaymentRounding = TARVELLO_TRANSLATE_NOOP(
    "Messages", "Payments are rounded to the nearest cent or up to the cent");
inline constexpr const char* kInvalidDayCount = TARVELLO_TRANSLATE_NOOP(
    "Messages", "Interest is counted by the payment period, 30/360, 30E/360, actual/365, "
                "actual/360 or actual/actual");
inline constexpr const char* kInvalidFundedDate = TARVELLO_TRANSLATE_NOOP(
    "Messages", "The day the money is paid out should be YYYY-MM-DD");
inline constexpr const char* kFundedDateDoesNotExist =
    TARVELLO_TRANSLATE_NOOP("Messages", "The day the money is paid out does not exist");
inline constexpr const char* kInvalidMethod = TARVELLO_TRANSLATE_NOOP(
    "Messages", "Repayment should be equal payments or equal principal");
inline constexpr const char* kInvalidInitialRepayment = TARVELLO_TRANSLATE_NOOP(
    "Messages", "The initial repayment rate should be above 0 and below 100 percent");
inline constexpr const char* kNeedsExactRounding = TARVELLO_TRANSLATE_NOOP(
    "Messages", "Interest by the day, equal principal, the initial repayment rate and "
                "payments rounded up need exact rounding: half up or half to even");
inline constexpr const char* kDayCountNeedsDay = TARVELLO_TRANSLATE_NOOP(
    "Messages", "Interest by the day needs a first payment date with its day");
inline constexpr const char* kDayCountWithCompounding = TARVELLO_TRANSLATE_NOOP(
    "Messages", "Interest by the day cannot go with compounding apart from the payments");
inline constexpr const char* kFundedNeedsDay = TARVELLO_TRANSLATE_NOOP(
    "Messages", "The day the money is paid out needs a first payment date with its day");
inline constexpr const char* kEqualPrincipalWith = TARVELLO_TRANSLATE_NOOP(
    "Messages", "Equal principal cannot go with accelerated payments, keep payment or recast");
inline constexpr const char* kInitialRepaymentWith = TARVELLO_TRANSLATE_NOOP(
    "Messages", "The initial repayment rate cannot go with accelerated payments, equal "
                "principal or recast");
// BuildLoanPlan's: a balance that grows (a kept payment below the interest) past the
// bound the checks put on the principal.
inline constexpr const char* kPlanBalanceTooLarge = TARVELLO_TRANSLATE_NOOP(
    "Messages", "Balance grows too large to keep every cent exact: balance times payments "
                "above 10000000000000");

// The planner's bounds for amounts: every cent stays exact in the rows' doubles up to
// there. The principal is at least half a cent and at most kPlanLargestAmount; the
// extra, each lump sum, and the extra plus all lump sums at most kPlanLargestAmount;
// the principal times the periods at most kPlanLargestAmount.
inline constexpr double kPlanLargestAmount = 1e13;

// Reads an amount entry (the extra or a lump sum) with the mortgage's text-to-real
// conversion and rounds it to whole cents. Does not check its sign. Throws
// ConversionFailure for a text that is not a number and ArithmeticFailure for an
// amount whose cents do not fit 64 bits.
double ReadPlanAmount(std::string_view text, char decimal);

// Reads an amount entry as the exact decimal it writes, rounded to whole cents by an
// exact rule, and gives those cents as a double (exact: whole cents below 2^53). Throws
// ConversionFailure for a text that is not a number, Failure for an amount beyond the
// planner's largest.
double ReadExactAmount(std::string_view text, char decimal, exact::RoundingRule rule);

// Reads a rate entry as the exact decimal it writes (to ten places of the percent) and
// gives the double nearest to it, from which the exact rules recover the decimal.
double ReadExactPercent(std::string_view text, char decimal);

// Reads a period or count entry as a whole number. Throws ConversionFailure for a text
// that is not a whole number.
std::int32_t ReadPlanPeriod(std::string_view text);

// An amount of whole cents (as every amount of a plan is) as a number of cents, exact.
// Throws ArithmeticFailure (an invalid operation) for an amount whose cents lie beyond
// 64 bits, or that is not a number.
Cents AmountToCents(double amount);

// Whole cents as text with two decimals, exact: no grouping, "-" before a negative.
std::string FormatCents(Cents cents, char decimal);

// FormatCents's text written at out, which has room for kLongestCents bytes; returns
// its end.
inline constexpr std::size_t kLongestCents = 24;
char* WriteCents(char* out, Cents cents, char decimal);

// The planner's entries as typed (amounts and rates with the given decimal separator).
struct PlanEntryTexts {
    std::string principal, rate, months;
    std::string perMonth;         // the mortgage's fourth entry; used when perYear is 0
    std::int32_t perYear = 0;     // one of kPlanPaymentsPerYear; 0: 12 × perMonth
    std::string compounding;      // compoundings a year; empty: with each payment
    bool accelerated = false;
    // A list's period is a payment number, or a date YYYY-MM or YYYY-MM-DD: the first
    // payment on or after it (PaymentOnOrAfter), which needs the start.
    struct RateChange {
        std::string period, rate;
    };
    std::vector<RateChange> rateChanges;  // a row with both texts empty is skipped
    bool keepPayment = false;
    std::string interestOnly;     // empty means 0
    std::string termMonths;       // empty means no contract term
    std::string extra;            // empty means 0
    std::string extraFrom;        // empty means 1
    std::string extraUntil;       // empty means to the end
    struct Lump {
        std::string period, amount;
    };
    std::vector<Lump> lumps;      // a row with both texts empty is skipped
    std::vector<Lump> yearlyLumps;
    bool recast = false;
    std::string start;            // empty, YYYY-MM or YYYY-MM-DD
    std::string rounding;         // half-up (empty), half-even or report
    std::string paymentRounding;  // nearest (empty) or up
    std::string dayCount;         // periodic (empty), 30/360, 30e/360, actual/365, ...
    std::string funded;           // empty (one period before the first payment) or a date
    std::string method;           // annuity (empty) or equal-principal
    std::string initialRepayment; // empty: none; a percent a year
};

// The result of checking the planner's entries: the first field that fails, its reason
// and its message.
using PlanCheck = EntryCheck<PlanField>;

// The first step of CheckPlanEntries alone: each option value on its own (the fields
// other than the mortgage's four entries), in the order of PlanField.
PlanCheck CheckPlanOptions(const PlanEntryTexts& texts, char decimal);

// Checks the entries in order, stopping at the first failure: the option values
// (CheckPlanOptions); the combinations (accelerated only with perYear 26 or 52, and
// not with recast, interest-only payments, or rate changes without keep payment); the
// mortgage's four entries exactly as ValidateMortgageEntries checks them (the payments
// a month only when perYear is 0) and the planner's principal range; a whole number of
// periods and the size limit; then the checks that need the number of periods (the
// interest-only count, the contract term, the start date's day for perYear 24, 26, 52,
// the last payment's year). Never throws: a text that is not a number is reported at
// its field with the conversion's message.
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
// the row's YYYY-MM or YYYY-MM-DD, empty without a start. Throws what the sink throws.
void WritePlanCsv(const LoanPlan& plan, CsvDialect dialect, ByteSink& sink);

// Writes the CSV to the named file through ReplaceFile: an earlier file stays as it was
// until the new one is complete, and stays as it was when writing fails. Throws
// FileFailure "Cannot write NAME: reason".
void WritePlanCsvFile(const LoanPlan& plan, CsvDialect dialect, const std::string& fileName);

} // namespace tarvello
