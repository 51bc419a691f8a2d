// The comparison beside the plan: each column is its own schedule's. The "without extra"
// column holds the figures of the plain loan built on its own (no extra, no lump sums,
// no acceleration), as `tarvello-calc plan` prints them for that loan, and the plan's
// column the plan's; a balloon left at the end is named in either.

#include "ui/planner/plan_comparison_panel.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "engine/loan_plan.h"
#include "engine/number_text.h"

using namespace tarvello;
using namespace tarvello::ui;

// Checks the comparison panel label by label against schedules the test builds itself. For each
// row of inputs one schedule is built as given and one through Plain; the panel gets only the
// first and has to show the second in its "base" labels. Labels pair up by object name, "base" or
// "plan" followed by a key, and FigureOf turns that key into the expected text. This macro lets
// the inputs travel through QtTest's data tables and has to stand at global scope.
Q_DECLARE_METATYPE(tarvello::LoanPlanInputs)

namespace {

LoanPlanInputs Loan(double principal, double rate, std::int32_t months)
{
    LoanPlanInputs inputs;
    inputs.principal = principal;
    inputs.rate = rate;
    inputs.months = months;
    return inputs;
}

// The plain loan of a plan: what its "without extra" column stands for.
LoanPlanInputs Plain(LoanPlanInputs inputs)
{
    inputs.extra = 0;
    inputs.lumps.clear();
    inputs.yearlyLumps.clear();
    inputs.accelerated = false;
    return inputs;
}

// A schedule's figure of a comparison line, as the command line writes it.
QString FigureOf(const PlanSummary& s, const QString& key)
{
    const auto amount = [](double value) { return QString::fromStdString(FormatFixed(value, 2, '.')); };
    const auto cents = [](Cents value) { return QString::fromStdString(FormatCents(value, '.')); };
    if (key == QLatin1String("RegularPayment"))
        return amount(s.regularPayment);
    if (key == QLatin1String("FinalRegularPayment"))
        return amount(s.finalRegularPayment);
    if (key == QLatin1String("Payments"))
        return QString::number(s.payments);
    if (key == QLatin1String("PayoffMonth"))
        return s.payoffDate ? QString::fromStdString(FormatPlanDate(*s.payoffDate)) : QString();
    if (key == QLatin1String("LastPayment"))
        return amount(s.lastPayment);
    if (key == QLatin1String("TotalPaid"))
        return cents(s.totalPaid);
    if (key == QLatin1String("TotalInterest"))
        return cents(s.totalInterest);
    if (key == QLatin1String("TermBalance"))
        return s.termEnd ? amount(s.termEnd->balance) : QString();
    if (key == QLatin1String("TermInterest"))
        return s.termEnd ? cents(s.termEnd->interest) : QString();
    // Matches no real label, so a line added to the panel without a figure here fails the test
    // instead of going unchecked.
    return QStringLiteral("(no figure for %1)").arg(key);
}

} // namespace

class PlanComparisonPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void eachColumnShowsItsOwnSchedule_data()
    {
        QTest::addColumn<LoanPlanInputs>("inputs");
        // The lines that must be on show, beyond the regular payment and the totals.
        QTest::addColumn<QStringList>("lines");
        // Fixed amounts that tie the plain schedule to known figures; otherwise the panel and the
        // test could agree on the same wrong payment.
        QTest::addColumn<QString>("plainRegular");

        LoanPlanInputs interestOnly = Loan(100000, 6, 360);
        // After 12 interest-only payments the 100000 is repaid over the other 348, which gives
        // 607.00 rather than the 599.55 of a full 360.
        interestOnly.interestOnly = 12;
        interestOnly.extra = 100;
        QTest::newRow("interest-only payments and an extra")
            << interestOnly << QStringList{} << "607.00";

        LoanPlanInputs accelerated = Loan(200000, 6, 360);
        // Without acceleration the plain loan still pays 26 times a year: 780 payments at 6% / 26
        // on 200000 come to 553.17 each.
        accelerated.perYear = 26;
        accelerated.accelerated = true;
        accelerated.start = PlanDate{2027, 1, 15};
        QTest::newRow("accelerated") << accelerated << QStringList{"PayoffMonth"} << "553.17";

        LoanPlanInputs afresh = Loan(100000, 6, 360);
        // The new rate starts with payment 61, right after the 60-month term, so the term's
        // figures are those of the first rate while the final regular payment differs.
        afresh.rateChanges = {{61, 8}};
        afresh.termMonths = 60;
        afresh.extra = 50;
        afresh.start = PlanDate{2027, 1, 0};
        QTest::newRow("rate change worked out afresh, a term, an extra")
            << afresh
            << QStringList{"FinalRegularPayment", "PayoffMonth", "TermBalance", "TermInterest"}
            << "599.55";

        LoanPlanInputs recast = Loan(100000, 6, 360);
        recast.lumps = {{12, 10000}};
        recast.yearlyLumps = {{24, 1000}};
        recast.recast = true;
        QTest::newRow("recast after lump sums")
            << recast << QStringList{"FinalRegularPayment"} << "599.55";

        LoanPlanInputs kept = Loan(100000, 6, 360);
        kept.rateChanges = {{61, 7}};
        kept.keepPayment = true;
        QTest::newRow("kept payment leaves a balloon")
            << kept << QStringList{"LastPayment"} << "599.55";

        LoanPlanInputs keptWithExtra = kept;
        // Here the columns differ in kind: the plain loan ends in a balloon and the plan does not,
        // yet the last payment line has to show for both.
        keptWithExtra.extra = 100;
        QTest::newRow("an extra pays off what the plain loan leaves as a balloon")
            << keptWithExtra << QStringList{"LastPayment"} << "599.55";
    }

    void eachColumnShowsItsOwnSchedule()
    {
        QFETCH(LoanPlanInputs, inputs);
        QFETCH(QStringList, lines);
        QFETCH(QString, plainRegular);
        const LoanPlan plan = BuildLoanPlan(inputs);
        const LoanPlan plain = BuildLoanPlan(Plain(inputs));
        QCOMPARE(FigureOf(plain.Summary(), QStringLiteral("RegularPayment")), plainRegular);

        // With 0 as the second separator the labels can be compared directly with FormatFixed and
        // FormatCents, which are given only a decimal point.
        PlanComparisonPanel panel({'.', 0});
        panel.ShowPlan(&plan);
        int compared = 0;
        for (QLabel* base : panel.findChildren<QLabel*>()) {
            const QString name = base->objectName();
            // isHidden, not isVisible: the panel itself is never shown, so isVisible would be
            // false for every label and nothing would be compared. The effective rate is left out
            // because FigureOf has no figure for it.
            if (!name.startsWith(QLatin1String("base")) || base->isHidden()
                || name == QLatin1String("baseEffectiveRate"))
                continue;
            // Drops "base", so "baseTotalPaid" gives "TotalPaid" and its partner is
            // "planTotalPaid".
            const QString key = name.mid(4);
            auto* own = panel.findChild<QLabel*>(QStringLiteral("plan") + key);
            QVERIFY(own != nullptr);
            // The key is put before both texts so that a failure names the line that is wrong.
            QCOMPARE(key + QLatin1String(": ") + base->text(),
                     key + QLatin1String(": ") + FigureOf(plain.Summary(), key));
            QCOMPARE(key + QLatin1String(": ") + own->text(),
                     key + QLatin1String(": ") + FigureOf(plan.Summary(), key));
            lines.removeAll(key);
            ++compared;
        }
        QVERIFY2(lines.isEmpty(), qPrintable(QStringLiteral("not shown: ") + lines.join(u' ')));
        // Guards against a loop that matched few or no labels, for instance after a renaming, and
        // so passed without comparing anything.
        QVERIFY(compared >= 4);
    }

    void balloonIsNamedOnlyWhenTheLastPaymentIsOne_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("last");
        // The payment stays at 599.55 while the rate rises from 6 to 7 at payment 61, so too
        // little is repaid and 47696.16 is left for the last payment.
        QTest::newRow("a rise keeps the term and leaves a balloon") << 7.0 << true << "47696.16";
        QTest::newRow("a fall shortens the loan") << 5.0 << false << "";
        QTest::newRow("no change") << 6.0 << false << "";
    }

    void balloonIsNamedOnlyWhenTheLastPaymentIsOne()
    {
        QFETCH(double, rate);
        QFETCH(bool, named);
        QFETCH(QString, last);
        LoanPlanInputs inputs = Loan(100000, 6, 360);
        inputs.rateChanges = {{61, rate}};
        inputs.keepPayment = true;
        const LoanPlan plan = BuildLoanPlan(inputs);
        PlanComparisonPanel panel({'.', 0});
        panel.ShowPlan(&plan);
        auto* figure = panel.findChild<QLabel*>(QStringLiteral("planLastPayment"));
        QVERIFY(figure != nullptr);
        QCOMPARE(!figure->isHidden(), named);
        if (named) {
            QCOMPARE(figure->text(), last);
            // This loan has no extra or lump sums, so both columns describe the same schedule and
            // name the same balloon.
            QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("baseLastPayment"))->text(), last);
        }
    }
};

QTEST_MAIN(PlanComparisonPanelTest)
#include "plan_comparison_panel_test.moc"
