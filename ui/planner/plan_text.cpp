#include "ui/planner/plan_text.h"

#include <QStringList>

#include <algorithm>

#include "engine/effective_rate.h"

namespace tarvello::ui {

QString MoneyText(double value, const NumberSeparators& separators)
{
    return QString::fromStdString(FormatMoney(value, separators));
}

QString MoneyText(Cents value, const NumberSeparators& separators)
{
    return MoneyText(AmountOf(value), separators);
}

QString MonthText(const std::optional<PlanDate>& month)
{
    return month ? QString::fromStdString(FormatPlanDate(*month)) : QString();
}

QString DurationText(std::int32_t periods, std::int32_t perYear)
{
    const bool negative = periods < 0;
    const std::int64_t magnitude = negative ? -std::int64_t(periods) : std::int64_t(periods);
    QStringList parts;
    const auto count = [&](std::int64_t n, const char* one, const char* many) {
        parts << (n == 1 ? QString::fromLatin1(one) : QStringLiteral("%1 %2").arg(n).arg(QLatin1String(many)));
    };
    if (perYear == 26 || perYear == 52) {
        // Weeks: 26 or 52 payments make a year.
        const std::int64_t years = magnitude / perYear;
        const std::int64_t weeks = (magnitude % perYear) * (52 / perYear);
        if (years > 0)
            count(years, "1 year", "years");
        if (weeks > 0 || years == 0)
            count(weeks, "1 week", "weeks");
    } else {
        // Months, and the odd half month of two payments a month.
        const std::int64_t halves = perYear == 24 ? magnitude : magnitude * 24 / std::max(1, perYear);
        const std::int64_t months = halves / 2;
        const bool half = halves % 2 != 0;
        const std::int64_t years = months / 12;
        const std::int64_t restMonths = months % 12;
        if (years > 0)
            count(years, "1 year", "years");
        if (half) {
            const QString number = restMonths > 0 ? QString::number(restMonths) : QString();
            parts << number + (restMonths > 0 ? QStringLiteral("½ months") : QStringLiteral("½ month"));
        } else if (restMonths > 0 || years == 0) {
            count(restMonths, "1 month", "months");
        }
    }
    const QString text = parts.join(QLatin1Char(' '));
    return negative ? QStringLiteral("−") + text : text;
}

QString FrequencyText(std::int32_t perYear, bool accelerated)
{
    QString text;
    switch (perYear) {
    case 1: text = QStringLiteral("yearly"); break;
    case 2: text = QStringLiteral("twice a year"); break;
    case 4: text = QStringLiteral("quarterly"); break;
    case 24: text = QStringLiteral("twice a month"); break;
    case 26: text = QStringLiteral("every two weeks"); break;
    case 52: text = QStringLiteral("weekly"); break;
    default: text = QStringLiteral("monthly"); break;
    }
    return accelerated ? text + QStringLiteral(" (accelerated)") : text;
}

QStringList ComparisonKeys()
{
    return {QStringLiteral("EffectiveRate"),  QStringLiteral("RegularPayment"),
            QStringLiteral("FinalRegularPayment"),
            QStringLiteral("Payments"),       QStringLiteral("PayoffMonth"),
            QStringLiteral("TotalPaid"),      QStringLiteral("TotalInterest"),
            QStringLiteral("TermBalance"),    QStringLiteral("TermInterest")};
}

namespace {

// The effective annual rate of a nominal rate with six decimals, as a rate result shows
// it; a dash where it is beyond the double range.
QString EffectiveRateText(double nominal, std::int32_t periodsPerYear,
                          const NumberSeparators& separators)
{
    try {
        return QString::fromStdString(
                   FormatRate(EffectiveAnnualRate(nominal, periodsPerYear), separators))
               + QStringLiteral(" %");
    } catch (const std::exception&) {
        return QStringLiteral("–");
    }
}

} // namespace

QList<ComparisonRow> ComparisonRows(const LoanPlan& plan, const NumberSeparators& separators)
{
    const PlanSummary& s = plan.Summary();
    const LoanPlanInputs& inputs = plan.Inputs();
    const auto money = [&](auto value) { return MoneyText(value, separators); };
    QList<ComparisonRow> rows;
    // The loan's own rate is nominal: compounded as entered, or with each payment.
    const QString effective = EffectiveRateText(
        inputs.rate, inputs.compounding > 0 ? inputs.compounding : inputs.perYear, separators);
    rows.append({QStringLiteral("EffectiveRate"), QStringLiteral("Effective annual rate"),
                 effective, effective});
    rows.append({QStringLiteral("RegularPayment"), QStringLiteral("Regular payment"),
                 money(s.regularPayment), money(s.regularPayment)});
    // Without acceleration the payment is that of the plain loan.
    if (inputs.accelerated)
        rows.last().base = money(s.baseRegularPayment);
    const bool afresh = !inputs.rateChanges.empty() && !inputs.keepPayment;
    if (inputs.recast || afresh)
        rows.append({QStringLiteral("FinalRegularPayment"),
                     inputs.recast ? QStringLiteral("Regular payment after recasts")
                                   : QStringLiteral("Regular payment after rate changes"),
                     afresh && !inputs.recast ? money(s.finalRegularPayment) : money(s.regularPayment),
                     money(s.finalRegularPayment)});
    rows.append({QStringLiteral("Payments"), QStringLiteral("Number of payments"),
                 QString::number(s.basePayments), QString::number(s.payments)});
    if (s.payoffDate)
        rows.append({QStringLiteral("PayoffMonth"), QStringLiteral("Paid off in"),
                     MonthText(s.basePayoffDate), MonthText(s.payoffDate)});
    rows.append({QStringLiteral("TotalPaid"), QStringLiteral("Total paid"), money(s.baseTotalPaid),
                 money(s.totalPaid)});
    rows.append({QStringLiteral("TotalInterest"), QStringLiteral("Total interest"),
                 money(s.baseTotalInterest), money(s.totalInterest)});
    if (s.termEnd && s.baseTermEnd) {
        rows.append({QStringLiteral("TermBalance"),
                     QStringLiteral("Owed at the end of the term"),
                     money(s.baseTermEnd->balance), money(s.termEnd->balance)});
        rows.append({QStringLiteral("TermInterest"), QStringLiteral("Interest in the term"),
                     money(s.baseTermEnd->interest), money(s.termEnd->interest)});
    }
    return rows;
}

QString WithoutPlanHeading()
{
    return QStringLiteral("Without extra");
}

QString WithPlanHeading()
{
    return QStringLiteral("With the plan");
}

QList<ComparisonRow> EmptyComparisonRows()
{
    const QString none = QStringLiteral("–");
    return {{QStringLiteral("RegularPayment"), QStringLiteral("Regular payment"), none, none},
            {QStringLiteral("Payments"), QStringLiteral("Number of payments"), none, none},
            {QStringLiteral("TotalInterest"), QStringLiteral("Total interest"), none, none}};
}

TimeSaved TimeSavedParts(const LoanPlan& plan)
{
    const std::int32_t saved = plan.Summary().paymentsSaved;
    const auto payments = [](std::int64_t count) {
        return count == 1 ? QStringLiteral("1 payment") : QStringLiteral("%1 payments").arg(count);
    };
    if (saved == 0)
        return {QStringLiteral("none"), QString()};
    if (saved < 0)
        return {QStringLiteral("none"),
                payments(-std::int64_t(saved)) + QStringLiteral(" more than without the plan")};
    return {DurationText(saved, plan.Inputs().perYear), payments(saved)};
}

QString TimeSavedText(const LoanPlan& plan)
{
    const TimeSaved saved = TimeSavedParts(plan);
    return saved.payments.isEmpty() ? saved.time
                                    : QStringLiteral("%1 (%2)").arg(saved.time, saved.payments);
}

QString PlanNotes(const LoanPlan& plan, const NumberSeparators& separators)
{
    QStringList notes;
    const PlanSummary& s = plan.Summary();
    if (s.uncoveredFrom > 0)
        notes << QStringLiteral("From payment %1 the payment no longer covers the interest; "
                                "the last payment is %2")
                     .arg(s.uncoveredFrom)
                     .arg(MoneyText(s.lastPayment, separators));
    const std::int32_t last = plan.RowCount();
    for (const LumpSum& lump : plan.Inputs().lumps) {
        if (lump.period > last)
            notes << QStringLiteral("The lump sum of %1 at payment %2 comes after the last payment "
                                    "(%3) and is not paid.")
                         .arg(MoneyText(lump.amount, separators))
                         .arg(lump.period)
                         .arg(last);
    }
    for (const LumpSum& lump : plan.Inputs().yearlyLumps) {
        if (lump.period > last)
            notes << QStringLiteral("The yearly lump sum of %1 from payment %2 starts after the last "
                                    "payment (%3) and is never paid.")
                         .arg(MoneyText(lump.amount, separators))
                         .arg(lump.period)
                         .arg(last);
    }
    return notes.join(QLatin1Char('\n'));
}

QString PlanDescription(const LoanPlanInputs& inputs, const NumberSeparators& separators)
{
    const auto money = [&](double value) { return MoneyText(value, separators); };
    const auto rate = [&](double value) { return QString::fromStdString(FormatRate(value, separators)); };
    QString text = QStringLiteral("Loan of %1 at %2 % a year over %3 months, paid %4")
                       .arg(money(inputs.principal), rate(inputs.rate))
                       .arg(inputs.months)
                       .arg(FrequencyText(inputs.perYear, inputs.accelerated));
    if (inputs.compounding > 0)
        text += QStringLiteral(", interest compounded %1 times a year").arg(inputs.compounding);
    if (inputs.start)
        text += QStringLiteral(", first payment %1").arg(MonthText(inputs.start));
    text += QLatin1Char('.');
    if (!inputs.rateChanges.empty()) {
        QStringList changes;
        for (const RateChange& change : inputs.rateChanges)
            changes << QStringLiteral("%1 % from payment %2").arg(rate(change.rate)).arg(change.period);
        text += QStringLiteral(" Rate changes: %1%2.")
                    .arg(changes.join(QStringLiteral(", ")),
                         inputs.keepPayment ? QStringLiteral(", keeping the payment") : QString());
    }
    if (inputs.interestOnly > 0)
        text += QStringLiteral(" Interest only for the first %1 payments.").arg(inputs.interestOnly);
    if (inputs.termMonths > 0)
        text += QStringLiteral(" Renewal after %1 months.").arg(inputs.termMonths);
    if (inputs.extra > 0) {
        text += QStringLiteral(" Extra %1 a payment from payment %2").arg(money(inputs.extra)).arg(inputs.extraFrom);
        if (inputs.extraUntil > 0)
            text += QStringLiteral(" to payment %1").arg(inputs.extraUntil);
        text += QLatin1Char('.');
    }
    if (!inputs.lumps.empty()) {
        QStringList lumps;
        for (const LumpSum& lump : inputs.lumps)
            lumps << QStringLiteral("%1 at payment %2").arg(money(lump.amount)).arg(lump.period);
        text += QStringLiteral(" Lump sums: %1.").arg(lumps.join(QStringLiteral(", ")));
    }
    if (!inputs.yearlyLumps.empty()) {
        QStringList lumps;
        for (const LumpSum& lump : inputs.yearlyLumps)
            lumps << QStringLiteral("%1 from payment %2").arg(money(lump.amount)).arg(lump.period);
        text += QStringLiteral(" Every year: %1.").arg(lumps.join(QStringLiteral(", ")));
    }
    if (inputs.recast)
        text += QStringLiteral(" The payment is worked out afresh after each lump sum.");
    return text;
}

} // namespace tarvello::ui
