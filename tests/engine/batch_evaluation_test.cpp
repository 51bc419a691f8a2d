// Many requests at once: every answer is the one EvaluateTransaction gives alone, and
// the answers are handed on in order, before a long loop is worked on.

#include "engine/batch_evaluation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/transactions.h"

namespace tarvello {
namespace {

const NumberSeparators kSeparators{'.', ','};

Answer AloneAnswer(const BatchRequest& request)
{
    try {
        return AnswerOf(EvaluateTransaction(request.code, request.texts[0], request.texts[1],
                                            request.texts[2], request.texts[3], kSeparators));
    } catch (const Failure& failure) {
        return AnswerOf(failure);
    }
}

std::string Describe(const Answer& answer)
{
    return std::to_string(answer.kind) + " " + answer.text;
}

// Texts for an entry: ordinary values, zeros, edges of the ranges, an empty text, a
// text that is not a number.
const char* const kTexts[] = {"1000", "6",    "12",  "0",       "-5",     "360", "0.5",
                              "1e300", "720", "",    "x",       "100",    "1",   "2,5",
                              "2000", "-1e-5", "99", "1e-320", "100000", " 7 "};

struct Requests {
    std::vector<std::string> texts;  // owns the texts the requests view
    std::vector<BatchRequest> requests;
};

Requests MixedRequests(std::size_t count)
{
    Requests mixed;
    mixed.texts.reserve(4 * count);
    std::vector<std::int32_t> codes;
    for (const TransactionInfo& row : TransactionTable) {
        if (IsCalculatorCode(row.code))
            codes.push_back(row.code);
    }
    std::uint32_t seed = 2024;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (std::size_t i = 0; i < count; ++i) {
        BatchRequest request;
        request.code = codes[(next() >> 8) % codes.size()];
        for (std::size_t entry = 0; entry < 4; ++entry) {
            // Mostly numbers that compute; sometimes any text of the list.
            const std::uint32_t pick = (next() >> 8) % 100;
            const char* text = pick < 70 ? kTexts[pick % 9] : kTexts[pick % std::size(kTexts)];
            mixed.texts.push_back(text);
        }
        mixed.requests.push_back(request);
    }
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t entry = 0; entry < 4; ++entry)
            mixed.requests[i].texts[entry] = mixed.texts[4 * i + entry];
    }
    return mixed;
}

TEST(EvaluateBatch, GivesEveryRequestItsAnswerAlone)
{
    const Requests mixed = MixedRequests(4000);
    std::vector<Answer> answers(mixed.requests.size());
    std::vector<std::size_t> finished;
    EvaluateBatch(mixed.requests.data(), mixed.requests.size(), kSeparators, answers.data(),
                  [&finished](std::size_t k) { finished.push_back(k); });

    int failed = 0, refused = 0, incomplete = 0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE("request " + std::to_string(i));
        EXPECT_EQ(Describe(answers[i]), Describe(AloneAnswer(mixed.requests[i])));
        failed += answers[i].kind == Answer::Failed;
        refused += answers[i].kind == Answer::Refused;
        incomplete += answers[i].kind == Answer::Incomplete;
    }
    // The mix holds every kind of answer.
    EXPECT_GT(failed, 100);
    EXPECT_GT(refused, 10);
    EXPECT_GT(incomplete, 100);
    ASSERT_FALSE(finished.empty());
    EXPECT_EQ(finished.back(), answers.size());
}

TEST(EvaluateBatch, HandsOnTheAnswersBeforeALongLoop)
{
    // Short requests, one with a loop of five million passes, short requests again.
    std::vector<BatchRequest> requests(200, BatchRequest{8, {"100", "6", "12", "12"}});
    const std::size_t slow = 120;
    requests[slow] = BatchRequest{11, {"100", "0.0001", "5000000", "12"}};
    std::vector<Answer> answers(requests.size());
    std::vector<std::size_t> finished;
    EvaluateBatch(requests.data(), requests.size(), kSeparators, answers.data(),
                  [&](std::size_t k) {
                      finished.push_back(k);
                      // Everything handed on is final.
                      for (std::size_t i = 0; i < k; ++i)
                          ASSERT_EQ(Describe(answers[i]), Describe(AloneAnswer(requests[i])));
                  });
    EXPECT_EQ(finished, (std::vector<std::size_t>{slow, slow + 1, requests.size()}));
}

TEST(EvaluateBatch, NothingToDo)
{
    bool called = false;
    EvaluateBatch(nullptr, 0, kSeparators, nullptr, [&called](std::size_t) { called = true; });
    EXPECT_FALSE(called);
}

} // namespace
} // namespace tarvello
