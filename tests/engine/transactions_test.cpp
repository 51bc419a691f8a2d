// The transaction catalogue: its rows, their texts and how each row's formula takes
// the four entries.

#include "engine/transactions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/formulas.h"
#include "engine/rate_formulas.h"

namespace tarvello {
namespace {

// The rules every row follows, so that a new row is checked without a change here: rows
// in code order, help contexts of ten times the menu group plus the item's place (the
// menus list a group's items in context order), one accelerator per item, the annuity
// items indented under their headings, and a zero-count message only where the result
// is a count.
TEST(TransactionTable, RowsFollowTheMenuRules)
{
    ASSERT_EQ(TransactionTable.size(), static_cast<std::size_t>(kLastTransactionCode));
    std::map<std::int32_t, std::set<std::int32_t>> placesOfGroup;
    for (std::int32_t code = kFirstCalculatorCode; code <= kLastTransactionCode; ++code) {
        SCOPED_TRACE(code);
        const TransactionInfo& row = TransactionFor(code);
        EXPECT_EQ(&row, &TransactionTable[static_cast<std::size_t>(code - 1)]);
        EXPECT_EQ(row.code, code);

        const std::int32_t group = static_cast<std::int32_t>(row.menuGroup);
        EXPECT_EQ(row.helpContext / 10, group);
        EXPECT_TRUE(placesOfGroup[group].insert(row.helpContext % 10).second)
            << "help context " << row.helpContext << " twice";

        const std::string item = row.menuItem;
        EXPECT_EQ(std::count(item.begin(), item.end(), '&'), 1);
        const bool annuity = row.menuGroup == MenuGroup::AnnuityDeposits ||
                             row.menuGroup == MenuGroup::AnnuityWithdrawals;
        EXPECT_EQ(item.rfind("   ", 0) == 0, annuity) << "annuity items begin with three blanks";
        EXPECT_EQ(std::string(row.menuHeading).empty(), !annuity);
        EXPECT_EQ(std::string(row.windowCaption).rfind("Tarvello (", 0), 0u);

        EXPECT_EQ(IsCalculatorCode(code), code != kMortgageCode);
        EXPECT_EQ(row.formula == nullptr, code == kMortgageCode);
        const bool count = row.resultFormat == ResultFormat::PaddedCountFormat ||
                           row.resultFormat == ResultFormat::PlainCountFormat;
        EXPECT_TRUE(row.zeroResultMessage == nullptr || count)
            << "a zero-count message on a row without a count";
        EXPECT_TRUE(row.compounding == nullptr || row.resultFormat == ResultFormat::MoneyFormat)
            << "a compounding row that does not give an amount";
    }
    // Each group's places run from 1 without a gap.
    for (const auto& [group, places] : placesOfGroup) {
        SCOPED_TRACE(group);
        EXPECT_EQ(*places.begin(), 1);
        EXPECT_EQ(*places.rbegin(), static_cast<std::int32_t>(places.size()));
    }
    EXPECT_FALSE(IsCalculatorCode(0));
    EXPECT_FALSE(IsCalculatorCode(kLastTransactionCode + 1));
}

// Texts of the original design that a tidy-up would be tempted to make regular: the
// window shows them as they are (the screen tests take them from the table).
TEST(TransactionTable, DesignedTextsStayAsTheyAre)
{
    EXPECT_STREQ(TransactionFor(4).menuItem, "Investment &term");
    EXPECT_STREQ(TransactionFor(13).menuItem, "   &Number of Withdrawals");
    EXPECT_STREQ(TransactionFor(9).windowCaption, "Tarvello (ANNUITY - Amount of Deposit)");
    EXPECT_STREQ(TransactionFor(15).windowCaption, "Tarvello (LOAN - Interest Rate)");
    EXPECT_STREQ(TransactionFor(7).zeroResultMessage,
                 "Your loan payments are too small to achieve amortization");
    EXPECT_STREQ(TransactionFor(13).zeroResultMessage,
                 "Your withdrawals are not large enough to deplete the annuity");
}

// Within one menu no two items share an accelerator letter, so each letter picks one
// item.
TEST(TransactionTable, AcceleratorsAreDistinctWithinAMenu)
{
    for (const TransactionInfo& a : TransactionTable) {
        for (const TransactionInfo& b : TransactionTable) {
            if (a.code >= b.code || std::string(a.menu) != b.menu)
                continue;
            const std::string itemA = a.menuItem;
            const std::string itemB = b.menuItem;
            const char letterA = static_cast<char>(std::tolower(itemA[itemA.find('&') + 1]));
            const char letterB = static_cast<char>(std::tolower(itemB[itemB.find('&') + 1]));
            EXPECT_NE(letterA, letterB) << itemA << " and " << itemB << " in " << a.menu;
        }
    }
}

TEST(TransactionTable, LikeLabelsKeepTheirOwnCapitals)
{
    EXPECT_STREQ(TransactionFor(1).entryLabels[0], "Principal (Initial amount invested)");
    EXPECT_STREQ(TransactionFor(3).entryLabels[0], "Principal (initial amount invested)");
    EXPECT_STREQ(TransactionFor(4).entryLabels[0], "Principal (initial amount invested)");
    EXPECT_STREQ(TransactionFor(2).entryLabels[1], "Annual Interest Rate (in percent)");
    EXPECT_STREQ(TransactionFor(3).resultLabel, "Annual Interest Rate (in percent)");
    EXPECT_STREQ(TransactionFor(4).entryLabels[2], "Annual interest rate (in percent)");
    EXPECT_STREQ(TransactionFor(5).entryLabels[0], "Principal (The amount borrowed)");
    EXPECT_STREQ(TransactionFor(7).entryLabels[0], "Principal (the amount borrowed)");
    EXPECT_STREQ(TransactionFor(10).entryLabels[3], "Number of deposits made each year");
    EXPECT_STREQ(TransactionFor(11).resultLabel, "Principal (initial investment) required");
}

TEST(TransactionTable, MortgageRowHasNoFormulaNorResult)
{
    const TransactionInfo& row = TransactionFor(kMortgageCode);
    EXPECT_EQ(row.menuGroup, MenuGroup::Mortgage);
    EXPECT_STREQ(row.menu, "");
    EXPECT_STREQ(row.description, "");
    EXPECT_STREQ(row.resultLabel, "");
    EXPECT_EQ(row.formula, nullptr);
    EXPECT_EQ(row.compounding, nullptr);
    EXPECT_STREQ(row.entryLabels[3], "Number of repayment / month");
}

TEST(TransactionTable, CodesOutsideTheTableAreRejected)
{
    EXPECT_THROW(TransactionFor(0), std::invalid_argument);
    EXPECT_THROW(TransactionFor(kLastTransactionCode + 1), std::invalid_argument);
    EXPECT_THROW(TransactionFor(-1), std::invalid_argument);
}

// Each row hands its entries to its formula in entry order, with the entry kinds and
// the result format of its transaction.
TEST(TransactionTable, EachRowCallsItsFormulaInEntryOrder)
{
    using K = EntryKind;
    using F = ResultFormat;
    constexpr K R = K::RealNumber;
    constexpr K W = K::WholeNumber;
    struct Row {
        std::int32_t code;
        std::array<EntryKind, 4> kinds;
        ResultFormat format;
        double reals[3];
        std::int32_t wholes[2];  // the whole entries, in order
        double expected;
    };
    const Row rows[] = {
        {1, {R, R, W, W}, F::MoneyFormat, {1000, 6}, {12, 24}, InvestFinalValue(1000, 6, 12, 24)},
        {2, {R, R, W, W}, F::MoneyFormat, {1000, 6}, {12, 24}, InvestPrincipal(1000, 6, 12, 24)},
        {3, {R, R, W, W}, F::RateFormat, {1000, 1100}, {4, 24}, InvestRate(1000, 1100, 4, 24)},
        {4, {R, R, R, W}, F::PaddedCountFormat, {1000, 1100, 6}, {4}, double(InvestTerm(1000, 1100, 6, 4))},
        {5, {R, R, W, W}, F::MoneyFormat, {10000, 12}, {24, 12}, LoanPayment(10000, 12, 24, 12)},
        {6, {R, R, W, W}, F::MoneyFormat, {500, 12}, {24, 4}, LoanPrincipal(500, 12, 24, 4)},
        {7, {R, R, R, W}, F::PaddedCountFormat, {10000, 500, 12}, {4}, double(LoanTerm(10000, 500, 12, 4))},
        {8, {R, R, W, W}, F::MoneyFormat, {100, 6}, {24, 12}, DepositFinalValue(100, 6, 24, 12)},
        {9, {R, R, W, W}, F::MoneyFormat, {1000, 6}, {24, 12}, DepositAmount(1000, 6, 24, 12)},
        {10, {R, R, R, W}, F::PaddedCountFormat, {100, 1000, 6}, {4}, double(DepositTerm(100, 1000, 6, 4))},
        {11, {R, R, W, W}, F::MoneyFormat, {100, 6}, {24, 12}, WithdrawPrincipal(100, 6, 24, 12)},
        {12, {R, R, W, W}, F::MoneyFormat, {1000, 6}, {24, 12}, WithdrawAmount(1000, 6, 24, 12)},
        {13, {R, R, R, W}, F::PlainCountFormat, {1000, 100, 6}, {4}, double(WithdrawCount(1000, 100, 6, 4))},
        {15, {R, R, W, W}, F::RateFormat, {100000, 599.55}, {360, 12}, LoanRate(100000, 599.55, 360, 12).rate},
        {16, {R, R, W, W}, F::RateFormat, {100, 1233.56}, {12, 4}, DepositRate(100, 1233.56, 12, 4).rate},
        {17, {R, R, W, W}, F::RateFormat, {1000, 86.07}, {12, 2}, WithdrawRate(1000, 86.07, 12, 2).rate},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        const TransactionInfo& row = TransactionFor(r.code);
        EXPECT_EQ(row.entryKinds, r.kinds);
        EXPECT_EQ(row.resultFormat, r.format);

        EntryValues values;
        std::size_t real = 0;
        std::size_t whole = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            if (r.kinds[i] == R)
                values.real[i] = r.reals[real++];
            else
                values.whole[i] = r.wholes[whole++];
        }
        const FormulaResult result = row.formula(values);
        const bool count = r.format == F::PaddedCountFormat || r.format == F::PlainCountFormat;
        EXPECT_EQ(count ? double(result.count) : result.amount, r.expected);
        EXPECT_EQ(result.refusal, nullptr);
    }
}

// A rate row passes its formula's refusal on with the formula's own message.
TEST(TransactionTable, RateRowsPassTheirRefusalsOn)
{
    EntryValues values;
    values.real = {100, 100, 0, 0};
    values.whole = {0, 0, 12, 12};
    EXPECT_STREQ(TransactionFor(16).formula(values).refusal, kDepositRateUnreachable);
    values.whole[2] = 0;
    EXPECT_STREQ(TransactionFor(15).formula(values).refusal, kLoanRateRefusal);
    EXPECT_STREQ(TransactionFor(17).formula(values).refusal, kWithdrawRateRefusal);
}

} // namespace
} // namespace tarvello
