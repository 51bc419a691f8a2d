// tarvello-calc plan --batch and --json: every answer of a batch is what a single `plan`
// call gives, the lines come back in order whatever the workers do, and the JSON members
// keep their names.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/cli/calc_process.h"

namespace tarvello::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

using Arguments = std::vector<std::string>;

// Plans from the planner's command-line tests: computed, refused (1), failed (2) and
// wrong use (64).
const std::vector<Arguments> kPlans = {
    {"--extra", "100", "100000", "6", "360", "1"},
    {"--lump", "12:10000", "--recast", "100000", "6", "360", "1"},
    {"--extra", "0", "100000", "6", "360", "1"},
    {"--per-year", "26", "--accelerated", "--compounding", "2", "--start", "2027-01-15",
     "100000", "5", "300"},
    {"--rate-change", "61:8", "--term-months", "60", "--extra", "50", "--start", "2027-01",
     "100000", "6", "360", "1"},
    {"--rate-change", "61:8", "--keep-payment", "100000", "6", "360", "1"},
    {"--interest-only", "24", "--start", "2027-03", "100000", "6", "360", "1"},
    {"--lump-yearly", "12:5000", "--extra", "100", "--extra-until", "60", "--start", "2026-01",
     "100000", "6", "360", "1"},
    {"--payoff-within", "240", "--start", "2026-01", "100000", "6", "360", "1"},
    {"1200", "0", "12", "1"},
    {"-5", "6", "12", "1"},
    {"100000000000", "6", "360", "1"},
    {"--payoff-within", "1", "100000", "6", "360", "1"},
    {"1000x", "6", "12", "1"},
    {"1000", "-1200", "12", "1"},
    {"--per-year", "5", "1000", "6", "12"},
    {"--bogus", "1000", "6", "12", "1"},
    {"1000", "6", "12"},
    {"--extra"},
};

std::string Line(const Arguments& args)
{
    std::string line;
    for (std::size_t i = 0; i < args.size(); ++i)
        line += (i == 0 ? "" : "\t") + args[i];
    return line;
}

std::vector<Json> JsonLines(const std::string& out)
{
    std::vector<Json> lines;
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = out.find('\n', start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "a last line without a line feed: " << out.substr(start, 80);
            break;
        }
        lines.push_back(Json::parse(out.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

const char* StatusName(int status)
{
    switch (status) {
    case 0: return "ok";
    case 1: return "refused";
    case 2: return "failed";
    case 64: return "usage";
    default: return "?";
    }
}

// The summary a single `plan` call prints, as JSON members: names lower-case with "_",
// counts as numbers, everything else a string.
Json SummaryMembers(const std::string& text)
{
    static const std::set<std::string> kCounts = {"payments", "base_payments", "payments_saved"};
    Json members = Json::object();
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        const std::size_t colon = line.find(": ");
        std::string name = line.substr(0, colon);
        for (char& c : name)
            c = c == ' ' ? '_' : c;
        const std::string value = line.substr(colon + 2);
        if (kCounts.count(name) != 0)
            members[name] = std::stoll(value);
        else
            members[name] = value;
        start = end + 1;
    }
    return members;
}

TEST(PlanBatchTest, EachLineAnswersAsASinglePlanCallDoes)
{
    std::string input;
    for (const Arguments& plan : kPlans)
        input += Line(plan) + "\n";
    CalcOptions options;
    options.input = input;
    const CalcRun batch = RunCalc({"plan", "--batch", "--jobs", "3"}, options);
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.err, "");
    std::vector<Json> answers = JsonLines(batch.out);
    ASSERT_EQ(answers.size(), kPlans.size());

    std::set<std::string> statuses;
    for (std::size_t i = 0; i < kPlans.size(); ++i) {
        SCOPED_TRACE(Line(kPlans[i]));
        Arguments args = kPlans[i];
        args.insert(args.begin(), "plan");
        const CalcRun single = RunCalc(args);
        Json& answer = answers[i];
        EXPECT_EQ(answer["line"], i + 1);
        EXPECT_EQ(answer["status"], StatusName(single.status));
        statuses.insert(answer["status"].get<std::string>());
        if (single.status == 0) {
            EXPECT_EQ(answer["summary"], SummaryMembers(single.out));
            EXPECT_EQ(answer.size(), 3u);
        } else {
            ASSERT_FALSE(single.err.empty());
            EXPECT_EQ(answer["message"], single.err.substr(0, single.err.size() - 1));
        }
    }
    EXPECT_EQ(statuses, (std::set<std::string>{"ok", "refused", "failed", "usage"}));
}

// What a line of a batch may not hold, and lines that are no plan: each a "usage"
// answer of its own line, and the lines around it answered as ever.
TEST(PlanBatchTest, LinesThatAreNoPlanAreWrongUseOfTheirLineOnly)
{
    const std::string plan = "1000\t6\t12\t1";
    struct Case {
        std::string line;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"", "empty line"},
        {"\r", "empty line"},
        {"--csv\t" + plan, "--csv is not taken in a plan batch"},
        {"--json\t" + plan, "--json is not taken in a plan batch"},
        {"--save\tp.tarvello\t" + plan, "--save is not taken in a plan batch"},
        {"--save=p.tarvello\t" + plan, "--save is not taken in a plan batch"},
        {"--open\tp.tarvello", "--open is not taken in a plan batch"},
        {"--decimal\t,\t" + plan, "--decimal is not taken in a plan batch"},
        {std::string("1000\t6\0\t12\t1", 12), "the line holds a NUL character"},
        {std::string(64 * 1024 + 1, '1'), "line longer than 65536 bytes"},
    };
    std::string input;
    for (const Case& c : cases)
        input += c.line + "\n" + plan + "\n";
    CalcOptions options;
    options.input = input;
    const TempDir work;
    options.workDir = work.path();
    const CalcRun batch = RunCalc({"plan", "--batch"}, options);
    EXPECT_EQ(batch.status, 0) << batch.err;
    std::vector<Json> answers = JsonLines(batch.out);
    ASSERT_EQ(answers.size(), 2 * cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].message);
        Json& wrong = answers[2 * i];
        EXPECT_EQ(wrong["line"], 2 * i + 1);
        EXPECT_EQ(wrong["status"], "usage");
        EXPECT_EQ(wrong["message"], cases[i].message);
        EXPECT_EQ(answers[2 * i + 1]["status"], "ok");
        EXPECT_EQ(answers[2 * i + 1]["line"], 2 * i + 2);
    }
    // No file was written or read.
    EXPECT_TRUE(fs::is_empty(work.path()));
    // A "--" ends the options: what follows is a text, and wrong use of plan itself.
    options.input = "--\t--csv\t6\t12\t1\n";
    std::vector<Json> texts = JsonLines(RunCalc({"plan", "--batch"}, options).out);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]["status"], "failed");
}

