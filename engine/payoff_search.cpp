#include "payoff_search.h"

#include <algorithm>
#include <cassert>

#include "floating_point.h"

namespace tarvello {

namespace {

// The plan's payments with an extra of `cents` whole cents per payment.
class PaymentsWithExtra {
public:
    explicit PaymentsWithExtra(const LoanPlanInputs& inputs) : inputs_(inputs) {}

    std::int32_t operator()(std::int64_t cents)
    {
        inputs_.extra = static_cast<double>(cents) / 100;
        return BuildLoanPlan(inputs_).Summary().payments;
    }

private:
    LoanPlanInputs inputs_;
};

} // namespace

PayoffSearchResult FindExtraForPayoff(const LoanPlanInputs& inputs, std::int32_t maxPayments)
{
    FloatingPointScope scope;
    PayoffSearchResult result;
    PaymentsWithExtra payments(inputs);
    const auto reaches = [&](std::int64_t cents) { return payments(cents) <= maxPayments; };

    if (maxPayments >= 1 && reaches(0)) {
        result.outcome = PayoffSearchResult::Outcome::NoneNeeded;
        return result;
    }
    const std::int32_t extraFrom = std::max<std::int32_t>(inputs.extraFrom, 1);
    if (maxPayments < 1 || extraFrom > maxPayments)
        return result;

    // The planner takes an extra of at most kPlanLargestAmount with all lump sums.
    std::int64_t most = AmountToCents(kPlanLargestAmount);
    for (const LumpSum& lump : inputs.lumps)
        most -= AmountToCents(lump.amount);
    for (const LumpSum& lump : inputs.yearlyLumps)
        most -= AmountToCents(lump.amount);
    if (most < 1)
        return result;

    // A bracket lo < X <= hi with lo failing (0 does) and hi reaching, from an estimate:
    // a quarter of the principal shared over the payments that carry the extra.
    std::int64_t lo = 0, hi = 0;
    const double share = inputs.principal * 100 / (maxPayments - extraFrom + 1) / 4;
    const std::int64_t guess =
        std::clamp<std::int64_t>(share < 1 ? 1 : static_cast<std::int64_t>(std::min(share, 1e15)),
                                 1, most);
    if (reaches(guess)) {
        hi = guess;
        while (hi > 1) {
            const std::int64_t half = hi / 2;
            if (!reaches(half)) {
                lo = half;
                break;
            }
            hi = half;
        }
    } else {
        lo = guess;
        for (;;) {
            if (lo == most)
                return result;  // not even the largest extra does it
            const std::int64_t next = lo > most / 2 ? most : lo * 2;
            if (reaches(next)) {
                hi = next;
                break;
            }
            lo = next;
        }
    }
    // The bisection relies on the bracket: lo fails (0 did above), hi reaches, and the
    // payments never rise as the extra grows.
    assert(lo < hi && hi <= most);
    while (hi - lo > 1) {
        const std::int64_t middle = lo + (hi - lo) / 2;
        (reaches(middle) ? hi : lo) = middle;
    }
    assert(reaches(hi) && !reaches(lo));
    result.outcome = PayoffSearchResult::Outcome::Found;
    result.extra = static_cast<double>(hi) / 100;
    return result;
}

} // namespace tarvello
