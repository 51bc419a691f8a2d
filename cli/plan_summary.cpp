/*
 * Writes a computed plan's results as key and value lines, and shortens long texts for messages.
 * PlanSummaryLines picks the lines from the plan's inputs and results, and PlanSummaryText joins
 * them. On the message side, PlanFileRefusal names the place and takes the wording from
 * ShortEnglish, which passes each plain value through ShortValue. Lengths are counted in UTF-8
 * characters but cuts are made at byte offsets from BytesOf, so no sequence is split.
 */
#include "cli/plan_summary.h"

#include <algorithm>

#include "engine/number_text.h"
#include "engine/plan_file.h"

namespace tarvello::cli {

namespace {

// A SummaryLine keeps only a pointer to its key, which these literals allow. The JSON member names
// and IsCountKey work from the same texts, so rewording one here also renames its JSON member and
// can turn a number into a string.
constexpr const char* kRegularPayment = "regular payment";
constexpr const char* kPrincipalPart = "principal part";
constexpr const char* kFirstPayment = "first payment";
constexpr const char* kDaysInFirstPeriod = "days in first period";
constexpr const char* kInterestAtFunding = "interest at funding";
constexpr const char* kAfterRecasts = "regular payment after recasts";
constexpr const char* kAfterRateChanges = "regular payment after rate changes";
constexpr const char* kPayments = "payments";
constexpr const char* kLastPaymentDate = "last payment date";
constexpr const char* kLastPayment = "last payment";
constexpr const char* kTotalPaid = "total paid";
constexpr const char* kTotalInterest = "total interest";
constexpr const char* kTermBalance = "balance at end of term";
constexpr const char* kTermInterest = "interest in term";
constexpr const char* kBasePayments = "base payments";
constexpr const char* kBaseLastPaymentDate = "base last payment date";
constexpr const char* kBaseTotalInterest = "base total interest";
constexpr const char* kPaymentsSaved = "payments saved";
constexpr const char* kInterestSaved = "interest saved";

} // namespace

// Kept in step by hand with the push_back order in PlanSummaryLines: a line added or moved there
// needs the same change here.
const char* const kPlanSummaryKeys[] = {
    kRegularPayment, kPrincipalPart,  kFirstPayment,        kDaysInFirstPeriod,
    kInterestAtFunding, kAfterRecasts, kAfterRateChanges,   kPayments,
    kLastPaymentDate, kLastPayment,   kTotalPaid,           kTotalInterest,
    kTermBalance,    kTermInterest,   kBasePayments,        kBaseLastPaymentDate,
    kBaseTotalInterest, kPaymentsSaved, kInterestSaved,
};
// The header declares the array without a bound, so its length can be taken only here.
const std::size_t kPlanSummaryKeyCount = std::size(kPlanSummaryKeys);

std::vector<SummaryLine> PlanSummaryLines(const LoanPlan& plan, char decimal)
{
    const PlanSummary& s = plan.Summary();
    const LoanPlanInputs& in = plan.Inputs();
    std::vector<SummaryLine> lines;
    const auto amount = [decimal](double value) { return FormatFixed(value, 2, decimal); };
    const auto cents = [decimal](Cents value) { return FormatCents(value, decimal); };
    const auto date = [](const std::optional<PlanDate>& d) {
        return d ? FormatPlanDate(*d) : std::string();
    };

    // With equal principal the payment shrinks as the balance falls, so no single regular payment
    // exists. The constant principal part is shown instead, and regularPayment is printed as the
    // first payment.
    if (in.method == PlanMethod::EqualPrincipal) {
        lines.push_back({kPrincipalPart, amount(s.principalPart)});
        lines.push_back({kFirstPayment, amount(s.regularPayment)});
    } else {
        lines.push_back({kRegularPayment, amount(s.regularPayment)});
    }
    if (in.dayCount != exact::DayCount::kPeriodic || in.funded)
        lines.push_back({kDaysInFirstPeriod, std::to_string(s.firstPeriodDays)});
    if (s.interestAtFunding != 0)
        lines.push_back({kInterestAtFunding, cents(s.interestAtFunding)});
    // Both keys show the same finalRegularPayment, so at most one is written, and a recast wins
    // over rate changes.
    if (in.recast)
        lines.push_back({kAfterRecasts, amount(s.finalRegularPayment)});
    else if (!in.rateChanges.empty() && !in.keepPayment)
        lines.push_back({kAfterRateChanges, amount(s.finalRegularPayment)});
    lines.push_back({kPayments, std::to_string(s.payments)});
    if (in.start)
        lines.push_back({kLastPaymentDate, date(s.payoffDate)});
    lines.push_back({kLastPayment, amount(s.lastPayment)});
    lines.push_back({kTotalPaid, cents(s.totalPaid)});
    lines.push_back({kTotalInterest, cents(s.totalInterest)});
    if (s.termEnd) {
        lines.push_back({kTermBalance, amount(s.termEnd->balance)});
        lines.push_back({kTermInterest, cents(s.termEnd->interest)});
    }
    if (plan.HasChanges()) {
        lines.push_back({kBasePayments, std::to_string(s.basePayments)});
        if (in.start)
            lines.push_back({kBaseLastPaymentDate, date(s.basePayoffDate)});
        lines.push_back({kBaseTotalInterest, cents(s.baseTotalInterest)});
        lines.push_back({kPaymentsSaved, std::to_string(s.paymentsSaved)});
        lines.push_back({kInterestSaved, cents(s.interestSaved)});
    }
    return lines;
}

std::string PlanSummaryText(const std::vector<SummaryLine>& lines)
{
    std::string text;
    for (const SummaryLine& line : lines)
        text.append(line.key).append(": ").append(line.value).push_back('\n');
    return text;
}

namespace {

// Values longer than this are shortened in messages, to this many characters and the
// length.
constexpr std::size_t kLongestShownValue = 256;
constexpr std::size_t kShownStart = 20;

// UTF-8 continuation bytes have the form 10xxxxxx. In "é", bytes C3 A9, C3 masked gives C0 and
// counts, while A9 gives 80 and does not.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

std::size_t Characters(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

// The bytes of the first `count` characters.
std::size_t BytesOf(const std::string& text, std::size_t count)
{
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        // seen rises only at the start of a character. For "aéb" and a count of 2 the loop stops
        // at "b", offset 3; a text with fewer characters gives its full size.
        if (StartsCharacter(text[at]) && seen++ == count)
            break;
    }
    return at;
}

std::string ShortValue(const std::string& text)
{
    const std::size_t characters = Characters(text);
    if (characters <= kLongestShownValue)
        return text;
    return text.substr(0, BytesOf(text, kShownStart)) + "\u2026(" + std::to_string(characters) +
           " characters)";
}

} // namespace

std::string Shortened(const std::string& text, std::size_t most)
{
    // Zero means no limit, and returning early also keeps most - 1 from wrapping around. With most
    // 5, "abcdefg" becomes "abcd…".
    if (most == 0 || Characters(text) <= most)
        return text;
    return text.substr(0, BytesOf(text, most - 1)) + "\u2026";
}

std::string ShortEnglish(const Message& message)
{
    std::vector<std::string> values;
    // Values are shortened before they are filled in, so the message's own words are never cut.
    for (const MessageValue& value : message.Values())
        values.push_back(value.Nested() ? ShortEnglish(*value.Nested()) : ShortValue(value.Text()));
    return FillInValues(message.Source(), values);
}

std::string PlanFileRefusal(const std::string& file, const PlanCheck& check)
{
    std::string place = file + ": ";
    if (const char* member = PlanFileMember(check.field)) {
        place += member;
        // Rows count from 0 and are shown from 1, so row 1 reads "item 2"; a negative row names no
        // item.
        if (check.row >= 0)
            place += " item " + std::to_string(check.row + 1);
        place += ": ";
    }
    return place + ShortEnglish(check.message);
}

} // namespace tarvello::cli
