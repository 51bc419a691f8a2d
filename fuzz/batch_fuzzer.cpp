// tarvello-calc --batch as it ships: a block of request lines split by ParseBatchLine,
// the requests answered together by EvaluateBatch under a caller's floating-point
// environment that varies from input to input, and the answer lines written by
// AppendAnswerLine and AppendUsageLine, as the batch pipeline's workers do. Every answer
// must be the one EvaluateTransaction gives for its request alone, and the answer line
// the one the program's rules give (USAGE for a line that is no request); the answers
// handed on by EvaluateBatch's progress calls must be final, and the caller's
// environment must be as it was. The same lines go through the line parser of
// `plan --batch` too, which must split a line at every tab or refuse it for a reason
// that holds.
//
// Input: decimal byte, thousands byte, three environment bytes (see FpChoice), then the
// lines, separated by line feeds (as the line reader hands them over), at most
// kMaxLines of them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/plan_batch_line.h"
#include "engine/batch_evaluation.h"
#include "engine/evaluation.h"
#include "engine/failures.h"
#include "engine/transactions.h"
#include "fuzz/evaluation_oracle.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/run_step.h"

namespace {

constexpr std::size_t kMaxLines = 64;
constexpr std::size_t kNoRequest = kMaxLines;  // a line's request index when it has none
// The compounding passes of a whole input: more would slow the fuzzing to a crawl, as
// each loop runs three times (expected, batch, alone). One long loop or several
// shorter ones side by side still fit.
constexpr std::int64_t kMaxPassesPerInput = std::int64_t{1} << 15;

// The code field as the batch reads it: decimal digits naming a transaction. (ParseCode
// gives up on more than nine characters, so "0000000001" is no code: left as it is.)
std::int32_t CodeOf(std::string_view field)
{
    if (field.empty() || field.size() > 9)
        return 0;
    std::int32_t code = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return 0;
        code = code * 10 + (c - '0');
    }
    return tarvello::IsTransactionCode(code) ? code : 0;
}

// A message as the batch writes it: bytes outside printable ASCII, and the backslash,
// become \xHH with upper-case digits, so one answer always stays one line.
std::string Escaped(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte <= 0x7E && byte != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

// The answer line expected for the line, "" when it must be a USAGE line, or nothing
// when answering would take too long for fuzzing; the passes of its compounding loop
// are added to `passes`.
std::optional<std::string> ExpectAnswer(std::string_view line,
                                        const tarvello::NumberSeparators& separators,
                                        std::int64_t& passes)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.empty() || line.find('\0') != std::string_view::npos)
        return std::string();
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    const std::int32_t code = CodeOf(fields[0]);
    if (fields.size() != 5 || !tarvello::IsCalculatorCode(code))
        return std::string();

    const fuzz::Texts texts = {fields[1], fields[2], fields[3], fields[4]};
    const std::optional<fuzz::ExpectedOutcome> outcome = fuzz::ExpectOutcome(code, texts, separators);
    if (!outcome)
        return std::nullopt;
    passes += outcome->compoundingPasses;
    switch (outcome->kind) {
    case fuzz::ExpectedOutcome::Computed:
        return "OK\t" + Escaped(outcome->resultText) + "\n";
    case fuzz::ExpectedOutcome::Refused:
        return "REFUSED\t" + Escaped(outcome->message) + "\n";
    case fuzz::ExpectedOutcome::Incomplete:
        return "INCOMPLETE\t" + Escaped(outcome->message) + "\n";
    case fuzz::ExpectedOutcome::Failed:
        break;
    }
    return "FAILED\t" + Escaped(fuzz::ReportText(outcome->message)) + "\n";
}

// Checks the plan batch's split of a line: the arguments are the line's fields between
// tabs, or the line is refused with a reason because it is empty, holds a NUL or gives
// (before any "--") one of the options a batch does not take.
void CheckPlanLine(std::string_view line, const std::string& input)
{
    std::vector<std::string_view> arguments;
    std::string why;
    const bool parsed = tarvello::cli::ParsePlanBatchLine(line, arguments, why);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    bool refused = line.empty() || line.find('\0') != std::string_view::npos;
    for (const std::string_view field : fields) {
        if (field == "--")
            break;
        const std::string_view name = field.substr(0, field.find('='));
        for (const char* option : {"--csv", "--save", "--open", "--json", "--decimal"})
            refused = refused || name == option;
    }
    const std::string what = input + "\nplan line " + fuzz::Quoted(line);
    FUZZ_CHECK(parsed == !refused, what + (parsed ? " must be refused" : " refused with " +
                                                                          fuzz::Quoted(why)));
    if (parsed) {
        FUZZ_CHECK(arguments == fields, what + " split into " + std::to_string(arguments.size()) +
                                            " arguments, not its " +
                                            std::to_string(fields.size()) + " fields");
    } else {
        FUZZ_CHECK(!why.empty(), what + " refused without a reason");
    }
}

// The input in a readable form, for the report of a failed check.
std::string Describe(const std::vector<std::string_view>& lines,
                     const tarvello::NumberSeparators& separators)
{
    std::string text = "batch lines";
    for (const std::string_view line : lines)
        text += " " + fuzz::Quoted(line);
    return text + ", decimal " + fuzz::Quoted(std::string_view(&separators.decimal, 1)) +
           ", thousands " + fuzz::Quoted(std::string_view(&separators.thousands, 1));
}

