#pragma once
// Many calculator requests at once, answered exactly as one at a time: the compounding
// loops of several requests run side by side.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "evaluation.h"
#include "failures.h"

namespace tarvello {

// A request's outcome with its failure caught, as tarvello-calc reports it.
struct Answer {
    enum Kind { Computed, Refused, Incomplete, Failed };
    Kind kind = Computed;
    // Computed: the result text as the result field shows it. Otherwise the message:
    // for Failed, as the failure box shows it (FailureReportText).
    std::string text;
};

Answer AnswerOf(EvaluationOutcome outcome);
Answer AnswerOf(const Failure& failure);

struct BatchRequest {
    std::int32_t code = 0;  // a calculator code (IsCalculatorCode)
    EntryTexts texts;
};

// answers[i] becomes what EvaluateTransaction gives for requests[i], failures caught,
// bit for bit. The requests are taken in order in segments of bounded work: after each
// segment, finished(k) is called with the number k of requests whose answers are final,
// so a caller can pass them on; a request whose compounding loop alone is long is a
// segment of its own, so the answers before it are passed on before it is worked on.
// Failures never escape; anything else thrown (out of memory) does.
void EvaluateBatch(const BatchRequest* requests, std::size_t count,
                   const NumberSeparators& separators, Answer* answers,
                   const std::function<void(std::size_t)>& finished);

} // namespace tarvello
