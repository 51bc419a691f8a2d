// The lender's terms on the real planner: terms set in the entries come back from the
// plan read from them, the plan's rows under terms are the plan built with them, and a
// statement's payment is taken only where it is the plan's own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/civil_days.h"
#include "engine/loan_plan.h"
#include "engine/reconcile_plan.h"

namespace tarvello {
namespace {

PlanEntryTexts Loan()
{
    PlanEntryTexts texts;
    texts.principal = "20000";
    texts.rate = "4";
    texts.months = "36";
    texts.perYear = 12;
    texts.start = "2027-03-31";
    return texts;
}

// A sample of the candidates: each rounding with each payment rounding, each day count
// with the plan's own funding day and with another.
std::vector<LenderTerms> Candidates()
{
    std::vector<LenderTerms> sample;
    const std::vector<LenderTerms> all =
        LenderTermsToTry(PlanDate{2027, 3, 31}, std::nullopt, std::nullopt);
    for (std::size_t k = 0; k < all.size(); k += 97)
        sample.push_back(all[k]);
    sample.push_back(all.back());
    return sample;
}

TEST(LenderTermsOnThePlanner, TermsSetInTheEntriesComeBackFromThePlan)
{
    const LoanPlanInputs inputs = ReadPlanEntries(Loan(), '.');
    for (const LenderTerms& terms : Candidates()) {
        SCOPED_TRACE(LenderTermsMessage(terms).English());
        PlanEntryTexts entries = Loan();
        ASSERT_TRUE(LenderTermsInEntries(entries, inputs, terms));
        ASSERT_TRUE(CheckPlanEntries(entries, '.').Passed());
        const LoanPlanInputs read = ReadPlanEntries(entries, '.');
        LenderTerms back = PlanLenderTerms(read);
        if (!terms.funded)
            back.funded.reset();  // the plan's own funding day, left to the planner
        EXPECT_EQ(back, terms);

        // The rows under the terms are those of the plan the entries give.
        const std::unique_ptr<PlanRowSource> rows = PlanRowsUnderLenderTerms(inputs, terms);
        ASSERT_NE(rows, nullptr);
        const std::unique_ptr<PlanRowSource> built =
            RowsOfPlan(std::make_shared<const LoanPlan>(BuildLoanPlan(read)));
        ReconcilePlanRow a, b;
        std::int32_t count = 0;
        while (rows->Next(a)) {
            ASSERT_TRUE(built->Next(b));
            EXPECT_EQ(a.date, b.date);
            EXPECT_EQ(a.interest, b.interest) << "row " << a.period;
            EXPECT_EQ(a.balance, b.balance) << "row " << a.period;
            ++count;
        }
        EXPECT_FALSE(built->Next(b));
        EXPECT_EQ(count, 36);
    }
}

TEST(LenderTermsOnThePlanner, TheStatementsPaymentOnlyWhereItIsThePlans)
{
    const LoanPlanInputs inputs = ReadPlanEntries(Loan(), '.');
    LenderTerms terms = PlanLenderTerms(inputs);
    const Cents own = AmountToCents(BuildLoanPlan(inputs).Summary().regularPayment);
    for (const Cents payment : {own, own + 1, own - 1}) {
        terms.payment = payment;
        PlanEntryTexts entries = Loan();
        EXPECT_EQ(PlanRowsUnderLenderTerms(inputs, terms) != nullptr, payment == own);
        EXPECT_EQ(LenderTermsInEntries(entries, inputs, terms), payment == own);
    }
}

} // namespace
} // namespace tarvello