TEST(PlanBatchTest, WrongUseOfTheBatchItself)
{
    for (const Arguments& args :
         {Arguments{"plan", "--batch", "--jobs", "0"}, Arguments{"plan", "--batch", "--jobs"},
          Arguments{"plan", "--batch", "1000", "6", "12", "1"},
          Arguments{"plan", "--batch", "--csv"}}) {
        SCOPED_TRACE(Line(args));
        const CalcRun run = RunCalc(args);
        EXPECT_EQ(run.status, 64);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("tarvello-calc: ", 0), 0u) << run.err;
    }
}

// Many plans of different lengths, so that the workers finish out of order: the answers
// come in input order, the same with eight workers as with one.
TEST(PlanBatchTest, AnswersInInputOrderWithEightWorkers)
{
    std::string input;
    constexpr int kLines = 3000;
    for (int i = 0; i < kLines; ++i) {
        const int months = i % 7 == 0 ? 6000 : 12 + (i * 37) % 468;
        input += (i % 10 == 0 ? "--extra\t25\t" : "") + std::to_string(1000 + i * 13) + "\t" +
                 std::to_string(1 + i % 15) + "\t" + std::to_string(months) + "\t1\n";
    }
    CalcOptions options;
    options.input = input;
    const CalcRun eight = RunCalc({"plan", "--batch", "--jobs", "8"}, options);
    const CalcRun one = RunCalc({"plan", "--batch", "--jobs", "1"}, options);
    ASSERT_EQ(eight.status, 0);
    EXPECT_EQ(eight.out, one.out);
    std::vector<Json> answers = JsonLines(eight.out);
    ASSERT_EQ(answers.size(), static_cast<std::size_t>(kLines));
    for (int i = 0; i < kLines; ++i)
        ASSERT_EQ(answers[static_cast<std::size_t>(i)]["line"], i + 1);
}