std::string Show(const tarvello::Answer& answer)
{
    static const char* const kKinds[] = {"Computed", "Refused", "Incomplete", "Failed"};
    return std::string(kKinds[answer.kind]) + " " + fuzz::Quoted(answer.text);
}

bool Same(const tarvello::Answer& a, const tarvello::Answer& b)
{
    return a.kind == b.kind && a.text == b.text;
}

// The answer to one request alone, through the path the window takes.
tarvello::Answer AnswerAlone(const tarvello::BatchRequest& request,
                             const tarvello::NumberSeparators& separators)
{
    try {
        return tarvello::AnswerOf(tarvello::EvaluateTransaction(
            request.code, request.texts[0], request.texts[1], request.texts[2],
            request.texts[3], separators));
    } catch (const tarvello::Failure& failure) {
        return tarvello::AnswerOf(failure);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Bytes bytes(data, size);
    tarvello::NumberSeparators separators;
    separators.decimal = fuzz::DecimalFrom(bytes.Take());
    separators.thousands = fuzz::ThousandsFrom(bytes.Take(), separators.decimal);
    const fuzz::FpChoice environment = fuzz::FpChoice::From(bytes);

    std::vector<std::string_view> lines;
    for (std::string_view rest = bytes.Rest(); lines.size() < kMaxLines;) {
        const std::size_t feed = rest.find('\n');
        lines.push_back(rest.substr(0, feed));
        if (feed == std::string_view::npos)
            break;
        rest.remove_prefix(feed + 1);
    }

    fuzz::SetDefaultFpEnvironment();
    std::vector<std::string> expected;
    std::int64_t passes = 0;
    for (const std::string_view line : lines) {
        std::optional<std::string> answer = ExpectAnswer(line, separators, passes);
        if (!answer || passes > kMaxPassesPerInput)
            return -1;  // too slow to answer: not added to the corpus
        expected.push_back(std::move(*answer));
    }
    const std::string input = Describe(lines, separators);

    for (const std::string_view line : lines)
        CheckPlanLine(line, input);

    // The lines split as a worker splits them.
    std::vector<tarvello::BatchRequest> requests;
    std::vector<std::size_t> requestOfLine(lines.size(), kNoRequest);
    std::vector<std::string> usages(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        tarvello::BatchRequest request;
        if (tarvello::cli::ParseBatchLine(lines[i], request, usages[i])) {
            requestOfLine[i] = requests.size();
            requests.push_back(request);
        }
        FUZZ_CHECK((requestOfLine[i] == kNoRequest) == expected[i].empty(),
                   input + "\nline " + std::to_string(i) + " " +
                       (expected[i].empty() ? "must be refused as no request"
                                            : "is a request, refused with " +
                                                  fuzz::Quoted(usages[i])));
    }

    // Answered together; what each progress call hands on is kept to compare.
    std::vector<tarvello::Answer> answers(requests.size());
    std::vector<tarvello::Answer> handedOn;
    const std::string what = "EvaluateBatch, " + input;
    const auto [answered, failure] = fuzz::Run(environment, what, [&] {
        tarvello::EvaluateBatch(
            requests.data(), requests.size(), separators, answers.data(),
            [&](std::size_t done) {
                FUZZ_CHECK(done > handedOn.size() && done <= requests.size(),
                           what + "\nhanded on " + std::to_string(done) + " answers after " +
                               std::to_string(handedOn.size()));
                handedOn.insert(handedOn.end(), answers.begin() + handedOn.size(),
                                answers.begin() + done);
            });
        return true;
    });
    // Every failure of a request becomes its answer: none may come out.
    FUZZ_CHECK(answered, what + "\nthrew a failure (" + failure.type + "): " +
                             fuzz::Quoted(failure.message));
    FUZZ_CHECK(handedOn.size() == requests.size(),
               what + "\nhanded on " + std::to_string(handedOn.size()) + " of " +
                   std::to_string(requests.size()) + " answers");

    for (std::size_t r = 0; r < requests.size(); ++r) {
        const tarvello::Answer alone = AnswerAlone(requests[r], separators);
        FUZZ_CHECK(Same(answers[r], alone), input + "\nrequest " + std::to_string(r) +
                                            ": EvaluateBatch gave " + Show(answers[r]) +
                                            "\nEvaluateTransaction gives " + Show(alone));
        FUZZ_CHECK(Same(handedOn[r], answers[r]), input + "\nrequest " + std::to_string(r) +
                                                  " was handed on as " + Show(handedOn[r]) +
                                                  " and ended as " + Show(answers[r]));
    }

    // The answer lines, as the worker writes them.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line;
        if (requestOfLine[i] == kNoRequest)
            tarvello::cli::AppendUsageLine(line, usages[i]);
        else
            tarvello::cli::AppendAnswerLine(line, answers[requestOfLine[i]]);
        FUZZ_CHECK(!line.empty() && line.find('\n') == line.size() - 1,
                   input + "\nthe answer to line " + std::to_string(i) + " is not one line: " +
                       fuzz::Quoted(line));
        if (expected[i].empty()) {
            FUZZ_CHECK(line.rfind("USAGE\t", 0) == 0 && line.size() > 7,
                       input + "\nline " + std::to_string(i) +
                           ": expected a USAGE line with a reason, got " + fuzz::Quoted(line));
        } else {
            FUZZ_CHECK(line == expected[i], input + "\nline " + std::to_string(i) +
                                                ": expected " + fuzz::Quoted(expected[i]) +
                                                "\nactual   " + fuzz::Quoted(line));
        }
    }
    return 0;
}
