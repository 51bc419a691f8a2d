// The planner's options and its checks' reasons: callers decide by the reason a check
// gives, so each refusal must carry the right one, and the one message of that reason
// (or, for a text that does not read, the failure's own).

#include <gtest/gtest.h>

#include <string>

#include "engine/entry_check.h"
#include "engine/loan_plan.h"
#include "engine/mortgage.h"

namespace tarvello {
namespace {

PlanEntryTexts Loan(const char* principal = "100000", const char* rate = "6",
                    const char* months = "360", std::int32_t perYear = 12)
{
    PlanEntryTexts texts;
    texts.principal = principal;
    texts.rate = rate;
    texts.months = months;
    texts.perYear = perYear;
    return texts;
}

template <class Change>
PlanEntryTexts With(Change change, PlanEntryTexts texts = Loan())
{
    change(texts);
    return texts;
}

using T = PlanEntryTexts;

struct ReasonCase {
    const char* name;
    PlanEntryTexts texts;
    CheckReason reason;
};

// Reasons that share a message must still be told apart (a second rate change at one
// payment is not a period out of range), and a text that does not read is not a value
// out of range.
TEST(PlanCheckReasons, EachRefusalCarriesItsReason)
{
    const ReasonCase cases[] = {
        {"passes", Loan(), CheckReason::None},
        {"principal not a number", Loan("1000x"), CheckReason::NotANumber},
        {"months not whole", Loan("1000", "6", "12.5"), CheckReason::NotANumber},
        {"principal 0", Loan("0"), CheckReason::InvalidPrincipal},
        {"rate 100", Loan("1000", "100"), CheckReason::InvalidRate},
        {"per month 3", With([](T& t) { t.perYear = 0; t.perMonth = "3"; }),
         CheckReason::InvalidPerMonth},
        {"principal past the range", Loan("10000000000000.01"), CheckReason::InvalidPrincipal},
        {"principal times payments", Loan("100000000000"), CheckReason::PlanTooLarge},
        {"extra not a number", With([](T& t) { t.extra = "lots"; }), CheckReason::NotANumber},
        {"extra past 64-bit cents", With([](T& t) { t.extra = "1e300"; }),
         CheckReason::ExtraOutOfRange},
        {"rate past the double range", Loan("1000", "-1e400"), CheckReason::BeyondNumberRange},
        {"rate change rate past the double range",
         With([](T& t) { t.rateChanges = {{"61", "1e400"}}; }),
         CheckReason::RateChangeRateOutOfRange},
        {"rate change at 1", With([](T& t) { t.rateChanges = {{"1", "5"}}; }),
         CheckReason::RateChangePeriodOutOfRange},
        {"rate change twice", With([](T& t) { t.rateChanges = {{"61", "5"}, {"61", "7"}}; }),
         CheckReason::RateChangeTwice},
        {"interest-only below 0", With([](T& t) { t.interestOnly = "-1"; }),
         CheckReason::InterestOnlyOutOfRange},
        {"interest-only all along", With([](T& t) { t.interestOnly = "360"; }),
         CheckReason::InterestOnlyNotFewer},
        {"term below 0", With([](T& t) { t.termMonths = "-1"; }),
         CheckReason::TermMonthsOutOfRange},
        {"term past the loan", With([](T& t) { t.termMonths = "361"; }),
         CheckReason::TermMonthsBeyondLoan},
        {"extra until before from", With([](T& t) { t.extraFrom = "5"; t.extraUntil = "4"; }),
         CheckReason::ExtraUntilBeforeFrom},
        {"lump without an amount", With([](T& t) { t.lumps = {{"12", ""}}; }),
         CheckReason::LumpAmountOutOfRange},
        {"lumps add up past the limit",
         With([](T& t) { t.lumps = {{"12", "9000000000000"}, {"13", "2000000000000"}}; }),
         CheckReason::AmountsTooLarge},
        {"no such day", With([](T& t) { t.start = "2027-02-30"; }),
         CheckReason::StartDateDoesNotExist},
        {"not a date", With([](T& t) { t.start = "soon"; }), CheckReason::InvalidStartDate},
        {"weekly without a day", With([](T& t) { t.start = "2027-01"; }, Loan("1000", "6", "12", 52)),
         CheckReason::StartNeedsDay},
        {"accelerated monthly", With([](T& t) { t.accelerated = true; }),
         CheckReason::AcceleratedNeedsWeeks},
        {"accelerated rate change",
         With([](T& t) { t.perYear = 26; t.accelerated = true; t.rateChanges = {{"61", "8"}}; }),
         CheckReason::AcceleratedWithRateChange},
    };
    for (const ReasonCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanCheck check = CheckPlanEntries(c.texts, '.');
        EXPECT_EQ(check.reason, c.reason);
        EXPECT_EQ(check.Passed(), c.reason == CheckReason::None);
        EXPECT_EQ(check.field == PlanField::None, check.Passed());
        const std::string ruleMessage = CheckReasonMessage(check.reason);
        if (check.reason == CheckReason::NotANumber)
            EXPECT_NE(check.message.English().find("is not a valid"), std::string::npos);
        else if (check.reason == CheckReason::BeyondNumberRange)
            EXPECT_EQ(check.message.English(), "Floating point overflow");
        else
            EXPECT_EQ(check.message.English(), ruleMessage);
    }
}

// The mortgage's check has the planner's shape: its field names the entry.
TEST(PlanCheckReasons, TheMortgageCheckNamesItsEntryAndReason)
{
    const struct {
        const char* texts[4];
        PlanField field;
        CheckReason reason;
        MessageKind kind;
    } cases[] = {
        {{"100000", "6", "360", "1"}, PlanField::None, CheckReason::None, MessageKind::Error},
        {{"0", "6", "360", "1"}, PlanField::Principal, CheckReason::InvalidPrincipal,
         MessageKind::Information},
        {{"1", "100", "360", "1"}, PlanField::Rate, CheckReason::InvalidRate, MessageKind::Error},
        {{"1", "6", "0", "1"}, PlanField::Months, CheckReason::InvalidTerm, MessageKind::Error},
        {{"1", "6", "360", "3"}, PlanField::PerMonth, CheckReason::InvalidPerMonth,
         MessageKind::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts[0] + std::string(" ") + c.texts[1] + " " + c.texts[2]);
        const MortgageCheck check =
            ValidateMortgageEntries(c.texts[0], c.texts[1], c.texts[2], c.texts[3], '.');
        EXPECT_EQ(check.field, c.field);
        EXPECT_EQ(check.reason, c.reason);
        EXPECT_EQ(check.kind, c.kind);
        EXPECT_EQ(check.message.English(), CheckReasonMessage(c.reason));
    }
}

TEST(PlanCheckReasons, ABalanceThatGrowsIsRefusedWithItsReason)
{
    PlanEntryTexts texts = Loan("1000000000");
    texts.rateChanges = {{"2", "20"}};
    texts.keepPayment = true;
    ASSERT_TRUE(CheckPlanEntries(texts, '.').Passed());
    try {
        BuildLoanPlan(ReadPlanEntries(texts, '.'));
        FAIL() << "the plan was built";
    } catch (const PlanRefusal& refusal) {
        EXPECT_EQ(refusal.reason(), CheckReason::BalanceTooLarge);
        EXPECT_STREQ(refusal.what(), kPlanBalanceTooLarge);
    }
}

} // namespace
} // namespace tarvello
