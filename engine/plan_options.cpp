#include "plan_options.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "checked_arithmetic.h"
#include "mortgage.h"

namespace tarvello {

namespace {

constexpr double kLargestCount = std::numeric_limits<std::int32_t>::max();
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// The list access of one list of PlanEntryTexts (rows of `Typed`, value `TypedValue`)
// and its list of LoanPlanInputs (items of `Item`, value `ItemValue`).
template <class Typed, std::vector<Typed> PlanEntryTexts::*TypedList,
          std::string Typed::*TypedValue, class Item, std::vector<Item> LoanPlanInputs::*List,
          double Item::*ItemValue>
struct PlanListOf {
    static constexpr PlanListAccess kAccess = {
        [](const PlanEntryTexts& t) { return (t.*TypedList).size(); },
        [](const PlanEntryTexts& t, std::size_t i) -> const std::string& {
            return (t.*TypedList)[i].period;
        },
        [](const PlanEntryTexts& t, std::size_t i) -> const std::string& {
            return (t.*TypedList)[i].*TypedValue;
        },
        [](PlanEntryTexts& t, std::size_t i) -> std::string& {
            return (t.*TypedList)[i].*TypedValue;
        },
        [](PlanEntryTexts& t, std::string period, std::string value) {
            Typed row;
            row.period = std::move(period);
            row.*TypedValue = std::move(value);
            (t.*TypedList).push_back(std::move(row));
        },
        [](const LoanPlanInputs& in) { return (in.*List).size(); },
        [](const LoanPlanInputs& in, std::size_t i) { return (in.*List)[i].period; },
        [](const LoanPlanInputs& in, std::size_t i) { return (in.*List)[i].*ItemValue; },
        [](LoanPlanInputs& in, std::int32_t period, double value) {
            Item item;
            item.period = period;
            item.*ItemValue = value;
            (in.*List).push_back(item);
        },
    };
};

using RateChangeList =
    PlanListOf<PlanEntryTexts::RateChange, &PlanEntryTexts::rateChanges,
               &PlanEntryTexts::RateChange::rate, RateChange, &LoanPlanInputs::rateChanges,
               &RateChange::rate>;
using LumpList = PlanListOf<PlanEntryTexts::Lump, &PlanEntryTexts::lumps,
                            &PlanEntryTexts::Lump::amount, LumpSum, &LoanPlanInputs::lumps,
                            &LumpSum::amount>;
using YearlyLumpList =
    PlanListOf<PlanEntryTexts::Lump, &PlanEntryTexts::yearlyLumps, &PlanEntryTexts::Lump::amount,
               LumpSum, &LoanPlanInputs::yearlyLumps, &LumpSum::amount>;

// A row begun with what every option has; the rest is set field by field below.
PlanOptionRow Option(const char* member, const char* commandLine, const char* valueName,
                     PlanOptionKind kind, PlanField field, PlanHelpGroup group,
                     const char* help)
{
    PlanOptionRow row;
    row.member = member;
    row.commandLine = commandLine;
    row.valueName = valueName;
    row.kind = kind;
    row.field = field;
    row.group = group;
    row.help = help;
    return row;
}

PlanOptionRow Flag(const char* member, const char* commandLine, PlanField field,
                   PlanHelpGroup group, bool PlanEntryTexts::*typed, bool LoanPlanInputs::*on,
                   const char* help)
{
    PlanOptionRow row = Option(member, commandLine, nullptr, PlanOptionKind::Flag, field, group,
                               help);
    row.flag = typed;
    row.on = on;
    return row;
}

PlanOptionRow Count(const char* member, const char* commandLine, const char* valueName,
                    PlanField field, PlanHelpGroup group, std::string PlanEntryTexts::*typed,
                    std::int32_t LoanPlanInputs::*count, double least, double most, double empty,
                    CheckReason outOfRange, const char* usage, const char* help)
{
    PlanOptionRow row =
        Option(member, commandLine, valueName, PlanOptionKind::Count, field, group, help);
    row.text = typed;
    row.count = count;
    row.least = least;
    row.most = most;
    row.empty = empty;
    row.outOfRange = outOfRange;
    row.usage = usage;
    return row;
}

PlanOptionRow List(const char* member, const char* valueMember, const char* commandLine,
                   const char* valueName, PlanField field, PlanField valueField,
                   PlanOptionKind valueKind, const PlanListAccess& list, PlanHelpGroup group,
                   const char* help)
{
    PlanOptionRow row =
        Option(member, commandLine, valueName, PlanOptionKind::List, field, group, help);
    row.valueMember = valueMember;
    row.valueField = valueField;
    row.valueKind = valueKind;
    row.list = &list;
    return row;
}

using G = PlanHelpGroup;
using T = PlanEntryTexts;
using I = LoanPlanInputs;

// The payments, their rate and their term: the first options of a plan file.
void AddPaymentOptions(std::vector<PlanOptionRow>& rows)
{

    PlanOptionRow perYear = Option(
        "paymentsPerYear", "--per-year", "P", PlanOptionKind::Choice, PlanField::PerYear,
        G::Payments,
        "P payments a year: 1, 2, 4, 12, 24, 26 or 52 (then give\n"
        "three texts, without PERMONTH)");
    perYear.choices.assign(std::begin(kPlanPaymentsPerYear), std::end(kPlanPaymentsPerYear));
    perYear.number = &T::perYear;
    perYear.count = &I::perYear;
    perYear.outOfRange = CheckReason::InvalidPaymentsPerYear;
    perYear.usage = "1, 2, 4, 12, 24, 26 or 52";
    rows.push_back(perYear);

    // Empty: with each payment; typed, 1 to 365.
    rows.push_back(Count("compounding", "--compounding", "C", PlanField::Compounding, G::Payments,
                         &T::compounding, &I::compounding, 1, kMostCompoundingsPerYear, 0,
                         CheckReason::InvalidCompounding,
                         "a number of compoundings a year from 1 to 365",
                         "interest compounded C times a year (1 to 365) whatever the\n"
                         "payments; without it, once a payment"));
    rows.push_back(Flag("accelerated", "--accelerated", PlanField::Accelerated, G::Payments,
                        &T::accelerated, &I::accelerated,
                        "with --per-year 26 or 52: half (or a quarter) of the\n"
                        "monthly payment every two weeks (or every week)"));
    rows.push_back(Count("interestOnlyPayments", "--interest-only", "I", PlanField::InterestOnly,
                         G::Payments, &T::interestOnly, &I::interestOnly, 0, kLargestCount, 0,
                         CheckReason::InterestOnlyOutOfRange, "a count from 0 to 2147483647",
                         "the first I payments are the interest only"));

    // A rate change's rate has the range of the loan's rate: below 100, 0 and below
    // allowed.
    PlanOptionRow rateChanges =
        List("rateChanges", "rate", "--rate-change", "K:R", PlanField::RateChangePeriod,
             PlanField::RateChangeRate, PlanOptionKind::Percent, RateChangeList::kAccess,
             G::Payments,
             "the annual rate becomes R % from payment K (2 or later, or\n"
             "the first payment on or after the date K with --start);\n"
             "may be repeated");
    rateChanges.least = 2;
    rateChanges.most = kLargestCount;
    rateChanges.valueLeast = -kNoLimit;
    rateChanges.valueMost = 100;
    rateChanges.outOfRange = CheckReason::RateChangePeriodOutOfRange;
    rateChanges.valueOutOfRange = CheckReason::RateChangeRateOutOfRange;
    rateChanges.usage = "PERIOD:RATE with a period from 2 to 2147483647";
    rateChanges.valueUsage = "PERIOD:RATE with a rate below 100";
    rows.push_back(rateChanges);

    rows.push_back(Flag("keepPayment", "--keep-payment", PlanField::KeepPayment, G::Payments,
                        &T::keepPayment, &I::keepPayment,
                        "the payment stays when the rate changes, so the term (or a\n"
                        "last balloon payment) moves; without it, the payment is\n"
                        "worked out afresh"));
}

// The extra payments and lump sums, the recast, the renewal term and the dates.
void AddExtraOptions(std::vector<PlanOptionRow>& rows)
{

    PlanOptionRow extra = Option("extra", "--extra", "X", PlanOptionKind::Amount,
                                 PlanField::Extra, G::ExtraPayments,
                                 "an extra X paid with every regular payment (0 or more)");
    extra.text = &T::extra;
    extra.amount = &I::extra;
    extra.least = 0;
    extra.most = kPlanLargestAmount;
    extra.outOfRange = CheckReason::ExtraOutOfRange;
    extra.usage = "an amount from 0 to 10000000000000";
    rows.push_back(extra);

    rows.push_back(Count("extraFrom", "--extra-from", "K", PlanField::ExtraFrom,
                         G::ExtraPayments, &T::extraFrom, &I::extraFrom, 1, kLargestCount, 1,
                         CheckReason::ExtraFromOutOfRange, "a period from 1 to 2147483647",
                         "the extra starts with payment K (default 1)"));
    // Empty or 0: to the end; its lower limit is the extra's first payment (a rule).
    rows.push_back(Count("extraUntil", "--extra-until", "U", PlanField::ExtraUntil,
                         G::ExtraPayments, &T::extraUntil, &I::extraUntil, 0, kLargestCount, 0,
                         CheckReason::ExtraUntilBeforeFrom,
                         "0 (to the end) or a period from the extra's first payment",
                         "the extra stops after payment U"));

    // Amounts are whole cents when checked: above 0 is at least 0.01.
    for (const bool yearly : {false, true}) {
        PlanOptionRow lumps =
            yearly ? List("yearlyLumpSums", "amount", "--lump-yearly", "K:A",
                          PlanField::YearlyLumpPeriod, PlanField::YearlyLumpAmount,
                          PlanOptionKind::Amount, YearlyLumpList::kAccess, G::ExtraPayments,
                          "a lump sum A paid with payment K and every year after it;\n"
                          "may be repeated")
                   : List("lumpSums", "amount", "--lump", "K:A", PlanField::LumpPeriod,
                          PlanField::LumpAmount, PlanOptionKind::Amount, LumpList::kAccess,
                          G::ExtraPayments,
                          "a lump sum A paid with payment K (or on or after the date\n"
                          "K with --start); may be repeated, and lump sums of one\n"
                          "payment add up");
        lumps.least = 1;
        lumps.most = kLargestCount;
        lumps.valueLeast = 0.005;
        lumps.valueMost = kPlanLargestAmount;
        lumps.outOfRange = CheckReason::LumpPeriodOutOfRange;
        lumps.valueOutOfRange = CheckReason::LumpAmountOutOfRange;
        lumps.usage = "PERIOD:AMOUNT with a period from 1 to 2147483647";
        lumps.valueUsage = "PERIOD:AMOUNT with an amount from 0.01 to 10000000000000";
        rows.push_back(lumps);
    }

    rows.push_back(Flag("recast", "--recast", PlanField::Recast, G::ExtraPayments, &T::recast,
                        &I::recast,
                        "after each lump sum, work the regular payment out afresh\n"
                        "for the payments left, so the term stays and the payment\n"
                        "falls; without it the payment stays and the term shortens"));
    rows.push_back(Count("termMonths", "--term-months", "T", PlanField::TermMonths, G::Payments,
                         &T::termMonths, &I::termMonths, 0, kLargestCount, 0,
                         CheckReason::TermMonthsOutOfRange,
                         "0 (none) or a number of months from 1 to 2147483647",
                         "the contract term: also print the balance owed and the\n"
                         "interest paid after T months (a renewal)"));

    PlanOptionRow start = Option("firstPaymentDate", "--start", "DATE", PlanOptionKind::Date,
                                 PlanField::Start, G::DatesAndOutput,
                                 "the first payment's date, YYYY-MM or YYYY-MM-DD, for the\n"
                                 "dates of the summary and the CSV");
    start.text = &T::start;
    start.date = &I::start;
    start.outOfRange = CheckReason::InvalidStartDate;
    start.valueOutOfRange = CheckReason::StartDateDoesNotExist;
    start.usage = "a date YYYY-MM or YYYY-MM-DD that exists";
    rows.push_back(start);
}

std::vector<PlanOptionRow> MakeOptions()
{
    std::vector<PlanOptionRow> rows;
    AddPaymentOptions(rows);
    AddExtraOptions(rows);
    return rows;
}

PlanCheck Refused(PlanField field, CheckReason reason, std::int32_t row = -1)
{
    return PlanCheck{field, row, Message(CheckReasonMessage(reason)), MessageKind::Error, reason};
}

// Right after an option's value.
PlanCheck CheckAfterValue(const LoanPlanInputs& in, const PlanRuleAt& at)
{
    const PlanOptionRow& option = *at.option;
    switch (option.field) {
    case PlanField::RateChangePeriod: {
        // At most one rate change per payment.
        const std::int32_t period = in.rateChanges[at.index].period;
        for (std::size_t j = 0; j < at.index; ++j)
            if (in.rateChanges[j].period == period)
                return Refused(PlanField::RateChangePeriod, CheckReason::RateChangeTwice,
                               at.typedRow);
        break;
    }
    case PlanField::Extra:
        if (at.together)
            *at.together = in.extra;
        break;
    case PlanField::ExtraUntil:
        if (in.extraUntil != 0 && in.extraUntil < in.extraFrom)
            return Refused(PlanField::ExtraUntil, CheckReason::ExtraUntilBeforeFrom);
        break;
    case PlanField::LumpPeriod:
    case PlanField::YearlyLumpPeriod:
        // The extra and all lump sums together stay within the largest amount.
        if (at.together) {
            *at.together += option.list->value(in, at.index);
            if (*at.together > kPlanLargestAmount)
                return Refused(option.valueField, CheckReason::AmountsTooLarge, at.typedRow);
        }
        break;
    default:
        break;
    }
    return PlanCheck{};
}

// Acceleration with what it cannot go with. perYear 0 (the payments a month not read
// yet) is 12 or 24 payments a year.
PlanCheck CheckAfterOptions(const LoanPlanInputs& in)
{
    if (!in.accelerated)
        return PlanCheck{};
    if (!PaysByDays(in.perYear))
        return Refused(PlanField::Accelerated, CheckReason::AcceleratedNeedsWeeks);
    if (in.recast)
        return Refused(PlanField::Recast, CheckReason::AcceleratedWithRecast);
    if (in.interestOnly > 0)
        return Refused(PlanField::InterestOnly, CheckReason::AcceleratedWithInterestOnly);
    if (!in.rateChanges.empty() && !in.keepPayment)
        return Refused(PlanField::KeepPayment, CheckReason::AcceleratedWithRateChange);
    return PlanCheck{};
}

// The rules that need the number of periods, in order.
PlanCheck CheckAfterLoan(const LoanPlanInputs& in)
{
    if (std::int64_t{in.months} * in.perYear % 12 != 0)
        return Refused(PlanField::Months, CheckReason::InvalidTerm);
    const std::int32_t periods = PlanPeriods(in);
    if (fp::Mul(in.principal, periods) > kPlanLargestAmount)
        return Refused(PlanField::Principal, CheckReason::PlanTooLarge);
    if (in.interestOnly >= periods)
        return Refused(PlanField::InterestOnly, CheckReason::InterestOnlyNotFewer);
    if (in.termMonths > in.months || std::int64_t{in.termMonths} * in.perYear % 12 != 0)
        return Refused(PlanField::TermMonths, CheckReason::TermMonthsBeyondLoan);
    if (in.start) {
        if (PaysByDays(in.perYear) && in.start->day == 0)
            return Refused(PlanField::Start, CheckReason::StartNeedsDay);
        if (in.perYear == 24 && in.start->day > 15)
            return Refused(PlanField::Start, CheckReason::StartDayTwiceMonthly);
        if (DateOfPeriod(*in.start, in.perYear, periods).year > 9999)
            return Refused(PlanField::Start, CheckReason::PlanTooLong);
    }
    return PlanCheck{};
}

} // namespace

const std::vector<PlanOptionRow>& PlanOptions()
{
    static const std::vector<PlanOptionRow> rows = MakeOptions();
    return rows;
}

const PlanOptionRow* FindPlanOption(std::string_view commandLineOrMember)
{
    for (const PlanOptionRow& row : PlanOptions())
        if (commandLineOrMember == row.commandLine || commandLineOrMember == row.member)
            return &row;
    return nullptr;
}

const PlanOptionRow* PlanOptionOf(PlanField field)
{
    if (field == PlanField::None)
        return nullptr;
    for (const PlanOptionRow& row : PlanOptions())
        if (row.field == field || row.valueField == field)
            return &row;
    return nullptr;
}

PlanCheck CheckPlanRules(const LoanPlanInputs& in, const PlanRuleAt& at)
{
    switch (at.stage) {
    case PlanRuleStage::AfterValue: return CheckAfterValue(in, at);
    case PlanRuleStage::AfterOptions: return CheckAfterOptions(in);
    case PlanRuleStage::AfterLoan: return CheckAfterLoan(in);
    }
    return PlanCheck{};
}

std::string OptionText(const PlanOptionRow& row, const PlanEntryTexts& texts)
{
    switch (row.kind) {
    case PlanOptionKind::Choice:
        if (!row.number)
            return texts.*row.text;
        return texts.*row.number == 0 ? std::string() : std::to_string(texts.*row.number);
    case PlanOptionKind::Flag: return texts.*row.flag ? "true" : "";
    case PlanOptionKind::List: return std::string();
    default: return texts.*row.text;
    }
}

} // namespace tarvello
