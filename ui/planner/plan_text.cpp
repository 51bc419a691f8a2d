#include "ui/planner/plan_text.h"

#include <algorithm>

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

QList<ComparisonRow> ComparisonRows(const LoanPlan& plan, const NumberSeparators& separators)
{
    const PlanSummary& s = plan.Summary();
    const auto money = [&](auto value) { return MoneyText(value, separators); };
    QList<ComparisonRow> rows;
    rows.append({QStringLiteral("RegularPayment"), QStringLiteral("Regular payment"),
                 money(s.regularPayment), money(s.regularPayment)});
    if (plan.Inputs().recast)
        rows.append({QStringLiteral("FinalRegularPayment"),
                     QStringLiteral("Regular payment after recasts"), money(s.regularPayment),
                     money(s.finalRegularPayment)});
    rows.append({QStringLiteral("Payments"), QStringLiteral("Number of payments"),
                 QString::number(s.basePayments), QString::number(s.payments)});
    if (s.payoffDate)
        rows.append({QStringLiteral("PayoffMonth"), QStringLiteral("Paid off in"),
                     MonthText(s.basePayoffDate), MonthText(s.payoffDate)});
    rows.append({QStringLiteral("TotalInterest"), QStringLiteral("Total interest"),
                 money(s.baseTotalInterest), money(s.totalInterest)});
    return rows;
}

QString TimeSavedText(const LoanPlan& plan)
{
    const std::int32_t saved = plan.Summary().paymentsSaved;
    const QString payments = saved == 1 ? QStringLiteral("1 payment")
                                        : QStringLiteral("%1 payments").arg(saved);
    if (saved == 0)
        return QStringLiteral("none");
    return QStringLiteral("%1 (%2)").arg(DurationText(saved, std::max(1, plan.Inputs().perYear / 12)),
                                         payments);
}

QString PlanDescription(const LoanPlanInputs& inputs, const NumberSeparators& separators)
{
    const auto money = [&](double value) { return MoneyText(value, separators); };
    QString text = QStringLiteral("Loan of %1 at %2 % a year over %3 months, %4 a month")
                       .arg(money(inputs.principal),
                            QString::fromStdString(FormatRate(inputs.rate, separators)))
                       .arg(inputs.months)
                       .arg(inputs.perYear == 24 ? QStringLiteral("2 payments")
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
