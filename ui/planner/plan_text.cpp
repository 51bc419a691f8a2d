#include "ui/planner/plan_text.h"

namespace tarvello::ui {

QString MoneyText(double value, const NumberSeparators& separators)
{
    return QString::fromStdString(FormatMoney(value, separators));
}

QString MonthText(const std::optional<PlanMonth>& month)
{
    return month ? QString::fromStdString(FormatPlanMonth(*month)) : QString();
}

QString DurationText(std::int32_t periods, std::int32_t periodsPerMonth)
{
    if (periodsPerMonth < 1)
        periodsPerMonth = 1;
    const bool negative = periods < 0;
    const std::int64_t magnitude = negative ? -std::int64_t(periods) : std::int64_t(periods);
    const std::int64_t months = magnitude / periodsPerMonth;
    const bool half = magnitude % periodsPerMonth != 0;
    const std::int64_t years = months / 12;
    const std::int64_t restMonths = months % 12;

    QStringList parts;
    if (years > 0)
        parts << (years == 1 ? QStringLiteral("1 year") : QStringLiteral("%1 years").arg(years));
    if (half) {
        // Half a month is the odd payment of two a month: "½ month", "2½ months".
        const QString number = restMonths > 0 ? QString::number(restMonths) : QString();
        parts << number + (restMonths > 0 ? QStringLiteral("½ months") : QStringLiteral("½ month"));
    } else if (restMonths > 0 || years == 0) {
        parts << (restMonths == 1 ? QStringLiteral("1 month")
                                  : QStringLiteral("%1 months").arg(restMonths));
    }
    const QString text = parts.join(QLatin1Char(' '));
    return negative ? QStringLiteral("−") + text : text;
}

} // namespace tarvello::ui

namespace tarvello::ui {

QStringList ComparisonKeys()
{
    return {QStringLiteral("RegularPayment"), QStringLiteral("FinalRegularPayment"),
            QStringLiteral("Payments"),       QStringLiteral("PayoffMonth"),
            QStringLiteral("TotalPaid"),      QStringLiteral("TotalInterest"),
            QStringLiteral("TermBalance"),    QStringLiteral("TermInterest")};
}

QList<ComparisonRow> ComparisonRows(const LoanPlan& plan, const NumberSeparators& separators)
{
    const PlanSummary& s = plan.Summary();
    const auto money = [&](double value) { return MoneyText(value, separators); };
    QList<ComparisonRow> rows;
    rows.append({QStringLiteral("RegularPayment"), QStringLiteral("Regular payment"),
                 money(s.regularPayment), money(s.regularPayment)});
    if (plan.Inputs().recast)
        rows.append({QStringLiteral("FinalRegularPayment"),
                     QStringLiteral("Regular payment after recasts"), money(s.regularPayment),
                     money(s.finalRegularPayment)});
    rows.append({QStringLiteral("Payments"), QStringLiteral("Number of payments"),
                 QString::number(s.basePayments), QString::number(s.payments)});
    if (s.payoffMonth)
        rows.append({QStringLiteral("PayoffMonth"), QStringLiteral("Paid off in"),
                     MonthText(s.basePayoffMonth), MonthText(s.payoffMonth)});
    rows.append({QStringLiteral("TotalInterest"), QStringLiteral("Total interest"),
                 money(s.baseTotalInterest), money(s.totalInterest)});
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
    return {DurationText(saved, plan.Inputs().loan.perMonth), payments(saved)};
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
    const std::int32_t last = plan.RowCount();
    for (const LumpSum& lump : plan.Inputs().lumps) {
        if (lump.period > last)
            notes << QStringLiteral("The lump sum of %1 at payment %2 comes after the last payment "
                                    "(%3) and is not paid.")
                         .arg(MoneyText(lump.amount, separators))
                         .arg(lump.period)
                         .arg(last);
    }
    return notes.join(QLatin1Char('\n'));
}

QString PlanDescription(const LoanPlanInputs& inputs, const NumberSeparators& separators)
{
    const auto money = [&](double value) { return MoneyText(value, separators); };
    const MortgageTerms& loan = inputs.loan;
    QString text = QStringLiteral("Loan of %1 at %2 % a year over %3 months, %4 a month")
                       .arg(money(loan.principal),
                            QString::fromStdString(FormatRate(loan.rate, separators)))
                       .arg(loan.months)
                       .arg(loan.perMonth == 2 ? QStringLiteral("2 payments")
                                               : QStringLiteral("1 payment"));
    if (inputs.start)
        text += QStringLiteral(", first payment %1").arg(MonthText(inputs.start));
    text += QLatin1Char('.');
    if (inputs.extra > 0)
        text += QStringLiteral(" Extra %1 a payment from payment %2.")
                    .arg(money(inputs.extra))
                    .arg(inputs.extraFrom);
    if (!inputs.lumps.empty()) {
        QStringList lumps;
        for (const LumpSum& lump : inputs.lumps)
            lumps << QStringLiteral("%1 at payment %2").arg(money(lump.amount)).arg(lump.period);
        text += QStringLiteral(" Lump sums: %1.").arg(lumps.join(QStringLiteral(", ")));
    }
    if (inputs.recast)
        text += QStringLiteral(" The payment is worked out afresh after each lump sum.");
    return text;
}

} // namespace tarvello::ui
