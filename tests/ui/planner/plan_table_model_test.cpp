// The schedule table's rows: payments, yearly subtotal rows after each year and the
// totals at the end, mapped to the plan's rows without walking them.

#include "ui/planner/plan_table_model.h"
#include "ui/planner/plan_text.h"

#include <QTest>

using namespace tarvello;
using namespace tarvello::ui;

namespace {

// A loan of 100,000 at 6 %, the same for all rows; only its length, payments a month, start and
// extra vary. The extra and the start are set after PlanOfMortgage has made the inputs.
LoanPlanInputs Inputs(std::int32_t months, std::int32_t perMonth, std::optional<PlanDate> start,
                      double extra = 0)
{
    LoanPlanInputs inputs = PlanOfMortgage({100000, 6, months, perMonth});
    inputs.extra = extra;
    inputs.start = start;
    return inputs;
}

} // namespace

// A real plan is built for each case and given to the model, whose rows are then checked against
// the plan's own payments and years. The year rows can be switched on before or after the plan is
// set, and both orders are used here.
class PlanTableModelTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsMapOntoPaymentsYearsAndTotals_data()
    {
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("perMonth");
        QTest::addColumn<int>("startMonth");   // 0 for no start month
        QTest::addColumn<double>("extra");

        QTest::newRow("loan years") << 360 << 1 << 0 << 0.0;
        QTest::newRow("calendar years from July") << 360 << 1 << 7 << 0.0;
        // Starting in December leaves the first calendar year a single month, so its subtotal
        // follows after two payments.
        QTest::newRow("two a month from December") << 24 << 2 << 12 << 0.0;
        // The extra ends the loan before 360 payments, so the expected rows are counted from the
        // plan and not from the months entered.
        QTest::newRow("paid off early in a partial year") << 360 << 1 << 3 << 250.0;
        QTest::newRow("a single payment") << 1 << 1 << 5 << 0.0;
    }

    void rowsMapOntoPaymentsYearsAndTotals()
    {
        QFETCH(int, months);
        QFETCH(int, perMonth);
        QFETCH(int, startMonth);
        QFETCH(double, extra);
        std::optional<PlanDate> start;
        if (startMonth > 0)
            start = PlanDate{2027, startMonth, 0};
        auto plan = std::make_shared<const LoanPlan>(
            BuildLoanPlan(Inputs(months, perMonth, start, extra)));

        PlanTableModel model({'.', ','});
        model.SetPlan(plan);
        // Without year rows there is one row for each payment, and one more for the totals.
        QCOMPARE(model.rowCount(), plan->RowCount() + 1);
        model.SetYearRowsShown(true);
        const int rows = model.rowCount();
        QCOMPARE(rows, plan->RowCount() + int(plan->Years().size()) + 1);

        // Walking the table meets every payment once, in order, each year's subtotal
        // right after its last payment, and the totals last.
        std::int32_t nextPayment = 0;
        std::int32_t nextYear = 0;
        for (int row = 0; row < rows; ++row) {
            const PlanTableModel::RowRef ref = model.RowAt(row);
            if (row == rows - 1) {
                QCOMPARE(ref.kind, PlanTableModel::RowKind::Total);
                break;
            }
            if (ref.kind == PlanTableModel::RowKind::Payment) {
                QCOMPARE(ref.index, nextPayment);
                // The way back from a payment to its table row must undo RowAt, subtotal rows
                // before it included.
                QCOMPARE(model.TableRowOfPayment(ref.index), row);
                ++nextPayment;
            } else {
                QCOMPARE(ref.kind, PlanTableModel::RowKind::Year);
                QCOMPARE(ref.index, nextYear);
                // lastPeriod counts from 1 and row indexes from 0. After a first year of twelve
                // payments nextPayment is 12, the same as that year's lastPeriod.
                QCOMPARE(plan->Years()[std::size_t(nextYear)].lastPeriod, nextPayment);
                ++nextYear;
            }
        }
        QCOMPARE(nextPayment, plan->RowCount());
        QCOMPARE(nextYear, std::int32_t(plan->Years().size()));
        QCOMPARE(model.CellText(rows - 1, PlanTableModel::InterestColumn),
                 QString::fromStdString(FormatMoney(AmountOf(plan->Summary().totalInterest), {'.', ','})));
        // The principal paid adds up to the whole loan in each case, early payoff included.
        QCOMPARE(model.CellText(rows - 1, PlanTableModel::PrincipalColumn),
                 QStringLiteral("100,000.00"));
    }

    void emptyWithoutAPlan()
    {
        PlanTableModel model({'.', ','});
        model.SetYearRowsShown(true);
        QCOMPARE(model.rowCount(), 0);
        // The year rows asked for before there was a plan still hold: 12 payments, 1 year and the
        // totals.
        model.SetPlan(std::make_shared<const LoanPlan>(BuildLoanPlan(Inputs(12, 1, {}))));
        QCOMPARE(model.rowCount(), 12 + 1 + 1);
        model.SetPlan(nullptr);
        // Without a plan even the totals row goes, and asking for a cell gives an empty text.
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.CellText(0, 0), QString());
    }
};

QTEST_MAIN(PlanTableModelTest)
#include "plan_table_model_test.moc"
