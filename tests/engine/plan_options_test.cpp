// The planner's options and its checks' reasons: callers decide by the reason a check
// gives, so each refusal must carry the right one, and the one message of that reason
// (or, for a text that does not read, the failure's own).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/entry_check.h"
#include "engine/failures.h"
#include "engine/loan_plan.h"
#include "engine/mortgage.h"
#include "engine/plan_file.h"
#include "engine/plan_options.h"

namespace tarvello {
namespace {

// The defaults make a loan that passes the checks, so a case states only the entries it changes
// and a refusal can be laid to those. The amounts stay texts, since the reading of them is tested
// too.
PlanEntryTexts Loan(const char* principal = "100000", const char* rate = "6",
                    const char* months = "360", std::int32_t perYear = 12)
{
    PlanEntryTexts texts;
    texts.principal = principal;
    texts.rate = rate;
    texts.months = months;
    texts.perYear = perYear;
    return texts;
}

// The entries come in by value and the change works on that copy, so one case cannot leak into
// another. A case that needs another loan passes it as the second argument, as the weekly one
// does.
template <class Change>
PlanEntryTexts With(Change change, PlanEntryTexts texts = Loan())
{
    change(texts);
    return texts;
}

using T = PlanEntryTexts;

struct ReasonCase {
    const char* name;
    PlanEntryTexts texts;
    CheckReason reason;
};

// Reasons that share a message must still be told apart (a second rate change at one
// payment is not a period out of range), and a text that does not read is not a value
// out of range.
TEST(PlanCheckReasons, EachRefusalCarriesItsReason)
{
    // Several rows sit between two limits. A principal of 1e11 is below the largest amount, 1e13,
    // but times 360 payments it comes to 3.6e13, so the plan is refused and not the principal.
    // Lump sums of 9e12 and 2e12 are each below 1e13 and add up to 1.1e13. An extra of 1e300 is a
    // finite double but no 64-bit count of cents, while a rate of -1e400 has no double at all. A
    // rate change's 1e400 still gets the reason of its own entry.
    const ReasonCase cases[] = {
        {"passes", Loan(), CheckReason::None},
        {"principal not a number", Loan("1000x"), CheckReason::NotANumber},
        {"months not whole", Loan("1000", "6", "12.5"), CheckReason::NotANumber},
        {"principal 0", Loan("0"), CheckReason::InvalidPrincipal},
        {"rate 100", Loan("1000", "100"), CheckReason::InvalidRate},
        {"per month 3", With([](T& t) { t.perYear = 0; t.perMonth = "3"; }),
         CheckReason::InvalidPerMonth},
        {"principal past the range", Loan("10000000000000.01"), CheckReason::InvalidPrincipal},
        {"principal times payments", Loan("100000000000"), CheckReason::PlanTooLarge},
        {"extra not a number", With([](T& t) { t.extra = "lots"; }), CheckReason::NotANumber},
        {"extra past 64-bit cents", With([](T& t) { t.extra = "1e300"; }),
         CheckReason::ExtraOutOfRange},
        {"rate past the double range", Loan("1000", "-1e400"), CheckReason::BeyondNumberRange},
        {"rate change rate past the double range",
         With([](T& t) { t.rateChanges = {{"61", "1e400"}}; }),
         CheckReason::RateChangeRateOutOfRange},
        {"rate change at 1", With([](T& t) { t.rateChanges = {{"1", "5"}}; }),
         CheckReason::RateChangePeriodOutOfRange},
        {"rate change twice", With([](T& t) { t.rateChanges = {{"61", "5"}, {"61", "7"}}; }),
         CheckReason::RateChangeTwice},
        {"interest-only below 0", With([](T& t) { t.interestOnly = "-1"; }),
         CheckReason::InterestOnlyOutOfRange},
        {"interest-only all along", With([](T& t) { t.interestOnly = "360"; }),
         CheckReason::InterestOnlyNotFewer},
        {"term below 0", With([](T& t) { t.termMonths = "-1"; }),
         CheckReason::TermMonthsOutOfRange},
        {"term past the loan", With([](T& t) { t.termMonths = "361"; }),
         CheckReason::TermMonthsBeyondLoan},
        {"extra until before from", With([](T& t) { t.extraFrom = "5"; t.extraUntil = "4"; }),
         CheckReason::ExtraUntilBeforeFrom},
        {"lump without an amount", With([](T& t) { t.lumps = {{"12", ""}}; }),
         CheckReason::LumpAmountOutOfRange},
        {"lumps add up past the limit",
         With([](T& t) { t.lumps = {{"12", "9000000000000"}, {"13", "2000000000000"}}; }),
         CheckReason::AmountsTooLarge},
        {"no such day", With([](T& t) { t.start = "2027-02-30"; }),
         CheckReason::StartDateDoesNotExist},
        {"not a date", With([](T& t) { t.start = "soon"; }), CheckReason::InvalidStartDate},
        {"weekly without a day", With([](T& t) { t.start = "2027-01"; }, Loan("1000", "6", "12", 52)),
         CheckReason::StartNeedsDay},
        {"accelerated monthly", With([](T& t) { t.accelerated = true; }),
         CheckReason::AcceleratedNeedsWeeks},
        {"accelerated rate change",
         With([](T& t) { t.perYear = 26; t.accelerated = true; t.rateChanges = {{"61", "8"}}; }),
         CheckReason::AcceleratedWithRateChange},
    };
    for (const ReasonCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanCheck check = CheckPlanEntries(c.texts, '.');
        EXPECT_EQ(check.reason, c.reason);
        // Passed, the reason and the field must agree: a passing check has neither a reason nor a
        // field, and a refusal has both. Callers may then test whichever is at hand.
        EXPECT_EQ(check.Passed(), c.reason == CheckReason::None);
        EXPECT_EQ(check.field == PlanField::None, check.Passed());
        const std::string ruleMessage = CheckReasonMessage(check.reason);
        // Two reasons carry the message of the failed reading instead of the fixed one. For
        // NotANumber only a part of it is compared, because the rest may vary with the entry. The
        // passing case takes the last branch too, so its message must equal what
        // CheckReasonMessage gives for None.
        if (check.reason == CheckReason::NotANumber)
            EXPECT_NE(check.message.English().find("is not a valid"), std::string::npos);
        else if (check.reason == CheckReason::BeyondNumberRange)
            EXPECT_EQ(check.message.English(), "Floating point overflow");
        else
            EXPECT_EQ(check.message.English(), ruleMessage);
    }
}

// The mortgage's check has the planner's shape: its field names the entry.
TEST(PlanCheckReasons, TheMortgageCheckNamesItsEntryAndReason)
{
    // The texts are principal, rate, months and payments per month, in the order
    // ValidateMortgageEntries takes them. The kind alone does not tell a pass from a refusal: the
    // passing row has Error as well, and a principal of 0 is the one refusal here shown as
    // Information.
    const struct {
        const char* texts[4];
        PlanField field;
        CheckReason reason;
        MessageKind kind;
    } cases[] = {
        {{"100000", "6", "360", "1"}, PlanField::None, CheckReason::None, MessageKind::Error},
        {{"0", "6", "360", "1"}, PlanField::Principal, CheckReason::InvalidPrincipal,
         MessageKind::Information},
        {{"1", "100", "360", "1"}, PlanField::Rate, CheckReason::InvalidRate, MessageKind::Error},
        {{"1", "6", "0", "1"}, PlanField::Months, CheckReason::InvalidTerm, MessageKind::Error},
        {{"1", "6", "360", "3"}, PlanField::PerMonth, CheckReason::InvalidPerMonth,
         MessageKind::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts[0] + std::string(" ") + c.texts[1] + " " + c.texts[2]);
        const MortgageCheck check =
            ValidateMortgageEntries(c.texts[0], c.texts[1], c.texts[2], c.texts[3], '.');
        EXPECT_EQ(check.field, c.field);
        EXPECT_EQ(check.reason, c.reason);
        EXPECT_EQ(check.kind, c.kind);
        EXPECT_EQ(check.message.English(), CheckReasonMessage(c.reason));
    }
}

TEST(PlanCheckReasons, ABalanceThatGrowsIsRefusedWithItsReason)
{
    // At 6 % over 360 months the payment is about 5,995,505. From payment 2 the rate is 20 %,
    // which asks about 16,666,667 of interest a month on 1,000,000,000. With the payment kept, the
    // unpaid interest is added to the balance, which grows from month to month.
    PlanEntryTexts texts = Loan("1000000000");
    texts.rateChanges = {{"2", "20"}};
    texts.keepPayment = true;
    // The entries themselves must pass, or the test would show nothing about the build: this
    // refusal comes only once the balances are worked out.
    ASSERT_TRUE(CheckPlanEntries(texts, '.').Passed());
    try {
        BuildLoanPlan(ReadPlanEntries(texts, '.'));
        // Without this a build that throws nothing would let the test pass. An exception of a type
        // other than PlanRefusal is not caught here and fails the test through the framework.
        FAIL() << "the plan was built";
    } catch (const PlanRefusal& refusal) {
        EXPECT_EQ(refusal.reason(), CheckReason::BalanceTooLarge);
        EXPECT_STREQ(refusal.what(), kPlanBalanceTooLarge);
    }
}

// ---- The table ------------------------------------------------------------------------

// A row must be found by each of its names and fields, and say where its value lives.
TEST(PlanOptionsTable, EachRowIsFoundByItsNamesAndFieldsAndHasItsValue)
{
    // One set holds both kinds of name, so a member may not equal the command line name of another
    // row either. FindPlanOption takes both, and a shared name would make its answer ambiguous.
    std::set<std::string> names;
    for (const PlanOptionRow& row : PlanOptions()) {
        SCOPED_TRACE(row.member);
        EXPECT_TRUE(names.insert(row.member).second);
        EXPECT_TRUE(names.insert(row.commandLine).second);
        // Addresses are compared, not contents: the lookups must return the row of the table
        // itself, and PlanOptions must give the same rows at each call.
        EXPECT_EQ(FindPlanOption(row.member), &row);
        EXPECT_EQ(FindPlanOption(row.commandLine), &row);
        EXPECT_EQ(PlanOptionOf(row.field), &row);
        EXPECT_NE(row.help, nullptr);
        // The kind decides which pointers of the row the other code follows. ProbesOf and the
        // tests below use text, flag, list and words by kind without testing them first, so a new
        // row that leaves one unset should fail here.
        switch (row.kind) {
        case PlanOptionKind::Choice:
            EXPECT_TRUE(row.number && row.count && !row.choices.empty());
            break;
        case PlanOptionKind::Count: EXPECT_TRUE(row.text && row.count && row.usage); break;
        case PlanOptionKind::Amount:
        case PlanOptionKind::Percent: EXPECT_TRUE(row.text && row.amount && row.usage); break;
        case PlanOptionKind::Date: EXPECT_TRUE(row.text && row.date && row.usage); break;
        case PlanOptionKind::Flag: EXPECT_TRUE(row.flag && row.on && !row.valueName); break;
        case PlanOptionKind::List:
            EXPECT_TRUE(row.list && row.valueMember && row.usage && row.valueUsage);
            // A list has two fields, its period and its value, and a refusal may name either; both
            // must lead back to the one row.
            EXPECT_EQ(PlanOptionOf(row.valueField), &row);
            break;
        case PlanOptionKind::Word:
            EXPECT_TRUE(row.text && row.word && row.setWord && row.usage);
            // ProbesOf indexes the words with empty, so it has to be a valid index. The size is
            // cast to a signed type for missing, so a negative missing passes as no index, where
            // an unsigned comparison would turn it into a huge number.
            EXPECT_LT(row.empty, row.words.size());
            EXPECT_LT(row.missing, static_cast<std::int32_t>(row.words.size()));
            break;
        }
        // A flag is on or off and has no typed value that could be out of range, so it alone needs
        // no reason.
        if (row.kind != PlanOptionKind::Flag) {
            EXPECT_NE(row.outOfRange, CheckReason::None);
        }
    }
    // The principal is an entry of each loan and not an option, so a field without a row must give
    // null and not some other row.
    EXPECT_EQ(PlanOptionOf(PlanField::Principal), nullptr);
}

std::string Number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string shown = text;
    // Whole values lose their decimals, since a count must be typed as a whole number: 360 becomes
    // "360.00" and then "360". Others keep both digits, as "0.01" or "99.50". The size test leaves
    // at least one digit before the point.
    if (shown.size() > 3 && shown.compare(shown.size() - 3, 3, ".00") == 0)
        shown.resize(shown.size() - 3);
    return shown;
}

struct LimitProbe {
    std::string text;    // the value typed (a list: its value beside a good period, or
                         // its period beside a good value)
    bool value;          // a list's value, not its period
    CheckReason reason;  // None: it passes
};

// The values at and just beyond a row's limits, from the row itself.
std::vector<LimitProbe> ProbesOf(const PlanOptionRow& row)
{
    std::vector<LimitProbe> probes;
    // Limits are taken as doubles, so one step below or above a 32-bit limit cannot overflow.
    const auto count = [&](double least, double most, double empty, CheckReason refused,
                           bool value) {
        probes.push_back({Number(least), value, CheckReason::None});
        // The value that stands for an empty entry is not out of range although it lies below the
        // least. With a least of 1 and an empty of 0, typing 0 is not expected to be refused, so
        // that probe is left out.
        if (least - 1 != empty)
            probes.push_back({Number(least - 1), value, refused});
        // A most of 2147483647 is the 32-bit limit itself and no narrower rule of the row, so
        // neither it nor the number after it is probed.
        if (most < 2147483647) {
            probes.push_back({Number(most), value, CheckReason::None});
            probes.push_back({Number(most + 1), value, refused});
        }
    };
    switch (row.kind) {
    case PlanOptionKind::Count: count(row.least, row.most, row.empty, row.outOfRange, false); break;
    case PlanOptionKind::Amount:
        // Both limits of an amount are inclusive and a step is one cent. Even at 1e13 neighbouring
        // doubles lie only about 0.002 apart, so adding 0.01 still gives a different text.
        probes.push_back({Number(row.least), false, CheckReason::None});
        probes.push_back({Number(row.least - 0.01), false, row.outOfRange});
        probes.push_back({Number(row.most), false, CheckReason::None});
        probes.push_back({Number(row.most + 0.01), false, row.outOfRange});
        break;
    case PlanOptionKind::Percent:
        // The upper limit of a percentage is exclusive, unlike that of an amount: with a most of
        // 100, 99.99 passes and 100 is refused. A least of 0 is exclusive too, so a typed 0 is
        // refused.
        probes.push_back({Number(row.most - 0.01), false, CheckReason::None});
        probes.push_back({Number(row.most), false, row.outOfRange});
        if (row.least == 0)
            probes.push_back({"0", false, row.outOfRange});
        break;
    case PlanOptionKind::Word:
        // Leaving the entry empty and typing the word that empty stands for must both pass.
        // "Half-Up" has to be a word of no row, or this probe would fail.
        probes.push_back({"", false, CheckReason::None});
        probes.push_back({row.words[static_cast<std::size_t>(row.empty)], false,
                          CheckReason::None});
        probes.push_back({"Half-Up", false, row.outOfRange});
        break;
    case PlanOptionKind::Date:
        // The funding date counts days: a month alone is no date of it.
        probes.push_back(
            {"2027-03", false, row.field == PlanField::Funded ? row.outOfRange : CheckReason::None});
        // 2027 is no leap year, so the first text has the form of a date but names no day, and the
        // second lacks a digit of the month. The two faults have different reasons, and a date row
        // keeps the one for a missing day in valueOutOfRange.
        probes.push_back({"2027-02-29", false, row.valueOutOfRange});
        probes.push_back({"2027-3", false, row.outOfRange});
        break;
    case PlanOptionKind::List:
        // With -1 as the empty value, the period below the least is left out only when the least
        // is 0. A list period of 0 is therefore expected to be refused where periods start at 1.
        count(row.least, row.most, -1, row.outOfRange, false);
        if (row.valueKind == PlanOptionKind::Percent) {
            probes.push_back({Number(row.valueMost - 0.01), true, CheckReason::None});
            probes.push_back({Number(row.valueMost), true, row.valueOutOfRange});
        } else {
            // The least amount of a list value is one cent and 0 is refused, while the upper limit
            // is inclusive.
            probes.push_back({"0.01", true, CheckReason::None});
            probes.push_back({"0", true, row.valueOutOfRange});
            probes.push_back({Number(row.valueMost), true, CheckReason::None});
            probes.push_back({Number(row.valueMost + 0.01), true, row.valueOutOfRange});
        }
        break;
    // Choices and flags give no probes, so the loop over probes never reaches their text pointer,
    // which the table test does not require them to have.
    default: break;
    }
    return probes;
}

// The checks follow each row's limits: the edge passes, a step beyond is refused at
// the row's field with its reason. A short loan, so that every period lies past its end.
TEST(PlanOptionsTable, ValuesAtAndBeyondEachLimit)
{
    for (const PlanOptionRow& row : PlanOptions()) {
        for (const LimitProbe& probe : ProbesOf(row)) {
            SCOPED_TRACE(std::string(row.member) + " " + probe.text);
            PlanEntryTexts texts = Loan("100000", "6", "360");
            if (row.kind == PlanOptionKind::List) {
                // Only one half of the list entry is under test, so the other half must be good:
                // the least period beside a probed value, or a value of 1 beside a probed period.
                // Each list has to accept both.
                const std::string period = probe.value ? Number(row.least) : probe.text;
                const std::string value = probe.value ? probe.text : "1";
                row.list->addTyped(texts, period, value);
            } else {
                texts.*row.text = probe.text;
            }
            const PlanCheck check = CheckPlanEntries(texts, '.');
            EXPECT_EQ(check.reason, probe.reason) << check.message.English();
            if (probe.reason != CheckReason::None) {
                // A refused list value must be reported at the value's field and not at the
                // period's, so that the right entry is pointed out.
                EXPECT_EQ(check.field, probe.value ? row.valueField : row.field);
            }
        }
    }
    // A choice: each of them, and a number that is none.
    const PlanOptionRow& perYear = *FindPlanOption("--per-year");
    for (const std::int32_t choice : perYear.choices)
        EXPECT_TRUE(CheckPlanEntries(Loan("1000", "6", "12", choice), '.').Passed()) << choice;
    EXPECT_EQ(CheckPlanEntries(Loan("1000", "6", "12", 3), '.').reason, perYear.outOfRange);
}

// Every option set goes through a plan file and back, under its member.
TEST(PlanOptionsTable, EveryOptionRoundTripsThroughAPlanFile)
{
    PlanDocument document;
    // 26 payments a year differ from the usual 12, so the choice has a value of its own to carry
    // through; the Choice case below has nothing left to set.
    document.entries = Loan("100000", "6", "360", 26);
    for (const PlanOptionRow& row : PlanOptions()) {
        switch (row.kind) {
        case PlanOptionKind::Flag: document.entries.*row.flag = true; break;
        case PlanOptionKind::List: row.list->addTyped(document.entries, "12", "1.5"); break;
        case PlanOptionKind::Choice: break;
        // "7" is neither a date nor a rounding word, and that is intended to pass: writing and
        // parsing carry the texts as typed and leave judging them to CheckPlanEntries.
        default: document.entries.*row.text = "7"; break;
        }
    }
    // Three comparisons follow. Each member must occur in the bytes, which catches an option the
    // writer leaves out; writing the parsed document again must give the same bytes, which catches
    // one the reader loses; and comparing the options singly names the row at fault.
    const std::string bytes = WritePlanDocument(document);
    for (const PlanOptionRow& row : PlanOptions())
        EXPECT_NE(bytes.find(std::string("\"") + row.member + "\": "), std::string::npos)
            << row.member;
    const PlanDocument read = ParsePlanDocument(bytes);
    EXPECT_EQ(WritePlanDocument(read), bytes);
    for (const PlanOptionRow& row : PlanOptions())
        EXPECT_EQ(OptionText(row, read.entries), OptionText(row, document.entries)) << row.member;
}

// ---- Payments and dates -------------------------------------------------------------------

struct DatedCase {
    const char* name;
    // A day of 0 means that only the month is given, in the start as well as in the date asked
    // about.
    PlanDate start;
    std::int32_t perYear;
    PlanDate date;
    std::int32_t madeBy;     // PaymentsMadeBy, of 120 periods
    std::int32_t onOrAfter;  // PaymentOnOrAfter
};

TEST(PlanCalendar, PaymentsMadeByADateAndTheFirstOnOrAfterIt)
{
    // Payments are counted from 1, the start being the first. From 15 January, two are made by 14
    // March and the third is the next. January 2040 is 156 months after January 2027, hence
    // payment 157, while PaymentsMadeBy stops at the 120 periods; PaymentOnOrAfter is given no
    // term and has no such cap. A result of 0 means there is no such payment, as when the next one
    // would fall after the year 9999.
    const DatedCase cases[] = {
        // A month: made by its end; on or after it is its first payment.
        {"monthly by a month", {2027, 1, 0}, 12, {2027, 3, 0}, 3, 3},
        {"monthly from the 15th, by the 14th", {2027, 1, 15}, 12, {2027, 3, 14}, 2, 3},
        {"monthly from the 15th, by the 15th", {2027, 1, 15}, 12, {2027, 3, 15}, 3, 3},
        {"monthly from the 15th, by its month", {2027, 1, 15}, 12, {2027, 3, 0}, 3, 3},
        {"before the first", {2027, 1, 15}, 12, {2026, 12, 31}, 0, 1},
        {"after the last", {2027, 1, 0}, 12, {2040, 1, 0}, 120, 157},
        {"twice a month", {2027, 1, 1}, 24, {2027, 2, 10}, 3, 4},
        {"every two weeks", {2027, 1, 1}, 26, {2027, 1, 29}, 3, 3},
        {"every two weeks, between", {2027, 1, 1}, 26, {2027, 1, 20}, 2, 3},
        {"quarterly by a month", {2027, 1, 0}, 4, {2027, 5, 0}, 2, 3},
        {"none before 9999 ends", {9999, 1, 0}, 12, {9999, 12, 31}, 12, 0},
    };
    for (const DatedCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PaymentsMadeBy(c.start, c.perYear, 120, c.date), c.madeBy);
        EXPECT_EQ(PaymentOnOrAfter(c.start, c.perYear, c.date), c.onOrAfter);
    }
}

