#include "transactions.h"

#include <cassert>
#include <stdexcept>

#include "formulas.h"
#include "rate_formulas.h"

namespace tarvello {

namespace {

constexpr EntryKind R = EntryKind::RealNumber;
constexpr EntryKind W = EntryKind::WholeNumber;

// Adapters from the four converted entries to a formula's parameters, in entry order.
// Each formula runs under the engine's floating-point settings and gives the caller
// its own back, so a row's formula may be called from anywhere.

// Amount formulas: two reals, then two counts.
template <double (*F)(double, double, std::int32_t, std::int32_t)>
FormulaResult AmountFormula(const EntryValues& v)
{
    return {F(v.real[0], v.real[1], v.whole[2], v.whole[3]), 0};
}

// Count formulas: three reals, then a count.
template <std::int32_t (*F)(double, double, double, std::int32_t)>
FormulaResult CountFormula(const EntryValues& v)
{
    return {0, F(v.real[0], v.real[1], v.real[2], v.whole[3])};
}

// Rate formulas: two reals, then two counts; the answer is a rate or a refusal.
template <RateAnswer (*F)(double, double, std::int32_t, std::int32_t)>
FormulaResult RateFormula(const EntryValues& v)
{
    const RateAnswer answer = F(v.real[0], v.real[1], v.whole[2], v.whole[3]);
    return {answer.rate, 0, answer.refusal};
}

// The compounding formulas' steps: their entries are an amount, the rate, the number of
// periods N and the periods per year n, and the loop is CompoundFactor(r, n, N).
CompoundingInputs CompoundingEntries(const EntryValues& v)
{
    return {v.real[1], v.whole[3], v.whole[2]};
}

template <double (*F)(double, double, std::int32_t, std::int32_t, double)>
FormulaResult GrownAmount(const EntryValues& v, double growth)
{
    return {F(v.real[0], v.real[1], v.whole[2], v.whole[3], growth), 0};
}

template <double (*F)(double, double, std::int32_t, std::int32_t, double)>
constexpr CompoundingSteps kCompounding = {CompoundingEntries, GrownAmount<F>};

constexpr const char* kLoanTooSmall = "Your loan payments are too small to achieve amortization";
constexpr const char* kWithdrawalsTooSmall =
    "Your withdrawals are not large enough to deplete the annuity";

} // namespace

const std::array<TransactionInfo, kTransactionCount> TransactionTable = {{
    {1, MenuGroup::Investment, "&Investment", "", "&Final Value", "Tarvello (INVESTMENT - Final Value)",
     "Calculate the final value of an investment, with given investment specifications",
     {"Principal (Initial amount invested)", "Annual Interest Rate (in percent)",
      "Number of compounding periods per year", "Term - Length of investment (in months)"},
     "Final Value at maturity", {R, R, W, W}, AmountFormula<InvestFinalValue>,
     ResultFormat::MoneyFormat, nullptr, 11, nullptr},
    {2, MenuGroup::Investment, "&Investment", "", "Initial &Principal", "Tarvello (INVESTMENT - Principal)",
     "Calculate the initial investment required to reach a certain final value",
     {"Final Value of the investment", "Annual Interest Rate (in percent)",
      "Number of compounding periods per year", "Term - Length of investment (in months)"},
     "Principal (initial investment)", {R, R, W, W}, AmountFormula<InvestPrincipal>,
     ResultFormat::MoneyFormat, nullptr, 12, nullptr},
    {3, MenuGroup::Investment, "&Investment", "", "&Interest Rate", "Tarvello (INVESTMENT - Interest Rate)",
     "Calculate the interest rate required to produce a specified return",
     {"Principal (initial amount invested)", "Final Value of the investment",
      "Number of compounding periods per year", "Term - Length of investment (in months)"},
     "Annual Interest Rate (in percent)", {R, R, W, W}, AmountFormula<InvestRate>,
     ResultFormat::RateFormat, nullptr, 13, nullptr},
    {4, MenuGroup::Investment, "&Investment", "", "Investment &term", "Tarvello (INVESTMENT - Term)",
     "Calculate the Term required for an investment to mature",
     {"Principal (initial amount invested)", "Final Value of the investment",
      "Annual interest rate (in percent)", "Number of compounding periods per year"},
     "Term - Length of investment (in months)", {R, R, R, W}, CountFormula<InvestTerm>,
     ResultFormat::PaddedCountFormat, nullptr, 14, nullptr},
    {5, MenuGroup::Loans, "&Loans", "", "Pay&ment", "Tarvello (LOAN - Payment)",
     "Calculate the amount of each payment required to payback a loan",
     {"Principal (The amount borrowed)", "Annual interest rate (in percent)",
      "Term (Total number of payments)", "Number of payments per year"},
     "Amount of each payment", {R, R, W, W}, AmountFormula<LoanPayment>,
     ResultFormat::MoneyFormat, nullptr, 21, nullptr},
    {6, MenuGroup::Loans, "&Loans", "", "&Principal", "Tarvello (LOAN - Principal)",
     "Calculate the principal (initial amount borrowed) for a loan",
     {"Amount of each payment", "Annual interest rate (in percent)",
      "Term (Total number of payments)", "Number of payments per year"},
     "Principal (initial amount borrowed)", {R, R, W, W}, AmountFormula<LoanPrincipal>,
     ResultFormat::MoneyFormat, nullptr, 22, nullptr},
    {7, MenuGroup::Loans, "&Loans", "", "Loan &Term", "Tarvello (LOAN - Term)",
     "Calculate the term (total number of payments) required to pay back a loan",
     {"Principal (the amount borrowed)", "Amount of each payment",
      "Annual interest rate (in percent)", "Number of payments per year"},
     "Total number of payments", {R, R, R, W}, CountFormula<LoanTerm>,
     ResultFormat::PaddedCountFormat, kLoanTooSmall, 23, nullptr},
    {8, MenuGroup::AnnuityDeposits, "Annuity", "Annuity with Deposit", "   &Final Value", "Tarvello (ANNUITY - Final Value)",
     "Calculate the final value of an annuity with deposits made in regular intervals",
     {"Amount of each deposit", "Annual interest rate (in percent)",
      "Term (Total number of deposits)", "Number of deposits per year"},
     "Final value of the annuity", {R, R, W, W}, AmountFormula<DepositFinalValue>,
     ResultFormat::MoneyFormat, nullptr, 31, &kCompounding<DepositFinalValueGrown>},
    {9, MenuGroup::AnnuityDeposits, "Annuity", "Annuity with Deposit", "   Regular &Deposit",
     "Tarvello (ANNUITY - Amount of Deposit)",
     "Calculate the amount of each deposit required to reach a specified final value",
     {"Final value of the annuity", "Annual interest rate (in percent)",
      "Term (Total number of deposits)", "Number of deposits per year"},
     "Amount of each deposit", {R, R, W, W}, AmountFormula<DepositAmount>,
     ResultFormat::MoneyFormat, nullptr, 32, &kCompounding<DepositAmountGrown>},
    {10, MenuGroup::AnnuityDeposits, "Annuity", "Annuity with Deposit", "   Annuity &Term", "Tarvello (ANNUITY - Term)",
     "Calculate the total number of deposits required for an annuity to mature",
     {"Amount of each deposit", "Final value of the annuity",
      "Annual interest rate (in percent)", "Number of deposits made each year"},
     "Term (total number of deposits)", {R, R, R, W}, CountFormula<DepositTerm>,
     ResultFormat::PaddedCountFormat, nullptr, 33, nullptr},
    {11, MenuGroup::AnnuityWithdrawals, "Annuity", "Annuity with Withdrawals", "   &Principal",
     "Tarvello (ANNUITY - Principal)",
     "Principal required to sustain an investment with regular withdrawals",
     {"Amount of each withdrawal", "Annual interest rate (in percent)",
      "Term (total number of withdrawals)", "Number of withdrawals made each year"},
     "Principal (initial investment) required", {R, R, W, W}, AmountFormula<WithdrawPrincipal>,
     ResultFormat::MoneyFormat, nullptr, 41, &kCompounding<WithdrawPrincipalGrown>},
    {12, MenuGroup::AnnuityWithdrawals, "Annuity", "Annuity with Withdrawals", "   &Withdrawal Amount",
     "Tarvello (ANNUITY - Withdrawal Amount)",
     "Calculate the withdrawal amount, enabling an investment to sustain itself",
     {"Principal (initial investment)", "Annual interest rate (in percent)",
      "Term (total number of withdrawals)", "Number of withdrawals made each year"},
     "Maximum amount of each withdrawal", {R, R, W, W}, AmountFormula<WithdrawAmount>,
     ResultFormat::MoneyFormat, nullptr, 42, &kCompounding<WithdrawAmountGrown>},
    {13, MenuGroup::AnnuityWithdrawals, "Annuity", "Annuity with Withdrawals", "   &Number of Withdrawals",
     "Tarvello (ANNUITY - Number of Withdrawals)",
     "Calculate the number of withdrawals until an investment is depleted to zero",
     {"Principal (initial investment)", "Amount of each withdrawal",
      "Annual interest rate (in percent)", "Number of withdrawals made each year"},
     "Total number of withdrawals", {R, R, R, W}, CountFormula<WithdrawCount>,
     ResultFormat::PlainCountFormat, kWithdrawalsTooSmall, 43, nullptr},
    // The mortgage builds a schedule and a report instead of one result.
    {14, MenuGroup::Mortgage, "", "", "&Mortgage", "Tarvello (Mortgage)", "",
     {"Principal (Amount borrowed)", "Annual Interest (in percent)", "Term of Loan (in months)",
      "Number of repayment / month"},
     "", {R, R, W, W}, nullptr, ResultFormat::MoneyFormat, nullptr, 51, nullptr},
    // The interest rates of a loan, a savings plan and a withdrawal plan, each the last
    // item of its group.
    {15, MenuGroup::Loans, "&Loans", "", "&Interest Rate", "Tarvello (LOAN - Interest Rate)",
     "Calculate the annual interest rate charged on a loan, from its payments",
     {"Principal (the amount borrowed)", "Amount of each payment",
      "Term (Total number of payments)", "Number of payments per year"},
     "Annual interest rate (in percent)", {R, R, W, W}, RateFormula<LoanRate>,
     ResultFormat::RateFormat, nullptr, 24, nullptr},
    {16, MenuGroup::AnnuityDeposits, "Annuity", "Annuity with Deposit", "   &Interest Rate",
     "Tarvello (ANNUITY - Deposit Interest Rate)",
     "Calculate the interest rate at which regular deposits reach a specified final value",
     {"Amount of each deposit", "Final value of the annuity", "Term (Total number of deposits)",
      "Number of deposits per year"},
     "Annual interest rate (in percent)", {R, R, W, W}, RateFormula<DepositRate>,
     ResultFormat::RateFormat, nullptr, 34, nullptr},
    // "Interest &Rate": the "&Interest Rate" of the deposits is in the same menu.
    {17, MenuGroup::AnnuityWithdrawals, "Annuity", "Annuity with Withdrawals", "   Interest &Rate",
     "Tarvello (ANNUITY - Withdrawal Interest Rate)",
     "Calculate the interest rate earned by an investment that pays regular withdrawals",
     {"Principal (initial investment)", "Amount of each withdrawal",
      "Term (total number of withdrawals)", "Number of withdrawals made each year"},
     "Annual interest rate (in percent)", {R, R, W, W}, RateFormula<WithdrawRate>,
     ResultFormat::RateFormat, nullptr, 44, nullptr},
}};

const TransactionInfo& TransactionFor(std::int32_t code)
{
    if (!IsTransactionCode(code))
        throw std::invalid_argument("no transaction has the code " + std::to_string(code));
    const TransactionInfo& row = TransactionTable[static_cast<std::size_t>(code - 1)];
    // A row out of place would answer for another transaction without a sign.
    assert(row.code == code);
    return row;
}

} // namespace tarvello
