#include "mortgage.h"

#include <cstdint>

#include "checked_arithmetic.h"
#include "failures.h"
#include "formulas.h"
#include "number_text.h"
#include "schedule_arithmetic.h"

namespace tarvello {

namespace {

constexpr const char* kInvalidPrincipal = "Invalid Principal Value";
constexpr const char* kInvalidRate = "Invalid Interest Rate";
constexpr const char* kInvalidTerm = "Invalid Term of Loan";
constexpr const char* kInvalidPerMonth = "Number of payment per month should be 1 or 2";

MortgageCheck Rejected(int entry, const char* message, MessageKind kind)
{
    return MortgageCheck{entry, message, kind};
}

using schedule::AdviseHugePages;
using schedule::RoundToCents;
using schedule::StoreChecked;

} // namespace

MortgageCheck ValidateMortgageEntries(std::string_view principal, std::string_view rate,
                                      std::string_view months, std::string_view perMonth,
                                      char decimal)
{
    FloatingPointScope scope;

    // Each entry is converted only once the ones before it have passed.
    if (principal.empty() || !(ConvertRealExtended(principal, decimal) > 0))
        return Rejected(1, kInvalidPrincipal, MessageKind::Information);

    if (rate.empty() || !(ConvertRealExtended(rate, decimal) < 100))
        return Rejected(2, kInvalidRate, MessageKind::Error);

    // The upper bound keeps the schedule at no more than a million rows.
    if (months.empty())
        return Rejected(3, kInvalidTerm, MessageKind::Error);
    const Extended term = ConvertRealExtended(months, decimal);
    if (!(term > 0) || term > kLongestMortgageTermMonths)
        return Rejected(3, kInvalidTerm, MessageKind::Error);

    if (perMonth.empty())
        return Rejected(4, kInvalidPerMonth, MessageKind::Error);
    const std::int32_t repayments = ConvertWhole(perMonth);
    if (repayments != 1 && repayments != 2)
        return Rejected(4, kInvalidPerMonth, MessageKind::Error);

    return MortgageCheck{0, std::string(), MessageKind::Error};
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

    const std::int32_t periods = terms.months * terms.perMonth;
    const std::int32_t periodsPerYear = 12 * terms.perMonth;

    MortgageSchedule schedule;
    schedule.regularPayment =
        RoundToCents(LoanPayment(terms.principal, terms.rate, periods, periodsPerYear));

    // The periodic rate stays a percentage: 6 % a year paid monthly gives 0.5.
    const double periodicRate = fp::ToDouble(fp::Div(terms.rate, periodsPerYear));

    schedule.rows.reserve(static_cast<std::size_t>(periods));
    AdviseHugePages(schedule.rows.data(), schedule.rows.capacity() * sizeof(MortgageRow));

    using fp::Fresh;
    double balance = terms.principal;
    double interestToDate = 0;
    double amortizedToDate = 0;
    double totalPayments = 0;
    double payment = schedule.regularPayment;

    for (std::int32_t period = 1;; ++period) {
        // The product is formed first, then divided, both in the extended format.
        const double owed = StoreChecked(Fresh(balance) * periodicRate / 100);
        const double interest = RoundToCents(owed);

        // The last period repays whatever is still owed.
        if (period == periods)
            payment = StoreChecked(Fresh(balance) + interest);

        double amortized = StoreChecked(Fresh(payment) - interest);
        balance = StoreChecked(Fresh(balance) - amortized);

        // A payment that overshoots the debt is cut back by the overshoot; this ends
        // the schedule early.
        if (balance < 0) {
            payment = StoreChecked(Fresh(payment) + balance);
            amortized = StoreChecked(Fresh(amortized) + balance);
            balance = 0;
        }

        totalPayments = StoreChecked(Fresh(totalPayments) + payment);
        interestToDate = StoreChecked(Fresh(interestToDate) + interest);
        amortizedToDate = StoreChecked(Fresh(amortizedToDate) + amortized);

        schedule.rows.push_back(MortgageRow{period, balance, interest, interestToDate,
                                            amortized, amortizedToDate, payment});

        if (period == periods || balance == 0)
            break;
    }

    schedule.lastPayment = schedule.rows.back().payment;
    schedule.totalPayments = totalPayments;
    schedule.costOfBorrowing = fp::Sub(totalPayments, terms.principal);
    return schedule;
}

} // namespace tarvello
