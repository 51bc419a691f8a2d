#pragma once
// The catalogue of the transactions: texts the window shows, entry kinds,
// formula, result format, refusal message and help context.

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarvello {

enum class EntryKind { RealNumber, WholeNumber };
enum class ResultFormat { MoneyFormat, RateFormat, PaddedCountFormat, PlainCountFormat };

// The four converted entries as the formula receives them: for each entry either
// real[i] (RealNumber) or whole[i] (WholeNumber) holds the value.
struct EntryValues {
    std::array<double, 4> real{};
    std::array<std::int32_t, 4> whole{};
};

// A formula's result: an amount or rate, or a count.
struct FormulaResult {
    double amount = 0;
    std::int32_t count = 0;
};

using Formula = FormulaResult (*)(const EntryValues&);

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
};

inline constexpr std::int32_t kFirstCalculatorCode = 1;
inline constexpr std::int32_t kLastCalculatorCode = 13;  // the last of the first thirteen
inline constexpr std::int32_t kMortgageCode = 14;
inline constexpr std::int32_t kLastTransactionCode = kMortgageCode;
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
