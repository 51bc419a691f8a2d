/*
 * Holds the fixed table that ties a transaction code to its texts, its entry kinds and the formula
 * that answers it. A caller looks a row up by code, converts the four entries as the row's kinds
 * say and calls the row's function pointer. That pointer leads to a small template adapter, which
 * unpacks the entries by position and packs the answer into one common result type. Four annuity
 * rows also offer the same calculation in two steps, so that a batch can run the compounding loop
 * apart from the rest. The table is constant and the adapters keep no state.
 */
#include "transactions.h"

#include <cassert>
#include <stdexcept>

#include "formulas.h"
#include "rate_formulas.h"
#include "translatable.h"

namespace tarvello {

namespace {

// Short names keep a row's four kinds on one line of the table. A kind decides which array of
// EntryValues holds the entry: R means real[i], W means whole[i]. The kinds must therefore agree
// with the row's adapter: {R, R, W, W} for AmountFormula and RateFormula, {R, R, R, W} for
// CountFormula.
constexpr EntryKind R = EntryKind::RealNumber;
// With a W where the adapter reads real[i], or an R where it reads whole[i], the formula would get
// the 0 that EntryValues starts with instead of the user's entry. The compiler cannot notice this,
// because an adapter's type does not show which slots it reads.
constexpr EntryKind W = EntryKind::WholeNumber;

// Adapters from the four converted entries to a formula's parameters, in entry order.
// Each formula runs under the engine's floating-point settings and gives the caller
// its own back, so a row's formula may be called from anywhere.

// Amount formulas: two reals, then two counts.
template <double (*F)(double, double, std::int32_t, std::int32_t)>
FormulaResult AmountFormula(const EntryValues& v)
{
    // Entries go over by position only, so a row's labels must stand in the order of its formula's
    // parameters. The third entry is the periods per year in the investment rows 1 and 2 but the
    // term in the loan and annuity rows. The refusal stays null, as these formulas return a bare
    // number. Row 3 comes this way too: its answer is a rate, carried in amount and told apart
    // only by the row's RateFormat.
    return {F(v.real[0], v.real[1], v.whole[2], v.whole[3]), 0};
}

// Count formulas: three reals, then a count.
template <std::int32_t (*F)(double, double, double, std::int32_t)>
FormulaResult CountFormula(const EntryValues& v)
{
    // The answer goes into count and amount stays 0, so a caller has to pick the field by the
    // row's result format. A count of 0 is passed on as it is, without a refusal: whether it is an
    // ordinary result or a case for a message is decided by the row's zeroResultMessage, which
    // rows 7 and 13 set and rows 4 and 10 leave null.
    return {0, F(v.real[0], v.real[1], v.real[2], v.whole[3])};
}

// Rate formulas: two reals, then two counts; the answer is a rate or a refusal.
template <RateAnswer (*F)(double, double, std::int32_t, std::int32_t)>
FormulaResult RateFormula(const EntryValues& v)
{
    // The answer is kept in a local because two of its fields are needed and the formula should
    // run just once. In row 15 the four arguments are the amount borrowed, the payment, the number
    // of payments and the payments per year.
    const RateAnswer answer = F(v.real[0], v.real[1], v.whole[2], v.whole[3]);
    // The rate travels in amount, as for row 3, and count is unused. A caller must look at refusal
    // first: when it is not null, amount is no result and must not be shown. Only the pointer is
    // handed on, so the text it points to has to outlive the result.
    return {answer.rate, 0, answer.refusal};
}

// The compounding formulas' steps: their entries are an amount, the rate, the number of
// periods N and the periods per year n, and the loop is CompoundFactor(r, n, N).
CompoundingInputs CompoundingEntries(const EntryValues& v)
{
    // The order changes here: the entries hold N before n, while the loop takes r, n, N. With
    // real[1] = 6, whole[2] = 120 and whole[3] = 12 the result is {6, 12, 120}. This fits only
    // rows whose second entry is the rate, third the term and fourth the periods per year, as in
    // rows 8, 9, 11 and 12. Rows 1 and 2 list the periods per year before the term, so it would
    // swap the two for them.
    return {v.real[1], v.whole[3], v.whole[2]};
}

// Second step of a compounding formula: like AmountFormula, but with the finished factor g as a
// fifth argument, so F has no need to run the loop itself. The growth passed in must come from the
// inputs that CompoundingEntries took from these same entries; a batch that mixes up its requests
// here would get a plausible but wrong amount.
template <double (*F)(double, double, std::int32_t, std::int32_t, double)>
FormulaResult GrownAmount(const EntryValues& v, double growth)
{
    // The entries keep the order they have in AmountFormula, and growth is added at the end. The
    // amount still depends on all four entries as well as on growth, so the batch has to keep a
    // request's EntryValues until this step is done.
    return {F(v.real[0], v.real[1], v.whole[2], v.whole[3], growth), 0};
}

// One constant object for each F the table names. The objects live as long as the program, so a
// row can store a plain pointer to its own. The first step is the same for all of them and only
// the second depends on F. A row must name the Grown form of its own formula, as row 8 pairs
// DepositFinalValue with DepositFinalValueGrown: the compiler checks the signature, not the
// pairing.
template <double (*F)(double, double, std::int32_t, std::int32_t, double)>
constexpr CompoundingSteps kCompounding = {CompoundingEntries, GrownAmount<F>};

// Used by row 7 as its zeroResultMessage: a count of 0 from LoanTerm means that no number of
// payments pays the loan back. The macro leaves just the English literal, which is also the key
// for looking up the translation, so a change of wording here needs the translation sources
// updated too.
constexpr const char* kLoanTooSmall =
    TARVELLO_TRANSLATE_NOOP("Messages", "Your loan payments are too small to achieve amortization");
// The same for row 13, where a count of 0 means that the withdrawals never use the investment up.
// Both texts are marked with the context "Messages", unlike the row texts with "Transactions", and
// must be looked up under that context.
constexpr const char* kWithdrawalsTooSmall =
    TARVELLO_TRANSLATE_NOOP("Messages",
                            "Your withdrawals are not large enough to deplete the annuity");

} // namespace

// A row's place is its code minus 1, so a new transaction goes at the end, together with a higher
// kLastTransactionCode. Its place in the menu comes from the help context instead: code 15 stands
// after the mortgage here, but its context 24 puts it behind 21 to 23 in the loans menu. Too many
// rows do not compile, while missing ones would be filled with zeros, code 0 included. The fields
// are set by position, so their order must follow TransactionInfo. The extern declaration in the
// header makes this const table visible to other files.
const std::array<TransactionInfo, kTransactionCount> TransactionTable = {{
    {1, MenuGroup::Investment, TARVELLO_TRANSLATE_NOOP("Transactions", "&Investment"), "",
     TARVELLO_TRANSLATE_NOOP("Transactions", "&Final Value"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Tarvello (INVESTMENT - Final Value)"),
     TARVELLO_TRANSLATE_NOOP("Transactions",
                             "Calculate the final value of an investment, with given investment "
                             "specifications"),
     {TARVELLO_TRANSLATE_NOOP("Transactions", "Principal (Initial amount invested)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Annual Interest Rate (in percent)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Number of compounding periods per year"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Term - Length of investment (in months)")},
     TARVELLO_TRANSLATE_NOOP("Transactions", "Final Value at maturity"), {R, R, W, W},
     AmountFormula<InvestFinalValue>, ResultFormat::MoneyFormat, nullptr, 11, nullptr},
    {2, MenuGroup::Investment, TARVELLO_TRANSLATE_NOOP("Transactions", "&Investment"), "",
     TARVELLO_TRANSLATE_NOOP("Transactions", "Initial &Principal"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Tarvello (INVESTMENT - Principal)"),
     TARVELLO_TRANSLATE_NOOP("Transactions",
                             "Calculate the initial investment required to reach a certain final "
                             "value"),
     {TARVELLO_TRANSLATE_NOOP("Transactions", "Final Value of the investment"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Annual Interest Rate (in percent)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Number of compounding periods per year"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Term - Length of investment (in months)")},
     TARVELLO_TRANSLATE_NOOP("Transactions", "Principal (initial investment)"), {R, R, W, W},
     AmountFormula<InvestPrincipal>, ResultFormat::MoneyFormat, nullptr, 12, nullptr},
    {3, MenuGroup::Investment, TARVELLO_TRANSLATE_NOOP("Transactions", "&Investment"), "",
     TARVELLO_TRANSLATE_NOOP("Transactions", "&Interest Rate"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Tarvello (INVESTMENT - Interest Rate)"),
     TARVELLO_TRANSLATE_NOOP("Transactions",
                             "Calculate the interest rate required to produce a specified return"),
     {TARVELLO_TRANSLATE_NOOP("Transactions", "Principal (initial amount invested)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Final Value of the investment"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Number of compounding periods per year"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Term - Length of investment (in months)")},
     TARVELLO_TRANSLATE_NOOP("Transactions", "Annual Interest Rate (in percent)"), {R, R, W, W},
     AmountFormula<InvestRate>, ResultFormat::RateFormat, nullptr, 13, nullptr},
    {4, MenuGroup::Investment, TARVELLO_TRANSLATE_NOOP("Transactions", "&Investment"), "",
     TARVELLO_TRANSLATE_NOOP("Transactions", "Investment &term"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Tarvello (INVESTMENT - Term)"),
     TARVELLO_TRANSLATE_NOOP("Transactions",
                             "Calculate the Term required for an investment to mature"),
     {TARVELLO_TRANSLATE_NOOP("Transactions", "Principal (initial amount invested)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Final Value of the investment"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Annual interest rate (in percent)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Number of compounding periods per year")},
     TARVELLO_TRANSLATE_NOOP("Transactions", "Term - Length of investment (in months)"),
     {R, R, R, W}, CountFormula<InvestTerm>, ResultFormat::PaddedCountFormat, nullptr, 14, nullptr},
    {5, MenuGroup::Loans, TARVELLO_TRANSLATE_NOOP("Transactions", "&Loans"), "",
     TARVELLO_TRANSLATE_NOOP("Transactions", "Pay&ment"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Tarvello (LOAN - Payment)"),
     TARVELLO_TRANSLATE_NOOP("Transactions",
                             "Calculate the amount of each payment required to payback a loan"),
     {TARVELLO_TRANSLATE_NOOP("Transactions", "Principal (The amount borrowed)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Annual interest rate (in percent)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Term (Total number of payments)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Number of payments per year")},
     TARVELLO_TRANSLATE_NOOP("Transactions", "Amount of each payment"), {R, R, W, W},
     AmountFormula<LoanPayment>, ResultFormat::MoneyFormat, nullptr, 21, nullptr},
    {6, MenuGroup::Loans, TARVELLO_TRANSLATE_NOOP("Transactions", "&Loans"), "",
     TARVELLO_TRANSLATE_NOOP("Transactions", "&Principal"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Tarvello (LOAN - Principal)"),
     TARVELLO_TRANSLATE_NOOP("Transactions",
                             "Calculate the principal (initial amount borrowed) for a loan"),
     {TARVELLO_TRANSLATE_NOOP("Transactions", "Amount of each payment"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Annual interest rate (in percent)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Term (Total number of payments)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Number of payments per year")},
     TARVELLO_TRANSLATE_NOOP("Transactions", "Principal (initial amount borrowed)"), {R, R, W, W},
     AmountFormula<LoanPrincipal>, ResultFormat::MoneyFormat, nullptr, 22, nullptr},
    {7, MenuGroup::Loans, TARVELLO_TRANSLATE_NOOP("Transactions", "&Loans"), "",
     TARVELLO_TRANSLATE_NOOP("Transactions", "Loan &Term"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Tarvello (LOAN - Term)"),
     TARVELLO_TRANSLATE_NOOP("Transactions",
                             "Calculate the term (total number of payments) required to pay back "
                             "a loan"),
     {TARVELLO_TRANSLATE_NOOP("Transactions", "Principal (the amount borrowed)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Amount of each payment"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Annual interest rate (in percent)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Number of payments per year")},
     TARVELLO_TRANSLATE_NOOP("Transactions", "Total number of payments"), {R, R, R, W},
     CountFormula<LoanTerm>, ResultFormat::PaddedCountFormat, kLoanTooSmall, 23, nullptr},
    {8, MenuGroup::AnnuityDeposits, TARVELLO_TRANSLATE_NOOP("Transactions", "Annuity"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Annuity with Deposit"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "   &Final Value"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Tarvello (ANNUITY - Final Value)"),
     TARVELLO_TRANSLATE_NOOP("Transactions",
                             "Calculate the final value of an annuity with deposits made in "
                             "regular intervals"),
     {TARVELLO_TRANSLATE_NOOP("Transactions", "Amount of each deposit"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Annual interest rate (in percent)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Term (Total number of deposits)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Number of deposits per year")},
     TARVELLO_TRANSLATE_NOOP("Transactions", "Final value of the annuity"), {R, R, W, W},
     AmountFormula<DepositFinalValue>, ResultFormat::MoneyFormat, nullptr, 31,
     &kCompounding<DepositFinalValueGrown>},
    {9, MenuGroup::AnnuityDeposits, TARVELLO_TRANSLATE_NOOP("Transactions", "Annuity"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Annuity with Deposit"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "   Regular &Deposit"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Tarvello (ANNUITY - Amount of Deposit)"),
     TARVELLO_TRANSLATE_NOOP("Transactions",
                             "Calculate the amount of each deposit required to reach a specified "
                             "final value"),
     {TARVELLO_TRANSLATE_NOOP("Transactions", "Final value of the annuity"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Annual interest rate (in percent)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Term (Total number of deposits)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Number of deposits per year")},
     TARVELLO_TRANSLATE_NOOP("Transactions", "Amount of each deposit"), {R, R, W, W},
     AmountFormula<DepositAmount>, ResultFormat::MoneyFormat, nullptr, 32,
     &kCompounding<DepositAmountGrown>},
    {10, MenuGroup::AnnuityDeposits, TARVELLO_TRANSLATE_NOOP("Transactions", "Annuity"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Annuity with Deposit"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "   Annuity &Term"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Tarvello (ANNUITY - Term)"),
     TARVELLO_TRANSLATE_NOOP("Transactions",
                             "Calculate the total number of deposits required for an annuity to "
                             "mature"),
     {TARVELLO_TRANSLATE_NOOP("Transactions", "Amount of each deposit"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Final value of the annuity"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Annual interest rate (in percent)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Number of deposits made each year")},
     TARVELLO_TRANSLATE_NOOP("Transactions", "Term (total number of deposits)"), {R, R, R, W},
     CountFormula<DepositTerm>, ResultFormat::PaddedCountFormat, nullptr, 33, nullptr},
    {11, MenuGroup::AnnuityWithdrawals, TARVELLO_TRANSLATE_NOOP("Transactions", "Annuity"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Annuity with Withdrawals"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "   &Principal"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Tarvello (ANNUITY - Principal)"),
     TARVELLO_TRANSLATE_NOOP("Transactions",
                             "Principal required to sustain an investment with regular "
                             "withdrawals"),
     {TARVELLO_TRANSLATE_NOOP("Transactions", "Amount of each withdrawal"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Annual interest rate (in percent)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Term (total number of withdrawals)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Number of withdrawals made each year")},
     TARVELLO_TRANSLATE_NOOP("Transactions", "Principal (initial investment) required"),
     {R, R, W, W}, AmountFormula<WithdrawPrincipal>, ResultFormat::MoneyFormat, nullptr, 41,
     &kCompounding<WithdrawPrincipalGrown>},
    {12, MenuGroup::AnnuityWithdrawals, TARVELLO_TRANSLATE_NOOP("Transactions", "Annuity"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Annuity with Withdrawals"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "   &Withdrawal Amount"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Tarvello (ANNUITY - Withdrawal Amount)"),
     TARVELLO_TRANSLATE_NOOP("Transactions",
                             "Calculate the withdrawal amount that uses the investment up by "
                             "the last withdrawal"),
     {TARVELLO_TRANSLATE_NOOP("Transactions", "Principal (initial investment)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Annual interest rate (in percent)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Term (total number of withdrawals)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Number of withdrawals made each year")},
     TARVELLO_TRANSLATE_NOOP("Transactions", "Maximum amount of each withdrawal"), {R, R, W, W},
     AmountFormula<WithdrawAmount>, ResultFormat::MoneyFormat, nullptr, 42,
     &kCompounding<WithdrawAmountGrown>},
    {13, MenuGroup::AnnuityWithdrawals, TARVELLO_TRANSLATE_NOOP("Transactions", "Annuity"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Annuity with Withdrawals"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "   &Number of Withdrawals"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Tarvello (ANNUITY - Number of Withdrawals)"),
     TARVELLO_TRANSLATE_NOOP("Transactions",
                             "Calculate the number of withdrawals until an investment is depleted "
                             "to zero"),
     {TARVELLO_TRANSLATE_NOOP("Transactions", "Principal (initial investment)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Amount of each withdrawal"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Annual interest rate (in percent)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Number of withdrawals made each year")},
     TARVELLO_TRANSLATE_NOOP("Transactions", "Total number of withdrawals"), {R, R, R, W},
     CountFormula<WithdrawCount>, ResultFormat::PlainCountFormat, kWithdrawalsTooSmall, 43,
     nullptr},
    // The mortgage builds a schedule and a report instead of one result.
    {14, MenuGroup::Mortgage, "", "", TARVELLO_TRANSLATE_NOOP("Transactions", "&Mortgage"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Tarvello (Mortgage)"), "",
     {TARVELLO_TRANSLATE_NOOP("Transactions", "Principal (Amount borrowed)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Annual Interest (in percent)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Term of Loan (in months)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Number of repayment / month")},
     "", {R, R, W, W}, nullptr, ResultFormat::MoneyFormat, nullptr, 51, nullptr},
    // The interest rates of a loan, a savings plan and a withdrawal plan, each the last
    // item of its group.
    {15, MenuGroup::Loans, TARVELLO_TRANSLATE_NOOP("Transactions", "&Loans"), "",
     TARVELLO_TRANSLATE_NOOP("Transactions", "&Interest Rate"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Tarvello (LOAN - Interest Rate)"),
     TARVELLO_TRANSLATE_NOOP("Transactions",
                             "Calculate the annual interest rate charged on a loan, from its "
                             "payments"),
     {TARVELLO_TRANSLATE_NOOP("Transactions", "Principal (the amount borrowed)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Amount of each payment"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Term (Total number of payments)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Number of payments per year")},
     TARVELLO_TRANSLATE_NOOP("Transactions", "Annual interest rate (in percent)"), {R, R, W, W},
     RateFormula<LoanRate>, ResultFormat::RateFormat, nullptr, 24, nullptr},
    {16, MenuGroup::AnnuityDeposits, TARVELLO_TRANSLATE_NOOP("Transactions", "Annuity"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Annuity with Deposit"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "   &Interest Rate"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Tarvello (ANNUITY - Deposit Interest Rate)"),
     TARVELLO_TRANSLATE_NOOP("Transactions",
                             "Calculate the interest rate at which regular deposits reach a "
                             "specified final value"),
     {TARVELLO_TRANSLATE_NOOP("Transactions", "Amount of each deposit"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Final value of the annuity"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Term (Total number of deposits)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Number of deposits per year")},
     TARVELLO_TRANSLATE_NOOP("Transactions", "Annual interest rate (in percent)"), {R, R, W, W},
     RateFormula<DepositRate>, ResultFormat::RateFormat, nullptr, 34, nullptr},
    // "Interest &Rate": the "&Interest Rate" of the deposits is in the same menu.
    {17, MenuGroup::AnnuityWithdrawals, TARVELLO_TRANSLATE_NOOP("Transactions", "Annuity"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Annuity with Withdrawals"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "   Interest &Rate"),
     TARVELLO_TRANSLATE_NOOP("Transactions", "Tarvello (ANNUITY - Withdrawal Interest Rate)"),
     TARVELLO_TRANSLATE_NOOP("Transactions",
                             "Calculate the interest rate earned by an investment that pays "
                             "regular withdrawals"),
     {TARVELLO_TRANSLATE_NOOP("Transactions", "Principal (initial investment)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Amount of each withdrawal"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Term (total number of withdrawals)"),
      TARVELLO_TRANSLATE_NOOP("Transactions", "Number of withdrawals made each year")},
     TARVELLO_TRANSLATE_NOOP("Transactions", "Annual interest rate (in percent)"), {R, R, W, W},
     RateFormula<WithdrawRate>, ResultFormat::RateFormat, nullptr, 44, nullptr},
}};

// Finds a row by direct indexing, without a search, which works because the table has no gaps
// between code 1 and the last one. The reference points into the constant table, so it stays valid
// for the whole run and the caller has nothing to copy or free.
const TransactionInfo& TransactionFor(std::int32_t code)
{
    // The check has to come before the index is computed: code 0 would give -1, which turns into a
    // huge std::size_t in the cast. Codes 1 to 17 pass, and any other throws with the code in the
    // message.
    if (!IsTransactionCode(code))
        throw std::invalid_argument("no transaction has the code " + std::to_string(code));
    // Codes start at 1 and the array at 0, so code 15 reads element 14, the loan's interest rate.
    const TransactionInfo& row = TransactionTable[static_cast<std::size_t>(code - 1)];
    // A row out of place would answer for another transaction without a sign.
    assert(row.code == code);
    // The mortgage's row is returned like the others, though its formula is null. A caller that
    // means to run the formula must first rule out code 14, for example with IsCalculatorCode.
    return row;
}

} // namespace tarvello