// A line of 100 MB is refused without being kept: the memory stays bounded.
TEST(PlanBatchTest, AHundredMegabyteLineIsRefusedInBoundedMemory)
{
    // Written to a file a piece at a time: the test holds no copy of the line, which the
    // program started from it would share and count.
    const TempDir work;
    const fs::path input = work.path() / "input";
    {
        std::ofstream file(input, std::ios::binary);
        const std::string piece(1024 * 1024, '7');
        for (int i = 0; i < 100; ++i)
            file << piece;
        file << "\n1000\t6\t12\t1\n";
    }
    const int in = ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(in, 0);
    CalcOptions options;
    options.stdinFd = in;
    const CalcRun run = RunCalc({"plan", "--batch"}, options);
    ::close(in);
    EXPECT_EQ(run.status, 0);
    std::vector<Json> answers = JsonLines(run.out);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["status"], "usage");
    EXPECT_EQ(answers[0]["message"], "line longer than 65536 bytes");
    EXPECT_EQ(answers[1]["status"], "ok");
    EXPECT_LT(run.peakMemoryKiB, 64 * 1024) << "peak " << run.peakMemoryKiB / 1024 << " MiB";
}

// TERM during a million plans: the process ends by the signal, promptly, with whole
// answer lines numbered from 1 without a gap.
TEST(PlanBatchTest, TermDuringAMillionPlansLeavesWholeAnswersInOrder)
{
    const TempDir work;
    std::string input;
    input.reserve(20u * 1000000u);
    for (int i = 0; i < 1000000; ++i)
        input += std::to_string(1000 + i % 9000) + "\t6\t" + std::to_string(12 + i % 468) +
                 "\t1\n";
    CalcOptions options;
    options.input = std::move(input);
    options.stdoutPath = (work.path() / "answers").string();
    CalcProcess calc({"plan", "--batch", "--jobs", "2"}, options);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::error_code error;
    while ((fs::file_size(options.stdoutPath, error) < 100000 || error) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(::kill(calc.pid(), SIGTERM), 0);
    const CalcRun run = calc.Finish();
    EXPECT_EQ(run.status, -SIGTERM);
    std::vector<Json> answers = JsonLines(ReadFile(options.stdoutPath));
    EXPECT_GT(answers.size(), 0u);
    EXPECT_LT(answers.size(), 1000000u) << "the signal came after the last answer";
    for (std::size_t i = 0; i < answers.size(); ++i) {
        ASSERT_EQ(answers[i]["line"], i + 1);
        ASSERT_EQ(answers[i]["status"], "ok");
    }
}

// The JSON of a single plan is the batch's summary, and its names stay as they are.
TEST(PlanJsonTest, PlanJsonHasEveryMemberUnderItsStableName)
{
    const Arguments plan = {"--extra", "50", "--rate-change", "61:8", "--term-months", "60",
                            "--start", "2027-01", "100000", "6", "360", "1"};
    Arguments args = plan;
    args.insert(args.begin(), {"plan", "--json"});
    const CalcRun json = RunCalc(args);
    ASSERT_EQ(json.status, 0) << json.err;
    Json document = Json::parse(json.out);
    args.erase(args.begin() + 1);
    EXPECT_EQ(document, SummaryMembers(RunCalc(args).out));

    // The names scripts rely on; renaming one is a change of the interface.
    std::vector<std::string> names;
    for (auto it = document.begin(); it != document.end(); ++it)
        names.push_back(it.key());
    EXPECT_EQ(names, (std::vector<std::string>{
                         "regular_payment", "regular_payment_after_rate_changes", "payments",
                         "last_payment_date", "last_payment", "total_paid", "total_interest",
                         "balance_at_end_of_term", "interest_in_term", "base_payments",
                         "base_last_payment_date", "base_total_interest", "payments_saved",
                         "interest_saved"}));
    EXPECT_TRUE(document["payments"].is_number_integer());
    EXPECT_TRUE(document["total_interest"].is_string());

    // Amounts keep "." whatever --decimal says; --json and --csv do not go together.
    args = {"plan", "--json", "--decimal", ",", "1000,5", "6", "12", "1"};
    Json withComma = Json::parse(RunCalc(args).out);
    args.erase(args.begin() + 1);
    std::string text = RunCalc(args).out;
    for (char& c : text)
        c = c == ',' ? '.' : c;
    EXPECT_EQ(withComma, SummaryMembers(text));
    EXPECT_NE(text.find("regular payment: 86."), std::string::npos) << text;
    const CalcRun both = RunCalc({"plan", "--json", "--csv", "1000", "6", "12", "1"});
    EXPECT_EQ(both.status, 64);
    EXPECT_EQ(both.out, "");
    // The search's first line is a member too.
    const CalcRun search =
        RunCalc({"plan", "--json", "--payoff-within", "240", "100000", "6", "360", "1"});
    EXPECT_EQ(Json::parse(search.out).begin().key(), "extra_needed");
}

} // namespace
} // namespace tarvello::test