// A rate change or lump sum given as a date is the first payment on or after it; the
// entry stays as typed.
TEST(PlanEntries, ListPeriodsGivenAsDates)
{
    const auto dated = [](const char* start, const char* change, const char* lump) {
        PlanEntryTexts texts = Loan();
        texts.start = start;
        texts.rateChanges = {{change, "8"}};
        texts.lumps = {{lump, "1000"}};
        return texts;
    };
    // Payments fall on the 15th. March 2027 holds the third. 15 June 2028 is the 18th, one day
    // before the lump sum's date, so the lump sum goes to the 19th, on 15 July.
    const PlanEntryTexts texts = dated("2027-01-15", "2027-03", "2028-06-16");
    ASSERT_TRUE(CheckPlanEntries(texts, '.').Passed());
    const LoanPlanInputs in = ReadPlanEntries(texts, '.');
    EXPECT_EQ(in.rateChanges[0].period, 3);
    EXPECT_EQ(in.lumps[0].period, 19);
    // The same plan with payment numbers must cost the same interest, which shows that the dates
    // reach the calculation and not just the inputs.
    PlanEntryTexts numbered = texts;
    numbered.rateChanges[0].period = "3";
    numbered.lumps[0].period = "19";
    EXPECT_EQ(BuildLoanPlan(in).Summary().totalInterest,
              BuildLoanPlan(ReadPlanEntries(numbered, '.')).Summary().totalInterest);

    PlanDocument document;
    document.entries = texts;
    // The file must keep the date and not the 3 it stands for, so that the change can follow when
    // the start is edited later.
    EXPECT_NE(WritePlanDocument(document).find("\"payment\": \"2027-03\""), std::string::npos);

    // May 2026 lies before the start, so its first payment is number 1, where a rate change is not
    // allowed. A day that does not exist is NotANumber in a period, although the same text as a
    // start date gives StartDateDoesNotExist. The entries beside the faulty one are good, so that
    // the field named is certain.
    const struct {
        const char* name;
        PlanEntryTexts texts;
        PlanField field;
        CheckReason reason;
    } refused[] = {
        {"without a start", dated("", "2027-03", "12"), PlanField::RateChangePeriod,
         CheckReason::PeriodDateNeedsStart},
        {"at the first payment", dated("2027-01", "2026-05", "12"), PlanField::RateChangePeriod,
         CheckReason::RateChangePeriodOutOfRange},
        {"no such day", dated("2027-01", "5", "2027-02-30"), PlanField::LumpPeriod,
         CheckReason::NotANumber},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const PlanCheck check = CheckPlanEntries(c.texts, '.');
        EXPECT_EQ(check.field, c.field);
        EXPECT_EQ(check.reason, c.reason);
    }
}

// The one conversion of amounts to cents: exact for every amount a plan holds, and a
// failure, not a wrapped number, beyond 64 bits.
TEST(PlanCents, AmountsToCentsExactlyOrAFailure)
{
    // Neither 0.1 nor 1234.56 has an exact double, so the cents must be rounded to the nearest and
    // not cut off. The largest amount, 1e13, gives 1e15 cents, well within 64 bits.
    EXPECT_EQ(AmountToCents(0.1), 10);
    EXPECT_EQ(AmountToCents(-1234.56), -123456);
    EXPECT_EQ(AmountToCents(kPlanLargestAmount), 1000000000000000);
    EXPECT_EQ(AmountToCents(99999999999.99), 9999999999999);
    // 1e17 would be 1e19 cents, beyond the 64-bit limit of about 9.22e18. NaN compares false with
    // every bound, so a range test has to be written to refuse it too.
    EXPECT_THROW(AmountToCents(1e17), ArithmeticFailure);
    EXPECT_THROW(AmountToCents(std::nan("")), ArithmeticFailure);
}

} // namespace
} // namespace tarvello
