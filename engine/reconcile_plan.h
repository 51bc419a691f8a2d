#pragma once
// The lender's terms on the real planner, and a statement reconciled with a plan: the
// comparison under the plan's own terms, the reader's choices and the search for the
// terms under which every row matches. The report's data is kept apart from how the
// command line or the window shows it.
//
// The planner's arithmetic decides which terms it can express; everything about that
// lives in the two adapters below (LenderTermsInEntries, PlanRowsUnderLenderTerms), so
// that a planner option for another of the terms is taken up there and nowhere else.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "loan_plan.h"
#include "message.h"
#include "reconcile.h"
#include "statement_reader.h"

namespace tarvello {

// The plan's own terms, as LenderTerms name them.
LenderTerms PlanLenderTerms(const LoanPlanInputs& inputs);

// The plan's rows under the terms, from the real planner: its rounding rule, payment
// rounding, day count and funding date set to the terms'. Null when the planner cannot
// express the terms: it has no entry for a payment of the user's choosing, so the
// statement's payment is taken only when it is the payment the planner works out.
// Throws what BuildLoanPlan throws (terms that do not go with the plan).
std::unique_ptr<PlanRowSource> PlanRowsUnderLenderTerms(const LoanPlanInputs& inputs,
                                                        const LenderTerms& terms);

// The entries with the terms set in them (rounding, payment rounding, day count and a
// funding date), true; false (the entries as they were) when the planner cannot express
// the terms. Throws what BuildLoanPlan throws.
bool LenderTermsInEntries(PlanEntryTexts& entries, const LoanPlanInputs& inputs,
                          const LenderTerms& terms);

// A built plan's rows, read a run of rows at a time.
std::unique_ptr<PlanRowSource> RowsOfPlan(std::shared_ptr<const LoanPlan> plan);

// Everything a reconciliation shows.
struct ReconcileReport {
    std::int32_t statementRows = 0;
    std::vector<Message> choices;     // the reader's choices (StatementChoices)
    StatementComparison comparison;   // every statement row beside the plan's own rows
    LenderTermsSearch search;         // the terms that match every row, or the closest
};

// Lays the statement beside the plan built from `inputs` and searches the lender's
// terms: the plan's funding date if it has one, else every possible funding day, and
// each combination again with the statement's payment. Throws what BuildLoanPlan throws.
ReconcileReport ReconcileWithPlan(const LoanPlanInputs& inputs, const Statement& statement);

} // namespace tarvello
