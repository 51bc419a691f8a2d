/*
 * Turns the engine's figures into the words and numbers the planner shows: money, dates,
 * durations, the comparison of the loan with and without the plan, notes, and a description of the
 * entries. The functions keep no state and build their text anew from their arguments at each
 * call. Amounts pass through MoneyText and rates through FormatRate with the caller's separators,
 * so one plan reads alike in the comparison, the notes and the description. Wording goes through
 * PlanText::tr, while comparison rows also carry untranslated keys.
 */
#include "ui/planner/plan_text.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include "engine/effective_rate.h"

namespace tarvello::ui {

namespace {

// The context of the planner's words in the translations.
class PlanText
{
    // Gives the free functions below a tr of their own. The class name is the translation context,
    // so renaming it would cut the texts off from their existing translations.
    Q_DECLARE_TR_FUNCTIONS(PlanText)
};

} // namespace

QString MoneyText(double value, const NumberSeparators& separators)
{
    return QString::fromStdString(FormatMoney(value, separators));
}

QString MoneyText(Cents value, const NumberSeparators& separators)
{
    // Cents are turned into an amount first, so both overloads format in exactly one place.
    return MoneyText(AmountOf(value), separators);
}

QString MonthText(const std::optional<PlanDate>& month)
{
    return month ? QString::fromStdString(FormatPlanDate(*month)) : QString();
}

// Periods are payments, perYear of them to a year. The text has one or two parts and is never
// empty: zero gives "0 weeks" or "0 months".
QString DurationText(std::int32_t periods, std::int32_t perYear)
{
    const bool negative = periods < 0;
    // Widened before the sign is changed, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    const std::int64_t magnitude = negative ? -std::int64_t(periods) : std::int64_t(periods);
    // The years, then the months or weeks; each part says "1 ..." or "%1 ...".
    QStringList parts;
    const auto count = [&](std::int64_t n, const QString& one, const QString& many) {
        parts << (n == 1 ? one : QString(many).arg(n));
    };
    const auto years = [&](std::int64_t n) {
        count(n, PlanText::tr("1 year"), PlanText::tr("%1 years"));
    };
    if (perYear == 26 || perYear == 52) {
        // Weeks: 26 or 52 payments make a year.
        const std::int64_t wholeYears = magnitude / perYear;
        // A payment every two weeks counts for 52 / 26 = 2 weeks: 60 such payments are 2 whole
        // years and 8 left over, so "2 years 16 weeks".
        const std::int64_t weeks = (magnitude % perYear) * (52 / perYear);
        if (wholeYears > 0)
            years(wholeYears);
        if (weeks > 0 || wholeYears == 0)
            count(weeks, PlanText::tr("1 week"), PlanText::tr("%1 weeks"));
    } else {
        // Months, and the odd half month of two payments a month.
        const std::int64_t halves = perYear == 24 ? magnitude : magnitude * 24 / std::max(1, perYear);
        // Time is counted in half months, 24 to a year, so that everything stays in whole numbers:
        // 7 quarterly payments are 7 * 24 / 4 = 42 halves, or 21 months, shown as "1 year 9
        // months".
        const std::int64_t months = halves / 2;
        const bool half = halves % 2 != 0;
        const std::int64_t wholeYears = months / 12;
        const std::int64_t restMonths = months % 12;
        if (wholeYears > 0)
            years(wholeYears);
        // With two payments a month an odd count leaves a half: 27 payments give "1 year 1½
        // months", and 25 give "1 year ½ month", as no whole month remains to join it to.
        if (half) {
            parts << (restMonths > 0 ? PlanText::tr("%1½ months").arg(restMonths)
                                     : PlanText::tr("½ month"));
        } else if (restMonths > 0 || wholeYears == 0) {
            // Whole years stand alone, without "0 months" after them; only a time of no years at
            // all says its zero.
            count(restMonths, PlanText::tr("1 month"), PlanText::tr("%1 months"));
        }
    }
    const QString text =
        parts.size() == 2
            ? PlanText::tr("%1 %2", "a time in two parts: the years, then the months or weeks")
                  .arg(parts[0], parts[1])
            : parts.value(0);
    // The sign goes before the finished text, so it covers both parts of the duration.
    return negative ? QStringLiteral("−") + text : text;
}

QString FrequencyText(std::int32_t perYear, bool accelerated)
{
    QString text;
    switch (perYear) {
    case 1: text = PlanText::tr("yearly", "how often a loan is paid"); break;
    case 2: text = PlanText::tr("twice a year", "how often a loan is paid"); break;
    case 4: text = PlanText::tr("quarterly", "how often a loan is paid"); break;
    case 24: text = PlanText::tr("twice a month", "how often a loan is paid"); break;
    case 26: text = PlanText::tr("every two weeks", "how often a loan is paid"); break;
    case 52: text = PlanText::tr("weekly", "how often a loan is paid"); break;
    // Twelve payments a year arrive here, and so does any count without a case of its own.
    default: text = PlanText::tr("monthly", "how often a loan is paid"); break;
    }
    // The frequency goes into a translated pattern, so a language can place the word for
    // accelerated where it needs it.
    return accelerated
               ? PlanText::tr("%1 (accelerated)", "how often a loan is paid, accelerated").arg(text)
               : text;
}

// Every key ComparisonRows can give, in its order, including those of rows it leaves out for some
// plans. A row added there needs its key here too, or the list is no longer complete.
QStringList ComparisonKeys()
{
    return {QStringLiteral("EffectiveRate"),  QStringLiteral("RegularPayment"),
            QStringLiteral("FinalRegularPayment"),
            QStringLiteral("Payments"),       QStringLiteral("PayoffMonth"),
            QStringLiteral("LastPayment"),    QStringLiteral("TotalPaid"),      QStringLiteral("TotalInterest"),
            QStringLiteral("TermBalance"),    QStringLiteral("TermInterest")};
}

namespace {

// The effective annual rate of a nominal rate with six decimals, as a rate result shows
// it; a dash where it is beyond the double range.
QString EffectiveRateText(double nominal, std::int32_t periodsPerYear,
                          const NumberSeparators& separators)
{
    // A rate that cannot be worked out costs only its own cell: the exception stops here and the
    // rest of the comparison is still built.
    try {
        return QString::fromStdString(
                   FormatRate(EffectiveAnnualRate(nominal, periodsPerYear), separators))
               + QStringLiteral(" %");
    } catch (const std::exception&) {
        return QStringLiteral("–");
    }
}

} // namespace

// Each row holds a key, a caption, the plain loan's figure and then the plan's, the order of
// WithoutPlanHeading and WithPlanHeading. Rows that would say nothing for this plan are left out,
// so callers must find a row by its key and not by its position.
QList<ComparisonRow> ComparisonRows(const LoanPlan& plan, const NumberSeparators& separators)
{
    const PlanSummary& s = plan.Summary();
    const LoanPlanInputs& inputs = plan.Inputs();
    const auto money = [&](auto value) { return MoneyText(value, separators); };
    QList<ComparisonRow> rows;
    // The loan's own rate is nominal: compounded as entered, or with each payment.
    const QString effective = EffectiveRateText(
        inputs.rate, inputs.compounding > 0 ? inputs.compounding : inputs.perYear, separators);
    // Both columns hold the same text, since extra payments change how long interest runs but not
    // the rate.
    rows.append({QStringLiteral("EffectiveRate"), PlanText::tr("Effective annual rate"),
                 effective, effective});
    // Each column is its own schedule's: the plan's, and the plain loan's without the
    // extra, the lump sums and acceleration.
    rows.append({QStringLiteral("RegularPayment"), PlanText::tr("Regular payment"),
                 money(s.baseRegularPayment), money(s.regularPayment)});
    // Rate changes lead to a new regular payment only when the entries do not ask to keep the old
    // one.
    const bool afresh = !inputs.rateChanges.empty() && !inputs.keepPayment;
    // Without a recast or a new payment after a rate change this row is not needed. When both
    // apply, the caption names the recasts.
    if (inputs.recast || afresh)
        rows.append({QStringLiteral("FinalRegularPayment"),
                     inputs.recast ? PlanText::tr("Regular payment after recasts")
                                   : PlanText::tr("Regular payment after rate changes"),
                     money(s.baseFinalRegularPayment), money(s.finalRegularPayment)});
    rows.append({QStringLiteral("Payments"), PlanText::tr("Number of payments"),
                 QString::number(s.basePayments), QString::number(s.payments)});
    // Only the plan's own date decides whether the row appears; if the plain loan had none,
    // MonthText would leave its cell empty.
    if (s.payoffDate)
        rows.append({QStringLiteral("PayoffMonth"), PlanText::tr("Paid off in"),
                     MonthText(s.basePayoffDate), MonthText(s.payoffDate)});
    // A last payment far above the regular one (a kept payment after a rate rise) is
    // named where it cannot be missed.
    if (IsBalloon(s.lastPayment, s.finalRegularPayment)
        || IsBalloon(s.baseLastPayment, s.baseFinalRegularPayment))
        rows.append({QStringLiteral("LastPayment"), PlanText::tr("Last payment (balloon)"),
                     money(s.baseLastPayment), money(s.lastPayment)});
    rows.append({QStringLiteral("TotalPaid"), PlanText::tr("Total paid"), money(s.baseTotalPaid),
                 money(s.totalPaid)});
    rows.append({QStringLiteral("TotalInterest"), PlanText::tr("Total interest"),
                 money(s.baseTotalInterest), money(s.totalInterest)});
    // Both ends of the term are read below, so both must be present; one alone gives neither row.
    if (s.termEnd && s.baseTermEnd) {
        rows.append({QStringLiteral("TermBalance"),
                     PlanText::tr("Owed at the end of the term"),
                     money(s.baseTermEnd->balance), money(s.termEnd->balance)});
        rows.append({QStringLiteral("TermInterest"), PlanText::tr("Interest in the term"),
                     money(s.baseTermEnd->interest), money(s.termEnd->interest)});
    }
    return rows;
}

QString WithoutPlanHeading()
{
    return PlanText::tr("Without extra", "heading of the loan's figures without the extra payments");
}

QString WithPlanHeading()
{
    return PlanText::tr("With the plan", "heading of the loan's figures with the extra payments");
}

// Stands in for the comparison while there are no figures to show: three rows with the keys and
// captions ComparisonRows uses, and a dash in both columns.
QList<ComparisonRow> EmptyComparisonRows()
{
    const QString none = QStringLiteral("–");
    return {{QStringLiteral("RegularPayment"), PlanText::tr("Regular payment"), none, none},
            {QStringLiteral("Payments"), PlanText::tr("Number of payments"), none, none},
            {QStringLiteral("TotalInterest"), PlanText::tr("Total interest"), none, none}};
}

// Gives the time and the payment count separately, so they can be shown apart; TimeSavedText joins
// them.
TimeSaved TimeSavedParts(const LoanPlan& plan)
{
    const std::int32_t saved = plan.Summary().paymentsSaved;
    const QString none = PlanText::tr("none", "no time saved");
    // The empty second part is the sign that there is nothing to add, and TimeSavedText then
    // leaves out the brackets.
    if (saved == 0)
        return {none, QString()};
    // A plan can also need more payments than the plain loan. The time then reads "none" and the
    // second part says how many more, rather than showing a negative duration.
    if (saved < 0) {
        const std::int64_t more = -std::int64_t(saved);
        return {none, more == 1 ? PlanText::tr("1 payment more than without the plan")
                                : PlanText::tr("%1 payments more than without the plan").arg(more)};
    }
    // For 30 monthly payments saved the parts are "2 years 6 months" and "30 payments".
    return {DurationText(saved, plan.Inputs().perYear),
            saved == 1 ? PlanText::tr("1 payment") : PlanText::tr("%1 payments").arg(saved)};
}

QString TimeSavedText(const LoanPlan& plan)
{
    const TimeSaved saved = TimeSavedParts(plan);
    // Joined, the example reads "2 years 6 months (30 payments)". Both values go into one arg
    // call, so a percent sign in the first cannot be taken for a place marker.
    return saved.payments.isEmpty() ? saved.time
                                    : QStringLiteral("%1 (%2)").arg(saved.time, saved.payments);
}

// One line for each thing the figures alone would not explain; the text is empty when there is
// nothing to note.
QString PlanNotes(const LoanPlan& plan, const NumberSeparators& separators)
{
    QStringList notes;
    const PlanSummary& s = plan.Summary();
    // Payments are numbered from 1, so 0 means that the interest was covered throughout.
    if (s.uncoveredFrom > 0)
        notes << PlanText::tr("From payment %1 the payment no longer covers the interest; "
                              "the last payment is %2")
                     .arg(s.uncoveredFrom)
                     .arg(MoneyText(s.lastPayment, separators));
    const std::int32_t last = plan.RowCount();
    for (const LumpSum& lump : plan.Inputs().lumps) {
        // A lump sum at the last payment itself still counts as in time: with 200 payments, one at
        // 200 gives no note and one at 201 does.
        if (lump.period > last)
            notes << PlanText::tr("The lump sum of %1 at payment %2 comes after the last "
                                  "payment (%3) and is not paid.")
                         .arg(MoneyText(lump.amount, separators))
                         .arg(lump.period)
                         .arg(last);
    }
    // The period of a yearly lump sum is its first payment, so if that comes too late, none of its
    // repeats can fall within the schedule either.
    for (const LumpSum& lump : plan.Inputs().yearlyLumps) {
        if (lump.period > last)
            notes << PlanText::tr("The yearly lump sum of %1 from payment %2 starts after the "
                                  "last payment (%3) and is never paid.")
                         .arg(MoneyText(lump.amount, separators))
                         .arg(lump.period)
                         .arg(last);
    }
    return notes.join(QLatin1Char('\n'));
}

// Describes the entries, not the results, so it needs no worked-out plan. Terms left at zero,
// empty or unset are not mentioned.
QString PlanDescription(const LoanPlanInputs& inputs, const NumberSeparators& separators)
{
    const auto money = [&](double value) { return MoneyText(value, separators); };
    const auto rate = [&](double value) { return QString::fromStdString(FormatRate(value, separators)); };
    // The loan in one sentence, its further terms a sentence each.
    QString loan = PlanText::tr("Loan of %1 at %2 % a year over %3 months, paid %4")
                       .arg(money(inputs.principal), rate(inputs.rate))
                       .arg(inputs.months)
                       .arg(FrequencyText(inputs.perYear, inputs.accelerated));
    // Zero stands for compounding with each payment, as in ComparisonRows, and is left unsaid.
    if (inputs.compounding > 0)
        loan += PlanText::tr(", interest compounded %1 times a year").arg(inputs.compounding);
    if (inputs.start)
        loan += PlanText::tr(", first payment %1").arg(MonthText(inputs.start));
    // The full stop comes only now, because the compounding and the first payment date extend the
    // same sentence.
    QStringList sentences{loan + QLatin1Char('.')};
    if (!inputs.rateChanges.empty()) {
        QStringList changes;
        for (const RateChange& change : inputs.rateChanges)
            changes << PlanText::tr("%1 % from payment %2").arg(rate(change.rate)).arg(change.period);
        // The choice is between two whole sentences and not an added ending, so each can be
        // translated with its own word order.
        sentences << (inputs.keepPayment ? PlanText::tr("Rate changes: %1, keeping the payment.")
                                         : PlanText::tr("Rate changes: %1."))
                         .arg(changes.join(QStringLiteral(", ")));
    }
    if (inputs.interestOnly > 0)
        sentences << PlanText::tr("Interest only for the first %1 payments.").arg(inputs.interestOnly);
    if (inputs.termMonths > 0)
        sentences << PlanText::tr("Renewal after %1 months.").arg(inputs.termMonths);
    if (inputs.extra > 0) {
        // An extraUntil of zero means the extra has no last payment, so the sentence names only
        // where it begins.
        if (inputs.extraUntil > 0)
            sentences << PlanText::tr("Extra %1 a payment from payment %2 to payment %3.")
                             .arg(money(inputs.extra))
                             .arg(inputs.extraFrom)
                             .arg(inputs.extraUntil);
        else
            sentences << PlanText::tr("Extra %1 a payment from payment %2.")
                             .arg(money(inputs.extra))
                             .arg(inputs.extraFrom);
    }
    if (!inputs.lumps.empty()) {
        QStringList lumps;
        for (const LumpSum& lump : inputs.lumps)
            lumps << PlanText::tr("%1 at payment %2").arg(money(lump.amount)).arg(lump.period);
        sentences << PlanText::tr("Lump sums: %1.").arg(lumps.join(QStringLiteral(", ")));
    }
    // Listed apart from the single lump sums because the period here is where a yearly series
    // begins: "from payment" instead of "at payment".
    if (!inputs.yearlyLumps.empty()) {
        QStringList lumps;
        for (const LumpSum& lump : inputs.yearlyLumps)
            lumps << PlanText::tr("%1 from payment %2").arg(money(lump.amount)).arg(lump.period);
        sentences << PlanText::tr("Every year: %1.").arg(lumps.join(QStringLiteral(", ")));
    }
    if (inputs.recast)
        sentences << PlanText::tr("The payment is worked out afresh after each lump sum.");
    return sentences.join(QLatin1Char(' '));
}

} // namespace tarvello::ui
