/*
 * Builds the one table that describes the plan's options (file member, command-line name, help,
 * limits, refusal reasons, and where the typed text and the checked value live) and holds the
 * rules that tie options to one another. MakeOptions fills the table through small helpers that
 * bind rows to PlanEntryTexts and LoanPlanInputs by pointers to members, so code can loop over
 * rows without naming fields. The lookups hand out pointers into that shared table. CheckPlanRules
 * works in three stages, after a value, after the options and after the loan; later stages lean on
 * what earlier ones have read, and the first broken rule is the result.
 */
#include "plan_options.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "checked_arithmetic.h"
#include "mortgage.h"

namespace tarvello {

namespace {

// Held as a double because a row's limits are doubles; 2147483647 is represented exactly, so
// comparing a count with it loses nothing.
constexpr double kLargestCount = std::numeric_limits<std::int32_t>::max();
// Negated, it serves as a lower limit that no finite number falls below.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// The list access of one list of PlanEntryTexts (rows of `Typed`, value `TypedValue`)
// and its list of LoanPlanInputs (items of `Item`, value `ItemValue`).
template <class Typed, std::vector<Typed> PlanEntryTexts::*TypedList,
          std::string Typed::*TypedValue, class Item, std::vector<Item> LoanPlanInputs::*List,
          double Item::*ItemValue>
struct PlanListOf {
    // Captureless lambdas become plain function pointers, so one PlanListAccess type serves lists
    // with different row types. The object has static storage, which matters because List keeps
    // only its address in the row.
    static constexpr PlanListAccess kAccess = {
        [](const PlanEntryTexts& t) { return (t.*TypedList).size(); },
        [](const PlanEntryTexts& t, std::size_t i) -> const std::string& {
            // The period has the same name in each typed row type, so it needs no template
            // argument; the value does, being `rate` in one type and `amount` in the other. The
            // reference points into the vector and is good only until the list changes.
            return (t.*TypedList)[i].period;
        },
        [](const PlanEntryTexts& t, std::size_t i) -> const std::string& {
            return (t.*TypedList)[i].*TypedValue;
        },
        [](PlanEntryTexts& t, std::size_t i) -> std::string& {
            // The writable access reaches the value text alone; a period text can be read or
            // appended here but not changed in place.
            return (t.*TypedList)[i].*TypedValue;
        },
        [](PlanEntryTexts& t, std::string period, std::string value) {
            // Builds the typed row first and then moves it in, so the two texts always arrive as
            // one pair and the list never holds a period without its value.
            Typed row;
            row.period = std::move(period);
            row.*TypedValue = std::move(value);
            (t.*TypedList).push_back(std::move(row));
        },
        [](const LoanPlanInputs& in) { return (in.*List).size(); },
        [](const LoanPlanInputs& in, std::size_t i) { return (in.*List)[i].period; },
        [](const LoanPlanInputs& in, std::size_t i) { return (in.*List)[i].*ItemValue; },
        [](LoanPlanInputs& in, std::int32_t period, double value) {
            // The numeric twin of the typed append. Nothing is checked here, so limits and
            // duplicates are the caller's business.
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

// A Word row's access to its enumeration in LoanPlanInputs.
template <class Enum, Enum LoanPlanInputs::*Member>
struct WordOf {
    // Carries the enumeration as a plain integer, so that a row can hold ordinary function
    // pointers whatever the enumeration's type is.
    static std::int32_t Get(const LoanPlanInputs& in) { return static_cast<std::int32_t>(in.*Member); }
    // The cast checks nothing: the value has to be an index into the row's words, and the -1 that
    // WordIndex gives for an unknown word must be refused before it gets here.
    static void Set(LoanPlanInputs& in, std::int32_t value) { in.*Member = static_cast<Enum>(value); }
};

// A row begun with what every option has; the rest is set field by field below.
PlanOptionRow Option(const char* member, const char* commandLine, const char* valueName,
                     PlanOptionKind kind, PlanField field, PlanHelpGroup group,
                     const char* help)
{
    // The pointers are stored as they are, without copying the characters, so the texts must
    // outlive the table; string literals do.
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

// A flag takes no value, hence the null valueName, which code that prints options must allow for.
// It has neither limits nor a reason of its own; what a flag cannot go with is refused later, in
// CheckAfterOptions.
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

// `empty` is the count that a blank text stands for, and it may lie outside `least` to `most`.
// Compounding uses this: its range is 1 to 365 and its empty value 0, so 0 in the inputs means
// that nothing was typed. For extraFrom the empty value is 1, an ordinary period.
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

// One row covers a whole list of pairs: `field`, `least` and `most` belong to the period, while
// the value has its own field, kind and, set by the caller, limits. In "13:5.5" the period is 13
// and the value 5.5.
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
    // Only the address is kept, so `list` must be an object that lives as long as the table, such
    // as a kAccess; a temporary would leave the row with a dangling pointer.
    row.list = &list;
    return row;
}

// The place of a word in `words` is the number cast to Enum, so the words must stand in the order
// of the enumeration's values, and a new value needs its word at the matching place. `empty` is
// such an index too: for the rounding rule 1 picks "half-up".
template <class Enum, Enum LoanPlanInputs::*Member>
PlanOptionRow Word(const char* member, const char* commandLine, const char* valueName,
                   PlanField field, PlanHelpGroup group, std::string PlanEntryTexts::*typed,
                   std::vector<const char*> words, std::int32_t empty, CheckReason outOfRange,
                   const char* usage, const char* help)
{
    PlanOptionRow row =
        Option(member, commandLine, valueName, PlanOptionKind::Word, field, group, help);
    row.text = typed;
    row.words = std::move(words);
    row.empty = empty;
    row.outOfRange = outOfRange;
    row.usage = usage;
    row.word = &WordOf<Enum, Member>::Get;
    row.setWord = &WordOf<Enum, Member>::Set;
    return row;
}

// The order of the rows carries meaning. CheckAfterValue compares extraUntil with extraFrom and
// adds lump sums to a total begun by the extra, so extraFrom must stay ahead of extraUntil, and
// the extra ahead of both lump lists, for a caller that reads options in table order.
std::vector<PlanOptionRow> MakeOptions()
{
    using G = PlanHelpGroup;
    using T = PlanEntryTexts;
    using I = LoanPlanInputs;
    std::vector<PlanOptionRow> rows;

    // A choice is bound to a number in the typed entries rather than to a text, which is why
    // OptionText has a case of its own for it.
    PlanOptionRow perYear = Option(
        "paymentsPerYear", "--per-year", "P", PlanOptionKind::Choice, PlanField::PerYear,
        G::Payments,
        "P payments a year: 1, 2, 4, 12, 24, 26 or 52 (then give\n"
        "three texts, without PERMONTH)");
    // Copied from the shared list of frequencies, so the accepted values follow that list; the
    // help and usage texts spell the numbers out and have to be changed by hand along with it.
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
    // Payment 1 always has the loan's own rate, so the earliest change is at payment 2.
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

    // Built by hand because Count binds a whole number, while this row binds an amount. Its place
    // before the lump lists matters, since the running total in CheckAfterValue starts from it.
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
        // Both lists share their limits, reasons and usage texts and differ in names, fields, help
        // and the vector they reach. The single lump sums come first, then the yearly ones.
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
        // Half a cent lies midway between 0.00 and 0.01, so the comparison does not depend on how
        // 0.01 is rounded in binary: an amount of 0.01 passes and 0.00 is refused.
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

    // The only date of the two that may be a month alone; such a date has day 0, which the later
    // stages test for wherever a real day is needed.
    PlanOptionRow start = Option("firstPaymentDate", "--start", "DATE", PlanOptionKind::Date,
                                 PlanField::Start, G::DatesAndOutput,
                                 "the first payment's date, YYYY-MM or YYYY-MM-DD, for the\n"
                                 "dates of the summary and the CSV");
    start.text = &T::start;
    start.date = &I::start;
    start.outOfRange = CheckReason::InvalidStartDate;
    // A date row uses the second reason for a text of the right form that names no real day, such
    // as 2025-02-30, and outOfRange for one that is not in the form at all.
    start.valueOutOfRange = CheckReason::StartDateDoesNotExist;
    start.usage = "a date YYYY-MM or YYYY-MM-DD that exists";
    rows.push_back(start);

    // The exact decimal terms. Words by the enumeration's values.
    PlanOptionRow rounding = Word<exact::RoundingRule, &I::rounding>(
        "rounding", "--rounding", "RULE", PlanField::Rounding, G::Payments, &T::rounding,
        {"report", "half-up", "half-even"}, 1, CheckReason::InvalidRounding,
        "half-up, half-even or report",
        "RULE rounds each amount to the cent: half-up (the default)\n"
        "or half-even in exact decimals, or report: the binary\n"
        "steps of the mortgage report (MORTGAGE.TXT)");
    rounding.missing = 0;  // plans saved before rounding rules keep their figures
    rows.push_back(rounding);
    rows.push_back(Word<exact::PaymentRounding, &I::paymentRounding>(
        "paymentRounding", "--payment-rounding", "HOW", PlanField::PaymentRounding,
        G::Payments, &T::paymentRounding, {"nearest", "up"}, 0,
        CheckReason::InvalidPaymentRounding, "nearest or up",
        "nearest (by the rule) or up: a computed payment is rounded\n"
        "up to the cent, and the last payment is smaller"));
    rows.push_back(Word<PlanMethod, &I::method>(
        "method", "--method", "HOW", PlanField::Method, G::Payments, &T::method,
        {"annuity", "equal-principal"}, 0, CheckReason::InvalidMethod,
        "annuity or equal-principal",
        "annuity (equal payments) or equal-principal: the same\n"
        "principal each payment, with the interest on top"));
    PlanOptionRow initial = Option(
        "initialRepayment", "--initial-repayment", "T", PlanOptionKind::Percent,
        PlanField::InitialRepayment, G::Payments,
        "the payment is the principal times (rate + T) % / P, fixed\n"
        "by the contract; MONTHS is the longest term, then a\n"
        "balloon payment");
    initial.text = &T::initialRepayment;
    initial.amount = &I::initialRepayment;
    initial.least = 0;
    initial.most = 100;
    initial.outOfRange = CheckReason::InitialRepaymentOutOfRange;
    initial.usage = "a percent above 0 and below 100";
    rows.push_back(initial);
    rows.push_back(Word<exact::DayCount, &I::dayCount>(
        "dayCount", "--day-count", "COUNT", PlanField::DayCount, G::DatesAndOutput,
        &T::dayCount,
        {"periodic", "30/360", "30e/360", "actual/365", "actual/360", "actual/actual"}, 0,
        CheckReason::InvalidDayCount,
        "periodic, 30/360, 30e/360, actual/365, actual/360 or actual/actual",
        "interest by the day from the funding date (needs --start\n"
        "with a day): 30/360, 30e/360, actual/365, actual/360,\n"
        "actual/actual; periodic (the default) is 1/P a payment"));
    PlanOptionRow funded = Option("funded", "--funded", "DATE", PlanOptionKind::Date,
                                  PlanField::Funded, G::DatesAndOutput,
                                  "the day the money is paid out, YYYY-MM-DD: interest runs\n"
                                  "from it (default: one period before the first payment)");
    funded.text = &T::funded;
    funded.date = &I::funded;
    funded.outOfRange = CheckReason::InvalidFundedDate;
    funded.valueOutOfRange = CheckReason::FundedDateDoesNotExist;
    funded.usage = "a date YYYY-MM-DD that exists";
    rows.push_back(funded);
    return rows;
}

// A row of -1 means that the refusal belongs to a single field and not to a line of a list. The
// reason is stored beside its message, so callers can tell refusals apart without comparing texts.
PlanCheck Refused(PlanField field, CheckReason reason, std::int32_t row = -1)
{
    return PlanCheck{field, row, Message(CheckReasonMessage(reason)), MessageKind::Error, reason};
}

// Right after an option's value.
PlanCheck CheckAfterValue(const LoanPlanInputs& in, const PlanRuleAt& at)
{
    // This stage needs `option` to be set and, for a list, `index` to name an item already in the
    // inputs. A list is matched by its period field, so the rules about its values run under that
    // case as well.
    const PlanOptionRow& option = *at.option;
    switch (option.field) {
    case PlanField::RateChangePeriod: {
        // At most one rate change per payment.
        const std::int32_t period = in.rateChanges[at.index].period;
        // Looks only at earlier items, which is enough when the check runs for each item in turn:
        // with periods 13, 25, 13 the third finds the first and is refused. `index` counts items
        // in the inputs, while typedRow is the line to be shown to the user.
        for (std::size_t j = 0; j < at.index; ++j)
            if (in.rateChanges[j].period == period)
                return Refused(PlanField::RateChangePeriod, CheckReason::RateChangeTwice,
                               at.typedRow);
        break;
    }
    case PlanField::Extra:
        // Assigns rather than adds, so a total left over from an earlier check is discarded. The
        // total is optional; with a null pointer the combined limit is not applied.
        if (at.together)
            *at.together = in.extra;
        break;
    case PlanField::ExtraUntil:
        // Both ends are included: from 13 until 13 is one extra payment, from 13 until 12 is
        // refused. 0 means to the end and must be let through before the comparison.
        if (in.extraUntil != 0 && in.extraUntil < in.extraFrom)
            return Refused(PlanField::ExtraUntil, CheckReason::ExtraUntilBeforeFrom);
        break;
    case PlanField::Funded:
        // The day counts go by days: a month alone is no funding date.
        if (in.funded && in.funded->day == 0)
            return Refused(PlanField::Funded, CheckReason::InvalidFundedDate);
        break;
    case PlanField::LumpPeriod:
    case PlanField::YearlyLumpPeriod:
        // The extra and all lump sums together stay within the largest amount.
        if (at.together) {
            *at.together += option.list->value(in, at.index);
            // The refusal names the amount's field, not the period's. A yearly lump sum counts
            // once however often it recurs: an extra of 100 with lump sums of 5000 and 2000 makes
            // the total 100, then 5100, then 7100.
            if (*at.together > kPlanLargestAmount)
                return Refused(option.valueField, CheckReason::AmountsTooLarge, at.typedRow);
        }
        break;
    default:
        break;
    }
    return PlanCheck{};
}

// The options that need exact decimals, with the report rule; equal principal and the
// initial repayment rate with what they cannot go with.
PlanCheck CheckExactTerms(const LoanPlanInputs& in)
{
    // These tests depend on in.rounding holding its final value. With no rule typed that is
    // half-up, an exact rule by its name in the table, while the report rule leads into the
    // refusals below.
    const bool equalPrincipal = in.method == PlanMethod::EqualPrincipal;
    // An initial repayment of 0 means that the option is not used, so there is no separate flag
    // for it.
    const bool initial = in.initialRepayment > 0;
    if (!exact::IsExactRule(in.rounding)) {
        if (in.paymentRounding == exact::PaymentRounding::kUp)
            return Refused(PlanField::PaymentRounding, CheckReason::NeedsExactRounding);
        if (equalPrincipal)
            return Refused(PlanField::Method, CheckReason::NeedsExactRounding);
        if (initial)
            return Refused(PlanField::InitialRepayment, CheckReason::NeedsExactRounding);
        if (in.dayCount != exact::DayCount::kPeriodic)
            return Refused(PlanField::DayCount, CheckReason::NeedsExactRounding);
    }
    if (equalPrincipal) {
        if (in.accelerated)
            return Refused(PlanField::Method, CheckReason::EqualPrincipalWithAccelerated);
        if (in.keepPayment)
            return Refused(PlanField::Method, CheckReason::EqualPrincipalWithKeepPayment);
        if (in.recast)
            return Refused(PlanField::Method, CheckReason::EqualPrincipalWithRecast);
    }
    if (initial) {
        if (in.accelerated)
            return Refused(PlanField::InitialRepayment,
                           CheckReason::InitialRepaymentWithAccelerated);
        // This pair is tested here alone and not under equalPrincipal above, so the message always
        // goes to the initial repayment field.
        if (equalPrincipal)
            return Refused(PlanField::InitialRepayment,
                           CheckReason::InitialRepaymentWithEqualPrincipal);
        if (in.recast)
            return Refused(PlanField::InitialRepayment, CheckReason::InitialRepaymentWithRecast);
    }
    return PlanCheck{};
}

// Acceleration with what it cannot go with. perYear 0 (the payments a month not read
// yet) is 12 or 24 payments a year.
PlanCheck CheckAfterOptions(const LoanPlanInputs& in)
{
    // The exact terms go first, and they apply without acceleration too; moving them below the
    // early return would skip them for ordinary plans.
    if (PlanCheck check = CheckExactTerms(in); !check.Passed())
        return check;
    if (!in.accelerated)
        return PlanCheck{};
    if (!PaysByDays(in.perYear))
        return Refused(PlanField::Accelerated, CheckReason::AcceleratedNeedsWeeks);
    if (in.recast)
        return Refused(PlanField::Recast, CheckReason::AcceleratedWithRecast);
    if (in.interestOnly > 0)
        return Refused(PlanField::InterestOnly, CheckReason::AcceleratedWithInterestOnly);
    // Rate changes are accepted with acceleration only if the payment is kept, so the refusal
    // points at the keepPayment field, the one to switch on, and not at the rate changes.
    if (!in.rateChanges.empty() && !in.keepPayment)
        return Refused(PlanField::KeepPayment, CheckReason::AcceleratedWithRateChange);
    return PlanCheck{};
}

// The day count and the funding date, which need the first payment's day and the
// payments a year.
PlanCheck CheckDays(const LoanPlanInputs& in)
{
    // True only for a full date. A start given as YYYY-MM has day 0 and is as good as no date for
    // counting days.
    const bool dated = in.start && in.start->day != 0;
    if (in.dayCount != exact::DayCount::kPeriodic) {
        if (!dated)
            return Refused(PlanField::DayCount, CheckReason::DayCountNeedsDay);
        // 0 means compounding with each payment, so it agrees with any frequency. With 12 payments
        // a year, 0 and 12 pass and 2 is refused.
        if (in.compounding != 0 && in.compounding != in.perYear)
            return Refused(PlanField::DayCount, CheckReason::DayCountWithCompounding);
        if ((in.dayCount == exact::DayCount::k30_360 || in.dayCount == exact::DayCount::k30E_360) &&
            PaysByDays(in.perYear))
            return Refused(PlanField::DayCount, CheckReason::DayCountFrequency);
    }
    if (in.funded) {
        if (!dated)
            return Refused(PlanField::Funded, CheckReason::FundedNeedsDay);
        // Positive when the funding day comes before the first payment; funding on that very day
        // gives 0 and is refused.
        const std::int64_t days = exact::DaysBetween(*in.funded, *in.start);
        if (days <= 0)
            return Refused(PlanField::Funded, CheckReason::FundedNotBeforeFirstPayment);
        // 366 lets a full year pass even across a leap day: from 2023-03-01 to 2024-03-01 is 366
        // days and passes, while funding one day earlier gives 367 and is refused.
        if (days > 366)
            return Refused(PlanField::Funded, CheckReason::FundedTooEarly);
        // With periodic interest the first period may be longer than a regular one but not
        // shorter. For monthly payments from 2025-03-15, funding on 2025-02-10 passes and on
        // 2025-02-20 is refused. The other day counts charge by the day, so they have no such
        // limit.
        if (in.dayCount == exact::DayCount::kPeriodic &&
            DayNumber(*in.funded) > DayNumber(exact::PaymentDateBefore(*in.start, in.perYear)))
            return Refused(PlanField::Funded, CheckReason::FundedAfterOnePeriod);
    }
    return PlanCheck{};
}

// The rules that need the number of periods, in order.
PlanCheck CheckAfterLoan(const LoanPlanInputs& in)
{
    // The term must hold a whole number of payments, and this has to be settled before PlanPeriods
    // is used. 18 months at 2 a year gives 36, a multiple of 12, so 3 payments; 7 months at 4 a
    // year gives 28 and is refused. The product is taken in 64 bits because a long term times 52
    // can exceed 32.
    if (std::int64_t{in.months} * in.perYear % 12 != 0)
        return Refused(PlanField::Months, CheckReason::InvalidTerm);
    const std::int32_t periods = PlanPeriods(in);
    // Bounds principal times payments, not just the principal: 100000000000 over 360 payments
    // makes 36000000000000, above the limit of 10000000000000, although the principal alone is
    // below it.
    if (fp::Mul(in.principal, periods) > kPlanLargestAmount)
        return Refused(PlanField::Principal, CheckReason::PlanTooLarge);
    // At least one payment must be left to repay principal: with 360 periods, 359 is the most that
    // passes.
    if (in.interestOnly >= periods)
        return Refused(PlanField::InterestOnly, CheckReason::InterestOnlyNotFewer);
    // The contract term has to end on a payment as well: at 4 a year, 60 months gives 240 and
    // passes, 61 gives 244 and is refused. 0, for no term, passes both tests.
    if (in.termMonths > in.months || std::int64_t{in.termMonths} * in.perYear % 12 != 0)
        return Refused(PlanField::TermMonths, CheckReason::TermMonthsBeyondLoan);
    if (in.start) {
        if (PaysByDays(in.perYear) && in.start->day == 0)
            return Refused(PlanField::Start, CheckReason::StartNeedsDay);
        // A month alone has day 0 and so passes here; with 24 payments a year the first date may
        // be on the 15th at the latest.
        if (in.perYear == 24 && in.start->day > 15)
            return Refused(PlanField::Start, CheckReason::StartDayTwiceMonthly);
        // Tests the date of the last payment, so dates in the plan keep a four-digit year.
        if (DateOfPeriod(*in.start, in.perYear, periods).year > 9999)
            return Refused(PlanField::Start, CheckReason::PlanTooLong);
    }
    return CheckDays(in);
}

} // namespace

// Built on the first call and not changed afterwards, so pointers to its rows stay valid for the
// rest of the program. The language makes that first construction happen once even if several
// threads arrive together.
const std::vector<PlanOptionRow>& PlanOptions()
{
    static const std::vector<PlanOptionRow> rows = MakeOptions();
    return rows;
}

// Takes either spelling, "--extra-from" or "extraFrom", matched exactly and with case. The
// comparison reads both names of each row, so neither may be null. An unknown name gives null.
const PlanOptionRow* FindPlanOption(std::string_view commandLineOrMember)
{
    for (const PlanOptionRow& row : PlanOptions())
        if (commandLineOrMember == row.commandLine || commandLineOrMember == row.member)
            return &row;
    return nullptr;
}

// Either half of a list leads to the same row: RateChangePeriod and RateChangeRate both find
// rateChanges. None is turned away first, so that it cannot match a row that has no value field.
const PlanOptionRow* PlanOptionOf(PlanField field)
{
    if (field == PlanField::None)
        return nullptr;
    for (const PlanOptionRow& row : PlanOptions())
        if (row.field == field || row.valueField == field)
            return &row;
    return nullptr;
}

// `at` matters beyond its stage only for AfterValue. The last return is reached only by a stage
// value outside the three cases, which then passes as having no rule.
PlanCheck CheckPlanRules(const LoanPlanInputs& in, const PlanRuleAt& at)
{
    switch (at.stage) {
    case PlanRuleStage::AfterValue: return CheckAfterValue(in, at);
    case PlanRuleStage::AfterOptions: return CheckAfterOptions(in);
    case PlanRuleStage::AfterLoan: return CheckAfterLoan(in);
    }
    return PlanCheck{};
}

// An empty text gives the row's default and a known word its place, so for dayCount "30e/360"
// gives 2 and "" gives 0. Case counts: "Half-Up" is unknown and gives -1, which callers must test
// before casting.
std::int32_t WordIndex(const PlanOptionRow& row, std::string_view text)
{
    if (text.empty())
        return static_cast<std::int32_t>(row.empty);
    for (std::size_t i = 0; i < row.words.size(); ++i)
        if (text == row.words[i])
            return static_cast<std::int32_t>(i);
    return -1;
}

// An unknown word falls back to the report rule, but an empty text does not: it takes the row's
// default, half-up. The row is looked up once and used without a null test, so the table must keep
// a member named "rounding".
exact::RoundingRule RoundingOfText(std::string_view text)
{
    static const PlanOptionRow* const row = FindPlanOption("rounding");
    const std::int32_t index = WordIndex(*row, text);
    return index < 0 ? exact::RoundingRule::kReport : static_cast<exact::RoundingRule>(index);
}

// An option that is not set gives an empty text: a choice of 0 or a flag that is off. Lists give
// an empty text even when they have rows, because one string cannot hold them; those are read
// through row.list. The default case covers the kinds that keep one typed text, so a row of such a
// kind must have `text` set.
std::string OptionText(const PlanOptionRow& row, const PlanEntryTexts& texts)
{
    switch (row.kind) {
    case PlanOptionKind::Choice:
        return texts.*row.number == 0 ? std::string() : std::to_string(texts.*row.number);
    case PlanOptionKind::Flag: return texts.*row.flag ? "true" : "";
    case PlanOptionKind::List: return std::string();
    default: return texts.*row.text;
    }
}

} // namespace tarvello
