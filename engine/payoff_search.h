#pragma once
// Goal seek on the loan plan: the smallest extra per payment that pays a loan off
// within a number of payments.

#include <cstdint>

#include "loan_plan.h"

namespace tarvello {

struct PayoffSearchResult {
    enum class Outcome { NoneNeeded, Found, Impossible };
    Outcome outcome = Outcome::Impossible;
    double extra = 0;           // the smallest whole-cent extra per payment (0 when none needed)
};

// The smallest whole-cent extra per payment (from inputs.extraFrom, to inputs.extraUntil)
// for which the plan of `inputs` (its own extra ignored) has at most `maxPayments`
// payments. NoneNeeded when the plan without an extra already has; Impossible when the
// extra's first payment comes after maxPayments or no extra within the planner's bounds
// (kPlanLargestAmount, less the lump sums) can do it.
//
// The number of payments never rises as the extra grows, so the answer is found on
// whole cents with the real schedule: a bracket by doubling from an estimate, then
// bisection; about 2 log2(extra in cents) plans are built. Throws what BuildLoanPlan
// throws.
PayoffSearchResult FindExtraForPayoff(const LoanPlanInputs& inputs, std::int32_t maxPayments);

} // namespace tarvello
