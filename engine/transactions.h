#pragma once
// The catalogue of the transactions: texts the window shows, entry kinds,
// formula, result format, refusal message and help context.

#include <array>
#include <cstddef>
#include <cstdint>

#include "formulas.h"

namespace tarvello {

enum class EntryKind { RealNumber, WholeNumber };
enum class ResultFormat { MoneyFormat, RateFormat, PaddedCountFormat, PlainCountFormat };

// The four converted entries as the formula receives them: for each entry either
// real[i] (RealNumber) or whole[i] (WholeNumber) holds the value.
struct EntryValues {
    std::array<double, 4> real{};
    std::array<std::int32_t, 4> whole{};
};

// A formula's result: an amount or rate, or a count; or, from a formula that refuses
// inputs it has no answer for, the message that says why.
struct FormulaResult {
    double amount = 0;
    std::int32_t count = 0;
    const char* refusal = nullptr;  // non-null: no result, the evaluation refuses
};

using Formula = FormulaResult (*)(const EntryValues&);

// A formula that begins with g = CompoundFactor(r, n, N), in its two steps: the loop's
// inputs taken from the entries, and the rest of the formula given g. The batch runs
// the loops of many requests side by side (CompoundFactors) between the two steps.
struct CompoundingSteps {
    CompoundingInputs (*inputs)(const EntryValues&);
    FormulaResult (*finish)(const EntryValues&, double growth);
};

// The menu a transaction belongs to. The number is the tens digit of the help contexts
// of the group's items; menus list a group's items in the order of their help contexts.
enum class MenuGroup : std::int32_t {
    Investment = 1,
    Loans = 2,
    AnnuityDeposits = 3,
    AnnuityWithdrawals = 4,
    Mortgage = 5,
};

struct TransactionInfo {
    std::int32_t code;
    MenuGroup menuGroup;
    const char* menu;          // "&Investment", "&Loans", "Annuity"; "" for the menu-bar item
    const char* menuHeading;   // "Annuity with Deposit" / "Annuity with Withdrawals", else ""
    const char* menuItem;      // with "&" before the accelerator
    const char* windowCaption;
    const char* description;   // Label1; "" for the mortgage
    std::array<const char*, 4> entryLabels;
    const char* resultLabel;   // "" for the mortgage
    std::array<EntryKind, 4> entryKinds;
    Formula formula;           // under its own FloatingPointScope; nullptr for the mortgage
    ResultFormat resultFormat;
    const char* zeroResultMessage;  // nullptr when a zero count is an ordinary result
    std::int32_t helpContext;
    // The formula in two steps when it begins with the compounding loop, else nullptr.
    const CompoundingSteps* compounding;
};

// Codes 1 to 13 and 15 to 17 are calculator transactions; 14 is the mortgage.
inline constexpr std::int32_t kFirstCalculatorCode = 1;
inline constexpr std::int32_t kMortgageCode = 14;
inline constexpr std::int32_t kLastTransactionCode = 17;
inline constexpr std::size_t kTransactionCount = kLastTransactionCode;

// One row per code from 1 to kLastTransactionCode, in code order (row i has code i + 1).
extern const std::array<TransactionInfo, kTransactionCount> TransactionTable;

// True for a code that has a row.
constexpr bool IsTransactionCode(std::int32_t code)
{
    return code >= kFirstCalculatorCode && code <= kLastTransactionCode;
}

// True for a code whose row is a calculator transaction (four entries, one result):
// every transaction but the mortgage.
constexpr bool IsCalculatorCode(std::int32_t code)
{
    return IsTransactionCode(code) && code != kMortgageCode;
}

// The row of a transaction code; throws std::invalid_argument for any other code.
const TransactionInfo& TransactionFor(std::int32_t code);

} // namespace tarvello
