#pragma once
// The planner's entries as typed, for tests: a loan and the changes a case makes to it.

#include <cstdint>

#include "engine/loan_plan.h"

namespace tarvello::test {

inline PlanEntryTexts Texts(const char* principal = "100000", const char* rate = "6",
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
PlanEntryTexts With(Change change, PlanEntryTexts texts = Texts())
{
    change(texts);
    return texts;
}

} // namespace tarvello::test
