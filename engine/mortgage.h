#pragma once
// The mortgage analysis: entry checks, conversion, and the repayment schedule
// rounded to whole cents.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "entry_check.h"
#include "floating_point.h"
#include "translatable.h"

namespace tarvello {

inline constexpr std::int32_t kLongestMortgageTermMonths = 500000;

// The messages of the mortgage's entry checks, shared by the planner, which checks the
// same four entries.
inline constexpr const char* kInvalidPrincipal =
    TARVELLO_TRANSLATE_NOOP("Messages", "Invalid Principal Value");
inline constexpr const char* kInvalidRate =
    TARVELLO_TRANSLATE_NOOP("Messages", "Invalid Interest Rate");
inline constexpr const char* kInvalidTerm =
    TARVELLO_TRANSLATE_NOOP("Messages", "Invalid Term of Loan");
inline constexpr const char* kInvalidPerMonth =
    TARVELLO_TRANSLATE_NOOP("Messages", "Number of payment per month should be 1 or 2");

// The first rejected entry (Principal, Rate, Months or PerMonth; None when all pass)
// with its reason and one of the marked texts above.
using MortgageCheck = EntryCheck<PlanField>;

// The rejected entry's place among the four, 1 to 4; 0 when all pass.
int MortgageEntryNumber(const MortgageCheck& check);

struct MortgageTerms {
    double principal = 0;
    double rate = 0;          // annual, in percent
    std::int32_t months = 0;
    std::int32_t perMonth = 0;
};

struct MortgageRow {
    std::int32_t period = 0;
    double balance = 0;
    double interest = 0;
    double interestToDate = 0;
    double amortized = 0;
    double amortizedToDate = 0;
    double payment = 0;       // not printed; feeds the summary
};

struct MortgageSchedule {
    double regularPayment = 0;
    std::vector<MortgageRow> rows;
    double lastPayment = 0;
    double totalPayments = 0;
    Extended costOfBorrowing = 0;
};

// Texts in entry order: principal, rate, term in months, repayments per month.
// Throws ConversionFailure for a non-empty text it converts that is not a number.
MortgageCheck ValidateMortgageEntries(std::string_view principal, std::string_view rate,
                                      std::string_view months, std::string_view perMonth,
                                      char decimal);

// Throws ConversionFailure (term and repayments are read as integers) or
// ArithmeticFailure (a principal or rate beyond the double range).
MortgageTerms ReadMortgageTerms(std::string_view principal, std::string_view rate,
                                std::string_view months, std::string_view perMonth,
                                char decimal);

// Throws ArithmeticFailure. Terms that ValidateMortgageEntries would reject (months
// outside 1 to kLongestMortgageTermMonths, repayments other than 1 or 2) throw Failure
// with that check's message, so a schedule never has more than a million rows.
MortgageSchedule BuildMortgageSchedule(const MortgageTerms& terms);

} // namespace tarvello
