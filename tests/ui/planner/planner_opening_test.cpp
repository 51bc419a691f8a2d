// The main window opens the loan planner from Mortgage > Loan Planner... and from the
// report's Loan Planner... button, handing it the mortgage entries as typed.

#include "tests/ui/window_test_support.h"
#include "ui/planner/planner_window.h"
#include "ui/tv_form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace tarvello::ui;

class PlannerOpeningTest : public WindowTest
{
    Q_OBJECT

private:
    PlannerWindow* planner() { return window().findChild<PlannerWindow*>(); }
    QString shown(const char* name) { return Find<QLabel>(*planner(), QString::fromLatin1(name))->text(); }

private slots:
    void fromTheMenuAndTheReportWithTheMortgageEntries()
    {
        Run(window(), QStringLiteral("Mortgage1"));
        EnterMortgage(window(), QStringLiteral("100000"), QStringLiteral("6"),
                      QStringLiteral("360"), QStringLiteral("1"));
        QVERIFY(!find<QPushButton>(QStringLiteral("PlannerBtn"))->isVisible());
        Run(window(), QStringLiteral("LoanPlanner1"));
        QVERIFY(planner() != nullptr && planner()->isVisible());
        QCOMPARE(shown("planRegularPayment"), QStringLiteral("599.55"));
        auto* extra = Find<QLineEdit>(*planner(), QStringLiteral("extraEdit"));
        QTest::keyClicks(extra, QStringLiteral("100"));
        // The extra is a change of the plan's own: closing asks about it; Discard closes
        // the window, which keeps its entries for the next opening.
        QString asked;
        QTimer::singleShot(0, [&asked] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            asked = box->text();
            box->button(QMessageBox::Discard)->click();
        });
        QVERIFY(planner()->close());
        QCOMPARE(asked, QStringLiteral("Save the changes to \"Untitled\"?"));
        // The mortgage screen is as it was.
        QCOMPARE(MortgageTexts(window()),
                 (QStringList{"100000", "6", "360", "1"}));

        // From the report, with another term: the same planner, its extra kept.
        EnterMortgage(window(), QStringLiteral("100000"), QStringLiteral("6"),
                      QStringLiteral("240"), QStringLiteral("1"));
        Run(window(), QStringLiteral("CalcBtn"));
        QVERIFY(find<QPushButton>(QStringLiteral("PlannerBtn"))->isVisible());
        Run(window(), QStringLiteral("PlannerBtn"));
        QCOMPARE(window().findChildren<PlannerWindow*>().size(), 1);
        QVERIFY(planner()->isVisible());
        QCOMPARE(Find<QLineEdit>(*planner(), QStringLiteral("monthsEdit"))->text(),
                 QStringLiteral("240"));
        QCOMPARE(extra->text(), QStringLiteral("100"));
        QCOMPARE(shown("planRegularPayment"), QStringLiteral("716.43"));
        QCOMPARE(shown("basePayments"), QStringLiteral("240"));
        QVERIFY(boxes().isEmpty());

        // Closing the report hides its button with it.
        Run(window(), QStringLiteral("ClearBtn2"));
        QVERIFY(!find<QPushButton>(QStringLiteral("PlannerBtn"))->isVisible());
    }
};

QTEST_MAIN(PlannerOpeningTest)
#include "planner_opening_test.moc"
