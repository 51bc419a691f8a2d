/*
 * Takes the mortgage's four entries from text to a finished schedule in three separate calls: a
 * check that stops at the first rejected entry, a conversion to numbers, and the building of the
 * rows. The conversion applies no limits of its own to term or repayments, so the builder tests
 * those two again. The rows come from the loan planner's stepper, while the running totals are
 * summed here.
 */
#include "mortgage.h"

#include <cstdint>

#include "checked_arithmetic.h"
#include "failures.h"
#include "formulas.h"
#include "number_text.h"
#include "loan_plan.h"
#include "schedule_arithmetic.h"
#include "schedule_stepper.h"

namespace tarvello {

namespace {

MortgageCheck Rejected(PlanField field, CheckReason reason,
                       MessageKind kind = MessageKind::Error)
{
    return MortgageCheck{field, -1, Message(CheckReasonMessage(reason)), kind, reason};
}

using schedule::AdviseHugePages;
using schedule::RoundToCents;
using schedule::StoreChecked;

} // namespace

// An entry fails in one of two ways: an empty text or a number outside its limits comes back as a
// MortgageCheck, while a text that is no number leaves as the converter's ConversionFailure.
// Testing for empty first matters because the converters throw on an empty text too.
MortgageCheck ValidateMortgageEntries(std::string_view principal, std::string_view rate,
                                      std::string_view months, std::string_view perMonth,
                                      char decimal)
{
    FloatingPointScope scope;

    // Each entry is converted only once the ones before it have passed.
    if (principal.empty() || !(ConvertRealExtended(principal, decimal) > 0))
        return Rejected(PlanField::Principal, CheckReason::InvalidPrincipal,
                        MessageKind::Information);

    if (rate.empty() || !(ConvertRealExtended(rate, decimal) < 100))
        return Rejected(PlanField::Rate, CheckReason::InvalidRate);

    // The upper bound keeps the schedule at no more than a million rows.
    if (months.empty())
        return Rejected(PlanField::Months, CheckReason::InvalidTerm);
    // Judged as a real number, so 12.5 passes here; ReadMortgageTerms reads the term with
    // ConvertWhole, which throws for it.
    const Extended term = ConvertRealExtended(months, decimal);
    if (!(term > 0) || term > kLongestMortgageTermMonths)
        return Rejected(PlanField::Months, CheckReason::InvalidTerm);

    if (perMonth.empty())
        return Rejected(PlanField::PerMonth, CheckReason::InvalidPerMonth);
    const std::int32_t repayments = ConvertWhole(perMonth);
    if (repayments != 1 && repayments != 2)
        return Rejected(PlanField::PerMonth, CheckReason::InvalidPerMonth);

    return MortgageCheck{};
}

int MortgageEntryNumber(const MortgageCheck& check)
{
    switch (check.field) {
    case PlanField::Principal: return 1;
    case PlanField::Rate: return 2;
    case PlanField::Months: return 3;
    case PlanField::PerMonth: return 4;
    default: return 0;
    }
}

MortgageTerms ReadMortgageTerms(std::string_view principal, std::string_view rate,
                                std::string_view months, std::string_view perMonth,
                                char decimal)
{
    FloatingPointScope scope;
    MortgageTerms terms;
    terms.principal = ConvertReal(principal, decimal);
    terms.rate = ConvertReal(rate, decimal);
    terms.months = ConvertWhole(months);
    terms.perMonth = ConvertWhole(perMonth);
    return terms;
}

MortgageSchedule BuildMortgageSchedule(const MortgageTerms& terms)
{
    FloatingPointScope scope;

    // Only terms that pass the entry checks are scheduled, which bounds the schedule at
    // a million rows and keeps every count far inside 32 bits.
    if (terms.months < 1 || terms.months > kLongestMortgageTermMonths)
        throw Failure(kInvalidTerm);
    if (terms.perMonth != 1 && terms.perMonth != 2)
        throw Failure(kInvalidPerMonth);

    // 300 months at 2 repayments a month give 600 periods, 24 to the year.
    const std::int32_t periods = terms.months * terms.perMonth;
    const std::int32_t periodsPerYear = 12 * terms.perMonth;

    MortgageSchedule schedule;
    // Rounded before it enters the stepper's first state, so that the schedule starts from a
    // payment in whole cents.
    schedule.regularPayment =
        RoundToCents(LoanPayment(terms.principal, terms.rate, periods, periodsPerYear));

    // Reserving comes first because the advice is for the memory the rows will fill; a later
    // reallocation would move them elsewhere.
    schedule.rows.reserve(static_cast<std::size_t>(periods));
    AdviseHugePages(schedule.rows.data(), schedule.rows.capacity() * sizeof(MortgageRow));

    // The planner's stepper with none of its extras; the running totals are the
    // mortgage's own, sums stored as doubles.
    using fp::Fresh;
    const LoanPlanInputs plan = PlanOfMortgage(terms);
    const schedule::ScheduleLists lists;
    schedule::Stepper stepper(plan, periods, lists,
                              schedule::FirstState(plan, schedule.regularPayment));
    double interestToDate = 0;
    double amortizedToDate = 0;
    double totalPayments = 0;
    PlanRow row;
    for (bool last = false; !last;) {
        // The row is stepped before the flag is tested, so at least one row exists and rows.back()
        // below is valid.
        last = stepper.StepRow(row);
        // Totals are raised before the row is stored, as it shows them with itself included:
        // interest of 50.00 and then 49.50 gives 50.00 and 99.50 to date.
        totalPayments = StoreChecked(Fresh(totalPayments) + row.payment);
        interestToDate = StoreChecked(Fresh(interestToDate) + row.interest);
        amortizedToDate = StoreChecked(Fresh(amortizedToDate) + row.principal);
        schedule.rows.push_back(MortgageRow{stepper.State().period, row.balance, row.interest,
                                            interestToDate, row.principal, amortizedToDate,
                                            row.payment});
    }

    schedule.lastPayment = schedule.rows.back().payment;
    schedule.totalPayments = totalPayments;
    schedule.costOfBorrowing = fp::Sub(totalPayments, terms.principal);
    return schedule;
}

} // namespace tarvello
