#pragma once
// The catalogue of the fourteen transactions: texts the window shows, entry kinds,
// formula, result format, refusal message and help context.

#include <array>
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

struct TransactionInfo {
    std::int32_t code;
    const char* menu;          // "&Investment", "&Loans", "Annuity"; "" for the menu-bar item
    const char* menuHeading;   // "Annuity with Deposit" / "Annuity with Withdrawals", else ""
    const char* menuItem;      // with "&" before the accelerator
    const char* windowCaption;
    const char* description;   // Label1; "" for the mortgage
    std::array<const char*, 4> entryLabels;
    const char* resultLabel;   // "" for the mortgage
    std::array<EntryKind, 4> entryKinds;
    Formula formula;           // nullptr for the mortgage
    ResultFormat resultFormat;
    const char* zeroResultMessage;  // nullptr when a zero count is an ordinary result
    std::int32_t helpContext;
};

inline constexpr std::int32_t kFirstCalculatorCode = 1;
inline constexpr std::int32_t kLastCalculatorCode = 13;
inline constexpr std::int32_t kMortgageCode = 14;

// Rows for codes 1 to 14, in code order.
extern const std::array<TransactionInfo, 14> TransactionTable;

// The row of a code from 1 to 14; throws std::invalid_argument for any other code.
const TransactionInfo& TransactionFor(std::int32_t code);

namespace unscoped {

// The formula of a calculator code (1 to 13) without a FloatingPointScope of its own,
// for the evaluation, which holds one. TransactionInfo::formula opens its own scope.
Formula FormulaFor(std::int32_t code);

} // namespace unscoped

} // namespace tarvello
