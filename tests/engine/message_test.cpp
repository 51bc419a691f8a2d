// Messages as templates: the values go in once, in one pass, and every failure's what()
// is its message's English text; the engine's failures carry the marked template with
// the values apart, nested where one message gives the reason of another.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/atomic_file.h"
#include "engine/failures.h"
#include "engine/loan_plan.h"
#include "engine/message.h"
#include "engine/number_text.h"
#include "engine/plan_file.h"

namespace tarvello {
namespace {

// Pins down how a marked text and its values become English, first for the bare replacement and
// then for the messages and failures built on it. The table of cases drives FillInValues alone.
// The later tests render a Message with English() and look through Values() for its pieces, where
// Nested() is null for a plain text and points to an inner Message otherwise. Failures from the
// number, plan and file code are taken apart the same way, which fixes both the finished text and
// the template.
struct FillCase {
    const char* text;
    std::vector<std::string> values;
    const char* filled;
};

class FillInValuesTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillInValuesTest, FillsEachPlaceholderOnceFromTheLeft)
{
    EXPECT_EQ(FillInValues(GetParam().text, GetParam().values), GetParam().filled);
}

// A placeholder is a per cent sign and one digit from 1 to 9. So "%10" with the single value "one"
// gives "one0", the 0 being ordinary text, and "%1%9" with nine values takes the first and the
// last, giving "19".
INSTANTIATE_TEST_SUITE_P(
    Cases, FillInValuesTest,
    testing::Values(
        // A value that holds a placeholder is not filled in again.
        FillCase{"'%1' is not a valid integer value", {"%2%1"},
                 "'%2%1' is not a valid integer value"},
        FillCase{"%1: %2", {"%2", "reason"}, "%2: reason"},
        FillCase{"%2 before %1, %1 again", {"a", "b"}, "b before a, a again"},
        // Placeholders without a value and other per cent signs stay as they are.
        FillCase{"%3 of 100%, %0, %a, %", {"x"}, "%3 of 100%, %0, %a, %"},
        FillCase{"%1%9", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "19"},
        FillCase{"%10", {"one"}, "one0"},
        FillCase{"no values %1", {}, "no values %1"}));

TEST(MessageTest, EnglishFillsInTextsAndNestedMessages)
{
    EXPECT_EQ(Message("100% sure %1").English(), "100% sure %1");
    EXPECT_TRUE(Message().Empty());
    EXPECT_FALSE(Message("x").Empty());

    // Both values hold something that looks like a placeholder of the outer text. The inner
    // message yields unknown member "%2", and that "%2" has to survive its insertion as the second
    // outer value; filling the outer text again would replace it.
    const Message message("Cannot open %1: %2",
                          {"plan%1.tarvello", Message("unknown member \"%1\"", {"%2"})});
    EXPECT_EQ(message.English(), "Cannot open plan%1.tarvello: unknown member \"%2\"");
    ASSERT_EQ(message.Values().size(), 2u);
    EXPECT_EQ(message.Values()[0].Nested(), nullptr);
    EXPECT_EQ(message.Values()[0].Text(), "plan%1.tarvello");
    ASSERT_NE(message.Values()[1].Nested(), nullptr);
    EXPECT_EQ(message.Values()[1].Nested()->Source(), "unknown member \"%1\"");
}

TEST(MessageTest, FailureWhatIsTheEnglishOfItsMessage)
{
    // The first value, "a%2", names the slot of the second. It must reach what() unchanged, with
    // "No space left" only where the template itself has %2.
    const FileFailure templated(Message("Cannot write %1: %2", {"a%2", "No space left"}));
    EXPECT_STREQ(templated.what(), "Cannot write a%2: No space left");
    EXPECT_EQ(templated.message().Source(), "Cannot write %1: %2");

    // The texts of the string constructors are messages without values, even with a %.
    const Failure plain(std::string("Invalid Term of Loan %1"));
    EXPECT_STREQ(plain.what(), "Invalid Term of Loan %1");
    EXPECT_EQ(plain.message().Source(), "Invalid Term of Loan %1");
    EXPECT_TRUE(plain.message().Values().empty());

    const ArithmeticFailure overflow(ArithmeticKind::Overflow);
    // Copying into the base type cuts off the ArithmeticFailure part, so the template and the text
    // of what() have to live in Failure itself to survive the copy.
    const Failure copy = overflow;
    EXPECT_EQ(copy.message().Source(), kOverflowMessage);
    EXPECT_STREQ(copy.what(), "Floating point overflow");
}

TEST(MessageTest, ConversionFailuresAndChecksCarryTheEntryTextAsAValue)
{
    try {
        ConvertReal("1%1x", '.');
        ADD_FAILURE() << "converted";
    } catch (const ConversionFailure& failure) {
        EXPECT_STREQ(failure.what(), "'1%1x' is not a valid floating point value");
        EXPECT_EQ(failure.message().Source(), "'%1' is not a valid floating point value");
        ASSERT_EQ(failure.message().Values().size(), 1u);
        EXPECT_EQ(failure.message().Values()[0].Text(), "1%1x");
    }

    PlanEntryTexts texts;
    texts.principal = "100000";
    texts.rate = "6";
    texts.months = "360";
    texts.perMonth = "1";
    texts.extraFrom = "two";
    // The first four entries convert, so "two" is the one that fails. CheckPlanEntries hands this
    // failure back as a field and a message instead of throwing, and the message has the same form
    // of template and value.
    const PlanCheck check = CheckPlanEntries(texts, '.');
    EXPECT_EQ(check.field, PlanField::ExtraFrom);
    EXPECT_EQ(check.message.English(), "'two' is not a valid integer value");
    EXPECT_EQ(check.message.Source(), "'%1' is not a valid integer value");
}

TEST(MessageTest, FileFailuresNestTheReason)
{
    // mkdtemp writes the chosen name over the X's, so the pattern must be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/tarvello-message-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::string plan = dir + "/plan.tarvello";
    {
        // The block closes the stream, which flushes the file before ReadPlanFile opens it.
        std::ofstream out(plan);
        out << R"({"format": "tarvello-plan", "version": 1, "principal": "1", "rate": "6",
                   "months": 12, "paymentsPerYear": 12,
                   "lumpSums": [{"payment": true, "amount": "5"}]})";
    }
    try {
        ReadPlanFile(plan);
        ADD_FAILURE() << "opened";
    } catch (const FileFailure& failure) {
        EXPECT_EQ(failure.what(), "Cannot open " + plan +
                                      ": \"payment\" in item 1 of \"lumpSums\" should be a "
                                      "whole number, not true");
        const Message& message = failure.message();
        EXPECT_EQ(message.Source(), "Cannot open %1: %2");
        ASSERT_EQ(message.Values().size(), 2u);
        EXPECT_EQ(message.Values()[0].Text(), plan);
        const Message* reason = message.Values()[1].Nested();
        ASSERT_NE(reason, nullptr);
        EXPECT_EQ(reason->Source(), "\"%1\" in item %2 of \"%3\" should be %4, not %5");
        ASSERT_EQ(reason->Values().size(), 5u);
        EXPECT_EQ(reason->Values()[0].Text(), "payment");
        EXPECT_EQ(reason->Values()[1].Text(), "1");
        EXPECT_EQ(reason->Values()[2].Text(), "lumpSums");
        ASSERT_NE(reason->Values()[3].Nested(), nullptr);  // "a whole number", translated
        EXPECT_EQ(reason->Values()[3].Nested()->Source(), "a whole number");
        EXPECT_EQ(reason->Values()[4].Nested(), nullptr);  // JSON's own word
        EXPECT_EQ(reason->Values()[4].Text(), "true");
    }

    const std::string missing = dir + "/no such folder/report.csv";
    try {
        // The parent folder does not exist, so the write fails whatever the callback would put
        // into the sink; an empty one is enough.
        ReplaceFile(missing, [](ByteSink&) {});
        ADD_FAILURE() << "written";
    } catch (const FileFailure& failure) {
        EXPECT_EQ(failure.message().Source(), "Cannot write %1: %2");
        ASSERT_EQ(failure.message().Values().size(), 2u);
        EXPECT_EQ(failure.message().Values()[0].Text(), missing);
        EXPECT_EQ(failure.message().Values()[1].Text(), "No such file or directory");
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace tarvello
